/*
 * Drives the status page of one order: it sets up a list of two sections and binds it to the
 * order's live value in FundingOrders. Each change of that value reaches drawOrder, which either
 * hands the result to showOrder or covers the list with a page state. showOrder lets the subclass
 * take the order through takeOrder, keeps the steps and reloads the list. The list methods then
 * draw from m_steps and from the subclass's hasOrder, so both must be up to date before the
 * reload.
 */
#include "funding/bases/auditresult/AuditResultPage.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/auditresult/AuditResultMetrics.h"
#include "funding/bases/auditresult/AuditResultRows.h"
#include "funding/bases/auditresult/OVRINRemitStepTableViewCellzqv.h"
#include "ui/base/LiveBinding.h"
#include "platform/core/Log.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"


namespace {
const QString kAuditResultRemarkCell = QStringLiteral("AuditResultRemarkCell");
} // namespace

AuditResultPage::AuditResultPage(Shape shape) : m_shape(shape) {}

void AuditResultPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    namespace m = funding_auditresult_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Audit_Title")));
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(m::kAuditEstimatedRow);
    // The bottom hangs on the safe area and not on the view's edge, so the 60 kept free for the
    // buttons is counted above the inset.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-m::kAuditListBottom);
    });
    // The three kinds of cell are registered before the order is bound, because cellForRow
    // dequeues them by identifier.
    ovrin_registeCellWithClass<OVRINRemitStepTableViewCellzqv>(table);
    registerInfoCell(*table);
    table->registerCell(kAuditResultRemarkCell, [] {
        return new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Default, kAuditResultRemarkCell);
    });
    if (orderNumber().isEmpty()) {
        // A link without a number: nothing to read.
        platform::Log::warn(QStringLiteral("funding"), QStringLiteral("orderNo can not be nil"));
        ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::emptyConfig());
        return;
    }
    LiveValue<OVRINResponseResultzqv>& order = FundingOrders::shared().order(orderKind(), orderNumber());
    // An order the store already knows is drawn without a loading state in between.
    if (!order.isKnown())
        ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::loadingConfig());
    (new LiveBinding(*this))->show(order, [this] { drawOrder(); });
}

bool AuditResultPage::showOrder(const OVRINResponseResultzqv& result) {
    if (result.responseCode != 200)
        return false;
    std::optional<QList<OVRINAuditStepModelzqv>> steps = takeOrder(result);
    if (!steps)
        return false;
    // The old steps are replaced only after takeOrder has succeeded, so a refused answer leaves
    // them as they were. orderTaken comes before the reload, which lets a subclass prepare what
    // its rows will ask for.
    m_steps = *steps;
    orderTaken();
    tableView()->reloadData();
    return true;
}

void AuditResultPage::getDataInfo() {
    // Before the view is loaded this does nothing, since viewDidLoad makes the binding itself;
    // without a number there is no order to ask for.
    if (isViewLoaded() && !orderNumber().isEmpty())
        FundingOrders::shared().order(orderKind(), orderNumber()).refresh(RefreshCause::OwnAction);
}

void AuditResultPage::drawOrder() {
    const LiveValue<OVRINResponseResultzqv>& order = FundingOrders::shared().order(orderKind(), orderNumber());
    if (!order.isKnown())
        return;
    const OVRINResponseResultzqv& result = order.value();
    // An order shown stays when the new reading brought none.
    if (hasOrder() && result.responseCode != 200)
        return;
    // The loading state goes first, since both the list and the states below take its place.
    ovrin_dismissLoadingView(tableView());
    if (showOrder(result))
        return;
    // Only 500 counts as a failure. For example, 404, or 200 with no order in it, ends in the
    // empty state, while 500 gives the network error or the failed state as m_shape chooses.
    const bool failed = result.responseCode == 500;
    ovrin_displayPageLoading(tableView(), !failed                         ? OVRINPageLoadConfigzqv::emptyConfig()
                                          : m_shape.failureAsNetworkError ? OVRINPageLoadConfigzqv::netErrorConfig()
                                                                          : OVRINPageLoadConfigzqv::failedConfig());
}

int AuditResultPage::numberOfSections(platform::TableView&) { return 2; }

// The second section has no rows until hasOrder is true, so infoCell and fillRemark are asked for
// only with an order at hand.
int AuditResultPage::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? int(m_steps.size()) : (hasOrder() ? 2 : 0);
}

platform::TableViewCell* AuditResultPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    if (path.section == 0)
        return audit_rows::stepCell(table, path, m_steps);
    if (path.row == 0)
        return infoCell(table, path);
    platform::TableViewCell* cell = table.dequeueReusableCell(kAuditResultRemarkCell, path);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    fillRemark(*cell);
    return cell;
}

// Only the figures card states its own height; the steps and the remark are measured from their
// constraints.
double AuditResultPage::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section == 1 && path.row == 0 && hasOrder())
        return infoCellHeight();
    return platform::TableView::AutomaticDimension;
}

// The header's and footer's heights and views all ask this one method, so the card's top and
// bottom appear and vanish together, and a height is not reserved for a missing view.
bool AuditResultPage::showsProgressCard() const { return m_shape.progressCardWhileEmpty || !m_steps.isEmpty(); }

double AuditResultPage::heightForHeader(platform::TableView&, int section) {
    return section == 0 && showsProgressCard() ? audit_rows::kProgressHeaderHeight : 0;
}

QWidget* AuditResultPage::viewForHeader(platform::TableView&, int section) {
    return section == 0 && showsProgressCard() ? audit_rows::progressHeader() : nullptr;
}

double AuditResultPage::heightForFooter(platform::TableView&, int section) {
    return section == 0 && showsProgressCard() ? audit_rows::kProgressFooterHeight : 0;
}

QWidget* AuditResultPage::viewForFooter(platform::TableView&, int section) {
    return section == 0 && showsProgressCard() ? audit_rows::progressFooter() : nullptr;
}
