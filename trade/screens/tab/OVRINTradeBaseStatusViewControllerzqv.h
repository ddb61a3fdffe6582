#pragma once

#include "platform/ui/controller/ViewController.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/tab/OVRINTradeTabChildPage.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

#include <QPointer>

// The base of the Trade tab's list pages: keeps a page's list in step with sign-in and
// with the manager's current account, and answers whether the list may load at all.
// The page loads when the pager shows it, and again whenever the current account's
// identity changes; signing out empties it.
class OVRINTradeBaseStatusViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                              public OVRINAccountManagerProtocol,
                                              public OVRINTradeTabChildPage {
    Q_OBJECT
public:
    OVRINTradeBaseStatusViewControllerzqv();
    ~OVRINTradeBaseStatusViewControllerzqv() override;

    // The Trade tab page holding this page (not owned); its page scroller is this page's
    // nested content scroll view.
    void setParentPager(OVRINNestPagerViewControllerzqv* parent) override { m_parentPager = parent; }
    OVRINNestPagerViewControllerzqv* parentPager() const { return m_parentPager; }
    platform::ScrollView* ovrin_nestContentScrollView() override;

    // Whether the list may load: the user has a usable account. Otherwise the list's
    // refresh controls stop.
    virtual bool hasAccess();
    // Loads the list; empty here, the pages that load their own list replace it.
    virtual void loadListData() {}

    OVRINTradeAccountStatus status() const { return m_status; }
    OVRINTradeAccountModelPtr accountModel() const { return m_accountModel; }

    void ovrin_handleLoginStatuChangeNotification();
    void ovrin_onMTAccountManagerOpenAccountStatusChanged() override;
    // Brings the page to the current account: a new account identity reloads the list.
    void ovrin_updateSatusView(OVRINTradeAccountStatus status);
    void ovrin_removeAllEmptyStatusView();

    void listDidAppear() override;

protected:
    void viewDidLoad() override;
    // Signed out: the list and its overlay go.
    virtual void clearForSignedOut();

private:
    QPointer<OVRINNestPagerViewControllerzqv> m_parentPager;
    OVRINTradeAccountStatus m_status = OVRINTradeAccountStatus::None;
    OVRINTradeAccountModelPtr m_accountModel;
};
