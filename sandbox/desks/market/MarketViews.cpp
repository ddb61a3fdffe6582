/*
 * Turns the simulator's quotes and price history into the JSON that the quote endpoints answer.
 * Two helpers carry the price views: quoteOf() gives the current bid and ask, and tradingDay()
 * folds the newest day's minute bars into open, high, low and ticks; the views then join the two,
 * since the live bid may lie outside the bars. Prices stay whole points in the sums and become
 * decimal text only when they are put into JSON. detail() is the widest view and is put together
 * from symbol(), riseFallList() and tradeInfo(). Nothing is kept here between calls.
 */
#include "sandbox/desks/market/MarketViews.h"

#include "sandbox/desks/market/StableHash.h"

#include <QDateTime>
#include <algorithm>

namespace sandbox {
namespace {

constexpr int kFractionDigits = 6; // of changes given as fractions

QString priceText(const MarketSymbol& symbol, qint64 points) { return pointsToText(points, symbol.digits); }

// (to - from) / from as a fraction with six digits, rounded half away from zero.
QString fractionText(qint64 from, qint64 to) {
    // A change from 0 has no fraction, and the division below would divide by zero.
    if (from == 0)
        return QStringLiteral("0");
    // The factor of a million gives the six digits; the product is taken in 128 bits so that it
    // can't overflow for large point differences.
    const __int128 scaled = __int128(to - from) * 1000000;
    // Integer division cuts towards zero, so half the divisor is moved away from zero first, by
    // the sign of the change. From 108520 to 108628: 108000000 + 54260 = 108054260, divided by
    // 108520 gives 995, which is "0.000995". This needs a positive `from`.
    const __int128 half = from / 2;
    const __int128 rounded = scaled >= 0 ? (scaled + half) / from : (scaled - half) / from;
    return pointsToText(qint64(rounded), kFractionDigits);
}

// The one bar shape shared by kLine() and the minute points of symbol(). Prices go out as text,
// while the tick volume "f" and the start time "t" are inserted as they are.
QJsonObject barJson(const MarketSymbol& symbol, const MarketBar& bar) {
    return QJsonObject{{QStringLiteral("o"), priceText(symbol, bar.open)}, {QStringLiteral("h"), priceText(symbol, bar.high)},
                       {QStringLiteral("l"), priceText(symbol, bar.low)},  {QStringLiteral("c"), priceText(symbol, bar.close)},
                       {QStringLiteral("f"), bar.volume},                  {QStringLiteral("t"), bar.time}};
}

QString rateOf(const QList<MarketSimulator::Rate>& rates, const QString& currency, bool ask) {
    for (const MarketSimulator::Rate& rate : rates)
        if (rate.currency == currency)
            return ask ? rate.ask : rate.bid;
    // A currency without a rate in the list counts one to one with the account currency.
    return QStringLiteral("1");
}

// The day's buyers in percent, steady for a symbol through a day.
int buyersPercent(const MarketSymbol& symbol, qint64 dayStart) {
    // The remainder is 0 to 30, so the result runs from 35 to 65, and the sellers' share (100 less
    // this) stays in the same range. The day's number is the seed: it changes the figure at UTC
    // midnight and keeps it across restarts.
    return 35 + int(stableHash(symbol.code, quint64(dayStart / kDayMs)) % 31);
}

} // namespace

// Never comes back empty: while the simulator has no quote for the symbol, the catalogue's start
// bid and full spread stand in, with time 0. The quote points at `symbol`, which must outlive it.
MarketSimulator::Quote MarketViews::quoteOf(const MarketSymbol& symbol) const {
    return m_market.quote(symbol.code).value_or(MarketSimulator::Quote{&symbol, symbol.startBid,
                                                                       symbol.startBid + symbol.spread, 0});
}

MarketViews::TradingDay MarketViews::tradingDay(const MarketSymbol& symbol) {
    MarketHistory& history = m_market.history();
    TradingDay day;
    // The day comes from the newest bar and not from the clock, so a symbol that last traded on
    // Friday still shows Friday's figures on Saturday.
    const MarketBar last = history.lastMinute(symbol);
    // Cuts the time down to 00:00 UTC; days since 1970 are all kDayMs long here.
    day.start = last.time - (last.time % kDayMs);
    day.previousClose = history.closeBefore(symbol, day.start);
    bool first = true;
    // Without bars in the day, open, high and low stay 0, and the views read that 0 as "no bar
    // yet".
    for (const MarketBar& bar : history.minuteBars(symbol, day.start, day.start + kDayMs)) {
        // The first bar must set the low: starting from the initial 0, std::min would never leave
        // it.
        if (first)
            day.open = bar.open, day.high = bar.high, day.low = bar.low;
        day.high = std::max(day.high, bar.high);
        day.low = std::min(day.low, bar.low);
        day.ticks += bar.volume;
        first = false;
    }
    return day;
}

double MarketViews::dayChange(const MarketSymbol& symbol) {
    const TradingDay day = tradingDay(symbol);
    // Covers both a history with nothing before the day and a close of 0, which can't be divided
    // by.
    if (!day.previousClose || *day.previousClose == 0)
        return 0;
    // Measured from the live bid, so the change moves with each new quote and doesn't wait for the
    // minute's bar.
    return double(quoteOf(symbol).bid - *day.previousClose) / double(*day.previousClose);
}

QJsonObject MarketViews::symbol(const MarketSymbol& symbol, const QString& group, bool withMinutePoints) {
    const MarketSimulator::Quote quote = quoteOf(symbol);
    const TradingDay day = tradingDay(symbol);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // High and low take in the live bid, which may have passed the bars already. A day low of 0
    // means no bars, and then the bid alone is used, as the minimum would otherwise show 0.
    QJsonObject json{
        {QStringLiteral("symbolCode"), symbol.code},
        {QStringLiteral("desc"), symbol.description},
        {QStringLiteral("description"), symbol.description},
        {QStringLiteral("categoryCode"), symbol.category},
        {QStringLiteral("ask"), priceText(symbol, MarketSimulator::askInGroup(quote, group))},
        {QStringLiteral("bid"), priceText(symbol, quote.bid)},
        {QStringLiteral("h"), priceText(symbol, std::max(day.high, quote.bid))},
        {QStringLiteral("l"), priceText(symbol, day.low ? std::min(day.low, quote.bid) : quote.bid)},
        {QStringLiteral("t"), quote.time},
        {QStringLiteral("priceScale"), symbol.digits},
        {QStringLiteral("tickSize"), symbol.tickSize()},
        {QStringLiteral("tradeOpen"), m_market.isOpen(symbol, now)},
        {QStringLiteral("nextOpenTime"), m_market.nextOpenTime(symbol, now)},
    };
    // Left out when unknown, so that a reader doesn't take a 0 for a real close.
    if (day.previousClose)
        json.insert(QStringLiteral("yc"), priceText(symbol, *day.previousClose));
    if (!symbol.industry.isEmpty()) {
        // A tick counts as 100 shares. Turnover values the whole volume at the current bid, still
        // in points: 3 ticks at 19050 points with 2 digits are 300 shares and 5715000 points,
        // "57150.00".
        const qint64 volume = day.ticks * 100;
        json.insert(QStringLiteral("industryCode"), symbol.industry);
        json.insert(QStringLiteral("volume"), QString::number(volume));
        json.insert(QStringLiteral("amount"), pointsToText(volume * quote.bid, symbol.digits));
    }
    if (withMinutePoints) {
        QJsonArray points;
        // 288 bars of five minutes span 24 hours, so they can reach back into the day before; the
        // check on the start time drops those.
        for (const MarketBar& bar : m_market.history().bars(symbol, BarPeriod::Minute5, 0, 288))
            if (bar.time >= day.start)
                points.append(barJson(symbol, bar));
        json.insert(QStringLiteral("selectKlineCache"), points);
    }
    return json;
}

QJsonArray MarketViews::symbols(const QStringList& codes, const QString& group, bool withMinutePoints) {
    QJsonArray list;
    // Codes missing from the catalogue are skipped, so the answer can be shorter than the request.
    // Order and repeats are kept as given.
    for (const QString& code : codes)
        if (const MarketSymbol* s = marketSymbol(code))
            list.append(symbol(*s, group, withMinutePoints));
    return list;
}

QJsonArray MarketViews::categories(const QString& group, bool withMinutePoints) {
    QJsonArray list;
    for (const MarketCategory& category : marketCategories()) {
        // A category without symbols is still listed, with an empty symbolList.
        QJsonArray members;
        for (const MarketSymbol& s : marketSymbols())
            if (s.category == category.code)
                members.append(symbol(s, group, withMinutePoints));
        list.append(QJsonObject{{QStringLiteral("categoryCode"), category.code},
                                {QStringLiteral("categoryName"), category.name},
                                {QStringLiteral("symbolList"), members}});
    }
    return list;
}

QJsonArray MarketViews::kLine(const MarketSymbol& symbol, BarPeriod period, qint64 beforeMs, int count) {
    QJsonArray list;
    for (const MarketBar& bar : m_market.history().bars(symbol, period, beforeMs, count))
        list.append(barJson(symbol, bar));
    return list;
}

QJsonObject MarketViews::timeSharing(const MarketSymbol& symbol) {
    const TradingDay day = tradingDay(symbol);
    QJsonArray points;
    for (const MarketBar& bar : m_market.history().minuteBars(symbol, day.start, day.start + kDayMs))
        points.append(QJsonObject{{QStringLiteral("c"), priceText(symbol, bar.close)}, {QStringLiteral("t"), bar.time}});
    // The length of the whole day's time axis, including minutes still to come, whereas the points
    // end at the newest bar. A US stock has 390 minutes on a weekday (13:30 to 20:00); with
    // trading hours switched off each day has 1440.
    const int minutes = m_market.tradingHours() ? tradingMinutesOfDay(symbol.hours, day.start) : 24 * 60;
    return QJsonObject{{QStringLiteral("minute1Count"), minutes}, {QStringLiteral("selectKlineCacheSubList"), points}};
}

QJsonArray MarketViews::riseFallList(const MarketSymbol& symbol) {
    MarketHistory& history = m_market.history();
    const qint64 current = quoteOf(symbol).bid;
    const TradingDay day = tradingDay(symbol);
    // The windows end at the newest bar, so a closed symbol still shows its last minutes of
    // trading.
    const qint64 lastMinute = history.lastMinute(symbol).time;
    QJsonArray list;
    // 0 stands for the trading day so far.
    for (const int minutes : {5, 60, 0}) {
        // The newest minute is one of the window's minutes, hence the minus one: with the newest
        // bar at 12:34, the five-minute window starts at 12:30 and holds 12:30 to 12:34.
        const qint64 from = minutes ? lastMinute - qint64(minutes - 1) * kMinuteMs : day.start;
        const QList<MarketBar> bars = history.minuteBars(symbol, from, lastMinute + kMinuteMs);
        // Starting at the live bid keeps it within high and low, and gives a flat range with a
        // change of 0 when the window has no bars.
        qint64 open = current, high = current, low = current;
        if (!bars.isEmpty()) {
            open = bars.first().open;
            for (const MarketBar& bar : bars)
                high = std::max(high, bar.high), low = std::min(low, bar.low);
        }
        // The close ahead of the window; where history has none, "c" falls back to the window's
        // open.
        const std::optional<qint64> before = history.closeBefore(symbol, from);
        // For the day, "minute" counts from midnight to the newest bar inclusive: a newest bar at
        // 00:09 gives 10. "volatility" is the signed change from the window's open, not from "c".
        list.append(QJsonObject{
            {QStringLiteral("minute"), QString::number(minutes ? minutes : (lastMinute - day.start) / kMinuteMs + 1)},
            {QStringLiteral("t"), from},
            {QStringLiteral("openPrice"), priceText(symbol, open)},
            {QStringLiteral("currentPrice"), priceText(symbol, current)},
            {QStringLiteral("maxPrice"), priceText(symbol, high)},
            {QStringLiteral("minPrice"), priceText(symbol, low)},
            {QStringLiteral("c"), priceText(symbol, before.value_or(open))},
            {QStringLiteral("volatility"), fractionText(open, current)},
        });
    }
    return list;
}

QJsonObject MarketViews::tradeInfo(const MarketSymbol& symbol, int accountLeverage) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Fetched once, so the four rates below come from the same list.
    const QList<MarketSimulator::Rate> rates = m_market.rates();
    // Margin is held in the base currency for currency pairs, else in the profit currency.
    const QString marginCurrency = symbol.marginType == MarginType::Forex ? symbol.code.left(3) : symbol.profitCurrency;
    // Picks the lot sizes offered: with one fraction digit the lists start at 0.1 or above, since
    // 0.01 lots couldn't be written.
    const bool lotsInTenths = symbol.volumeScale == 1;
    return QJsonObject{
        {QStringLiteral("symbolCode"), symbol.code},
        {QStringLiteral("priceScale"), symbol.digits},
        {QStringLiteral("tickSize"), symbol.tickSize()},
        {QStringLiteral("tradeOpen"), m_market.isOpen(symbol, now)},
        {QStringLiteral("nextOpenTime"), m_market.nextOpenTime(symbol, now)},
        {QStringLiteral("limitLevel"), symbol.limitLevel},
        {QStringLiteral("contractSize"), symbol.contractSize},
        {QStringLiteral("initialMarginRate"), symbol.initialMarginRate},
        {QStringLiteral("leverage"), leverageFor(symbol, accountLeverage)},
        {QStringLiteral("type"), marginTypeText(symbol.marginType)},
        {QStringLiteral("marginAskExchangeRate"), rateOf(rates, marginCurrency, true)},
        {QStringLiteral("marginBidExchangeRate"), rateOf(rates, marginCurrency, false)},
        {QStringLiteral("profitAskExchangeRate"), rateOf(rates, symbol.profitCurrency, true)},
        {QStringLiteral("profitBidExchangeRate"), rateOf(rates, symbol.profitCurrency, false)},
        {QStringLiteral("profitCurrency"), symbol.profitCurrency},
        {QStringLiteral("minVolume"), symbol.minVolume},
        {QStringLiteral("maxVolume"), symbol.maxVolume},
        {QStringLiteral("volumeScale"), symbol.volumeScale},
        {QStringLiteral("volumeSize"), symbol.volumeStep},
        {QStringLiteral("volumeInterval"), lotsInTenths ? QStringLiteral("0.1,1,5,10") : QStringLiteral("0.01,0.1,0.5,1")},
        {QStringLiteral("demoVolumeSize"), symbol.volumeStep},
        {QStringLiteral("demoVolumeInterval"), lotsInTenths ? QStringLiteral("1,5,10,20") : QStringLiteral("0.1,1,5,10")},
    };
}

QJsonObject MarketViews::detail(const MarketSymbol& symbol, const QString& group, int accountLeverage) {
    const MarketSimulator::Quote quote = quoteOf(symbol);
    const TradingDay day = tradingDay(symbol);
    const int buyers = buyersPercent(symbol, day.start);
    // As in symbol(), zeros from a day without bars give way to the live bid.
    QJsonObject dayData{
        {QStringLiteral("o"), priceText(symbol, day.open ? day.open : quote.bid)},
        {QStringLiteral("h"), priceText(symbol, std::max(day.high, quote.bid))},
        {QStringLiteral("l"), priceText(symbol, day.low ? std::min(day.low, quote.bid) : quote.bid)},
        {QStringLiteral("buy"), QString::number(buyers)},
        {QStringLiteral("sell"), QString::number(100 - buyers)},
    };
    if (day.previousClose)
        dayData.insert(QStringLiteral("c"), priceText(symbol, *day.previousClose));
    if (!symbol.industry.isEmpty()) {
        const qint64 volume = day.ticks * 100;
        dayData.insert(QStringLiteral("volume"), QString::number(volume));
        dayData.insert(QStringLiteral("amount"), pointsToText(volume * quote.bid, symbol.digits));
    }
    const qint64 spread = MarketSimulator::askInGroup(quote, group) - quote.bid;
    // What the group pays over VIP, in points: a spread of 12 against 8 gives "4". The floor of 0
    // below keeps a group with a narrower spread from showing a negative difference.
    const qint64 vipSpread = MarketSimulator::askInGroup(quote, QStringLiteral("VIP")) - quote.bid;
    // The parameter hides the method of the same name, so symbol() has to be called through
    // `this`.
    return QJsonObject{
        {QStringLiteral("symbolCode"), symbol.code},
        {QStringLiteral("priceDiff"), QString::number(std::max<qint64>(0, spread - vipSpread))},
        {QStringLiteral("symbolPriceList"), QJsonArray{this->symbol(symbol, group, false)}},
        {QStringLiteral("priceRiseFallList"), riseFallList(symbol)},
        {QStringLiteral("symbolTradeDetailsDTO"), dayData},
        {QStringLiteral("symbolTradeInfoDTO"), tradeInfo(symbol, accountLeverage)},
    };
}

QJsonArray MarketViews::summary(const MarketSymbol& symbol) {
    const auto row = [](const QString& key, const QStringList& value, const QString& help) {
        return QJsonObject{{QStringLiteral("key"), key},
                           {QStringLiteral("value"), QJsonArray::fromStringList(value)},
                           {QStringLiteral("help"), help},
                           {QStringLiteral("footer"), QString()}};
    };
    // These rows come from the catalogue alone, without a quote or an account: the leverage is the
    // symbol's own, where tradeInfo() may answer a lower one. "Lots" has two values, such as "0.01
    // - 50" and "step 0.01".
    return QJsonArray{
        row(QStringLiteral("Contract size"), {symbol.contractSize}, QStringLiteral("Units of the symbol in one lot.")),
        row(QStringLiteral("Tick size"), {symbol.tickSize()}, QStringLiteral("The smallest price step.")),
        row(QStringLiteral("Leverage"), {QStringLiteral("1:%1").arg(symbol.leverage)},
            QStringLiteral("How many times the margin the position controls.")),
        row(QStringLiteral("Margin"), {marginTypeText(symbol.marginType)},
            QStringLiteral("How the margin of a position is worked out.")),
        row(QStringLiteral("Profit currency"), {symbol.profitCurrency},
            QStringLiteral("Profit is made in this currency and converted to USD.")),
        row(QStringLiteral("Lots"), {symbol.minVolume + QStringLiteral(" - ") + symbol.maxVolume,
                                     QStringLiteral("step ") + symbol.volumeStep},
            QStringLiteral("The least and most lots of one order, and their step.")),
        row(QStringLiteral("Trading hours"), {tradingHoursText(symbol.hours)},
            QStringLiteral("When orders on the symbol can be placed.")),
    };
}

} // namespace sandbox
