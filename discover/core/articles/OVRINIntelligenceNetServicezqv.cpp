#include "discover/core/articles/OVRINIntelligenceNetServicezqv.h"

ZQHTask OVRINIntelligenceNetServicezqv::get(const QVariantMap& params, const OVRINModelClass& modelClass,
                                            Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/tradeIntelligence")), params,
                            QStringLiteral("GET"), modelClass, std::move(completion));
}
