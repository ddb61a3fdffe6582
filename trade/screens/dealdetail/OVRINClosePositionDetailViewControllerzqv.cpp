#include "trade/screens/dealdetail/OVRINClosePositionDetailViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+Snapshot.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "trade/core/deals/AccountHistory.h"
#include "ui/base/LiveBinding.h"
#include "trade/screens/dealdetail/DetailPageParts.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/screens/dealdetail/OVRINQuotationOrderShareViewzqv.h"
#include "trade/screens/dealdetail/OVRINReceiveLossProtectionAlert.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

namespace style = detail_style;

constexpr int kDealFactRows = 8;
constexpr int kDealCloseTypeRow = 3;
const QString kStopOutCloseType = QStringLiteral("STOP_OUT");

} // namespace

OVRINClosePositionDetailViewControllerzqv::OVRINClosePositionDetailViewControllerzqv(
    const OVRINTradeClosePositionModelzqv& deal)
    : m_closePosition(deal) {
    detail_parts::configTitleView(this, deal.openDirection, deal.symbol, deal.symbolDesc);
}

void OVRINClosePositionDetailViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("dealDetailTable"));
    table->setEstimatedRowHeight(style::kEstimatedRow);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    ovrin_registeCellWithClass<OVRINPositionDetailCell>(table);
    ovrin_registeCellWithClass<OVRINPositionDetailProfitCellzqv>(table);
    ovrin_registeCellWithClass<OVRINPositionDetailProfitAndProtectionCellzqv>(table);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>& detail = AccountHistory::shared().dealDetail(m_closePosition.dealId);
    if (!detail.value())
        ovrin_displayLoadingView(view());
    (new LiveBinding(*this))->show(detail, [this] { showDetail(); });
    detail.refresh(RefreshCause::Shown);
}

void OVRINClosePositionDetailViewControllerzqv::ovrin_getPositionDetail(bool showLoading) {
    if (showLoading && !m_positionModel)
        ovrin_displayLoadingView(view());
    AccountHistory::shared().dealDetail(m_closePosition.dealId).refresh(RefreshCause::OwnAction);
}

void OVRINClosePositionDetailViewControllerzqv::showDetail() {
    if (!viewIfLoaded())
        return;
    const LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>& detail =
        AccountHistory::shared().dealDetail(m_closePosition.dealId);
    if (!detail.value()) {
        if (detail.status() != LiveStatus::Failed)
            return;
        QPointer<OVRINClosePositionDetailViewControllerzqv> self(this);
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::failedConfig([self] {
                                     if (self)
                                         self->ovrin_getPositionDetail(true);
                                 }));
        return;
    }
    m_positionModel = *detail.value();
    tableView()->reloadData();
    handleBottomButton();
    ovrin_dismissLoadingView(view());
}

void OVRINClosePositionDetailViewControllerzqv::handleBottomButton() {
    if (!m_positionModel)
        return;
    const double width = qj_shorterSide();
    if (!m_bottomButton) {
        m_bottomButton = blackNormalStyle(QString());
        m_bottomButton->setObjectName(QStringLiteral("dealBottomButton"));
        m_footerView = new platform::View;
        m_footerView->setFrame(QRect(0, 0, int(width), int(style::kBottomFooterHeight)));
        m_bottomButton->setParent(m_footerView);
        m_bottomButton->setFrame(QRect(int(style::kEdge), int(style::kBottomButtonTop), int(width - 2 * style::kEdge),
                                       int(style::kBottomButtonHeight)));
    }
    if (m_positionModel->couponStatus() != OVRINCouponsModelzqv::StatusType::LossProtectionCanReceive) {
        if (m_positionModel->u_netResult().toDouble() <= 0) {
            tableView()->setTableFooterView(new platform::View);
            return;
        }
        // A gain is offered for sharing.
        m_bottomButton->setTitle(NSLocalizedString(QStringLiteral("Share_Order")));
        addEvents(m_bottomButton, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { ovrin_shareAction(); }));
        tableView()->setTableFooterView(m_footerView);
        return;
    }
    // The claim's amount is the deal's net loss, as a positive number.
    const QString amount = decimal::multiply(QStringLiteral("-1"), m_positionModel->u_netResult());
    m_bottomButton->setTitle(NSLocalizedString(QStringLiteral("Receive_Loss_Protection")));
    QPointer<OVRINClosePositionDetailViewControllerzqv> self(this);
    addEvents(m_bottomButton, platform::ControlEvent::TouchUpInside, [self, amount](platform::Button*) {
        if (!self)
            return;
        OVRINReceiveLossProtectionAlert* alert = OVRINReceiveLossProtectionAlert::viewWithAmount(amount, [self] {
            if (self)
                self->ovrin_receiveLossProtection();
        });
        alert->showAlertViewStyleOnParentController(nullptr);
    });
    tableView()->setTableFooterView(m_footerView);
}

void OVRINClosePositionDetailViewControllerzqv::ovrin_receiveLossProtection() {
    if (!m_positionModel || !m_positionModel->u_bindRedpackage)
        return;
    showHUDLoading(view());
    QPointer<OVRINClosePositionDetailViewControllerzqv> self(this);
    OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(
        m_positionModel->u_bindRedpackage->redPackageId, [self](const OVRINResponseResultzqv& result) {
            if (!self || !self->viewIfLoaded())
                return;
            dismissHUDLoading(self->view());
            if (result.isSuccess())
                self->ovrin_getPositionDetail(false);
        });
}

void OVRINClosePositionDetailViewControllerzqv::ovrin_shareAction() {
    showHUDLoading(view());
    QPointer<OVRINClosePositionDetailViewControllerzqv> self(this);
    OVRINInviteNetServicezqv::ovrin_getInviteAddress([self](const std::optional<QString>& inviteAddress) {
        if (!self || !self->viewIfLoaded())
            return;
        dismissHUDLoading(self->view());
        if (inviteAddress)
            self->ovrin_shareWithInviteUrl(*inviteAddress);
    });
}

void OVRINClosePositionDetailViewControllerzqv::ovrin_shareWithInviteUrl(const QString& inviteUrl) {
    // The strips are measured from the top of the page's content, below the bars.
    const QImage strips = OVRINQuotationOrderShareViewzqv::cutSharedStrips(qj_snapshot(view()), safeAreaInsets().top());
    showShareWithSnapView(this, OVRINQuotationOrderShareViewzqv::viewWithImage(strips, m_closePosition, inviteUrl));
}

bool OVRINClosePositionDetailViewControllerzqv::isStopOut() const {
    return m_positionModel && m_positionModel->closeType == kStopOutCloseType;
}

// ---- table ---------------------------------------------------------------------------------

int OVRINClosePositionDetailViewControllerzqv::numberOfSections(platform::TableView&) { return m_positionModel ? 2 : 0; }

int OVRINClosePositionDetailViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    if (!m_positionModel)
        return 0;
    if (section == 0)
        return 1;
    return kDealFactRows + (m_positionModel->u_bindRedpackage ? 1 : 0);
}

platform::TableViewCell* OVRINClosePositionDetailViewControllerzqv::cellForRow(platform::TableView& table,
                                                                               const platform::IndexPath& path) {
    const OVRINTradeClosePositionDetailModelzqv& deal = *m_positionModel;
    if (path.section == 0) {
        const bool received = deal.couponStatus() == OVRINCouponsModelzqv::StatusType::Received;
        const QString identifier = received ? cellID<OVRINPositionDetailProfitAndProtectionCellzqv>()
                                            : cellID<OVRINPositionDetailProfitCellzqv>();
        auto* cell = qobject_cast<OVRINPositionDetailProfitCellzqv*>(table.dequeueReusableCell(identifier, path));
        if (cell)
            cell->setClosePositionDetailModel(deal);
        return cell;
    }
    auto* cell = qobject_cast<OVRINPositionDetailCell*>(table.dequeueReusableCell(cellID<OVRINPositionDetailCell>(), path));
    if (!cell)
        return nullptr;
    QString title;
    QString value;
    switch (path.row) {
    case 0:
        title = QStringLiteral("Position_OrderNo");
        value = QString::number(deal.dealId);
        break;
    case 1:
        title = QStringLiteral("Position_OpenPrice");
        value = deal.openPrice;
        break;
    case 2:
        title = QStringLiteral("Position_ClosePrice");
        value = deal.closePrice;
        break;
    case kDealCloseTypeRow:
        title = QStringLiteral("ClosePosition_CloseType");
        value = deal.closeReason;
        break;
    case 4:
        title = QStringLiteral("Position_OpenTime");
        value = OVRINDateFormatterzqv::stringFromTimeInteval(deal.openTime);
        break;
    case 5:
        title = QStringLiteral("Position_CloseTime");
        value = OVRINDateFormatterzqv::stringFromTimeInteval(deal.closeTime);
        break;
    case 6:
        title = QStringLiteral("Deal_Lot");
        value = deal.volume;
        break;
    case 7:
        title = QStringLiteral("Position_Detail_SLTPPrice");
        value = position_texts::stopsText(deal.sl, deal.tp);
        break;
    default:
        if (deal.u_bindRedpackage) {
            title = QStringLiteral("Me_Coupons");
            value = QStringLiteral("%1%2%3").arg(deal.u_bindRedpackage->name, QStringLiteral(" "),
                                                 OVRINQuotationUtilzqv::currencyString(deal.u_bindRedpackage->rewardMoney));
        }
        break;
    }
    cell->updateTitle(NSLocalizedString(title), value);
    if (path.row == kDealCloseTypeRow && isStopOut()) {
        const QColor red = OVRINThemeManagerzqv::sharedManager().trade.stopOut;
        platform::AttributedString reason = platform::AttributedString::attachment(
            platform::Images::named(style::kWarningImage), QRectF(0, -style::kWarningDrop, style::kWarningSize, style::kWarningSize));
        reason.append(QStringLiteral(" ") + deal.closeReason, platform::TextAttributes().withColor(red));
        cell->contentLabel()->setAttributedText(reason);
    }
    return cell;
}

double OVRINClosePositionDetailViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return section == 0 ? 0 : style::kCardEdge;
}

QWidget* OVRINClosePositionDetailViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return section == 0 ? new platform::View : detail_parts::cardEdge(true);
}

double OVRINClosePositionDetailViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return section == 0 ? 0 : style::kCardEdge;
}

QWidget* OVRINClosePositionDetailViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    return section == 0 ? new platform::View : detail_parts::cardEdge(false);
}

void OVRINClosePositionDetailViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (path.section != 1 || path.row != kDealCloseTypeRow || !isStopOut())
        return;
    OVRINCommonTextSheetViewzqv* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(
        m_positionModel->closeReason, NSLocalizedString(QStringLiteral("Trade_Detail_Force_Close_Description")),
        NSLocalizedString(QStringLiteral("Capital_Deposit")), [] {
            platform::MainQueue::async([] {
                OVRINRouterzqv::openURLString(
                    OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                  QStringLiteral("/account/recharge")),
                    OVRINRouterzqv::currentViewController());
            });
        });
    sheet->showSheetViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}
