#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"

#include "funding/screens/fundrecords/FundRecordsMetrics.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/AttributedString.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

void recordsSetUpTable(platform::TableView* table) {
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(200);
    ovrin_registeCellWithClass<OVRINRechargeHistoryTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINWithdrawalUndoTableViewCellzqv>(table);
}

// Both lists' empty state: the records' own message, no button.
OVRINPageLoadConfigzqv::Ptr recordsEmptyConfig() {
    OVRINPageLoadConfigzqv::Ptr config = OVRINPageLoadConfigzqv::emptyConfig();
    config->titleAttr = platform::AttributedString(
        NSLocalizedString(QStringLiteral("Recharge_History_EmptyMsg")),
        platform::TextAttributes()
            .withFont(platform::Fonts::system(funding_fundrecords_metrics::kFundingRecordListsEmptyFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    config->buttonTitle.clear();
    return config;
}

// A failed load: over rows already shown the server's message, otherwise the overlay of a
// network error or of a failure; pulling down loads again.
void recordsShowFailure(platform::TableView* table, QWidget* view, const OVRINResponseResultzqv& result, bool hasRows) {
    if (hasRows) {
        if (!result.responseMessage.isEmpty())
            showHUDMessage(view, result.responseMessage);
        return;
    }
    ovrin_displayPageLoading(table, result.responseCode == 500 ? OVRINPageLoadConfigzqv::netErrorConfig()
                                                               : OVRINPageLoadConfigzqv::failedConfig());
}

// Puts a loaded page into the rows: the first page replaces them, a later one adds to them.
template <class Model>
void recordsTakePage(QList<Model>& rows, qint64 pageNo, const OVRINResponseResultzqv& result) {
    const auto* page = result.responseDataAs<QList<Model>>();
    if (pageNo == 1)
        rows.clear();
    if (page)
        rows.append(*page);
}

} // namespace

// ---- deposits -----------------------------------------------------------------------------

OVRINRechargeHistoryViewControllerzqv::OVRINRechargeHistoryViewControllerzqv() = default;

void OVRINRechargeHistoryViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    recordsSetUpTable(table);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        pageNo = 1;
                                        getListData();
                                    }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
                                              ++pageNo;
                                              getListData();
                                          }));
    getListData();
}

void OVRINRechargeHistoryViewControllerzqv::getListData() {
    if (records.isEmpty())
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    const qint64 asked = pageNo;
    OVRINVashelNetServicezqv::ovrin_getRechargeHistoryListWithPageNo<OVRINRechargeHistoryModelzqv>(
        asked, kPageSize, platform::guarded(this, [this, asked](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(tableView());
            ovrin_stopRefreshAndInfiniteScrolling(tableView());
            if (!result.isSuccess()) {
                if (asked > 1)
                    pageNo = asked - 1;
                recordsShowFailure(tableView(), view(), result, !records.isEmpty());
                return;
            }
            recordsTakePage(records, asked, result);
            m_loaded = true;
            ovrin_enableInfiniteScrollinginging(tableView(), result.haveNext);
            if (records.isEmpty())
                ovrin_displayPageLoading(tableView(), recordsEmptyConfig());
            tableView()->reloadData();
        }));
}

int OVRINRechargeHistoryViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINRechargeHistoryViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(records.size()); }

platform::TableViewCell* OVRINRechargeHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINRechargeHistoryTableViewCellzqv>(), path));
    cell->setRechargeHistoryModel(records.at(path.row));
    return cell;
}

double OVRINRechargeHistoryViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

void OVRINRechargeHistoryViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= records.size())
        return;
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                QStringLiteral("/account/recharge/result"))
                                      + QStringLiteral("?orderNO=%1&isFromRecorder=1").arg(records.at(path.row).orderNo),
                                  this);
}

// ---- withdrawals ----------------------------------------------------------------------------

OVRINWithdrawHistroyViewControllerzqv::OVRINWithdrawHistroyViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINDrawAuditResultViewControllerzqv::undoNotification(), [this](const platform::Notification&) {
            if (!isViewLoaded())
                return;
            pageNo = 1;
            getListData();
        });
}

void OVRINWithdrawHistroyViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    recordsSetUpTable(table);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        pageNo = 1;
                                        getListData();
                                    }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
                                              ++pageNo;
                                              getListData();
                                          }));
    getListData();
}

void OVRINWithdrawHistroyViewControllerzqv::getListData() {
    if (records.isEmpty())
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    const qint64 asked = pageNo;
    OVRINDrawNetServicezqv::ovrin_getDrawRcordListWithPageNo(
        asked, kPageSize, OVRINModelClass::of<OVRINDrawRecordModelzqv>(),
        platform::guarded(this, [this, asked](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(tableView());
            ovrin_stopRefreshAndInfiniteScrolling(tableView());
            if (!result.isSuccess()) {
                if (asked > 1)
                    pageNo = asked - 1;
                recordsShowFailure(tableView(), view(), result, !records.isEmpty());
                return;
            }
            recordsTakePage(records, asked, result);
            m_loaded = true;
            ovrin_enableInfiniteScrollinginging(tableView(), result.haveNext);
            if (records.isEmpty())
                ovrin_displayPageLoading(tableView(), recordsEmptyConfig());
            tableView()->reloadData();
        }));
}

void OVRINWithdrawHistroyViewControllerzqv::undoAlert(const QString& withdrawNo) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Withdrawal_History_Undo_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                              platform::guarded(this, [this, withdrawNo] { undoWithdrawal(withdrawNo); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINWithdrawHistroyViewControllerzqv::undoWithdrawal(const QString& withdrawNo) {
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(
        withdrawNo, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            // A refused undo is said: the withdrawal goes on, and the user asked otherwise.
            if (!result.isSuccess()) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            pageNo = 1;
            getListData();
        }));
}

int OVRINWithdrawHistroyViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINWithdrawHistroyViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(records.size()); }

platform::TableViewCell* OVRINWithdrawHistroyViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    const OVRINDrawRecordModelzqv& record = records.at(path.row);
    if (!record.cancelAble) {
        auto* cell = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRechargeHistoryTableViewCellzqv>(), path));
        cell->setDrawModel(record);
        return cell;
    }
    auto* cell = static_cast<OVRINWithdrawalUndoTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINWithdrawalUndoTableViewCellzqv>(), path));
    cell->setDrawModel(record);
    const QString number = record.withdrawNo;
    cell->undoBlock = platform::guarded(this, [this, number] { undoAlert(number); });
    return cell;
}

double OVRINWithdrawHistroyViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

void OVRINWithdrawHistroyViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= records.size())
        return;
    auto page = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(records.at(path.row).withdrawNo);
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

// ---- the pager ------------------------------------------------------------------------------

void OVRINVashelHistoryViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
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
    if (type == QLatin1String("withdraw"))
        selectTab(1);
}

void OVRINVashelHistoryViewControllerzqv::viewDidLayoutSubviews() {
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
