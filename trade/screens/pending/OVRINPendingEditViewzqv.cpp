/*
 * Lets the user change the price, stop loss and take profit of a pending order in a sheet. The
 * order's values are copied into working fields that the rows edit, while live quotes and rates
 * are written into the order record itself and passed on to the rows. The sheet must have its
 * order before it requests the symbol's terms and prices; when both answers are in, the stop rows
 * are worked out again. Confirm checks the entries, sends the working values through the order
 * desk and reports to the opener, even if the sheet has closed meanwhile.
 */
#include "trade/screens/pending/OVRINPendingEditViewzqv.h"

#include "trade/core/book/TradeBook.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/screens/position/PositionStyle.h"
#include "trade/screens/position/StopDefaults.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/input/UIView+Shake.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QStringList>

namespace {

// The order of the pushes is the order on screen, as cellForRow uses the row index to look up this
// list. The static flag makes the cell class register once, however many sheets are opened.
std::vector<std::unique_ptr<OVRINRowItemzqv>> pendingEditRows() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        OVRINCellClasseszqv::add<OVRINPendingHungEditTableViewCellzqv>();
    }
    std::vector<std::unique_ptr<OVRINRowItemzqv>> rows;
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPendingEditViewzqv::Row::Price,
                                                     cellID<OVRINPositionSettingPriceCellzqv>()));
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPendingEditViewzqv::Row::PendingPrice,
                                                     cellID<OVRINPendingHungEditTableViewCellzqv>()));
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPendingEditViewzqv::Row::StopLoss,
                                                     cellID<OVRINQuotationSLTPExpandTableViewCell>()));
    // Both stops use one cell class; the row kind alone tells them apart in cellForRow.
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPendingEditViewzqv::Row::TakeProfit,
                                                     cellID<OVRINQuotationSLTPExpandTableViewCell>()));
    return rows;
}

// Unreadable text parses to NaN and is refused like zero and negatives: "0" and "-1.2" give false,
// "1.0850" gives true.
bool pendingPriceAboveZero(const QString& price) {
    const DecimalNumber value = qj_decimalOperand(price);
    return !value.isNaN() && !value.isZero() && !value.isNegative();
}

} // namespace

// The socket is given this sheet as a delegate and calls the two ovrin_socket methods with new
// quotes and rates. The destructor must undo it, or the socket would go on calling a destroyed
// sheet.
OVRINPendingEditViewzqv::OVRINPendingEditViewzqv() : StopSheetView(Row::StopLoss, Row::TakeProfit, pendingEditRows()) {
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

OVRINPendingEditViewzqv::~OVRINPendingEditViewzqv() { OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this); }

// ovrin_request reads the record that ovrin_updatePositionModel stores, so the update has to come
// first. With a null order the sheet still appears, but nothing is filled in, requested or
// watched.
OVRINPendingEditViewzqv* OVRINPendingEditViewzqv::showPendingEdit(const OVRINTradePendingModelPtr& order,
                                                                  platform::ViewController* controller,
                                                                  ConfirmBlock confirmBlock) {
    auto* sheet = new OVRINPendingEditViewzqv;
    sheet->confirmBlock = std::move(confirmBlock);
    sheet->showSheetViewStyleOnParentController(controller);
    sheet->ovrin_updatePositionModel(order);
    sheet->ovrin_request();
    // An order the server ended meanwhile (filled, cancelled elsewhere) takes the sheet with it.
    if (order) {
        // Weak, since the sheet may be closed by hand before the order ends.
        QPointer<OVRINPendingEditViewzqv> shown(sheet);
        (new LiveBinding(*sheet))->leaveWhenEnded(TradeBook::shared().pending(), TradeBook::key(order->orderId), [shown] {
            if (shown)
                shown->doDismissAlertAndSheetView();
        });
    }
    return sheet;
}

// Fills the sheet from the order and redraws the table. Edits go to m_pendingPrice, m_sl and m_tp,
// so leaving the sheet without confirming keeps the order's own price and stops. A null order
// clears the record and leaves the rest as it was.
void OVRINPendingEditViewzqv::ovrin_updatePositionModel(const OVRINTradePendingModelPtr& order) {
    m_positionModel = order;
    if (!order)
        return;
    titleLable()->setText(
        QStringLiteral("%1 %2").arg(OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(order->direction), order->symbol));
    // A stop row opens just when the order has that stop. The working values are written after
    // these calls, so they hold the order's figures whatever the calls leave in them, and before
    // reloadData, which has the rows built from them.
    expandStop(true, stop_defaults::isSetStop(order->tp));
    expandStop(false, stop_defaults::isSetStop(order->sl));
    m_sl = stop_defaults::isSetStop(order->sl) ? order->sl : QString();
    m_tp = stop_defaults::isSetStop(order->tp) ? order->tp : QString();
    m_pendingPrice = order->pendingPrice;
    tableView()->reloadData();
}

// Runs two reads side by side and waits for both. Each enter needs its leave on success and on
// failure alike; if one were missed, notify would never run and the loading view would stay over
// the sheet.
void OVRINPendingEditViewzqv::ovrin_request() {
    if (!m_positionModel)
        return;
    ovrin_displayPageLoading(this, OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OVRINPendingEditViewzqv> self(this);
    // The callbacks keep this order, so an answer is matched to the record it was requested for
    // even if the sheet is given another one.
    const OVRINTradePendingModelPtr order = m_positionModel;
    OVRINDispatchGroupzqv group;
    group.enter();
    OVRINQuotationNetService::getMarketSymbolNewDetailWithModelClass<OVRINSymbolDetailNewModelzqv>(
        order->symbol, [self, group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess())
                if (const auto* detail = result.responseDataAs<OVRINSymbolDetailNewModelzqv>())
                    self->m_symbolDetail = *detail;
            group.leave();
        });
    group.enter();
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        order->symbol, [order, group](const OVRINResponseResultzqv& result) mutable {
            // No test of the sheet here: the prices go into the order record, which the callback
            // itself keeps hold of.
            if (result.isSuccess()) {
                if (const auto* symbols = result.responseDataAs<QList<OVRINSymbolModelzqv>>()) {
                    for (const OVRINSymbolModelzqv& symbol : *symbols) {
                        // The answer is a list, so the entry is picked by its symbol code; without
                        // a match the record keeps its earlier prices.
                        if (symbol.symbolCode == order->symbol) {
                            order->syncAsk(symbol.ask, symbol.bid);
                            break;
                        }
                    }
                }
            } else {
                UIViewHud::showHUDMessage(result.responseMessage);
            }
            group.leave();
        });
    group.notify([self] {
        if (!self)
            return;
        ovrin_dismissLoadingView(self);
        // Done after both answers, because the stop figures need the prices from one and, through
        // margin(), the terms from the other.
        self->refreshStop(false);
        self->refreshStop(true);
    });
}

// Without an order the margin is "0". Until the symbol's terms arrive, default-constructed ones go
// into the sum, so the figure is provisional and ovrin_request has the rows refreshed afterwards.
// A buy is converted at the ask rate and a sell at the bid rate.
QString OVRINPendingEditViewzqv::margin() const {
    if (!m_positionModel)
        return QStringLiteral("0");
    const OVRINTradeSymbolInfoModelzqv terms = m_symbolDetail ? m_symbolDetail->symbolTradeInfoDTO : OVRINTradeSymbolInfoModelzqv{};
    return OVRINQuotationUtilzqv::marginWithPrice(
        m_positionModel->currentPrice, m_positionModel->volume, m_positionModel->contractSize, terms.initialMarginRate,
        terms.leverage, m_positionModel->isBuy() ? terms.marginAskExchangeRate : terms.marginBidExchangeRate, terms.type);
}

// Returns null for an index outside the list. The price and pending-price cells are remembered as
// they are made, because quotes update them directly without reloading the table.
platform::TableViewCell* OVRINPendingEditViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const auto& rows = dataSourceArray();
    if (path.row < 0 || path.row >= int(rows.size()))
        return nullptr;
    OVRINRowItemzqv* row = rows[size_t(path.row)].get();
    platform::TableViewCell* cell = row->ovrin_reuseCellInTableView(&table);
    switch (row->kind<Row>()) {
    case Row::Price:
        m_priceCell = qobject_cast<OVRINPositionSettingPriceCellzqv*>(cell);
        if (m_priceCell) {
            m_priceCell->ovrin_build();
            // The cell is the one from the position settings, so its heading is replaced to name
            // the pending price.
            m_priceCell->openPriceView()->titleLabel()->setText(NSLocalizedString(QStringLiteral("Pending_PendingPrice")));
            m_priceCell->setPendingModel(m_positionModel);
        }
        break;
    case Row::PendingPrice:
        m_pendingPriceCell = qobject_cast<OVRINPendingHungEditTableViewCellzqv*>(cell);
        if (m_pendingPriceCell) {
            ovrin_updatePendingCell();
            QPointer<OVRINPendingEditViewzqv> self(this);
            // The stop figures take the pending price as an input, so both rows are worked out
            // again after a change. The table is not reloaded, which leaves the field being edited
            // in place.
            m_pendingPriceCell->onValueChangeBlock = [self](const QString& price) {
                if (!self)
                    return;
                self->m_pendingPrice = price;
                self->refreshStop(false);
                self->refreshStop(true);
            };
        }
        break;
    default:
        // Anything that is not a price row is a stop row, and the flag says which: true for take
        // profit, false for stop loss.
        if (auto* stop = qobject_cast<OVRINQuotationSLTPTableViewCell*>(cell))
            configureStopCell(stop, row->is(Row::TakeProfit));
        break;
    }
    return cell;
}

// Passes the working price, not the order's own, so that a quote arriving while the user types
// does not put the old price back.
void OVRINPendingEditViewzqv::ovrin_updatePendingCell() {
    if (!m_pendingPriceCell || !m_positionModel)
        return;
    const OVRINTradePendingModelzqv& o = *m_positionModel;
    m_pendingPriceCell->updateLatest(o.currentPrice, o.type, m_pendingPrice, o.tickSize, o.u_limitLevelPrice, o.priceScale);
}

QString OVRINPendingEditViewzqv::stopWhenSwitchedOn(bool takeProfit) {
    if (!m_positionModel)
        return QString();
    const OVRINTradePendingModelzqv& o = *m_positionModel;
    const QString& own = takeProfit ? o.tp : o.sl;
    if (!own.isNull())
        return own;
    // The default stop is measured from the price the user has entered, as the order would open
    // there. While that entry is unreadable, zero or negative, the current price stands in for it.
    const QString base = pendingPriceAboveZero(m_pendingPrice) ? m_pendingPrice : o.currentPrice;
    return stop_defaults::defaultStop(base, OVRINQuotationUtilzqv::ovrin_sideWithDirection(o.direction), o.limitLevel,
                                      o.tickSize, takeProfit, o.priceScale);
}

// Does nothing until the row has its cell and the sheet its order, so it may be called at any
// time.
void OVRINPendingEditViewzqv::refreshStop(bool takeProfit) {
    OVRINQuotationSLTPTableViewCell* cell = takeProfit ? tpCell() : slCell();
    if (!cell || !m_positionModel)
        return;
    const OVRINTradePendingModelzqv& o = *m_positionModel;
    StopRowFigures figures;
    // The current price serves as both ask and bid, so the row has no spread to reckon with; the
    // price the order waits for is passed separately.
    figures.ask = o.currentPrice;
    figures.bid = o.currentPrice;
    figures.pendingPrice = m_pendingPrice;
    figures.side = OVRINQuotationUtilzqv::ovrin_sideWithDirection(o.direction);
    figures.isTakProfit = takeProfit;
    figures.isPending = true;
    // The stop as it stands in the sheet, not the one stored in the order.
    figures.settingValue = workingStop(takeProfit);
    figures.limitLevel = o.u_limitLevelPrice;
    figures.step = o.tickSize;
    figures.priceScale = o.priceScale;
    figures.lots = o.volume;
    figures.contractSize = o.contractSize;
    // Gains convert at the bid rate, losses at the ask rate, as for positions.
    figures.rate = takeProfit ? o.profitBidExchangeRate : o.profitAskExchangeRate;
    figures.margin = margin();
    cell->updateAsk(figures);
}

// The socket also delivers quotes of other symbols, and those are dropped. The record is updated
// before the cells, which read their prices from it.
void OVRINPendingEditViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!m_positionModel || !quotation.isFor(m_positionModel->symbol))
        return;
    m_positionModel->syncAsk(quotation.a, quotation.b);
    if (m_priceCell)
        m_priceCell->setPendingModel(m_positionModel);
    ovrin_updatePendingCell();
}

// The test for an empty profit currency keeps a rate with an empty code from matching an order
// that has none. A matching rate changes the money figures of both stops, so both rows are
// refreshed.
void OVRINPendingEditViewzqv::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    // Rates are those of the order's profit currency.
    if (!m_positionModel || m_positionModel->profitCurrency.isEmpty() || rate.c != m_positionModel->profitCurrency)
        return;
    m_positionModel->ovrin_syncProfitRateWithAskRate(rate.a, rate.b);
    refreshStop(false);
    refreshStop(true);
}

// The checks run from the pending price to the stops and then to the send key, and the first that
// fails ends the method with nothing sent.
void OVRINPendingEditViewzqv::confirm() {
    const OVRINTradePendingModelPtr order = m_positionModel;
    if (!order)
        return;
    // A row that has not been built counts as an invalid price: the message is shown, and just the
    // shake is left out.
    if (!m_pendingPriceCell || !m_pendingPriceCell->limitView()->isLegalValue()) {
        if (m_pendingPriceCell)
            ovrin_shake(m_pendingPriceCell->limitView());
        showHUDMessage(this, NSLocalizedString(QStringLiteral("Deal_InvalidPendingPrice")));
        return;
    }
    if (refusesAStop())
        return;
    const QString pendingPrice = m_pendingPrice;
    const QString sl = m_sl;
    const QString tp = m_tp;
    // The separator keeps the fields apart: price 1.10 with just a take profit of 1.30 gives
    // "1.10||1.30", while the same figure as a stop loss gives "1.10|1.30|". An empty key means
    // that nothing may be sent now.
    const QString key = beginSend(QStringList{pendingPrice, sl, tp}.join(QLatin1Char('|')));
    if (key.isEmpty())
        return;
    showHUDLoading(this);
    QPointer<OVRINPendingEditViewzqv> self(this);
    // The block is copied because the sheet may be gone when the answer comes, and the key is
    // passed along so that the request carries the one beginSend gave out.
    order_desk::changePending(
        order, pendingPrice, sl, tp,
        [self, order, confirmed = confirmBlock](const OVRINResponseResultzqv& result) {
            if (self) {
                dismissHUDLoading(self);
                // Closes what beginSend opened, for a failure as well as a success, before the
                // result is looked at.
                self->sendFinished(result);
            }
            if (!result.isSuccess()) {
                if (self)
                    OVRINBaseNetServicezqv::tellIfFailed(result, self);
                return;
            }
            // The change took effect: the record and the book took it (the order desk) even
            // when the sheet was closed before the answer came.
            if (confirmed)
                confirmed(order);
            // Tested again, as the opener's block has just run and may have closed the sheet.
            if (self)
                self->doDismissAlertAndSheetView();
        },
        key);
}
