/*
 * Checks price bars, the trading calendar, the symbol catalogue and the JSON views built over
 * them. The bar tests fix the anchor in UTC, so they don't depend on the clock: a history made
 * from a seed ends at the symbol's start price, and ticks recorded after the anchor extend it.
 * Longer periods are checked by folding shorter bars by hand and comparing field by field. Prices
 * are whole points, turned into decimal text with the symbol's digits. The view tests run a
 * simulator and compare the JSON with the quotes, rates and bars it holds at that moment.
 */
#include "sandbox/desks/market/MarketHistory.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/market/MarketViews.h"
#include "sandbox/transport/stomp/StompBroker.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

// Names UTC explicitly, so the machine's own time zone can't shift the expected values; left-out
// parts are zero, which makes a bare date its midnight.
qint64 utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toMSecsSinceEpoch();
}

constexpr qint64 kMinute = 60000;
constexpr qint64 kHour = 60 * kMinute;

// The bars of `fine` that start in [from, to) folded into one.
MarketBar fold(const QList<MarketBar>& fine, qint64 from, qint64 to) {
    // `fine` must be in ascending time: the first bar in range gives the open and the last one
    // seen gives the close. With nothing in range the bar is returned as default-built.
    MarketBar bar;
    bool first = true;
    for (const MarketBar& b : fine) {
        if (b.time < from || b.time >= to)
            continue;
        // Volume starts at 0 because the sum below runs for this first bar too; starting with
        // b.volume would count it twice. The time is `from`, even if the first bar found starts
        // later.
        if (first)
            bar = {from, b.open, b.high, b.low, b.close, 0};
        bar.high = std::max(bar.high, b.high);
        bar.low = std::min(bar.low, b.low);
        bar.close = b.close;
        bar.volume += b.volume;
        first = false;
    }
    return bar;
}

// EXPECT rather than ASSERT, so one run reports each field that differs, labelled with `what`.
void expectSameBar(const MarketBar& a, const MarketBar& b, const char* what) {
    EXPECT_EQ(a.time, b.time) << what;
    EXPECT_EQ(a.open, b.open) << what;
    EXPECT_EQ(a.high, b.high) << what;
    EXPECT_EQ(a.low, b.low) << what;
    EXPECT_EQ(a.close, b.close) << what;
    EXPECT_EQ(a.volume, b.volume) << what;
}

} // namespace

TEST(MarketHistory, BarsStartOnTheirPeriodsBoundaries) {
    const qint64 wednesday = utc(2024, 1, 3, 13, 47, 12);
    // Four-hour bars are counted from midnight UTC, so 13:47 falls into the one from 12:00 to
    // 16:00. Weeks start on Monday: 3 January 2024 is a Wednesday and goes back to the 1st. That
    // is also the start of the month, so the cases after the loop use dates where week and month
    // differ.
    const QList<std::pair<BarPeriod, qint64>> cases{
        {BarPeriod::Minute1, utc(2024, 1, 3, 13, 47)},  {BarPeriod::Minute5, utc(2024, 1, 3, 13, 45)},
        {BarPeriod::Minute15, utc(2024, 1, 3, 13, 45)}, {BarPeriod::Minute30, utc(2024, 1, 3, 13, 30)},
        {BarPeriod::Hour1, utc(2024, 1, 3, 13)},        {BarPeriod::Hour4, utc(2024, 1, 3, 12)},
        {BarPeriod::Day, utc(2024, 1, 3)},              {BarPeriod::Week, utc(2024, 1, 1)},
        {BarPeriod::Month, utc(2024, 1, 1)},
    };
    for (const auto& [period, start] : cases)
        EXPECT_EQ(barPeriodStart(period, wednesday), start) << int(period);
    EXPECT_EQ(barPeriodStart(BarPeriod::Week, utc(2024, 1, 7, 23, 59)), utc(2024, 1, 1)) << "Sunday closes the week";
    // Monday midnight already belongs to the new week, one minute after the Sunday case above.
    EXPECT_EQ(barPeriodStart(BarPeriod::Week, utc(2024, 1, 8)), utc(2024, 1, 8));
    EXPECT_EQ(barPeriodStart(BarPeriod::Month, utc(2024, 2, 29, 23)), utc(2024, 2, 1));
    EXPECT_EQ(barPeriodFromCode("MINUTE60"), BarPeriod::Hour1);
    EXPECT_EQ(barPeriodFromCode("HOUR4"), BarPeriod::Hour4);
    // An unknown code gives no value instead of a default period; one hour goes by MINUTE60.
    EXPECT_FALSE(barPeriodFromCode("HOUR1"));
}

TEST(MarketHistory, TheHistoryEndsAtTheStartPriceAndLongerPeriodsAreMadeOfShorterOnes) {
    // Fifteen seconds into a minute, so the minute of 10:30 is unfinished and the made history has
    // to stop with the one of 10:29.
    const qint64 anchor = utc(2024, 3, 13, 10, 30, 15);
    MarketHistory history(5, anchor);
    const MarketSymbol& eurusd = *marketSymbol("EURUSD");
    // A cursor of 0 asks for the newest bars, and the limit is larger than the history, so this is
    // all of it.
    const QList<MarketBar> minutes = history.bars(eurusd, BarPeriod::Minute1, 0, 100000);
    // The two 10 * 60 terms cancel, leaving the full days plus 30 minutes: the history starts at
    // 10:00 a week earlier and runs through 10:29, which is 7 * 1440 + 30 = 10110 bars.
    ASSERT_EQ(minutes.size(), MarketHistory::kMinuteHistoryDays * 24 * 60 + 10 * 60 + 30 - 10 * 60)
        << "a week of minutes up to the start, from a whole hour";
    EXPECT_EQ(minutes.last().time, utc(2024, 3, 13, 10, 29));
    // Ending exactly on the start price lets the live price go on without a jump.
    EXPECT_EQ(minutes.last().close, eurusd.startBid);
    for (qsizetype i = 1; i < minutes.size(); ++i) {
        ASSERT_EQ(minutes.at(i).time - minutes.at(i - 1).time, kMinute);
        ASSERT_EQ(minutes.at(i).open, minutes.at(i - 1).close) << "each minute opens where the one before closed";
        ASSERT_GE(minutes.at(i).high, std::max(minutes.at(i).open, minutes.at(i).close));
        ASSERT_LE(minutes.at(i).low, std::min(minutes.at(i).open, minutes.at(i).close));
        ASSERT_GT(minutes.at(i).low, 0);
    }

    const QList<MarketBar> hours = history.bars(eurusd, BarPeriod::Hour1, 0, 100000);
    // The one extra bar is the unfinished hour from 10:00, which has only 30 minutes in it.
    EXPECT_EQ(hours.size(), (MarketHistory::kHourHistoryDays + MarketHistory::kMinuteHistoryDays) * 24 + 1);
    // Lies within the last week, where minutes exist, so the hour can be checked against them.
    const qint64 hour = utc(2024, 3, 12, 15);
    expectSameBar(*std::find_if(hours.begin(), hours.end(), [&](const MarketBar& b) { return b.time == hour; }),
                  fold(minutes, hour, hour + kHour), "an hour of the last week is its minutes");
    const QList<MarketBar> days = history.bars(eurusd, BarPeriod::Day, 0, 1000);
    // Lies months before the first minute bar, so this day can only be checked against hours.
    const qint64 day = utc(2023, 11, 20);
    expectSameBar(*std::find_if(days.begin(), days.end(), [&](const MarketBar& b) { return b.time == day; }),
                  fold(hours, day, day + 24 * kHour), "a day is its hours");
    const QList<MarketBar> fours = history.bars(eurusd, BarPeriod::Hour4, 0, 1000);
    // The last bar is still unfinished, so the one before it is taken: with the anchor at 10:30
    // the last starts at 08:00, and the fold covers the hours from 04:00 up to 08:00.
    expectSameBar(fours.at(fours.size() - 2), fold(hours, fours.at(fours.size() - 2).time, fours.last().time),
                  "four hours are theirs");
    const QList<MarketBar> months = history.bars(eurusd, BarPeriod::Month, 0, 1000);
    EXPECT_EQ(months.last().time, utc(2024, 3, 1));
    expectSameBar(months.at(months.size() - 2), fold(days, utc(2024, 2, 1), utc(2024, 3, 1)), "February is its days");
    const QList<MarketBar> weeks = history.bars(eurusd, BarPeriod::Week, 0, 1000);
    // 13 March 2024 is a Wednesday, so the newest week starts on Monday the 11th.
    EXPECT_EQ(weeks.last().time, utc(2024, 3, 11));

    // The same seed makes the same history; another seed another one.
    MarketHistory again(5, anchor), other(6, anchor);
    // Bars come oldest first, so the first of the five newest is the fifth from the end of the
    // longer list.
    EXPECT_EQ(again.bars(eurusd, BarPeriod::Day, 0, 5).first().close, days.at(days.size() - 5).close);
    // (Both end at the start price, so compare days well before the end.)
    QList<qint64> closes, otherCloses;
    for (const MarketBar& bar : history.bars(eurusd, BarPeriod::Day, 0, 10))
        closes.append(bar.close);
    for (const MarketBar& bar : other.bars(eurusd, BarPeriod::Day, 0, 10))
        otherCloses.append(bar.close);
    // One differing close among the ten days is enough.
    EXPECT_NE(otherCloses, closes);
}

TEST(MarketHistory, PagesGoBackFromTheirCursor) {
    MarketHistory history(1, utc(2024, 3, 13, 10));
    const MarketSymbol& gold = *marketSymbol("XAUUSD");
    const QList<MarketBar> newest = history.bars(gold, BarPeriod::Minute5, 0, 300);
    ASSERT_EQ(newest.size(), 300);
    // The cursor is exclusive: passing the time of the oldest bar on a page gives the page just
    // before it, with no bar repeated and none skipped.
    const QList<MarketBar> older = history.bars(gold, BarPeriod::Minute5, newest.first().time, 300);
    ASSERT_EQ(older.size(), 300);
    EXPECT_EQ(older.last().time, newest.first().time - 5 * kMinute);
    // One millisecond past a bar's start is enough for that bar to count as before the cursor.
    const QList<MarketBar> between = history.bars(gold, BarPeriod::Minute5, newest.first().time + 1, 2);
    EXPECT_EQ(between.last().time, newest.first().time) << "a cursor inside a bar keeps that bar";
    // A cursor older than the whole history gives an empty page.
    EXPECT_TRUE(history.bars(gold, BarPeriod::Minute1, utc(2000, 1, 1), 300).isEmpty());
}

TEST(MarketHistory, LiveTicksBecomeBars) {
    const qint64 anchor = utc(2024, 3, 13, 10, 30, 15);
    MarketHistory history(1, anchor);
    const MarketSymbol& oil = *marketSymbol("USOIL");
    history.record(oil, anchor + 1000, 7850);  // recorded before the history is first read
    history.record(oil, anchor + 2000, 7862);
    history.record(oil, anchor + 3000, 7841);
    // 10:30:45, still in the minute of the three ticks before it.
    history.record(oil, anchor + 30000, 7855);
    history.record(oil, utc(2024, 3, 13, 10, 31, 2), 7859);
    // The three newest minutes: index 0 is the made one of 10:29, indexes 1 and 2 come from the
    // ticks.
    const QList<MarketBar> minutes = history.bars(oil, BarPeriod::Minute1, 0, 3);
    // The first tick gives the open, the last the close, the extremes high and low, and the volume
    // counts ticks: four of them here.
    expectSameBar(minutes.at(1), {utc(2024, 3, 13, 10, 30), 7850, 7862, 7841, 7855, 4}, "the minute of the start");
    expectSameBar(minutes.at(2), {utc(2024, 3, 13, 10, 31), 7859, 7859, 7859, 7859, 1}, "the next minute");
    EXPECT_EQ(minutes.at(0).close, oil.startBid) << "the history before";
    const MarketBar thirty = history.bars(oil, BarPeriod::Minute30, 0, 1).first();
    EXPECT_EQ(thirty.time, utc(2024, 3, 13, 10, 30));
    // The made history stops before 10:30, so this bar holds live ticks only: 4 + 1.
    EXPECT_EQ(thirty.volume, 5);
    // The minute starting at the given moment is left out, so the answer is 7855 and not 7859.
    EXPECT_EQ(history.closeBefore(oil, utc(2024, 3, 13, 10, 31)), 7855);
}

TEST(MarketHistory, TradingHours) {
    struct Case {
        TradingHours hours;
        qint64 at;
        bool open;
        // The moment asked about if the market is open then, otherwise the next opening.
        qint64 next;
    };
    // All times are UTC, and the closing minute itself is already closed: forex is open on Friday
    // at 21:59 and shut at 22:00. For US shares the opening after Friday the 15th at 20:00 skips
    // the weekend and is Monday the 18th at 13:30.
    const QList<Case> cases{
        {TradingHours::Forex, utc(2024, 3, 15, 21, 59), true, utc(2024, 3, 15, 21, 59)},   // Friday
        {TradingHours::Forex, utc(2024, 3, 15, 22, 0), false, utc(2024, 3, 17, 22, 0)},    // to Sunday night
        {TradingHours::Forex, utc(2024, 3, 16, 12, 0), false, utc(2024, 3, 17, 22, 0)},    // Saturday
        {TradingHours::Futures, utc(2024, 3, 13, 22, 30), false, utc(2024, 3, 13, 23, 0)}, // the daily break
        {TradingHours::UsStocks, utc(2024, 3, 13, 13, 29), false, utc(2024, 3, 13, 13, 30)},
        {TradingHours::UsStocks, utc(2024, 3, 13, 19, 59), true, utc(2024, 3, 13, 19, 59)},
        {TradingHours::UsStocks, utc(2024, 3, 15, 20, 0), false, utc(2024, 3, 18, 13, 30)},
        {TradingHours::Europe, utc(2024, 3, 13, 6, 0), false, utc(2024, 3, 13, 7, 0)},
        {TradingHours::Always, utc(2024, 3, 16, 3, 0), true, utc(2024, 3, 16, 3, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isTradingAt(c.hours, c.at), c.open) << int(c.hours) << " " << c.at;
        EXPECT_EQ(nextOpenAt(c.hours, c.at), c.next) << int(c.hours) << " " << c.at;
    }
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::Forex, utc(2024, 3, 13)), 1440);
    // Friday counts from midnight to the 22:00 close, and Sunday below only the two hours from
    // 22:00: 1320 and 120 minutes.
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::Forex, utc(2024, 3, 15)), 22 * 60);
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::Forex, utc(2024, 3, 16)), 0);
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::Forex, utc(2024, 3, 17)), 120);
    // From 13:30 to 20:00 is 390 minutes; futures lose the hour from 22:00 to 23:00, so 1440 - 60
    // = 1380.
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::UsStocks, utc(2024, 3, 13)), 390);
    EXPECT_EQ(tradingMinutesOfDay(TradingHours::Futures, utc(2024, 3, 13)), 1380);

    // With trading hours, the history has no bars while the market is closed.
    MarketHistory history(1, utc(2024, 3, 18, 9)); // a Monday morning
    // Without this call the bars also run through weekends, as the unbroken week of minutes in the
    // earlier test shows.
    history.setTradingHours(true);
    const MarketSymbol& apple = *marketSymbol("AAPL");
    for (const MarketBar& bar : history.bars(apple, BarPeriod::Minute1, 0, 100000))
        ASSERT_TRUE(isTradingAt(TradingHours::UsStocks, bar.time)) << bar.time;
    const QList<MarketBar> days = history.bars(apple, BarPeriod::Day, 0, 10);
    // Qt counts weekdays from Monday as 1, so 6 is Saturday.
    for (const MarketBar& day : days)
        EXPECT_NE(QDateTime::fromMSecsSinceEpoch(day.time, QTimeZone::utc()).date().dayOfWeek(), 6) << "no Saturdays";
}

TEST(MarketCatalogue, EverySymbolIsComplete) {
    // The codes that symbols refer to are collected first, so a symbol naming an unknown category,
    // industry or currency is caught below.
    QSet<QString> categories, industries, rates;
    for (const MarketCategory& c : marketCategories())
        categories.insert(c.code);
    for (const MarketIndustry& i : marketIndustries())
        industries.insert(i.code);
    for (const RateSource& r : rateSources())
        rates.insert(r.currency);
    QSet<QString> codes;
    QSet<QString> seenCategories;
    for (const MarketSymbol& s : marketSymbols()) {
        EXPECT_FALSE(codes.contains(s.code)) << s.code.toStdString();
        codes.insert(s.code);
        seenCategories.insert(s.category);
        EXPECT_TRUE(categories.contains(s.category)) << s.code.toStdString();
        EXPECT_TRUE(rates.contains(s.profitCurrency)) << s.code.toStdString();
        // The first three letters of a forex code are its margin currency: USDJPY needs a rate for
        // USD.
        if (s.marginType == MarginType::Forex) {
            EXPECT_TRUE(rates.contains(s.code.left(3))) << s.code.toStdString();
        }
        // Holds in both directions: a share must name an industry and anything else must not.
        EXPECT_EQ(s.category == "SHARE", !s.industry.isEmpty()) << s.code.toStdString();
        if (!s.industry.isEmpty()) {
            EXPECT_TRUE(industries.contains(s.industry)) << s.code.toStdString();
        }
        EXPECT_GT(s.spread, 0);
        EXPECT_GT(s.leverage, 0);
        EXPECT_GT(s.limitLevel, 0);
        // A tick is one point: two digits give "0.01".
        EXPECT_EQ(s.tickSize(), pointsToText(1, s.digits));
    }
    // Equality also catches a category that has no symbol at all.
    EXPECT_EQ(seenCategories, categories);
    EXPECT_GE(codes.size(), 30);
    for (const QString& code : defaultWatchList())
        EXPECT_TRUE(marketSymbol(code)) << code.toStdString();
}

TEST(MarketViews, SymbolsCarryTheirDayAndTheirTradingTerms) {
    StompBroker broker(QStringLiteral("/x"));
    MarketSimulator market(&broker, 3);
    for (int i = 0; i < 5; ++i)
        market.step();
    MarketViews views(market);
    const MarketSymbol& gold = *marketSymbol("XAUUSD");
    // Taken after the last step, so the JSON built below shows the same prices.
    const MarketSimulator::Quote quote = *market.quote("XAUUSD");
    const MarketViews::TradingDay day = views.tradingDay(gold);

    const QJsonObject json = views.symbol(gold, QString(), true);
    EXPECT_EQ(json.value("bid").toString(), quote.bidText());
    EXPECT_EQ(json.value("ask").toString(), quote.askText());
    EXPECT_EQ(json.value("priceScale").toInt(), 2);
    EXPECT_EQ(json.value("tickSize").toString(), "0.01");
    EXPECT_TRUE(json.value("tradeOpen").toBool());
    // There may be no previous close, so this has to stop the test before the value is
    // dereferenced.
    ASSERT_TRUE(day.previousClose);
    EXPECT_EQ(json.value("yc").toString(), pointsToText(*day.previousClose, 2));
    EXPECT_FALSE(json.value("selectKlineCache").toArray().isEmpty());
    // The group changes the ask and leaves the bid alone: a spread of 30 points becomes 30 * 60 /
    // 100 = 18.
    EXPECT_EQ(views.symbol(gold, "VIP", false).value("ask").toString(),
              pointsToText(quote.bid + (quote.ask - quote.bid) * 60 / 100, 2))
        << "the VIP group's spread is 60 % of the standard one";

    const QJsonObject info = views.tradeInfo(gold);
    EXPECT_EQ(info.value("type").toString(), "CFD_LEVERAGE");
    EXPECT_EQ(info.value("contractSize").toString(), "100");
    EXPECT_EQ(info.value("marginAskExchangeRate").toString(), "1");
    const QJsonObject yen = views.tradeInfo(*marketSymbol("USDJPY"));
    EXPECT_EQ(yen.value("type").toString(), "FOREX");
    EXPECT_EQ(yen.value("marginAskExchangeRate").toString(), "1") << "USD is the margin currency of USDJPY";
    QString jpyBid;
    for (const MarketSimulator::Rate& rate : market.rates())
        if (rate.currency == "JPY")
            jpyBid = rate.bid;
    // USDJPY earns its profit in yen, so it must carry the bid of the simulator's JPY rate.
    EXPECT_EQ(yen.value("profitBidExchangeRate").toString(), jpyBid);

    const QJsonObject detail = views.detail(gold, QString());
    const QJsonObject dayData = detail.value("symbolTradeDetailsDTO").toObject();
    // Whole percentages, which have to add up to exactly 100 after rounding.
    EXPECT_EQ(dayData.value("buy").toString().toInt() + dayData.value("sell").toString().toInt(), 100);
    // The points by which 60 % of a 30-point spread is narrower: the text "12".
    EXPECT_EQ(detail.value("priceDiff").toString(), QString::number(30 - 18));
    EXPECT_EQ(detail.value("priceRiseFallList").toArray().size(), 3);
    // The share carries a volume in its day data, while gold leaves the field out.
    EXPECT_TRUE(views.detail(*marketSymbol("AAPL"), QString()).value("symbolTradeDetailsDTO").toObject().contains("volume"));
    EXPECT_FALSE(dayData.contains("volume"));
}

TEST(MarketViews, PriceRangesWorkTheChangeAsAFraction) {
    StompBroker broker(QStringLiteral("/x"));
    // No step is made in this test, so the current price is still the start price of 108520
    // points.
    MarketSimulator market(&broker, 3);
    MarketViews views(market);
    const MarketSymbol& eurusd = *marketSymbol("EURUSD");
    const QJsonArray ranges = views.riseFallList(eurusd);
    ASSERT_EQ(ranges.size(), 3);
    // The last five minutes of the history: opened at the first one's open, now the start price.
    const QList<MarketBar> five = market.history().bars(eurusd, BarPeriod::Minute1, 0, 5);
    const QJsonObject range = ranges.at(0).toObject();
    EXPECT_EQ(range.value("minute").toString(), "5");
    EXPECT_EQ(range.value("openPrice").toString(), pointsToText(five.first().open, 5));
    EXPECT_EQ(range.value("currentPrice").toString(), "1.08520");
    // (108520 - open) / open to six digits, rounded half away from zero
    const double exact = double(108520 - five.first().open) / double(five.first().open);
    // Half a unit of the sixth decimal, the most that rounding can take away: an open of 108400
    // gives 120 / 108400 = 0.00110701..., written as 0.001107.
    EXPECT_NEAR(range.value("volatility").toString().toDouble(), exact, 0.0000005);
    // Counts what follows the decimal point, so trailing zeros have to be kept.
    EXPECT_EQ(range.value("volatility").toString().section('.', 1).size(), 6);
}
