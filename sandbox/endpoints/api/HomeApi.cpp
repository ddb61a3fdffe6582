/*
 * Serves the home page's notices and pop-up results from one HomeState, kept in memory and shared
 * by the route closures. The control handlers write into that state and the app's handlers read it
 * on every request, so a staged change shows at the next call. For a pop-up the user's staged
 * result is looked up first; without one, homeGeniusResult or homeProfitResult works the answer
 * out from GeniusRankings at that moment. Staged and computed answers share their key names, so a
 * renamed key has to change in both places.
 */
#include "sandbox/endpoints/api/HomeApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/ServerTexts.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/desks/genius/GeniusRankings.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sandbox {

namespace {

// Held by shared_ptr in the closures of registerHomeApi, so it lives as long as the routes do.
// Nothing here writes it to storage.
struct HomeState {
    // Answered in this stored order; nothing sorts the list.
    QJsonArray notices;
    QHash<QString, QJsonObject> genius;   // by user id
    QHash<QString, QJsonObject> profit;   // by user id
    // Counts on when the list is replaced: the three opening notices take 1 to 3, so the first one
    // posted later gets "4" and no id is used twice.
    qint64 nextNoticeId = 1;
};

// Builds a notice and uses up one id from the state, so each call gives a new notice even for the
// same texts. Id and time go out as text, the time being the moment of the call.
QJsonObject notice(HomeState& state, const QString& title, const QString& content, const QString& link) {
    return {{QStringLiteral("id"), QString::number(state.nextNoticeId++)},
            {QStringLiteral("title"), title},
            {QStringLiteral("content"), content},
            {QStringLiteral("link"), link},
            {QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch())}};
}

// Epoch milliseconds as text, the form homeGeniusResult uses for its period bounds.
QString ms(const QDateTime& time) { return QString::number(time.toMSecsSinceEpoch()); }

// The lots a genius may have copied at once, named by the become-genius pop-up.
const char* const kHomeGeniusVolume = "10";

// The user's places in the running week's and month's genius rankings (0: not in it).
QJsonObject homeGeniusResult(GeniusDesk& desk, const QString& userId) {
    // The moment comes from the trading engine's prices, not from the system clock, and is read
    // once, so that both places and both periods refer to the same instant.
    const qint64 now = desk.engine().pricesNow().now();
    GeniusRankings rankings(desk);
    // The flag picks the ranking: true for the month, false for the week, as in
    // GeniusRankings::period below.
    const auto placeIn = [&](bool month) { return rankings.place(userId, month, now); };
    const GeniusRankings::Period week = GeniusRankings::period(false, now);
    const GeniusRankings::Period month = GeniusRankings::period(true, now);
    return QJsonObject{{QStringLiteral("monthRanking"), placeIn(true)},
                       {QStringLiteral("weekRanking"), placeIn(false)},
                       {QStringLiteral("monthStartTime"), QString::number(month.start)},
                       {QStringLiteral("monthEndTime"), QString::number(month.end)},
                       {QStringLiteral("weekStartTime"), QString::number(week.start)},
                       {QStringLiteral("weekEndTime"), QString::number(week.end)},
                       {QStringLiteral("volume"), QString::fromLatin1(kHomeGeniusVolume)}};
}

// The user's place in the daily profit ranking: today's, or yesterday's when today's has
// none of the user yet. It names no reward: the ranking's prizes are not paid into any
// account, so the pop-up must not say one was credited.
QJsonObject homeProfitResult(GeniusDesk& desk, const QString& userId) {
    GeniusRankings rankings(desk);
    // Unlike the genius result, this one takes the day from the system clock.
    const qint64 today = GeniusRankings::dayStart(QDateTime::currentMSecsSinceEpoch());
    // Today comes first and the first hit returns, so yesterday's ranking is only worked out when
    // today's does not list the user.
    for (const qint64 day : {today, today - GeniusRankings::kDayMs}) {
        // The list's order is the ranking: the user found at index 0 is answered as "1", at index
        // 4 as "5".
        const QList<GeniusRankings::DayResult> ranked = rankings.day(day);
        for (int i = 0; i < ranked.size(); ++i)
            if (ranked.at(i).userId == userId)
                return QJsonObject{
                    {QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(day, Qt::UTC).date().toString(Qt::ISODate)},
                    {QStringLiteral("profit"), ranked.at(i).profit.toString(2)},
                    {QStringLiteral("ranking"), QString::number(i + 1)},
                    {QStringLiteral("inRankingList"), true}};
    }
    // In neither day's ranking: the flag stands alone, without date, profit or ranking.
    return QJsonObject{{QStringLiteral("inRankingList"), false}};
}

} // namespace

// Fills the opening notices, then binds the app's routes and the control routes to the same state.
// The closures keep a plain pointer to the genius desk, so the desk must outlive the routers.
void registerHomeApi(SandboxServer& server) {
    auto state = std::make_shared<HomeState>();
    state->notices = {
        notice(*state, QStringLiteral("Gold trading hours change for the holidays"),
               QStringLiteral("XAUUSD closes one hour early on 24 and 31 December."), QStringLiteral("ovrin://qvx/app/news")),
        notice(*state, QStringLiteral("Copy the geniuses: new weekly ranking is out"), QStringLiteral("See who led the week."),
               QStringLiteral("ovrin://qvx/app/master/follow")),
        notice(*state, QStringLiteral("Scheduled maintenance on Sunday 02:00 UTC"),
               QStringLiteral("Quotes pause for about ten minutes."), QString()),
    };

    HttpRouter& api = server.api();
    GeniusDesk* desk = &server.genius();
    // The notices are written in the app's language.
    api.get(QStringLiteral("/front/message/notice/index"), [state](HttpRequest& request) {
        // The language is taken from the device data of each request, so two devices can read the
        // same notices in different languages.
        const QString language = ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
        QJsonArray notices;
        for (const QJsonValue& value : state->notices) {
            // A copy: the translation goes into the answer and the stored notice keeps its own
            // text for the next language.
            QJsonObject notice = value.toObject();
            for (const QString& key : {QStringLiteral("title"), QStringLiteral("content")})
                notice.insert(key, ServerTexts::translate(notice.value(key).toString(), language));
            notices.append(notice);
        }
        return HttpResponse::envelope(notices);
    });
    // A result the control endpoints staged wins over the one the rankings give.
    api.get(QStringLiteral("/follow/master/masterEject"), ApiEnvelope::signedIn([state, desk](HttpRequest& request) {
                const QString user = ApiEnvelope::userId(request);
                const QJsonObject staged = state->genius.value(user);
                // A user without a staged result gets an empty object from the hash, which is what
                // lets the request fall through to the rankings.
                if (!staged.isEmpty())
                    return HttpResponse::envelope(staged);
                // Must run before the result is worked out, so that the desk's own geniuses exist
                // when the places are looked up.
                desk->ensureSeeded();
                return HttpResponse::envelope(homeGeniusResult(*desk, user));
            }));
    api.get(QStringLiteral("/follow/master/profitRankingPopup"), ApiEnvelope::signedIn([state, desk](HttpRequest& request) {
                const QString user = ApiEnvelope::userId(request);
                const QJsonObject staged = state->profit.value(user);
                if (!staged.isEmpty())
                    return HttpResponse::envelope(staged);
                return HttpResponse::envelope(homeProfitResult(*desk, user));
            }));

    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("home/");
    control.post(prefix + QStringLiteral("notices"), [state](HttpRequest& request) {
        ControlArgs args(request);
        // Only a missing or non-list value is refused. An empty list is accepted and clears the
        // notices.
        const QJsonValue list = args.json().value(QStringLiteral("notices"));
        if (!list.isArray())
            return HttpResponse::failure(400, QStringLiteral("notices must be a list"));
        QJsonArray notices;
        for (const QJsonValue& entry : list.toArray()) {
            const QJsonObject given = entry.toObject();
            // A text left out, or an entry that is no object, gives empty strings rather than a
            // refusal.
            notices.append(notice(*state, given.value(QStringLiteral("title")).toString(),
                                  given.value(QStringLiteral("content")).toString(),
                                  given.value(QStringLiteral("link")).toString()));
        }
        // Replaced in one go once the new list is complete; a refused request has returned before
        // this and leaves the old notices standing.
        state->notices = notices;
        return HttpResponse::envelope(notices);
    });
    control.post(prefix + QStringLiteral("genius"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString user = args.text(QStringLiteral("userId"));
        const qint64 month = args.number(QStringLiteral("monthRanking"), 0, 0, 1000000);
        const qint64 week = args.number(QStringLiteral("weekRanking"), 0, 0, 1000000);
        const QString volume = args.text(QStringLiteral("volume"), QStringLiteral("10"));
        if (user.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        // The periods follow the local calendar. dayOfWeek() is 1 for Monday and 7 for Sunday, so
        // on a Wednesday (3) the week starts 1 - 3 = -2 days away, on Monday, and on a Sunday 6
        // days back. Each end is the start of the period's last day: a month starting 1 April ends
        // at 30 April 00:00, a week at its Sunday 00:00.
        const QDate today = QDate::currentDate();
        const QDate monthStart(today.year(), today.month(), 1);
        const QDate weekStart = today.addDays(1 - today.dayOfWeek());
        const QJsonObject result{
            {QStringLiteral("monthRanking"), month},
            {QStringLiteral("weekRanking"), week},
            {QStringLiteral("monthStartTime"), ms(monthStart.startOfDay())},
            {QStringLiteral("monthEndTime"), ms(monthStart.addMonths(1).addDays(-1).startOfDay())},
            {QStringLiteral("weekStartTime"), ms(weekStart.startOfDay())},
            {QStringLiteral("weekEndTime"), ms(weekStart.addDays(6).startOfDay())},
            {QStringLiteral("volume"), volume}};
        // Stays in force for this user until the next post replaces it; no route here takes it
        // away again.
        state->genius.insert(user, result);
        return HttpResponse::envelope(result);
    });
    control.post(prefix + QStringLiteral("profit"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString user = args.text(QStringLiteral("userId"));
        if (user.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        if (!args.ok())
            return HttpResponse::failure(400, args.error());
        // Only userId is required; the other values have defaults, so a bare post already stages a
        // complete pop-up. The reward appears in staged results alone, as homeProfitResult names
        // none.
        const QJsonObject result{
            {QStringLiteral("date"), args.text(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate))},
            {QStringLiteral("profit"), args.text(QStringLiteral("profit"), QStringLiteral("1250.00"))},
            {QStringLiteral("ranking"), args.text(QStringLiteral("ranking"), QStringLiteral("3"))},
            {QStringLiteral("reward"), args.text(QStringLiteral("reward"), QStringLiteral("50"))},
            {QStringLiteral("inRankingList"), true}};
        state->profit.insert(user, result);
        return HttpResponse::envelope(result);
    });
}

} // namespace sandbox
