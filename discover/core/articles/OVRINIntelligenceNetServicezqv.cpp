#include "discover/core/articles/OVRINIntelligenceNetServicezqv.h"

ZQHTask OVRINIntelligenceNetServicezqv::get(const QVariantMap& params, const OVRINModelClass& modelClass,
                                            Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/market/tradeIntelligence")), params,
                            HttpMethod::Get, modelClass, std::move(completion));
}
