#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageNoticeListViewControllerzqv.h"

namespace {

MessageList::Kind messageListNoticeKind(const QString& msgType, MessageList::Kind::Source source) {
    using namespace message_list_metrics;
    return {.msgType = msgType,
            .source = source,
            .rows = MessageList::Kind::Rows::Notices,
            .tableName = QStringLiteral("messageList"),
            .page = QColor(notice::kPageColor),
            .pageUnderTable = true,
            .estimatedRowHeight = notice::kEstimatedHeight,
            .tipCard = true};
}

} // namespace

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv() : OVRINMessageListViewControllerzqv(QString(), QString()) {}

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv(const QString& msgType, const QString& typeDesc)
    : OVRINMessageListViewControllerzqv(
          messageListNoticeKind(msgType.isNull() ? QStringLiteral("") : msgType, MessageList::Kind::Source::MessagesOfType)) {
    setTitle(typeDesc);
}

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv(Kind kind) : MessageList(std::move(kind)) {}

platform::ViewController::Ptr OVRINMessageListViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    return std::make_shared<OVRINMessageListViewControllerzqv>(parms.value(QStringLiteral("msgType")).toString(),
                                                               parms.value(QStringLiteral("typeDesc")).toString());
}

OVRINMessageNoticeListViewControllerzqv::OVRINMessageNoticeListViewControllerzqv()
    : OVRINMessageListViewControllerzqv(messageListNoticeKind(QStringLiteral(""), MessageList::Kind::Source::Notices)) {
    setTitle(NSLocalizedString(QStringLiteral("Message_Type_Announcement")));
}
