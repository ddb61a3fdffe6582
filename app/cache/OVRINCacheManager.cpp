#include "app/cache/OVRINCacheManager.h"

#include "platform/core/UserDefaults.h"
#include "user/session/OVRINUserModelzqv.h"

#include <QStringList>
#include <type_traits>

namespace {

template <class V>
struct IsSharedModel : std::false_type {};
template <class E>
struct IsSharedModel<std::shared_ptr<E>> : std::true_type {
    using Element = E;
};

// One list element as its JSON text, and back (none when the text holds no model).
template <class Element>
QString cachedElementText(const Element& element) {
    if constexpr (IsSharedModel<Element>::value)
        return element ? platform::modelToJsonText(*element) : QStringLiteral("{}");
    else
        return platform::modelToJsonText(element);
}

template <class Element>
std::optional<Element> cachedElementFromText(const QString& text) {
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
    static OVRINCacheManager manager;
    return manager;
}

QString OVRINCacheManager::keyForType(unsigned type) {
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
    return type < unsigned(keys.size()) ? keys.at(qsizetype(type)) : QString();
}

QString OVRINCacheManager::storedText(OVRINCacheType type) {
    return platform::UserDefaults::standard().object(keyForType(type)).toString();
}

void OVRINCacheManager::store(OVRINCacheType type, const QString& text) {
    auto& defaults = platform::UserDefaults::standard();
    if (text.isEmpty())
        defaults.remove(keyForType(type));
    else
        defaults.set(keyForType(type), text);
    defaults.synchronize();
}

QStringList OVRINCacheManager::storedTexts(OVRINCacheType type) {
    return platform::UserDefaults::standard().object(keyForType(type)).toStringList();
}

void OVRINCacheManager::storeTexts(OVRINCacheType type, const QStringList& texts) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(keyForType(type), texts);
    defaults.synchronize();
}

template <class Element>
QList<Element> OVRINCacheManager::list(OVRINCacheType type, std::optional<QList<Element>>& held) {
    if (!held) {
        QList<Element> read;
        for (const QString& text : storedTexts(type)) {
            if (std::optional<Element> element = cachedElementFromText<Element>(text))
                read.append(std::move(*element));
        }
        held = std::move(read);
    }
    return *held;
}

template <class Element>
void OVRINCacheManager::setList(OVRINCacheType type, std::optional<QList<Element>>& held, const QList<Element>& list) {
    held = list;
    QStringList texts;
    texts.reserve(list.size());
    for (const Element& element : list)
        texts.append(cachedElementText(element));
    storeTexts(type, texts);
}

std::shared_ptr<OVRINUserModelzqv> OVRINCacheManager::mineUserModel() {
    return oneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel);
}

void OVRINCacheManager::setMineUserModel(std::shared_ptr<OVRINUserModelzqv> model) {
    setOneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel, std::move(model));
}

QList<OVRINSymbolModelPtr> OVRINCacheManager::marketWatchList() {
    return list(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList);
}

void OVRINCacheManager::setMarketWatchList(const QList<OVRINSymbolModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMarketsWatchList, m_marketWatchList, list);
}

QList<OVRINCategorySymbolModelzqv> OVRINCacheManager::marketCategorySymbolList() {
    return list(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList);
}

void OVRINCacheManager::setMarketCategorySymbolList(const QList<OVRINCategorySymbolModelzqv>& list) {
    setList(OVRINCacheType::OVRINCacheTypeMarketsCategoryList, m_marketCategorySymbolList, list);
}

QList<OVRINTradeAccountModelPtr> OVRINCacheManager::tradeAccounts() {
    return list(OVRINCacheType::OVRINCacheTypeTradeAccountList, m_tradeAccounts);
}

void OVRINCacheManager::setTradeAccounts(const QList<OVRINTradeAccountModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeTradeAccountList, m_tradeAccounts, list);
}

OVRINTradeCapitalModelPtr OVRINCacheManager::tradeCapitalModel() {
    return oneModel(OVRINCacheType::OVRINCacheTypeTradeCapital, m_tradeCapitalModel);
}

void OVRINCacheManager::setTradeCapitalModel(OVRINTradeCapitalModelPtr model) {
    setOneModel(OVRINCacheType::OVRINCacheTypeTradeCapital, m_tradeCapitalModel, std::move(model));
}

QList<OVRINTradePositionModelPtr> OVRINCacheManager::tradePositions() {
    return list(OVRINCacheType::OVRINCacheTypeTradePosition, m_tradePositions);
}

void OVRINCacheManager::setTradePositions(const QList<OVRINTradePositionModelPtr>& list) {
    setList(OVRINCacheType::OVRINCacheTypeTradePosition, m_tradePositions, list);
}

void OVRINCacheManager::dropHeldValues() {
    m_tradeAccounts.reset();
    m_tradeCapitalModel.reset();
    m_tradePositions.reset();
    m_mineUserModel.reset();
    m_marketWatchList.reset();
    m_marketCategorySymbolList.reset();
}
