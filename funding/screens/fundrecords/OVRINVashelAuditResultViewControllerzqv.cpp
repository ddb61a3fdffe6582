#include "funding/screens/fundrecords/OVRINVashelAuditResultViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/fundrecords/AuditResultRows.h"
#include "funding/screens/fundrecords/OVRINAuditInfoTableViewCellzqv.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "funding/screens/fundrecords/OVRINRemitStepTableViewCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

#include <tuple>

namespace {
namespace deposit_audit_metrics {
constexpr int kDepositAuditSide = 15, kDepositAuditButton = 42, kDepositAuditBottom = 10, kDepositAuditGap = 8;
} // namespace deposit_audit_metrics
using namespace deposit_audit_metrics;

const QString kDepositInfoCell = cellID<OVRINAuditInfoTableViewCellzqv>();
const QString kDepositRemarkCell = QStringLiteral("OVRINVashelAuditRemarkCellzqv");

QString depositAuditText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

std::shared_ptr<OVRINVashelAuditResultViewControllerzqv>
OVRINVashelAuditResultViewControllerzqv::initWithOrderNO(const QString& orderNo, bool fromRecorder) {
    auto page = std::make_shared<OVRINVashelAuditResultViewControllerzqv>();
    page->orderNO = orderNo;
    page->isFromRecorder = fromRecorder ? QStringLiteral("1") : QStringLiteral("0");
    return page;
}

void OVRINVashelAuditResultViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(depositAuditText("Audit_Title"));
    // After a payment the way back is the button: no swipe back into the payment.
    setInteractivePopDisabled(!fromRecorder());
    m_back = blackNormalStyle(depositAuditText("Audit_BackToPlatform"));
    m_back->setObjectName(QStringLiteral("backButton"));
    addEvents(m_back, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onCheckAction(); }));
    ovrin_add(view(), m_back);
    ovrin_makeLayouts(m_back, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kDepositAuditSide);
        make.right().equalTo(view()).offset(-kDepositAuditSide);
        make.height().equalTo(kDepositAuditButton);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kDepositAuditBottom);
    });
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(100);
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_back).top).offset(-kDepositAuditGap);
    });
    ovrin_registeCellWithClass<OVRINRemitStepTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINAuditInfoTableViewCellzqv>(table);
    table->registerCell(kDepositRemarkCell, [] {
        return new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Default, kDepositRemarkCell);
    });
    if (orderNO.isEmpty()) {
        // A link without a number: nothing to read.
        platform::Log::warn(QStringLiteral("funding"), QStringLiteral("orderNo can not be nil"));
        ovrin_displayPageLoading(table, OVRINPageLoadConfigzqv::emptyConfig());
        return;
    }
    getDataInfo();
}

void OVRINVashelAuditResultViewControllerzqv::getDataInfo() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINVashelNetServicezqv::getOrderDetailWithOrderNo<OVRINVashelOrderDetailModelzqv>(
        orderNO, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(tableView());
            const auto* order = result.responseDataAs<OVRINVashelOrderDetailModelzqv>();
            if (result.responseCode == 200 && order) {
                m_info = *order;
                m_steps = draw_audit::depositSteps(order->orderStatus, order->expectReceiptTime);
                ovrin_fillRemark();
                tableView()->reloadData();
                return;
            }
            ovrin_displayPageLoading(tableView(), result.responseCode == 500 ? OVRINPageLoadConfigzqv::netErrorConfig()
                                                                             : OVRINPageLoadConfigzqv::emptyConfig());
        }));
}

void OVRINVashelAuditResultViewControllerzqv::ovrin_onCheckAction() {
    if (platform::NavigationController* nav = navigationController())
        nav->popToRootViewController(true);
}

bool OVRINVashelAuditResultViewControllerzqv::navigationShouldPopOnBackButton() {
    if (fromRecorder())
        return true;
    ovrin_onCheckAction();
    return false;
}

void OVRINVashelAuditResultViewControllerzqv::ovrin_fillRemark() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_remarkColor = theme.titleColor;
    m_remarkColor.setAlphaF(0.5);
    m_remark.clear();
    switch (draw_audit::statusCode(m_info->orderStatus)) {
    case 1:
    case 2:
        m_remark = deposit_text::format(depositAuditText("Audit_Tip_Reviewing"),
                                        {draw_audit::remainTimeWithMinutes(m_info->expectReceiptTime)});
        break;
    case 5:
    case 6:
    case 7:
        m_remark = m_info->failReason;
        m_remarkColor = QColor(Qt::red);
        break;
    default:
        break;
    }
}

int OVRINVashelAuditResultViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

int OVRINVashelAuditResultViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? int(m_steps.size()) : (m_info ? 2 : 0);
}

platform::TableViewCell* OVRINVashelAuditResultViewControllerzqv::cellForRow(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    if (path.section == 0)
        return audit_rows::stepCell(table, path, m_steps);
    return path.row == 0 ? infoCell(table, path) : remarkCell(table, path);
}

platform::TableViewCell* OVRINVashelAuditResultViewControllerzqv::remarkCell(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kDepositRemarkCell, path);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    audit_rows::fillRemark(*cell, m_remark, m_remarkColor);
    return cell;
}

platform::TableViewCell* OVRINVashelAuditResultViewControllerzqv::infoCell(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINAuditInfoTableViewCellzqv*>(table.dequeueReusableCell(kDepositInfoCell, path));
    cell->setInfoModel(*m_info);
    m_values = cell->shownValues();
    m_colors.clear();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        m_colors.insert(it.key(), cell->valueColorOf(it.key()));
    return cell;
}

double OVRINVashelAuditResultViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section == 1 && path.row == 0 && m_info) {
        // The card: its rows (the cashback only when there is one, the rate only for a
        // payment in another currency).
        return OVRINAuditInfoTableViewCellzqv::heightForRows(OVRINAuditInfoTableViewCellzqv::rowCountFor(*m_info));
    }
    return platform::TableView::AutomaticDimension;
}

double OVRINVashelAuditResultViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return section == 0 ? audit_rows::kProgressHeaderHeight : 0;
}

QWidget* OVRINVashelAuditResultViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return section == 0 ? audit_rows::progressHeader() : nullptr;
}

double OVRINVashelAuditResultViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return section == 0 ? audit_rows::kProgressFooterHeight : 0;
}

QWidget* OVRINVashelAuditResultViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    return section == 0 ? audit_rows::progressFooter() : nullptr;
}
