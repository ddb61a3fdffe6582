#pragma once

// The first-screen caches: the last content of the main screens, kept in the user
// defaults as JSON text of the models, so a screen shows it at once on the next launch
// and then asks for fresh data. Main thread only.

#include "platform/core/ModelJson.h"

#include <QString>
#include <memory>

struct OVRINUserModelzqv;

// The caches by number; each has its user-defaults key, named like the member.
enum class OVRINCacheType : unsigned {
    OVRINCacheTypeHomeMenu = 0,
    OVRINCacheTypeHomeNotice,
    OVRINCacheTypeHomeBanner,
    OVRINCacheTypeHomeProfitPost,
    OVRINCacheTypeHomeHotTrades,
    OVRINCacheTypeHomeFollowList,
    OVRINCacheTypeMarketsWatchList,
    OVRINCacheTypeMarketsCategoryList,
    OVRINCacheTypeMarketsSymbolList,
    OVRINCacheTypeMarketsStatisticsList,
    OVRINCacheTypeMarketsTradeIntelligence,
    OVRINCacheTypeTradeCapital,
    OVRINCacheTypeTradePosition,
    OVRINCacheTypeTradePending,
    OVRINCacheTypeTradePositionHistory,
    OVRINCacheTypeTradeCapitalFlow,
    OVRINCacheTypeTradeAccountList,
    OVRINCacheTypeDiscoverMasterRanking,
    OVRINCacheTypeDiscoverLivingList,
    OVRINCacheTypeDiscoverColumnList,
    OVRINCacheTypeDiscoverPlaybackList,
    OVRINCacheTypeDiscoverAnalysisList,
    OVRINCacheTypeDiscoverNewsCategory,
    OVRINCacheTypeDiscoverNewsList,
    OVRINCacheTypeMineCapital,
    OVRINCacheTypeMineUserInfo,
    OVRINCacheTypeMineMenu,
    OVRINCacheTypeMineServiceMenu,
    OVRINCacheTypeMineBanner,
};

class OVRINCacheManager {
public:
    static OVRINCacheManager& sharedManager();

    // The user-defaults key of a cache number; empty for numbers outside the table.
    static QString keyForType(unsigned type);
    static QString keyForType(OVRINCacheType type) { return keyForType(unsigned(type)); }

    // The signed-in user's profile; none while none is stored. Setting none removes it.
    std::shared_ptr<OVRINUserModelzqv> mineUserModel();
    void setMineUserModel(std::shared_ptr<OVRINUserModelzqv> model);

    // Forgets what is held in memory; the next reads come from storage, as after a new launch.
    void dropHeldValues();

private:
    OVRINCacheManager() = default;

    // A one-model cache: the model held, else the one stored (read again while none is).
    template <platform::Model T>
    std::shared_ptr<T> oneModel(OVRINCacheType type, std::shared_ptr<T>& held);
    // Holds the model and stores its JSON text, or removes the key for none.
    template <platform::Model T>
    void setOneModel(OVRINCacheType type, std::shared_ptr<T>& held, std::shared_ptr<T> model);

    static QString storedText(OVRINCacheType type);
    static void store(OVRINCacheType type, const QString& text);

    std::shared_ptr<OVRINUserModelzqv> m_mineUserModel;
};

template <platform::Model T>
std::shared_ptr<T> OVRINCacheManager::oneModel(OVRINCacheType type, std::shared_ptr<T>& held) {
    if (held)
        return held;
    const QString text = storedText(type);
    if (text.isEmpty())
        return nullptr;
    if (auto model = platform::modelFromJsonText<T>(text))
        held = std::make_shared<T>(std::move(*model));
    return held;
}

template <platform::Model T>
void OVRINCacheManager::setOneModel(OVRINCacheType type, std::shared_ptr<T>& held, std::shared_ptr<T> model) {
    held = std::move(model);
    store(type, held ? platform::modelToJsonText(*held) : QString());
}
