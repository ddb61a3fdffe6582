/*
 * Ranks users by what the deals of their live accounts booked. The genius rankings of a week or
 * month go by profit in percent of the starting balance, worked out account by account in
 * result(), while the ranking of a single day goes by the amount and reads the trade tables with
 * its own query. No place is stored: each call works it out anew from the deals.
 */
#include "sandbox/desks/genius/GeniusRankings.h"

#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeStore.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace sandbox {
namespace {

constexpr int kRankingsPercentDigits = 2;
constexpr int kRankingsDealsRead = 100000;

qint64 rankingsUtcMs(const QDate& date) { return QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(); }

ExactDecimal rankingsBooked(const TradeDeal& deal) { return deal.profit + deal.storage - deal.commission; }

// Text that is not a number counts as 0, so one such row does not stop a whole ranking.
ExactDecimal rankingsNumber(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// A live deal closed in the day, and whose it was.
struct ClosedDeal {
    QString userId;
    ExactDecimal profit;
    ExactDecimal storage;
    ExactDecimal commission;
    ExactDecimal volume;
};

// names() and reader() both come from this list, which ties the selected columns to the fields.
// The prefixes a and d must match the table aliases in the queries below.
const RecordColumns<ClosedDeal> kClosedDealColumns{
    {"a.user_id", &ClosedDeal::userId},
    {"d.profit", &ClosedDeal::profit, rankingsNumber},
    {"d.storage", &ClosedDeal::storage, rankingsNumber},
    {"d.commission", &ClosedDeal::commission, rankingsNumber},
    {"d.volume", &ClosedDeal::volume, rankingsNumber},
};

} // namespace

const QList<const char*>& GeniusRankings::dayRewards() {
    static const QList<const char*> rewards{"100", "50", "20"};
    return rewards;
}

// Places count from 1: place 2 gets 50, while place 0 (none) and places past the list get 0.
QString GeniusRankings::dayReward(int place) {
    return place >= 1 && place <= dayRewards().size() ? QString::fromLatin1(dayRewards().at(place - 1)) : QStringLiteral("0");
}

GeniusRankings::GeniusRankings(GeniusDesk& desk) : m_desk(desk), m_db(desk.engine().store().database()) {}

// Both ends belong to the period: its end is the last millisecond before the next one starts.
GeniusRankings::Period GeniusRankings::period(bool month, qint64 nowMs) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    if (month) {
        const QDate first(today.year(), today.month(), 1);
        return {rankingsUtcMs(first), rankingsUtcMs(first.addMonths(1)) - 1};
    }
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    return {rankingsUtcMs(monday), rankingsUtcMs(monday.addDays(7)) - 1};
}

qint64 GeniusRankings::dayStart(qint64 nowMs) { return rankingsUtcMs(QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date()); }

// Multiplied by 100 before the division, so that the two digits kept are those of the percentage:
// 100 booked on 1050 gives 9.52. A start of 0 or less gives 0.
ExactDecimal GeniusRankings::percentOf(const ExactDecimal& booked, const ExactDecimal& startBalance) {
    if (startBalance.sign() <= 0)
        return ExactDecimal();
    return (booked * ExactDecimal(100)).dividedBy(startBalance, kRankingsPercentDigits);
}

GeniusRankings::Result GeniusRankings::result(const QString& userId, const Period& p) {
    TradeStore& trades = m_desk.engine().store();
    Result r;
    ExactDecimal balance;
    ExactDecimal sinceStart;
    for (const TradeAccount& account : trades.accountsOf(userId)) {
        // Only real money makes a genius's record.
        if (account.isDemo())
            continue;
        balance += account.balance;
        for (const TradeDeal& deal : trades.deals(account.id, p.start, 0, 0, kRankingsDealsRead)) {
            const ExactDecimal booked = rankingsBooked(deal);
            // Deals after p.end count here too, since today's balance holds them; without them the
            // starting balance would be wrong for a past period.
            sinceStart += booked;
            if (deal.closeTime > p.end)
                continue;
            r.booked += booked;
            ++r.closeCount;
        }
    }
    r.startBalance = balance - sinceStart;
    r.percent = percentOf(r.booked, r.startBalance);
    return r;
}

// Time of the earliest published order, or nowMs when there is none, which makes masterDays() 0.
qint64 GeniusRankings::since(const QString& userId, qint64 nowMs) {
    qint64 first = nowMs;
    for (const PublishedOrder& published : m_desk.store().publishedOf(userId))
        first = std::min(first, published.publishedTime);
    return first;
}

qint64 GeniusRankings::masterDays(const QString& userId, qint64 nowMs) {
    if (!m_desk.isMaster(userId))
        return 0;
    return std::max<qint64>(0, nowMs - since(userId, nowMs)) / kDayMs;
}

// Equal percentages are ordered by user id, so that a place does not change between calls. A
// genius without closes has 0 percent and so stands above those who lost.
QList<GeniusRankings::GeniusPlace> GeniusRankings::geniuses(bool month, qint64 nowMs) {
    const Period p = period(month, nowMs);
    QList<GeniusPlace> places;
    for (const GeniusMaster& genius : m_desk.store().masters()) {
        if (!genius.master)
            continue;
        const Result r = result(genius.userId, p);
        places.append(GeniusPlace{genius.userId, r.percent, since(genius.userId, nowMs), r.closeCount});
    }
    std::stable_sort(places.begin(), places.end(), [](const GeniusPlace& a, const GeniusPlace& b) {
        const int order = a.percent.compare(b.percent);
        return order != 0 ? order > 0 : a.userId < b.userId;
    });
    return places;
}

int GeniusRankings::place(const QString& userId, bool month, qint64 nowMs) {
    const QList<GeniusPlace> places = geniuses(month, nowMs);
    for (int i = 0; i < places.size(); ++i)
        if (places.at(i).userId == userId)
            return i + 1;
    return 0;
}

// The user need not be a genius, and is compared with those who hold the status now, even for a
// past period. With 4.76 percent against 5.00 and 3.10 the user is second.
int GeniusRankings::finalPlace(const QString& userId, const Period& p) {
    const Result own = result(userId, p);
    if (own.closeCount == 0)
        return 0;
    int placed = 1;
    for (const GeniusMaster& genius : m_desk.store().masters()) {
        if (genius.userId == userId || !genius.master)
            continue;
        const Result other = result(genius.userId, p);
        // The tie rule must match the sort in geniuses(). Unlike there, a genius without closes
        // takes no place.
        if (other.closeCount > 0
            && (other.percent > own.percent || (other.percent.compare(own.percent) == 0 && genius.userId < userId)))
            ++placed;
    }
    return placed;
}

// Users with live accounts take part whether geniuses or not. The window is half open: a deal
// closed exactly at dayStart + kDayMs falls into the next one.
QList<GeniusRankings::DayResult> GeniusRankings::day(qint64 dayStart) {
    QHash<QString, DayResult> byUser;
    for (const ClosedDeal& deal :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_deals d JOIN trade_accounts a ON a.id = d.account_id"
                                           " WHERE a.type = 'LIVE' AND d.close_time >= ? AND d.close_time < ?")
                                .arg(kClosedDealColumns.names()),
                            dayStart, dayStart + kDayMs),
                 kClosedDealColumns.reader())) {
        DayResult& result = byUser[deal.userId];
        result.userId = deal.userId;
        result.profit += deal.profit + deal.storage - deal.commission;
        result.volume += deal.volume;
        ++result.closeCount;
    }
    QList<DayResult> ranked;
    // Only a gain earns a place; a result of 0 or below is left out.
    for (const DayResult& result : std::as_const(byUser))
        if (result.profit.sign() > 0)
            ranked.append(result);
    std::sort(ranked.begin(), ranked.end(), [](const DayResult& a, const DayResult& b) {
        const int order = a.profit.compare(b.profit);
        return order != 0 ? order > 0 : a.userId < b.userId;
    });
    return ranked;
}

// Sums the same window for one user but without the filter on gains, so a loss, or a day with no
// closes, is answered too.
GeniusRankings::DayResult GeniusRankings::own(const QString& userId, qint64 dayStart) {
    DayResult own;
    own.userId = userId;
    for (const ClosedDeal& deal :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM trade_deals d JOIN trade_accounts a ON a.id = d.account_id"
                                           " WHERE a.type = 'LIVE' AND a.user_id = ? AND d.close_time >= ? AND d.close_time < ?")
                                .arg(kClosedDealColumns.names()),
                            userId, dayStart, dayStart + kDayMs),
                 kClosedDealColumns.reader())) {
        own.profit += deal.profit + deal.storage - deal.commission;
        own.volume += deal.volume;
        ++own.closeCount;
    }
    return own;
}

} // namespace sandbox
