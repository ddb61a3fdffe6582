/*
 * Answers the ranking and statistics requests of the app: the genius ranking of a week or month,
 * the daily profit ranking with its selectable days, and a signed-in user's trade figures.
 * Handlers that rank build a GeniusRankings over the shared genius desk for the one request and
 * keep no state between requests. A day's results pass through rankDayEntry to become JSON, with
 * names and photos looked up in the users table. The statistics reuse that same entry for today's
 * ranking block, next to sums taken from the deals of one account.
 */
#include "sandbox/endpoints/api/RankingApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/desks/genius/GeniusRankings.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace sandbox {
namespace {

// Used for volumes as well as for money.
constexpr int kRankMoneyDigits = 2;
// The error text of profitRankingList spells out this range as 0 to 6, so change both together.
constexpr int kRankDays = 7;
constexpr int kRankPageSize = 20;
// Also written as a number in the error text of profitRankingList.
constexpr int kRankLargestPage = 100;
constexpr int kRankDealsRead = 100000;
constexpr qint64 kRankDayMs = GeniusRankings::kDayMs;

using DayResult = GeniusRankings::DayResult;

ExactDecimal rankBooked(const TradeDeal& deal) { return deal.profit + deal.storage - deal.commission; }

// The defaults stand for a user without a row; createdMs 0 then means that the registration time
// is unknown.
struct RankUser {
    QString nickname;
    QString profilePhoto;
    qint64 createdMs = 0;
};

// Supplies both the SELECT list and the row reader, so a column added here is queried and read
// without touching the SQL.
const RecordColumns<RankUser> kRankUserColumns{
    {"nickname", &RankUser::nickname},
    {"profile_photo", &RankUser::profilePhoto},
    {"created_ms", &RankUser::createdMs},
};

// A missing row gives a default RankUser rather than an error, so a ranking still lists that user,
// with blank name and photo.
RankUser rankUser(SandboxDatabase& db, const QString& userId) {
    return sqlFirstRow(db.query(QStringLiteral("SELECT %1 FROM users WHERE id = ?").arg(kRankUserColumns.names()), userId.toLongLong()),
                       kRankUserColumns.reader())
        .value_or(RankUser{});
}

// The place counts from 1, and 0 means unranked. Profit, volume, ranking and date go out as text,
// while userId and closeCount are numbers; registerStatistics converts some of these texts back,
// so a change of format here reaches it too.
QJsonObject rankDayEntry(SandboxDatabase& db, const DayResult& result, int place, qint64 dayStart) {
    const RankUser user = rankUser(db, result.userId);
    return {{QStringLiteral("userId"), result.userId.toLongLong()},
            {QStringLiteral("nickname"), user.nickname},
            {QStringLiteral("profilePhoto"), user.profilePhoto},
            {QStringLiteral("profit"), result.profit.toString(kRankMoneyDigits)},
            {QStringLiteral("ranking"), place > 0 ? QString::number(place) : QStringLiteral("0")},
            {QStringLiteral("reward"), GeniusRankings::dayReward(place)},
            {QStringLiteral("closeCount"), result.closeCount},
            {QStringLiteral("tradeVolume"), result.volume.toString(kRankMoneyDigits)},
            {QStringLiteral("date"), QString::number(dayStart)}};
}

// The signed-in user's entry of the day: the place in the ranking, or place 0 with the
// user's own figures when the day booked no profit.
QJsonObject rankOwnEntry(GeniusRankings& rankings, SandboxDatabase& db, const QList<DayResult>& ranked,
                         const QString& userId, qint64 dayStart) {
    // Searches the whole day's ranking, not one page, so the place is right even when the user's
    // row is on another page.
    for (int i = 0; i < ranked.size(); ++i)
        if (ranked.at(i).userId == userId)
            return rankDayEntry(db, ranked.at(i), i + 1, dayStart);
    return rankDayEntry(db, rankings.own(userId, dayStart), 0, dayStart);
}

qint64 rankToday(qint64 nowMs) { return GeniusRankings::dayStart(nowMs); }

void registerGeniusRanking(SandboxServer& server) {
    GeniusDesk* desk = &server.genius();
    server.api().get(QStringLiteral("/follow/master/masterRankingList"), [desk](HttpRequest& request) {
        const QString kind = trade_requests::param(request, "rankingRequest");
        // An empty value passes and is treated as the week, since only MONTH sets the flag below.
        if (!kind.isEmpty() && kind != QLatin1String("WEEK") && kind != QLatin1String("MONTH"))
            return HttpResponse::failure(400, QStringLiteral("rankingRequest must be WEEK or MONTH"));
        // Must come before the rankings are read, so that they find the seeded data.
        desk->ensureSeeded();
        // This is the time of the engine's prices, not the system clock used by the other
        // endpoints here. The one value drives the period, the places and the master days, so they
        // agree within an answer.
        const qint64 now = desk->engine().pricesNow().now();
        const bool month = kind == QLatin1String("MONTH");
        const GeniusRankings::Period period = GeniusRankings::period(month, now);
        SandboxDatabase& db = desk->engine().store().database();
        QJsonArray list;
        GeniusRankings rankings(*desk);
        // The entries carry no place number, so the order given by geniuses() is what tells the
        // app the ranking.
        for (const GeniusRankings::GeniusPlace& place : rankings.geniuses(month, now)) {
            const RankUser user = rankUser(db, place.userId);
            list.append(QJsonObject{{QStringLiteral("userId"), place.userId},
                                    {QStringLiteral("nickname"), user.nickname},
                                    {QStringLiteral("profilePhoto"), user.profilePhoto},
                                    {QStringLiteral("profitPercent"), place.percent.toString()},
                                    {QStringLiteral("totalTradeCount"), place.closeCount},
                                    {QStringLiteral("masterDays"), QString::number(rankings.masterDays(place.userId, now))}});
        }
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("startTime"), period.start},
                                                  {QStringLiteral("endTime"), period.end},
                                                  {QStringLiteral("rankingList"), list}});
    });
}

void registerProfitRanking(SandboxServer& server) {
    SandboxDatabase* db = &server.database();
    GeniusDesk* desk = &server.genius();
    HttpRouter& api = server.api();
    api.get(QStringLiteral("/follow/master/profitRankingDate"), [](HttpRequest&) {
        const qint64 today = rankToday(QDateTime::currentMSecsSinceEpoch());
        QJsonArray days;
        for (int ago = 0; ago < kRankDays; ++ago) {
            // Steps back in whole days from today's start: when that falls on 10 March UTC, an ago
            // of 2 gives "08 Mar" and the year.
            const QDate day = QDateTime::fromMSecsSinceEpoch(today - ago * kRankDayMs, Qt::UTC).date();
            // The fixed English locale keeps month names independent of the host's settings.
            days.append(QJsonObject{{QStringLiteral("daysAgo"), ago},
                                    {QStringLiteral("time"), QLocale(QLocale::English).toString(day, QStringLiteral("dd MMM yyyy"))}});
        }
        return HttpResponse::envelope(days);
    });
    api.get(QStringLiteral("/follow/master/profitRankingList"), [db, desk](HttpRequest& request) {
        bool ok = true;
        // An absent parameter takes the fallback; text that is no integer clears ok, which stays
        // cleared whatever the later parameters hold. One check after the three reads therefore
        // covers them all.
        const auto number = [&request, &ok](const char* name, int fallback) {
            const QString text = trade_requests::param(request, name);
            if (text.isEmpty())
                return fallback;
            bool valid = false;
            const int value = text.toInt(&valid);
            ok = ok && valid;
            return value;
        };
        const int daysAgo = number("daysAgo", 0);
        const int pageNum = number("pageNum", 1);
        const int pageSize = number("pageSize", kRankPageSize);
        if (!ok || daysAgo < 0 || daysAgo >= kRankDays || pageNum < 1 || pageSize < 1 || pageSize > kRankLargestPage)
            return HttpResponse::failure(400, QStringLiteral("daysAgo must be 0 to 6, pageNum 1 or more and pageSize 1 to 100"));
        const qint64 dayStart = rankToday(QDateTime::currentMSecsSinceEpoch()) - daysAgo * kRankDayMs;
        GeniusRankings rankings(*desk);
        // The full day is ranked first and then cut into pages, because places, haveNext and the
        // user's own entry need the complete list.
        const QList<DayResult> ranked = rankings.day(dayStart);
        QJsonArray page;
        const int first = (pageNum - 1) * pageSize;
        // Places continue across pages: page 3 of size 20 starts at index 40 and so at place 41. A
        // page past the end comes out empty, not as an error.
        for (int i = first; i < ranked.size() && i < first + pageSize; ++i)
            page.append(rankDayEntry(*db, ranked.at(i), i + 1, dayStart));
        QJsonObject list{{QStringLiteral("profitRankingList"), page}};
        // The route is open to signed-out callers, who get the list without this key.
        if (const QString user = ApiEnvelope::userId(request); !user.isEmpty())
            list.insert(QStringLiteral("currentUserProfitInfo"), rankOwnEntry(rankings, *db, ranked, user, dayStart));
        // The strict comparison avoids announcing an empty page: with 40 ranked and size 20, page
        // 1 has a next page (20 < 40) and page 2 has none.
        return HttpResponse::envelope(
            QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), first + pageSize < ranked.size()}});
    });
}

void registerStatistics(SandboxServer& server) {
    GeniusDesk* desk = &server.genius();
    server.api().get(QStringLiteral("/trade/query/statistic"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
        const QString user = ApiEnvelope::userId(request);
        TradeStore& trades = desk->engine().store();
        SandboxDatabase& db = trades.database();
        const QList<TradeAccount> accounts = trades.accountsOf(user);
        const QString wanted = trade_requests::param(request, "accountId");
        std::optional<TradeAccount> account;
        // Without an accountId the first account wins, as later ones find account already set. A
        // user who has no account gets zero figures, not a failure.
        for (const TradeAccount& own : accounts)
            if (wanted.isEmpty() ? !account : own.accountId() == wanted)
                account = own;
        // Only the user's own accounts are read.
        if (!wanted.isEmpty() && !account)
            return HttpResponse::failure(400, QStringLiteral("no such account"));

        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const RankUser who = rankUser(db, user);
        ExactDecimal closed;
        ExactDecimal volume;
        qint64 count = 0;
        qint64 profitable = 0;
        qint64 firstProfit = 0;
        qint64 heldMs = 0;
        if (account) {
            for (const TradeDeal& deal : trades.deals(account->id, 0, 0, 0, kRankDealsRead)) {
                const ExactDecimal booked = rankBooked(deal);
                closed += booked;
                volume += deal.volume;
                ++count;
                // A deal whose close time lies before its open time counts as held for 0 ms, so it
                // cannot shorten the average.
                heldMs += std::max<qint64>(0, deal.closeTime - deal.openTime);
                // A deal that books exactly zero counts as a trade but not as a profitable one.
                if (booked.sign() > 0) {
                    ++profitable;
                    // Zero means none found yet; taking the minimum makes the result independent
                    // of the order of the deals.
                    firstProfit = firstProfit == 0 ? deal.closeTime : std::min(firstProfit, deal.closeTime);
                }
            }
        }
        const qint64 today = rankToday(now);
        GeniusRankings rankings(*desk);
        // Looked up by user, so the accountId chosen above has no effect on this block.
        const QJsonObject ranking = rankOwnEntry(rankings, db, rankings.day(today), user, today);
        // Integer division drops fractions: registerDay counts full days, and 10000 ms held over 3
        // deals gives 3333 ms and a tradeCycle of 3 seconds. The count is tested first, which
        // avoids dividing by zero.
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("registerTime"), double(who.createdMs)},
            {QStringLiteral("registerDay"), who.createdMs > 0 ? (now - who.createdMs) / kRankDayMs : 0},
            {QStringLiteral("firstProfitTime"), double(firstProfit)},
            {QStringLiteral("closeProfitLoss"), closed.toString(kRankMoneyDigits)},
            {QStringLiteral("tradeCount"), QString::number(count)},
            {QStringLiteral("profitTradeCount"), QString::number(profitable)},
            {QStringLiteral("openVolume"), volume.toString(kRankMoneyDigits)},
            {QStringLiteral("tradeCycle"), count > 0 ? double(heldMs / count / 1000) : 0.0},
            {QStringLiteral("leverage"), account ? account->leverage : 0},
            {QStringLiteral("profitRankingInfo"),
             QJsonObject{{QStringLiteral("closeCount"), ranking.value(QStringLiteral("closeCount"))},
                         {QStringLiteral("date"), double(today)},
                         {QStringLiteral("integral"), 0},
                         {QStringLiteral("nickname"), who.nickname},
                         {QStringLiteral("profilePhoto"), who.profilePhoto},
                         {QStringLiteral("profit"), ranking.value(QStringLiteral("profit"))},
                         {QStringLiteral("ranking"), ranking.value(QStringLiteral("ranking")).toString().toLongLong()},
                         {QStringLiteral("userId"), user.toLongLong()},
                         {QStringLiteral("tradeVolume"),
                          ranking.value(QStringLiteral("tradeVolume")).toString().toDouble()}}}});
    }));
}

} // namespace

// The three groups use separate paths and do not depend on each other's order. Their handlers keep
// pointers to the server's desk and database, which must outlive the routes.
void registerRankingApi(SandboxServer& server) {
    registerGeniusRanking(server);
    registerProfitRanking(server);
    registerStatistics(server);
}

} // namespace sandbox
