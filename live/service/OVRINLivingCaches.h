#pragma once

// The live page's first-screen caches: the rooms live now, the announced broadcasts and
// the first page of playbacks, as the last successful loads left them. An empty cache
// reads as an empty list.

#include "live/model/OVRINLivingBroadcastModelzqv.h"
#include "live/model/OVRINLivingListModelzqv.h"
#include "live/model/OVRINLivingPlaybackModelzqv.h"

#include <QList>

namespace living_caches {

QList<OVRINLivingListModelzqv> discoverLives();
void setDiscoverLives(const QList<OVRINLivingListModelzqv>& list);
QList<OVRINLivingBroadcastModelPtr> discoverPreviews();
void setDiscoverPreviews(const QList<OVRINLivingBroadcastModelPtr>& list);
QList<OVRINLivingPlaybackModelPtr> discoverPlaybacks();
void setDiscoverPlaybacks(const QList<OVRINLivingPlaybackModelPtr>& list);

} // namespace living_caches
