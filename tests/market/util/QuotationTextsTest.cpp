/*
 * Checks the text, colour and side helpers of the quotation utility, and how a tick is written
 * into a list of symbols. Most tests are tables of input and expected result, with empty and
 * non-numeric text among the inputs. The colour test works on the shared theme manager, so it
 * replaces that manager before and after. The tick test runs a sequence on the same models, where
 * each step depends on the prices the step before left behind.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"

#include <gtest/gtest.h>

using Util = OVRINQuotationUtilzqv;

TEST(QuotationTexts, ComparesAsDecimalsWithNonNumbersFirst) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Numbers compare by value, so 1.10 equals 1.1 and 1e2 equals 100. Text that is no number
    // sorts below every number here, even -5, and two such texts count as equal: 1..2 and 1..3
    // give 0 although their last digits differ. For negatives the digit order turns round, so -1.5
    // comes before -1.4.
    const QList<Case> cases{
        {"1.10", "1.1", 0}, {"2", "10", -1}, {"-1", "-2", 1}, {"0.00001", "0", 1}, {"", "0", -1},
        {"abc", "-5", -1},  {"0", "", 1},    {"", "", 0},     {"1e2", "100", 0},
        // written alike: ordered digit by digit
        {"1.08520", "1.08519", 1}, {"0123", "1000", -1}, {"2035.10", "2035.10", 0}, {"1..2", "1..3", 0},
        {".", ".", 0}, {"-1.5", "-1.4", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::compare(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(QuotationTexts, MoneyInTheEnglishCurrencyStyle) {
    // Halves go to the even digit: 0.125 becomes 0.12 and 0.135 becomes 0.14. An amount that
    // rounds to zero loses its minus sign. Empty text gives the placeholder, while text that is no
    // number is formatted as NaN.
    const QList<std::pair<const char*, const char*>> plain{
        {"1000", "1,000.00 USD"},       {"1234.5", "1,234.50 USD"},  {"98765.43", "98,765.43 USD"},
        {"-12.5", "-12.50 USD"},        {"1234567.891", "1,234,567.89 USD"},
        {"0.125", "0.12 USD"},          {"0.135", "0.14 USD"}, // halves to the even digit
        {"-0.001", "0.00 USD"},         {"", "--"},            {"abc", "NaN USD"},
    };
    for (const auto& [amount, text] : plain)
        EXPECT_EQ(Util::currencyString(amount), text) << amount;
    EXPECT_EQ(Util::currencyString("", "n/a"), "n/a");
    // A given symbol goes in front, after any minus sign, and replaces the trailing USD. An empty
    // symbol counts as none given.
    EXPECT_EQ(Util::currencyString("1234.5", "--", "$"), "$1,234.50");
    EXPECT_EQ(Util::currencyString("-12.5", "--", "$"), "-$12.50");
    EXPECT_EQ(Util::currencyString("5", "--", ""), "5.00 USD");
    EXPECT_EQ(Util::currencyString(QString(), "-", "$"), "-");

    // The number is the least count of decimals, not the exact one. With 0, up to two are still
    // shown as needed, so 100.456 becomes 100.46; with 3, 1.23456 keeps three and becomes 1.235.
    const QList<std::tuple<const char*, qint64, const char*>> least{
        {"100000", 0, "100,000 USD"}, {"100.5", 0, "100.5 USD"}, {"100.456", 0, "100.46 USD"},
        {"100", 1, "100.0 USD"},      {"1.23456", 3, "1.235 USD"}, {"", 2, "--"},
    };
    for (const auto& [amount, decimals, text] : least)
        EXPECT_EQ(Util::currencyString_minDecimals(amount, decimals), text) << amount << " " << decimals;

    EXPECT_EQ(Util::ovrin_marginLevelPercentFormmate("150.5"), "150.5%");
    // A level that is zero, negative or not a number is shown as zero, without passing the text
    // through.
    for (const char* none : {"0", "-3", "", "abc"})
        EXPECT_EQ(Util::ovrin_marginLevelPercentFormmate(none), "0.00%") << none;
    EXPECT_EQ(Util::ovrin_USDCurrencyString(), "USD");
    EXPECT_EQ(OVRINSymbolManagerzqv::dashes(), "-");
}

TEST(QuotationTexts, ColoursFollowTheThemesRiseAndFall) {
    OVRINThemeManagerzqv::replaceSharedManager();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // If rise and fall had the same colour, the checks below could not tell them apart.
    ASSERT_NE(theme.increasePriceColor, theme.decreasePriceColor);
    const QColor grey = colorWithHexString("BEBEBE");
    EXPECT_EQ(Util::colorWithRise(1), theme.increasePriceColor);
    EXPECT_EQ(Util::colorWithRise(2), theme.decreasePriceColor);
    EXPECT_EQ(Util::colorWithRise(0), grey);
    EXPECT_EQ(Util::colorWithRise(7, Qt::cyan), QColor(Qt::cyan));
    EXPECT_EQ(Util::colorForSide(OrderSide::Sell), theme.decreasePriceColor);
    EXPECT_EQ(Util::colorForSide(OrderSide::Buy), theme.increasePriceColor);
    // A side number that is neither buy nor sell takes the buy colour.
    EXPECT_EQ(Util::colorForSide(order_side::fromNumber(5)), theme.increasePriceColor);
    EXPECT_EQ(Util::currencyColor("12"), theme.increasePriceColor);
    EXPECT_EQ(Util::currencyColor("-0.25%"), theme.decreasePriceColor) << "read by its leading number";
    EXPECT_EQ(Util::currencyColor("0.00"), theme.titleColor);
    EXPECT_EQ(Util::currencyColor(""), theme.titleColor) << "an empty change is no fall";
    EXPECT_EQ(Util::currencyColor("0", Qt::cyan), QColor(Qt::cyan));
    EXPECT_EQ(Util::ovrin_colorWithDirection("BUY"), theme.increasePriceColor);
    EXPECT_EQ(Util::ovrin_colorWithDirection("SELL"), theme.decreasePriceColor);
    // Only BUY gives the rise colour, so an empty direction is coloured as a sell.
    EXPECT_EQ(Util::ovrin_colorWithDirection(""), theme.decreasePriceColor);

    // A new scheme changes every colour derived from it.
    OVRINThemeManagerzqv::sharedManager().ovrin_updateAndSaveRiseFallSelectIndex(1);
    // Both colours are read anew after the change, so a helper that kept an earlier colour would
    // fail here.
    EXPECT_EQ(Util::colorWithRise(1), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    OVRINThemeManagerzqv::replaceSharedManager();
}

TEST(QuotationTexts, SidesFromDirections) {
    const QString buy = NSLocalizedString("Deal_Buy");
    const QString sell = NSLocalizedString("Deal_Sell");
    // A missing translation would give back the key itself, and the comparisons below would then
    // prove little.
    ASSERT_NE(buy, "Deal_Buy");
    EXPECT_EQ(Util::ovrin_sideWithDirection("BUY"), OrderSide::Buy);
    // The match is exact: lower-case buy and empty text both count as a sell.
    for (const char* other : {"SELL", "buy", ""})
        EXPECT_EQ(Util::ovrin_sideWithDirection(other), OrderSide::Sell) << other;
    EXPECT_EQ(Util::ovrin_sideStringWithDirection("BUY"), buy);
    EXPECT_EQ(Util::ovrin_sideStringWithDirection("SELL"), sell);
    EXPECT_EQ(Util::ovrin_oppositeSideStringWithDirection("BUY"), sell);
    EXPECT_EQ(Util::ovrin_oppositeSideStringWithDirection("SELL"), buy);
    EXPECT_EQ(Util::ovrin_sideStringWithSide(OrderSide::Buy), buy);
    EXPECT_EQ(Util::ovrin_sideStringWithSide(OrderSide::Sell), sell);
    // A value outside the enum gives empty text and not one of the two names.
    EXPECT_EQ(Util::ovrin_sideStringWithSide(OrderSide(2)), "");
}

TEST(QuotationTexts, ATickUpdatesTheFirstSymbolOfItsCode) {
    QList<OVRINSymbolModelPtr> symbols;
    // The code appears twice on purpose, to show that the search stops at the first match.
    for (const char* code : {"EURUSD", "XAUUSD", "XAUUSD"}) {
        symbols.append(std::make_shared<OVRINSymbolModelzqv>());
        symbols.last()->symbolCode = code;
    }
    // Set to false beforehand, so that a tick which overwrote the flag would be noticed.
    symbols.at(1)->tradeOpen = false;
    OVRINLatestQuotationModelzqv tick;
    tick.s = "XAUUSD";
    tick.a = "2035.40";
    tick.b = "2035.10";
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(&tick, symbols), symbols.at(1)) << "no move on either side yet";
    EXPECT_EQ(symbols.at(1)->bid, "2035.10");
    EXPECT_FALSE(symbols.at(1)->tradeOpen) << "the open flag is kept";
    EXPECT_TRUE(symbols.at(2)->bid.isEmpty()) << "only the first of the code";

    tick.a = "2035.60";
    tick.b = "2035.00";
    // The result tells whether ask and bid moved the same way, not whether anything was stored.
    // Here the ask goes from 2035.40 to 2035.60 and the bid from 2035.10 to 2035.00, so the result
    // is null, yet the new bid is in the model.
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(&tick, symbols), nullptr) << "ask up, bid down";
    EXPECT_EQ(symbols.at(1)->bid, "2035.00");
    tick.a = "2035.70";
    tick.b = "2035.20";
    // Measured against the tick before: the ask goes from 2035.60 to 2035.70 and the bid from
    // 2035.00 to 2035.20, so the symbol is returned.
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(&tick, symbols), symbols.at(1)) << "both up";

    tick.s = "BTCUSD";
    // An unknown code, a null tick and an empty list all end in null, the same answer as a mixed
    // move.
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(&tick, symbols), nullptr);
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(nullptr, symbols), nullptr);
    EXPECT_EQ(Util::ovrin_syncLatestQuotation(&tick, {}), nullptr);
}
