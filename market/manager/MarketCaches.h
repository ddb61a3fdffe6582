#pragma once

// The first-screen caches of market data: the watch list, the market categories with their
// symbols, each category's symbol list and the AI tracking lists.

#include "app/cache/OVRINCacheDictionary.h"
#include "app/cache/OVRINCacheEntry.h"
#include "market/core/OVRINCategorySymbolModelzqv.h"
#include "market/core/OVRINSymbolModelzqv.h"
#include "market/tracking/OVRINTrackingListModelzqv.h"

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
