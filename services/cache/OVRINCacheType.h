/*
 * Numbers the first-screen caches and names the kinds of owner their content can have. The number
 * indexes the key table in OVRINCacheManager::keyForType, and scopeOf turns it into an owner, so a
 * new member needs its key at the same position there.
 */
#pragma once

// The caches by number; each has its user-defaults key, named like the member.
enum class OVRINCacheType : unsigned {
    // Counts from 0 without gaps, like the table: OVRINCacheTypeMarketsWatchList is 6 and
    // OVRINCacheTypeMineBanner is 28, the last of 29.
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
