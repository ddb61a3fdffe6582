/*
 * Checks how a position values itself: the tests build one from JSON over a common set of
 * defaults, feed it quotes or conversion rates, and compare the decimal strings it then holds.
 * Building from JSON already normalises and values the position, so some checks need no quote at
 * all. A quote is taken on the closing side for the direction, and the change, its percentage and
 * the profit follow from it. One test sends a position through the shared cache and expects the
 * same values back.
 */
#include "services/cache/OVRINCacheManager.h"
#include "trade/core/account/TradeCaches.h"
#include "platform/core/ModelJson.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A position as the position list sends it; fields given override the defaults.
OVRINTradePositionModelzqv positionFrom(QJsonObject fields) {
    // The defaults make the sums easy to do by hand: 0.10 lots of 100000 are 10000 units, so a
    // price move of 0.001 is worth 10 at a conversion rate of 1.
    QJsonObject json{{"orderId", 7},
                     {"symbol", "EURUSD"},
                     {"direction", "BUY"},
                     {"volume", "0.10"},
                     {"openPrice", "1.1000"},
                     {"currentPrice", "1.1000"},
                     {"contractSize", "100000"},
                     {"profitAskExchangeRate", "1"},
                     {"profitBidExchangeRate", "1"},
                     {"commission", "0"},
                     {"storage", "0"},
                     {"profit", "0"}};
    // Inserting under an existing key replaces the default; a key without a default, such as tp or
    // mark, is added.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        json.insert(it.key(), it.value());
    return platform::modelFromJson<OVRINTradePositionModelzqv>(json);
}

} // namespace

TEST(PositionValuation, PricesMoveTheProfitAtTheRateOfTheirSign) {
    struct Case {
        const char* name;
        QJsonObject fields;
        // Listed bid first, while syncAsk takes the ask first; the call in the loop swaps them.
        QString bid, ask;
        QString change, rate, withoutStorage, profit;
        // Sign of the price change, not of the profit: a losing sell has 1 here because the price
        // rose.
        qint64 compare;
    };
    // A loss converts at the ask rate and a gain at the bid rate. The sell closing at 1.1050 loses
    // 0.005 x 10000 = 50, times 2 is -100; closing at 1.0950 it gains 50, times 0.5 is 25.
    // Commission is subtracted in both profits, the storage added in the second: 0.005 x 2000 -
    // 0.7 = 9.3, then 9.3 - 1.2 = 8.1.
    const Case cases[] = {
        {"buy gains at the bid rate", {}, "1.1050", "1.1052", "0.005", "0.45%", "50", "50", 1},
        {"sell loses at the ask rate",
         {{"direction", "SELL"}, {"profitAskExchangeRate", "2"}, {"profitBidExchangeRate", "0.5"}},
         "1.1048", "1.1050", "0.005", "0.45%", "-100", "-100", 1},
        {"sell gains at the bid rate",
         {{"direction", "SELL"}, {"profitAskExchangeRate", "2"}, {"profitBidExchangeRate", "0.5"}},
         "1.0948", "1.0950", "-0.005", "-0.45%", "25", "25", -1},
        {"commission and swap", {{"commission", "0.7"}, {"storage", "-1.2"}, {"volume", "0.02"}},
         "1.1050", "1.1052", "0.005", "0.45%", "9.3", "8.1", 1},
        {"unchanged price", {{"commission", "0.5"}, {"storage", "0.25"}}, "1.1000", "1.1002", "0", "0.00%", "-0.5",
         "-0.25", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OVRINTradePositionModelzqv position = positionFrom(c.fields);
        position.syncAsk(c.ask, c.bid);
        EXPECT_EQ(position.u_priceChange, c.change);
        EXPECT_EQ(position.u_priceChangeRate, c.rate);
        EXPECT_EQ(position.u_profitWithOutStorage, c.withoutStorage);
        EXPECT_EQ(position.profit, c.profit);
        EXPECT_EQ(position.u_priceCompareResult, c.compare);
    }
}

TEST(PositionValuation, TheClosingSidePriceIsTakenOnlyWhenItsTextChanges) {
    OVRINTradePositionModelzqv buy = positionFrom({{"currentPrice", "1.105"}, {"profit", "50"}});
    // A marker no calculation could produce, so that any revaluation would show.
    buy.profit = QStringLiteral("untouched");
    buy.syncAsk(QStringLiteral("9.9999"), QStringLiteral("1.105"));
    EXPECT_EQ(buy.currentPrice, "1.105") << "a buy closes at the bid";
    EXPECT_EQ(buy.profit, "untouched") << "the same text changes nothing";
    buy.syncAsk(QStringLiteral("9.9999"), QStringLiteral("1.10500"));
    EXPECT_EQ(buy.currentPrice, "1.10500");
    EXPECT_EQ(buy.profit, "50") << "another text of the same price is revalued";

    OVRINTradePositionModelzqv sell = positionFrom({{"direction", "SELL"}});
    sell.syncAsk(QStringLiteral("1.1010"), QStringLiteral("1.1008"));
    EXPECT_EQ(sell.currentPrice, "1.1010") << "a sell closes at the ask";
    EXPECT_EQ(sell.profit, "-10");
}

TEST(PositionValuation, ARateOfTheProfitCurrencyRevaluesWithTheNewRates) {
    // The price stands 0.005 above the open, a gain of 50 before conversion; the new bid rate of
    // 0.8 makes it 40, where the ask rate would have made it 45.
    OVRINTradePositionModelzqv position = positionFrom({{"currentPrice", "1.1050"}});
    position.ovrin_syncProfitRateWithAskRate(QStringLiteral("0.9"), QStringLiteral("0.8"));
    EXPECT_EQ(position.profitAskExchangeRate, "0.9");
    EXPECT_EQ(position.profit, "40") << "a gain converts at the bid rate";
}

TEST(PositionValuation, WhatCannotBeValuedKeepsTheServersProfit) {
    // This buy gains, and the bid rate for gains is present; the missing ask rate alone is enough
    // to stop the valuation.
    OVRINTradePositionModelzqv noRate = positionFrom({{"profitAskExchangeRate", ""}, {"profit", "12.34500"}});
    noRate.syncAsk(QStringLiteral("1.2"), QStringLiteral("1.2"));
    EXPECT_EQ(noRate.profit, "12.345") << "normalised on arrival, then left alone";
    EXPECT_EQ(noRate.u_priceChange, "0.1") << "the change is still worked out";

    // An empty open price counts as zero in the profit, 1.5 x 10000 = 15000, which replaces the
    // profit of 0 sent with the position.
    OVRINTradePositionModelzqv noOpen = positionFrom({{"openPrice", ""}, {"currentPrice", "1.5"}});
    EXPECT_TRUE(noOpen.u_priceChangeRate.isEmpty()) << "no rate against a zero open price";
    EXPECT_EQ(noOpen.profit, "15000");
}

TEST(PositionValuation, ArrivalNormalisesPricesAndBuildsTheDerivedValues) {
    const OVRINTradePositionModelzqv position =
        positionFrom({{"openPrice", "1.23450"}, {"currentPrice", "2.0"}, {"tickSize", "0.00001"}, {"limitLevel", 10},
                      {"tradeOpenType", "VOUCHER"},
                      {"mark", QJsonObject{{"markType", "LOSS_PROTECTION"}, {"markTitle", "Protected"}}}});
    EXPECT_EQ(position.openPrice, "1.2345");
    EXPECT_EQ(position.currentPrice, "2");
    // The level counts in ticks: 10 x 0.00001.
    EXPECT_EQ(position.u_limitLevelPrice, "0.0001");
    ASSERT_TRUE(position.u_mark.has_value());
    EXPECT_EQ(position.u_mark->markType, "LOSS_PROTECTION");
    EXPECT_TRUE(position.u_voucher());
    // The open type is matched with its exact case.
    EXPECT_FALSE(positionFrom({{"tradeOpenType", "voucher"}}).u_voucher());
    EXPECT_FALSE(positionFrom({}).u_mark.has_value());
}

TEST(PositionValuation, NearingAStopIsMoreThanHalfTheWayFromTheOpenPrice) {
    struct Case {
        QString tp, sl, current;
        bool exceeds;
    };
    // With the open price at 1.1000, halfway is 1.1500 towards the take profit and 1.0750 towards
    // the stop loss. Exactly halfway does not count, past the target still does, and a move away
    // from the one level that is set does not.
    const Case cases[] = {
        {"1.2000", "", "1.1400", false}, {"1.2000", "", "1.1500", false}, {"1.2000", "", "1.1600", true},
        {"1.2000", "", "1.2500", true},  {"", "1.0500", "1.0700", true},  {"", "1.0500", "1.0800", false},
        {"", "", "1.5000", false},       {"1.2000", "", "1.0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("tp %1 sl %2 at %3").arg(c.tp, c.sl, c.current).toStdString());
        OVRINTradePositionModelzqv position = positionFrom({{"tp", c.tp}, {"sl", c.sl}});
        // The same price on both sides leaves the spread out of the comparison.
        position.syncAsk(c.current, c.current);
        EXPECT_EQ(position.isExceedSLTP(), c.exceeds);
    }
}

TEST(PositionValuation, APositionReadBackFromTheCacheValuesItselfAlike) {
    auto live = std::make_shared<OVRINTradePositionModelzqv>(
        positionFrom({{"commission", "0.7"}, {"storage", "-1.2"}, {"profitAskExchangeRate", "1.25"}}));
    live->syncAsk(QStringLiteral("1.0951"), QStringLiteral("1.0949"));
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    cache.set(kTradePositionCache, {live});
    // Dropped so that the read below has to come from what was stored, not from the object held in
    // memory.
    cache.dropHeldValues();
    const QList<OVRINTradePositionModelPtr> read = cache.get(kTradePositionCache);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->currentPrice, live->currentPrice);
    EXPECT_EQ(read.first()->profit, live->profit);
    EXPECT_EQ(read.first()->u_priceChangeRate, live->u_priceChangeRate);
    EXPECT_EQ(read.first()->u_profitWithOutStorage, live->u_profitWithOutStorage);
    // A fixed figure as well, since the comparisons above would also pass if both positions were
    // wrong in the same way.
    EXPECT_EQ(live->profit, "-65.65") << "-0.0051 x 0.10 x 100000 x 1.25 - 0.7 - 1.2";
}

TEST(PositionValuation, SyncingTakesTheLiveValuesOfTheSameOrderOnly) {
    OVRINTradePositionModelzqv mine = positionFrom({});
    OVRINTradePositionModelzqv other = positionFrom({{"orderId", 8}});
    // The other order moves to 1.2 first; without a difference, a wrongly copied price would go
    // unnoticed.
    other.syncAsk(QStringLiteral("1.2"), QStringLiteral("1.2"));
    mine.syncPosition(other);
    EXPECT_EQ(mine.currentPrice, "1.1") << "another order changes nothing";
    OVRINTradePositionModelzqv same = positionFrom({});
    same.syncAsk(QStringLiteral("1.2"), QStringLiteral("1.2"));
    mine.syncPosition(same);
    EXPECT_EQ(mine.currentPrice, "1.2");
    EXPECT_EQ(mine.profit, same.profit);
    EXPECT_EQ(mine.u_priceChangeRate, same.u_priceChangeRate);
}
