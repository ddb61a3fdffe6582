#include "market/core/aitracking/OVRINTrackingManagerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "market/core/aitracking/OVRINTrackingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "platform/core/UserDefaults.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>

namespace {

struct TrackingTypeEntry {
    const char* type;
    const char* titleKey; // none for the types without a page
    const char* columns[3];
};

// In type order. An empty column key is an empty title; the first column of the
// fluctuation list and the last of the consecutive-days list are made up below.
constexpr TrackingTypeEntry kTrackingTypes[] = {
    {"MARKET_FLUCTUATION", "Market_Fluctuation", {"", "", "Deal_Setting_RiseFall"}},
    {"RISE_TOP", "Symbol_Rising_Top", {"Symbol", "Symobol_Trend", "Deal_Setting_RiseFall"}},
    {"FALL_TOP", "Symbol_Fall_Top", {"Symbol", "Symobol_Trend", "Deal_Setting_RiseFall"}},
    {"VOLUME_TOP", "Symbol_Volume_Top", {"Symbol", "Symobol_Trend", "Symbol_Volume"}},
    {"CONTINUE_RISE_FALL", "Symbol_Consecitive", {"Symbol", "", ""}},
    {"RECENT_GT_HIGH", nullptr, {"Symbol", "", "Deal_Price"}},
    {"RECENT_LT_LOW", nullptr, {"Symbol", "", "Deal_Price"}},
};
constexpr int kTypesWithPage = 5;

std::unique_ptr<OVRINTrackingManagerzqv>& trackingManagerSlot() {
    static std::unique_ptr<OVRINTrackingManagerzqv> manager;
    return manager;
}

QString trackingText(const char* key) {
    return key && *key ? NSLocalizedString(QLatin1String(key)) : QString(QLatin1String(""));
}

} // namespace

OVRINTrackingManagerzqv& OVRINTrackingManagerzqv::sharedManager() {
    std::unique_ptr<OVRINTrackingManagerzqv>& slot = trackingManagerSlot();
    if (!slot)
        slot.reset(new OVRINTrackingManagerzqv);
    return *slot;
}

void OVRINTrackingManagerzqv::resetSharedManager() { trackingManagerSlot().reset(); }

OVRINTrackingManagerzqv::OVRINTrackingManagerzqv() {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM yyyy"));
    fluctuationHeaderTitle = formatter.ovrin_stringFromDate(QDateTime::currentDateTime());
    const QString lastId = platform::UserDefaults::standard().string(kAITrackingKey);
    if (!lastId.isEmpty()) {
        m_lastModel = std::make_shared<OVRINTrackingListModelzqv>();
        m_lastModel->id = lastId;
    }
}

OVRINTrackingManagerzqv::~OVRINTrackingManagerzqv() = default;

QStringList OVRINTrackingManagerzqv::typeStrings() {
    QStringList types;
    for (const TrackingTypeEntry& entry : kTrackingTypes)
        types.append(QLatin1String(entry.type));
    return types;
}

QList<OVRINTrackingTypeModelzqv> OVRINTrackingManagerzqv::typeModels() {
    QList<OVRINTrackingTypeModelzqv> models;
    for (int i = 0; i < kTypesWithPage; ++i) {
        OVRINTrackingTypeModelzqv model;
        model.title = trackingText(kTrackingTypes[i].titleKey);
        model.type = QLatin1String(kTrackingTypes[i].type);
        model.isSelected = i == 0;
        models.append(model);
    }
    return models;
}

OVRINTrackingManagerzqv::TrackingType OVRINTrackingManagerzqv::typeWithString(const QString& type) {
    const qsizetype index = type.isEmpty() ? -1 : typeStrings().indexOf(type);
    return index < 0 ? TrackingType::Unknown : TrackingType(index);
}

QStringList OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(TrackingType type) {
    const int index = int(type);
    if (index < 0 || index >= int(std::size(kTrackingTypes)))
        return {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    const TrackingTypeEntry& entry = kTrackingTypes[index];
    QStringList titles{trackingText(entry.columns[0]), trackingText(entry.columns[1]), trackingText(entry.columns[2])};
    if (type == TrackingType::MarketFluctuation) {
        const QString date = sharedManager().fluctuationHeaderTitle;
        titles[0] = QString(NSLocalizedString(QStringLiteral("Symbol_Update_At"))).replace(QStringLiteral("%@"), date);
    } else if (type == TrackingType::ContinueRiseFall) {
        titles[2] = NSLocalizedString(QStringLiteral("Symbol_Volume")) + QStringLiteral(" | ") +
                    NSLocalizedString(QStringLiteral("Deal_Setting_RiseFall"));
    }
    return titles;
}

void OVRINTrackingManagerzqv::startNotifying() {
    if (isNotifying())
        return;
    m_timer = platform::Timer::scheduled(kPollInterval, true, this, [this] { ovrin_requestMarketFluctuation(); });
    ovrin_requestMarketFluctuation();
}

bool OVRINTrackingManagerzqv::isNotifying() const { return m_timer && m_timer->isValid(); }

void OVRINTrackingManagerzqv::ovrin_requestMarketFluctuation() {
    OVRINTrackingNetServicezqv::ovrin_getmarketFluctuationListWithPageNo<OVRINTrackingListModelPtr>(
        1, 1, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background poll: asked again on the next tick
            const auto* items = result.responseDataAs<QList<OVRINTrackingListModelPtr>>();
            if (!items || items->isEmpty() || !items->first())
                return;
            const OVRINTrackingListModelPtr& newest = items->first();
            const bool isNew = !m_lastModel || newest->id.isEmpty() || newest->id != m_lastModel->id;
            if (!isNew)
                return;
            setLastModel(newest);
            platform::NotificationCenter::defaultCenter().post(kMarketFluctuationShowNotification);
        }));
}

void OVRINTrackingManagerzqv::setLastModel(const OVRINTrackingListModelPtr& model) {
    m_lastModel = model;
    auto& defaults = platform::UserDefaults::standard();
    if (model && !model->id.isEmpty())
        defaults.set(kAITrackingKey, model->id);
    else
        defaults.remove(kAITrackingKey);
}
