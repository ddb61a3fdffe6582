/*
 * Shows how one withdrawal stands and lets the user undo it while the server allows that.
 * takeOrder() stores the record in m_info, and the card, the remark, the height and the bottom
 * buttons are all drawn from it. An undo goes from the button through a confirming alert to the
 * shared funding orders; on success the page reads the order again and a notification is posted.
 * The buttons are built once, and a later call only takes the undo away.
 */
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/auditresult/AuditResultMetrics.h"
#include "funding/bases/auditresult/AuditResultRows.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/payment/OVRINVashelHelperzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "funding/screens/fundrecords/OVRINAuditInfoTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditInfoTableViewCellzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {
// This identifier and the type registered in registerInfoCell() have to match, since infoCell()
// casts the dequeued cell without a check.
const QString kAuditInfoCell = cellID<OVRINDrawAuditInfoTableViewCellzqv>();

QString auditText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace

OVRINDrawAuditResultViewControllerzqv::OVRINDrawAuditResultViewControllerzqv()
    : AuditResultPage({.failureAsNetworkError = true, .progressCardWhileEmpty = false}) {}

std::shared_ptr<OVRINDrawAuditResultViewControllerzqv>
OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(const QString& orderNo) {
    auto page = std::make_shared<OVRINDrawAuditResultViewControllerzqv>();
    page->orderNo = orderNo;
    return page;
}

// Answers from the card as infoCell() last filled it, so it is empty before that and for rows the
// card left out.
QString OVRINDrawAuditResultViewControllerzqv::valueOf(const QString& titleKey) const { return m_values.value(titleKey); }

QString OVRINDrawAuditResultViewControllerzqv::remarkText() const { return m_remark; }

// An answer that holds no withdrawal record gives nullopt and leaves m_info as it was. Otherwise
// the record is stored before the steps are returned, because infoCell(), fillRemark() and
// infoCellHeight() read m_info without testing it.
std::optional<QList<OVRINAuditStepModelzqv>>
OVRINDrawAuditResultViewControllerzqv::takeOrder(const OVRINResponseResultzqv& result) {
    const auto* record = result.responseDataAs<OVRINDrawRecordModelzqv>();
    if (!record)
        return std::nullopt;
    m_info = *record;
    return draw_audit::withdrawalSteps(record->status);
}

void OVRINDrawAuditResultViewControllerzqv::ovrin_setupBottomButton() {
    namespace m = funding_auditresult_metrics;
    if (!m_info)
        return;
    // An existing back button means the bar was already built, so this call adds nothing. The undo
    // button is made on the first build or not at all.
    if (m_back) {
        // Read again: once the server no longer lets the withdrawal be changed, the undo
        // goes and the way back takes the whole width.
        if (m_revoke && !m_info->cancelAble && !m_revoke->isHidden()) {
            m_revoke->setEnabled(false);
            m_revoke->setHidden(true);
            // The back button was laid out at half width beside the undo, so its constraints are
            // replaced, not added to.
            ovrin_remakeLayouts(m_back, [this](platform::ConstraintMaker& make) {
                make.left().equalTo(view()).offset(m::kAuditSide);
                make.width().equalTo(qj_shorterSide() - 30);
                make.height().equalTo(m::kAuditButton);
                make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-m::kAuditBottom);
            });
        }
        return;
    }
    const double w = qj_shorterSide();
    const bool undo = m_info->cancelAble;
    // With an undo beside it, the way back is the outlined one.
    m_back = undo ? blackBorderStyle(auditText("Audit_BackToPlatform"), m::kAuditButton)
                  : blackNormalStyle(auditText("Audit_BackToPlatform"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setCornerRadius(3);
    addEvents(m_back, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (platform::NavigationController* nav = navigationController())
                      nav->popToRootViewController(true);
              }));
    ovrin_add(view(), m_back);
    // On a shorter side of 375, two buttons get (375 - 30 - 15) / 2 = 165 each, and a lone back
    // button gets 345.
    const double width = undo ? (w - 30 - 15) / 2 : w - 30;
    ovrin_makeLayouts(m_back, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(m::kAuditSide);
        make.width().equalTo(width);
        make.height().equalTo(m::kAuditButton);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-m::kAuditBottom);
    });
    if (!undo)
        return;
    m_revoke = blackNormalStyle(auditText("Withdrawal_History_Undo"));
    m_revoke->setObjectName(QStringLiteral("revokeButton"));
    // Once undone the withdrawal stands cancelled: the greyed button says so.
    m_revoke->setTitle(OVRINVashelHelperzqv::ovrin_localizedOrderStatusString(QStringLiteral("CANCEL")),
                       platform::ControlState::Disabled);
    m_revoke->setCornerRadius(3);
    // The number is copied into the handler, so the undo concerns the withdrawal the button was
    // built for, whatever m_info holds later.
    const QString number = m_info->withdrawNo;
    addEvents(m_revoke, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this, number](platform::Button*) { undoAlert(number); }));
    ovrin_add(view(), m_revoke);
    ovrin_makeLayouts(m_revoke, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_back).right).offset(m::kAuditSide);
        // Position and size follow the back button, which therefore has to be in the view and laid
        // out first.
        make.centerY().height().width().equalTo(m_back);
    });
}

// Only the confirming action carries a handler; cancelling sends nothing. The guard covers the
// page going away while the alert is open.
void OVRINDrawAuditResultViewControllerzqv::undoAlert(const QString& withdrawNo) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), auditText("Withdrawal_History_Undo_Tip"),
        {OVRINAlertActionzqv::actionWithTitle(auditText("Btn_Cancel"), 0),
         OVRINAlertActionzqv::actionWithTitle(auditText("Btn_Confirm"), 1, platform::guarded(this, [this, withdrawNo] {
                                                  undoWithdrawal(withdrawNo);
                                              }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINDrawAuditResultViewControllerzqv::undoWithdrawal(const QString& withdrawNo) {
    if (withdrawNo.isEmpty())
        return;
    showHUDLoading(view());
    // The answer can come after the page is closed, so the callback holds a weak pointer and tests
    // it before each use of the page.
    QPointer<OVRINDrawAuditResultViewControllerzqv> self(this);
    FundingOrders::shared().undoWithdrawal(withdrawNo, [self](const OVRINResponseResultzqv& result) {
        if (self)
            dismissHUDLoading(self->view());
        if (!result.isSuccess()) {
            // A refused undo is said, never swallowed.
            if (self)
                showHUDMessage(self->view(), result.responseMessage);
            return;
        }
        // The button is disabled before the order is read again, so it can't send a second undo in
        // the meantime, and it shows its cancelled title.
        if (self && self->m_revoke)
            self->m_revoke->setEnabled(false);
        // The page shows the withdrawal as it now stands: undone, nothing received.
        if (self)
            self->getDataInfo();
        // Posted outside the test on the page, so listeners hear of a successful undo even when
        // this page is already gone. A refused undo has returned above and posts nothing.
        platform::NotificationCenter::defaultCenter().post(undoNotification());
    });
}

void OVRINDrawAuditResultViewControllerzqv::registerInfoCell(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINDrawAuditInfoTableViewCellzqv>(&table);
}

platform::TableViewCell* OVRINDrawAuditResultViewControllerzqv::infoCell(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINDrawAuditInfoTableViewCellzqv*>(table.dequeueReusableCell(kAuditInfoCell, path));
    cell->setDrawInfoModel(*m_info);
    // Kept on the page so that valueOf() can answer without reaching for the cell.
    m_values = cell->shownValues();
    return cell;
}

void OVRINDrawAuditResultViewControllerzqv::fillRemark(platform::TableViewCell& cell) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINDrawRecordModelzqv& r = *m_info;
    const qint64 code = draw_audit::statusCode(r.status);
    // The remark's own colour, as on the deposit page.
    QColor color = theme.titleColor;
    color.setAlphaF(0.5);
    // The status code picks the remark: 1 to 3 tell the remaining time, 5 to 7 give the failure
    // reason in the failed colour, and 8 explains the return and adds the reason, if there is one,
    // on a second line. The rest, 4 among them, have no remark.
    if (code >= 1 && code <= 3) {
        m_remark = deposit_text::format(auditText("WithDraw_Dealing_Remark"), {draw_audit::remainTimeText()});
    } else if (code >= 5 && code <= 7) {
        m_remark = r.failReason;
        color = theme.funding.failedStatus;
    } else if (code == 8) {
        // What a return means, then the reason it was returned on a red line of its own.
        const QFont small = platform::Fonts::system(funding_fundrecords_metrics::kDrawAuditResultRemarkFont);
        platform::AttributedString styled(auditText("WithDraw_Failed_Refunded_Remark"),
                                          platform::TextAttributes().withFont(small).withColor(theme.subTitleColor));
        if (!r.failReason.isEmpty())
            styled.append(platform::AttributedString(QStringLiteral("\n") + r.failReason,
                                                     platform::TextAttributes().withFont(small).withColor(theme.funding.failedStatus)));
        // The plain text of both parts is kept for remarkText(). The early return is needed
        // because the call at the end would draw the remark in a single colour.
        m_remark = styled.string();
        audit_rows::fillRemark(cell, styled);
        return;
    } else {
        m_remark.clear();
    }
    // Called with an empty remark too, so that a row filled earlier loses its old text.
    audit_rows::fillRemark(cell, m_remark, color);
}

// The row count comes from the withdrawal card and the spacing from the base card. A dollar
// withdrawal without a fee has 5 rows and so a height of 207.
double OVRINDrawAuditResultViewControllerzqv::infoCellHeight() const {
    // The card: its rows, the fee row only for a fee.
    return OVRINAuditInfoTableViewCellzqv::heightForRows(OVRINDrawAuditInfoTableViewCellzqv::rowCountFor(*m_info));
}
