/*
 * Lists the user's deposits and withdrawals in two tabs and opens the status page of a tapped
 * record. Both tabs take their orders from the shared FundingOrders and read records by row index
 * through the base tab's paging. An undo runs from the row's undoBlock through undoAlert and
 * undoWithdrawal to a reload, while one made on the status page arrives as a notification and ends
 * in the same reload. The pager fixes the order of the tabs, may preselect the withdrawals, and
 * places itself once the safe area is known.
 */
#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

// ---- deposits -----------------------------------------------------------------------------

OVRINRechargeHistoryViewControllerzqv::OVRINRechargeHistoryViewControllerzqv()
    : FundingRecordTab(FundingOrders::shared().deposits()) {
    // The type given here has to be the one records(), cellForRow and didSelectRow name again when
    // they read rows from the paging.
    setRowModel<OVRINRechargeHistoryModelzqv>();
}

platform::TableViewCell* OVRINRechargeHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    // The cast is unchecked, so the cell identifier and the target type must name the same class.
    auto* cell = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINRechargeHistoryTableViewCellzqv>(), path));
    cell->setRechargeHistoryModel(rowAt<OVRINRechargeHistoryModelzqv>(path.row));
    return cell;
}

void OVRINRechargeHistoryViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // Tested before rowAt uses the index, so a tap on a row that holds no record opens nothing.
    if (!isRecordRow(path))
        return;
    // The query names match the fields orderNO and isFromRecorder of the deposit status page. The
    // 1 makes its fromRecorder() true, so Back returns to this list instead of the first page.
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                QStringLiteral("/account/recharge/result"))
                                      + QStringLiteral("?orderNO=%1&isFromRecorder=1")
                                            .arg(rowAt<OVRINRechargeHistoryModelzqv>(path.row).orderNo),
                                  this);
}

// ---- withdrawals ----------------------------------------------------------------------------

OVRINWithdrawHistroyViewControllerzqv::OVRINWithdrawHistroyViewControllerzqv()
    : FundingRecordTab(FundingOrders::shared().withdrawals()) {
    setRowModel<OVRINDrawRecordModelzqv>();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINDrawAuditResultViewControllerzqv::undoNotification(), [this](const platform::Notification&) {
            // The notification can come before this tab was ever shown; with no view loaded there
            // is no list on screen to refresh, so it is ignored.
            if (isViewLoaded())
                m_paging.reload();
        });
}

void OVRINWithdrawHistroyViewControllerzqv::undoAlert(const QString& withdrawNo) {
    // Only Confirm carries a handler, so Cancel changes nothing. The number is captured by value
    // because the alert is answered after this call has returned.
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Withdrawal_History_Undo_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                              platform::guarded(this, [this, withdrawNo] { undoWithdrawal(withdrawNo); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINWithdrawHistroyViewControllerzqv::undoWithdrawal(const QString& withdrawNo) {
    showHUDLoading(view());
    FundingOrders::shared().undoWithdrawal(withdrawNo, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // Comes before the failure check, whose early return would otherwise leave the loading HUD
        // up after a refused undo.
        dismissHUDLoading(view());
        // A refused undo is said: the withdrawal goes on, and the user asked otherwise.
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
            return;
        // The row is not edited in place: the reloaded record brings its own cancelAble, by which
        // cellForRow chooses the cell again.
        m_paging.reload();
    }));
}

platform::TableViewCell* OVRINWithdrawHistroyViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    const OVRINDrawRecordModelzqv& record = rowAt<OVRINDrawRecordModelzqv>(path.row);
    // The two kinds of row are different cell classes with their own identifiers; only a record
    // that can still be cancelled gets the one with the undo.
    if (!record.cancelAble) {
        auto* cell = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRechargeHistoryTableViewCellzqv>(), path));
        cell->setDrawModel(record);
        return cell;
    }
    auto* cell = static_cast<OVRINWithdrawalUndoTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINWithdrawalUndoTableViewCellzqv>(), path));
    cell->setDrawModel(record);
    // The block runs long after this call, when a reload may have replaced the rows, so it holds
    // its own copy of the number and not the record reference.
    const QString number = record.withdrawNo;
    // Set on every fill, since a reused cell would otherwise ask about the withdrawal it showed
    // before.
    cell->undoBlock = platform::guarded(this, [this, number] { undoAlert(number); });
    return cell;
}

void OVRINWithdrawHistroyViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (!isRecordRow(path))
        return;
    auto page = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(rowAt<OVRINDrawRecordModelzqv>(path.row).withdrawNo);
    page->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller nothing is pushed, and this function's hold on the page ends
    // with it.
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

// ---- the pager ------------------------------------------------------------------------------

void OVRINVashelHistoryViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    // Titles and children are matched by position, so both lists must keep the same order;
    // viewDidLoad relies on the withdrawals being at index 1.
    titleArray = {NSLocalizedString(QStringLiteral("Capital_Deposit")),
                  NSLocalizedString(QStringLiteral("Capital_Withdrawal"))};
    childArray = {std::make_shared<OVRINRechargeHistoryViewControllerzqv>(),
                  std::make_shared<OVRINWithdrawHistroyViewControllerzqv>()};
}

void OVRINVashelHistoryViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Trade_History")));
    // One event per opening, whichever tab it opens on.
    OVRINAnalyticszqv::logEvent(QStringLiteral("view_capital_history"));
    // Compared exactly: an empty type or any other word leaves the selection as the base class
    // made it.
    if (type == QLatin1String("withdraw"))
        selectTab(1);
}

void OVRINVashelHistoryViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The tabs start below the navigation bar the page runs under.
    const int top = safeAreaInsets().top();
    // Layout passes repeat, so the work is done only when the inset changes. m_pagerTop starts at
    // -1, so even a first inset of 0 gets through; the next pass with 0 stops here. While there is
    // no pager the inset is not recorded, and a later pass tries again.
    if (!pager() || top == m_pagerTop)
        return;
    // Stored before the constraints change, so a layout pass they set off ends at the check above.
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(view()).offset(top);
    });
}
