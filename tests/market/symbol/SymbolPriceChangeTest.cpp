#include "market/screens/symbol/SymbolPriceChange.h"

#include <gtest/gtest.h>

TEST(SymbolPriceChange, ChangeAndPercentAgainstThePreviousClose) {
    struct Case {
        const char* bid;
        const char* close;
        bool hasDay;
        qint64 priceScale;
        qint64 rise;
        const char* change;
        const char* percent;
    };
    const Case cases[] = {
        {"3.001", "3", true, 3, 1, "+0.001", "+0.04"},        // 0.000333... rounds up to 0.0004
        {"2.999", "3", true, 3, 2, "-0.001", "-0.03"},        // -0.000333... rounds up to -0.0003
        {"1.10550", "1.10000", true, 5, 1, "+0.00550", "+0.50"},
        {"1.10000", "1.10000", true, 5, 0, "0.00000", "0.00"},
        // Gold's two places: the change keeps its trailing zero, as the quote rows show it.
        {"2031.60", "2034.00", true, 2, 2, "-2.40", "-0.11"},
        {"2031.6", "2034", true, 2, 2, "-2.40", "-0.11"},      // prices written without their zeros
        {"2031.6", "2034", true, 0, 2, "-2.4", "-0.11"},       // no scale known: the prices' own places
        {"1.5", "0", true, 1, 1, "+1.5", "0.00"},              // no division by a zero close
        {"1.5", "", true, 1, 1, "+1.5", "0.00"},               // nor by a missing one
        {"1.5", "1.2", false, 1, 0, "0", "0"},                 // before the day data
    };
    for (const Case& c : cases) {
        const SymbolPriceChange figures =
            SymbolPriceChange::of(QString::fromLatin1(c.bid), QString::fromLatin1(c.close), c.hasDay, c.priceScale);
        SCOPED_TRACE(std::string(c.bid) + " over " + c.close);
        EXPECT_EQ(figures.rise, c.rise);
        EXPECT_EQ(figures.change.toStdString(), c.change);
        EXPECT_EQ(figures.percent.toStdString(), c.percent);
    }
}
