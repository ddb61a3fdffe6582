#include "genius/ranking/OVRINRankPagerViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/ranking/OVRINGeniusProfitRankViewControllerzqv.h"
#include "genius/ranking/OVRINGeniusRankListViewControllerzqv.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
constexpr int kRankGeniusTab = 1;
}

OVRINRankPagerViewControllerzqv::OVRINRankPagerViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINRankPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Ranking_Title")));
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    if (CategoryTitleView* bar = categoryView())
        bar->setBackgroundColor(background);
}

void OVRINRankPagerViewControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidAppear(animated);
    if (!selectMaster)
        return;
    selectMaster = false;
    selectTab(kRankGeniusTab);
}

void OVRINRankPagerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The tabs start below the navigation bar the page runs under.
    const int top = safeAreaInsets().top();
    if (!pager() || top == m_pagerTop)
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINRankPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Home_Profit_Rank")),
                  NSLocalizedString(QStringLiteral("Home_Genius_Rank"))};
    auto genius = std::make_shared<OVRINGeniusRankListViewControllerzqv>();
    genius->weakSuperVC = this;
    childArray = {std::make_shared<OVRINGeniusProfitRankViewControllerzqv>(), genius};
}

OVRINGeniusProfitRankViewControllerzqv* OVRINRankPagerViewControllerzqv::profitRank() const {
    return childArray.isEmpty() ? nullptr : dynamic_cast<OVRINGeniusProfitRankViewControllerzqv*>(childArray.at(0).get());
}

OVRINGeniusRankListViewControllerzqv* OVRINRankPagerViewControllerzqv::geniusRank() const {
    return childArray.size() < 2 ? nullptr : dynamic_cast<OVRINGeniusRankListViewControllerzqv*>(childArray.at(1).get());
}
