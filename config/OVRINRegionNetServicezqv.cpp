#include "config/OVRINRegionNetServicezqv.h"

ZQHTask OVRINRegionNetServicezqv::ovrin_getUserRegionWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/user/region")), {}, QStringLiteral("GET"),
                            modelClass, std::move(onCompletionBlock));
}
