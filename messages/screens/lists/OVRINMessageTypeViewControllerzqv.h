#pragma once

#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

// The older overview of the message types: the announcements row above one row per type,
// each with its unread count, as the message centre's state holds them; a row opens its
// list through the router.
class OVRINMessageTypeViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageTypeViewControllerzqv();

    QList<OVRINMessageTypeModelzqv> types() const;
    qint64 noticeUnreadCount() const;
    // The link a type row opens: "/message/list" with the code and name percent-encoded.
    static QString typeLink(const OVRINMessageTypeModelzqv& type);
    // The unread count of an answer, sent as text or as a number; 0 for anything else.
    static qint64 unreadCountOf(const OVRINResponseResultzqv& result);
    void openRow(const platform::IndexPath& path);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
};
