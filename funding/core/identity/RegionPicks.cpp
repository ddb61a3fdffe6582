#include "funding/core/identity/RegionPicks.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "platform/core/UserDefaults.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"


namespace region_picks {

namespace {

QString trimmedBlanksAndTabs(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace

std::optional<QList<OVRINRegionModelzqv>> ovrin_filterWithString(const QString& text,
                                                                  const QList<OVRINRegionModelzqv>& dataSource) {
    QString search = text;
    if (search.startsWith(QLatin1Char('+')))
        search = trimmedBlanksAndTabs(search.remove(QLatin1Char('+')));
    if (search.isEmpty())
        return std::nullopt;
    const QStringList words = trimmedBlanksAndTabs(search).split(QLatin1Char(' '));
    QList<OVRINRegionModelzqv> found;
    for (const OVRINRegionModelzqv& region : dataSource) {
        const bool all = std::all_of(words.begin(), words.end(), [&region](const QString& word) {
            return region.desc.contains(word, Qt::CaseInsensitive) || region.phoneCode.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.append(region);
    }
    return found;
}

QString recentPicksKey() { return OVRINUserManagerzqv::sharedManager().keyOfSignedInUser(kRegionCommonSelectCodeCacheKey); }

QString storedRecentCodes() { return platform::UserDefaults::standard().string(recentPicksKey()); }

void storeRecentCodes(const QList<OVRINRegionModelzqv>& picks) {
    QStringList codes;
    for (const OVRINRegionModelzqv& region : picks.mid(0, kRecentPickLimit))
        codes.append(region.code);
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.set(recentPicksKey(), codes.join(QLatin1Char(',')));
    defaults.synchronize();
}

QList<OVRINRegionModelzqv> ovrin_filterLocalCacheRegion(const QList<OVRINRegionModelzqv>& serverList,
                                                        const OVRINRegionModelzqv& currentRegion) {
    const QString stored = storedRecentCodes();
    if (stored.isEmpty())
        return {currentRegion};
    QList<OVRINRegionModelzqv> picks;
    for (const QString& code : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto match = std::find_if(serverList.begin(), serverList.end(),
                                        [&code](const OVRINRegionModelzqv& region) { return region.code == code; });
        if (match != serverList.end())
            picks.append(*match);
    }
    return picks;
}

void addRecentPick(QList<OVRINRegionModelzqv>& picks, const OVRINRegionModelzqv& region) {
    const bool known = std::any_of(picks.begin(), picks.end(),
                                   [&region](const OVRINRegionModelzqv& pick) { return pick.code == region.code; });
    if (known)
        return;
    picks.prepend(region);
    while (picks.size() > kRecentPickLimit)
        picks.removeLast();
    storeRecentCodes(picks);
}

} // namespace region_picks
