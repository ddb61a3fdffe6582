#pragma once

// The first-screen caches of market data: the watch list, the market categories with their
// symbols, each category's symbol list and the AI tracking lists.

#include "services/cache/OVRINCacheDictionary.h"
#include "services/cache/OVRINCacheEntry.h"
#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/aitracking/OVRINTrackingListModelzqv.h"

#include <QList>

inline constexpr OVRINCacheEntry<QList<OVRINSymbolModelPtr>> kMarketsWatchListCache{
    OVRINCacheType::OVRINCacheTypeMarketsWatchList};
inline constexpr OVRINCacheEntry<QList<OVRINCategorySymbolModelzqv>> kMarketsCategoryListCache{
    OVRINCacheType::OVRINCacheTypeMarketsCategoryList};
// By category code.
inline constexpr OVRINCacheEntry<OVRINCacheDictionary<OVRINSymbolModelPtr>> kMarketsSymbolListCache{
    OVRINCacheType::OVRINCacheTypeMarketsSymbolList};
// By tracking type.
inline constexpr OVRINCacheEntry<OVRINCacheDictionary<OVRINTrackingListModelPtr>> kMarketsAITrackingListCache{
    OVRINCacheType::OVRINCacheTypeMarketsStatisticsList};
