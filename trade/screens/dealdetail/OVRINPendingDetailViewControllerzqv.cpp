/*
 * Draws one pending order from a single shared record, m_positionModel, which the constructor
 * makes non-null and later code replaces only with a non-null record. Quotations change that
 * record's price in place and redraw the price header; changes of the book's pending list go
 * through showServerOrder(), which may swap the record and redraws header and rows. The two foot
 * buttons open the edit and cancel sheets, whose callbacks report to the owner through the page's
 * two function members. The price header and the rows do not observe the record, so each path that
 * changes it must redraw what it affects.
 */
#include "trade/screens/dealdetail/OVRINPendingDetailViewControllerzqv.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/core/book/TradeBook.h"
#include "trade/screens/dealdetail/DetailPageParts.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "trade/screens/dealdetail/OVRINPendingDetailPriceViewzqv.h"
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"
#include "trade/screens/pending/OVRINPendingEditViewzqv.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/base/LiveBinding.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/NotLiveSign.h"

#include <QLabel>
#include <algorithm>

namespace {

namespace style = detail_style;

// Goes together with the switch in cellForRow(): rows 0 to 2 have their own cases and row 3 falls
// to the default. With a larger count the extra rows would repeat the open time until they get
// cases of their own.
constexpr int kPendingFactRows = 4;
constexpr double kPendingFactFont = 13;
const QString kPendingFactCellId = QStringLiteral("OVRINPendingDetailFactCell");

} // namespace

// The null check appears in the base's arguments as well as in the member's, because the base is
// constructed before m_positionModel exists. With a null order the page gets empty symbol texts
// and a blank record, so later code may dereference m_positionModel unchecked.
OVRINPendingDetailViewControllerzqv::OVRINPendingDetailViewControllerzqv(const OVRINTradePendingModelPtr& order)
    : OVRINBaseQuotationDetailViewControllerzqv(order ? order->symbol : QString(), order ? order->symbolDesc : QString()),
      m_positionModel(order ? order : std::make_shared<OVRINTradePendingModelzqv>()) {
    detail_parts::configTitleView(this, m_positionModel->direction, m_positionModel->symbol, m_positionModel->symbolDesc);
}

void OVRINPendingDetailViewControllerzqv::setupView() {
    // The base goes first, as the steps below rearrange the inherited table and indicator and put
    // the chart into the page.
    OVRINBaseQuotationDetailViewControllerzqv::setupView();
    platform::View* root = view();
    // The button actions and sheet callbacks hold this guarded pointer instead of a bare this, so
    // one that fires after the page is destroyed finds null and does nothing.
    QPointer<OVRINPendingDetailViewControllerzqv> self(this);

    m_settingButton = detail_parts::footButton(NSLocalizedString(QStringLiteral("Btn_Update")));
    m_settingButton->setObjectName(QStringLiteral("pendingUpdateButton"));
    m_settingButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        // The record is read at the tap, not captured when the button is made, since
        // showServerOrder() may have replaced it in between.
        if (self)
            self->ovrin_updatePending(self->m_positionModel);
    });
    m_closeButton = detail_parts::footButton(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_closeButton->setObjectName(QStringLiteral("pendingCancelButton"));
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_cancelPendingModel(self->m_positionModel);
    });
    ovrin_add(root, m_settingButton);
    ovrin_add(root, m_closeButton);

    OVRINChartContentViewzqv* chart = detail_parts::makeChart(this, root->width(), {});
    setChartContentView(chart);
    // The chart gets the symbol's digits before updateKline() below asks for its first data.
    chart->setQuotationDecimalPlaces(m_positionModel->priceScale);
    platform::ActivityIndicator* indicator = indicatorView();
    // The indicator moves onto the chart, so that it is centred over the chart and scrolls with it
    // as part of the table's header.
    ovrin_add(chart, indicator);
    ovrin_makeLayouts(indicator, [chart](platform::ConstraintMaker& make) { make.center().equalTo(chart); });

    m_detailPriceView = new OVRINPendingDetailPriceViewzqv;
    platform::TableView* table = tableView();
    // Remaking drops the table's earlier constraints, so that it can end at the Update button's
    // top instead. Both buttons must already be in the root view here, as the constraint refers to
    // one of them; their own places follow in layoutFootButtons().
    ovrin_remakeLayouts(table, [this, root](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(root);
        make.bottom().equalTo(platform::anchors(m_settingButton).top);
    });
    table->setTableHeaderView(detail_parts::chartHeader(m_detailPriceView, chart));
    detail_parts::layoutFootButtons(root, m_settingButton, m_closeButton);
    table->setEstimatedRowHeight(style::kEstimatedRow);
    table->setRowHeight(platform::TableView::AutomaticDimension);

    // The first candles are asked for only when the chart's period bar has a selection, as there
    // is no period code to load otherwise.
    if (const OVRINKLineTypeModelzqv::Ptr period = chart->timeView()->selectedTimeViewModel())
        updateKline(period->code, 0);
    table->reloadData();
    m_detailPriceView->setPositionModel(m_positionModel);
    // Drawn faded while the market is closed; the sheets open all the same.
    const double alpha = m_positionModel->tradeOpen ? 1.0 : 0.5;
    m_settingButton->setAlpha(alpha);
    m_closeButton->setAlpha(alpha);
    // The same key form is used by orderEnded() and showServerOrder(), so all three look up the
    // same entry of the book.
    const QString key = TradeBook::key(m_positionModel->orderId);
    LiveList<OVRINTradePendingModelPtr>& pending = TradeBook::shared().pending();
    m_live = new LiveBinding(*this);
    m_live->show(pending, [this] { showServerOrder(); });
    // Once the server has ended the order (filled, cancelled) its buttons do nothing.
    m_live->enableWhileHeld(pending, key, *m_settingButton);
    m_live->enableWhileHeld(pending, key, *m_closeButton);
    // Under the navigation bar while the prices or the book's orders are not live.
    live_prices::addSign(
        *view(),
        [this](bool) {
            // The price's colour is picked when the header is drawn, so a change between live and
            // not live needs a redraw even though the price stays the same.
            if (m_detailPriceView)
                m_detailPriceView->setPositionModel(m_positionModel);
        },
        nullptr, {kit::NotLiveSign::stateSource(pending)});
}

// A list that is not known yet holds no orders, and without the isKnown() test each order would
// seem ended until the list arrives. Not known gives false, known and holding the key gives false,
// known and lacking it gives true.
bool OVRINPendingDetailViewControllerzqv::orderEnded() const {
    const LiveList<OVRINTradePendingModelPtr>& pending = TradeBook::shared().pending();
    return pending.isKnown() && !pending.holds(TradeBook::key(m_positionModel->orderId));
}

void OVRINPendingDetailViewControllerzqv::showServerOrder() {
    // The book's record of the order, which a change made elsewhere replaced.
    const OVRINTradePendingModelPtr held = TradeBook::shared().pending().find(TradeBook::key(m_positionModel->orderId));
    // An order gone from the book leaves its last record on the page. When the book still has the
    // very object shown, there is no new record to take over.
    if (!held || held == m_positionModel)
        return;
    // The price last shown is carried into the new record, so that the header does not jump to
    // another price until the next quotation. This writes to the book's own shared object, not to
    // a copy.
    held->currentPrice = m_positionModel->currentPrice;
    m_positionModel = held;
    if (m_detailPriceView)
        m_detailPriceView->setPositionModel(m_positionModel);
    // The rows read m_positionModel when they are made, so new stops or lots show only after a
    // reload.
    tableView()->reloadData();
}

void OVRINPendingDetailViewControllerzqv::ovrin_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // Quotations of other symbols can arrive here too; taking one would put a foreign price on
    // this order.
    if (!quotation.isFor(m_positionModel->symbol))
        return;
    // The shared record is changed in place, so other holders of the same object see the new price
    // too. Only the header is redrawn, as none of the four rows shows the current price.
    m_positionModel->syncAsk(quotation.a, quotation.b);
    if (m_detailPriceView)
        m_detailPriceView->setPositionModel(m_positionModel);
}

void OVRINPendingDetailViewControllerzqv::ovrin_updatePending(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    QPointer<OVRINPendingDetailViewControllerzqv> self(this);
    // The binding disables the buttons of an ended order, but this method is public and can be
    // called without a tap, so it checks again before opening a sheet.
    if (orderEnded())
        return;
    // The edited record is tested only for null, which means nothing to do; the page redraws from
    // its own m_positionModel. The owner's block runs between the header's redraw and the reload
    // of the rows.
    OVRINPendingEditViewzqv::showPendingEdit(order, this, [self](const OVRINTradePendingModelPtr& edited) {
        if (!self || !edited)
            return;
        if (self->m_detailPriceView)
            self->m_detailPriceView->setPositionModel(self->m_positionModel);
        if (self->onEditPendingBlock)
            self->onEditPendingBlock();
        // The method can be called on a page whose view has not been loaded, and then there is no
        // table to refresh.
        if (self->isViewLoaded())
            self->tableView()->reloadData();
    });
}

void OVRINPendingDetailViewControllerzqv::ovrin_cancelPendingModel(const OVRINTradePendingModelPtr& order) {
    if (!order)
        return;
    QPointer<OVRINPendingDetailViewControllerzqv> self(this);
    if (orderEnded())
        return;
    // The owner is told first and the page is popped after, so the block runs while the page is
    // still on the navigation stack. A page outside a navigation controller just stays.
    OVRINPendingCancelViewzqv::ovrin_showCancelPending(order, this, [self] {
        if (!self)
            return;
        if (self->onClosePendingBlock)
            self->onClosePendingBlock();
        if (platform::NavigationController* nav = self->navigationController())
            nav->popViewController(true);
    });
}

int OVRINPendingDetailViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINPendingDetailViewControllerzqv::numberOfRows(platform::TableView&, int) { return kPendingFactRows; }

platform::TableViewCell* OVRINPendingDetailViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    auto* cell = table.dequeueReusableCell(kPendingFactCellId);
    // Fonts and colours are set once, when a cell is made, and stay with it on reuse; the code
    // below the block has to set both texts on each call, or a reused cell would show another
    // row's fact.
    if (!cell) {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        cell = new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Value1, kPendingFactCellId);
        cell->textLabel()->setFont(platform::Fonts::system(kPendingFactFont));
        cell->detailTextLabel()->setFont(platform::Fonts::system(kPendingFactFont));
        // QLabel draws its text in the WindowText role. The palette is copied, changed in that one
        // role and set back, so the label's other colours stay.
        QPalette caption = cell->textLabel()->palette();
        caption.setColor(QPalette::WindowText, theme.subTitleColor);
        cell->textLabel()->setPalette(caption);
        QPalette value = cell->detailTextLabel()->palette();
        value.setColor(QPalette::WindowText, theme.titleColor);
        cell->detailTextLabel()->setPalette(value);
    }
    const OVRINTradePendingModelzqv& order = *m_positionModel;
    QString title;
    QString value;
    switch (path.row) {
    case 0:
        title = QStringLiteral("Position_OrderNo");
        value = QString::number(order.orderId);
        break;
    case 1:
        title = QStringLiteral("Position_Detail_SLTPPrice");
        value = position_texts::stopsText(order.sl, order.tp);
        break;
    case 2:
        title = QStringLiteral("Deal_Lot");
        value = order.volume;
        break;
    default:
        title = QStringLiteral("Position_OpenTime");
        value = OVRINDateFormatterzqv::stringFromTimeInteval(order.time);
        break;
    }
    // The title is a key and is localised here, while the value is already display text and goes
    // in as it is.
    cell->textLabel()->setText(NSLocalizedString(title));
    cell->detailTextLabel()->setText(value);
    return cell;
}
