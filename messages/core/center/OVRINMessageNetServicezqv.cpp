#include "messages/core/center/OVRINMessageNetServicezqv.h"

ZQHTask OVRINMessageNetServicezqv::ovrin_getMessageTypeListWithModelClass(const OVRINModelClass& modelClass,
                                                                         Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/type"), {}, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getMessageListWithType(const QString& type, qint64 pageNo, quint64 pageSize,
                                                          const OVRINModelClass& modelClass, Completion onCompletionBlock) {
    const QVariantMap parms{{QStringLiteral("pageNo"), pageNo},
                            {QStringLiteral("pageSize"), pageSize},
                            {QStringLiteral("type"), type.isNull() ? QStringLiteral("") : type}};
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/list"), parms, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass(const OVRINModelClass& modelClass,
                                                                             Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/unread"), {}, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getNoticeListWithPageNo(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass,
                                                           Completion onCompletionBlock) {
    const QVariantMap parms{{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/notice/list"), parms,
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getNoticeUnreadCountWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/notice/unread"), {},
                                           modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::ovrin_getNoticeInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/notice/info"), {},
                                           modelClass, std::move(onCompletionBlock));
}
