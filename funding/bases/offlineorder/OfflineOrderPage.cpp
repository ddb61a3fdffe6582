/*
 * Runs the page of one offline order: it follows the order's stored state, redraws when that
 * changes and offers the buttons the status allows. viewDidLoad binds drawOrder to the live state,
 * and drawOrder keeps the last good reading in m_order, which the table, the bottom area and the
 * proof form depend on. In the other direction, the buttons lead through confirmations to the
 * subclass's cancel request or proof form. Until a read succeeds m_order is null and the table has
 * no sections.
 */
#include "funding/bases/offlineorder/OfflineOrderPage.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/bases/offlineorder/OVRINRemitOrderInfoCellzqv.h"
#include "funding/bases/offlineorder/OfflineRows.h"
#include "funding/bases/offlineorder/OfflineOrderMetrics.h"
#include "ui/base/LiveBinding.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINNVAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>
#include <utility>

namespace offline_sizes = offline_order_metrics;

namespace {
// The values of u_remitStatus this page tells apart. One outside these four, such as 3, still gets
// the proof button.
constexpr qint64 kOrderPageAwaiting = 1, kOrderPageReview = 2, kOrderPageExpired = 5, kOrderPageCancelled = 7;
} // namespace

namespace offline_orders {

// For type 2 the link ends in /account/recharge/records?channleType=2.
QString orderListLink(qint64 channelType) {
    return OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                         QStringLiteral("/account/recharge/records"))
           + QStringLiteral("?channleType=%1").arg(channelType);
}

} // namespace offline_orders

OfflineOrderPage::OfflineOrderPage(qint64 remitId, bool fromRecord) : m_remitId(remitId), m_fromRecord(fromRecord) {}

// The id picks the store entry, and viewDidLoad binds to the entry of that moment, so call this
// before the view loads.
void OfflineOrderPage::setOrderId(qint64 remitId, bool fromRecord) {
    m_remitId = remitId;
    m_fromRecord = fromRecord;
}

void OfflineOrderPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    // Both kinds of row must be registered before the table first asks cellForRow, which dequeues
    // them by id.
    ovrin_registeCellWithClass<OVRINRemitOrderInfoCellzqv>(table);
    registerReceiverRow(*table);
    setTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(offline_sizes::kEstimatedRow);
    table->setBackgroundColor(theme.lightBackgroundColor);
    // The spinner shows only while the store has no answer yet; the first answer takes it down in
    // drawOrder.
    if (!orderState().isKnown())
        showHUDLoading(view());
    (new LiveBinding(*this))->show(orderState(), [this] { drawOrder(); });
}

LiveValue<OVRINResponseResultzqv>& OfflineOrderPage::orderState() {
    return FundingOrders::shared().order(orderKind(), QString::number(m_remitId));
}

// Nothing is returned here: the new reading reaches the page through the binding and drawOrder.
// Before the view is loaded the call does nothing.
void OfflineOrderPage::getDataInfo() {
    if (isViewLoaded())
        orderState().refresh(RefreshCause::OwnAction);
}

// Works in two phases told apart by m_order. While it is null, each answer is treated as the first
// one, so a success after a failed first read still builds the page.
void OfflineOrderPage::drawOrder() {
    const LiveValue<OVRINResponseResultzqv>& state = orderState();
    if (!state.isKnown())
        return;
    const OVRINResponseResultzqv& result = state.value();
    if (!m_order) {
        // The first answer: a failure is said and leaves the page empty.
        dismissHUDLoading(view());
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
            return;
        m_order = orderOf(result);
        // A successful answer can still yield no order, for instance when orderFrom finds no data
        // of the model's type. The page then stays empty.
        if (!m_order)
            return;
        buildBottomArea();
        tableView()->reloadData();
        return;
    }
    if (!result.isSuccess())
        return; // a later reading that failed: the order keeps what it shows until the server has it otherwise
    std::shared_ptr<OVRINBaseRemitModelzqv> read = orderOf(result);
    if (!read)
        return;
    // Compared before m_order is replaced, since afterwards the old status is gone. A move from 1
    // to 2 swaps Cancel and Confirm for the proof button, while 2 to 2 leaves the buttons alone.
    const bool moved = read->u_remitStatus != m_order->u_remitStatus;
    m_order = read;
    if (moved) {
        clearBottomArea();
        buildBottomArea();
    }
    // Reloads even when the status stayed the same, because other values of the order may differ.
    tableView()->reloadData();
}

void OfflineOrderPage::clearBottomArea() {
    // Loops over the addresses of the members so that each one is also set to null. deleteLater
    // leaves the deletion to the event loop, so a button can be cleared while its own click is
    // still being handled.
    for (platform::Button** button : {&m_cancel, &m_confirm, &m_record, &m_proof}) {
        if (*button)
            (*button)->deleteLater();
        *button = nullptr;
    }
    // The table's bottom may be tied to a button that is going away, so it is tied to the view
    // again. An expired or cancelled order relies on this, as buildBottomArea sets no layout for
    // it.
    ovrin_remakeLayouts(tableView(), [this](platform::ConstraintMaker& make) { make.edges().equalTo(view()); });
}

// Needs m_order to be set, and the earlier buttons cleared, because the button members are simply
// overwritten.
void OfflineOrderPage::buildBottomArea() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const qint64 status = m_order->u_remitStatus;
    platform::TableView* table = tableView();
    if (status == kOrderPageExpired || status == kOrderPageCancelled)
        return;
    if (status == kOrderPageAwaiting) {
        m_cancel = new platform::Button;
        m_cancel->setObjectName(QStringLiteral("cancelButton"));
        m_cancel->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
        m_cancel->setTitleColor(theme.titleColor);
        m_cancel->setFont(platform::Fonts::system(offline_sizes::kCancelFont, platform::FontWeight::Medium));
        m_cancel->setBorder(1, theme.titleColor);
        m_cancel->setCornerRadius(offline_sizes::kButtonCorner);
        m_confirm = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
        m_confirm->setObjectName(QStringLiteral("confirmButton"));
        m_confirm->setCornerRadius(offline_sizes::kButtonCorner);
        addEvents(m_cancel, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { showCancelConfirmation(); }));
        addEvents(m_confirm, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button*) { showPayConfirmation(); }));
        ovrin_add(view(), m_cancel);
        ovrin_add(view(), m_confirm);
        ovrin_makeLayouts(m_cancel, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(view()).offset(offline_sizes::kButtonSide);
            // Half the gap on each side of the centre, 7.5 of 15; dividing by 2.0 keeps the half.
            // In a view 375 wide, Cancel runs from 15 to 180 and Confirm from 195 to 360, 165
            // each.
            make.right().equalTo(platform::anchors(view()).centerX).offset(-offline_sizes::kButtonGap / 2.0);
            make.height().equalTo(offline_sizes::kButtonHeight);
            make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-offline_sizes::kButtonsBottom);
        });
        // The two buttons share the width, each on its side of the middle.
        ovrin_makeLayouts(m_confirm, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(view()).centerX).offset(offline_sizes::kButtonGap / 2.0);
            make.right().equalTo(view()).offset(-offline_sizes::kButtonSide);
            // Height and bottom come from Cancel, so a change to its size or position moves both.
            make.height().bottom().equalTo(m_cancel);
        });
        // The topmost control of the bottom area, where the table has to end: Cancel, or the
        // record link when there is one.
        QWidget* top = m_cancel;
        if (!m_fromRecord) {
            m_record = new platform::Button;
            m_record->setObjectName(QStringLiteral("recordButton"));
            m_record->setAttributedTitle(platform::AttributedString(
                NSLocalizedString(QStringLiteral("Deposit_Btn_Record")),
                offline_rows::attributes(platform::Fonts::system(offline_sizes::kRecordFont), theme.themeAuxiliaryColor, true)));
            addEvents(m_record, platform::ControlEvent::TouchUpInside,
                      platform::guarded(this, [this](platform::Button*) {
                          OVRINRouterzqv::openURLString(offline_orders::orderListLink(recordType()), this);
                      }));
            ovrin_add(view(), m_record);
            ovrin_makeLayouts(m_record, [this](platform::ConstraintMaker& make) {
                make.centerX().equalTo(view());
                // Cancel's top lies 15 + 42 = 57 above the safe bottom, so the link's lower edge
                // is at 62.
                make.bottom().equalTo(platform::anchors(m_cancel).top).offset(-offline_sizes::kRecordGap);
            });
            top = m_record;
        }
        // Remade rather than added to, so that the earlier bottom constraint does not stay in
        // force beside the new one.
        ovrin_remakeLayouts(table, [this, top](platform::ConstraintMaker& make) {
            make.left().right().top().equalTo(view());
            make.bottom().equalTo(platform::anchors(top).top);
        });
        return;
    }
    // Reached for every status but 1, 5 and 7. The status changes only the title; the button opens
    // the same form either way.
    m_proof = blackNormalStyle(NSLocalizedString(status == kOrderPageReview ? QStringLiteral("Remit_UserAccountInfo")
                                                                       : QStringLiteral("Remit_CheckUserInfo")));
    m_proof->setObjectName(QStringLiteral("proofButton"));
    m_proof->setCornerRadius(offline_sizes::kButtonCorner);
    addEvents(m_proof, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { openProofForm(); }));
    ovrin_add(view(), m_proof);
    ovrin_makeLayouts(m_proof, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(offline_sizes::kButtonSide);
        make.right().equalTo(view()).offset(-offline_sizes::kButtonSide);
        make.height().equalTo(offline_sizes::kButtonHeight);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-offline_sizes::kSingleBottom);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        // The table ends 10 + 42 = 52 above the safe bottom.
        make.bottom().equalTo(platform::anchors(m_proof).top);
    });
}

// The presenter's stock alert, centred: keep the order, or confirm the cancel.
void OfflineOrderPage::showCancelConfirmation() {
    auto* alert = new OVRINNVAlertViewzqv(NSLocalizedString(QStringLiteral("Remit_CancleAlert_Title")),
                                          NSLocalizedString(QStringLiteral("Remit_CancleAlert_Content")));
    // This action has no handler, so choosing it sends nothing.
    alert->addAction(NSLocalizedString(QStringLiteral("Remit_CancleAlert_Btn_Cancel")), platform::AlertView::ActionStyle::Cancel);
    alert->addAction(NSLocalizedString(QStringLiteral("Btn_Confirm")), platform::AlertView::ActionStyle::Default,
                     platform::guarded(this, [this] { cancelRemit(); }));
    alert->ovrin_qzr_showInController(this, platform::AlertPresentationController::Style::Alert);
}

// Confirming pays nothing by itself: the second action opens the same form as the proof button,
// and the first has no handler.
void OfflineOrderPage::showPayConfirmation() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Remit_OKAlert_Title")), NSLocalizedString(QStringLiteral("Remit_OKAlert_Content")),
        Qt::AlignLeft,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Remit_OKAlert_Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Remit_OKAlert_Btn_OK")), 1,
                                              platform::guarded(this, [this] { openProofForm(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

// Sends the request at once without asking; the question belongs to showCancelConfirmation.
void OfflineOrderPage::cancelRemit() {
    showHUDLoading(view());
    cancelOrder(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // After a failure the page stays open with its order and buttons unchanged; only a success
        // goes on to leave it.
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
            return;
        dismissHUDLoading(view());
        if (platform::NavigationController* nav = navigationController())
            nav->popViewController(true);
    }));
}

void OfflineOrderPage::countdownEnded() {
    // Once the time is 0 a repeated call ends here, so one countdown causes one reload.
    if (!m_order || m_order->remainingTime <= 0)
        return;
    // The summary row holds this same object, so it sees the 0 too, and the reload asks for its
    // height again. The status is not touched: Cancel and Confirm stay until a reading brings
    // another one.
    m_order->remainingTime = 0;
    tableView()->reloadData();
}

void OfflineOrderPage::openProofForm() {
    if (!m_order)
        return;
    std::shared_ptr<platform::ViewController> form = makeProofForm();
    // The subclass may answer with no form, and then nothing is pushed.
    if (!form)
        return;
    // Set before the push, which is when the flag is taken into account.
    form->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(form, true);
}

// Having no sections without an order also keeps cellForRow and heightForRow from being asked for
// rows while m_order is null.
int OfflineOrderPage::numberOfSections(platform::TableView&) { return m_order ? 2 : 0; }

int OfflineOrderPage::numberOfRows(platform::TableView&, int section) { return section == 0 ? 1 : 2; }

platform::TableViewCell* OfflineOrderPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* row = static_cast<OVRINRemitOrderInfoCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRemitOrderInfoCellzqv>(), path));
        // Rows are reused, so the callback and the order are both set on every dequeue. The
        // callback goes first, to be in place before the row receives an order to count down.
        row->onTimerEndBlock = platform::guarded(this, [this] { countdownEnded(); });
        row->setInfoModel(m_order);
        return row;
    }
    if (path.row == 0)
        return receiverRow(table, path);
    return offline_rows::tipRow(table, NSLocalizedString(QStringLiteral("Remit_Tips")), tipFontSize());
}

double OfflineOrderPage::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // The summary row's height is worked out from the order, so it changes when the countdown
    // goes. The other rows size themselves, with the estimate from viewDidLoad standing in until
    // they are measured.
    if (path.section == 0)
        return OVRINRemitOrderInfoCellzqv::heightForOrder(m_order.get());
    return platform::TableView::AutomaticDimension;
}
