/*
 * Turns the deals booked on a user's live accounts into the JSON figures of a genius: profile,
 * portfolio, daily chart, progress and past periods. closes() does the reading for all of these:
 * it sums the deals of a time span and works back to the balance the span started from, and the
 * other methods shape its result. Period rates and places come from GeniusRankings. Dates are cut
 * in UTC, and periods are counted from the one moment kept in m_now.
 */
#include "sandbox/desks/genius/GeniusFigures.h"

#include "sandbox/desks/genius/GeniusRankings.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace sandbox {
namespace {

constexpr qint64 kFiguresDayMs = 24LL * 3600 * 1000;
constexpr int kFiguresWeekDays = 7;
constexpr int kFiguresMonthDays = 30;
constexpr int kFiguresDealsRead = 10000;
constexpr int kFiguresMoneyDigits = 2;
constexpr int kFiguresRatioDigits = 4;

const QString kFiguresWeek = QStringLiteral("WEEK");
const QString kFiguresMonth = QStringLiteral("MONTH");

// Rounds down to 00:00 UTC for times before 1970 too: % keeps the sign in C++, so a plain
// remainder would take -1 up to 0 instead of down to -86400000.
qint64 figuresDayStart(qint64 ms) { return ms - ((ms % kFiguresDayMs) + kFiguresDayMs) % kFiguresDayMs; }

// Swaps carry their own sign, commission is a charge to take off: profit 10, storage -1 and
// commission 2 book 7. Must stay the same sum as rankingsBooked(), or profile and rankings would
// disagree.
ExactDecimal figuresBooked(const TradeDeal& deal) { return deal.profit + deal.storage - deal.commission; }

// dayOfWeek() runs from 1 on Monday to 7 on Sunday, so a Sunday goes back six days and a Monday
// none.
qint64 figuresWeekStart(qint64 nowMs) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    return QDateTime(today.addDays(1 - today.dayOfWeek()), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

qint64 figuresMonthStart(qint64 nowMs) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    return QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Expects the start of a month. The calendar step gets the length of each month right, which a
// fixed number of days would not.
qint64 figuresMonthBefore(qint64 monthStartMs) {
    const QDate first = QDateTime::fromMSecsSinceEpoch(monthStartMs, Qt::UTC).date().addMonths(-1);
    return QDateTime(first, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Copy trading names two categories otherwise than the quote lists.
QString figuresCategoryCode(const QString& marketCategory) {
    if (marketCategory == QLatin1String("METAL"))
        return QStringLiteral("METALS");
    if (marketCategory == QLatin1String("INDEX"))
        return QStringLiteral("INDICES");
    return marketCategory;
}

QString figuresCategoryName(const QString& marketCategory) {
    for (const MarketCategory& category : marketCategories())
        if (category.code == marketCategory)
            return category.name;
    return marketCategory;
}

// Empty for a symbol that is not listed; deals in such symbols are grouped under the empty code.
QString figuresCategoryOf(const QString& symbolCode) {
    const MarketSymbol* symbol = marketSymbol(symbolCode);
    return symbol ? symbol->category : QString();
}

// A fraction, not a percentage: 50 on 1000 gives 0.05. A start of 0 or less gives 0, as no
// meaningful rate exists.
ExactDecimal figuresRate(const ExactDecimal& booked, const ExactDecimal& start, int scale) {
    if (start.sign() <= 0)
        return ExactDecimal();
    return booked.dividedBy(start, scale);
}

} // namespace

// In order: closes, volume, profit, profit rate. The rate is in percent, since record() compares
// it with percentOf().
const GeniusFigures::Requirement GeniusFigures::kWeekRequirement{5, "1", "100", "5"};
const GeniusFigures::Requirement GeniusFigures::kMonthRequirement{20, "5", "500", "10"};

// The time is taken once, so all periods of one object refer to the same moment; it does not move
// on while the object lives.
GeniusFigures::GeniusFigures(GeniusDesk& desk) : m_desk(desk), m_now(desk.engine().pricesNow().now()) {}

qint64 GeniusFigures::periodStart(const QString& masterType) const {
    // The period the rankings rank: the running week, or the running month (also when none
    // is named).
    return GeniusRankings::period(masterType != kFiguresWeek, m_now).start;
}

// Sums the deals closed from fromMs up to and including toMs; a toMs of 0 leaves the end open. The
// store is read past toMs on purpose: the starting balance is today's less everything booked since
// fromMs, also after the period. With a balance of 1200, 100 booked in the period and 50 later,
// the period started from 1050. Other changes of the balance are not taken off.
GeniusFigures::Closes GeniusFigures::closes(const QString& userId, qint64 fromMs, qint64 toMs) {
    Closes c;
    TradeStore& trades = m_desk.engine().store();
    ExactDecimal balance;
    ExactDecimal sinceStart;
    for (const TradeAccount& account : trades.accountsOf(userId)) {
        // A genius's record is what it did with real money: demo accounts do not count.
        if (account.isDemo())
            continue;
        balance += account.balance;
        for (const TradeDeal& deal : trades.deals(account.id, fromMs, 0, 0, kFiguresDealsRead)) {
            sinceStart += figuresBooked(deal);
            // Must come after the sum above, or what was booked after the period would stay in the
            // starting balance.
            if (toMs > 0 && deal.closeTime > toMs)
                continue;
            const ExactDecimal booked = figuresBooked(deal);
            ++c.count;
            c.booked += booked;
            c.volume += deal.volume;
            c.heldSeconds += std::max<qint64>(0, deal.closeTime - deal.openTime) / 1000;
            // A deal that booked exactly 0 is in count but on neither side, so the two sides may
            // add up to less than count.
            if (booked.sign() > 0)
                ++c.profitCount;
            else if (booked.sign() < 0) {
                ++c.lossCount;
                c.lost += booked;
            }
            c.deals.append(deal);
        }
    }
    // The balance the period started from: today's without what was booked since.
    c.startBalance = balance - sinceStart;
    // Oldest close first, across all accounts; dailyTradeData() walks the list once and depends on
    // this order.
    std::sort(c.deals.begin(), c.deals.end(), [](const TradeDeal& a, const TradeDeal& b) { return a.closeTime < b.closeTime; });
    return c;
}

// Closed here means any status but Open. An order whose position the store does not find is in
// neither list.
QList<PublishedOrder> GeniusFigures::publishedOrders(const QString& userId, bool open) {
    QList<PublishedOrder> orders;
    TradeStore& trades = m_desk.engine().store();
    for (const PublishedOrder& published : m_desk.store().publishedOf(userId)) {
        const std::optional<TradeOrder> position = trades.order(published.orderId);
        if (position && (position->status == OrderStatus::Open) == open)
            orders.append(published);
    }
    return orders;
}

QJsonObject GeniusFigures::profile(const QString& userId, const QString& masterType, const QString& viewerId) {
    const std::optional<UserStore::User> user = m_desk.users().findById(userId);
    const std::optional<GeniusMaster> genius = m_desk.store().master(userId);
    // A record may exist with the status taken away, so both are checked; master also guards the
    // later read of genius->seeded.
    const bool master = genius && genius->master;
    const Closes c = closes(userId, periodStart(masterType), 0);
    QHash<QString, int> byCategory;
    for (const TradeDeal& deal : c.deals)
        ++byCategory[figuresCategoryOf(deal.symbol)];
    QString most;
    // Equal counts go to the code that sorts first, because the iteration order of a QHash is not
    // fixed.
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it)
        if (most.isEmpty() || it.value() > byCategory.value(most) || (it.value() == byCategory.value(most) && it.key() < most))
            most = it.key();
    const QList<PublishedOrder> published = m_desk.store().publishedOf(userId);
    GeniusRankings rankings(m_desk);
    const qint64 weekStart = figuresWeekStart(m_now);
    const qint64 monthStart = figuresMonthStart(m_now);
    // End times are the last millisecond of their period. tradeCycle is the mean holding time in
    // whole seconds, and the check on count keeps an empty period from dividing by 0.
    QJsonObject o{{QStringLiteral("userId"), userId},
                  {QStringLiteral("nickname"), user ? user->nickname : QString()},
                  {QStringLiteral("profilePhoto"), user ? user->profilePhoto : QString()},
                  {QStringLiteral("master"), master},
                  // The desk's geniuses hold both periods; a user made a genius holds the month.
                  {QStringLiteral("masterType"), master ? kFiguresMonth : QString()},
                  {QStringLiteral("weekAndMonthMaster"), master && genius->seeded},
                  // Whole days since the first order published, as the ranking counts them.
                  {QStringLiteral("masterDays"), rankings.masterDays(userId, m_now)},
                  {QStringLiteral("fansCount"), m_desk.store().watcherCount(userId)},
                  {QStringLiteral("followPeopleCount"), m_desk.store().copierCountOf(userId)},
                  {QStringLiteral("publishOrderCount"), int(published.size())},
                  {QStringLiteral("followFlag"), !viewerId.isEmpty() && m_desk.store().watches(viewerId, userId)},
                  {QStringLiteral("totalTradeCount"), c.count},
                  {QStringLiteral("profitCount"), c.profitCount},
                  {QStringLiteral("lossCount"), c.lossCount},
                  {QStringLiteral("totalProfit"), c.booked.toString(kFiguresMoneyDigits)},
                  {QStringLiteral("lossProfit"), c.lost.toString(kFiguresMoneyDigits)},
                  {QStringLiteral("lastProfitPercent"), GeniusRankings::percentOf(c.booked, c.startBalance).toString()},
                  {QStringLiteral("totalVolume"), c.volume.toString()},
                  {QStringLiteral("tradeCycle"), c.count > 0 ? c.heldSeconds / c.count : 0},
                  {QStringLiteral("weekStartTime"), QString::number(weekStart)},
                  {QStringLiteral("weekEndTime"), QString::number(weekStart + kFiguresWeekDays * kFiguresDayMs - 1)},
                  {QStringLiteral("monthStartTime"), QString::number(monthStart)},
                  {QStringLiteral("monthEndTime"),
                   QString::number(QDateTime::fromMSecsSinceEpoch(monthStart, Qt::UTC).addMonths(1).toMSecsSinceEpoch() - 1)}};
    if (!most.isEmpty())
        o.insert(QStringLiteral("mostCategoryName"), figuresCategoryName(most));
    if (master) {
        o.insert(QStringLiteral("weekRanking"), QString::number(rankings.place(userId, false, m_now)));
        o.insert(QStringLiteral("monthRanking"), QString::number(rankings.place(userId, true, m_now)));
    }
    return o;
}

QJsonObject GeniusFigures::portfolio(const QString& userId, const QString& masterType) {
    const Closes c = closes(userId, periodStart(masterType), 0);
    QStringList order;
    QHash<QString, std::pair<int, int>> counts; // profitable, losing
    QHash<QString, int> totals;
    for (const TradeDeal& deal : c.deals) {
        const QString category = figuresCategoryOf(deal.symbol);
        if (!totals.contains(category))
            order.append(category);
        ++totals[category];
        const int sign = figuresBooked(deal).sign();
        if (sign > 0)
            ++counts[category].first;
        else if (sign < 0)
            ++counts[category].second;
    }
    // Largest category first; equal ones keep the order of their first close.
    std::stable_sort(order.begin(), order.end(), [&totals](const QString& a, const QString& b) { return totals[a] > totals[b]; });
    QJsonArray list;
    // The ratio is the share of all closes: 3 of 4 give 0.75. It never divides by 0, since a
    // category is listed only after a close was counted.
    for (const QString& category : std::as_const(order))
        list.append(QJsonObject{
            {QStringLiteral("categoryCode"), figuresCategoryCode(category)},
            {QStringLiteral("categoryName"), figuresCategoryName(category)},
            {QStringLiteral("profitCount"), counts[category].first},
            {QStringLiteral("lossCount"), counts[category].second},
            {QStringLiteral("ratio"), ExactDecimal(totals[category]).dividedBy(ExactDecimal(c.count), kFiguresRatioDigits).toString()}});
    return QJsonObject{{QStringLiteral("closeCount"), c.count}, {QStringLiteral("tradeDataListByCategoryCode"), list}};
}

// A day without closes still gets its entry, with 0. profitPercent relates each day to the balance
// at the start of the whole span, not of that day.
QJsonArray GeniusFigures::dailyTradeData(const QString& userId, const QString& masterType) {
    // The chart shows the last 7 (or 30) days, whatever day of the week or month it is.
    const int shown = masterType == kFiguresWeek ? kFiguresWeekDays : kFiguresMonthDays;
    // Today is one of the days shown, hence shown - 1: for a week the span starts six days before
    // today's 00:00 UTC.
    const qint64 from = figuresDayStart(m_now) - (shown - 1) * kFiguresDayMs;
    const Closes c = closes(userId, from, 0);
    QJsonArray days;
    // Carried on from day to day through the sorted deals, so that each is added once.
    int next = 0;
    for (qint64 day = from; day <= m_now; day += kFiguresDayMs) {
        ExactDecimal booked;
        for (; next < c.deals.size() && c.deals.at(next).closeTime < day + kFiguresDayMs; ++next)
            booked += figuresBooked(c.deals.at(next));
        days.append(QJsonObject{{QStringLiteral("time"), double(day)},
                                {QStringLiteral("profit"), booked.toString(kFiguresMoneyDigits)},
                                {QStringLiteral("profitPercent"), figuresRate(booked, c.startBalance, kFiguresRatioDigits).toString()}});
    }
    return days;
}

QJsonObject GeniusFigures::record(const QString& userId, qint64 fromMs, qint64 toMs, const Requirement& requirement) {
    const Closes c = closes(userId, fromMs, toMs);
    const ExactDecimal rate = GeniusRankings::percentOf(c.booked, c.startBalance);
    // What is still wanting, never below 0: with 100 wanted, 60 reached leaves 40, a loss of 30
    // leaves 130, and 150 leaves 0.
    const auto missing = [](const ExactDecimal& wanted, const ExactDecimal& reached) {
        return std::max(ExactDecimal(), wanted - reached);
    };
    return QJsonObject{
        {QStringLiteral("startTime"), QString::number(fromMs)},
        {QStringLiteral("endTime"), QString::number(toMs)},
        {QStringLiteral("closeCount"), c.count},
        {QStringLiteral("surplusCloseCount"), std::max(0, requirement.closeCount - c.count)},
        {QStringLiteral("volume"), c.volume.toString()},
        {QStringLiteral("surplusVolume"), missing(ExactDecimal::of(requirement.volume), c.volume).toString()},
        {QStringLiteral("profitLoss"), c.booked.toString(kFiguresMoneyDigits)},
        {QStringLiteral("surplusProfitLoss"), missing(ExactDecimal::of(requirement.profit), c.booked).toString(kFiguresMoneyDigits)},
        {QStringLiteral("profitRate"), rate.toString()},
        {QStringLiteral("surplusProfitRate"), missing(ExactDecimal::of(requirement.profitRate), rate).toString()}};
}

QJsonArray GeniusFigures::progress(const QString& userId) {
    const qint64 week = figuresWeekStart(m_now);
    const qint64 month = figuresMonthStart(m_now);
    const qint64 monthEnd = QDateTime::fromMSecsSinceEpoch(month, Qt::UTC).addMonths(1).toMSecsSinceEpoch() - 1;
    return QJsonArray{record(userId, week, week + kFiguresWeekDays * kFiguresDayMs - 1, kWeekRequirement),
                      record(userId, month, monthEnd, kMonthRequirement)};
}

// Walks back from the start of the running period. end is the first moment after the period in
// hand, so end - 1 is passed as the inclusive bound, and each start becomes the next end without a
// gap.
QJsonArray GeniusFigures::history(const QString& userId, bool month, int periods) {
    QJsonArray list;
    // Only the periods the account lived in: none ended before it was opened.
    const std::optional<UserStore::User> user = m_desk.users().findById(userId);
    // An unknown user counts as opened now; no past period ends later than that, so the list stays
    // empty.
    const qint64 opened = user ? user->createdMs : m_now;
    qint64 end = month ? figuresMonthStart(m_now) : figuresWeekStart(m_now);
    // A user made on a Wednesday still gets that week, once it is over; the week before is left
    // out.
    for (int i = 0; i < periods && end > opened; ++i) {
        const qint64 start = month ? figuresMonthBefore(end) : end - kFiguresWeekDays * kFiguresDayMs;
        QJsonObject period = record(userId, start, end - 1, month ? kMonthRequirement : kWeekRequirement);
        // No place for a period without a close of the user's.
        period.insert(QStringLiteral("finalRanking"), GeniusRankings(m_desk).finalPlace(userId, {start, end - 1}));
        list.append(period);
        end = start;
    }
    return list;
}

} // namespace sandbox
