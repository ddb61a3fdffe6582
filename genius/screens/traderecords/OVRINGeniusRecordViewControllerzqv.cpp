/*
 * Sets up a pager with a weekly and a monthly list of records. handlePagerDatas supplies the tab
 * titles and pages, ovrin_setupViews paints the tab bar, and viewDidLayoutSubviews keeps the pager
 * below the top safe area.
 */
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordListViewControllerzqv.h"
#include "ui/helpers/UIView+Layout.h"

OVRINGeniusRecordViewControllerzqv::OVRINGeniusRecordViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINGeniusRecordViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINGeniusRecordViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Genius_Follow_Record")));
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    if (CategoryTitleView* bar = categoryView()) {
        bar->setBackgroundColor(background);
        if (bar->collectionView())
            bar->collectionView()->setBackgroundColor(background);
    }
}

void OVRINGeniusRecordViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The tabs start below the navigation bar the page runs under.
    const int top = safeAreaInsets().top();
    // m_pagerTop starts at -1, so even a top inset of 0 gets its constraints on the first pass
    // that has a pager. After that an unchanged inset returns early: going from 0 to 44 remakes
    // them, and later passes at 44 do nothing.
    if (!pager() || top == m_pagerTop)
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINGeniusRecordViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Genius_History_Week")),
                  NSLocalizedString(QStringLiteral("Genius_History_Month"))};
    // Clearing first keeps a repeated call from adding the pages twice. The loop order has to
    // match titleArray: false is the week tab, true the month tab.
    childArray.clear();
    for (const bool month : {false, true}) {
        auto page = std::make_shared<OVRINGeniusRecordListViewControllerzqv>();
        page->isMonth = month;
        page->weakSuperVC = this;
        childArray.append(page);
    }
}
