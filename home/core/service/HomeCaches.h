#pragma once

// The home page's first-screen caches besides the menus and banners (services/menu/MenuCaches.h):
// the notices, the profit posts, the hot-trade symbols and the first page of the
// copy-trading feed.

#include "services/cache/OVRINCacheEntry.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "home/core/service/OVRINHomeNoticeModelzqv.h"
#include "home/core/service/OVRINHotTradeSymbolModel.h"
#include "home/core/service/OVRINProfitPostModelzqv.h"

#include <QList>

inline constexpr OVRINCacheEntry<QList<OVRINHomeNoticeModelzqv>> kHomeNoticeCache{OVRINCacheType::OVRINCacheTypeHomeNotice};
inline constexpr OVRINCacheEntry<QList<OVRINProfitPostModelzqv>> kHomeProfitPostCache{
    OVRINCacheType::OVRINCacheTypeHomeProfitPost};
inline constexpr OVRINCacheEntry<QList<OVRINHotTradeSymbolModelPtr>> kHomeHotTradesCache{
    OVRINCacheType::OVRINCacheTypeHomeHotTrades};
inline constexpr OVRINCacheEntry<QList<OVRINGeniusFollowListModelPtr>> kHomeFollowListCache{
    OVRINCacheType::OVRINCacheTypeHomeFollowList};
