#pragma once

#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/screens/tab/OVRINDemoLiveToggleAccountView.h"
#include "trade/screens/tab/OVRINDemoLiveToggleView.h"
#include "trade/screens/tab/OVRINTradeCapitalCardzqv.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

#include <QPointer>

// The Trade tab for a signed-in user with a usable trading account: a pager of open
// positions, pending orders and trade history under a pinned header of the title bar,
// the demo/live tag and the capital card. The tag (shown while the demo account is
// current) drops the account list over a dimmed cover. Coming on screen refreshes the
// accounts. The root tab bar decides when this page or the signed-out page is shown.
//
// Its pages are made by class name ("OVRINPositionViewControllerzqv",
// "OVRINPendingViewControllerzqv", "OVRINHistoryViewControllerzqv") through the type
// registry; a page not registered yet stays blank.
class OVRINTradeViewControllerzqv : public OVRINNestPagerViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Page indexes: 0 positions, 1 pending orders, 2 history.
    enum Page { kPagePositions = 0, kPagePending = 1, kPageHistory = 2 };

    OVRINTradeViewControllerzqv();
    ~OVRINTradeViewControllerzqv() override;

    void handlePagerDatas() override;
    bool isDotStyle() const override { return true; }
    // Shows the page and asks it to load.
    void selectTab(int index) override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::DarkContent; }

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;
    // The history title's dot follows the unread close results.
    void ovrin_handleClosePositionChanged(bool hasUnread);

    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    OVRINTradeCapitalCardzqv* capitalCard();
    OVRINDemoLiveToggleView* toggleView() const { return m_toggleView; }
    OVRINDemoLiveToggleAccountView* accountView() const { return m_accountView; }
    platform::View* cover() const { return m_cover; }
    // Shows the cover and the account list when hidden, hides them when shown.
    void toggleAccountList();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void ovrin_setupViews();
    void setAccountListShown(bool shown);
    // Shows the account tag unless the user holds only a live account.
    void showsToggleForAccounts();

    QPointer<OVRINTradeCapitalCardzqv> m_capitalCard;
    QPointer<OVRINDemoLiveToggleView> m_toggleView;
    QPointer<OVRINDemoLiveToggleAccountView> m_accountView;
    QPointer<platform::View> m_cover;
    QPointer<platform::View> m_pinnedHeader;
};
