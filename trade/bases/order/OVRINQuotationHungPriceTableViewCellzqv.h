#pragma once

// The pending-price row of the order forms: the pending-price stepper across the row.
// The forms configure the stepper directly (latest price, step, band, places, text).

#include "foundation/util/OrderSide.h"
#include "trade/bases/numberinput/OVRINPendingDigitalEditViewzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINQuotationHungPriceTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationHungPriceTableViewCellzqv(Style style = Style::Default,
                                                     const QString& reuseIdentifier = QString());

    OVRINPendingDigitalEditViewzqv* limitView() const { return m_limitView; }
    // Called with every price the stepper reports.
    std::function<void(const QString& price)> onValueChangeBlock;

    // The stepper's latest price: the ask to buy (side 0), the bid otherwise.
    void updateAsk(const QString& ask, const QString& bid, OrderSide side);

protected:
    void ovrin_onInitViews() override;

private:
    OVRINPendingDigitalEditViewzqv* m_limitView = nullptr;
};
