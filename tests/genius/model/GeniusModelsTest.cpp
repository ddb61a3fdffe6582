// The published order's mapping and live profit, the watched genius, the feed's filter
// items and the copy cashback tiers.

#include "config/OVRINLocalizedzqv.h"
#include "genius/core/model/OVRINGeniusFilterModelzqv.h"
#include "genius/core/model/OVRINGeniusFocusListModelzqv.h"
#include "genius/core/model/OVRINGeniusFollowBonusModelzqv.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// The order comes back already worked out: mapping picks the price for its direction and computes
// the profit where it can. A test that changes fields afterwards has to call calcute() or one of
// the sync methods to see the profit move.
OVRINGeniusFollowListModelzqv geniusOrderFromJson(const char* json) {
    return platform::modelFromJson<OVRINGeniusFollowListModelzqv>(QJsonDocument::fromJson(json).object());
}

// The buy of the worked example: 0.5 lots still open at 1.08500, bid 1.08620.
const char* const kGeniusBuy = R"({"direction":"BUY","openPrice":"1.08500","bidPrice":"1.08620","askPrice":"1.08640",
    "surplusVolume":"0.5","openVolume":"1","alreadyCloseAll":false,"contractSize":"100000","askExchangeRate":"1",
    "bidExchangeRate":"1","commission":"3","storage":"-1.2","profit":"12.345678912","profitPercent":"8.250",
    "symbol":"EURUSD","profitCurrency":"USD","followOrderId":"7000001"})";

class GeniusModels : public ::testing::Test {
protected:
    // The language belongs to a shared instance and outlives a single test, so it is set again
    // before each one to keep the looked-up texts independent of the order in which tests run.
    void SetUp() override { OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en")); }
};

} // namespace

TEST_F(GeniusModels, ABuyTakesTheBidAndValuesItselfExactly) {
    // The fixture carries a profit of its own, 12.345678912, so the 55.8 below can only come from
    // the computation: 0.0012 x 0.5 x 100000 = 60, less 3 and 1.2.
    const OVRINGeniusFollowListModelzqv order = geniusOrderFromJson(kGeniusBuy);
    EXPECT_EQ(order.openPrice, "1.085");
    EXPECT_EQ(order.currentPrice, "1.0862");
    EXPECT_EQ(order.u_priceChange, "0.0012");
    EXPECT_EQ(order.volume(), "0.5") << "the lots still open";
    EXPECT_EQ(order.profit, "55.8") << "0.0012 x 0.5 x 100000 x 1 - 3 + (-1.2)";
    EXPECT_EQ(order.profitPercent, "8.25");
}

TEST_F(GeniusModels, ASellTakesTheAskAndALossTheAskRate) {
    OVRINGeniusFollowListModelzqv order = geniusOrderFromJson(kGeniusBuy);
    // Setting fields by hand bypasses the mapping, so the current price must be moved to the ask
    // here before calcute() runs. A sell gains as the price falls: 1.085 - 1.0862 = -0.0012, times
    // 50000 and the rate 1.25, gives -75.
    order.direction = QStringLiteral("SELL");
    order.askPrice = QStringLiteral("1.08620");
    order.askExchangeRate = QStringLiteral("1.25");
    order.commission = QStringLiteral("0");
    order.storage = QStringLiteral("0");
    order.currentPrice = order.askPrice;
    order.calcute();
    EXPECT_EQ(order.profit, "-75") << "change -0.0012 at the ask rate 1.25";
    // The sell follows the ask of a tick, not the bid.
    order.syncAsk(QStringLiteral("1.08400"), QStringLiteral("1.08380"));
    EXPECT_EQ(order.currentPrice, "1.08400");
    EXPECT_EQ(order.profit, "50") << "change +0.001 at the bid rate 1";
}

TEST_F(GeniusModels, TheServersProfitStaysUntilARateCanBeApplied) {
    // Without a usable rate or direction the sent profit is kept and only its trailing zeros go,
    // so "7.50000" reads "7.5". The prices in the first two cases would give a gain of 1, which
    // shows that nothing was computed.
    const struct {
        const char* why;
        const char* json;
        const char* profit;
    } cases[] = {
        {"no ask rate", R"({"direction":"BUY","openPrice":"1","bidPrice":"2","surplusVolume":"1","contractSize":"1",
                           "profit":"7.50000"})",
         "7.5"},
        {"an empty direction", R"({"direction":"","openPrice":"1","bidPrice":"2","surplusVolume":"1","contractSize":"1",
                                  "askExchangeRate":"1","bidExchangeRate":"1","profit":"7"})",
         "7"},
        {"no profit at all", R"({"direction":"BUY"})", "0"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(geniusOrderFromJson(entry.json).profit, entry.profit) << entry.why;

    OVRINGeniusFollowListModelzqv order = geniusOrderFromJson(cases[0].json);
    // The ask rate comes first and the bid rate second. The gain is (2 - 1) x 1 x 1, a gain takes
    // the bid rate 3, and the commission and storage that were never sent count as zero.
    order.ovrin_syncProfitRateWithAskRate(QStringLiteral("2"), QStringLiteral("3"));
    EXPECT_EQ(order.profit, "3") << "a rate push always recomputes: gain 1 x 1 x 1 at the bid rate 3";
    EXPECT_EQ(order.askExchangeRate, "2");
}

TEST_F(GeniusModels, OnlyExactlyBuyIsABuy) {
    // The comparison is by exact case, and whatever isn't "BUY" falls on the selling side, an
    // unknown word included.
    for (const char* direction : {"SELL", "buy", "Buy", "X"}) {
        OVRINGeniusFollowListModelzqv order;
        order.direction = QString::fromLatin1(direction);
        EXPECT_FALSE(order.isBuy()) << direction;
    }
}

TEST_F(GeniusModels, AClosedOrderCountsTheLotsItOpened) {
    OVRINGeniusFollowListModelzqv order = geniusOrderFromJson(kGeniusBuy);
    // The flag switches the volume from the 0.5 lots still open to the 1 lot opened. That doubles
    // the gross gain to 120, while the charges of 4.2 stay the same.
    order.alreadyCloseAll = true;
    order.calcute();
    EXPECT_EQ(order.volume(), "1");
    EXPECT_EQ(order.profit, "115.8") << "0.0012 x 1 x 100000 - 3 - 1.2";
}

TEST_F(GeniusModels, PricesAreNormalisedToSixDecimalsAtMost) {
    // The seventh decimal is rounded and not cut off, so 1.234567891 ends in 8. A price sent as a
    // JSON number is accepted like a text, and a missing one reads "0".
    const struct {
        const char* json;
        const char* openPrice;
    } cases[] = {{R"({"openPrice":"1.234567891"})", "1.234568"}, {R"({"openPrice":"2.50000"})", "2.5"}, {R"({})", "0"},
                 {R"({"openPrice":1.5})", "1.5"}};
    for (const auto& entry : cases)
        EXPECT_EQ(geniusOrderFromJson(entry.json).openPrice, entry.openPrice) << entry.json;
}

TEST_F(GeniusModels, ATickThatChangesNothingIsNotRecomputedAndOneSpeltOtherwiseGivesTheSameProfit) {
    OVRINGeniusFollowListModelzqv order = geniusOrderFromJson(kGeniusBuy);
    // No computation could produce this word, so finding it afterwards proves that the tick was
    // skipped.
    order.profit = QStringLiteral("marker");
    order.syncAsk(QStringLiteral("9"), QStringLiteral("1.0862"));
    EXPECT_EQ(order.profit, "marker") << "the same price text is skipped";
    // Prices are compared as text, so the extra zero makes this a new price. The ask of 9 plays no
    // part, because a buy follows the bid.
    order.syncAsk(QStringLiteral("9"), QStringLiteral("1.08620"));
    EXPECT_EQ(order.currentPrice, "1.08620") << "taken as sent";
    EXPECT_EQ(order.profit, "55.8");
}

TEST_F(GeniusModels, AWeeklyRateNotSentStaysMissing) {
    // Unlike a price, a missing rate isn't turned into "0". It stays null so that it can be told
    // from a real rate of zero.
    EXPECT_TRUE(geniusOrderFromJson(R"({"direction":"BUY"})").profitPercent.isNull());
    EXPECT_EQ(geniusOrderFromJson(R"({"profitPercent":"0"})").profitPercent, "0");
    EXPECT_EQ(geniusOrderFromJson(R"({"profitPercent":12.5})").profitPercent, "12.5");
}

TEST_F(GeniusModels, AWatchedGeniusAlwaysStartsWatched) {
    // The fixture says false for the flag on purpose: an entry of the watched list has to come out
    // as followed whatever was sent.
    const auto genius = platform::modelFromJson<OVRINGeniusFocusListModelzqv>(
        QJsonDocument::fromJson(R"({"masterId":"42","followFlag":false,"master":true,"profitPercent":"8.25"})").object());
    EXPECT_TRUE(genius.followFlag);
    EXPECT_EQ(genius.masterId, "42");
}

TEST_F(GeniusModels, TheFilterChipsAndThePopUpEntries) {
    const OVRINGeniusFilterModelzqv all = OVRINGeniusFilterModelzqv::all();
    EXPECT_TRUE(all.showArrow);
    EXPECT_FALSE(all.selected);
    EXPECT_EQ(all.name, NSLocalizedString(QStringLiteral("Market_Instruments")));
    EXPECT_TRUE(OVRINGeniusFilterModelzqv::recommend().selected);
    EXPECT_EQ(OVRINGeniusFilterModelzqv::recommend().type, GeniusFeedSort::Recommended);
    EXPECT_EQ(OVRINGeniusFilterModelzqv::time().type, all.type) << "only the arrow tells them apart";
    EXPECT_FALSE(OVRINGeniusFilterModelzqv::time().showArrow);

    // Even without categories the list holds the entry for all of them, already selected and with
    // an empty code, so there is something to choose.
    const QList<OVRINGeniusCategoryFilterModelzqv> none = OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories({});
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none.first().isAll && none.first().selected);
    EXPECT_EQ(none.first().model.categoryName, NSLocalizedString(QStringLiteral("Home_Genius_Filter_All")));
    EXPECT_TRUE(none.first().model.categoryCode.isEmpty());

    QList<OVRINCategorySymbolModelzqv> categories(3);
    categories[0].categoryCode = QStringLiteral("FOREX");
    categories[1].categoryCode = QStringLiteral("METAL");
    categories[2].categoryCode = QStringLiteral("CRYPTO");
    const QList<OVRINGeniusCategoryFilterModelzqv> items =
        OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories(categories);
    ASSERT_EQ(items.size(), 4);
    // Entry 0 stands for all categories, so item i belongs to category i - 1, in the order given.
    // The size check above keeps both indexes in range.
    for (qsizetype i = 1; i < items.size(); ++i) {
        EXPECT_FALSE(items[i].selected || items[i].isAll);
        EXPECT_EQ(items[i].model.categoryCode, categories[i - 1].categoryCode);
    }
}

TEST_F(GeniusModels, TheCashbackOfACopyByItsLots) {
    // The three texts of a tier are its lower bound, its upper bound and its reward. Both bounds
    // belong to the tier, so 1 earns 5 and 1.01 earns 12.
    const QList<OVRINGeniusFollowBonusModelzqv> tiers{{{}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")},
                                                      {{}, QStringLiteral("1.01"), QStringLiteral("5"), QStringLiteral("12")}};
    // Lots above the last tier keep its reward, so 7 earns 12 like 5 does. An amount that falls
    // between two tiers, such as 1.005, earns nothing.
    const struct {
        const char* lots;
        const char* reward;
    } cases[] = {{"0.5", "5"}, {"1", "5"}, {"1.01", "12"}, {"5", "12"}, {"7", "12"}, {"1.005", "0"}};
    for (const auto& entry : cases)
        EXPECT_EQ(OVRINGeniusFollowBonusModelzqv::rewardForLots(tiers, QString::fromLatin1(entry.lots)), entry.reward)
            << entry.lots;
    EXPECT_EQ(OVRINGeniusFollowBonusModelzqv::rewardForLots({}, QStringLiteral("3")), "0");
    // Below the first tier of a list that starts higher.
    EXPECT_EQ(OVRINGeniusFollowBonusModelzqv::rewardForLots({tiers[1]}, QStringLiteral("0.5")), "0");
}
