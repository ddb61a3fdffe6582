#include "live/service/OVRINLivingCaches.h"

#include "app/cache/OVRINCacheManager.h"

namespace living_caches {

QList<OVRINLivingListModelzqv> discoverLives() {
    return OVRINCacheManager::storedList<OVRINLivingListModelzqv>(OVRINCacheType::OVRINCacheTypeDiscoverLivingList);
}

void setDiscoverLives(const QList<OVRINLivingListModelzqv>& list) {
    OVRINCacheManager::storeList(OVRINCacheType::OVRINCacheTypeDiscoverLivingList, list);
}

QList<OVRINLivingBroadcastModelPtr> discoverPreviews() {
    return OVRINCacheManager::storedList<OVRINLivingBroadcastModelPtr>(OVRINCacheType::OVRINCacheTypeDiscoverColumnList);
}

void setDiscoverPreviews(const QList<OVRINLivingBroadcastModelPtr>& list) {
    OVRINCacheManager::storeList(OVRINCacheType::OVRINCacheTypeDiscoverColumnList, list);
}

QList<OVRINLivingPlaybackModelPtr> discoverPlaybacks() {
    return OVRINCacheManager::storedList<OVRINLivingPlaybackModelPtr>(OVRINCacheType::OVRINCacheTypeDiscoverPlaybackList);
}

void setDiscoverPlaybacks(const QList<OVRINLivingPlaybackModelPtr>& list) {
    OVRINCacheManager::storeList(OVRINCacheType::OVRINCacheTypeDiscoverPlaybackList, list);
}

} // namespace living_caches
