/*
 * Hosts the copied and the published orders as two tabs of one pager. handlePagerDatas supplies
 * titles and pages as parallel lists, and the layout pass keeps the pager below the top safe area.
 */
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedListViewControllerzqv.h"
#include "ui/helpers/UIView+Layout.h"

OVRINGeniusMyFollowedViewControllerzqv::OVRINGeniusMyFollowedViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINGeniusMyFollowedViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Genius_Followed_Order")));
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    if (CategoryTitleView* bar = categoryView())
        bar->setBackgroundColor(background);
}

void OVRINGeniusMyFollowedViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The tabs start below the navigation bar the page runs under.
    const int top = safeAreaInsets().top();
    // Layout runs often, so constraints are rebuilt only when the inset changes: at 88 the pager
    // is moved once, and later passes at 88 return here.
    if (!pager() || top == m_pagerTop)
        return;
    // Stored before the rebuild, so a layout pass that the new constraints cause finds the value
    // unchanged and stops.
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINGeniusMyFollowedViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Genius_My_Follow_Buy")),
                  NSLocalizedString(QStringLiteral("Genius_My_Follow_Publish"))};
    // Emptied first, so a second call leaves two pages for two titles, not four.
    childArray.clear();
    // The order must match the titles: false is the copied tab, true the published one. The flag
    // is set before the page is handed to the pager.
    for (const bool publish : {false, true}) {
        auto page = std::make_shared<OVRINGeniusMyFollowedListViewControllerzqv>();
        page->setIsPublish(publish);
        page->setWeakSuperVC(this);
        childArray.append(page);
    }
}
