/*
 * Builds and drives the page of one open position around a shared record, m_positionModel, which
 * stays null until the book's detail has a value. showDetail() puts that record in place and draws
 * from it; ticks, a saved stop change and a partial close then write into the same object and
 * redraw. setupView() has to register the cells before the table reloads and create the price view
 * before the binding starts, since showDetail() draws into both. The page ends through leave(),
 * reached from the position list or from the close sheet.
 */
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/book/TradeBook.h"
#include "trade/screens/dealdetail/DetailPageParts.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"
#include "trade/screens/dealdetail/OVRINPositionDetailPriceViewzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/screens/position/OVRINPositionCloseViewzqv.h"
#include "trade/screens/position/OVRINPositionSettingViewzqv.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/NotLiveSign.h"
#include "ui/state/UIView+PageLoad.h"

namespace {

namespace style = detail_style;

// Counts cases 0 to 5 of factRow(). The coupon row, when there is one, follows as row 6, so a new
// fixed row needs a higher count here as well as its own case there.
constexpr int kPositionFactRows = 6;

} // namespace

OVRINPositionDetailViewControllerzqv::OVRINPositionDetailViewControllerzqv(const OVRINTradePositionModelzqv& position)
    : OVRINBaseQuotationDetailViewControllerzqv(position.symbol, position.symbolDesc),
      m_isVoucher(position.u_voucher()) {
    // A coupon position is keyed by its voucher order number, any other by its order id as text
    // (1024 becomes "1024"). detailState() passes the key together with m_isVoucher, so the two
    // have to agree.
    m_orderIdOrVoucherNo = m_isVoucher ? position.voucherOrderNo : QString::number(position.orderId);
    detail_parts::configTitleView(this, position.direction, position.symbol, position.symbolDesc);
}

// leave() removes the delegate too, but a page can be destroyed without leave() having run, and
// the manager was given a plain pointer to it.
OVRINPositionDetailViewControllerzqv::~OVRINPositionDetailViewControllerzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

void OVRINPositionDetailViewControllerzqv::setupView() {
    OVRINBaseQuotationDetailViewControllerzqv::setupView();
    platform::View* root = view();

    // Foot buttons: a coupon position can only be closed, across the whole foot.
    m_closeButton = detail_parts::footButton(NSLocalizedString(QStringLiteral("Position_Close")));
    m_closeButton->setObjectName(QStringLiteral("detailCloseButton"));
    // The button actions hold a guarded pointer that reads null once the page is gone. A strong
    // one would let the page's own buttons keep the page alive.
    QPointer<OVRINPositionDetailViewControllerzqv> self(this);
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseAction();
    });
    ovrin_add(root, m_closeButton);
    // For a coupon position m_settingButton stays null, so code that touches the foot buttons has
    // to test for it, as showDetail() does.
    if (!m_isVoucher) {
        m_settingButton = detail_parts::footButton(QStringLiteral("%1/%2").arg(
            NSLocalizedString(QStringLiteral("Position_SL")), NSLocalizedString(QStringLiteral("Position_TP"))));
        m_settingButton->setObjectName(QStringLiteral("detailSettingButton"));
        m_settingButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
            if (self)
                self->ovrin_onSettingAction();
        });
        ovrin_add(root, m_settingButton);
    }
    detail_parts::layoutFootButtons(root, m_settingButton, m_closeButton);

    // Chart: a tap on the candles or the full-screen button opens the landscape chart;
    // other events are the chart's own.
    OVRINChartContentViewzqv* chart = detail_parts::makeChart(this, root->width(), [self](ChartEvent event) {
        if (self && event == ChartEvent::FullScreen)
            self->presentLandscapeChart();
    });
    setChartContentView(chart);
    platform::ActivityIndicator* indicator = indicatorView();
    ovrin_add(chart, indicator);
    ovrin_makeLayouts(indicator, [chart](platform::ConstraintMaker& make) { make.center().equalTo(chart); });

    // Table with the header and the chart scrolling above the rows.
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINPositionDetailCell>(table);
    ovrin_registeCellWithClass<OVRINPositionDetailProfitCellzqv>(table);
    // From here on numberOfSections() answers 2 instead of 0. The flag follows the registration
    // because cellForRow() dequeues by the ids of these two classes.
    m_rowsReady = true;
    // The table ends at the close button, which both kinds of position have, and not at the stop
    // button, which a coupon position lacks.
    ovrin_remakeLayouts(table, [this, root](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(root);
        make.bottom().equalTo(platform::anchors(m_closeButton).top);
    });
    m_detailPriceView = new OVRINPositionDetailPriceViewzqv;
    platform::View* header = detail_parts::chartHeader(m_detailPriceView, chart);
    table->setTableHeaderView(header);
    table->setEstimatedRowHeight(style::kEstimatedRow);
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);

    // The chart starts on the period its time view already has selected; with none selected, no
    // update is requested here.
    if (const OVRINKLineTypeModelzqv::Ptr period = chart->timeView()->selectedTimeViewModel())
        updateKline(period->code, 0);
    // m_positionModel is still null at this point, so the first rows are drawn from the default
    // record in factRow().
    table->reloadData();
    m_detailPriceView->setPositionModel(m_positionModel);
    // Ticks and rates reprice the position in place: the manager tells of each.
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    m_live = new LiveBinding(*this);
    m_live->show(detailState(), [this] { showDetail(); });
    // A read already under way is left to finish, and its result reaches showDetail() through the
    // binding above. Otherwise the detail is asked for even if the book still holds a value from
    // an earlier visit.
    if (!detailState().isReading())
        detailState().refresh(RefreshCause::Shown);
    // Under the navigation bar while the prices or the positions are not live; the price
    // and profit redraw.
    live_prices::addSign(
        *view(),
        [this](bool) {
            if (m_detailPriceView)
                m_detailPriceView->setPositionModel(m_positionModel);
            if (tableView())
                tableView()->reloadData();
        },
        nullptr, {kit::NotLiveSign::stateSource(TradeBook::shared().positions())});
}

// The key is ignored: the refresh goes to the position this page was opened for.
void OVRINPositionDetailViewControllerzqv::ovrin_getPositionDetailWithOrderID(const QString& key) {
    Q_UNUSED(key);
    detailState().refresh(RefreshCause::OwnAction);
}

// The entry is looked up on each use and no reference is stored, so the key and the coupon flag
// must not change while the page lives.
LiveValue<OVRINTradePositionDetailModelPtr>& OVRINPositionDetailViewControllerzqv::detailState() {
    return TradeBook::shared().positionDetail(m_orderIdOrVoucherNo, m_isVoucher);
}

// Sorts the detail into three cases: no value yet shows the loading view, no value after a failure
// shows the error page with a retry, and a value fills the page. The value is tested first, so a
// failed refresh does not cover a record the book still holds.
void OVRINPositionDetailViewControllerzqv::showDetail() {
    platform::View* root = viewIfLoaded();
    LiveValue<OVRINTradePositionDetailModelPtr>& detail = detailState();
    if (!detail.value()) {
        if (!root)
            return;
        if (detail.status() != LiveStatus::Failed) {
            ovrin_displayLoadingView(root);
            return;
        }
        QPointer<OVRINPositionDetailViewControllerzqv> weak(this);
        ovrin_displayPageLoading(root, OVRINPageLoadConfigzqv::failedConfig([weak] {
                                     if (weak)
                                         weak->detailState().refresh(RefreshCause::OwnAction);
                                 }));
        return;
    }
    const OVRINTradePositionDetailModelPtr position = detail.value();
    // Has to be read before the assignment below. It tells the first record from later ones, so
    // that following the list and logging the visit happen once per page.
    const bool first = !m_positionModel;
    // Only the pointer is copied, so ticks and edits written through m_positionModel change the
    // object the book's entry handed out. A refresh that brings a new object replaces it here.
    m_positionModel = position;
    if (OVRINChartContentViewzqv* chart = chartContentView()) {
        chart->setQuotationDecimalPlaces(position->priceScale);
        // Adding to "0" leaves the amount as it is; the call is made for its last argument, the
        // same price scale the chart was just given.
        chart->setOpenPrice(decimal::add(QStringLiteral("0"), position->openPrice, int(position->priceScale)));
    }
    if (m_detailPriceView)
        m_detailPriceView->setPositionModel(position);
    // While trading is closed the buttons fade to half but still take taps, and a tap then brings
    // the alert with the next opening time.
    const double alpha = position->tradeOpen ? 1.0 : 0.5;
    for (platform::Button* button : {m_settingButton.data(), m_closeButton.data()})
        if (button)
            button->setAlpha(alpha);
    if (root) {
        tableView()->reloadData();
        ovrin_dismissLoadingView(root);
    }
    // The list is followed by order id, taken from the detail record, because the page's own key
    // may be a voucher number.
    if (!first)
        return;
    // Once the server has closed the position (anywhere: a stop, another device), the page goes.
    m_live->leaveWhenEnded(TradeBook::shared().positions(), TradeBook::key(position->orderId), [this] { leave(); });
    OVRINAnalyticszqv::logEvent(QStringLiteral("view_order_detail"),
                                {{QStringLiteral("symbolId"), position->symbol.isNull() ? QString("") : position->symbol},
                                 {QStringLiteral("symbolName"), position->symbolDesc.isNull() ? QString("") : position->symbolDesc}});
}

// The manager reports positions other than this one too, so they are filtered by order id. A tick
// that comes before the detail is dropped, as there is no record to update yet. The price view and
// the profit cell are set directly, which spares a table reload on each tick.
void OVRINPositionDetailViewControllerzqv::ovrin_onMTAccountManagerPositionChanged(
    const OVRINTradePositionModelPtr& position) {
    if (!position || !m_positionModel || position->orderId != m_positionModel->orderId)
        return;
    // The record is updated in place, not exchanged, so the callbacks of an open stop or close
    // sheet, which captured this pointer, still write to the record on screen.
    m_positionModel->syncPosition(*position);
    if (m_detailPriceView)
        m_detailPriceView->setPositionModel(m_positionModel);
    if (m_profitCell)
        m_profitCell->setPositionModel(m_positionModel);
}

// On top of the stack the page is popped with animation; covered by others, it is filtered out
// without one. With the stack A, this page, B, the user stays on B and going back leads to A.
void OVRINPositionDetailViewControllerzqv::leave() {
    // A whole close from the page's sheet is told twice: by the list and by the sheet.
    if (m_left)
        return;
    // Set before the stack is touched, so a second call that arrives while the page is being
    // removed returns above.
    m_left = true;
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // The local list holds the pages strongly, so this one stays alive until the function returns,
    // even when the navigation controller lets go of it.
    const QList<platform::ViewController::Ptr> stack = nav->viewControllers();
    if (!stack.isEmpty() && stack.last().get() == this) {
        nav->popViewController(true);
        return;
    }
    QList<platform::ViewController::Ptr> kept;
    for (const platform::ViewController::Ptr& page : stack)
        if (page.get() != this)
            kept.append(page);
    // An equal size means the page was not on this stack, which is then left alone.
    if (kept.size() != stack.size())
        nav->setViewControllers(kept, false);
}

void OVRINPositionDetailViewControllerzqv::showMarketClosed() {
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(m_positionModel ? qint64(m_positionModel->nextOpenTime) : 0, this);
}

// A page whose detail has not arrived takes the same way out as a closed market, so below the test
// the record is known to be there and open for trading.
void OVRINPositionDetailViewControllerzqv::ovrin_onSettingAction() {
    if (!m_positionModel || !m_positionModel->tradeOpen) {
        showMarketClosed();
        return;
    }
    // Held strongly, unlike in the button actions: the sheet may answer after the page has left
    // its stack, and the callback still uses the page.
    auto self = std::static_pointer_cast<OVRINPositionDetailViewControllerzqv>(shared_from_this());
    const OVRINTradePositionDetailModelPtr position = m_positionModel;
    OVRINPositionSettingViewzqv::showPositionEdit(position, this, [self, position](const OVRINTradePositionModelPtr& saved) {
        if (!saved)
            return;
        // Only the two stops are taken over; the other fields keep what the detail and the ticks
        // brought. A null record, tested above, changes nothing.
        position->sl = saved->sl;
        position->tp = saved->tp;
        if (self->isViewLoaded())
            self->tableView()->reloadData();
    });
}

void OVRINPositionDetailViewControllerzqv::ovrin_onCloseAction() {
    if (!m_positionModel || !m_positionModel->tradeOpen) {
        showMarketClosed();
        return;
    }
    auto self = std::static_pointer_cast<OVRINPositionDetailViewControllerzqv>(shared_from_this());
    const OVRINTradePositionDetailModelPtr position = m_positionModel;
    // The callback gets the closed lots as text. If they cover the whole volume the page leaves;
    // otherwise it stays with the remainder, so closing 0.2 of 0.5 lots leaves 0.3 in the record
    // and in the lots row.
    OVRINPositionCloseViewzqv::showPositionClose(position, false, this, [self, position](const QString& lots) {
        if (closesWholeVolume(position->volume, lots)) {
            self->leave();
            return;
        }
        position->volume = decimal::subtract(position->volume, lots);
        if (self->isViewLoaded())
            self->tableView()->reloadData();
    });
}

// ---- table ---------------------------------------------------------------------------------

int OVRINPositionDetailViewControllerzqv::numberOfSections(platform::TableView&) { return m_rowsReady ? 2 : 0; }

// Section 0 is the single profit cell, section 1 the facts: six rows, or seven with a bound
// coupon. The coupon test has to match the one in factRow(), or the last row would come out empty.
int OVRINPositionDetailViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    if (section == 0)
        return 1;
    return kPositionFactRows + (m_positionModel && m_positionModel->u_bindRedpackage ? 1 : 0);
}

std::pair<QString, QString> OVRINPositionDetailViewControllerzqv::factRow(int row) const {
    // Before the detail arrives a default-constructed record is read, so the fixed rows already
    // show their titles. The titles returned here are keys; cellForRow() translates them.
    const OVRINTradePositionDetailModelzqv shown = m_positionModel ? *m_positionModel : OVRINTradePositionDetailModelzqv{};
    switch (row) {
    case 0:
        return {QStringLiteral("Position_OrderNo"), QString::number(shown.orderId)};
    case 1:
        return {QStringLiteral("Position_Detail_SLTPPrice"), position_texts::stopsText(shown.sl, shown.tp)};
    case 2:
        return {QStringLiteral("Deal_Lot"), shown.volume};
    case 3:
        return {QStringLiteral("Position_OpenTime"), OVRINDateFormatterzqv::stringFromTimeInteval(shown.openTime)};
    case 4:
        return {QStringLiteral("Position_OpenReason"), shown.openReason};
    case 5:
        return {QStringLiteral("Capital_Margin"), OVRINQuotationUtilzqv::currencyString(shown.margin)};
    default:
        break;
    }
    // Row 6 ends up here. An empty pair is returned when no coupon is bound, so that its name and
    // reward are not read through a null pointer.
    if (!shown.u_bindRedpackage)
        return {};
    return {QStringLiteral("Me_Coupons"),
            QStringLiteral("%1%2%3").arg(shown.u_bindRedpackage->name, QStringLiteral(" "),
                                         OVRINQuotationUtilzqv::currencyString(shown.u_bindRedpackage->rewardMoney))};
}

platform::TableViewCell* OVRINPositionDetailViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* cell = qobject_cast<OVRINPositionDetailProfitCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINPositionDetailProfitCellzqv>(), path));
        if (cell)
            cell->setPositionModel(m_positionModel);
        // Kept so that ticks can reach the cell without a reload. It is null until the table has
        // asked for the cell, and again if the cell is destroyed.
        m_profitCell = cell;
        return cell;
    }
    auto* cell = qobject_cast<OVRINPositionDetailCell*>(table.dequeueReusableCell(cellID<OVRINPositionDetailCell>(), path));
    if (cell) {
        const auto [title, value] = factRow(path.row);
        cell->updateTitle(NSLocalizedString(title), value);
    }
    return cell;
}

double OVRINPositionDetailViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // Header and footer frame the facts as a card, while the profit cell gets no edge. The heights
    // and the views have to branch on the same section, or an edge would be built with no room to
    // show.
    return section == 0 ? 0 : style::kCardEdge;
}

QWidget* OVRINPositionDetailViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return section == 0 ? new platform::View : detail_parts::cardEdge(true);
}

double OVRINPositionDetailViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return section == 0 ? 0 : style::kCardEdge;
}

QWidget* OVRINPositionDetailViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    // The flag tells the two card edges apart: true for the one above the facts, false for this
    // one below them.
    return section == 0 ? new platform::View : detail_parts::cardEdge(false);
}
