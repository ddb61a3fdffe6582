/*
 * Lets a nested pager serve as one page of an outer pager by passing its main table's scrolls to a
 * stored callback.
 */
#include "ui/pager/OVRINNestPagerPageViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"

void OVRINNestPagerPageViewControllerzqv::viewDidLoad() {
    // The base goes first, because the title bar and the pager are used right below.
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    setOvrin_background(categoryView(), background);
    setOvrin_background(categoryView()->collectionView(), background);
    line()->setHidden(true);
    platform::TableView* main = pager()->mainTableView();
    // The callback is looked up at each scroll, so it can be set or replaced after this connection
    // is made.
    connect(main, &platform::ScrollView::contentOffsetChanged, this, [this, main] {
        if (m_scrollCallback)
            m_scrollCallback(*main);
    });
}

QWidget* OVRINNestPagerPageViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINNestPagerPageViewControllerzqv::listScrollView() {
    // Asked for first so that the view is loaded before pager() is used.
    view();
    return pager()->mainTableView();
}

void OVRINNestPagerPageViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    m_scrollCallback = std::move(callback);
}
