#include "discover/core/articles/OVRINCacheManager+Discover.h"

#include "services/cache/CacheElementText.h"
#include "platform/core/UserDefaults.h"

namespace {

template <class Element>
QList<Element> discoverCacheList(OVRINCacheType type) {
    const QString key = OVRINCacheManager::storageKeyForType(type);
    if (key.isEmpty())
        return {};
    return cache_text::listFromTexts<Element>(platform::UserDefaults::standard().object(key).toStringList());
}

template <class Element>
void setDiscoverCacheList(OVRINCacheType type, const QList<Element>& list) {
    const QString key = OVRINCacheManager::storageKeyForType(type);
    if (key.isEmpty())
        return;
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(key, cache_text::listTexts(list));
    defaults.synchronize();
}

} // namespace

QList<OVRINMarketAnalyzeModelPtr> discoverAnalysis(OVRINCacheManager&) {
    return discoverCacheList<OVRINMarketAnalyzeModelPtr>(OVRINCacheType::OVRINCacheTypeDiscoverAnalysisList);
}

void setDiscoverAnalysis(OVRINCacheManager&, const QList<OVRINMarketAnalyzeModelPtr>& list) {
    setDiscoverCacheList(OVRINCacheType::OVRINCacheTypeDiscoverAnalysisList, list);
}

QList<OVRINCategoryModelzqv> discoverCategories(OVRINCacheManager&) {
    return discoverCacheList<OVRINCategoryModelzqv>(OVRINCacheType::OVRINCacheTypeDiscoverNewsCategory);
}

void setDiscoverCategories(OVRINCacheManager&, const QList<OVRINCategoryModelzqv>& list) {
    setDiscoverCacheList(OVRINCacheType::OVRINCacheTypeDiscoverNewsCategory, list);
}

QList<OVRINNewsModelPtr> discoverNews(OVRINCacheManager&) {
    return discoverCacheList<OVRINNewsModelPtr>(OVRINCacheType::OVRINCacheTypeDiscoverNewsList);
}

void setDiscoverNews(OVRINCacheManager&, const QList<OVRINNewsModelPtr>& list) {
    setDiscoverCacheList(OVRINCacheType::OVRINCacheTypeDiscoverNewsList, list);
}

std::shared_ptr<OVRINCacheDictionary<OVRINHotTradeSymbolModelPtr>> marketTradingSignals(OVRINCacheManager&) {
    return std::make_shared<OVRINCacheDictionary<OVRINHotTradeSymbolModelPtr>>(
        OVRINCacheManager::keyForType(OVRINCacheType::OVRINCacheTypeMarketsTradeIntelligence));
}
