#pragma once

// The frame the two stop editors share (a position's stops, a pending order's price and
// stops): a title, a hairline, the close icon, the Confirm button and a table between them
// that grows with expanded rows and never shrinks; the rows from a fixed list, and the
// stop rows with their switch, price and amount callbacks. The editors decide what the
// rows show and what Confirm sends.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/bases/order/OVRINQuotationSLTPTableViewCell.h"
#include "ui/list/OVRINRowItemzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

namespace platform {
class Button;
class Label;
} // namespace platform

class StopSheetView : public OVRINBaseAlertSheetViewzqv,
                      public platform::TableViewDataSource,
                      public platform::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr double rowHeight() { return 40; }
    static constexpr int rows() { return 4; }

    double widthAdaptePercent() const override { return 1; }

    // The stops Confirm sends; null while a stop is switched off.
    QString sl() const { return m_sl; }
    QString tp() const { return m_tp; }

    void ovrin_onCloseButtonAction();
    void ovrin_onConfirmAction();
    // Switches a stop row (of type `type`) between its collapsed and expanded views.
    void ovrin_updateSLTPRowItem(qint64 type, bool expand);

    platform::Label* titleLable() const { return m_titleLable; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::TableView* tableView() const { return m_tableView; }
    OVRINQuotationSLTPTableViewCell* slCell() const { return m_slCell; }
    OVRINQuotationSLTPTableViewCell* tpCell() const { return m_tpCell; }
    const std::vector<std::unique_ptr<OVRINRowItemzqv>>& dataSourceArray() const { return m_rows; }

    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    // The stop-loss and take-profit rows' kinds (of the sheet's own row enum); the row list
    // is `rows` in order.
    template <class Row>
    StopSheetView(Row stopLoss, Row takeProfit, std::vector<std::unique_ptr<OVRINRowItemzqv>> rows)
        : StopSheetView(static_cast<qint64>(stopLoss), static_cast<qint64>(takeProfit), std::move(rows)) {}
    StopSheetView(qint64 stopLossType, qint64 takeProfitType, std::vector<std::unique_ptr<OVRINRowItemzqv>> rows);

    // Rounds the sheet's two top corners for its size now: a sheet that grew keeps its
    // whole height in sight.
    void resizeEvent(QResizeEvent* event) override;

    virtual void confirm() = 0;
    // The stop's value when it is switched on without one.
    virtual QString stopWhenSwitchedOn(bool takeProfit) = 0;
    // Gives the stop row its figures.
    virtual void refreshStop(bool takeProfit) = 0;

    QString& workingStop(bool takeProfit) { return takeProfit ? m_tp : m_sl; }
    // Gives each stop still at the value its switch gave it that value again for the
    // market as it is now, so that it keeps its distance; a stop the user set stays.
    void followMarket();
    // Whether a switched-on stop is refused at its row (beyond its limit); the first such
    // row shakes. Confirm sends nothing then.
    bool refusesAStop();
    // Confirm's request: takes the key of this confirmation and disables Confirm until
    // sendFinished(); answers an empty text (send nothing) while the last one still waits.
    QString beginSend(const QString& request);
    void sendFinished(const OVRINResponseResultzqv& result);
    // A stop row as the table hands it out: caption, switch, callbacks, figures.
    void configureStopCell(OVRINQuotationSLTPTableViewCell* cell, bool takeProfit);
    void switchStop(bool takeProfit, bool on);
    // Shows the stop row expanded or collapsed.
    void expandStop(bool takeProfit, bool expand) {
        ovrin_updateSLTPRowItem(takeProfit ? m_takeProfitType : m_stopLossType, expand);
    }
    OVRINRowItemzqv* rowOfType(qint64 type) const;
    bool isStopType(qint64 type) const { return type == m_stopLossType || type == m_takeProfitType; }

    QString m_sl;
    QString m_tp;

private:
    void setupFrame();
    void followContentHeight(double height);

    qint64 m_stopLossType;
    qint64 m_takeProfitType;
    std::vector<std::unique_ptr<OVRINRowItemzqv>> m_rows;
    platform::Label* m_titleLable = nullptr;
    platform::View* m_rule = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
    platform::TableView* m_tableView = nullptr;
    double m_tableHeight = 0;
    OVRINIdempotencyKeyzqv m_sendKey;
    // Per stop (stop loss, take profit): still the value its switch gave it.
    std::array<bool, 2> m_stopFollowsMarket{};
    QPointer<OVRINQuotationSLTPTableViewCell> m_slCell;
    QPointer<OVRINQuotationSLTPTableViewCell> m_tpCell;
};
