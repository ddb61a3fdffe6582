#pragma once

// The first-screen caches of the server menus and banners: the home page's function grid
// and banners, the Me page's menu list, service row and banners.

#include "services/cache/OVRINCacheEntry.h"
#include "services/menu/OVRINBannerModelzqv.h"
#include "services/menu/OVRINCommonMenuModelzqv.h"

#include <QList>

inline constexpr OVRINCacheEntry<QList<OVRINCommonMenuModelzqv>> kHomeMenuCache{OVRINCacheType::OVRINCacheTypeHomeMenu};
inline constexpr OVRINCacheEntry<QList<OVRINCommonMenuModelzqv>> kMineMenuCache{OVRINCacheType::OVRINCacheTypeMineMenu};
inline constexpr OVRINCacheEntry<QList<OVRINCommonMenuModelzqv>> kMineServiceMenuCache{
    OVRINCacheType::OVRINCacheTypeMineServiceMenu};
inline constexpr OVRINCacheEntry<QList<OVRINBannerModelzqv>> kHomeBannerCache{OVRINCacheType::OVRINCacheTypeHomeBanner};
inline constexpr OVRINCacheEntry<QList<OVRINBannerModelzqv>> kMineBannerCache{OVRINCacheType::OVRINCacheTypeMineBanner};
