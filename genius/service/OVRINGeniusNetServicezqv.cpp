#include "genius/copy/OVRINGeniusNetServicezqv.h"

ZQHTask OVRINGeniusNetServicezqv::ovrin_geniusInfoMineWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/follow/master/mine")), {}, QStringLiteral("GET"),
                            modelClass, std::move(completionBlock));
}
