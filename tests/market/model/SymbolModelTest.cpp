#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "platform/core/ModelJson.h"
#include "platform/ui/view/Font.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

OVRINSymbolModelzqv symbolFromJson(const char* json) {
    return platform::modelFromJson<OVRINSymbolModelzqv>(QJsonDocument::fromJson(json).object());
}

class SymbolModel : public ::testing::Test {
protected:
    void SetUp() override {
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINThemeManagerzqv::replaceSharedManager();
    }
    void TearDown() override { OVRINQuotationSettingManagerzqv::resetShared(); }
};

} // namespace

TEST_F(SymbolModel, ReadsTheAnswerWithItsFallbacks) {
    const OVRINSymbolModelzqv symbol = symbolFromJson(
        R"({"symbolCode":"EURUSD","description":"Euro vs US Dollar","ask":"1.08532","bid":"1.08520","yc":"1.08100",
            "priceScale":5,"tickSize":"0.00001","h":"1.09000","l":"1.08000","t":1700000000000,
            "selectKlineCache":[{"o":"1.1","h":"1.2","l":"1.0","c":"1.15","t":1700000000000}]})");
    EXPECT_EQ(symbol.symbolCode, "EURUSD");
    EXPECT_EQ(symbol.desc, "Euro vs US Dollar");
    EXPECT_TRUE(symbol.tradeOpen) << "open unless the answer says otherwise";
    EXPECT_EQ(symbol.priceScale, 5);
    EXPECT_EQ(symbol.u_max, "1.09000");
    EXPECT_EQ(symbol.u_min, "1.08000");
    EXPECT_EQ(symbol.t, 1700000000000.0);
    ASSERT_EQ(symbol.u_selectKlineCache.size(), 1);
    EXPECT_EQ(symbol.u_selectKlineCache.first().c, "1.15");

    const OVRINSymbolModelzqv both = symbolFromJson(R"({"desc":"short","description":"long","tradeOpen":false})");
    EXPECT_EQ(both.desc, "short");
    EXPECT_FALSE(both.tradeOpen);
    EXPECT_EQ(symbolFromJson(R"({"priceScale":null})").priceScale, 0);
}

TEST_F(SymbolModel, TicksMoveRiseTypesAndPushTheDaysHighAndLowOutward) {
    struct Step {
        const char* ask;
        const char* bid;
        qint64 askRise, bidRise;
        const char* high;
        const char* low;
    };
    // Each step starts from the state the one before left.
    const QList<Step> steps{
        {"1.1002", "1.1000", 0, 0, "1.1000", "1.1000"}, // no previous price: no move
        {"1.1005", "1.1003", 1, 1, "1.1003", "1.1000"},
        {"1.1005", "1.0990", 1, 2, "1.1003", "1.0990"}, // an unchanged ask keeps its type
        {"", "1.0995", 0, 1, "1.1003", "1.0990"},       // an empty price has no move
        {"1.1", "", 0, 0, "1.1003", "1.0990"},          // an empty bid leaves high and low
        {"9.99", "9.98", 1, 0, "9.98", "1.0990"},
        {"10.0", "10.00", 1, 1, "10.00", "1.0990"},     // compared as numbers, not as text
        {"10", "10", 1, 1, "10.00", "1.0990"},          // equal values keep their types
    };
    OVRINSymbolModelzqv symbol;
    for (const Step& step : steps) {
        symbol.syncAsk(step.ask, step.bid);
        EXPECT_EQ(symbol.ask, step.ask);
        EXPECT_EQ(symbol.bid, step.bid);
        EXPECT_EQ(symbol.askRiseType, step.askRise) << step.ask << " " << step.bid;
        EXPECT_EQ(symbol.bidRiseType, step.bidRise) << step.ask << " " << step.bid;
        EXPECT_EQ(symbol.u_max, step.high) << step.ask << " " << step.bid;
        EXPECT_EQ(symbol.u_min, step.low) << step.ask << " " << step.bid;
    }
}

TEST_F(SymbolModel, TheOpenFlagChangesOnlyWhenGiven) {
    OVRINSymbolModelzqv symbol;
    symbol.syncAsk("1", "1", false);
    EXPECT_FALSE(symbol.tradeOpen);
    symbol.syncAsk("2", "2");
    EXPECT_FALSE(symbol.tradeOpen);
    symbol.syncAsk("3", "3", true);
    EXPECT_TRUE(symbol.tradeOpen);
}

TEST_F(SymbolModel, SpreadInTicks) {
    struct Case {
        const char* ask;
        const char* bid;
        const char* tickSize;
        const char* spread;
    };
    const QList<Case> cases{
        {"1.08452", "1.08437", "0.00001", "15"},
        {"1.08437", "1.08452", "0.00001", "15"}, // the distance, whichever is higher
        {"2035.43", "2035.13", "0.01", "30"},
        {"151.434", "151.420", "0.001", "14"},
        {"1.2", "1.1", "0.04", "2.5"},
        {"1.08452", "1.08437", "", ""},          // no tick size, no spread
    };
    for (const Case& c : cases) {
        OVRINSymbolModelzqv symbol;
        symbol.ask = c.ask;
        symbol.bid = c.bid;
        symbol.tickSize = c.tickSize;
        EXPECT_EQ(symbol.u_spread(), c.spread) << c.ask << " " << c.bid << " " << c.tickSize;
    }
}

TEST_F(SymbolModel, DayChangeInPercent) {
    struct Case {
        const char* bid;
        const char* yc;
        qint64 scale;
        const char* amplitude;
    };
    const QList<Case> cases{
        // 0.02 / 1.08 = 0.0185185... rounded up at 4 digits: 0.0186
        {"1.10000", "1.08000", 5, "1.86%"},
        // -0.01 / 1.08 = -0.0092592... rounded up (toward +infinity): -0.0092
        {"1.07000", "1.08000", 5, "-0.92%"},
        // the change is taken at the price scale first: 0.03456 -> 0.03; 0.03 / 1.2 = 0.025
        {"1.23456", "1.2", 2, "2.50%"},
        {"100", "100", 0, "0.00%"},
        {"2000", "1000", 0, "100.00%"},
        // without a previous close there is nothing to measure the change against
        {"1.1", "", 5, ""},
        {"1.1", "0", 5, ""},
        {"1.1", "0.000", 5, ""},
        // nor without a price yet
        {"", "1.08000", 5, ""},
        {"0", "1.08000", 5, ""},
    };
    for (const Case& c : cases) {
        OVRINSymbolModelzqv symbol;
        symbol.bid = c.bid;
        symbol.yc = c.yc;
        symbol.priceScale = c.scale;
        EXPECT_EQ(symbol.u_amplitude(), c.amplitude) << c.bid << " / " << c.yc;
    }
}

TEST_F(SymbolModel, AttributedPricesEnlargeTheLastDigitsAndFollowTheMove) {
    OVRINQuotationSettingManagerzqv::shared().showColor = false;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINSymbolModelzqv symbol;
    EXPECT_FALSE(symbol.askAttr()) << "no price, no text";

    symbol.syncAsk("1.08452", "1.08440");
    std::optional<platform::AttributedString> ask = symbol.askAttr();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->string(), "1.08452");
    const auto sizeAt = [&](int at) { return platform::Fonts::size(*ask->attributesAt(at).font); };
    EXPECT_EQ(sizeAt(0), 13);
    EXPECT_EQ(sizeAt(3), 13);
    EXPECT_EQ(sizeAt(4), 20);
    EXPECT_EQ(sizeAt(5), 20);
    EXPECT_EQ(sizeAt(6), 12);
    EXPECT_EQ(ask->attributesAt(6).baselineOffset.value_or(0), 5);
    EXPECT_FALSE(ask->attributesAt(5).baselineOffset);
    EXPECT_TRUE(ask->attributesAt(0).font->bold());
    EXPECT_EQ(*ask->attributesAt(0).foregroundColor, colorWithHexString("BEBEBE")) << "before any move";

    symbol.syncAsk("1.08460", "1.08430");
    EXPECT_EQ(*symbol.askAttr()->attributesAt(0).foregroundColor, theme.increasePriceColor);
    EXPECT_EQ(*symbol.bidAttr()->attributesAt(0).foregroundColor, theme.decreasePriceColor);

    // Fewer than three decimals: all of them large.
    symbol.syncAsk("2035.5", "2035");
    ask = symbol.askAttr();
    EXPECT_EQ(sizeAt(4), 13);
    EXPECT_EQ(sizeAt(5), 20);
    const std::optional<platform::AttributedString> bid = symbol.bidAttr();
    for (int i = 0; i < bid->length(); ++i)
        EXPECT_EQ(platform::Fonts::size(*bid->attributesAt(i).font), 13) << "no decimals to enlarge";

    // Coloured cells show white prices.
    OVRINQuotationSettingManagerzqv::shared().showColor = true;
    symbol.syncAsk("2036", "2036");
    EXPECT_EQ(*symbol.askAttr()->attributesAt(0).foregroundColor, QColor(Qt::white));
}

TEST_F(SymbolModel, SyncSymbolTakesOverOnlyTheSameSymbol) {
    OVRINSymbolModelzqv mine;
    mine.symbolCode = "XAUUSD";
    mine.yc = "2000";
    OVRINSymbolModelzqv fresh;
    fresh.symbolCode = "XAUUSD";
    fresh.desc = "Gold";
    fresh.syncAsk("2035.40", "2035.10");
    fresh.syncAsk("2035.50", "2035.00");
    mine.syncSymbol(fresh);
    EXPECT_EQ(mine.desc, "Gold");
    EXPECT_EQ(mine.ask, "2035.50");
    EXPECT_EQ(mine.bid, "2035.00");
    EXPECT_EQ(mine.askRiseType, 1);
    EXPECT_EQ(mine.bidRiseType, 2);
    EXPECT_EQ(mine.askAttr()->string(), "2035.50");
    EXPECT_EQ(mine.yc, "2000") << "what the other does not carry stays";

    OVRINSymbolModelzqv other;
    other.symbolCode = "XAGUSD";
    other.ask = "22.850";
    mine.syncSymbol(other);
    EXPECT_EQ(mine.ask, "2035.50");
}

// The texts a tick hands over are the sender's to read into again: a moved price is written
// into the symbol's own text, so the sender's stays its own; a text somebody took from the
// symbol (a row showing it) keeps what it showed.
TEST_F(SymbolModel, MovedPricesLeaveTheSendersTextsAndWhatOthersTookAlone) {
    struct Step {
        const char* ask;
        const char* bid;
        const char* high;
        const char* low;
    };
    const Step steps[] = {
        {"1.08452", "1.08440", "1.08440", "1.08440"}, {"1.08460", "1.08430", "1.08440", "1.08430"},
        {"1.08455", "1.08450", "1.08450", "1.08430"}, {"1.0846", "1.0843", "1.08450", "1.08430"},
        {"1.08461", "1.08431", "1.08450", "1.08430"}, {"1.08462", "1.08460", "1.08460", "1.08430"},
    };
    OVRINSymbolModelzqv symbol;
    const Step* last = nullptr;
    for (const Step& step : steps) {
        // The sender reads each tick into texts of its own.
        QString ask = QString::fromLatin1(step.ask);
        QString bid = QString::fromLatin1(step.bid);
        symbol.syncAsk(ask, bid);
        EXPECT_EQ(symbol.ask, step.ask);
        EXPECT_EQ(symbol.bid, step.bid);
        EXPECT_EQ(symbol.u_max, step.high) << step.bid;
        EXPECT_EQ(symbol.u_min, step.low) << step.bid;
        EXPECT_TRUE(ask.isDetached()) << "the symbol keeps its prices in texts of its own: " << step.ask;
        EXPECT_TRUE(bid.isDetached()) << step.bid;
        ask[0] = u'9';
        bid[0] = u'9';
        EXPECT_EQ(symbol.ask, step.ask) << "the sender writing into its texts leaves the symbol's";
        EXPECT_EQ(symbol.bid, step.bid);
        last = &step;
    }

    // A row took the prices: the next tick gives the symbol new texts and leaves the row's.
    const QString shownAsk = symbol.ask;
    const QString shownBid = symbol.bid;
    const QString shownHigh = symbol.u_max;
    symbol.syncAsk(QStringLiteral("1.08472"), QStringLiteral("1.08470"));
    EXPECT_EQ(symbol.ask, "1.08472");
    EXPECT_EQ(symbol.u_max, "1.08470");
    EXPECT_EQ(shownAsk, last->ask);
    EXPECT_EQ(shownBid, last->bid);
    EXPECT_EQ(shownHigh, last->high);
}

// Prices written over the symbol's own texts of the same length come out whole, whatever
// their length and wherever they moved.
TEST_F(SymbolModel, PricesWrittenOverTextsOfTheirLengthComeOutWhole) {
    const QStringList prices{"1.08452", "2.18452", "2.18459", "12.0846200", "13.0846201", "2.19", "3.18",
                             "3.19",    "1.2",     "9.7",     "1.08452000000000001", "2.08452000000000002"};
    OVRINSymbolModelzqv symbol;
    for (const QString& price : prices) {
        QString ask = price, bid = price;
        ask.detach();
        bid.detach();
        symbol.syncAsk(ask, bid);
        EXPECT_EQ(symbol.ask, price);
        EXPECT_EQ(symbol.bid, price);
    }
}
