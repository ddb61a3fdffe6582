// The broker's margin and profit formulas against cases worked by hand.

#include "sandbox/desks/trade/TradeValuation.h"

#include <gtest/gtest.h>

using sandbox::CurrencyRate;
using sandbox::ExactDecimal;
using sandbox::MarginType;
using sandbox::SymbolPrices;
namespace valuation = sandbox::valuation;

namespace {

// Takes the number as decimal text, so the figures enter the formulas exactly; a double such as
// 0.1 would already carry a binary error into the products.
ExactDecimal v(const char* text) { return ExactDecimal::of(text); }

} // namespace

TEST(TradeValuation, MarginByMarginType) {
    // The price and the margin currency's rate are separate inputs. The EURUSD rows hold the same
    // number in both, so it is the USDJPY row, 0.1 x 100000 x 1 / 100 = 100 beside a price of 150,
    // that shows a Forex margin leaves the price out. In the AAPL row the leverage of 5 must not
    // divide 3800.8 down to 760.16.
    const struct {
        const char* what;
        MarginType type;
        const char* lots;
        const char* contract;
        const char* initialRate;
        const char* marginRate;
        const char* price;
        int leverage;
        const char* margin;
    } cases[] = {
        // 0.1 x 100000 x 1 x 1.10012 (EUR ask) / 100
        {"EURUSD buy", MarginType::Forex, "0.1", "100000", "1", "1.10012", "1.10012", 100, "110.012"},
        // the same at 1:50: twice the margin
        {"EURUSD at 1:50", MarginType::Forex, "0.1", "100000", "1", "1.10012", "1.10012", 50, "220.024"},
        // USD is the base: the price does not count
        {"USDJPY sell", MarginType::Forex, "0.1", "100000", "1", "1", "150", 100, "100"},
        // 0.01 x 100 x 1 x 1 x 2000.30 / 100
        {"XAUUSD buy", MarginType::CfdLeverage, "0.01", "100", "1", "1", "2000.3", 100, "20.003"},
        {"XAUUSD at 1:50", MarginType::CfdLeverage, "0.01", "100", "1", "1", "2000.3", 50, "40.006"},
        // 1 x 1 x 1 x 1.08012 (EUR) x 17001.2 / 100
        {"GER40 buy", MarginType::CfdLeverage, "1", "1", "1", "1.08012", "17001.2", 100, "183.63336144"},
        // 1 x 100 x 0.2 x 1 x 190.04, no leverage
        {"AAPL buy", MarginType::Cfd, "1", "100", "0.2", "1", "190.04", 5, "3800.8"},
    };
    // Compares the text and not the value, so the result must also come without trailing zeros:
    // "100", not "100.000".
    for (const auto& c : cases)
        EXPECT_EQ(valuation::margin(c.type, v(c.lots), v(c.contract), v(c.initialRate), v(c.marginRate), v(c.price), c.leverage)
                      .toString(),
                  QString::fromLatin1(c.margin))
            << c.what;
}

TEST(TradeValuation, ProfitConvertsGainsAtTheBidRateAndLossesAtTheAskRate) {
    // The ask rate comes first and the bid rate second. Swapping them would turn the yen gain of
    // 32.5053324 into 32.5083942.
    const CurrencyRate usd{v("1"), v("1")};
    const CurrencyRate jpy{v("0.00668897"), v("0.00668834")};
    const CurrencyRate eur{v("1.08012"), v("1.08")};
    const struct {
        const char* what;
        bool buy;
        const char* open;
        const char* close;
        const char* lots;
        const char* contract;
        CurrencyRate rate;
        const char* gross;
    } cases[] = {
        {"buy gains", true, "1.10012", "1.10512", "0.1", "100000", usd, "50"},
        {"sell loses", false, "1.1", "1.10202", "0.1", "100000", usd, "-20.2"},
        // (150.000 - 149.514) x 0.1 x 100000 x 0.00668834: a gain, at the bid rate
        {"sell gains in yen", false, "150", "149.514", "0.1", "100000", jpy, "32.5053324"},
        // the same move against a buy: a loss, at the ask rate
        {"buy loses in yen", true, "150", "149.514", "0.1", "100000", jpy, "-32.50839420"},
        // (16900.0 - 17001.2) x 1 x 1 x 1.08012 (EUR ask)
        {"index loses in euros", true, "17001.2", "16900", "1", "1", eur, "-109.308144"},
        {"no move", true, "1.1", "1.1", "1", "100000", usd, "0"},
    };
    // Compares values here, since the expected "-32.50839420" is written with a trailing zero that
    // a comparison of text would trip over.
    for (const auto& c : cases)
        EXPECT_EQ(valuation::grossProfit(c.buy, v(c.open), v(c.close), v(c.lots), v(c.contract), c.rate),
                  ExactDecimal::of(c.gross))
            << c.what;
}

TEST(TradeValuation, SidesLevelsAndCents) {
    // Bid 1.1, then ask 1.10012. A buy opens at the ask and closes at the bid, a sell the other
    // way round, so both sides pay the spread.
    const SymbolPrices prices{v("1.1"), v("1.10012"), true, 0};
    EXPECT_EQ(valuation::closingPrice(true, prices), v("1.1"));
    EXPECT_EQ(valuation::closingPrice(false, prices), v("1.10012"));
    EXPECT_EQ(valuation::openingPrice(true, prices), v("1.10012"));
    EXPECT_EQ(valuation::openingPrice(false, prices), v("1.1"));
    // 385.2 / 800.12 x 100 = 48.142..., kept to two decimals. With no margin in use the level is 0
    // instead of a division by zero.
    EXPECT_EQ(valuation::marginLevel(v("385.2"), v("800.12")).toString(), "48.14");
    EXPECT_EQ(valuation::marginLevel(v("100"), v("0")).toString(), "0");
    // A half cent rounds away from zero, for losses too: -9.305 becomes -9.31, not -9.30.
    EXPECT_EQ(valuation::cents(v("-9.305")).toString(), "-9.31");
    EXPECT_EQ(valuation::cents(v("0.004")).toString(), "0");

    const sandbox::MarketSymbol* eurusd = sandbox::marketSymbol(QStringLiteral("EURUSD"));
    const sandbox::MarketSymbol* ger40 = sandbox::marketSymbol(QStringLiteral("GER40"));
    const sandbox::MarketSymbol* usdjpy = sandbox::marketSymbol(QStringLiteral("USDJPY"));
    // Stops here when a symbol is unknown, because the checks below dereference all three
    // pointers.
    ASSERT_TRUE(eurusd && ger40 && usdjpy);
    EXPECT_EQ(valuation::marginCurrency(*eurusd), "EUR");
    EXPECT_EQ(valuation::marginCurrency(*usdjpy), "USD");
    EXPECT_EQ(valuation::marginCurrency(*ger40), "EUR");
}
