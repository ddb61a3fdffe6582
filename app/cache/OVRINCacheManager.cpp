#include "app/cache/OVRINCacheManager.h"

#include "platform/core/UserDefaults.h"
#include "user/session/OVRINUserModelzqv.h"

#include <QStringList>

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

std::shared_ptr<OVRINUserModelzqv> OVRINCacheManager::mineUserModel() {
    return oneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel);
}

void OVRINCacheManager::setMineUserModel(std::shared_ptr<OVRINUserModelzqv> model) {
    setOneModel(OVRINCacheType::OVRINCacheTypeMineUserInfo, m_mineUserModel, std::move(model));
}

void OVRINCacheManager::dropHeldValues() { m_mineUserModel.reset(); }
