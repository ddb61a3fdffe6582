#pragma once

#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "messages/screens/lists/MessageList.h"

// The messages of one type ("SYSTEM" from the Messages page; any type through the route
// "/message/list" with `msgType` and `typeDesc`), page by page, newest first. A message
// with a link shows a details line and opens the link through the router.
class OVRINMessageListViewControllerzqv : public MessageList, public QZRRouterInstanceCreateProtocol {
    Q_OBJECT
public:
    OVRINMessageListViewControllerzqv();
    OVRINMessageListViewControllerzqv(const QString& msgType, const QString& typeDesc);
    // The route's way in: `msgType` and `typeDesc` of the query, each empty when missing.
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

protected:
    explicit OVRINMessageListViewControllerzqv(Kind kind);
    // A list of notice rows with the tip card, of the messages of `msgType` or the announcements.
    static Kind noticeKind(const QString& msgType, Kind::Source source);
};
