// A sandbox started again on its data folder continues the market it left: the prices where
// they were, the chart as it was, so a user's deals keep matching it.

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/market/MarketHistory.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

QList<QList<qint64>> barFields(const QList<MarketBar>& bars) {
    QList<QList<qint64>> fields;
    for (const MarketBar& bar : bars)
        fields.append({bar.time, bar.open, bar.high, bar.low, bar.close, bar.volume});
    return fields;
}

struct MarketPicture {
    qint64 anchor = 0;
    QHash<QString, qint64> bids;
    QList<QList<qint64>> goldMinutes;
    QList<QList<qint64>> goldDays;
    QList<QList<qint64>> euroHours;
};

MarketPicture pictureOf(MarketSimulator& market) {
    MarketPicture picture;
    picture.anchor = market.history().anchor();
    for (const MarketSimulator::Quote& quote : market.quotes())
        picture.bids.insert(quote.symbol->code, quote.bid);
    picture.goldMinutes = barFields(market.history().bars(*marketSymbol("XAUUSD"), BarPeriod::Minute1, 0, 20000));
    picture.goldDays = barFields(market.history().bars(*marketSymbol("XAUUSD"), BarPeriod::Day, 0, 400));
    picture.euroHours = barFields(market.history().bars(*marketSymbol("EURUSD"), BarPeriod::Hour1, 0, 10000));
    return picture;
}

SandboxOptions optionsFor(const QString& dataDir, quint64 seed) {
    SandboxOptions options;
    options.port = 0;
    options.market = false;
    options.seed = seed;
    options.dataDir = dataDir;
    return options;
}

// The chart's closes as text: one line per bar.
QByteArray closesOf(MarketSimulator& market) {
    QByteArray text;
    for (const char* code : {"XAUUSD", "EURUSD"})
        for (const MarketBar& bar : market.history().bars(*marketSymbol(QString::fromLatin1(code)), BarPeriod::Minute1, 0, 20000))
            text += QByteArray::number(bar.time) + ' ' + QByteArray::number(bar.close) + '\n';
    return text;
}

constexpr char kChartRunVariable[] = "OVRIN_TEST_MARKET_CHART_RUN";

} // namespace

// Another run of the back end on the same data folder is another process: whatever it draws
// the made history from must come out the same there.
TEST(MarketHistoryStored, AnotherRunOfTheBackEndMakesTheSameChart) {
    if (const QByteArray run = qgetenv(kChartRunVariable); !run.isEmpty()) {
        const QList<QByteArray> paths = run.split('|');
        ASSERT_EQ(paths.size(), 2);
        SandboxServer again(optionsFor(QString::fromUtf8(paths.at(0)), 99));
        ASSERT_TRUE(again.start());
        QFile out(QString::fromUtf8(paths.at(1)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(closesOf(again.market()));
        return;
    }
    const QString dataDir = testing_support::testDataDir() + QStringLiteral("/another-run");
    QByteArray here;
    {
        SandboxServer first(optionsFor(dataDir, 7));
        ASSERT_TRUE(first.start());
        here = closesOf(first.market());
    }
    // A week of minutes for each symbol, and as many more as the hour has run (none on the hour).
    ASSERT_GE(here.count('\n'), 2 * 7 * 24 * 60);
    const QString outPath = testing_support::testDataDir() + QStringLiteral("/another-run-chart.txt");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChartRunVariable, dataDir + QLatin1Char('|') + outPath);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=MarketHistoryStored.AnotherRunOfTheBackEndMakesTheSameChart")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
    QFile there(outPath);
    ASSERT_TRUE(there.open(QIODevice::ReadOnly));
    const QByteArray other = there.readAll();
    EXPECT_EQ(other.size(), here.size());
    EXPECT_TRUE(other == here) << "the other run made another history";
}

TEST(MarketHistoryStored, ASandboxStartedAgainGoesOnWithItsPricesAndItsChart) {
    const QString dataDir = testing_support::testDataDir() + QStringLiteral("/kept");
    MarketPicture left;
    {
        SandboxServer first(optionsFor(dataDir, 7));
        ASSERT_TRUE(first.start());
        for (int i = 0; i < 20; ++i)
            first.market().step();
        ASSERT_TRUE(first.market().setBid(QStringLiteral("XAUUSD"), 201234)); // 2012.34, where a deal was made
        left = pictureOf(first.market());
    }
    ASSERT_EQ(left.bids.value("XAUUSD"), 201234);
    ASSERT_GT(left.goldMinutes.size(), 7 * 24 * 60);

    // Started again, even with another seed on its command line: the data folder's market.
    SandboxServer second(optionsFor(dataDir, 99));
    ASSERT_TRUE(second.start());
    const MarketPicture found = pictureOf(second.market());
    EXPECT_EQ(found.anchor, left.anchor);
    EXPECT_EQ(found.bids, left.bids);
    EXPECT_EQ(found.goldMinutes, left.goldMinutes);
    EXPECT_EQ(found.goldDays, left.goldDays);
    EXPECT_EQ(found.euroHours, left.euroHours);

    // It records on from there: the newest minute takes the next price.
    ASSERT_TRUE(second.market().setBid(QStringLiteral("XAUUSD"), 201300));
    const MarketBar newest = second.market().history().lastMinute(*marketSymbol("XAUUSD"));
    EXPECT_EQ(newest.close, 201300);
    EXPECT_GE(newest.high, 201300);

    // A fresh data folder makes a market of its own.
    SandboxServer fresh(optionsFor(testing_support::testDataDir() + QStringLiteral("/fresh"), 7));
    ASSERT_TRUE(fresh.start());
    EXPECT_NE(fresh.market().quote(QStringLiteral("XAUUSD"))->bid, 201300);
    EXPECT_GE(fresh.market().history().anchor(), left.anchor);
}
