/*
 * Checks the ranked market lists, the sudden-move events and the per-user symbol switches. The
 * list tests share a fixture in which simulator, views and tracker are built on one another and
 * stepped before each test, so a list can be compared with what the views work out from the same
 * prices. The event test then pushes one price by hand and reads the events again to see the jump
 * arrive. The switch test needs no market: it writes through one store, lets the database go and
 * reads through another.
 */
#include "sandbox/desks/market/AiTracking.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

class AiTrackingLists : public ::testing::Test {
protected:
    AiTrackingLists() : market(&broker, 3), views(market), tracking(views, market) {
        // Every market trades whatever the hour the test runs at (shares close at night).
        for (const MarketSymbol& symbol : marketSymbols())
            market.setOpenOverride(symbol.code, true);
        for (int i = 0; i < 20; ++i)
            market.step();
    }
    // Declaration order decides construction order: each member is built from one above it, so
    // moving `broker` or `market` down would hand over an object not yet constructed.
    StompBroker broker{QStringLiteral("/x")};
    MarketSimulator market;
    MarketViews views;
    AiTracking tracking;
};

// The field is decimal text, not a JSON number; a missing or unreadable one comes out as 0.
double changeOf(const QJsonValue& item) { return item.toObject().value("volatilityPercent").toString().toDouble(); }

} // namespace

TEST_F(AiTrackingLists, RisersAndFallersAreTheDaysLargestMovesInTheirCategory) {
    struct Case {
        QString type;
        QString category;
        bool rising;
    };
    const Case cases[] = {{"RISE_TOP", "", true}, {"FALL_TOP", "", false}, {"RISE_TOP", "SHARE", true}, {"FALL_TOP", "FOREX", false}};
    for (const Case& c : cases) {
        const QJsonArray list = tracking.list(c.type, c.category);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(list.isEmpty()) << c.type.toStdString() << " " << c.category.toStdString();
        EXPECT_LE(list.size(), AiTracking::kTopCount);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QJsonObject item = list.at(i).toObject();
            const MarketSymbol* symbol = marketSymbol(item.value("symbol").toString());
            ASSERT_NE(symbol, nullptr);
            if (!c.category.isEmpty())
                EXPECT_EQ(symbol->category, c.category);
            EXPECT_EQ(item.value("direction").toString(), c.rising ? "UP" : "DOWN");
            // A riser must be strictly above zero; for a faller this line alone would let a zero
            // through.
            EXPECT_EQ(changeOf(item) > 0, c.rising);
            EXPECT_NEAR(changeOf(item), views.dayChange(*symbol), 1e-6);
            EXPECT_EQ(item.value("type").toString(), c.type);
            EXPECT_FALSE(item.value("diagramList").toArray().isEmpty());
            // Compared by size without sign, so fallers too start with the strongest: -0.03 comes
            // before -0.01.
            if (i > 0)
                EXPECT_GE(std::abs(changeOf(list.at(i - 1))), std::abs(changeOf(item)));
        }
    }
    // An unknown category gives an empty list, not the whole market.
    EXPECT_TRUE(tracking.list("RISE_TOP", "NO_SUCH_CATEGORY").isEmpty());
    EXPECT_TRUE(AiTracking::isListType("VOLUME_TOP"));
    EXPECT_FALSE(AiTracking::isListType("MARKET_FLUCTUATION"));

    const QJsonArray volume = tracking.list("VOLUME_TOP", "");
    ASSERT_EQ(volume.size(), AiTracking::kTopCount);
    // Compared as numbers, since as text "900" would rank above "1000".
    for (qsizetype i = 1; i < volume.size(); ++i)
        EXPECT_GE(volume.at(i - 1).toObject().value("totalVolume").toString().toLongLong(),
                  volume.at(i).toObject().value("totalVolume").toString().toLongLong());
    // An empty list passes here; what is listed must have run for at least two days.
    for (const QJsonValue& item : tracking.list("CONTINUE_RISE_FALL", ""))
        EXPECT_GE(item.toObject().value("continueDays").toInt(), 2);
}

TEST_F(AiTrackingLists, FluctuationsAreSuddenMovesNewestFirstWithUniqueIds) {
    const QList<QJsonObject> events = tracking.fluctuations();
    ASSERT_GE(events.size(), 25) << "a week of seeded history holds many";
    QSet<QString> ids;
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    for (qsizetype i = 0; i < events.size(); ++i) {
        const QJsonObject& event = events.at(i);
        ids.insert(event.value("id").toString());
        // A time up to a minute ahead of this clock still passes.
        EXPECT_LE(event.value("createTime").toDouble(), now + 60000);
        if (i > 0)
            EXPECT_GE(events.at(i - 1).value("createTime").toDouble(), event.value("createTime").toDouble());
        const double move = changeOf(event);
        // A move of exactly zero counts as UP here.
        EXPECT_EQ(event.value("direction").toString(), move >= 0 ? "UP" : "DOWN");
        // The move is measured from the close five minutes before.
        const double from = event.value("preClose").toString().toDouble();
        const double to = event.value("bidPrice").toString().toDouble();
        // A fraction, whatever the field is called: from 2000 to 2010 must read 0.005, not 0.5.
        EXPECT_NEAR(move, (to - from) / from, 1e-5);
    }
    // The set drops duplicates, so equal sizes mean that no id came twice.
    EXPECT_EQ(ids.size(), events.size());

    // A jump of the bid far beyond the usual moves is among the newest events, for a
    // symbol without an event in the last half hour (one with such an event waits).
    QString code;
    // Takes the first symbol that has been quiet for 30 minutes; if all seven had a recent event,
    // `code` stays empty and the test stops below.
    for (const char* candidate : {"XAUUSD", "XAGUSD", "EURUSD", "GBPUSD", "USDJPY", "AUDUSD", "BTCUSD"}) {
        const bool recent = std::any_of(events.begin(), events.end(), [&](const QJsonObject& event) {
            return event.value("symbol").toString() == candidate && event.value("createTime").toDouble() >= now - 30 * 60000;
        });
        if (!recent) {
            code = QString::fromLatin1(candidate);
            break;
        }
    }
    ASSERT_FALSE(code.isEmpty());
    const MarketSimulator::Quote quote = *market.quote(code);
    // Whole points, multiplied before dividing to keep the digits: 108520 * 105 / 100 = 113946,
    // where dividing first would give 113925.
    ASSERT_TRUE(market.setBid(code, quote.bid * 105 / 100));
    const QList<QJsonObject> after = tracking.fluctuations();
    ASSERT_FALSE(after.isEmpty());
    const double newest = after.first().value("createTime").toDouble();
    // With the newest first, the first match is the symbol's latest event.
    const auto jump = std::find_if(after.begin(), after.end(), [&](const QJsonObject& event) {
        return event.value("symbol").toString() == code;
    });
    ASSERT_NE(jump, after.end());
    // Compared by time, not by position, because several events may share the newest time.
    EXPECT_EQ(jump->value("createTime").toDouble(), newest);
    EXPECT_EQ(jump->value("direction").toString(), "UP");
}

TEST(SymbolSwitchStore, SwitchesArePerUserKindAndSymbolAndSurviveRestarts) {
    const QString path = testing_support::testDataDir() + QStringLiteral("/switches/sandbox.sqlite3");
    {
        // The inner block ends the first store and database before the same file is opened again,
        // so the later reads can't come from the first store's memory.
        auto db = SandboxDatabase::open(path);
        ASSERT_TRUE(db);
        SymbolSwitchStore store(*db);
        EXPECT_TRUE(store.enabled("1", "MARKET_FLUCTUATION").isEmpty());
        ASSERT_TRUE(store.set("1", "MARKET_FLUCTUATION", "EURUSD", true));
        ASSERT_TRUE(store.set("1", "MARKET_FLUCTUATION", "EURUSD", true)); // twice: still one
        ASSERT_TRUE(store.set("1", "MARKET_FLUCTUATION", "XAUUSD", true));
        ASSERT_TRUE(store.set("1", "NEWS_ANALYSIS", "BTCUSD", true));
        ASSERT_TRUE(store.set("2", "MARKET_FLUCTUATION", "AAPL", true));
        // Switching off takes the symbol out of the enabled set and must leave EURUSD, set under
        // the same user and kind, alone.
        ASSERT_TRUE(store.set("1", "MARKET_FLUCTUATION", "XAUUSD", false));
    }
    auto db = SandboxDatabase::open(path);
    ASSERT_TRUE(db);
    SymbolSwitchStore store(*db);
    EXPECT_EQ(store.enabled("1", "MARKET_FLUCTUATION"), QSet<QString>({"EURUSD"}));
    EXPECT_EQ(store.enabled("1", "NEWS_ANALYSIS"), QSet<QString>({"BTCUSD"}));
    EXPECT_EQ(store.enabled("2", "MARKET_FLUCTUATION"), QSet<QString>({"AAPL"}));
    // A null user id has no switches, even though users 1 and 2 have some.
    EXPECT_TRUE(store.enabled(QString(), "MARKET_FLUCTUATION").isEmpty());
}
