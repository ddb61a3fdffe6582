/*
 * Fills a table page with one self-sizing header view and pins a help button to the page itself,
 * outside the scrolling content. The parts are created once in viewDidLoad; viewWillAppear only
 * hides the navigation bar again. Taps on the help button go through the router by URL, so the
 * page keeps no link to the screen it opens.
 */
#include "user/screens/me/OVRINMineUnloginViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/me/MeMetrics.h"
#include "user/screens/me/OVRINMineUnloginViewzqv.h"

OVRINMineUnloginViewControllerzqv::OVRINMineUnloginViewControllerzqv() { setPrefersNavigationBarHidden(true); }

void OVRINMineUnloginViewControllerzqv::viewDidLoad() {
    using namespace me_metrics;
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, false);
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    // The constructor leaves the view with its full frame set, so it is handed to the table
    // already measured.
    m_unloginView = new OVRINMineUnloginViewzqv;
    table->setTableHeaderView(m_unloginView);
    // The end of the card scrolls up to the need-help button's top edge.
    table->setContentInset(
        QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(kTabBarHeight) + kNeedHelpAboveTabBar + kNeedHelpHeight));
    // The bottom inset already includes the safe area; automatic adjustment would add it a second
    // time.
    table->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    table->setBounces(false);

    m_needHelpButton = blackNeedHelpStyle();
    m_needHelpButton->setObjectName(QStringLiteral("needHelpButton"));
    addEvents(m_needHelpButton, platform::ControlEvent::TouchUpInside, [](platform::Button*) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/service")),
            nullptr);
    });
    ovrin_add(view(), m_needHelpButton);
    // Read once and captured by value: a later change of the button's own size does not reach the
    // constraint.
    const QSize help = m_needHelpButton->size();
    ovrin_makeLayouts(m_needHelpButton, [this, help](platform::ConstraintMaker& make) {
        make.centerX().equalTo(view());
        make.size().equalTo(help);
        // If the adapter returns 49 unchanged, the button ends 49 + 35 = 84 points above the
        // page's bottom and the list's inset is 84 + 30 = 114. Both sums must change together.
        make.bottom().equalTo(view()).offset(-(ZQHDeviceInfo::safeAreaBottomAdapter(kTabBarHeight) + kNeedHelpAboveTabBar));
    });
}

void OVRINMineUnloginViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    // Also when coming back from a page it opened.
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, animated);
}
