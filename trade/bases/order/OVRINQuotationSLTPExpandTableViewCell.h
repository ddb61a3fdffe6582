#pragma once

// The expanded stop row: the stop set as a price or as an amount of money to win or lose.
// In price mode (no target amount) the amount follows from the price; in amount mode the
// price follows from the target and is reported to the owner. The title names the side
// of the stop and its limit price; the rate line shows the profit as a rate of the
// order's margin, or, while the stop lies beyond its limit (the wrong side of the market
// or inside the least distance), the refusal naming the limit ("Stop loss must be <=
// 2032.78"), which the owner does not send.

#include "foundation/util/OrderSide.h"
#include "trade/bases/order/OVRINQuotationSLTPTableViewCell.h"

class OVRINQuotationSLTPExpandTableViewCell : public OVRINQuotationSLTPTableViewCell {
    Q_OBJECT
public:
    explicit OVRINQuotationSLTPExpandTableViewCell(Style style = Style::Default,
                                                   const QString& reuseIdentifier = QString());

    void updateAsk(const StopRowFigures& figures) override;

    platform::Label* rateLabel() const { return m_rateLabel; }
    QString refusal() const override { return m_refusal; }
    // The target amount of amount mode (negative for a stop-loss); null in price mode.
    QString aimAmount() const { return m_aimAmount; }
    OrderSide side() const { return m_side; }

protected:
    void ovrin_onInitViews() override;
    bool pinsTitleToBottom() const override { return false; }

private:
    void priceEdited(const QString& value);
    void amountEdited(const QString& value);
    void showRate(const QString& amount, const QString& margin);

    platform::Label* m_rateLabel = nullptr;
    QString m_aimAmount;
    QString m_refusal;
    bool m_clearedByUser = false; // the user emptied the price field
    OrderSide m_side = OrderSide::Buy;
};
