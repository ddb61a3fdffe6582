#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The hot-traded symbols, GET "/market/tradeIntelligence" with "openTradeSentiment" and the
// current trading account ("accountId", whose quote group prices them):
//   - the home page's block: every category, no paging, an array of symbols;
//   - a category's list: "categoryCode", "pageNo", "pageSize", a page {list, haveNext}.
class OVRINIntelligenceNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model>
    static ZQHTask getHotTradeWithOpenTradeSentiment(bool openTradeSentiment, Completion completion) {
        return get(assembleAccountWithParms({{QStringLiteral("openTradeSentiment"), openTradeSentiment}}),
                   OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model>
    static ZQHTask getHotTradeWithCategoryCode(const QString& categoryCode, bool openTradeSentiment, qint64 pageNo,
                                               qint64 pageSize, Completion completion) {
        return get(assembleAccountWithParms({{QStringLiteral("openTradeSentiment"), openTradeSentiment},
                                             {QStringLiteral("categoryCode"), categoryCode},
                                             {QStringLiteral("pageNo"), pageNo},
                                             {QStringLiteral("pageSize"), pageSize}}),
                   OVRINModelClass::of<Model>(), std::move(completion));
    }

private:
    static ZQHTask get(const QVariantMap& params, const OVRINModelClass& modelClass, Completion completion);
};
