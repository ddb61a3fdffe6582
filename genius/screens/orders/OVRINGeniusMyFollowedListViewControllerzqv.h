#pragma once

// One tab of the user's own copy-trading orders, page by page: the orders the user copied
// (feed rows without Copy) or, with isPublish, the orders the user published (open ones as
// live order cards, fully closed ones as history cards): the rows of their live state
// (GeniusOrders::mine), which follows the copies' positions and the geniuses' closes.

#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/LivePagedRows.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <memory>

class OVRINGeniusMyFollowedListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusMyFollowedListViewControllerzqv();
    ~OVRINGeniusMyFollowedListViewControllerzqv() override;

    bool isPublish() const { return m_isPublish; }
    void setIsPublish(bool isPublish) { m_isPublish = isPublish; }
    // The pager: it presents the copy flow and pushes further pages.
    platform::ViewController* weakSuperVC() const { return m_weakSuperVC; }
    void setWeakSuperVC(platform::ViewController* pager) { m_weakSuperVC = pager; }

    // Reads the orders again.
    void ovrin_request();
    OVRINGeniusFollowListModelPtr orderAt(int row);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    bool m_isPublish = false;
    QPointer<platform::ViewController> m_weakSuperVC;
    std::unique_ptr<kit::LivePagedRows<OVRINGeniusFollowListModelPtr>> m_rows;
};
