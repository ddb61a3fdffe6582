#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "IndexTestBars.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList g_log;
void captureLog(const QString& line) { g_log.append(line); }

struct LogCapture {
    LogCapture() {
        g_log.clear();
        platform::Log::setSink(captureLog);
    }
    ~LogCapture() { platform::Log::setSink(nullptr); }
    int count(const QString& text) const {
        int n = 0;
        for (const QString& line : g_log)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
};

// A resource folder of its own with the scripts a test writes.
struct ScriptFolder {
    QTemporaryDir dir;
    ScriptFolder() {
        QDir(dir.path()).mkpath("IndexLuaCode.bundle");
        platform::Resources::setRoot(dir.path());
    }
    ~ScriptFolder() { platform::Resources::setRoot(QString()); }
    void write(const QString& name, const QByteArray& text) {
        QFile file(dir.filePath("IndexLuaCode.bundle/" + name + ".lua"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

QVariantMap firstRow(const OVRINKLineIndexManagerzqv::Rows& rows) {
    return rows && !rows->isEmpty() ? rows->first().toMap() : QVariantMap();
}

const QVariant kMacdParam = QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}};

QVariant defaultParam(IndexKind kind) {
    switch (kind) {
    case IndexKind::MA:
    case IndexKind::EMA:
    case IndexKind::MAVOL:
        return QVariantList{5, 10, 20, 40};
    case IndexKind::BBI:
        return QVariantList{3, 6, 9};
    case IndexKind::RSI:
        return QVariantList{6, 12, 24};
    case IndexKind::MACD:
        return kMacdParam;
    case IndexKind::BOLL:
        return QVariantMap{{"SD", 20}, {"WIDTH", 2}};
    case IndexKind::KDJ:
        return QVariantMap{{"n", 9}, {"m1", 3}, {"m2", 3}};
    case IndexKind::ATR:
        return 24;
    case IndexKind::MIKE:
        return 12;
    case IndexKind::TD:
        return 9;
    }
    return {};
}

void expectSameRows(const IndexRows& actual, const IndexRows& expected, const std::string& what) {
    ASSERT_EQ(actual.keys(), expected.keys()) << what;
    ASSERT_EQ(actual.count(), expected.count()) << what;
    for (const QString& key : expected.keys())
        EXPECT_EQ(actual.column(key), expected.column(key)) << what << " " << key.toStdString();
}

} // namespace

TEST(IndexManager, ReadsEachScriptOnceAndTheLibraryForEachIndicator) {
    ScriptFolder folder;
    folder.write("IndexLibrary", "LIB = 1");
    folder.write("MA", "function MAIndex(rows, key, p) return {{v = LIB}} end");
    folder.write("EMA", "function EMAIndex(rows, key, p) return {{v = LIB * 10}} end");

    OVRINKLineIndexManagerzqv manager;
    EXPECT_EQ(firstRow(manager.getMAIndexWith({}, 5, "close")).value("v").toDouble(), 1.0);
    EXPECT_EQ(manager.luaMaCode(), "LIB = 1 function MAIndex(rows, key, p) return {{v = LIB}} end");

    // Later changes of the files reach neither the MA text nor its results.
    folder.write("IndexLibrary", "LIB = 2");
    folder.write("MA", "function MAIndex() return {{v = 99}} end");
    EXPECT_EQ(firstRow(manager.getMAIndexWith({}, 5, "close")).value("v").toDouble(), 1.0);
    // The first EMA reads its script and the library again.
    EXPECT_EQ(firstRow(manager.getEMAIndexWith({}, 5, "close")).value("v").toDouble(), 20.0);
}

TEST(IndexManager, ATextSetBeforeUseRunsAsGivenAndNumbersComeBackAsDoubles) {
    OVRINKLineIndexManagerzqv manager;
    manager.setLuaMaCode("function MAIndex(rows, key, p) return {{x = 5, n = #rows}} end");
    EXPECT_EQ(manager.luaMaCode(), "function MAIndex(rows, key, p) return {{x = 5, n = #rows}} end");
    const QVariantMap row = firstRow(manager.getMAIndexWith({QVariantMap{}, QVariantMap{}}, 5, "close"));
    EXPECT_EQ(row.value("x").typeId(), QMetaType::Double);
    EXPECT_EQ(row.value("x").toDouble(), 5.0);
    EXPECT_EQ(row.value("n").toDouble(), 2.0);
}

TEST(IndexManager, EachFunctionGetsItsKeyArgumentsInItsOwnOrder) {
    OVRINKLineIndexManagerzqv manager;
    const char* echo = "function %1(rows, a, b, c, d) return {{n = #rows, a = a, b = b, c = c, d = d}} end";
    manager.setLuaTdCode(QString::fromLatin1(echo).arg("TDIndex"));
    manager.setLuaKdjCode(QString::fromLatin1(echo).arg("KDJIndex"));
    manager.setLuaAtrCode(QString::fromLatin1(echo).arg("ATRIndex"));
    manager.setLuaMikeCode(QString::fromLatin1(echo).arg("MIKEIndex"));
    manager.setLuaMacdCode(QString::fromLatin1(echo).arg("MACDIndex"));
    const QVariantList rows{QVariantMap{{"close", "1.5"}}};

    struct Case {
        const char* what;
        OVRINKLineIndexManagerzqv::Rows rows;
        QVariantList expected;   // a, b, c, d as the script saw them
    };
    const Case cases[] = {
        {"TD", manager.getTDIndexWith(rows, 9, "high", "low", "close"), {"low", "close", "high", 9.0}},
        {"KDJ", manager.getKDJIndexWith(rows, 9, "high", "low", "close"), {"low", "high", "close", 9.0}},
        {"ATR", manager.getAtrIndexWith(rows, 24, "high", "low", "close"), {"low", "high", "close", 24.0}},
        {"MIKE", manager.getMikeIndexWith(rows, 12, "high", "low", "close"), {"high", "low", "close", 12.0}},
    };
    for (const Case& c : cases) {
        const QVariantMap row = firstRow(c.rows);
        EXPECT_EQ(row.value("n").toDouble(), 1.0) << c.what;
        EXPECT_EQ((QVariantList{row.value("a"), row.value("b"), row.value("c"), row.value("d")}), c.expected) << c.what;
    }
    // MACD: the key comes before the parameter table.
    const QVariantMap macd = firstRow(manager.getMACDIndexWith(rows, kMacdParam, "close"));
    EXPECT_EQ(macd.value("a").toString(), "close");
    EXPECT_EQ(macd.value("b").toMap().value("LONG").toDouble(), 26.0);
}

TEST(IndexManager, AScriptThatDoesNotCompileIsLoggedOnEveryComputationAndOthersWork) {
    LogCapture log;
    OVRINKLineIndexManagerzqv manager;
    manager.setLuaRsiCode("function RSIIndex(rows");
    const IndexTestBars bars = IndexTestBars::randomWalk(40, 5);
    EXPECT_FALSE(manager.getRSIIndexWith(bars.priceRows(), QVariantList{6}, "close"));
    EXPECT_FALSE(manager.getRSIIndexWith(bars.priceRows(), QVariantList{6}, "close"));
    EXPECT_TRUE(manager.computeIndex(IndexKind::RSI, QVariantList{6}, bars).isEmpty());
    EXPECT_EQ(log.count("Could not parse script: "), 3);
    // Other indicators are unaffected.
    EXPECT_EQ(manager.getMAIndexWith(bars.priceRows(), QVariantList{5}, "close")->size(), 40);
    EXPECT_EQ(manager.computeIndex(IndexKind::MA, QVariantList{5}, bars).count(), 40);
}

TEST(IndexManager, AMissingFunctionOrAFailingScriptGivesNothingWithoutALogLine) {
    LogCapture log;
    OVRINKLineIndexManagerzqv manager;
    manager.setLuaEmaCode("function SomethingElse() return {} end");
    manager.setLuaBollCode("function BOLLIndex(rows) error('broken formula') end");
    const IndexTestBars bars = IndexTestBars::randomWalk(10, 2);
    EXPECT_FALSE(manager.getEMAIndexWith(bars.priceRows(), QVariantList{5}, "close"));
    EXPECT_FALSE(manager.getBOLLIndexWith(bars.priceRows(), QVariantMap{{"SD", 20}, {"WIDTH", 2}}, "close"));
    EXPECT_TRUE(g_log.isEmpty()) << g_log.join("\n").toStdString();
}

TEST(IndexManager, AMissingIndicatorFileFailsForTheLifeOfTheManager) {
    LogCapture log;
    ScriptFolder folder;
    folder.write("IndexLibrary", "LIB = 1");
    OVRINKLineIndexManagerzqv manager;
    EXPECT_FALSE(manager.getTDIndexWith({}, 9, "high", "low", "close"));
    folder.write("TD", "function TDIndex() return {} end");
    EXPECT_FALSE(manager.getTDIndexWith({}, 9, "high", "low", "close"));
    EXPECT_EQ(log.count("Could not parse script: "), 2);
}

TEST(IndexManager, BadParametersFailTheComputationAndTheNextGoodOneWorks) {
    OVRINKLineIndexManagerzqv manager;
    const IndexTestBars bars = IndexTestBars::randomWalk(50, 9);
    EXPECT_TRUE(manager.computeIndex(IndexKind::MACD, QVariant(), bars).isEmpty());
    EXPECT_FALSE(manager.getMACDIndexWith(bars.priceRows(), QVariant(), "close"));
    EXPECT_EQ(manager.computeIndex(IndexKind::MACD, kMacdParam, bars).count(), 50);
    // A bar whose price is no number is skipped (the nearest readable price stands in);
    // the rows entry still refuses such rows.
    IndexTestBars broken = bars;
    broken.bars.last() = std::make_shared<IndexTestBar>(IndexTestBar{"1", "abc", "1", "1", 0});
    EXPECT_EQ(manager.computeIndex(IndexKind::MACD, kMacdParam, broken).count(), 50);
    EXPECT_FALSE(manager.getMACDIndexWith(broken.priceRows(), kMacdParam, "close"));
}

TEST(IndexManager, ResultsComeBackForEveryBarAndABarWithoutANumberHasNone) {
    // A formula that leaves bars empty and puts a text on others, over a series longer
    // than the stretches results are read back in: the empty and text bars have no value,
    // every other bar its number, after a full run and after a tick.
    OVRINKLineIndexManagerzqv manager;
    manager.setLuaMaCode(manager.luaMaCode() + R"(
Indicator("MA", {inputs = 1, keys = function() return {"v"} end,
  compute = function(run, first, last)
    local price, v = run.input[1], run.out.v
    for i = first, last do
      if i % 3 == 1 then v[i] = price[i] + i elseif i % 3 == 0 then v[i] = "no number" end
    end
  end})
)");
    IndexTestBars bars = IndexTestBars::randomWalk(700, 6);
    auto expectValues = [&](const IndexRows& rows, const char* what) {
        ASSERT_EQ(rows.count(), bars.count()) << what;
        for (qsizetype i = 0; i < rows.count(); ++i) {
            const double expected =
                (i + 1) % 3 == 1 ? bars.price(i, IndexBarField::Close).toDouble() + double(i + 1) : kIndexNoValue;
            EXPECT_EQ(rows.value(i, "v"), expected) << what << " bar " << i;
        }
    };
    expectValues(manager.computeIndex(IndexKind::MA, QVariantList{5}, bars), "full run");
    bars.bars.last()->close = "1.23456";
    const IndexRows ticked = manager.computeIndex(IndexKind::MA, QVariantList{5}, bars);
    EXPECT_EQ(manager.lastComputedBars(), 1);
    expectValues(ticked, "after a tick");
}

TEST(IndexManager, AnUnreadablePriceIsReportedAndTheNearestReadableOneStandsInForIt) {
    // The formula copies its input: what each bar was given comes back.
    OVRINKLineIndexManagerzqv manager;
    manager.setLuaMaCode(manager.luaMaCode() + R"(
Indicator("MA", {inputs = 1, keys = function() return {"v"} end,
  compute = function(run, first, last)
    local price, v = run.input[1], run.out.v
    for i = first, last do v[i] = price[i] end
  end})
)");
    struct Case {
        QStringList closes;
        QList<double> given; // empty: no result at all
    };
    const Case cases[] = {
        {{"1.1", "oops", "1.3"}, {1.1, 1.1, 1.3}},
        {{"", "1.2", "1.3"}, {1.2, 1.2, 1.3}},
        {{"1.1", "1.2", "1,3"}, {1.1, 1.2, 1.2}},
        {{"x", "y", "z"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closes.join(u' ').toStdString());
        LogCapture log;
        IndexTestBars bars;
        for (const QString& close : c.closes)
            bars.add(close, close, close, close);
        const IndexRows rows = manager.computeIndex(IndexKind::MA, QVariantList{5}, bars);
        if (c.given.isEmpty()) {
            EXPECT_EQ(rows.count(), 0);
            continue;
        }
        ASSERT_EQ(rows.count(), c.given.size());
        for (qsizetype i = 0; i < rows.count(); ++i)
            EXPECT_EQ(rows.value(i, "v"), c.given.at(i)) << "bar " << i;
        EXPECT_EQ(log.count(QStringLiteral("unreadable price")), 1);
    }
}

// A live series fed again and again, as the chart does on every tick, gives exactly the
// rows of a full run, while only the bars from the first changed one are computed again.
TEST(IndexManager, FeedsOfALiveSeriesComputeOnlyWhatChangedWithTheResultsOfAFullRun) {
    const IndexTestBars walk = IndexTestBars::randomWalk(260, 11);
    for (int k = 0; k < kIndexKindCount; ++k) {
        const auto kind = IndexKind(k);
        const QVariant param = defaultParam(kind);
        SCOPED_TRACE(k);
        OVRINKLineIndexManagerzqv live;
        IndexTestBars series;
        for (const auto& bar : walk.bars.mid(0, 200))
            series.bars.append(std::make_shared<IndexTestBar>(*bar));

        auto feed = [&](qsizetype expectedWork, const char* what) {
            const IndexRows rows = live.computeIndex(kind, param, series);
            EXPECT_EQ(live.lastComputedBars(), expectedWork) << what;
            OVRINKLineIndexManagerzqv fresh;
            expectSameRows(rows, fresh.computeIndex(kind, param, series), what);
        };
        feed(200, "first feed");
        feed(0, "the same series again");

        std::mt19937 gen{static_cast<unsigned>(k)};
        std::uniform_real_distribution<double> size(0.0001, 0.002);
        std::bernoulli_distribution up;
        auto move = [&](std::mt19937& g) { return up(g) ? size(g) : -size(g); };
        for (int step = 0; step < 30; ++step) {
            if (step % 6 == 5) {
                // A new period opens with a bar of the tick's price.
                const QString price = QString::number(1.1 + move(gen), 'f', 5);
                series.add(price, price, price, price, 10);
                feed(1, "a new bar");
            } else if (step % 6 == 2) {
                // The live bar moved and a new one opened before the next feed.
                series.bars.last()->close = QString::number(1.1 + move(gen), 'f', 5);
                series.bars.last()->volume += 3;
                const QString price = QString::number(1.1 + move(gen), 'f', 5);
                series.add(price, price, price, price, 10);
                feed(2, "a moved bar and a new one");
            } else {
                // A tick moves the live bar in place.
                IndexTestBar& last = *series.bars.last();
                const double close = last.close.toDouble() + move(gen);
                last.close = QString::number(close, 'f', 5);
                last.high = QString::number(std::max(last.high.toDouble(), close), 'f', 5);
                last.low = QString::number(std::min(last.low.toDouble(), close), 'f', 5);
                last.volume += 1;
                feed(1, "a tick");
            }
        }
        // Older bars put in front make a new series.
        IndexTestBars older;
        older.bars = walk.bars.mid(200, 60) + series.bars;
        series = older;
        feed(series.count(), "older bars in front");
        // A series whose last bar was replaced by another object.
        series.bars.last() = std::make_shared<IndexTestBar>(*series.bars.last());
        series.bars.last()->close = "1.23456";
        feed(1, "last bar replaced");
        // A series that lost its last bars.
        series.bars.resize(series.bars.size() - 3);
        feed(0, "series cut short");
    }
}

TEST(IndexManager, TwoChartsOfDifferentSymbolsKeepTheirOwnComputations) {
    OVRINKLineIndexManagerzqv manager;
    IndexTestBars euro = IndexTestBars::randomWalk(300, 1);
    IndexTestBars gold = IndexTestBars::randomWalk(300, 2);
    manager.computeIndex(IndexKind::MA, QVariantList{5, 10}, euro);
    manager.computeIndex(IndexKind::MA, QVariantList{5, 10}, gold);
    euro.bars.last()->close = "1.30000";
    manager.computeIndex(IndexKind::MA, QVariantList{5, 10}, euro);
    EXPECT_EQ(manager.lastComputedBars(), 1);
    gold.bars.last()->close = "1.30000";
    manager.computeIndex(IndexKind::MA, QVariantList{5, 10}, gold);
    EXPECT_EQ(manager.lastComputedBars(), 1);
    // Another parameter is another computation over the whole series.
    manager.computeIndex(IndexKind::MA, QVariantList{5, 20}, gold);
    EXPECT_EQ(manager.lastComputedBars(), 300);

    // Beyond the remembered number the least recently used computation is dropped.
    for (int p = 1; p <= OVRINKLineIndexManagerzqv::kRememberedRuns; ++p)
        manager.computeIndex(IndexKind::EMA, QVariantList{p}, gold);
    manager.computeIndex(IndexKind::MA, QVariantList{5, 10}, euro);
    EXPECT_EQ(manager.lastComputedBars(), 300);
}

TEST(IndexManager, RememberedBarsKeepTheirIdentityFromBeingReused) {
    // The computation holds on to the bars it saw: a new series made after the old one was
    // released cannot reuse the old bars' memory and be taken for them.
    OVRINKLineIndexManagerzqv manager;
    std::weak_ptr<IndexTestBar> firstBar;
    {
        IndexTestBars series = IndexTestBars::randomWalk(50, 4);
        firstBar = series.bars.first();
        manager.computeIndex(IndexKind::EMA, QVariantList{5}, series);
    }
    EXPECT_FALSE(firstBar.expired());
    const IndexTestBars other = IndexTestBars::randomWalk(50, 5);
    const IndexRows rows = manager.computeIndex(IndexKind::EMA, QVariantList{5}, other);
    EXPECT_EQ(manager.lastComputedBars(), 50);
    OVRINKLineIndexManagerzqv fresh;
    expectSameRows(rows, fresh.computeIndex(IndexKind::EMA, QVariantList{5}, other), "other series");
}
