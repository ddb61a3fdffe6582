#pragma once

// The stop-loss and take-profit rows of the order forms and of the stop editors. The
// collapsed row shows the title and a switch; the expanded row (a subclass) adds a price
// field, an amount field and the profit as a rate of the order's margin, and converts
// between price and amount. The rows keep no order data: the owner configures them with
// updateAsk and stores what they report.

#include "foundation/util/OrderSide.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QString>
#include <functional>

namespace platform {
class Label;
}
class OVRINSLTPEditField;

// What a stop row is measured against. Position editors pass the open price as ask and
// the current price as bid, so that the first is the opening price and the second the
// reference price.
struct StopRowFigures {
    QString ask;
    QString bid;
    QString pendingPrice;
    OrderSide side = OrderSide::Buy;
    bool isTakProfit = false; // the take-profit row
    bool isPending = false;
    QString settingValue; // the stop price in the draft; empty when none
    QString limitLevel;   // least distance of a stop from the reference, as a price
    QString step;         // the tick size
    qint64 priceScale = 0;
    QString lots;
    QString contractSize;
    QString rate;   // profit currency to account currency
    QString margin; // the order's required margin; empty when not known
};

class OVRINQuotationSLTPTableViewCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationSLTPTableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString());

    // The collapsed row only titles itself; the expanded row recomputes everything.
    virtual void updateAsk(const StopRowFigures& figures);
    // Why the stop shown may not be sent, named at the row; empty when it may (always for
    // the collapsed row).
    virtual QString refusal() const { return QString(); }

    bool isTakeProfit() const { return m_isTakeProfit; }
    void setIsTakeProfit(bool takeProfit) { m_isTakeProfit = takeProfit; }

    platform::Label* nameLabel() const { return m_nameLabel; }
    OVRINSwitchzqv* mySwitch() const { return m_switch; }
    // Made only by the expanded row.
    OVRINSLTPEditField* priceField() const { return m_priceField; }
    OVRINSLTPEditField* amountField() const { return m_amountField; }

    // After every tap on the switch, with its new state.
    std::function<void(bool on)> onSwitchChangeBlock;
    // The stop price the row settled on (typed, or worked out from an amount).
    std::function<void(const QString& price)> onValueChangeBlock;
    // The amount field changed the target amount.
    std::function<void()> onAimValueChangeBlock;

protected:
    void ovrin_onInitViews() override;
    // The collapsed row pins its title to the row's bottom; the expanded row does not.
    virtual bool pinsTitleToBottom() const { return true; }

    OVRINSLTPEditField* m_priceField = nullptr;
    OVRINSLTPEditField* m_amountField = nullptr;

private:
    platform::Label* m_nameLabel = nullptr;
    OVRINSwitchzqv* m_switch = nullptr;
    bool m_isTakeProfit = false;
};
