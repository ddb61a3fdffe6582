/*
 * Stores the search keywords of several owners in one map in the user defaults, with the owner as
 * key and the list as value. A change reads the whole map, alters one entry and writes it back, so
 * the other owners' lists survive.
 */
#include "messages/screens/search/ChatSearchHistory.h"

#include "messages/bases/centre/SearchMetrics.h"
#include "platform/core/UserDefaults.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace chat_search_history {
namespace {
const QString kHistoryKey = QStringLiteral("kChatSearchHistoryKey");

void storeHistory(const QString& owner, const QStringList& keywords) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    QVariantMap all = defaults.map(kHistoryKey);
    // An empty list removes the entry, which is how clear() works.
    if (keywords.isEmpty())
        all.remove(owner);
    else
        all.insert(owner, keywords);
    defaults.set(kHistoryKey, all);
    defaults.synchronize();
}
} // namespace

QString currentOwner() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    return QStringLiteral("%1:%2").arg(session.signedInUserId(), session.imUserId());
}

QStringList load(const QString& owner) {
    return platform::UserDefaults::standard().map(kHistoryKey).value(owner).toStringList().mid(0, search_metrics::kHistoryLimit);
}

QStringList record(const QString& owner, const QString& keyword) {
    QStringList keywords = load(owner);
    // Removing first avoids duplicates: recording "c" on a, b, c gives c, a, b. In a full list a
    // new keyword pushes out the oldest.
    keywords.removeAll(keyword);
    keywords.prepend(keyword);
    keywords = keywords.mid(0, search_metrics::kHistoryLimit);
    storeHistory(owner, keywords);
    return keywords;
}

void clear(const QString& owner) { storeHistory(owner, {}); }

} // namespace chat_search_history
