/*
 * Runs the page that replaces the Trade tab for a user who cannot trade, in two forms chosen by
 * m_showNavc before loading. viewDidLoad makes the content view the table's header, so the table
 * scrolls it without rows, and fixes the help button to the page itself. When the header's content
 * changes height, it reports back here and is handed to the table again.
 */
#include "trade/screens/tab/OVRINTradeUnloginViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/OVRINTradeUnloginViewzqv.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

OVRINTradeUnloginViewControllerzqv::OVRINTradeUnloginViewControllerzqv() { setPrefersNavigationBarHidden(true); }

// The bar preference is the inverse of the flag: true shows the navigation bar, false hides it.
void OVRINTradeUnloginViewControllerzqv::setShowNavc(bool showNavc) {
    m_showNavc = showNavc;
    setPrefersNavigationBarHidden(!showNavc);
}

void OVRINTradeUnloginViewControllerzqv::viewDidLoad() {
    using namespace trade_tab_metrics;
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // Derived again from the field, because the constructor set the bar to hidden and the flag may
    // have changed since.
    setPrefersNavigationBarHidden(!m_showNavc);
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, false);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.backgroundColor);
    m_unloginView = new OVRINTradeUnloginViewzqv(m_showNavc);
    table->setTableHeaderView(m_unloginView);
    // The view has already taken its new frame when this runs; setting the same header again lets
    // the table pick up that height.
    m_unloginView->onContentChanged = platform::guarded(this, [this] {
        if (platform::TableView* shown = tableView())
            shown->setTableHeaderView(m_unloginView);
    });
    table->setContentInset(QMarginsF(0, 0, 0, ZQHDeviceInfo::safeAreaBottomAdapter(kUnloginBottomInset)));
    // As the tab's page, the picture runs up under the status bar, whose light clock shows
    // on it; left to the safe area, a white band would hold an invisible clock.
    if (!m_showNavc)
        table->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    table->setBounces(false);

    m_needHelpButton = blackNeedHelpStyle();
    m_needHelpButton->setObjectName(QStringLiteral("needHelpButton"));
    ovrin_add(view(), m_needHelpButton);
    const QSize help = m_needHelpButton->size();
    ovrin_makeLayouts(m_needHelpButton, [this, help](platform::ConstraintMaker& make) {
        make.centerX().equalTo(view());
        make.size().equalTo(help);
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kNeedHelpBottom));
    });
}

void OVRINTradeUnloginViewControllerzqv::viewDidAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewDidAppear(animated);
    // The pushed form and a signed-out user make no request.
    if (!m_showNavc && OVRINUserManagerzqv::sharedManager().isLogin())
        OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
}
