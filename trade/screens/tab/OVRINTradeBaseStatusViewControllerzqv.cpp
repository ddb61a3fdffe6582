/*
 * Decides when a list page reloads by comparing the account it holds with the manager's current
 * one. viewDidLoad registers for account and sign-in changes and takes a first snapshot; later
 * signals go to ovrin_updateSatusView, which calls loadListData, or to clearForSignedOut.
 * listDidAppear loads without that comparison.
 */
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include "config/ConfigNotifications.h"
#include "platform/core/NotificationCenter.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

OVRINTradeBaseStatusViewControllerzqv::OVRINTradeBaseStatusViewControllerzqv() = default;

OVRINTradeBaseStatusViewControllerzqv::~OVRINTradeBaseStatusViewControllerzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

platform::ScrollView* OVRINTradeBaseStatusViewControllerzqv::ovrin_nestContentScrollView() {
    return m_parentPager && m_parentPager->pager() ? m_parentPager->pager()->listContainerScrollView() : nullptr;
}

void OVRINTradeBaseStatusViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    manager.addDelegate(this);
    m_status = manager.status();
    // Taken before ovrin_updateSatusView runs, so with an account present the ids match and that
    // call loads nothing; the first load is left to listDidAppear. With no current account the
    // snapshot is null and loadListData does run.
    m_accountModel = manager.currentAccount();
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        ovrin_updateSatusView(m_status);
    else
        clearForSignedOut();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification,
        [this](const platform::Notification&) { ovrin_handleLoginStatuChangeNotification(); });
}

bool OVRINTradeBaseStatusViewControllerzqv::hasAccess() {
    if (OVRINTradeAccountManagerzqv::shardManager().hasAccount())
        return true;
    if (platform::TableView* table = tableView())
        ovrin_stopInfiniteScrolling(table);
    return false;
}

void OVRINTradeBaseStatusViewControllerzqv::ovrin_handleLoginStatuChangeNotification() {
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        ovrin_updateSatusView(OVRINTradeAccountManagerzqv::shardManager().status());
    else
        clearForSignedOut();
}

void OVRINTradeBaseStatusViewControllerzqv::clearForSignedOut() {
    // Without a held model the next sign-in counts as a new account, even if the same one returns,
    // so the emptied list gets loaded again.
    m_accountModel.reset();
    dataSourceArray().clear();
    if (platform::TableView* table = tableView())
        table->reloadData();
    ovrin_removeAllEmptyStatusView();
}

void OVRINTradeBaseStatusViewControllerzqv::ovrin_onMTAccountManagerOpenAccountStatusChanged() {
    const OVRINTradeAccountStatus now = OVRINTradeAccountManagerzqv::shardManager().status();
    if (now == m_status)
        return;
    ovrin_updateSatusView(now);
    m_status = now;
}

void OVRINTradeBaseStatusViewControllerzqv::ovrin_updateSatusView(OVRINTradeAccountStatus) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        m_accountModel.reset();
        return;
    }
    const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    const QString currentId = current ? current->accountId : QString();
    // Held id 1001 and current id 1001: return, keeping the held model object. Current id 1002, or
    // nothing held yet: go on and reload.
    if (m_accountModel && m_accountModel->accountId == currentId)
        return;
    // Stored before loadListData, so a page that reads accountModel() while loading gets the new
    // account.
    m_accountModel = current;
    ovrin_removeAllEmptyStatusView();
    loadListData();
}

void OVRINTradeBaseStatusViewControllerzqv::ovrin_removeAllEmptyStatusView() {
    if (isViewLoaded())
        ovrin_dismissLoadingView(view());
}

void OVRINTradeBaseStatusViewControllerzqv::listDidAppear() {
    if (isViewLoaded())
        loadListData();
}
