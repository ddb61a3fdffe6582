#include "market/core/util/OVRINQuotationUtilzqv.h"

#include <gtest/gtest.h>

// Every expected value below is worked by hand from the formulas:
//   profit       = change x lots x contract size x rate (the profit currency's rate to USD)
//   price change = profit / (lots x contract size x rate)
//   margin       m = lots x contract size x initial margin rate x margin rate, then
//                FOREX m / leverage, CFD_LEVERAGE m x price / leverage, CFD m x price
//   stops        price +/- limit level x tick size

TEST(MoneyArithmetic, ProfitConvertsThroughTheProfitCurrencysRate) {
    struct Case {
        const char* what;
        const char* change;
        const char* lots;
        const char* contractSize;
        const char* rate;
        const char* profit;
    };
    const QList<Case> cases{
        // EURUSD bought at 1.08500, now 1.08620: 0.0012 x 1 x 100000 x 1
        {"EURUSD in USD", "0.0012", "1", "100000", "1", "120"},
        // USDJPY bought at 151.420, now 151.670: 0.25 x 0.5 x 100000 = 12500 JPY, x 0.0066
        {"USDJPY in JPY", "0.25", "0.5", "100000", "0.0066", "82.5"},
        // XAUUSD sold at 2031.90, now 2035.40: -3.5 x 0.1 x 100
        {"gold sold", "-3.5", "0.1", "100", "1", "-35"},
        // GER40 in EUR: 12.3 x 2 x 1 = 24.6 EUR, x 1.0852
        {"GER40 in EUR", "12.3", "2", "1", "1.0852", "26.69592"},
        // tiny lots stay exact: 0.00001 x 0.01 x 100000 x 1.2345
        {"no rounding", "0.00001", "0.01", "100000", "1.2345", "0.012345"},
        {"empty factor", "", "1", "100000", "1", "0"},
        {"null factor", "0.0012", "null", "100000", "1", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINQuotationUtilzqv::profitWithPriceChange(c.change, c.lots, c.contractSize, c.rate), c.profit)
            << c.what;
}

TEST(MoneyArithmetic, PriceChangeIsTheInverseOfProfit) {
    EXPECT_EQ(OVRINQuotationUtilzqv::priceChangeWithProfit("120", "1", "100000", "1"), "0.0012");
    EXPECT_EQ(OVRINQuotationUtilzqv::priceChangeWithProfit("82.5", "0.5", "100000", "0.0066"), "0.25");
    EXPECT_EQ(OVRINQuotationUtilzqv::priceChangeWithProfit("-35", "0.1", "100", "1"), "-3.5");
    EXPECT_EQ(OVRINQuotationUtilzqv::priceChangeWithProfit("50", "0", "100000", "1"), "0") << "no lots";
    EXPECT_EQ(OVRINQuotationUtilzqv::priceChangeWithProfit("50", "1", "", "1"), "0") << "no contract size";
}

TEST(MoneyArithmetic, MarginByMarginType) {
    struct Case {
        const char* what;
        const char* price;
        const char* lots;
        const char* contractSize;
        const char* initialRate;
        qint64 leverage;
        const char* marginRate;
        const char* type;
        const char* margin;
    };
    const QList<Case> cases{
        // 1 x 100000 x 1 x 1.0852 (EUR to USD) = 108520, / 100
        {"EURUSD 1:100", "1.08520", "1", "100000", "1", 100, "1.0852", "FOREX", "1085.2"},
        // leverage below 1 counts as 1
        {"FOREX without leverage", "1.08520", "1", "100000", "1", 0, "1.0852", "FOREX", "108520"},
        // 0.1 x 100 x 1 x 1 = 10, x 2035.40 = 20354, / 100
        {"gold 1:100", "2035.40", "0.1", "100", "1", 100, "1", "CFD_LEVERAGE", "203.54"},
        // 1 x 100 x 1 x 0.0066 (JPY) = 0.66, x 39120 = 25819.2, / 100
        {"JPN225 in JPY", "39120", "1", "100", "1", 100, "0.0066", "CFD_LEVERAGE", "258.192"},
        {"CFD_LEVERAGE without leverage", "2035.40", "0.1", "100", "1", -5, "1", "CFD_LEVERAGE", "20354"},
        // 2 x 100 x 0.2 x 1 = 40, x 189.50 = 7580; the leverage plays no part
        {"AAPL", "189.50", "2", "100", "0.2", 5, "1", "CFD", "7580"},
        {"another type", "189.50", "2", "100", "0.2", 5, "1", "SPOT", "40"},
        {"empty lots", "1.0852", "", "100000", "1", 100, "1", "FOREX", "0"},
        // 1 / 3 of a unit does not end: 38 significant digits
        {"no rounding", "1", "1", "1", "1", 3, "1", "FOREX", "0.33333333333333333333333333333333333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINQuotationUtilzqv::marginWithPrice(c.price, c.lots, c.contractSize, c.initialRate, c.leverage,
                                                         c.marginRate, c.type),
                  c.margin)
            << c.what;
}

TEST(MoneyArithmetic, StopsLieTheLimitLevelAwayOnTheirSide) {
    struct Case {
        const char* price;
        qint64 side;
        qint64 ticks;
        const char* tickSize;
        bool takeProfit;
        const char* stop;
    };
    const QList<Case> cases{
        {"1.10000", 0, 4, "0.00001", true, "1.10004"},  // buy take-profit: above
        {"1.10000", 0, 4, "0.00001", false, "1.09996"}, // buy stop-loss: below
        {"1.10000", 1, 4, "0.00001", true, "1.09996"},  // sell take-profit: below
        {"1.10000", 1, 4, "0.00001", false, "1.10004"}, // sell stop-loss: above
        {"2035.40", 1, 75, "0.01", false, "2036.15"},
        {"1.1", 0, 3, "0.00001", true, "1.10003"},      // exact, whatever the price scale
        {"39120", 0, 0, "1", true, "39120"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINQuotationUtilzqv::sltpWithCurrenPrice(c.price, order_side::fromNumber(c.side), c.ticks, c.tickSize, c.takeProfit, 2), c.stop)
            << c.price << " side " << c.side << (c.takeProfit ? " TP" : " SL");
}

TEST(MoneyArithmetic, LotsOnTheirStep) {
    struct Case {
        const char* value;
        const char* step;
        bool valid;
    };
    const QList<Case> cases{
        {"0.3", "0.1", true},   {"0.35", "0.1", false}, {"0.05", "0.01", true}, {"100", "0.5", true},
        {"1", "", true},        {"1", "0", true},       {"", "0.01", false},    {"abc", "0.01", false},
        {"0.015", "0.01", false}, {"2.00", "0.25", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINQuotationUtilzqv::isValidStepValue(c.value, c.step), c.valid) << c.value << " on " << c.step;
}
