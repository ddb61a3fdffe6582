#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The AI tracking endpoints. The two lists answer an array of tracking items, or an
// object with that array as "list" and "haveNext".
//
//   GET /ai/statistics/list                  "type", "category" when not empty, "accountId"
//   GET /ai/statistics/marketFluctuationList "pageNo", "pageSize", "accountId"
//   GET /ai/statistics/categoryList          the categories the riser and faller lists filter by
class OVRINTrackingNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model>
    static ZQHTask ovrin_getAIListWithType(const QString& type, const QString& category, Completion completion) {
        return request(HttpMethod::Get, QStringLiteral("/ai/statistics/list"), listParams(type, category),
                       OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model>
    static ZQHTask ovrin_getmarketFluctuationListWithPageNo(qint64 pageNo, qint64 pageSize, Completion completion) {
        return request(HttpMethod::Get, QStringLiteral("/ai/statistics/marketFluctuationList"),
                       pageParams(pageNo, pageSize), OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model>
    static ZQHTask ovrin_getCategoryListWithModelClass(Completion completion) {
        return request(HttpMethod::Get, QStringLiteral("/ai/statistics/categoryList"), {}, OVRINModelClass::of<Model>(),
                       std::move(completion));
    }

private:
    static QVariantMap listParams(const QString& type, const QString& category);
    static QVariantMap pageParams(qint64 pageNo, qint64 pageSize);
};
