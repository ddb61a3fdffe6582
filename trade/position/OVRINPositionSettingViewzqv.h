#pragma once

// The bottom sheet in which the user sets, changes or removes the stop-loss and the
// take-profit of one open position: the price row, then the stop-loss and take-profit
// rows, each collapsed (a switch) or expanded (price, amount, profit rate and the bound
// the price must keep). Bounds and amounts follow the live price. Confirm sends both
// stops in one update ("0" for none); after the server accepted it the position carries
// them, the manager's copy too, and the opener hears of it.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/account/OVRINAccountManagerProtocol.h"
#include "trade/order/OVRINQuotationSLTPTableViewCell.h"
#include "trade/position/OVRINPositionSettingPriceCellzqv.h"
#include "trade/position/OVRINTradePositionModelzqv.h"
#include "ui/list/OVRINRowItemzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINPositionSettingViewzqv : public OVRINBaseAlertSheetViewzqv,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Row kinds of the sheet.
    enum RowType : qint64 { kRowPrice = 0, kRowStopLoss = 2, kRowTakeProfit = 3 };
    using ConfirmBlock = std::function<void(const OVRINTradePositionModelPtr& position)>;

    static constexpr double rowHeight() { return 40; }
    static constexpr int rows() { return 4; }

    // Makes the sheet for the position (the opener's own record, changed in place after a
    // success) and shows it as a bottom sheet on the controller. The callback runs once,
    // after a successful update.
    static OVRINPositionSettingViewzqv* showPositionEdit(const OVRINTradePositionModelPtr& position,
                                                        platform::ViewController* controller, ConfirmBlock confirmBlock);

    ~OVRINPositionSettingViewzqv() override;

    double widthAdaptePercent() const override { return 1; }

    // Takes the position: rows expanded for the stops it has, working stops its own.
    void ovrin_updatePositionModel(const OVRINTradePositionModelPtr& position);
    void ovrin_onConfirmAction();
    void ovrin_onCloseButtonAction();
    void ovrin_updateStopLossCell();
    void ovrin_updateTakeProfitCell();
    void ovrin_updateSLTPRowItem(qint64 type, bool expand);

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    // The stops Confirm sends; null for none.
    QString sl() const { return m_sl; }
    QString tp() const { return m_tp; }
    bool isPending = false;
    ConfirmBlock confirmBlock;

    platform::Label* titleLable() const { return m_titleLable; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::TableView* tableView() const { return m_tableView; }
    OVRINPositionSettingPriceCellzqv* priceCell() const { return m_priceCell; }
    OVRINQuotationSLTPTableViewCell* slCell() const { return m_slCell; }
    OVRINQuotationSLTPTableViewCell* tpCell() const { return m_tpCell; }
    const std::vector<std::unique_ptr<OVRINRowItemzqv>>& dataSourceArray();

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;

private:
    OVRINPositionSettingViewzqv();
    void ovrin_setupViews();
    void ovrin_updatePosition(const OVRINTradePositionModelPtr& position);
    void switchStop(bool takeProfit, bool on);
    void refreshStop(bool takeProfit);
    void followContentHeight(double height);

    OVRINTradePositionModelPtr m_positionModel;
    QString m_sl;
    QString m_tp;
    std::vector<std::unique_ptr<OVRINRowItemzqv>> m_rows;
    platform::Label* m_titleLable = nullptr;
    platform::View* m_rule = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
    platform::TableView* m_tableView = nullptr;
    double m_tableHeight = 0;
    QPointer<OVRINPositionSettingPriceCellzqv> m_priceCell;
    QPointer<OVRINQuotationSLTPTableViewCell> m_slCell;
    QPointer<OVRINQuotationSLTPTableViewCell> m_tpCell;
};
