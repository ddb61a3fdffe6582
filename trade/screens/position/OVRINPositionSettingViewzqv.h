#pragma once

// The bottom sheet in which the user sets, changes or removes the stop-loss and the
// take-profit of one open position: the price row, then the stop-loss and take-profit
// rows, each collapsed (a switch) or expanded (price, amount, profit rate and the bound
// the price must keep). Bounds and amounts follow the live price. Confirm sends both
// stops in one update ("0" for none); after the server accepted it the position carries
// them, the manager's copy too, and the opener hears of it.

#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/screens/position/OVRINPositionSettingPriceCellzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "trade/screens/position/StopSheetView.h"

#include <functional>

class OVRINPositionSettingViewzqv : public StopSheetView, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Row kinds of the sheet.
    enum class Row : qint64 { Price = 0, StopLoss = 2, TakeProfit = 3 };
    using ConfirmBlock = std::function<void(const OVRINTradePositionModelPtr& position)>;

    // Makes the sheet for the position (the opener's own record, changed in place after a
    // success) and shows it as a bottom sheet on the controller. The callback runs once,
    // after a successful update.
    static OVRINPositionSettingViewzqv* showPositionEdit(const OVRINTradePositionModelPtr& position,
                                                        platform::ViewController* controller, ConfirmBlock confirmBlock);

    ~OVRINPositionSettingViewzqv() override;

    // Takes the position: rows expanded for the stops it has, working stops its own.
    void ovrin_updatePositionModel(const OVRINTradePositionModelPtr& position);
    void ovrin_updateStopLossCell() { refreshStop(false); }
    void ovrin_updateTakeProfitCell() { refreshStop(true); }

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    OVRINPositionSettingPriceCellzqv* priceCell() const { return m_priceCell; }
    bool isPending = false;
    ConfirmBlock confirmBlock;

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;

protected:
    void confirm() override;
    QString stopWhenSwitchedOn(bool takeProfit) override;
    void refreshStop(bool takeProfit) override;

private:
    OVRINPositionSettingViewzqv();

    OVRINTradePositionModelPtr m_positionModel;
    QPointer<OVRINPositionSettingPriceCellzqv> m_priceCell;
};
