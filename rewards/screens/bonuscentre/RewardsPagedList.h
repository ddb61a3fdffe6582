#pragma once

#include "foundation/network/OVRINResponseResultzqv.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

// The paged lists of the rewards pages (bonus records, cashback, coupons): one look, one
// way to load a page and one empty state.
namespace rewards_lists {

// The empty state of the lists: "Empty_Tip_NoData" and no button.
OVRINPageLoadConfigzqv::Ptr noDataConfig();

// No scroll indicator or separators; pulling down loads the first page again and scrolling
// to the end loads the next one, each through the page's `load`.
template <class Page>
void setUpPagedList(Page& page, void (Page::*load)()) {
    platform::TableView* table = page.tableView();
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    QPointer<Page> self(&page);
    ovrin_addPullDownResreshHandler(table, [self, load] {
        if (!self)
            return;
        self->pageNo = 1;
        (self.data()->*load)();
    });
    ovrin_addPullInfiniteScrollingHandler(table, [self, load] {
        if (!self)
            return;
        self->pageNo += 1;
        (self.data()->*load)();
    });
}

// Shows the loading state over a list that is still empty, and gives the completion that
// hands a page's answer to the list (while the page lives), with the empty state above.
template <class Page>
auto pageRequested(Page& page) {
    if (page.dataSourceArray().isEmpty())
        ovrin_displayPageLoading(page.tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    return [self = QPointer<Page>(&page)](const OVRINResponseResultzqv& result) {
        if (self)
            self->ovrin_handleResponseResult(result, {}, noDataConfig(), OVRINPageLoadConfigzqv::failedConfig());
    };
}

} // namespace rewards_lists
