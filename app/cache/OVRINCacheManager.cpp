#include "app/cache/OVRINCacheManager.h"

#include "platform/core/UserDefaults.h"

#include <type_traits>

namespace {

std::unique_ptr<OVRINCacheManager>& sharedCacheSlot() {
    static std::unique_ptr<OVRINCacheManager> manager;
    return manager;
}

template <class V>
struct IsSharedModel : std::false_type {};
template <class E>
struct IsSharedModel<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

// One list element as its JSON text, and back (none when the text holds no model).
template <class Element>
QString elementText(const Element& element) {
    if constexpr (IsSharedModel<Element>::value)
        return element ? platform::modelToJsonText(*element) : QStringLiteral("{}");
    else
        return platform::modelToJsonText(element);
}

template <class Element>
std::optional<Element> elementFromText(const QString& text) {
    if constexpr (IsSharedModel<Element>::value) {
        using Model = typename IsSharedModel<Element>::Element;
        if (auto model = platform::modelFromJsonText<Model>(text))
            return std::make_shared<Model>(std::move(*model));
        return std::nullopt;
    } else {
        return platform::modelFromJsonText<Element>(text);
    }
}

} // namespace

OVRINCacheManager& OVRINCacheManager::sharedManager() {
    auto& slot = sharedCacheSlot();
    if (!slot)
        slot = std::make_unique<OVRINCacheManager>();
    return *slot;
}

void OVRINCacheManager::resetSharedManager() { sharedCacheSlot().reset(); }

std::optional<QString> OVRINCacheManager::keyForType(unsigned type) {
    static const QStringList keys{
        QStringLiteral("OVRINCacheTypeHomeMenu"),
        QStringLiteral("OVRINCacheTypeHomeNotice"),
        QStringLiteral("OVRINCacheTypeHomeBanner"),
        QStringLiteral("OVRINCacheTypeHomeProfitPost"),
        QStringLiteral("OVRINCacheTypeHomeHotTrades"),
        QStringLiteral("OVRINCacheTypeHomeFollowList"),
        QStringLiteral("OVRINCacheTypeMarketsWatchList"),
        QStringLiteral("OVRINCacheTypeMarketsCategoryList"),
        QStringLiteral("OVRINCacheTypeMarketsSymbolList"),
        QStringLiteral("OVRINCacheTypeMarketsStatisticsList"),
        QStringLiteral("OVRINCacheTypeMarketsTradeIntelligence"),
        QStringLiteral("OVRINCacheTypeTradeCapital"),
        QStringLiteral("OVRINCacheTypeTradePosition"),
        QStringLiteral("OVRINCacheTypeTradePending"),
        QStringLiteral("OVRINCacheTypeTradePositionHistory"),
        QStringLiteral("OVRINCacheTypeTradeCapitalFlow"),
        QStringLiteral("OVRINCacheTypeTradeAccountList"),
        QStringLiteral("OVRINCacheTypeDiscoverMasterRanking"),
        QStringLiteral("OVRINCacheTypeDiscoverLivingList"),
        QStringLiteral("OVRINCacheTypeDiscoverColumnList"),
        QStringLiteral("OVRINCacheTypeDiscoverPlaybackList"),
        QStringLiteral("OVRINCacheTypeDiscoverAnalysisList"),
        QStringLiteral("OVRINCacheTypeDiscoverNewsCategory"),
        QStringLiteral("OVRINCacheTypeDiscoverNewsList"),
        QStringLiteral("OVRINCacheTypeMineCapital"),
        QStringLiteral("OVRINCacheTypeMineUserInfo"),
        QStringLiteral("OVRINCacheTypeMineMenu"),
        QStringLiteral("OVRINCacheTypeMineServiceMenu"),
        QStringLiteral("OVRINCacheTypeMineBanner"),
    };
    if (type >= unsigned(keys.size()))
        return std::nullopt;
    return keys.at(type);
}

QStringList OVRINCacheManager::storedTexts(OVRINCacheType type) {
    return platform::UserDefaults::standard().object(*keyForType(unsigned(type))).toStringList();
}

void OVRINCacheManager::store(OVRINCacheType type, const QStringList& texts) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(*keyForType(unsigned(type)), texts);
    defaults.synchronize();
}

template <class Element>
QList<Element> OVRINCacheManager::readList(OVRINCacheType type, ListCache<Element>& cache) {
    if (!cache.held) {
        QList<Element> list;
        for (const QString& text : storedTexts(type)) {
            if (std::optional<Element> element = elementFromText<Element>(text))
                list.append(std::move(*element));
        }
        cache.held = std::move(list);
    }
    return *cache.held;
}

template <class Element>
void OVRINCacheManager::writeList(OVRINCacheType type, ListCache<Element>& cache, const QList<Element>& list) {
    cache.held = list;
    QStringList texts;
    texts.reserve(list.size());
    for (const Element& element : list)
        texts.append(elementText(element));
    store(type, texts);
}

QList<OVRINSymbolModelPtr> OVRINCacheManager::marketWatchList() {
    return readList(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList);
}

void OVRINCacheManager::setMarketWatchList(const QList<OVRINSymbolModelPtr>& list) {
    writeList(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList, list);
}

QList<OVRINCategorySymbolModelzqv> OVRINCacheManager::marketCategorySymbolList() {
    return readList(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList);
}

void OVRINCacheManager::setMarketCategorySymbolList(const QList<OVRINCategorySymbolModelzqv>& list) {
    writeList(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList, list);
}
