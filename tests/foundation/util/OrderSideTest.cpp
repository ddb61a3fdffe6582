#include "foundation/util/OrderSide.h"

#include <gtest/gtest.h>

TEST(OrderSide, ServerTextsAndDesignNumbersConvertBothWays) {
    struct Case {
        OrderSide side;
        const char* text;
        qint64 number;
    };
    for (const Case& c : {Case{OrderSide::Buy, "BUY", 0}, Case{OrderSide::Sell, "SELL", 1}}) {
        EXPECT_EQ(order_side::text(c.side), QLatin1String(c.text));
        EXPECT_EQ(order_side::fromText(QString::fromLatin1(c.text)), c.side);
        EXPECT_EQ(order_side::number(c.side), c.number);
        EXPECT_EQ(order_side::fromNumber(c.number), c.side);
    }
    EXPECT_EQ(order_side::opposite(OrderSide::Buy), OrderSide::Sell);
    EXPECT_EQ(order_side::opposite(OrderSide::Sell), OrderSide::Buy);
}

TEST(OrderSide, AnythingButBuyIsASellAndAnyNumberButOneABuy) {
    // The server writes "BUY" or "SELL"; the design's numbers are 0 and 1.
    for (const char* text : {"SELL", "sell", "buy", "", "B"})
        EXPECT_EQ(order_side::fromText(QString::fromLatin1(text)), OrderSide::Sell) << text;
    for (qint64 number : {qint64(0), qint64(2), qint64(-1), qint64(7)})
        EXPECT_EQ(order_side::fromNumber(number), OrderSide::Buy) << number;
}
