/*
 * Decides under which key each first-screen cache is stored and whose content it is, and lets
 * content go when its owner changes. The header's list and model templates call followOwner first,
 * then read or write texts through the functions here, which get their key from storageKeyForType.
 * The held values, their texts and m_heldOwner describe one state and must change together.
 * Session notices drive a second path: a sign-out removes the user's stored caches and drops the
 * held ones.
 */
#include "services/cache/OVRINCacheManager.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/NotificationCenter.h"
#include "config/OVRINWebRootLinks.h"
#include "platform/core/UserDefaults.h"

#include <QStringList>
#include <optional>

namespace {

// Both placeholders become part of stored keys, so changing either makes the caches already stored
// under it unreachable.
const QString kCacheUnsignedOwner = QStringLiteral("UNLOGIN");
const QString kCacheNoAccount = QStringLiteral("NOACCOUNT");

// The user part of a user cache's key: the signed-in user's id, "UNLOGIN" when nobody is
// signed in, and none while a user is signed in whose id has not arrived yet (such a
// user's caches are neither read nor stored then).
std::optional<QString> cacheUserPart() {
    if (!ConfigHooks::currentIsLogin())
        return kCacheUnsignedOwner;
    const QString userId = ConfigHooks::currentUserId();
    return userId.isEmpty() ? std::nullopt : std::optional<QString>(userId);
}

QString cacheAccountPart() {
    const QString accountId = OVRINNetworkHooks::currentAccountIdentifier();
    return accountId.isEmpty() ? kCacheNoAccount : accountId;
}

} // namespace

OVRINCacheManager& OVRINCacheManager::sharedManager() {
    static OVRINCacheManager manager;
    return manager;
}

OVRINCacheManager::OVRINCacheManager() {
    // Who is signed in is followed from the session's notices: at a sign-out the user is
    // already gone from the session, and the caches to remove are that user's.
    auto& center = platform::NotificationCenter::defaultCenter();
    // The id can arrive after the sign-in notice, so it is recorded here too; an empty id never
    // replaces a recorded one.
    center.addObserver(nullptr, kUserInfoChangeNotification, [this](const platform::Notification&) {
        if (ConfigHooks::currentIsLogin() && !ConfigHooks::currentUserId().isEmpty())
            m_signedInUserId = ConfigHooks::currentUserId();
    });
    center.addObserver(nullptr, kUserLoginStateChangeNotification, [this](const platform::Notification&) {
        if (ConfigHooks::currentIsLogin()) {
            if (!ConfigHooks::currentUserId().isEmpty())
                m_signedInUserId = ConfigHooks::currentUserId();
            return;
        }
        // Uses the id recorded while signed in; clearing it afterwards makes a repeated sign-out
        // notice remove nothing.
        if (!m_signedInUserId.isEmpty())
            removeStoredCachesOfUser(m_signedInUserId);
        m_signedInUserId.clear();
        dropOwnedValues();
    });
}

OVRINCacheScope OVRINCacheManager::scopeOf(OVRINCacheType type) {
    switch (type) {
    case OVRINCacheType::OVRINCacheTypeMarketsWatchList:
    case OVRINCacheType::OVRINCacheTypeTradeAccountList:
        return OVRINCacheScope::User;
    case OVRINCacheType::OVRINCacheTypeTradeCapital:
    case OVRINCacheType::OVRINCacheTypeTradePosition:
    case OVRINCacheType::OVRINCacheTypeTradePending:
    case OVRINCacheType::OVRINCacheTypeTradePositionHistory:
    case OVRINCacheType::OVRINCacheTypeTradeCapitalFlow:
        return OVRINCacheScope::UserAccount;
    // A cache not listed above counts as shared: its key names no user and a sign-out leaves it in
    // place, so a new user-owned cache needs its case here.
    default:
        return OVRINCacheScope::Device;
    }
}

// For user 42 with account 7, the watch list goes under "OVRINCacheTypeMarketsWatchList_42" and
// the capital under "OVRINCacheTypeTradeCapital_42_7".
QString OVRINCacheManager::storageKeyForType(OVRINCacheType type) {
    const QString key = keyForType(type);
    const OVRINCacheScope scope = scopeOf(type);
    if (scope == OVRINCacheScope::Device)
        return key;
    const std::optional<QString> user = cacheUserPart();
    if (!user)
        return QString();
    return scope == OVRINCacheScope::User ? key + u'_' + *user : key + u'_' + *user + u'_' + cacheAccountPart();
}

void OVRINCacheManager::followOwner(OVRINCacheType type) {
    if (scopeOf(type) == OVRINCacheScope::Device)
        return;
    const std::optional<QString> user = cacheUserPart();
    // Signed out, the user part is "UNLOGIN", which must not be recorded as a user to clean up
    // after.
    if (user && ConfigHooks::currentIsLogin())
        m_signedInUserId = *user;
    // Gives "42_7", "UNLOGIN_NOACCOUNT", or "_NOACCOUNT" while the id is awaited, so the id's
    // arrival counts as a change of owner. The account is included for user caches too: switching
    // accounts makes the watch list be read again.
    const QString owner = user.value_or(QString()) + u'_' + cacheAccountPart();
    if (owner == m_heldOwner)
        return;
    dropOwnedValues();
    m_heldOwner = owner;
}

void OVRINCacheManager::dropOwnedValues() {
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (scopeOf(OVRINCacheType(it.key())) == OVRINCacheScope::Device) {
            ++it;
        } else {
            m_heldTexts.remove(it.key());
            it = m_held.erase(it);
        }
    }
    // An empty owner equals none that followOwner builds, since those contain at least the
    // underscore, so the next use of an owned cache sets it anew.
    m_heldOwner.clear();
}

void OVRINCacheManager::hold(OVRINCacheType type, std::shared_ptr<void> value) {
    // The texts belong to the former value. The list get and set insert the new ones after this
    // call, and set must compare with the old ones before it.
    m_heldTexts.remove(unsigned(type));
    if (value)
        m_held.insert(unsigned(type), std::move(value));
    else
        m_held.remove(unsigned(type));
}

void OVRINCacheManager::removeStoredCachesOfUser(const QString& userId) {
    auto& defaults = platform::UserDefaults::standard();
    bool removed = false;
    // Ends at the first number without a key, so an empty name inside the table would cut the
    // clean-up short.
    for (unsigned type = 0; !keyForType(type).isEmpty(); ++type) {
        if (scopeOf(OVRINCacheType(type)) == OVRINCacheScope::Device)
            continue;
        // "<key>_<user>" and "<key>_<user>_<account>".
        const QString prefix = keyForType(type) + u'_' + userId;
        // The user's accounts are not recorded, so the stored keys are searched. For user 4, keys
        // ending in "_4" or "_4_7" match and "_42" does not.
        for (const QString& key : defaults.keys()) {
            if (key == prefix || key.startsWith(prefix + u'_')) {
                defaults.remove(key);
                removed = true;
            }
        }
    }
    if (removed)
        defaults.synchronize();
}

QString OVRINCacheManager::keyForType(unsigned type) {
    // The position is the cache's number, so the order must follow OVRINCacheType. Renaming an
    // entry loses what is stored under it.
    static const QStringList keys{
        QStringLiteral("OVRINCacheTypeHomeMenu"),
        QStringLiteral("OVRINCacheTypeHomeNotice"),
        QStringLiteral("OVRINCacheTypeHomeBanner"),
        QStringLiteral("OVRINCacheTypeHomeProfitPost"),
        QStringLiteral("OVRINCacheTypeHomeHotTrades"),
        QStringLiteral("OVRINCacheTypeHomeFollowList"),
        QStringLiteral("OVRINCacheTypeMarketsWatchList"),
        QStringLiteral("OVRINCacheTypeMarketsCategoryList"),
        QStringLiteral("OVRINCacheTypeMarketsSymbolList"),
        QStringLiteral("OVRINCacheTypeMarketsStatisticsList"),
        QStringLiteral("OVRINCacheTypeMarketsTradeIntelligence"),
        QStringLiteral("OVRINCacheTypeTradeCapital"),
        QStringLiteral("OVRINCacheTypeTradePosition"),
        QStringLiteral("OVRINCacheTypeTradePending"),
        QStringLiteral("OVRINCacheTypeTradePositionHistory"),
        QStringLiteral("OVRINCacheTypeTradeCapitalFlow"),
        QStringLiteral("OVRINCacheTypeTradeAccountList"),
        QStringLiteral("OVRINCacheTypeDiscoverMasterRanking"),
        QStringLiteral("OVRINCacheTypeDiscoverLivingList"),
        QStringLiteral("OVRINCacheTypeDiscoverColumnList"),
        QStringLiteral("OVRINCacheTypeDiscoverPlaybackList"),
        QStringLiteral("OVRINCacheTypeDiscoverAnalysisList"),
        QStringLiteral("OVRINCacheTypeDiscoverNewsCategory"),
        QStringLiteral("OVRINCacheTypeDiscoverNewsList"),
        QStringLiteral("OVRINCacheTypeMineCapital"),
        QStringLiteral("OVRINCacheTypeMineUserInfo"),
        QStringLiteral("OVRINCacheTypeMineMenu"),
        QStringLiteral("OVRINCacheTypeMineServiceMenu"),
        QStringLiteral("OVRINCacheTypeMineBanner"),
    };
    return type < unsigned(keys.size()) ? keys.at(qsizetype(type)) : QString();
}

QString OVRINCacheManager::storedText(OVRINCacheType type) {
    const QString key = storageKeyForType(type);
    return key.isEmpty() ? QString() : web_root_links::resolved(platform::UserDefaults::standard().object(key).toString());
}

void OVRINCacheManager::store(OVRINCacheType type, const QString& text) {
    const QString key = storageKeyForType(type);
    if (key.isEmpty())
        return;
    // Written to the file with the other changes of the moment, not at once: the file holds
    // every first-screen cache.
    auto& defaults = platform::UserDefaults::standard();
    if (text.isEmpty())
        defaults.remove(key);
    else
        defaults.set(key, web_root_links::stored(text));
}

QStringList OVRINCacheManager::storedTexts(OVRINCacheType type) {
    const QString key = storageKeyForType(type);
    if (key.isEmpty())
        return {};
    // A missing key reads as an empty list. Texts are returned resolved, the form the header
    // compares.
    QStringList texts = platform::UserDefaults::standard().object(key).toStringList();
    for (QString& text : texts)
        text = web_root_links::resolved(text);
    return texts;
}

void OVRINCacheManager::storeTexts(OVRINCacheType type, const QStringList& texts) {
    const QString key = storageKeyForType(type);
    if (key.isEmpty())
        return;
    // Changed in a copy, because set keeps the texts it passed to compare them with the next list.
    QStringList stored = texts;
    for (QString& text : stored)
        text = web_root_links::stored(text);
    platform::UserDefaults::standard().set(key, stored);
}

void OVRINCacheManager::dropHeldValues() {
    // Letting go of a std::async future waits for its thread, so this can block while a list is
    // still being made.
    m_readAhead.clear();
    m_held.clear();
    m_heldTexts.clear();
    m_heldOwner.clear();
}
