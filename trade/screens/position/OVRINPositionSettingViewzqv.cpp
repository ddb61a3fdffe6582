/*
 * Keeps a working stop-loss and take-profit beside one position record and sends them as a pair
 * when the user confirms. Opening the sheet fills the working stops from the position, and the
 * rows then show figures worked out from the record and those stops. Price news arrives through
 * the account manager's delegate call, which updates the record first and the visible cells after
 * it. Confirming hands the pair to the order desk, whose answer may come back after the sheet is
 * gone, so the answer handler holds what it needs by itself.
 */
#include "trade/screens/position/OVRINPositionSettingViewzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/screens/position/PositionStyle.h"
#include "trade/screens/position/StopDefaults.h"
#include "ui/popup/OVRINAlertControllerzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

// The vector is in display order. The row kinds are 0, 2 and 3 while the places are 0, 1 and 2, so
// a kind must not be used as an index. Both stop rows use the same cell class, and only the kind
// tells them apart.
std::vector<std::unique_ptr<OVRINRowItemzqv>> positionSettingRows() {
    std::vector<std::unique_ptr<OVRINRowItemzqv>> rows;
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPositionSettingViewzqv::Row::Price,
                                                     cellID<OVRINPositionSettingPriceCellzqv>()));
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPositionSettingViewzqv::Row::StopLoss,
                                                     cellID<OVRINQuotationSLTPExpandTableViewCell>()));
    rows.push_back(std::make_unique<OVRINRowItemzqv>(OVRINPositionSettingViewzqv::Row::TakeProfit,
                                                     cellID<OVRINQuotationSLTPExpandTableViewCell>()));
    return rows;
}

} // namespace

OVRINPositionSettingViewzqv::OVRINPositionSettingViewzqv() : StopSheetView(Row::StopLoss, Row::TakeProfit, positionSettingRows()) {
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

// Pairs with the registration in the constructor. Without it the manager would go on calling a
// destroyed sheet.
OVRINPositionSettingViewzqv::~OVRINPositionSettingViewzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

OVRINPositionSettingViewzqv* OVRINPositionSettingViewzqv::showPositionEdit(const OVRINTradePositionModelPtr& position,
                                                                          platform::ViewController* controller,
                                                                          ConfirmBlock confirmBlock) {
    auto* sheet = new OVRINPositionSettingViewzqv;
    sheet->isPending = false;
    sheet->confirmBlock = std::move(confirmBlock);
    // The sheet rises above the keypad: Confirm, below the fields, stays in sight.
    sheet->showSheetViewStyleOnParentController(
        controller, [](OVRINAlertControllerzqv* presenter) { presenter->setRisesAboveKeyboard(true); });
    // The position is set after the sheet is shown. A price row built before this point gets no
    // position and stays as it is, and the reload inside this call then fills it.
    sheet->ovrin_updatePositionModel(position);
    return sheet;
}

void OVRINPositionSettingViewzqv::ovrin_updatePositionModel(const OVRINTradePositionModelPtr& position) {
    m_positionModel = position;
    if (!position)
        return;
    expandStop(true, stop_defaults::isSetStop(position->tp));
    expandStop(false, stop_defaults::isSetStop(position->sl));
    // Set after the rows are expanded or collapsed, so the working stops end up as the position's
    // own texts whatever the expansion did to them. The reload comes last because the cells are
    // filled from these values.
    m_sl = position->sl;
    m_tp = position->tp;
    tableView()->reloadData();
}

platform::TableViewCell* OVRINPositionSettingViewzqv::cellForRow(platform::TableView& table,
                                                                 const platform::IndexPath& path) {
    const auto& rows = dataSourceArray();
    if (path.row < 0 || path.row >= int(rows.size()))
        return nullptr;
    OVRINRowItemzqv* row = rows[size_t(path.row)].get();
    platform::TableViewCell* cell = row->ovrin_reuseCellInTableView(&table);
    // Rows are told apart by kind, not by place: the stop-loss is second in the list but its kind
    // is 2. The price cell is remembered so that a price change can refill it without reloading
    // the table, which would also rebuild the rows being edited.
    if (row->is(Row::Price)) {
        m_priceCell = qobject_cast<OVRINPositionSettingPriceCellzqv*>(cell);
        if (m_priceCell)
            m_priceCell->setModel(m_positionModel);
    } else if (auto* stop = qobject_cast<OVRINQuotationSLTPTableViewCell*>(cell)) {
        configureStopCell(stop, row->is(Row::TakeProfit));
    }
    return cell;
}

// A stop the position already has wins, so switching a row off and on again brings it back.
// Otherwise a default is worked out from the current price, the side, the limit level and the tick
// size. Without a position the answer is a null text.
QString OVRINPositionSettingViewzqv::stopWhenSwitchedOn(bool takeProfit) {
    if (!m_positionModel)
        return QString();
    const OVRINTradePositionModelzqv& p = *m_positionModel;
    const QString& own = takeProfit ? p.tp : p.sl;
    if (stop_defaults::isPresent(own))
        return own;
    return stop_defaults::defaultStop(p.currentPrice, OVRINQuotationUtilzqv::ovrin_sideWithDirection(p.direction),
                                      p.limitLevel, p.tickSize, takeProfit, p.priceScale);
}

// Ask and bid are filled from the open and current price by side, since a buy opens at the ask and
// closes at the bid, and a sell the other way round. Opened at 1.1000 with the price now at
// 1.1050, a buy gives ask 1.1000 and bid 1.1050, a sell gives ask 1.1050 and bid 1.1000. A row
// without a cell is skipped.
void OVRINPositionSettingViewzqv::refreshStop(bool takeProfit) {
    OVRINQuotationSLTPTableViewCell* cell = takeProfit ? tpCell() : slCell();
    if (!cell || !m_positionModel)
        return;
    const OVRINTradePositionModelzqv& p = *m_positionModel;
    StopRowFigures figures;
    // The row reads the first as the opening price and the second as the closing one.
    figures.ask = p.isBuy() ? p.openPrice : p.currentPrice;
    figures.bid = p.isBuy() ? p.currentPrice : p.openPrice;
    figures.side = OVRINQuotationUtilzqv::ovrin_sideWithDirection(p.direction);
    figures.isTakProfit = takeProfit;
    figures.isPending = isPending;
    figures.settingValue = workingStop(takeProfit);
    figures.limitLevel = p.u_limitLevelPrice;
    figures.step = p.tickSize;
    figures.priceScale = p.priceScale;
    figures.lots = p.volume;
    figures.contractSize = p.contractSize;
    figures.rate = takeProfit ? p.profitBidExchangeRate : p.profitAskExchangeRate;
    figures.margin = p.margin;
    cell->updateAsk(figures);
}

void OVRINPositionSettingViewzqv::ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
    if (!position || !m_positionModel || position->orderId != m_positionModel->orderId)
        return;
    // The news may bring another record of the same order. Its values are copied into the held
    // record rather than replacing the pointer, because the opener shares that record.
    if (position != m_positionModel)
        m_positionModel->syncPosition(*position);
    if (m_priceCell)
        m_priceCell->setModel(m_positionModel);
    // Comes before the two refreshes, which read the working stops and so show whatever this call
    // leaves in them.
    followMarket();
    refreshStop(true);
    refreshStop(false);
}

void OVRINPositionSettingViewzqv::confirm() {
    const OVRINTradePositionModelPtr position = m_positionModel;
    if (!position || refusesAStop())
        return;
    // Copies of the texts, so the key and the request describe the same pair even if the fields
    // change meanwhile. With 1.0950 and 1.1100 the text given to beginSend is "1.0950|1.1100". An
    // empty key ends the attempt before anything is shown or sent.
    const QString sl = m_sl;
    const QString tp = m_tp;
    const QString key = beginSend(QStringLiteral("%1|%2").arg(sl, tp));
    if (key.isEmpty())
        return;
    showHUDLoading(this);
    QPointer<OVRINPositionSettingViewzqv> self(this);
    // The answer reaches the position and the book even when the sheet has gone.
    order_desk::setStops(
        position, sl, tp,
        [self, position, block = confirmBlock](const OVRINResponseResultzqv& result) {
            if (self) {
                dismissHUDLoading(self);
                self->sendFinished(result);
            }
            if (!result.isSuccess()) {
                if (self)
                    OVRINBaseNetServicezqv::tellIfFailed(result, self);
                return;
            }
            OVRINAnalyticszqv::logEvent(
                QStringLiteral("edit_sltp"),
                {{QStringLiteral("symboldId"), position->symbol.isNull() ? QString("") : position->symbol},
                 {QStringLiteral("symbolName"), position->symbolDesc.isNull() ? QString("") : position->symbolDesc}});
            // The callback was copied into the handler, so it runs even without the sheet. The
            // sheet is checked again afterwards because the callback may have destroyed it.
            if (block)
                block(position);
            if (self)
                self->doDismissAlertAndSheetView([] {});
        },
        key);
}
