#pragma once

// What the two order tabs of a genius's profile share: a paged list of the genius's
// published orders of one kind ("NEW" or "HISTORY"), pulled down for page 1 and loaded on
// for the next (the copy-trading lists' paging). Each tab loads its first page when it is
// first shown.

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>

class GeniusOrderTab : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    GeniusOrderTab();

    // The profile page: the copy flow is opened from it.
    QPointer<platform::ViewController> weakSuperVC;
    QString geniusId;

    // Asks for the page last asked for again (page 1 at first).
    void ovrin_request();
    // Page 1 again.
    void ovrin_reload();
    OVRINGeniusFollowListModelPtr orderAt(int row);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    // The tab's own: registering its cell and sending its request.
    virtual void registerCell(platform::TableView& table) = 0;
    virtual void send(unsigned pageNum, OVRINBaseNetServicezqv::Completion completion) = 0;

    static constexpr int kPageSize = 20;

private:
    void ovrin_setupViews();

    kit::PagedList m_paging;
};
