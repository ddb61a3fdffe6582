#pragma once

// The first-screen cache of the rankings: the weekly genius ranking the Community tab
// showed last, so that the next start shows it at once.

#include "services/cache/OVRINCacheEntry.h"
#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"

#include <memory>

inline constexpr OVRINCacheEntry<std::shared_ptr<OVRINGeniusRankModelzqv>> kDiscoverGeniusRankingCache{
    OVRINCacheType::OVRINCacheTypeDiscoverMasterRanking};
