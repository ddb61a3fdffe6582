#pragma once

#include "market/core/OVRINCategorySymbolModelzqv.h"
#include "market/core/OVRINSymbolModelzqv.h"
#include "platform/core/ModelJson.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The first-screen caches: the last content each main screen loaded, kept across launches
// in the user defaults as JSON texts under one key per cache type, so a screen shows it at
// once and then asks for fresh data. Each cache is read from storage once per process, on
// its first read; its setter changes the held value and the stored one together.
//
// Type numbers and key strings (keyForType); the members bear the key strings' names.
enum class OVRINCacheType : unsigned {
    OVRINCacheTypeHomeMenu,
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

class OVRINCacheManager {
public:
    static OVRINCacheManager& sharedManager();
    // Forgets what the shared manager holds; the next reads come from storage again (as
    // after a restart).
    static void resetSharedManager();

    // The key string of a type number; none outside 0 to 28.
    static std::optional<QString> keyForType(unsigned type);

    // The watch list and the market categories with their symbols. A list never written
    // reads as an empty list.
    QList<OVRINSymbolModelPtr> marketWatchList();
    void setMarketWatchList(const QList<OVRINSymbolModelPtr>& list);
    QList<OVRINCategorySymbolModelzqv> marketCategorySymbolList();
    void setMarketCategorySymbolList(const QList<OVRINCategorySymbolModelzqv>& list);

private:
    // A list cache: the held copy, once read or written.
    template <class Element>
    struct ListCache {
        std::optional<QList<Element>> held;
    };
    template <class Element>
    QList<Element> readList(OVRINCacheType type, ListCache<Element>& cache);
    template <class Element>
    void writeList(OVRINCacheType type, ListCache<Element>& cache, const QList<Element>& list);

    static QStringList storedTexts(OVRINCacheType type);
    static void store(OVRINCacheType type, const QStringList& texts);

    ListCache<OVRINSymbolModelPtr> m_marketWatchList;
    ListCache<OVRINCategorySymbolModelzqv> m_marketCategorySymbolList;
};
