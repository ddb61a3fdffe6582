#pragma once

// One first-screen cache as its users see it: the cache's number in the table of
// OVRINCacheManager (hence its stored key and whose content it holds) and the form of its
// value. The core whose content a cache holds declares its entries beside its models
// (market/core/manager/MarketCaches.h, trade/core/account/TradeCaches.h, ...); the cache service
// knows none of those types, it stores JSON texts under keys.
//
//   OVRINCacheEntry<QList<T>>                  a list, stored as an array of JSON texts
//   OVRINCacheEntry<std::shared_ptr<T>>        one model, stored as its JSON text
//   OVRINCacheEntry<OVRINCacheDictionary<T>>   one list per sub-key, stored as a map
//
// Read and written through OVRINCacheManager::get and set:
//
//   inline constexpr OVRINCacheEntry<QList<OVRINSymbolModelPtr>> kMarketsWatchListCache{
//       OVRINCacheType::OVRINCacheTypeMarketsWatchList};
//   OVRINCacheManager::sharedManager().set(kMarketsWatchListCache, list);

#include "services/cache/OVRINCacheType.h"

template <class Value>
struct OVRINCacheEntry {
    OVRINCacheType type;
};
