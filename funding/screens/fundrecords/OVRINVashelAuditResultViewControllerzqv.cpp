/*
 * Shows how one deposit order stands and decides where the user goes on leaving. takeOrder keeps
 * the order in m_info and returns its steps, orderTaken then prepares the remark, and the table
 * hooks draw from what was kept. The hooks that fill and measure the card read m_info without a
 * test, so they may run only once an order has been taken. The page's origin, held in
 * isFromRecorder, settles what Back and the swipe do.
 */
#include "funding/screens/fundrecords/OVRINVashelAuditResultViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/auditresult/AuditResultMetrics.h"
#include "funding/bases/auditresult/AuditResultRows.h"
#include "funding/core/payment/DepositText.h"
#include "funding/screens/fundrecords/OVRINAuditInfoTableViewCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

namespace {
const QString kDepositInfoCell = cellID<OVRINAuditInfoTableViewCellzqv>();

QString depositAuditText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

OVRINVashelAuditResultViewControllerzqv::OVRINVashelAuditResultViewControllerzqv()
    : AuditResultPage({.failureAsNetworkError = true, .progressCardWhileEmpty = true}) {}

std::shared_ptr<OVRINVashelAuditResultViewControllerzqv>
OVRINVashelAuditResultViewControllerzqv::initWithOrderNO(const QString& orderNo, bool fromRecorder) {
    auto page = std::make_shared<OVRINVashelAuditResultViewControllerzqv>();
    page->orderNO = orderNo;
    // Kept as text because a route delivers it that way. fromRecorder() is false only for exactly
    // "0", so a page opened without the parameter behaves as if it came from the records.
    page->isFromRecorder = fromRecorder ? QStringLiteral("1") : QStringLiteral("0");
    return page;
}

void OVRINVashelAuditResultViewControllerzqv::viewDidLoad() {
    namespace m = funding_auditresult_metrics;
    AuditResultPage::viewDidLoad();
    // After a payment the way back is the button: no swipe back into the payment.
    setInteractivePopDisabled(!fromRecorder());
    m_back = blackNormalStyle(depositAuditText("Audit_BackToPlatform"));
    m_back->setObjectName(QStringLiteral("backButton"));
    // Shares ovrin_onCheckAction with the Back handling after a payment, so both leave by the same
    // way.
    addEvents(m_back, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onCheckAction(); }));
    ovrin_add(view(), m_back);
    ovrin_makeLayouts(m_back, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(m::kAuditSide);
        make.right().equalTo(view()).offset(-m::kAuditSide);
        make.height().equalTo(m::kAuditButton);
        // Measured from the safe area and not the view's edge, which keeps the button clear of the
        // system's area at the bottom.
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-m::kAuditBottom);
    });
}

std::optional<QList<OVRINAuditStepModelzqv>>
OVRINVashelAuditResultViewControllerzqv::takeOrder(const OVRINResponseResultzqv& result) {
    const auto* order = result.responseDataAs<OVRINVashelOrderDetailModelzqv>();
    // A response that holds no order detail gives nullopt and leaves m_info as it was.
    if (!order)
        return std::nullopt;
    // Copied because the pointer refers to data of the response, while the card and the remark are
    // drawn later.
    m_info = *order;
    return draw_audit::depositSteps(order->orderStatus, order->expectReceiptTime);
}

void OVRINVashelAuditResultViewControllerzqv::ovrin_onCheckAction() {
    if (platform::NavigationController* nav = navigationController())
        nav->popToRootViewController(true);
}

bool OVRINVashelAuditResultViewControllerzqv::navigationShouldPopOnBackButton() {
    if (fromRecorder())
        return true;
    // This pops to the first page itself, so false is returned to keep the controller from popping
    // once more.
    ovrin_onCheckAction();
    return false;
}

void OVRINVashelAuditResultViewControllerzqv::ovrin_fillRemark() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Colour and text are reset before the switch, so a status without a case, such as 4, ends
    // with an empty remark and not an earlier one.
    m_remarkColor = theme.titleColor;
    m_remarkColor.setAlphaF(0.5);
    m_remark.clear();
    switch (draw_audit::statusCode(m_info->orderStatus)) {
    case 1:
    case 2:
    case 3:
    case 9:
        // The remaining time is worked out when the order is taken and stored as text; drawing the
        // cell again does not bring it up to date.
        m_remark = deposit_text::format(depositAuditText("Audit_Tip_Reviewing"),
                                        {draw_audit::remainTimeWithMinutes(m_info->expectReceiptTime)});
        break;
    case 8:
        // Why the money went back, if the server says, in the remark's own colour.
        m_remark = m_info->failReason;
        break;
    case 5:
    case 6:
    case 7:
        m_remark = m_info->failReason;
        // Codes 5 to 7 differ from 8 only in this colour: all four show failReason, but 8 keeps
        // the half-transparent title colour.
        m_remarkColor = OVRINThemeManagerzqv::sharedManager().funding.failedStatus;
        break;
    default:
        break;
    }
}

void OVRINVashelAuditResultViewControllerzqv::fillRemark(platform::TableViewCell& cell) {
    audit_rows::fillRemark(cell, m_remark, m_remarkColor);
}

void OVRINVashelAuditResultViewControllerzqv::registerInfoCell(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINAuditInfoTableViewCellzqv>(&table);
}

platform::TableViewCell* OVRINVashelAuditResultViewControllerzqv::infoCell(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINAuditInfoTableViewCellzqv*>(table.dequeueReusableCell(kDepositInfoCell, path));
    cell->setInfoModel(*m_info);
    // Copies what the cell really shows, so valueOf and valueColorOf answer without holding the
    // cell. Until the card has been drawn once they return an empty text and an invalid colour.
    m_values = cell->shownValues();
    // Emptied first, since insert only overwrites: the colour of a row no longer shown would
    // otherwise remain.
    m_colors.clear();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        m_colors.insert(it.key(), cell->valueColorOf(it.key()));
    return cell;
}

// Counts the rows from the same m_info that infoCell hands to the cell, so height and content
// agree.
double OVRINVashelAuditResultViewControllerzqv::infoCellHeight() const {
    // The card: its rows (the cashback only when there is one, the rate only for a payment
    // in another currency).
    return OVRINAuditInfoTableViewCellzqv::heightForRows(OVRINAuditInfoTableViewCellzqv::rowCountFor(*m_info));
}
