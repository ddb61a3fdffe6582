#pragma once

#include "app/services/router/QZRRouterInstanceCreateProtocol.h"
#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

// The messages of one type ("SYSTEM" from the Messages page; any type through the route
// "/message/list" with `msgType` and `typeDesc`), page by page, newest first. A message
// with a link shows a details line and opens the link through the router.
class OVRINMessageListViewControllerzqv : public OVRINBaseTableViewControllerzqv, public QZRRouterInstanceCreateProtocol {
    Q_OBJECT
public:
    OVRINMessageListViewControllerzqv();
    OVRINMessageListViewControllerzqv(const QString& msgType, const QString& typeDesc);
    // The route's way in: `msgType` and `typeDesc` of the query, each empty when missing.
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    const QString& msgType() const { return m_msgType; }
    QList<OVRINMessageListModelzqv> messages() const;
    // Opens the message's link; false for a message without one.
    bool openMessage(int row);
    void loadFirstPage();
    void loadNextPage();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    // Asks for one page of the list.
    virtual void requestPage(unsigned page, kit::PagedList::Answer answer);

private:
    void ovrin_checkShouldShowHeader();

    QString m_msgType;
    kit::PagedList m_paging;
};

// The announcements, page by page, with the same rows and tip card.
class OVRINMessageNoticeListViewControllerzqv : public OVRINMessageListViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageNoticeListViewControllerzqv();

protected:
    void requestPage(unsigned page, kit::PagedList::Answer answer) override;
};
