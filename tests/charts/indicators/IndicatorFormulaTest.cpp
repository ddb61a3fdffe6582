// Every indicator script against values worked out independently: small series by hand,
// longer ones by the plain formulas of IndexReference.h, through both ways into the
// manager (the script's row form and the remembered computation the layers use).

#include "charts/core/engine/OVRINKLineIndexManagerzqv.h"
#include "IndexReference.h"
#include "IndexTestBars.h"

#include <gtest/gtest.h>

namespace {

namespace ref = index_reference;
using ref::Column;
// Marks the bars in the expected lists that must have no value.
constexpr double N = kIndexNoValue;

// The indicator through its script's row form, with the keys the layers pass.
IndexRows rowForm(OVRINKLineIndexManagerzqv& manager, IndexKind kind, const IndexTestBars& bars, const QVariant& param) {
    const QVariantList rows = bars.priceRows();
    const QString h = "high", l = "low", c = "close";
    OVRINKLineIndexManagerzqv::Rows result;
    // Shows which inputs each script needs: close alone, high, low and close, or the volume rows.
    // There is no default, so an unlisted kind leaves the result empty and fails the check below.
    switch (kind) {
    case IndexKind::MA: result = manager.getMAIndexWith(rows, param, c); break;
    case IndexKind::EMA: result = manager.getEMAIndexWith(rows, param, c); break;
    case IndexKind::MAVOL: result = manager.getMAVOLIndexWith(bars.volumeRows(), param, "volum"); break;
    case IndexKind::BBI: result = manager.getBBIIndexWith(rows, param, c); break;
    case IndexKind::MACD: result = manager.getMACDIndexWith(rows, param, c); break;
    case IndexKind::BOLL: result = manager.getBOLLIndexWith(rows, param, c); break;
    case IndexKind::RSI: result = manager.getRSIIndexWith(rows, param, c); break;
    case IndexKind::MIKE: result = manager.getMikeIndexWith(rows, param, h, l, c); break;
    case IndexKind::KDJ: result = manager.getKDJIndexWith(rows, param, h, l, c); break;
    case IndexKind::ATR: result = manager.getAtrIndexWith(rows, param, h, l, c); break;
    case IndexKind::TD: result = manager.getTDIndexWith(rows, param, h, l, c); break;
    }
    EXPECT_TRUE(result.has_value());
    // An empty result becomes zero rows, so the caller's count check fails cleanly instead of
    // reading a missing value.
    return IndexRows::fromRows(result.value_or(QVariantList()));
}

// Prices are parsed back from the bar texts, so the reference formulas start from the same rounded
// numbers as the scripts. Volume needs its own branch because price() answers with the close for
// it.
Column prices(const IndexTestBars& bars, IndexBarField field) {
    Column out;
    for (qsizetype i = 0; i < bars.count(); ++i)
        out.push_back(field == IndexBarField::Volume ? bars.volume(i) : bars.price(i, field).toDouble());
    return out;
}

void expectColumn(const IndexRows& rows, const QString& key, const Column& expected, const char* what) {
    const QList<double> actual = rows.column(key);
    // Stops here on a length mismatch, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(actual.size(), qsizetype(expected.size())) << what << " " << key.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        // A missing value must be exactly the marker; being close to it is not enough.
        if (expected[i] == N) {
            EXPECT_EQ(actual[i], N) << what << " " << key.toStdString() << " bar " << i << " should have no value";
        } else {
            // The tolerance is relative for large values and absolute below 1: a value of 60,000
            // may be off by 0.00006, one of 0.5 by 0.000000001.
            EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i])))
                << what << " " << key.toStdString() << " bar " << i;
        }
    }
}

// Both forms give the same rows, bit for bit, and the expected columns.
struct Expected {
    // One output column by its key, with one value per bar.
    const char* key;
    Column values;
};
void expectIndicator(IndexKind kind, const IndexTestBars& bars, const QVariant& param,
                     const std::vector<Expected>& expected, const char* what) {
    // A new manager for each call, so nothing remembered from an earlier indicator or series can
    // influence the result.
    OVRINKLineIndexManagerzqv manager;
    const IndexRows rows = rowForm(manager, kind, bars, param);
    const IndexRows computed = manager.computeIndex(kind, param, bars);
    // The counts are checked against the bars for both forms, so warm-up bars must be present as
    // rows and not left out.
    ASSERT_EQ(computed.count(), bars.count()) << what;
    ASSERT_EQ(rows.count(), bars.count()) << what;
    for (const Expected& e : expected) {
        // Only the row form is compared with the expected values, within the tolerance. The exact
        // comparison that follows carries that result over to the computed form.
        expectColumn(rows, QString::fromLatin1(e.key), e.values, what);
        EXPECT_EQ(rows.column(QString::fromLatin1(e.key)), computed.column(QString::fromLatin1(e.key)))
            << what << ": both forms must agree exactly";
    }
    // Together with the checks above this rules out extra columns: four periods must give four
    // keys, no more.
    EXPECT_EQ(computed.keys().size(), qsizetype(expected.size())) << what;
}

IndexTestBars closes(std::initializer_list<double> values) {
    IndexTestBars bars;
    for (double v : values)
        bars.addClose(v, 0);
    return bars;
}

// Each entry is high, low, close; the open is set to the close. The default number format keeps
// six significant digits, enough for the short values written by hand here.
IndexTestBars hlc(std::initializer_list<std::array<double, 3>> values) {
    IndexTestBars bars;
    for (const auto& v : values) {
        const QString close = QString::number(v[2]);
        bars.add(close, QString::number(v[0]), QString::number(v[1]), close);
    }
    return bars;
}

QVariantList periods(std::initializer_list<qint64> values) {
    QVariantList list;
    for (qint64 v : values)
        list.append(v);
    return list;
}

} // namespace

// Each expected list can be recomputed on paper, so these cases also hold independently of the
// reference formulas.
TEST(IndicatorFormula, WorkedByHandOnShortSeries) {
    const IndexTestBars five = closes({1, 2, 3, 4, 5});
    // MA: warm-up bars carry no value; a period of one is the price; one as long as the
    // series has only its last value; a longer one none at all.
    expectIndicator(IndexKind::MA, five, periods({3, 1, 5, 6}),
                    {{"MA3", {N, N, 2, 3, 4}}, {"MA1", {1, 2, 3, 4, 5}}, {"MA5", {N, N, N, N, 3}}, {"MA6", {N, N, N, N, N}}},
                    "MA");
    expectIndicator(IndexKind::EMA, closes({1, 2, 3}), periods({3, 1}), {{"EMA3", {1, 1.5, 2.25}}, {"EMA1", {1, 2, 3}}},
                    "EMA");
    // The closes are all 1, so averages of 150 and 250 can only come from the volumes.
    IndexTestBars volumes;
    for (double v : {100.0, 200.0, 300.0})
        volumes.addClose(1, v);
    expectIndicator(IndexKind::MAVOL, volumes, periods({2}), {{"MAVOL2", {N, 150, 250}}}, "MAVOL");
    // The first value needs the longer window. On the third bar the averages are 2.5 and 2, and
    // their mean is 2.25.
    expectIndicator(IndexKind::BBI, closes({1, 2, 3, 4}), periods({2, 3}), {{"bbi", {N, N, 2.25, 3.25}}}, "BBI");

    // The squared distances of 1, 2, 3 from their mean add up to 2 and are divided by all three
    // bars.
    const double sigma = std::sqrt(2.0 / 3.0);
    expectIndicator(IndexKind::BOLL, closes({1, 2, 3}), QVariantMap{{"SD", 3}, {"WIDTH", 2}},
                    {{"m", {N, N, 2}}, {"t", {N, N, 2 + 2 * sigma}}, {"b", {N, N, 2 - 2 * sigma}}}, "BOLL");
    // A flat window has no width.
    expectIndicator(IndexKind::BOLL, closes({7, 7}), QVariantMap{{"SD", 2}, {"WIDTH", 2}},
                    {{"m", {N, 7}}, {"t", {N, 7}}, {"b", {N, 7}}}, "flat BOLL");

    // On the second bar the averages are 5/3 and 3/2, so DIFF is 1/6; DEA is (2 * 1/6 + 0) / 3 =
    // 1/9, and STICK is twice the difference, again 1/9.
    expectIndicator(IndexKind::MACD, closes({1, 2, 3}), QVariantMap{{"SHORT", 2}, {"LONG", 3}, {"M", 2}},
                    {{"DIFF", {0, 1.0 / 6, 11.0 / 36}}, {"DEA", {0, 1.0 / 9, 13.0 / 54}}, {"STICK", {0, 1.0 / 9, 7.0 / 54}}},
                    "MACD");

    // Changes +1, -1, +2: the first averages are 0.5 and 0.5, then 1.25 and 0.25.
    expectIndicator(IndexKind::RSI, closes({1, 2, 1, 3}), periods({2}), {{"RSI2", {N, N, 50, 100 * 1.25 / 1.5}}}, "RSI");
    // Without any change the index sits in the middle.
    expectIndicator(IndexKind::RSI, closes({4, 4, 4}), periods({1}), {{"RSI1", {N, 50, 50}}}, "flat RSI");

    // The first full window spans 8 to 12 and closes at 11, which is 75 percent of the way up. The
    // next spans 9 to 12 and closes on its low, which gives 0.
    const IndexTestBars kdjBars = hlc({{10, 8, 9}, {11, 9, 10}, {12, 10, 11}, {12, 9, 9}});
    // The 50 in both terms is the starting value of the lines, which enters with two parts of
    // three. It gives a k of about 58.33 and a d of about 52.78.
    const double k2 = (75 + 2 * 50) / 3.0, d2 = (k2 + 2 * 50) / 3.0;
    // The leading 0 is the position of the close in the second window, written out to keep the
    // shape of the formula.
    const double k3 = (0 + 2 * k2) / 3.0, d3 = (k3 + 2 * d2) / 3.0;
    expectIndicator(IndexKind::KDJ, kdjBars, QVariantMap{{"n", 3}, {"m1", 3}, {"m2", 3}},
                    {{"k", {N, N, k2, k3}}, {"d", {N, N, d2, d3}}, {"j", {N, N, 3 * k2 - 2 * d2, 3 * k3 - 2 * d3}}},
                    "KDJ");

    // The period is passed as a bare number, not in a list or map. The third bar's range of 3
    // enters the average of 2 as (2 * 1 + 3) / 2 = 2.5.
    expectIndicator(IndexKind::ATR, hlc({{10, 8, 9}, {11, 9, 10}, {13, 10, 12}}), 2,
                    {{"tr", {2, 2, 3}}, {"atr", {N, 2, 2.5}}}, "ATR");

    // On the second bar the typical price is 32/3, the highest high 12 and the lowest low 8. So wr
    // is 2 * 32/3 - 8 = 40/3 and sr is 2 * 12 - 8 = 16.
    expectIndicator(IndexKind::MIKE, hlc({{10, 8, 9}, {12, 9, 11}}), 2,
                    {{"wr", {N, 40.0 / 3}}, {"mr", {N, 44.0 / 3}}, {"sr", {N, 16}},
                     {"ws", {N, 28.0 / 3}}, {"ms", {N, 20.0 / 3}}, {"ss", {N, 4}}},
                    "MIKE");
}

TEST(IndicatorFormula, TdCountsRunsRestartsAfterNineAndSignalsPerfectedSetups) {
    // Four flat bars, nine rising closes, one more rising and then one equal to the close
    // four bars earlier.
    IndexTestBars rising;
    // The count starts on the fifth bar, the first with a close four bars back. The thirteenth bar
    // completes nine, the next restarts at 1, and the last close of 17 equals the one four bars
    // before it, so its count is 0.
    const double closesUp[] = {10, 10, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 17};
    for (double c : closesUp)
        rising.add(QString::number(c), QString::number(c + 0.5), QString::number(c - 0.5), QString::number(c));
    // The signal at nine needs the higher of the last two highs to reach that of the two before:
    // 19.5 against 17.5 here.
    expectIndicator(IndexKind::TD, rising, 9,
                    {{"dir", {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0}},
                     {"arrow", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0}}},
                    "TD up");

    // Falling closes whose last two lows stay above the two before: complete but not
    // perfected, so no signal.
    IndexTestBars falling;
    const double closesDown[] = {20, 20, 20, 20, 19, 18, 17, 16, 15, 14, 13, 12.9, 12.8};
    // The lows are listed separately from the closes so that the last two can be lifted. Their
    // minimum of 12.5 is above the 12 reached by the two bars before, so the run of nine gives no
    // arrow.
    const double lows[] = {19, 19, 19, 19, 18, 17, 16, 15, 14, 13, 12, 12.5, 12.5};
    for (size_t i = 0; i < std::size(closesDown); ++i)
        falling.add(QString::number(closesDown[i]), QString::number(closesDown[i] + 1), QString::number(lows[i]),
                    QString::number(closesDown[i]));
    expectIndicator(IndexKind::TD, falling, 9,
                    {{"dir", {0, 0, 0, 0, -1, -2, -3, -4, -5, -6, -7, -8, -9}},
                     {"arrow", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
                    "TD down, not perfected");
}

// The reference columns and the scripts get the same parameters, written out once on each side; a
// change to one has to be made to the other.
TEST(IndicatorFormula, LongSeriesMatchThePlainFormulas) {
    struct Case {
        unsigned seed;
        int bars;
    };
    // Even the shortest series is longer than the widest window: with 60 bars the 40-bar average
    // still has 21 values. The walk depends only on its seed, so a failure can be repeated.
    for (const Case c : {Case{1, 240}, Case{7, 60}, Case{42, 500}}) {
        const IndexTestBars bars = IndexTestBars::randomWalk(c.bars, c.seed);
        const Column close = prices(bars, IndexBarField::Close), high = prices(bars, IndexBarField::High),
                     low = prices(bars, IndexBarField::Low), volume = prices(bars, IndexBarField::Volume);
        // Names the seed in every failure message below, since the labels are the same for all
        // three series.
        SCOPED_TRACE(c.seed);

        expectIndicator(IndexKind::MA, bars, periods({5, 10, 20, 40}),
                        {{"MA5", ref::sma(close, 5)}, {"MA10", ref::sma(close, 10)}, {"MA20", ref::sma(close, 20)},
                         {"MA40", ref::sma(close, 40)}},
                        "MA");
        expectIndicator(IndexKind::EMA, bars, periods({5, 40}), {{"EMA5", ref::ema(close, 5)}, {"EMA40", ref::ema(close, 40)}},
                        "EMA");
        expectIndicator(IndexKind::MAVOL, bars, periods({5, 20}),
                        {{"MAVOL5", ref::sma(volume, 5)}, {"MAVOL20", ref::sma(volume, 20)}}, "MAVOL");
        expectIndicator(IndexKind::BBI, bars, periods({3, 6, 9}), {{"bbi", ref::bbi(close, {3, 6, 9})}}, "BBI");
        // The three numbers must stand in the order short, long, signal period, matching SHORT,
        // LONG and M in the map.
        const ref::Macd macd = ref::macd(close, 12, 26, 9);
        expectIndicator(IndexKind::MACD, bars, QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}},
                        {{"DIFF", macd.diff}, {"DEA", macd.dea}, {"STICK", macd.stick}}, "MACD");
        const ref::Boll boll = ref::boll(close, 20, 2);
        expectIndicator(IndexKind::BOLL, bars, QVariantMap{{"SD", 20}, {"WIDTH", 2}},
                        {{"m", boll.m}, {"t", boll.t}, {"b", boll.b}}, "BOLL");
        expectIndicator(IndexKind::RSI, bars, periods({6, 12, 24}),
                        {{"RSI6", ref::rsi(close, 6)}, {"RSI12", ref::rsi(close, 12)}, {"RSI24", ref::rsi(close, 24)}}, "RSI");
        const ref::Kdj kdj = ref::kdj(high, low, close, 9, 3, 3);
        expectIndicator(IndexKind::KDJ, bars, QVariantMap{{"n", 9}, {"m1", 3}, {"m2", 3}},
                        {{"k", kdj.k}, {"d", kdj.d}, {"j", kdj.j}}, "KDJ");
        const ref::Atr atr = ref::atr(high, low, close, 24);
        expectIndicator(IndexKind::ATR, bars, 24, {{"tr", atr.tr}, {"atr", atr.atr}}, "ATR");
        const ref::Mike mike = ref::mike(high, low, close, 12);
        expectIndicator(IndexKind::MIKE, bars, 12,
                        {{"wr", mike.wr}, {"mr", mike.mr}, {"sr", mike.sr}, {"ws", mike.ws}, {"ms", mike.ms}, {"ss", mike.ss}},
                        "MIKE");
        // The reference fills bars without a count with 0, so the scripts must give 0 there too
        // and not the missing-value marker.
        const ref::Td td = ref::td(high, low, close, 9);
        expectIndicator(IndexKind::TD, bars, 9, {{"dir", td.dir}, {"arrow", td.arrow}}, "TD");
    }
}

// The random series has 30 bars, and the periods are chosen around that number.
TEST(IndicatorFormula, ParameterEdgesStayWellDefined) {
    const IndexTestBars bars = IndexTestBars::randomWalk(30, 3);
    const Column close = prices(bars, IndexBarField::Close), high = prices(bars, IndexBarField::High),
                 low = prices(bars, IndexBarField::Low);
    // Periods as long as the series, longer, and of one bar.
    expectIndicator(IndexKind::RSI, bars, periods({29, 30, 1}),
                    {{"RSI29", ref::rsi(close, 29)}, {"RSI30", ref::rsi(close, 30)}, {"RSI1", ref::rsi(close, 1)}},
                    "RSI edges");
    // With one bar in the window and no smoothing, all three lines follow the position of the
    // close within its own bar.
    const ref::Kdj kdj = ref::kdj(high, low, close, 1, 1, 1);
    expectIndicator(IndexKind::KDJ, bars, QVariantMap{{"n", 1}, {"m1", 1}, {"m2", 1}},
                    {{"k", kdj.k}, {"d", kdj.d}, {"j", kdj.j}}, "KDJ of one bar");
    // Only the last bar has a full window, so each of the three columns holds one value.
    const ref::Boll boll = ref::boll(close, 30, 3);
    expectIndicator(IndexKind::BOLL, bars, QVariantMap{{"SD", 30}, {"WIDTH", 3}}, {{"m", boll.m}, {"t", boll.t}, {"b", boll.b}},
                    "BOLL as long as the series");
    // The range column is filled from the first bar, while the average stays without a value
    // throughout.
    const ref::Atr atr = ref::atr(high, low, close, 31);
    expectIndicator(IndexKind::ATR, bars, 31, {{"tr", atr.tr}, {"atr", atr.atr}}, "ATR longer than the series");
    // A period of zero is taken as one bar.
    expectIndicator(IndexKind::MA, bars, periods({0}), {{"MA0", close}}, "MA of period zero");
    // No bars at all: no rows.
    expectIndicator(IndexKind::MACD, IndexTestBars(), QVariantMap{{"SHORT", 12}, {"LONG", 26}, {"M", 9}},
                    {{"DIFF", {}}, {"DEA", {}}, {"STICK", {}}}, "MACD without bars");
}

TEST(IndicatorFormula, RunningSumsKeepTheirAccuracyOverLongSeriesAtHighPrices) {
    // 12,000 bars around 60,000 quoted to the cent, then a flat stretch. The averages run
    // on totals of the whole series and the bands on moving sums: neither may drift from
    // the windows summed afresh, and a window of one price has its bands on its mean.
    std::mt19937 gen(17);
    std::normal_distribution<double> step(0.0, 40.0);
    IndexTestBars bars;
    double price = 60000;
    for (int i = 0; i < 12000; ++i) {
        // The floor keeps the walk positive however far it falls.
        price = std::max(1000.0, price + step(gen));
        const QString text = QString::number(price, 'f', 2);
        bars.add(text, text, text, text, std::round(price));
    }
    // Longer than the widest average used here, so the 40-bar window also comes to lie entirely on
    // the flat stretch.
    constexpr int kFlat = 45;
    // Repeats the last price of the walk, so the flat stretch begins without a jump.
    for (int i = 0; i < kFlat; ++i)
        bars.add(bars.bars.last()->close, bars.bars.last()->close, bars.bars.last()->close, bars.bars.last()->close, 1);
    const Column close = prices(bars, IndexBarField::Close), volume = prices(bars, IndexBarField::Volume);

    expectIndicator(IndexKind::MA, bars, periods({5, 40}), {{"MA5", ref::sma(close, 5)}, {"MA40", ref::sma(close, 40)}},
                    "MA at high prices");
    expectIndicator(IndexKind::MAVOL, bars, periods({10}), {{"MAVOL10", ref::sma(volume, 10)}}, "MAVOL of large volumes");
    const QVariantMap param{{"SD", 20}, {"WIDTH", 2}};
    const ref::Boll boll = ref::boll(close, 20, 2);
    expectIndicator(IndexKind::BOLL, bars, param, {{"m", boll.m}, {"t", boll.t}, {"b", boll.b}}, "BOLL at high prices");

    OVRINKLineIndexManagerzqv manager;
    const IndexRows rows = manager.computeIndex(IndexKind::BOLL, param, bars);
    // Starts at the 21st flat bar, where the 20-bar window has left the walk behind, and covers
    // the 25 bars up to the end.
    for (qsizetype i = rows.count() - kFlat + 20; i < rows.count(); ++i) {
        // The root magnifies a small error left in a moving sum: with a width of 2, a variance off
        // by 0.0000000025 already moves the band by 0.0001. That is why this margin is wider than
        // the one for the averages.
        EXPECT_NEAR(rows.value(i, "t"), rows.value(i, "m"), 1e-4) << "flat window ending at bar " << i;
        EXPECT_NEAR(rows.value(i, "b"), rows.value(i, "m"), 1e-4) << "flat window ending at bar " << i;
    }
}

TEST(IndicatorFormula, KdjFollowsHighsAndLowsThatRepeatAcrossTheWindow) {
    // Extremes held by several bars leave the window one bar at a time: the highest high
    // and lowest low must stay on the bars still inside it. Fed bar by bar as a live chart
    // feeds them, and all at once.
    const std::array<double, 3> shape[] = {
        {9, 1, 5}, {9, 1, 6}, {4, 2, 3}, {9, 3, 8}, {5, 1, 4}, {5, 1, 2}, {5, 4, 4.5}, {3, 2, 2.5},
        {3, 2, 2}, {7, 3, 6}, {7, 3, 5}, {2, 1, 1.5}, {2, 1, 1}, {2, 1, 2}, {8, 2, 7}, {8, 8, 8},
    };
    IndexTestBars bars;
    for (const auto& v : shape) {
        const QString close = QString::number(v[2]);
        // The entries are high, low, close, and the open repeats the close.
        bars.add(close, QString::number(v[0]), QString::number(v[1]), close);
    }
    const Column close = prices(bars, IndexBarField::Close), high = prices(bars, IndexBarField::High),
                 low = prices(bars, IndexBarField::Low);
    // For n = 2 the third bar's window has lost the first high of 9 but still holds the second, so
    // the range is 1 to 9 and a close of 3 lies at 25 percent. Dropping both highs together would
    // give a different result.
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const QVariantMap param{{"n", n}, {"m1", 3}, {"m2", 3}};
        const ref::Kdj kdj = ref::kdj(high, low, close, n, 3, 3);
        expectIndicator(IndexKind::KDJ, bars, param, {{"k", kdj.k}, {"d", kdj.d}, {"j", kdj.j}}, "KDJ");

        // One manager serves the whole inner loop, because its memory of the earlier bars is what
        // is being tested.
        OVRINKLineIndexManagerzqv live;
        IndexTestBars growing;
        for (const auto& bar : bars.bars) {
            // Appends the same bar object, not a copy, so the identity of the bars already
            // computed stays the same from call to call.
            growing.bars.append(bar);
            const IndexRows rows = live.computeIndex(IndexKind::KDJ, param, growing);
            // Each call may compute only the bar just added. A full recomputation would give the
            // right values too, and only this count tells the two apart.
            ASSERT_EQ(live.lastComputedBars(), 1);
            const qsizetype i = rows.count() - 1;
            // Compares all rows so far, not just the newest, so a step that spoils an earlier row
            // is noticed as well.
            expectColumn(rows, "k", Column(kdj.k.begin(), kdj.k.begin() + i + 1), "KDJ fed bar by bar");
        }
    }
}
