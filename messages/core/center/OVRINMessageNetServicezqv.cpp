/*
 * Builds the query of each message centre request and hands it, with the completion, to the base
 * service, whose task goes back to the caller. Lists can be paged in two ways: by page number,
 * parsed into the model class the caller gives, or from a message id, which goes through
 * messagesBeside and is parsed into OVRINMessageListModelzqv. Categories and announcements have
 * separate list paths, and only the category path carries a "type". Nothing is kept between calls.
 */
#include "messages/core/center/OVRINMessageNetServicezqv.h"

#include "messages/core/center/OVRINMessageListModelzqv.h"

ZQHTask OVRINMessageNetServicezqv::ovrin_getMessageTypeListWithModelClass(const OVRINModelClass& modelClass,
                                                                         Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/type"), {}, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getMessageListWithType(const QString& type, qint64 pageNo, quint64 pageSize,
                                                          const OVRINModelClass& modelClass, Completion onCompletionBlock) {
    // A null QString is swapped for an empty, non-null one, so that a default-constructed type and
    // "" put the same value under "type".
    const QVariantMap parms{{QStringLiteral("pageNo"), pageNo},
                            {QStringLiteral("pageSize"), pageSize},
                            {QStringLiteral("type"), type.isNull() ? QStringLiteral("") : type}};
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/front/message/list"), parms, modelClass,
                                           std::move(onCompletionBlock));
}

namespace {

// A page of the message centre's list of a type (none: the announcements) beside a message.
ZQHTask messagesBeside(const std::optional<QString>& type, const char* side, qint64 id, quint64 pageSize,
                       OVRINBaseNetServicezqv::Completion done) {
    // The side is itself the query key, "sinceId" or "beforeId", so one helper serves both
    // directions: side "sinceId", id 120 and pageSize 20 give sinceId=120 and pageSize=20. No
    // pageNo is sent, since the id marks the place in the list.
    QVariantMap parms{{QLatin1String(side), id}, {QStringLiteral("pageSize"), pageSize}};
    // No type and an empty type are different requests: std::nullopt leaves "type" out, while ""
    // is sent and stands for every category.
    if (type)
        parms.insert(QStringLiteral("type"), type->isNull() ? QStringLiteral("") : *type);
    // The same optional picks the path, so the path and the presence of "type" cannot disagree.
    return OVRINBaseNetServicezqv::request(HttpMethod::Get,
                                           type ? QStringLiteral("/front/message/list") : QStringLiteral("/front/message/notice/list"),
                                           parms, OVRINModelClass::of<OVRINMessageListModelzqv>(), std::move(done));
}

} // namespace

// The string is wrapped in the helper's optional, so even an empty or null type counts as given
// and stays on the category path.
ZQHTask OVRINMessageNetServicezqv::getMessageListAfterId(const QString& type, qint64 sinceId, quint64 pageSize,
                                                         Completion onCompletionBlock) {
    return messagesBeside(type, "sinceId", sinceId, pageSize, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getMessageListBeforeId(const QString& type, qint64 beforeId, quint64 pageSize,
                                                          Completion onCompletionBlock) {
    return messagesBeside(type, "beforeId", beforeId, pageSize, std::move(onCompletionBlock));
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

ZQHTask OVRINMessageNetServicezqv::getNoticeListAfterId(qint64 sinceId, quint64 pageSize, Completion onCompletionBlock) {
    // std::nullopt, not an empty string, is what leads to the announcements; "" here would list
    // the messages of every category.
    return messagesBeside(std::nullopt, "sinceId", sinceId, pageSize, std::move(onCompletionBlock));
}

ZQHTask OVRINMessageNetServicezqv::getNoticeListBeforeId(qint64 beforeId, quint64 pageSize, Completion onCompletionBlock) {
    return messagesBeside(std::nullopt, "beforeId", beforeId, pageSize, std::move(onCompletionBlock));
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
