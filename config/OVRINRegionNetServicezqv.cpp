#include "config/OVRINRegionNetServicezqv.h"

ZQHTask OVRINRegionNetServicezqv::ovrin_getUserRegionWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/user/region")), {}, HttpMethod::Get,
                            modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINRegionNetServicezqv::ovrin_getAvaiableRegionListWithModelClass(const OVRINModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/user/region/available")), {}, HttpMethod::Get,
                            modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINRegionNetServicezqv::updateRegion(const OVRINRegionModelzqv* region, const OVRINModelClass& modelClass,
                                               Completion onCompletionBlock) {
    const QVariantMap parms{{QStringLiteral("region"), region ? region->code : QStringLiteral("")}};
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/user/region/update")), parms, HttpMethod::Put,
                            modelClass, std::move(onCompletionBlock));
}
