#pragma once

// The first-screen caches: the last content of the main screens, kept in the user
// defaults as JSON text of the models, so a screen shows it at once on the next launch
// and then asks for fresh data. Each cache is read from storage once, on its first read;
// its setter changes the held value and the stored one together. Main thread only.
//
// Stored forms: a one-model cache is the model's JSON text (no model: no key); a list
// cache is an array of texts, one per model in order (an empty list: an empty array); a
// keyed cache (OVRINCacheDictionary) is a map from sub-key to such an array.
//
// Caches of one user's content are kept per user, and those of one trading account per
// user and account: their key carries "_<user id>" (or "_UNLOGIN") and, for an account,
// "_<account id>". When the user or the account changes, the held values of those caches
// are let go and the next read takes the new owner's. At sign-out the stored caches of
// the user who signed out are removed. Content of nobody in particular (menus, banners,
// symbol lists) is shared by everyone on the device. The signed-in user's own profile is
// the one cache kept without a user in its key (the session reads it to learn who is
// signed in); the session removes it at sign-out.

#include "app/cache/OVRINCacheDictionary.h"
#include "app/menu/OVRINCommonMenuModelzqv.h"
#include "app/shell/OVRINBannerModelzqv.h"
#include "market/core/OVRINCategorySymbolModelzqv.h"
#include "market/core/OVRINSymbolModelzqv.h"
#include "market/quotes/tracking/OVRINTrackingListModelzqv.h"
#include "platform/core/ModelJson.h"
#include "trade/account/OVRINTradeAccountModelzqv.h"
#include "trade/account/OVRINTradeCapitalModelzqv.h"
#include "trade/history/OVRINTradeClosePositionModelzqv.h"
#include "trade/pending/OVRINTradePendingModelzqv.h"
#include "trade/position/OVRINTradePositionModelzqv.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct OVRINUserModelzqv;

// The caches by number; each has its user-defaults key, named like the member.
enum class OVRINCacheType : unsigned {
    OVRINCacheTypeHomeMenu = 0,
    OVRINCacheTypeHomeNotice,
    OVRINCacheTypeHomeBanner,
    OVRINCacheTypeHomeProfitPost,
    OVRINCacheTypeHomeHotTrades,
    OVRINCacheTypeHomeFollowList,
    OVRINCacheTypeMarketsWatchList,
    OVRINCacheTypeMarketsCategoryList,
    OVRINCacheTypeMarketsSymbolList,
    OVRINCacheTypeMarketsStatisticsList,
    OVRINCacheTypeMarketsTradeIntelligence,
    OVRINCacheTypeTradeCapital,
    OVRINCacheTypeTradePosition,
    OVRINCacheTypeTradePending,
    OVRINCacheTypeTradePositionHistory,
    OVRINCacheTypeTradeCapitalFlow,
    OVRINCacheTypeTradeAccountList,
    OVRINCacheTypeDiscoverMasterRanking,
    OVRINCacheTypeDiscoverLivingList,
    OVRINCacheTypeDiscoverColumnList,
    OVRINCacheTypeDiscoverPlaybackList,
    OVRINCacheTypeDiscoverAnalysisList,
    OVRINCacheTypeDiscoverNewsCategory,
    OVRINCacheTypeDiscoverNewsList,
    OVRINCacheTypeMineCapital,
    OVRINCacheTypeMineUserInfo,
    OVRINCacheTypeMineMenu,
    OVRINCacheTypeMineServiceMenu,
    OVRINCacheTypeMineBanner,
};

// Whose content a cache holds.
enum class OVRINCacheScope { Device, User, UserAccount };

class OVRINCacheManager {
public:
    static OVRINCacheManager& sharedManager();

    // The user-defaults key of a cache number; empty for numbers outside the table.
    static QString keyForType(unsigned type);
    static QString keyForType(OVRINCacheType type) { return keyForType(unsigned(type)); }
    static OVRINCacheScope scopeOf(OVRINCacheType type);
    // The key the cache is stored under now: keyForType, and for a user's or an account's
    // cache the signed-in user's id and the current account's; empty while a user is
    // signed in whose id is not known yet (nothing is read or stored then).
    static QString storageKeyForType(OVRINCacheType type);

    // Menus of the home page's function grid and of the Me page (list and service row).
    QList<OVRINCommonMenuModelzqv> homeMenus();
    void setHomeMenus(const QList<OVRINCommonMenuModelzqv>& list);
    QList<OVRINCommonMenuModelzqv> mineMenus();
    void setMineMenus(const QList<OVRINCommonMenuModelzqv>& list);
    QList<OVRINCommonMenuModelzqv> mineServiceMenus();
    void setMineServiceMenus(const QList<OVRINCommonMenuModelzqv>& list);
    // Banners of the home page and of the Me page.
    QList<OVRINBannerModelzqv> homeBanners();
    void setHomeBanners(const QList<OVRINBannerModelzqv>& list);
    QList<OVRINBannerModelzqv> mineBanners();
    void setMineBanners(const QList<OVRINBannerModelzqv>& list);

    // The symbols of each market category, by category code; made and loaded on first use.
    // Setting only replaces the object held (the dictionary stores its own changes).
    std::shared_ptr<OVRINCacheDictionary<OVRINSymbolModelPtr>> marketSymbolList();
    void setMarketSymbolList(std::shared_ptr<OVRINCacheDictionary<OVRINSymbolModelPtr>> dictionary);
    // The AI tracking lists, by tracking type; made and loaded on first use.
    std::shared_ptr<OVRINCacheDictionary<OVRINTrackingListModelPtr>> marketAITrackingList();

    // The signed-in user's profile; none while none is stored. Setting none removes it.
    std::shared_ptr<OVRINUserModelzqv> mineUserModel();
    void setMineUserModel(std::shared_ptr<OVRINUserModelzqv> model);

    // The watch list and the market categories with their symbols. A list never written
    // reads as an empty list; a list set is copied.
    QList<OVRINSymbolModelPtr> marketWatchList();
    void setMarketWatchList(const QList<OVRINSymbolModelPtr>& list);
    QList<OVRINCategorySymbolModelzqv> marketCategorySymbolList();
    void setMarketCategorySymbolList(const QList<OVRINCategorySymbolModelzqv>& list);

    // The current trading account's first screen: the account list, the capital (none
    // while none is stored; setting none removes it) and the open positions. Read back,
    // the positions value themselves again from their stored prices.
    QList<OVRINTradeAccountModelPtr> tradeAccounts();
    void setTradeAccounts(const QList<OVRINTradeAccountModelPtr>& list);
    OVRINTradeCapitalModelPtr tradeCapitalModel();
    void setTradeCapitalModel(OVRINTradeCapitalModelPtr model);
    QList<OVRINTradePositionModelPtr> tradePositions();
    void setTradePositions(const QList<OVRINTradePositionModelPtr>& list);
    // The current trading account's pending orders, closed deals and fund flow.
    QList<OVRINTradePendingModelPtr> tradePendings();
    void setTradePendings(const QList<OVRINTradePendingModelPtr>& list);
    QList<OVRINTradeClosePositionModelzqv> tradeClosePositions();
    void setTradeClosePositions(const QList<OVRINTradeClosePositionModelzqv>& list);
    QList<OVRINCapitalFlowModelzqv> tradeFundFlows();
    void setTradeFundFlows(const QList<OVRINCapitalFlowModelzqv>& list);

    // Forgets what is held in memory; the next reads come from storage, as after a new launch.
    void dropHeldValues();

    // A list cache of nobody in particular whose element type lives with its area: read
    // from storage on every call, written at once.
    template <class Element>
    static QList<Element> storedList(OVRINCacheType type) {
        return cache_text::listFromTexts<Element>(storedTexts(type));
    }
    template <class Element>
    static void storeList(OVRINCacheType type, const QList<Element>& list) {
        storeTexts(type, cache_text::listTexts(list));
    }

private:
    OVRINCacheManager();
    // For a user or account cache: lets go of the held values of such caches when their
    // owner changed. Caches of nobody in particular never ask the session (the session
    // itself reads one while it is being made).
    void followOwner(OVRINCacheType type);
    void dropOwnedValues();
    // Removes the stored user and account caches of the user.
    static void removeStoredCachesOfUser(const QString& userId);

    // A one-model cache: the model held, else the one stored (read again while none is).
    template <platform::Model T>
    std::shared_ptr<T> oneModel(OVRINCacheType type, std::shared_ptr<T>& held);
    // Holds the model and stores its JSON text, or removes the key for none.
    template <platform::Model T>
    void setOneModel(OVRINCacheType type, std::shared_ptr<T>& held, std::shared_ptr<T> model);

    // A list cache: the list held, once read or written. Elements are models or shared
    // models; a stored text that holds no model is left out.
    template <class Element>
    QList<Element> list(OVRINCacheType type, std::optional<QList<Element>>& held);
    template <class Element>
    void setList(OVRINCacheType type, std::optional<QList<Element>>& held, const QList<Element>& list);

    static QString storedText(OVRINCacheType type);
    static void store(OVRINCacheType type, const QString& text);
    static QStringList storedTexts(OVRINCacheType type);
    static void storeTexts(OVRINCacheType type, const QStringList& texts);

    std::shared_ptr<OVRINUserModelzqv> m_mineUserModel;
    std::optional<QList<OVRINSymbolModelPtr>> m_marketWatchList;
    std::optional<QList<OVRINCategorySymbolModelzqv>> m_marketCategorySymbolList;
    std::optional<QList<OVRINTradeAccountModelPtr>> m_tradeAccounts;
    OVRINTradeCapitalModelPtr m_tradeCapitalModel;
    std::optional<QList<OVRINTradePositionModelPtr>> m_tradePositions;
    std::optional<QList<OVRINTradePendingModelPtr>> m_tradePendings;
    std::optional<QList<OVRINTradeClosePositionModelzqv>> m_tradeClosePositions;
    std::optional<QList<OVRINCapitalFlowModelzqv>> m_tradeFundFlows;
    std::optional<QList<OVRINCommonMenuModelzqv>> m_homeMenus;
    std::optional<QList<OVRINCommonMenuModelzqv>> m_mineMenus;
    std::optional<QList<OVRINCommonMenuModelzqv>> m_mineServiceMenus;
    std::optional<QList<OVRINBannerModelzqv>> m_homeBanners;
    std::optional<QList<OVRINBannerModelzqv>> m_mineBanners;
    std::shared_ptr<OVRINCacheDictionary<OVRINSymbolModelPtr>> m_marketSymbolList;
    std::shared_ptr<OVRINCacheDictionary<OVRINTrackingListModelPtr>> m_marketAITrackingList;
    // The owner the held user and account caches belong to ("<user>_<account>").
    QString m_heldOwner;
    // The signed-in user, followed so that a sign-out knows whose caches to remove.
    QString m_signedInUserId;
};

template <platform::Model T>
std::shared_ptr<T> OVRINCacheManager::oneModel(OVRINCacheType type, std::shared_ptr<T>& held) {
    followOwner(type);
    if (held)
        return held;
    const QString text = storedText(type);
    if (text.isEmpty())
        return nullptr;
    if (auto model = platform::modelFromJsonText<T>(text))
        held = std::make_shared<T>(std::move(*model));
    return held;
}

template <platform::Model T>
void OVRINCacheManager::setOneModel(OVRINCacheType type, std::shared_ptr<T>& held, std::shared_ptr<T> model) {
    followOwner(type);
    held = std::move(model);
    store(type, held ? platform::modelToJsonText(*held) : QString());
}
