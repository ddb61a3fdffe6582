#include "messages/core/center/OVRINMessageNetServicezqv.h"

namespace {
ZQHTask messageGet(const QString& path, const QVariantMap& parms, const OVRINModelClass& modelClass,
                   OVRINBaseNetServicezqv::Completion done) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(path), parms,
                                                    QStringLiteral("GET"), modelClass, std::move(done));
}
} // namespace

ZQHTask OVRINMessageNetServicezqv::ovrin_getMessageTypeListWithModelClass(const OVRINModelClass& modelClass,
                                                                         Completion onCompletionBlock) {
    return messageGet(QStringLiteral("/front/message/type"), {}, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getMessageListWithType(const QString& type, qint64 pageNo, quint64 pageSize,
                                                          const OVRINModelClass& modelClass, Completion onCompletionBlock) {
    const QVariantMap parms{{QStringLiteral("pageNo"), pageNo},
                            {QStringLiteral("pageSize"), pageSize},
                            {QStringLiteral("type"), type.isNull() ? QStringLiteral("") : type}};
    return messageGet(QStringLiteral("/front/message/list"), parms, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass(const OVRINModelClass& modelClass,
                                                                             Completion onCompletionBlock) {
    return messageGet(QStringLiteral("/front/message/unread"), {}, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getNoticeListWithPageNo(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass,
                                                           Completion onCompletionBlock) {
    const QVariantMap parms{{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
    return messageGet(QStringLiteral("/front/message/notice/list"), parms, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getNoticeUnreadCountWithModelClass(const OVRINModelClass& modelClass,
                                                                     Completion onCompletionBlock) {
    return messageGet(QStringLiteral("/front/message/notice/unread"), {}, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::ovrin_getNoticeInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    return messageGet(QStringLiteral("/front/message/notice/info"), {}, modelClass, std::move(onCompletionBlock));
}
