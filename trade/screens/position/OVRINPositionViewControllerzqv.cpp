/*
 * Fills the page with the position list and makes the list's table the page's own, so there is a
 * single table to scroll.
 */
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINPositionViewControllerzqv::OVRINPositionViewControllerzqv() = default;

void OVRINPositionViewControllerzqv::viewDidLoad() {
    OVRINTradeBaseStatusViewControllerzqv::viewDidLoad();
    platform::View* root = view();
    root->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_positionListView = new OVRINPositionListView;
    ovrin_add(root, m_positionListView);
    ovrin_makeLayouts(m_positionListView, [root](platform::ConstraintMaker& make) { make.edges().equalTo(root); });
    // The list's own table is the page's table (the pager scrolls it); the base's goes.
    delete tableView();
    setTableView(m_positionListView->tableView());
}

void OVRINPositionViewControllerzqv::loadListData() {
    // The list exists only from viewDidLoad() on, and the guarded pointer turns null if it is
    // destroyed. In either case the request to load does nothing.
    if (m_positionListView)
        m_positionListView->readAgain();
}
