/*
 * Joins a table screen to a pager: hands out its view and table, and passes each table scroll on
 * to the callback the pager stored.
 */
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

OVRINCommonPagerChildViewControllerzqv::OVRINCommonPagerChildViewControllerzqv() = default;

OVRINCommonPagerChildViewControllerzqv::OVRINCommonPagerChildViewControllerzqv(platform::TableView::Style style)
    : OVRINBaseTableViewControllerzqv(style) {}

QWidget* OVRINCommonPagerChildViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINCommonPagerChildViewControllerzqv::listScrollView() {
    // The result is dropped; the call makes sure the view exists before its table is handed out.
    view();
    return tableView();
}

void OVRINCommonPagerChildViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    scrollCallback = std::move(callback);
}

void OVRINCommonPagerChildViewControllerzqv::scrollViewDidScroll(platform::ScrollView& scrollView) {
    OVRINBaseTableViewControllerzqv::scrollViewDidScroll(scrollView);
    // Stays empty until a callback is stored, so earlier scrolls reach the base class alone.
    if (scrollCallback)
        scrollCallback(scrollView);
}
