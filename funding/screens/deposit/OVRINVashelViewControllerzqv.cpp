/*
 * Runs the deposit page: it collects an amount and a channel, loads the channel's terms and, on
 * Next, opens the next page or places an order, depending on how the channel opens. m_rows decides
 * the table's sections, and ovrin_updateChannelModel brings rows, cells, record button, layout and
 * terms into line after each channel change. Remittance and web payments share m_orderKey and
 * m_nextHold, so one running order blocks the other kind too. For in-app web payments, the order
 * number reported by the web page is kept until that page closes, and then leads to a question
 * about the result.
 */
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "surfaces/bases/web/WebBridgeTrust.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/bases/firstdeposit/OVRINFirstDepositQuitAlertzqv.h"
#include "funding/bases/firstdeposit/OVRINVashelFirstDepositAmountTableViewCellzqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/screens/deposit/OVRINChannelSheetViewzqv.h"
#include "funding/screens/deposit/OVRINSafeServiceViewzqv.h"
#include "funding/screens/deposit/OVRINTradingSafeSheetzqv.h"
#include "funding/screens/deposit/OVRINVashelAmountTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelCoinTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelPaxyWayTableViewCellzqv.h"
#include "funding/screens/deposit/QZRVashelH5ResultConfirmView.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/payment/ChannelHours.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/UIView+Shake.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"

#include <QJsonObject>

using namespace deposit_metrics;

namespace {

// The channel types with an order list of their own.
bool vashelHasOrderList(DepositChannelType type) {
    // Tests u_Type(), while the coin row and the Next button go by u_openType(). The two are
    // separate properties of a channel, so a new channel type may need a change in both places.
    return type == DepositChannelType::Remit || type == DepositChannelType::Usdt;
}

} // namespace

OVRINVashelViewControllerzqv::OVRINVashelViewControllerzqv() = default;

// Takes the model's money as the starting amount. In the ordinary deposit the amount cell
// overwrites it later through onAmountChangeBlock; a null model keeps the present amount.
void OVRINVashelViewControllerzqv::setModel(const OVRINFirstDepositNoviceRechargeModelPtr& model) {
    m_model = model;
    if (model)
        m_amount = model->money;
}

// May be called before or after the page loads. Before loading, the channel is only stored,
// because the record button and the other views do not exist yet; viewDidLoad applies it then.
void OVRINVashelViewControllerzqv::setChannelModel(const OVRINChannelModelPtr& channel) {
    m_channelModel = channel;
    if (m_isLoaded)
        ovrin_updateChannelModel(channel);
}

void OVRINVashelViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    m_isLoaded = true;
    // The views have to exist before ovrin_updateChannelModel runs, since it writes to the record
    // button and lays out the list against it.
    ovrin_setupViews();
    ovrin_onInitDataSource();
    m_recordButton->hide();
    ovrin_updateChannelModel(m_channelModel);
    if (m_channelModel && m_channelModel->u_openType() == DepositOpenType::Usdt)
        ovrin_getUSDTTutorial();
    // A page opened while the channel's terms could not be read reads them once the network
    // is back, the app comes to the front, or the back end answers again (its prices are
    // live again): the amount paid is filled then, never left empty.
    const auto again = [this](const platform::Notification&) {
        // The test on m_rateChannelModel makes the three notifications harmless once terms are
        // held: they ask again only while there are none. A failed request clears the field and so
        // opens this way again.
        if (!m_rateChannelModel && OVRINQuotationSocketzqv::sharedInstance().pricesLive())
            ovrin_getChannelRate();
    };
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kReachabilityChangedNotification, again);
    center.addObserver(this, platform::kAppDidBecomeActiveNotification, again);
    center.addObserver(this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification, again);
}

void OVRINVashelViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")),
                                  [] { OVRINRouterzqv::openURLString(deposit_links::history(), nullptr); });

    m_nexButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Next")));
    // The hold gets its button here, before a tap can reach the methods that hold or release it.
    m_nextHold.setButton(m_nexButton);
    m_nexButton->setObjectName(QStringLiteral("nexButton"));
    addEvents(m_nexButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    m_recordButton = createButtonWithText(
        QString(), theme.themeAuxiliaryColor, platform::Fonts::system(kRecordFont, platform::FontWeight::Medium),
        platform::guarded(this, [this](platform::Button*) { ovrin_onRecordListAction(); }));
    m_recordButton->setObjectName(QStringLiteral("recordButton"));
    m_hairline = new platform::View;
    m_hairline->setBackgroundColor(theme.separatorColor);
    m_safeView = new OVRINSafeServiceViewzqv;
    m_safeView->setObjectName(QStringLiteral("safeView"));
    m_safeView->block = platform::guarded(this, [this] {
        auto* sheet = new OVRINTradingSafeSheetzqv(false);
        sheet->serviceBlock = platform::guarded(this, [this] { ovrin_gotoDefaultCustomServiceController(this); });
        sheet->showSheetViewStyleOnParentController(this);
    });

    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Only an estimate for rows not yet measured; the real heights come from the cells' own
    // constraints.
    table->setEstimatedRowHeight(kEstimatedChannelRow);
    ovrin_registeCellWithClass<OVRINVashelPaxyWayTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINVashelAmountTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINVashelFirstDepositAmountTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINVashelCoinTableViewCellzqv>(table);

    ovrin_add(view(), m_nexButton);
    ovrin_add(view(), m_recordButton);
    ovrin_add(view(), m_hairline);
    ovrin_add(view(), m_safeView);
    ovrin_makeLayouts(m_nexButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kNextSide);
        make.right().equalTo(view()).offset(-kNextSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kNextBottom);
        make.height().equalTo(kNextHeight);
    });
    // The record button is placed above Next even while hidden. layoutList decides whether the
    // table ends above it or above Next.
    ovrin_makeLayouts(m_recordButton, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nexButton);
        make.bottom().equalTo(platform::anchors(m_nexButton).top).offset(-kRecordGap);
    });
    layoutList();
}

// Lays out the table, the hairline and the safety strip around the buttons. It has to run again
// whenever the record button is shown or hidden, as its visibility decides where the table ends.
void OVRINVashelViewControllerzqv::layoutList() {
    platform::TableView* table = tableView();
    const bool record = m_recordButton && !m_recordButton->isHidden();
    QWidget* above = record ? static_cast<QWidget*>(m_recordButton) : static_cast<QWidget*>(m_nexButton);
    // Remade and not added to, because the view that the bottom edge refers to can change between
    // calls; the old constraint would otherwise pull against the new one.
    ovrin_remakeLayouts(table, [this, above](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(above).top).offset(-kRecordGap);
    });
    ovrin_remakeLayouts(m_hairline, [this, table](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(table).bottom);
        make.height().equalTo(0.5);
    });
    // The strip is placed inside the table's lower edge, so it lies over the list and takes no
    // height from it.
    ovrin_remakeLayouts(m_safeView, [this, table](platform::ConstraintMaker& make) {
        make.left().equalTo(view());
        make.bottom().equalTo(platform::anchors(table).bottom).offset(-kSafeStripBottom);
        make.size().equalTo(m_safeView->intrinsicContentSize());
    });
}

// Rebuilds the section list from the kind of deposit and the channel. The position in m_rows is
// the section number, so the order here is the order on screen. PaymentWay has to stay last when
// there is no channel, because numberOfSections then leaves out the last entry.
void OVRINVashelViewControllerzqv::ovrin_onInitDataSource() {
    m_rows.clear();
    m_rows.append(m_isActivityDeposit ? Row::ActivityAmount : Row::Amount);
    m_rows.append(Row::PaymentWay);
    if (m_channelModel && m_channelModel->u_openType() == DepositOpenType::Usdt)
        m_rows.append(Row::Coin);
}

// Brings the whole page into line with a channel. It is called on load and after each later
// change, and the order matters: the sections are rebuilt before the reload that reads them, and
// the layout follows the change of the record button.
void OVRINVashelViewControllerzqv::ovrin_updateChannelModel(const OVRINChannelModelPtr& channel) {
    // A null channel counts as Other, which has no order list, so the record button is hidden.
    const DepositChannelType type = channel ? channel->u_Type() : DepositChannelType::Other;
    if (vashelHasOrderList(type)) {
        const QString title = NSLocalizedString(type == DepositChannelType::Remit ? QStringLiteral("Deposit_Btn_Record")
                                                                                  : QStringLiteral("USDT_Btn_Record"));
        platform::TextAttributes underlined;
        underlined.underline = true;
        m_recordButton->setAttributedTitle(platform::AttributedString(
            title, underlined.withColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor)
                       .withFont(platform::Fonts::system(kRecordFont, platform::FontWeight::Medium))));
        m_recordButton->show();
    } else {
        m_recordButton->hide();
    }
    ovrin_onInitDataSource();
    tableView()->reloadData();
    // On the first load the table may not have made this cell yet; setAmountCell then passes the
    // channel on when the cell appears.
    if (m_amountCell)
        m_amountCell->ovrin_updateChannelModel(channel);
    layoutList();
    ovrin_getChannelRate();
}

// Asks for the terms of the present channel and gives them to the amount cell in use. Without a
// channel it does nothing. It is called on each channel change and by the observers set in
// viewDidLoad.
void OVRINVashelViewControllerzqv::ovrin_getChannelRate() {
    if (!m_channelModel)
        return;
    // The ticket tells apart two requests for the same channel, which the comparison of channels
    // below cannot do: only the answer to the latest one is used.
    const platform::LatestRequest::Ticket ticket = m_rateRequest.next();
    // The captured pointer keeps the asked channel alive and is compared by identity, so a new
    // model object counts as another channel even if its id is the same.
    const OVRINChannelModelPtr asked = m_channelModel;
    OVRINVashelNetServicezqv::ovrin_getChannelRateWithChannelId<OVRINChannelRateModelPtr>(
        asked->channelId, platform::guarded(this, [this, ticket, asked](const OVRINResponseResultzqv& result) {
            // An answer for an earlier channel is dropped: the page shows another one now.
            if (!ticket.isCurrent() || asked != m_channelModel)
                return;
            const auto* rate = result.responseDataAs<OVRINChannelRateModelPtr>();
            if (!result.isSuccess() || !rate || !*rate) {
                // Clearing the terms lets the observers from viewDidLoad ask again; with a value
                // left here they would take the terms as known.
                m_rateChannelModel = nullptr;
                if (!result.responseMessage.isEmpty())
                    showHUDMessage(view(), result.responseMessage);
                return;
            }
            m_rateChannelModel = *rate;
            // The channel's terms came back from the server: only now does the strip say "safe".
            if (m_safeView)
                m_safeView->showChecked();
            // Only one of the two amount cells is used on a page, chosen by m_isActivityDeposit
            // just as in ovrin_onInitDataSource. The cell may not exist yet when the answer comes,
            // hence the null tests.
            if (m_isActivityDeposit) {
                if (m_firstDepositAmountCell)
                    m_firstDepositAmountCell->updateChanneRate(m_rateChannelModel, m_channelModel);
            } else if (m_amountCell) {
                m_amountCell->updateChanneRate(m_rateChannelModel, m_channelModel);
            }
            // The new terms can change the height of the amount cell. Updating the heights avoids
            // a full reload, which would dequeue the cells again.
            tableView()->updateRowHeights(false);
        }));
}

// Stores the two links behind the coin card. Nothing is redrawn when they arrive, because the
// card's callbacks read them at the tap.
void OVRINVashelViewControllerzqv::ovrin_getUSDTTutorial() {
    OVRINUSDTNetServicezqv::ovrin_getTutorialWithCompletionBlock(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the tutorial link stays hidden
            const QJsonObject data = result.responseJson().toObject();
            m_coinVideoUrl = data.value(QStringLiteral("videoUrl")).toString();
            m_coinBuyUrl = data.value(QStringLiteral("url")).toString();
        }));
}

// Remembers the amount cell and gives it the channel at once, since the cell can be made after
// ovrin_updateChannelModel has already run.
void OVRINVashelViewControllerzqv::setAmountCell(OVRINVashelAmountTableViewCellzqv* cell) {
    m_amountCell = cell;
    if (cell && m_channelModel)
        cell->ovrin_updateChannelModel(m_channelModel);
}

int OVRINVashelViewControllerzqv::numberOfSections(platform::TableView&) {
    // Without a channel the payment row is left out: two entries give one section. With a channel
    // all entries count, two normally and three with the coin card. Before m_rows is filled, 0 - 1
    // would give -1, which qMax raises to 0.
    return qMax(0, m_channelModel ? int(m_rows.size()) : int(m_rows.size()) - 1);
}

int OVRINVashelViewControllerzqv::numberOfRows(platform::TableView&, int) { return 1; }

// Each row gets its height from its constraints, so every cell used here has to be constrained
// from top to bottom.
double OVRINVashelViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

// Dequeues the cell for a section and sets its model and callbacks again each time, because a
// reused cell may still carry earlier ones. The amount and payment cells are also remembered, so
// that answers and refusals can reach them without a reload.
platform::TableViewCell* OVRINVashelViewControllerzqv::cellForRow(platform::TableView& table,
                                                                  const platform::IndexPath& path) {
    // An index beyond m_rows falls back to the payment row, so the method still returns a cell.
    const Row row = m_rows.value(path.section, Row::PaymentWay);
    switch (row) {
    case Row::Amount: {
        auto* cell = static_cast<OVRINVashelAmountTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINVashelAmountTableViewCellzqv>(), path));
        cell->setFirstRechargeModel(m_model);
        // This callback keeps m_amount, the value Next sends, equal to what the cell reports. The
        // row heights are updated as well, since the cell's content can grow or shrink with the
        // amount.
        cell->onAmountChangeBlock = platform::guarded(this, [this](const QString& amount) {
            m_amount = amount;
            tableView()->updateRowHeights(false);
        });
        // The channel is handed over only when the table supplies a different cell object; a cell
        // already known gets its channel from ovrin_updateChannelModel.
        if (m_amountCell != cell)
            setAmountCell(cell);
        return cell;
    }
    case Row::ActivityAmount: {
        auto* cell = static_cast<OVRINVashelFirstDepositAmountTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINVashelFirstDepositAmountTableViewCellzqv>(), path));
        // No change callback is set here, unlike for the ordinary amount cell: in an activity
        // deposit the amount is the one setModel took from the model.
        cell->setModel(m_model);
        cell->setBonusTag(m_bonusTag);
        m_firstDepositAmountCell = cell;
        return cell;
    }
    case Row::Coin: {
        auto* cell = static_cast<OVRINVashelCoinTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINVashelCoinTableViewCellzqv>(), path));
        // The link is read when the user taps, so one that arrives after the cell was set up still
        // works. While it is empty the tap does nothing.
        cell->buyBlock = platform::guarded(this, [this] {
            if (!m_coinBuyUrl.isEmpty())
                OVRINRouterzqv::openURLString(m_coinBuyUrl, nullptr);
        });
        cell->videoBlock = platform::guarded(this, [this] {
            if (!m_coinVideoUrl.isEmpty())
                OVRINRouterzqv::openURLString(m_coinVideoUrl, nullptr);
        });
        return cell;
    }
    case Row::PaymentWay:
        break;
    }
    auto* cell = static_cast<OVRINVashelPaxyWayTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINVashelPaxyWayTableViewCellzqv>(), path));
    cell->setChannelModel(m_channelModel);
    // Set in both directions because the cell can be reused. It matches ovrin_showChannelSheet,
    // which refuses to open in an activity deposit.
    cell->exchangeImageV()->setVisible(!m_isActivityDeposit);
    m_paxyWayCell = cell;
    return cell;
}

void OVRINVashelViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (m_rows.value(path.section) == Row::PaymentWay)
        ovrin_showChannelSheet();
}

// Offers the channels and applies the chosen one through setChannelModel, which refreshes the
// page. An activity deposit keeps its channel, and an empty list opens nothing.
void OVRINVashelViewControllerzqv::ovrin_showChannelSheet() {
    if (m_isActivityDeposit || m_channels.isEmpty())
        return;
    auto* sheet = new OVRINChannelSheetViewzqv;
    sheet->selectIndexBlock = platform::guarded(this, [this](qint64 index) {
        // The index is checked against m_channels as it stands at the time of the choice, because
        // the list may have changed while the sheet was open.
        if (index >= 0 && index < m_channels.size())
            setChannelModel(m_channels.at(index));
    });
    QList<OVRINPaymentChannelEntry> entries;
    for (const OVRINChannelModelPtr& channel : std::as_const(m_channels))
        entries.append(channel);
    // indexOf gives -1 when the present channel is not in the list, so the sheet is then told of
    // no matching entry.
    sheet->handleChannels(entries, m_channels.indexOf(m_channelModel));
    sheet->showSheetViewStyleOnParentController(this);
}

// Checks the channel, then the amount, then the opening hours, and stops at the first that fails.
// The channel comes first because the later steps read from it. Only when all three pass does the
// way the channel opens decide what happens.
void OVRINVashelViewControllerzqv::ovrin_onNextButtonAction() {
    if (!m_channelModel) {
        if (m_paxyWayCell)
            ovrin_shake(m_paxyWayCell);
        return;
    }
    if (m_amount.isEmpty()) {
        // Refused at the amount, which says one is needed.
        if (m_amountCell) {
            m_amountCell->refuseMissingAmount();
            ovrin_shake(m_amountCell);
        }
        return;
    }
    // A channel takes orders in its own hours only: outside them it is refused at its row,
    // with the hours named.
    if (!channel_hours::isOpenAt(m_channelModel->showPeriod, platform::Clock::now())) {
        if (m_paxyWayCell)
            ovrin_shake(m_paxyWayCell);
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("Deposit_Channel_Closed_Now")).arg(m_channelModel->showPeriod));
        return;
    }
    // Card and USDT channels only carry the amount on to another page. Remittance and web payments
    // place an order from here, which is why those two go through the order key and the hold on
    // Next.
    switch (m_channelModel->u_openType()) {
    case DepositOpenType::Card:
        OVRINRouterzqv::openURLString(deposit_links::cardDeposit(*m_channelModel, m_amount), this);
        break;
    case DepositOpenType::Remit:
        addRemittance();
        break;
    case DepositOpenType::Usdt:
        OVRINRouterzqv::openURLString(deposit_links::usdtNetworks(*m_channelModel, m_amount), this);
        break;
    case DepositOpenType::WebPage:
        doH5Recharge(false);
        break;
    case DepositOpenType::Browser:
        doH5Recharge(true);
        break;
    case DepositOpenType::None:
        break;
    }
}

// Tells the hold that the user is back. This is the other half of holdUntilBack(): after a
// successful order Next stays held until the page appears again.
void OVRINVashelViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    m_nextHold.pageAppears();
}

// Places a remittance order and opens its page. The hold begins before the request, is released if
// the order fails so that the user can try again, and otherwise lasts until the page reappears.
void OVRINVashelViewControllerzqv::addRemittance() {
    // One remittance order per tap: Next is held off from the tap until the user is back.
    if (m_orderKey.isWaiting() || m_nextHold.isHeld())
        return;
    const QString key = m_orderKey.take(QString::number(m_channelModel->channelId));
    m_nextHold.hold();
    showHUDLoading(view());
    // A strong reference keeps the controller alive until the answer, so the order key and the
    // hold are settled even if the user has left the page. It requires the controller to be owned
    // by a shared_ptr.
    auto self = std::static_pointer_cast<OVRINVashelViewControllerzqv>(sharedFromThis());
    FundingOrders::shared().addRemittance(
        m_channelModel->channelId, m_amount, key,
        [self](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(self->view());
            // The key is told of the answer before success or failure is looked at, so both
            // outcomes end the wait; a key left waiting would turn away the next tap.
            self->m_orderKey.answered(result);
            if (OVRINBaseNetServicezqv::tellIfFailed(result, self->view())) {
                self->m_nextHold.release();
                return;
            }
            self->m_nextHold.holdUntilBack();
            // JSON numbers are read as doubles, so an id is exact up to 2^53, or 9007199254740992.
            // An id sent as a string would read as 0.
            const qint64 remitId = qint64(result.responseJson().toObject().value(QStringLiteral("id")).toDouble());
            OVRINRouterzqv::openURLString(deposit_links::remittanceOrder(remitId), self.get());
        });
}

// Asks for a payment address, then opens it in the browser if external is true, or in an in-app
// web page otherwise. Only the in-app page gets handlers for script messages and for closing, so
// the question about the result belongs to that path alone.
void OVRINVashelViewControllerzqv::doH5Recharge(bool external) {
    // One payment order per tap, as for a remittance.
    if (m_orderKey.isWaiting() || m_nextHold.isHeld())
        return;
    const QString key = m_orderKey.take(QString::number(m_channelModel->channelId));
    m_nextHold.hold();
    showHUDLoading(view());
    // A new payment starts without the order number of an earlier one.
    m_h5OrderNo.clear();
    auto self = std::static_pointer_cast<OVRINVashelViewControllerzqv>(sharedFromThis());
    // The amount is copied at the tap, so the request and the logged event agree even if the user
    // edits the field while the answer is on its way.
    const QString amount = m_amount;
    OVRINVashelNetServicezqv::ovrin_getH5PayAddressWithChannelId(
        m_channelModel->channelId, amount,
        [self, external, amount](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(self->view());
            self->m_orderKey.answered(result);
            const QJsonValue data = result.responseJson();
            // A successful answer without a JSON object has no address to open, so it is treated
            // as a failure and Next is released.
            if (!result.isSuccess() || !data.isObject()) {
                self->m_nextHold.release();
                showHUDMessage(self->view(), result.responseMessage);
                return;
            }
            const QUrl address(data.toObject().value(QStringLiteral("openAddress")).toString());
            if (external) {
                // Without a browser to take the page the user is told so, with its link to
                // hand: nothing happening at all would leave them waiting.
                if (!platform::ExternalApps::shared().canOpenURL(address) ||
                    !platform::ExternalApps::shared().openURL(address)) {
                    self->m_nextHold.release();
                    platform::Pasteboard::general().setString(address.toString());
                    showHUDMessage(self->view(), NSLocalizedString(QStringLiteral("Deposit_Browser_NotOpened")));
                    return;
                }
                self->m_nextHold.holdUntilBack();
            } else {
                self->m_nextHold.holdUntilBack();
                OVRINWebViewControllerzqv::Ptr page = OVRINWebViewControllerzqv::initWithURL(address);
                page->setHidesBottomBarWhenPushed(true);
                // Script messages can arrive while the web page lives. The weak pointer keeps this
                // handler from owning the controller, and a message that finds it gone is dropped.
                std::weak_ptr<OVRINVashelViewControllerzqv> weak = self;
                page->didReceiveScriptMessageBlock = [weak](const platform::ScriptMessage& message) {
                    if (auto owner = weak.lock())
                        owner->ovrin_handleScriptMessage(message);
                };
                // The close handler holds the page until the payment web page is gone.
                page->onPageCloseBlock = [self] { self->ovrin_handleWebPageClosed(); };
                if (platform::NavigationController* nav = self->navigationController())
                    nav->pushViewController(page, true);
            }
            // Reached only after the earlier exits, so a failed request or a browser that did not
            // open is not logged as a deposit.
            OVRINAnalyticszqv::logEvent(
                QStringLiteral("deposit"),
                {{QStringLiteral("channel"), external ? QStringLiteral("H5_EXTERNAL") : QStringLiteral("H5")},
                 {QStringLiteral("amount"), amount.isNull() ? QStringLiteral("") : amount}});
        },
        key);
}

// Takes the order number from a "rechargeEvent" message; other names and bodies that are not
// objects are ignored. The number is only stored here and is used when the web page closes.
void OVRINVashelViewControllerzqv::ovrin_handleScriptMessage(const platform::ScriptMessage& message) {
    if (message.name != QLatin1String("rechargeEvent") || !message.body.isObject())
        return;
    // Only a page of the app's web domain names the order.
    if (!web_bridge::isAppWebPage(message.frameUrl))
        return;
    // A later message replaces the number. One without orderNo leaves it empty, and then no
    // question follows on closing.
    m_h5OrderNo = message.body.toObject().value(QStringLiteral("orderNo")).toString();
}

// Asks about the result once the payment page is gone, and opens the order's status if the user
// confirms. With no order number reported there is nothing to look up, so nothing is shown.
void OVRINVashelViewControllerzqv::ovrin_handleWebPageClosed() {
    if (m_h5OrderNo.isEmpty())
        return;
    // The question is asked once for the order.
    const QString orderNo = m_h5OrderNo;
    // The number is cleared before the alert is shown, and the alert works from its own copy, so
    // closing again cannot ask twice.
    m_h5OrderNo.clear();
    QPointer<OVRINVashelViewControllerzqv> self(this);
    QZRVashelH5ResultConfirmView::showAlertViewOnParentView(view(), [self, orderNo] {
        if (self)
            OVRINRouterzqv::openURLString(deposit_links::depositStatus(orderNo), self);
    });
}

// Passes the channel's numeric type to the order list, so the same button opens the list for
// remittances or for USDT.
void OVRINVashelViewControllerzqv::ovrin_onRecordListAction() {
    if (!m_channelModel)
        return;
    OVRINRouterzqv::openURLString(deposit_links::orderList(qint64(m_channelModel->u_Type())), this);
}

// Returning false stops the back button from leaving at once. In an activity deposit the alert
// decides: giving up pops the page, and otherwise the user stays. Other deposits leave without a
// question.
bool OVRINVashelViewControllerzqv::navigationShouldPopOnBackButton() {
    if (!m_isActivityDeposit)
        return true;
    auto* alert = new OVRINFirstDepositQuitAlertzqv;
    alert->giveupBlock = platform::guarded(this, [this] {
        if (platform::NavigationController* nav = navigationController())
            nav->popViewController(true);
    });
    alert->showAlertViewStyleOnParentController(this);
    return false;
}

OVRINVashelAmountTableViewCellzqv* OVRINVashelViewControllerzqv::amountCell() const { return m_amountCell; }

OVRINVashelFirstDepositAmountTableViewCellzqv* OVRINVashelViewControllerzqv::firstDepositAmountCell() const {
    return m_firstDepositAmountCell;
}

OVRINVashelPaxyWayTableViewCellzqv* OVRINVashelViewControllerzqv::paxyWayCell() const { return m_paxyWayCell; }
