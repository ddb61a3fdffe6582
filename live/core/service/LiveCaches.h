#pragma once

// The live page's first-screen caches: the rooms live now, the announced broadcasts and
// the first page of playbacks, as the last successful loads left them (an empty cache
// reads as an empty list).

#include "services/cache/OVRINCacheEntry.h"
#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"

#include <QList>

inline constexpr OVRINCacheEntry<QList<OVRINLivingListModelzqv>> kDiscoverLivesCache{
    OVRINCacheType::OVRINCacheTypeDiscoverLivingList};
inline constexpr OVRINCacheEntry<QList<OVRINLivingBroadcastModelPtr>> kDiscoverPreviewsCache{
    OVRINCacheType::OVRINCacheTypeDiscoverColumnList};
inline constexpr OVRINCacheEntry<QList<OVRINLivingPlaybackModelPtr>> kDiscoverPlaybacksCache{
    OVRINCacheType::OVRINCacheTypeDiscoverPlaybackList};
