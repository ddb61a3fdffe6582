#include "app/cache/OVRINCacheManager.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "user/session/OVRINUserManagerzqv.h"
#include "user/session/OVRINUserModelzqv.h"

#include <QStringList>
#include <optional>

namespace {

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
    default:
        return OVRINCacheScope::Device;
    }
}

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
    if (user && ConfigHooks::currentIsLogin())
        m_signedInUserId = *user;
    const QString owner = user.value_or(QString()) + u'_' + cacheAccountPart();
    if (owner == m_heldOwner)
        return;
    dropOwnedValues();
    m_heldOwner = owner;
}

void OVRINCacheManager::dropOwnedValues() {
    m_marketWatchList.reset();
    m_tradeAccounts.reset();
    m_tradeCapitalModel.reset();
    m_tradePositions.reset();
    m_heldOwner.clear();
}

void OVRINCacheManager::removeStoredCachesOfUser(const QString& userId) {
    auto& defaults = platform::UserDefaults::standard();
    bool removed = false;
    for (unsigned type = 0; !keyForType(type).isEmpty(); ++type) {
        if (scopeOf(OVRINCacheType(type)) == OVRINCacheScope::Device)
            continue;
        // "<key>_<user>" and "<key>_<user>_<account>".
        const QString prefix = keyForType(type) + u'_' + userId;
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
    return key.isEmpty() ? QString() : platform::UserDefaults::standard().object(key).toString();
}

void OVRINCacheManager::store(OVRINCacheType type, const QString& text) {
    const QString key = storageKeyForType(type);
    if (key.isEmpty())
        return;
    auto& defaults = platform::UserDefaults::standard();
    if (text.isEmpty())
        defaults.remove(key);
    else
        defaults.set(key, text);
    defaults.synchronize();
}

QStringList OVRINCacheManager::storedTexts(OVRINCacheType type) {
    const QString key = storageKeyForType(type);
    return key.isEmpty() ? QStringList() : platform::UserDefaults::standard().object(key).toStringList();
}

void OVRINCacheManager::storeTexts(OVRINCacheType type, const QStringList& texts) {
    const QString key = storageKeyForType(type);
    if (key.isEmpty())
        return;
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(key, texts);
    defaults.synchronize();
}

template <class Element>
QList<Element> OVRINCacheManager::list(OVRINCacheType type, std::optional<QList<Element>>& held) {
    followOwner(type);
    if (!held)
        held = cache_text::listFromTexts<Element>(storedTexts(type));
    return *held;
}

template <class Element>
void OVRINCacheManager::setList(OVRINCacheType type, std::optional<QList<Element>>& held, const QList<Element>& list) {
    followOwner(type);
    held = list;
    storeTexts(type, cache_text::listTexts(list));
}

std::shared_ptr<OVRINUserModelzqv> OVRINCacheManager::mineUserModel() {
    return oneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel);
}

void OVRINCacheManager::setMineUserModel(std::shared_ptr<OVRINUserModelzqv> model) {
    setOneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel, std::move(model));
}

QList<OVRINSymbolModelPtr> OVRINCacheManager::marketWatchList() {
    return list(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList);
}

void OVRINCacheManager::setMarketWatchList(const QList<OVRINSymbolModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList, list);
}

QList<OVRINCategorySymbolModelzqv> OVRINCacheManager::marketCategorySymbolList() {
    return list(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList);
}

void OVRINCacheManager::setMarketCategorySymbolList(const QList<OVRINCategorySymbolModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList, list);
}

QList<OVRINTradeAccountModelPtr> OVRINCacheManager::tradeAccounts() {
    return list(OVRINCacheType::OVRINCacheTypeTradeAccountList, m_tradeAccounts);
}

void OVRINCacheManager::setTradeAccounts(const QList<OVRINTradeAccountModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeTradeAccountList, m_tradeAccounts, list);
}

OVRINTradeCapitalModelPtr OVRINCacheManager::tradeCapitalModel() {
    return oneModel(OVRINCacheType::OVRINCacheTypeTradeCapital, m_tradeCapitalModel);
}

void OVRINCacheManager::setTradeCapitalModel(OVRINTradeCapitalModelPtr model) {
    setOneModel(OVRINCacheType::OVRINCacheTypeTradeCapital, m_tradeCapitalModel, std::move(model));
}

QList<OVRINTradePositionModelPtr> OVRINCacheManager::tradePositions() {
    return list(OVRINCacheType::OVRINCacheTypeTradePosition, m_tradePositions);
}

void OVRINCacheManager::setTradePositions(const QList<OVRINTradePositionModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeTradePosition, m_tradePositions, list);
}

QList<OVRINCommonMenuModelzqv> OVRINCacheManager::homeMenus() {
    return list(OVRINCacheType::OVRINCacheTypeHomeMenu, m_homeMenus);
}

void OVRINCacheManager::setHomeMenus(const QList<OVRINCommonMenuModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeHomeMenu, m_homeMenus, list);
}

QList<OVRINCommonMenuModelzqv> OVRINCacheManager::mineMenus() {
    return list(OVRINCacheType::OVRINCacheTypeMineMenu, m_mineMenus);
}

void OVRINCacheManager::setMineMenus(const QList<OVRINCommonMenuModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMineMenu, m_mineMenus, list);
}

QList<OVRINCommonMenuModelzqv> OVRINCacheManager::mineServiceMenus() {
    return list(OVRINCacheType::OVRINCacheTypeMineServiceMenu, m_mineServiceMenus);
}

void OVRINCacheManager::setMineServiceMenus(const QList<OVRINCommonMenuModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMineServiceMenu, m_mineServiceMenus, list);
}

QList<OVRINBannerModelzqv> OVRINCacheManager::homeBanners() {
    return list(OVRINCacheType::OVRINCacheTypeHomeBanner, m_homeBanners);
}

void OVRINCacheManager::setHomeBanners(const QList<OVRINBannerModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeHomeBanner, m_homeBanners, list);
}

QList<OVRINBannerModelzqv> OVRINCacheManager::mineBanners() {
    return list(OVRINCacheType::OVRINCacheTypeMineBanner, m_mineBanners);
}

void OVRINCacheManager::setMineBanners(const QList<OVRINBannerModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMineBanner, m_mineBanners, list);
}

std::shared_ptr<OVRINCacheDictionary<OVRINSymbolModelPtr>> OVRINCacheManager::marketSymbolList() {
    if (!m_marketSymbolList)
        m_marketSymbolList = std::make_shared<OVRINCacheDictionary<OVRINSymbolModelPtr>>(
            keyForType(OVRINCacheType::OVRINCacheTypeMarketsSymbolList));
    return m_marketSymbolList;
}

void OVRINCacheManager::setMarketSymbolList(std::shared_ptr<OVRINCacheDictionary<OVRINSymbolModelPtr>> dictionary) {
    m_marketSymbolList = std::move(dictionary);
}

std::shared_ptr<OVRINCacheDictionary<OVRINTrackingListModelPtr>> OVRINCacheManager::marketAITrackingList() {
    if (!m_marketAITrackingList)
        m_marketAITrackingList = std::make_shared<OVRINCacheDictionary<OVRINTrackingListModelPtr>>(
            keyForType(OVRINCacheType::OVRINCacheTypeMarketsStatisticsList));
    return m_marketAITrackingList;
}

void OVRINCacheManager::dropHeldValues() {
    m_tradeAccounts.reset();
    m_tradeCapitalModel.reset();
    m_tradePositions.reset();
    m_mineUserModel.reset();
    m_marketWatchList.reset();
    m_marketCategorySymbolList.reset();
    m_homeMenus.reset();
    m_mineMenus.reset();
    m_mineServiceMenus.reset();
    m_homeBanners.reset();
    m_mineBanners.reset();
    m_marketSymbolList.reset();
    m_marketAITrackingList.reset();
    m_heldOwner.clear();
}
