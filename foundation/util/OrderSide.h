#pragma once

// The side of an order, from the price a user taps to the request the server gets: buy
// (at the ask) or sell (at the bid). The server's texts and the design's numbers are
// converted here and nowhere else.

#include <QString>
#include <QStringView>
#include <QtGlobal>

enum class OrderSide { Buy = 0, Sell = 1 };

namespace order_side {

// "BUY" or "SELL", as the server writes a direction.
QString text(OrderSide side);
// "BUY" is a buy; any other direction the server writes is a sell.
OrderSide fromText(QStringView direction);
// The design's number: 1 is a sell, any other number a buy.
OrderSide fromNumber(qint64 number);
// 0 for a buy, 1 for a sell.
qint64 number(OrderSide side);
// The other side: what closes an order of this side.
OrderSide opposite(OrderSide side);

} // namespace order_side
