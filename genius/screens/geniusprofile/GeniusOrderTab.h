#pragma once

// What the two order tabs of a genius's profile share: the genius's published orders of
// one kind (open, or closed), the rows of their live state (GeniusOrders::ofGenius), pulled
// down for page 1 and loaded on for the next. Each tab reads them when it is shown; the
// genius's new and closed orders come as the server tells them.

#include "genius/core/service/GeniusOrders.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/LivePagedRows.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <memory>

class GeniusOrderTab : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    GeniusOrderTab();
    ~GeniusOrderTab() override;

    // The profile page: the copy flow is opened from it.
    QPointer<platform::ViewController> weakSuperVC;
    QString geniusId;

    // Adds the next page.
    void ovrin_request();
    // Reads the orders again (a pull).
    void ovrin_reload();
    OVRINGeniusFollowListModelPtr orderAt(int row);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    // The tab's own: registering its cell and which of the genius's orders it shows.
    virtual void registerCell(platform::TableView& table) = 0;
    virtual GeniusOrders::Orders& orders() = 0;

private:
    void ovrin_setupViews();

    std::unique_ptr<kit::LivePagedRows<OVRINGeniusFollowListModelPtr>> m_rows;
};
