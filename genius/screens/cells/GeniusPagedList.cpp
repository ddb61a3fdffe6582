#include "genius/screens/cells/GeniusPagedList.h"

#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

namespace genius_lists {

void addPaging(OVRINBaseTableViewControllerzqv* page, std::function<void()> request) {
    QPointer<OVRINBaseTableViewControllerzqv> self(page);
    ovrin_addPullDownResreshHandler(page->tableView(), [self, request] {
        if (!self)
            return;
        self->pageNo = 1;
        request();
    });
    ovrin_addPullInfiniteScrollingHandler(page->tableView(), [self, request] {
        if (!self)
            return;
        ++self->pageNo;
        request();
    });
}

void showLoadingWhenEmpty(OVRINBaseTableViewControllerzqv* page) {
    if (page->dataSourceArray().isEmpty())
        ovrin_displayPageLoading(page->tableView(), OVRINPageLoadConfigzqv::loadingConfig());
}

void takeAnswer(OVRINBaseTableViewControllerzqv* page, unsigned pageNo, const OVRINResponseResultzqv& result) {
    page->pageNo = pageNo;
    page->ovrin_handleResponseResult(result, {}, OVRINPageLoadConfigzqv::emptyConfig(),
                                     OVRINPageLoadConfigzqv::netErrorConfig());
}

} // namespace genius_lists
