#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The news calls:
//   GET /news/category   the categories, [{code, name}]
//   GET /news/list       "category" (the empty text for all news), "pageNo", "pageSize":
//                        a page of articles, {list, haveNext}
class OVRINNewsNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model>
    static ZQHTask ovrin_newsCategoryWithCompletionBlock(Completion completion) {
        return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/news/category")), {}, HttpMethod::Get,
                                OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model>
    static ZQHTask ovrin_newsListWithCategory(const QString& category, qint64 pageNo, qint64 pageSize,
                                              Completion completion) {
        return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/news/list")), listParams(category, pageNo, pageSize),
                                HttpMethod::Get, OVRINModelClass::of<Model>(), std::move(completion));
    }

private:
    static QVariantMap listParams(const QString& category, qint64 pageNo, qint64 pageSize);
};
