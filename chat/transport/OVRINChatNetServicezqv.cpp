#include "chat/transport/OVRINChatNetServicezqv.h"

ZQHTask OVRINChatNetServicezqv::ovrin_getLastImUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/chat/lastImUserInfo")), {}, QStringLiteral("GET"),
                            modelClass, std::move(completionBlock));
}
