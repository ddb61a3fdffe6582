#pragma once

// The bottom sheet in which the user changes a pending order: its pending price (kept in
// the range its type allows around the live price) and its stop-loss and take-profit
// (kept in their ranges around the pending price). Confirm refuses a pending price off
// the tick grid or out of range, else sends one update; a stop switched off is left out
// of it. After the server accepted it the record carries the new values and the opener
// hears of it. The record's live price follows the market socket meanwhile.

#include "market/core/model/OVRINSymbolDetailNewModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "trade/screens/pending/OVRINPendingHungEditTableViewCellzqv.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/screens/position/OVRINPositionSettingPriceCellzqv.h"
#include "trade/screens/position/StopSheetView.h"

#include <functional>
#include <optional>

class OVRINPendingEditViewzqv : public StopSheetView, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    enum class Row : qint64 { Price = 0, PendingPrice = 1, StopLoss = 3, TakeProfit = 4 };
    using ConfirmBlock = std::function<void(const OVRINTradePendingModelPtr& order)>;

    // Makes the sheet for the order (the opener's own record), shows it as a bottom sheet
    // on the controller and loads the symbol's terms and latest price. The callback runs
    // once, after a successful update, with the record carrying the new values.
    static OVRINPendingEditViewzqv* showPendingEdit(const OVRINTradePendingModelPtr& order,
                                                   platform::ViewController* controller, ConfirmBlock confirmBlock);

    ~OVRINPendingEditViewzqv() override;

    void ovrin_updatePositionModel(const OVRINTradePendingModelPtr& order);
    // The symbol's terms and latest price, under a loading overlay; then the stop rows.
    void ovrin_request();
    void ovrin_updatePendingCell();
    void ovrin_updateStopLossCell() { refreshStop(false); }
    void ovrin_updateTakeProfitCell() { refreshStop(true); }
    // The order's margin at the current price; 0 until the symbol's terms arrived.
    QString margin() const;

    OVRINTradePendingModelPtr positionModel() const { return m_positionModel; }
    QString pendingPrice() const { return m_pendingPrice; }
    const std::optional<OVRINSymbolDetailNewModelzqv>& symbolDetail() const { return m_symbolDetail; }
    OVRINPositionSettingPriceCellzqv* priceCell() const { return m_priceCell; }
    OVRINPendingHungEditTableViewCellzqv* pendingPriceCell() const { return m_pendingPriceCell; }
    ConfirmBlock confirmBlock;

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override;

protected:
    void confirm() override;
    QString stopWhenSwitchedOn(bool takeProfit) override;
    void refreshStop(bool takeProfit) override;

private:
    OVRINPendingEditViewzqv();

    OVRINTradePendingModelPtr m_positionModel;
    QString m_pendingPrice;
    std::optional<OVRINSymbolDetailNewModelzqv> m_symbolDetail;
    QPointer<OVRINPositionSettingPriceCellzqv> m_priceCell;
    QPointer<OVRINPendingHungEditTableViewCellzqv> m_pendingPriceCell;
};
