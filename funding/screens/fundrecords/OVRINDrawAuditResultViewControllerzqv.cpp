#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/core/payment/DepositText.h"
#include "funding/screens/fundrecords/AuditResultRows.h"
#include "funding/screens/fundrecords/OVRINDrawAuditInfoTableViewCellzqv.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "funding/screens/fundrecords/OVRINRemitStepTableViewCellzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

namespace {
constexpr int kAuditSide = 15, kAuditButton = 42, kAuditBottom = 10;
const QString kAuditInfoCell = cellID<OVRINDrawAuditInfoTableViewCellzqv>();
const QString kAuditRemarkCell = QStringLiteral("OVRINDrawAuditRemarkCellzqv");

QString auditText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace

std::shared_ptr<OVRINDrawAuditResultViewControllerzqv>
OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(const QString& orderNo) {
    auto page = std::make_shared<OVRINDrawAuditResultViewControllerzqv>();
    page->orderNo = orderNo;
    return page;
}

QString OVRINDrawAuditResultViewControllerzqv::valueOf(const QString& titleKey) const { return m_values.value(titleKey); }

QString OVRINDrawAuditResultViewControllerzqv::remarkText() const { return m_remark; }

void OVRINDrawAuditResultViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(auditText("Audit_Title"));
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(100);
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-60);
    });
    ovrin_registeCellWithClass<OVRINRemitStepTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINDrawAuditInfoTableViewCellzqv>(table);
    table->registerCell(kAuditRemarkCell, [] {
        return new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Default, kAuditRemarkCell);
    });
    if (orderNo.isEmpty()) {
        // A link without a number: nothing to read.
        platform::Log::warn(QStringLiteral("funding"), QStringLiteral("orderNo can not be nil"));
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::emptyConfig());
        return;
    }
    getDataInfo();
}

void OVRINDrawAuditResultViewControllerzqv::getDataInfo() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINDrawNetServicezqv::ovrin_getDrawRcordDetailWithDrawNo(
        orderNo, OVRINModelClass::of<OVRINDrawRecordModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(tableView());
            const auto* record = result.responseDataAs<OVRINDrawRecordModelzqv>();
            if (result.responseCode == 200 && record) {
                m_info = *record;
                m_steps = draw_audit::withdrawalSteps(record->status);
                ovrin_setupBottomButton();
                tableView()->reloadData();
                return;
            }
            ovrin_displayPageLoading(tableView(), result.responseCode == 500 ? OVRINPageLoadConfigzqv::failedConfig()
                                                                             : OVRINPageLoadConfigzqv::emptyConfig());
        }));
}

void OVRINDrawAuditResultViewControllerzqv::ovrin_setupBottomButton() {
    if (m_back || !m_info)
        return;
    const double w = qj_shorterSide();
    const bool undo = m_info->cancelAble;
    // With an undo beside it, the way back is the outlined one.
    m_back = undo ? blackBorderStyle(auditText("Audit_BackToPlatform"), kAuditButton)
                  : blackNormalStyle(auditText("Audit_BackToPlatform"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setCornerRadius(3);
    addEvents(m_back, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (platform::NavigationController* nav = navigationController())
                      nav->popToRootViewController(true);
              }));
    ovrin_add(view(), m_back);
    const double width = undo ? (w - 30 - 15) / 2 : w - 30;
    ovrin_makeLayouts(m_back, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kAuditSide);
        make.width().equalTo(width);
        make.height().equalTo(kAuditButton);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kAuditBottom);
    });
    if (!undo)
        return;
    m_revoke = blackNormalStyle(auditText("Withdrawal_History_Undo"));
    m_revoke->setObjectName(QStringLiteral("revokeButton"));
    m_revoke->setTitle(auditText("Recharge_History_StatusRefunded"), platform::ControlState::Disabled);
    m_revoke->setCornerRadius(3);
    const QString number = m_info->withdrawNo;
    addEvents(m_revoke, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this, number](platform::Button*) { undoAlert(number); }));
    ovrin_add(view(), m_revoke);
    ovrin_makeLayouts(m_revoke, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_back).right).offset(kAuditSide);
        make.centerY().height().width().equalTo(m_back);
    });
}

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
    QPointer<OVRINDrawAuditResultViewControllerzqv> self(this);
    OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(withdrawNo, [self](const OVRINResponseResultzqv& result) {
        if (self)
            dismissHUDLoading(self->view());
        if (!result.isSuccess()) {
            // A refused undo is said, never swallowed.
            if (self)
                showHUDMessage(self->view(), result.responseMessage);
            return;
        }
        if (self && self->m_revoke)
            self->m_revoke->setEnabled(false);
        // The page shows the withdrawal as it now stands: undone, nothing received.
        if (self)
            self->getDataInfo();
        platform::NotificationCenter::defaultCenter().post(undoNotification());
    });
}

int OVRINDrawAuditResultViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

int OVRINDrawAuditResultViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? int(m_steps.size()) : (m_info ? 2 : 0);
}

platform::TableViewCell* OVRINDrawAuditResultViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    if (path.section == 0)
        return audit_rows::stepCell(table, path, m_steps);
    return infoCell(table, path);
}

platform::TableViewCell* OVRINDrawAuditResultViewControllerzqv::infoCell(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINDrawRecordModelzqv& r = *m_info;
    const qint64 code = draw_audit::statusCode(r.status);
    if (path.row == 1) {
        platform::TableViewCell* cell = table.dequeueReusableCell(kAuditRemarkCell, path);
        // The remark's own colour, as on the deposit page.
        QColor color = theme.titleColor;
        color.setAlphaF(0.5);
        if (code >= 1 && code <= 3) {
            m_remark = deposit_text::format(auditText("WithDraw_Dealing_Remark"), {draw_audit::remainTimeText()});
        } else if (code >= 5 && code <= 7) {
            m_remark = r.failReason;
            color = QColor(Qt::red);
        } else if (code == 8) {
            // What a return means, then the reason it was returned on a red line of its own.
            const QFont small = platform::Fonts::system(funding_fundrecords_metrics::kDrawAuditResultRemarkFont);
            platform::AttributedString styled(auditText("WithDraw_Failed_Refunded_Remark"),
                                              platform::TextAttributes().withFont(small).withColor(theme.subTitleColor));
            if (!r.failReason.isEmpty())
                styled.append(platform::AttributedString(
                    QStringLiteral("\n") + r.failReason,
                    platform::TextAttributes().withFont(small).withColor(QColor(Qt::red))));
            m_remark = styled.string();
            audit_rows::fillRemark(*cell, styled);
            return cell;
        } else {
            m_remark.clear();
        }
        audit_rows::fillRemark(*cell, m_remark, color);
        return cell;
    }
    auto* cell = static_cast<OVRINDrawAuditInfoTableViewCellzqv*>(table.dequeueReusableCell(kAuditInfoCell, path));
    cell->setDrawInfoModel(r);
    m_values = cell->shownValues();
    return cell;
}

double OVRINDrawAuditResultViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section == 1 && path.row == 0 && m_info) {
        // The card: its rows, the fee row only for a fee.
        return OVRINAuditInfoTableViewCellzqv::heightForRows(OVRINDrawAuditInfoTableViewCellzqv::rowCountFor(*m_info));
    }
    return platform::TableView::AutomaticDimension;
}

double OVRINDrawAuditResultViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return section == 0 && !m_steps.isEmpty() ? audit_rows::kProgressHeaderHeight : 0;
}

QWidget* OVRINDrawAuditResultViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return section == 0 && !m_steps.isEmpty() ? audit_rows::progressHeader() : nullptr;
}

double OVRINDrawAuditResultViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return section == 0 && !m_steps.isEmpty() ? audit_rows::kProgressFooterHeight : 0;
}

QWidget* OVRINDrawAuditResultViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    return section == 0 && !m_steps.isEmpty() ? audit_rows::progressFooter() : nullptr;
}
