/*
 * Holds the fixed tables of the market (symbols, categories, industries, rate sources, quote
 * groups) and the arithmetic on prices and trading hours that goes with them. Each table is built
 * on first use and then stays unchanged, so references and pointers into it remain good while the
 * program runs. Trading hours are lists of minute ranges within a UTC week: a moment is reduced to
 * its minute of the week and compared with the ranges. The tables refer to one another by plain
 * text codes, so a code changed in one has to be changed in the others.
 */
#include "sandbox/desks/market/MarketSymbols.h"

#include <QHash>

namespace sandbox {
namespace {

constexpr int kDayMinutes = 1440;
constexpr int kWeekMinutes = 7 * kDayMinutes;

// [from, to) in minutes of the week, Monday 00:00 UTC being 0.
struct Window {
    int from;
    int to;
};

// A range must have from below to, so a session running over Sunday midnight is split in two, one
// part at the end of the week and one at its start. The times are fixed in UTC and do not shift
// with summer time.
QList<Window> buildWindows(TradingHours hours) {
    QList<Window> windows;
    switch (hours) {
    case TradingHours::Always:
        windows.append({0, kWeekMinutes});
        break;
    case TradingHours::Forex:
        // Friday 22:00 is minute 7080 and Sunday 22:00 minute 9960; the gap between the two ranges
        // is the weekend.
        windows.append({0, 4 * kDayMinutes + 22 * 60});
        windows.append({6 * kDayMinutes + 22 * 60, kWeekMinutes});
        break;
    case TradingHours::Futures:
        // Sunday 23:00 to Friday 22:00, closed every day from 22:00 to 23:00.
        windows.append({0, 22 * 60});
        // Day 0 gives 1380 to 2760, Monday 23:00 to Tuesday 22:00. Day 3 ends on Friday at 22:00,
        // so four rounds are enough.
        for (int day = 0; day < 4; ++day)
            windows.append({day * kDayMinutes + 23 * 60, (day + 1) * kDayMinutes + 22 * 60});
        windows.append({6 * kDayMinutes + 23 * 60, kWeekMinutes});
        break;
    case TradingHours::Europe:
        // Monday to Friday; day 0 gives 420 to 1260.
        for (int day = 0; day < 5; ++day)
            windows.append({day * kDayMinutes + 7 * 60, day * kDayMinutes + 21 * 60});
        break;
    case TradingHours::UsStocks:
        for (int day = 0; day < 5; ++day)
            windows.append({day * kDayMinutes + 13 * 60 + 30, day * kDayMinutes + 20 * 60});
        break;
    }
    return windows;
}

// The ranges are worked out once for all kinds of hours and looked up by the enum's number. The
// lookup relies on each TradingHours value being in the list below, so a new value belongs there
// as well as in buildWindows().
const QList<Window>& windowsOf(TradingHours hours) {
    static const QHash<int, QList<Window>> all = [] {
        QHash<int, QList<Window>> table;
        for (TradingHours h : {TradingHours::Always, TradingHours::Forex, TradingHours::Futures, TradingHours::Europe,
                               TradingHours::UsStocks})
            table.insert(int(h), buildWindows(h));
        return table;
    }();
    return *all.find(int(hours));
}

// Rounds down, where C++ division rounds towards zero. One millisecond before 1970 is minute -1
// and not minute 0, so weeks keep their length on both sides of 1970.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Minute of the week, and the start of the week, of a moment. 1970-01-05 was a Monday.
int minuteOfWeek(qint64 ms) {
    // The epoch was a Thursday, four days before that Monday. For ms = 0 this gives -5760; the
    // floored week is -1, and the result is -5760 + 10080 = 4320, Thursday 00:00.
    const qint64 minutes = floorDiv(ms, kMinuteMs) - 4 * kDayMinutes;
    return int(minutes - floorDiv(minutes, kWeekMinutes) * kWeekMinutes);
}

// The end is exclusive: with a range ending at 22:00, the minute 21:59 is in and 22:00 is out.
bool inWindows(const QList<Window>& windows, int minute) {
    for (const Window& w : windows)
        if (minute >= w.from && minute < w.to)
            return true;
    return false;
}

// Fields after the price columns: profit currency, contract size, margin type, leverage,
// initial margin rate, trading hours, industry, limit level, lots (least, most, step, digits).
MarketSymbol forex(const char* code, const char* description, int digits, qint64 bid, qint64 spread, qint64 vol,
                   const char* profit) {
    // The values fill MarketSymbol by position, here and in the two helpers below, so a field
    // added or moved in the struct means changing all three.
    return {QLatin1String(code), QStringLiteral("FOREX"), QLatin1String(description), digits, bid, spread, vol,
            QLatin1String(profit), QStringLiteral("100000"), MarginType::Forex, 100, QStringLiteral("1"),
            TradingHours::Forex, QString(), 10, QStringLiteral("0.01"), QStringLiteral("50"), QStringLiteral("0.01"), 2};
}

// Unlike forex(), leaves category, contract size, leverage, hours and limit level to the caller,
// since they differ from one instrument to the next.
MarketSymbol cfd(const char* code, const char* category, const char* description, int digits, qint64 bid,
                 qint64 spread, qint64 vol, const char* profit, const char* contractSize, int leverage,
                 TradingHours hours, int limitLevel) {
    return {QLatin1String(code), QLatin1String(category), QLatin1String(description), digits, bid, spread, vol,
            QLatin1String(profit), QLatin1String(contractSize), MarginType::CfdLeverage, leverage, QStringLiteral("1"),
            hours, QString(), limitLevel, QStringLiteral("0.01"), QStringLiteral("20"), QStringLiteral("0.01"), 2};
}

// Only the shares carry an industry; the other two helpers leave it empty. Prices have 2 digits,
// so a bid of 18950 is 189.50. Lots go in steps of 0.1 and therefore have one digit.
MarketSymbol stock(const char* code, const char* description, qint64 bid, qint64 spread, qint64 vol,
                   const char* industry) {
    return {QLatin1String(code), QStringLiteral("SHARE"), QLatin1String(description), 2, bid, spread, vol,
            QStringLiteral("USD"), QStringLiteral("100"), MarginType::Cfd, 5, QStringLiteral("0.2"),
            TradingHours::UsStocks, QLatin1String(industry), 10, QStringLiteral("0.1"), QStringLiteral("100"),
            QStringLiteral("0.1"), 1};
}

} // namespace

// With no default case a compiler can warn when a new enum value is not handled; the empty text
// after the switch covers numbers outside the enum.
QString marginTypeText(MarginType type) {
    switch (type) {
    case MarginType::Forex: return QStringLiteral("FOREX");
    case MarginType::CfdLeverage: return QStringLiteral("CFD_LEVERAGE");
    case MarginType::Cfd: return QStringLiteral("CFD");
    }
    return QString();
}

// One point written as a price: "0.00001" for 5 digits, "1" for 0 digits.
QString MarketSymbol::tickSize() const { return pointsToText(1, digits); }

// The account can lower the symbol's leverage but not raise it: an account at 30 gets 30 on a
// symbol with 100 and 5 on one with 5. An account value of 0 or less sets no limit.
int leverageFor(const MarketSymbol& symbol, int accountLeverage) {
    return accountLeverage > 0 ? qMin(symbol.leverage, accountLeverage) : symbol.leverage;
}

// Prices, spreads and volatility are whole points: EURUSD starts at 108520, or 1.08520, and its
// ask is 12 points higher at 1.08532. The simulator's quotes and the index of marketSymbol() point
// at these elements, so the list has to stay constant. Codes must be unique, since both look
// symbols up by code. The order counts too: the simulator moves symbols in it, all drawing from
// one random generator.
const QList<MarketSymbol>& marketSymbols() {
    // code, description, digits, start bid, spread, volatility (points), profit currency ...
    static const QList<MarketSymbol> symbols{
        forex("EURUSD", "Euro vs US Dollar", 5, 108520, 12, 4, "USD"),
        forex("GBPUSD", "British Pound vs US Dollar", 5, 126750, 15, 5, "USD"),
        forex("USDJPY", "US Dollar vs Japanese Yen", 3, 151420, 14, 4, "JPY"),
        forex("AUDUSD", "Australian Dollar vs US Dollar", 5, 65830, 14, 4, "USD"),
        forex("USDCAD", "US Dollar vs Canadian Dollar", 5, 136210, 18, 4, "CAD"),
        forex("USDCHF", "US Dollar vs Swiss Franc", 5, 88340, 16, 4, "CHF"),
        forex("NZDUSD", "New Zealand Dollar vs US Dollar", 5, 60120, 20, 4, "USD"),
        forex("EURJPY", "Euro vs Japanese Yen", 3, 164310, 20, 5, "JPY"),
        forex("EURGBP", "Euro vs British Pound", 5, 85620, 15, 3, "GBP"),
        forex("GBPJPY", "British Pound vs Japanese Yen", 3, 191940, 28, 7, "JPY"),
        forex("EURCHF", "Euro vs Swiss Franc", 5, 95870, 18, 3, "CHF"),
        forex("AUDJPY", "Australian Dollar vs Japanese Yen", 3, 99680, 22, 5, "JPY"),
        cfd("XAUUSD", "METAL", "Gold vs US Dollar", 2, 203540, 30, 25, "USD", "100", 100, TradingHours::Forex, 50),
        cfd("XAGUSD", "METAL", "Silver vs US Dollar", 3, 22850, 25, 6, "USD", "5000", 100, TradingHours::Forex, 50),
        cfd("XPTUSD", "METAL", "Platinum vs US Dollar", 2, 91240, 120, 40, "USD", "100", 50, TradingHours::Forex, 100),
        cfd("USOIL", "ENERGY", "WTI Crude Oil", 2, 7845, 4, 2, "USD", "1000", 100, TradingHours::Futures, 20),
        cfd("UKOIL", "ENERGY", "Brent Crude Oil", 2, 8210, 4, 2, "USD", "1000", 100, TradingHours::Futures, 20),
        cfd("NGAS", "ENERGY", "Natural Gas", 3, 2746, 8, 3, "USD", "10000", 50, TradingHours::Futures, 30),
        cfd("US30", "INDEX", "Dow Jones Industrial Average", 1, 386500, 20, 12, "USD", "1", 100, TradingHours::Futures, 50),
        cfd("NAS100", "INDEX", "Nasdaq 100", 1, 178500, 15, 10, "USD", "1", 100, TradingHours::Futures, 50),
        cfd("SPX500", "INDEX", "S&P 500", 1, 49800, 5, 3, "USD", "1", 100, TradingHours::Futures, 20),
        cfd("GER40", "INDEX", "Germany 40", 1, 169200, 12, 8, "EUR", "1", 100, TradingHours::Europe, 50),
        cfd("UK100", "INDEX", "UK 100", 1, 76540, 10, 5, "GBP", "1", 100, TradingHours::Europe, 50),
        cfd("JPN225", "INDEX", "Japan 225", 0, 39120, 8, 6, "JPY", "100", 100, TradingHours::Futures, 20),
        stock("AAPL", "Apple Inc.", 18950, 4, 5, "TECH"),
        stock("TSLA", "Tesla Inc.", 24530, 6, 10, "AUTO"),
        stock("AMZN", "Amazon.com Inc.", 15520, 4, 6, "CONSUMER"),
        stock("NVDA", "NVIDIA Corporation", 61530, 8, 15, "TECH"),
        stock("MSFT", "Microsoft Corporation", 40480, 5, 6, "TECH"),
        stock("JPM", "JPMorgan Chase & Co.", 18720, 4, 4, "FINANCE"),
        stock("KO", "The Coca-Cola Company", 6012, 2, 2, "CONSUMER"),
        stock("PFE", "Pfizer Inc.", 2815, 2, 2, "HEALTH"),
        stock("XOM", "Exxon Mobil Corporation", 11465, 3, 3, "ENERGY"),
        cfd("BTCUSD", "CRYPTO", "Bitcoin vs US Dollar", 2, 4325000, 2500, 1500, "USD", "1", 10, TradingHours::Always, 100),
        cfd("ETHUSD", "CRYPTO", "Ethereum vs US Dollar", 2, 231050, 150, 120, "USD", "1", 10, TradingHours::Always, 100),
        cfd("XRPUSD", "CRYPTO", "Ripple vs US Dollar", 4, 5240, 8, 4, "USD", "1000", 10, TradingHours::Always, 50),
        cfd("SOLUSD", "CRYPTO", "Solana vs US Dollar", 2, 10230, 15, 10, "USD", "10", 10, TradingHours::Always, 50),
    };
    return symbols;
}

// Null for an unknown code. The comparison is exact, upper and lower case included.
const MarketSymbol* marketSymbol(const QString& code) {
    static const QHash<QString, const MarketSymbol*> index = [] {
        QHash<QString, const MarketSymbol*> map;
        for (const MarketSymbol& symbol : marketSymbols())
            map.insert(symbol.code, &symbol);
        return map;
    }();
    return index.value(code);
}

// The first text of each pair is the category as written in the symbol table, the second its
// display name.
const QList<MarketCategory>& marketCategories() {
    static const QList<MarketCategory> categories{
        {QStringLiteral("FOREX"), QStringLiteral("Forex")},   {QStringLiteral("METAL"), QStringLiteral("Metals")},
        {QStringLiteral("ENERGY"), QStringLiteral("Energy")}, {QStringLiteral("INDEX"), QStringLiteral("Indices")},
        {QStringLiteral("SHARE"), QStringLiteral("Stocks")},  {QStringLiteral("CRYPTO"), QStringLiteral("Crypto")},
    };
    return categories;
}

// Keys match the last argument of stock(). ENERGY is also a category, but the two are separate:
// XOM has the industry ENERGY and the category SHARE.
const QList<MarketIndustry>& marketIndustries() {
    static const QList<MarketIndustry> industries{
        {QStringLiteral("TECH"), QStringLiteral("Technology")},
        {QStringLiteral("CONSUMER"), QStringLiteral("Consumer")},
        {QStringLiteral("AUTO"), QStringLiteral("Automotive")},
        {QStringLiteral("FINANCE"), QStringLiteral("Finance")},
        {QStringLiteral("HEALTH"), QStringLiteral("Health care")},
        {QStringLiteral("ENERGY"), QStringLiteral("Energy")},
    };
    return industries;
}

// Values are in US dollars. False takes the symbol's price as it is, as EURUSD already states
// dollars per euro; true inverts it, as USDJPY states yen per dollar. A symbol named here must be
// in marketSymbols(), or MarketSimulator::rates() leaves that currency out.
const QList<RateSource>& rateSources() {
    static const QList<RateSource> sources{
        {QStringLiteral("USD"), QString(), false},
        {QStringLiteral("EUR"), QStringLiteral("EURUSD"), false},
        {QStringLiteral("GBP"), QStringLiteral("GBPUSD"), false},
        {QStringLiteral("AUD"), QStringLiteral("AUDUSD"), false},
        {QStringLiteral("NZD"), QStringLiteral("NZDUSD"), false},
        {QStringLiteral("JPY"), QStringLiteral("USDJPY"), true},
        {QStringLiteral("CAD"), QStringLiteral("USDCAD"), true},
        {QStringLiteral("CHF"), QStringLiteral("USDCHF"), true},
    };
    return sources;
}

// The percentage applies to the spread and not to the price; at 100 the group gets the plain ask.
const QList<QuoteGroup>& quoteGroups() {
    static const QList<QuoteGroup> groups{
        {QStringLiteral("STANDARD"), 100},
        {QStringLiteral("VIP"), 60},
        {QStringLiteral("DEMO"), 100},
    };
    return groups;
}

// An unknown group, and the empty name of the topics without a group, gets the full spread.
int spreadPercentOfGroup(const QString& group) {
    for (const QuoteGroup& g : quoteGroups())
        if (g.name == group)
            return g.spreadPercent;
    return 100;
}

const QStringList& defaultWatchList() {
    static const QStringList codes{QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("USOIL"),
                                   QStringLiteral("US30"),   QStringLiteral("AAPL"),   QStringLiteral("BTCUSD")};
    return codes;
}

// Places the decimal point by text alone, so no rounding can creep in: 108520 with 5 digits is
// "1.08520". The sign is taken off first and put back at the end, so it does not count as a digit.
QString pointsToText(qint64 points, int digits) {
    const bool negative = points < 0;
    QString text = QString::number(negative ? -points : points);
    if (digits > 0) {
        // Pads until one digit stands before the point: 5 with 3 digits becomes "0005" and then
        // "0.005".
        if (text.size() <= digits)
            text = QString(digits + 1 - text.size(), u'0') + text;
        text.insert(text.size() - digits, u'.');
    }
    return negative ? u'-' + text : text;
}

bool isTradingAt(TradingHours hours, qint64 ms) { return inWindows(windowsOf(hours), minuteOfWeek(ms)); }

// Returns the moment itself when the market is open, otherwise the start of the nearest range
// ahead.
qint64 nextOpenAt(TradingHours hours, qint64 ms) {
    if (isTradingAt(hours, ms))
        return ms;
    const int now = minuteOfWeek(ms);
    // Openings fall on whole minutes, so the seconds are dropped before the wait is added.
    const qint64 minuteStart = floorDiv(ms, kMinuteMs) * kMinuteMs;
    int best = -1;
    for (const Window& w : windowsOf(hours)) {
        // Adding a week before the remainder carries the search over Sunday midnight. On Saturday
        // 12:00, minute 7920, the Forex ranges begin 2160 and 2040 minutes ahead; the smaller one
        // leads to Sunday 22:00.
        const int ahead = (w.from - now + kWeekMinutes) % kWeekMinutes;
        if (ahead > 0 && (best < 0 || ahead < best))
            best = ahead;
    }
    return best < 0 ? ms : minuteStart + qint64(best) * kMinuteMs;
}

// Counts minute by minute over the 24 hours from the given moment. For Forex a UTC Friday gives
// 1320, Saturday 0 and Sunday 120.
int tradingMinutesOfDay(TradingHours hours, qint64 dayStartMs) {
    const int first = minuteOfWeek(dayStartMs);
    int count = 0;
    // The remainder wraps a span that starts late on Sunday into Monday.
    for (int m = 0; m < kDayMinutes; ++m)
        count += inWindows(windowsOf(hours), (first + m) % kWeekMinutes);
    return count;
}

// Written by hand and not derived from the ranges, so a change in buildWindows() needs the same
// change here.
QString tradingHoursText(TradingHours hours) {
    switch (hours) {
    case TradingHours::Always: return QStringLiteral("Every day, around the clock");
    case TradingHours::Forex: return QStringLiteral("Sun 22:00 - Fri 22:00 UTC");
    case TradingHours::Futures: return QStringLiteral("Sun 23:00 - Fri 22:00 UTC, daily break 22:00-23:00");
    case TradingHours::Europe: return QStringLiteral("Mon-Fri 07:00-21:00 UTC");
    case TradingHours::UsStocks: return QStringLiteral("Mon-Fri 13:30-20:00 UTC");
    }
    return QString();
}

} // namespace sandbox
