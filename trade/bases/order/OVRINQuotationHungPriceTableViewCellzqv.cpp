/*
 * Fills a row with the pending-price stepper and passes its values on: the stepper reports to the
 * row, and the row to onValueChangeBlock.
 */
#include "trade/bases/order/OVRINQuotationHungPriceTableViewCellzqv.h"

#include "trade/bases/order/OrderStyle.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

OVRINQuotationHungPriceTableViewCellzqv::OVRINQuotationHungPriceTableViewCellzqv(Style style,
                                                                                 const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINQuotationHungPriceTableViewCellzqv::ovrin_onInitViews() {
    platform::View* content = contentView();
    m_limitView = new OVRINPendingDigitalEditViewzqv;
    QPointer<OVRINQuotationHungPriceTableViewCellzqv> self(this);
    m_limitView->valueChangeBlock = [self](const QString& value) {
        // Looked up at the time of the call, so the form may set or replace its block after the
        // row is built; with none set the value is dropped.
        if (self && self->onValueChangeBlock)
            self->onValueChangeBlock(value);
    };
    ovrin_add(content, m_limitView);
    ovrin_makeLayouts(m_limitView, [content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.top().equalTo(content).offset(order_style::kPendingRowInset);
        make.bottom().equalTo(content).offset(-order_style::kPendingRowInset);
    });
}

void OVRINQuotationHungPriceTableViewCellzqv::updateAsk(const QString& ask, const QString& bid, OrderSide side) {
    ovrin_build();
    // Buy takes the ask and any other side the bid: with ask 1.1052 and bid 1.1050, a buy gets
    // 1.1052.
    m_limitView->setLatestPrice(side == OrderSide::Buy ? ask : bid);
}
