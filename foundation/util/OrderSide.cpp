#include "foundation/util/OrderSide.h"

namespace order_side {

QString text(OrderSide side) { return side == OrderSide::Sell ? QStringLiteral("SELL") : QStringLiteral("BUY"); }

OrderSide fromText(QStringView direction) { return direction == u"BUY" ? OrderSide::Buy : OrderSide::Sell; }

OrderSide fromNumber(qint64 number) { return number == 1 ? OrderSide::Sell : OrderSide::Buy; }

qint64 number(OrderSide side) { return side == OrderSide::Sell ? 1 : 0; }

OrderSide opposite(OrderSide side) { return side == OrderSide::Sell ? OrderSide::Buy : OrderSide::Sell; }

} // namespace order_side
