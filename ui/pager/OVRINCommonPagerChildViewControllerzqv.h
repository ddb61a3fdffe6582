#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

// The base of a pager page that is a list: its view is the page, its table the list the
// pager scrolls together with its main table, and every scroll of the table is reported
// through scrollCallback.
class OVRINCommonPagerChildViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                               public PagerViewListViewDelegate {
    Q_OBJECT
public:
    OVRINCommonPagerChildViewControllerzqv();
    explicit OVRINCommonPagerChildViewControllerzqv(platform::TableView::Style style);

    ScrollCallback scrollCallback;

    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
};
