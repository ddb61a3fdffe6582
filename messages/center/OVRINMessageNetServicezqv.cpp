#include "messages/center/OVRINMessageNetServicezqv.h"

ZQHTask OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass(const OVRINModelClass& modelClass,
                                                                             Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/message/unread")), {}, QStringLiteral("GET"),
                            modelClass, std::move(onCompletionBlock));
}
