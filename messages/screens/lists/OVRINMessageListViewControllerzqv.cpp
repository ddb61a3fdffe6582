/*
 * Sets up a notice list from a message type and a title, given directly or by the router. The
 * constructors only turn these into a Kind through noticeKind; loading, drawing and opening
 * messages are left to MessageList.
 */
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"

#include "messages/screens/lists/ListMetrics.h"

// Static, so that constructors can call it before the object exists. loadingAndRetry is not named
// and stays false, so the empty and failed states have no buttons. Designated initialisers must
// keep the order in which Kind declares its fields.
MessageList::Kind OVRINMessageListViewControllerzqv::noticeKind(const QString& msgType, Kind::Source source) {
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

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv() : OVRINMessageListViewControllerzqv(QString(), QString()) {}

OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv(const QString& msgType, const QString& typeDesc)
    : OVRINMessageListViewControllerzqv(
          noticeKind(msgType.isNull() ? QStringLiteral("") : msgType, MessageList::Kind::Source::MessagesOfType)) {
    setTitle(typeDesc);
}

// Sets no title, so a subclass that comes in this way has to set its own.
OVRINMessageListViewControllerzqv::OVRINMessageListViewControllerzqv(Kind kind) : MessageList(std::move(kind)) {}

// Makes a new page and leaves this one untouched. A missing parameter becomes a null string, which
// the constructor turns into an empty one for msgType.
platform::ViewController::Ptr OVRINMessageListViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    return std::make_shared<OVRINMessageListViewControllerzqv>(parms.value(QStringLiteral("msgType")).toString(),
                                                               parms.value(QStringLiteral("typeDesc")).toString());
}
