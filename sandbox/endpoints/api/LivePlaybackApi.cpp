/*
 * Serves past broadcasts to viewers: the recording, cash for minutes watched and a quiz that pays
 * when every answer is right. The handlers share one state object, whose stores and transactions
 * all use the server's database. A payout first checks the record, the watched time and earlier
 * claims, then finds a live account, and last writes the claim and the ledger booking in one
 * transaction. Watched time is the condition for both kinds of payout, and here it is added only
 * through the control endpoint. The control handlers also change a record's recording and quiz
 * time, and take the user from a parameter instead of from the sign-in.
 */
#include "sandbox/endpoints/api/LivePlaybackApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/LiveRequests.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/live/LiveRewards.h"
#include "sandbox/desks/live/LiveStore.h"
#include "sandbox/desks/live/PlaybackMedia.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSet>

namespace sandbox {
namespace {

constexpr int kPlaybackBadRequest = 400;
constexpr int kPlaybackNoSuchRecord = 1601;
// Used by both the watch reward and the quiz when the watched time is short. The gift endpoint
// answers the same number for a short free margin, so a client has to read it together with the
// endpoint it called.
constexpr int kPlaybackNotReached = 1605;
constexpr int kPlaybackReceived = 1606;
constexpr int kPlaybackNoAccount = 1607;
constexpr int kPlaybackQuizClosed = 1608;
constexpr int kPlaybackAnswered = 1609;
constexpr int kPlaybackQuizStep = 1610;

// Milliseconds since the epoch, the unit a record's answerTime is compared in.
qint64 playbackNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Held through a shared pointer by the handlers that need it. It keeps only a reference to the
// server, so the server must outlive the handlers. Both stores are built on the same database
// whose transaction() the payouts use, which is what lets a receipt and a booking be undone
// together.
struct PlaybackApiState {
    explicit PlaybackApiState(SandboxServer& server)
        : server(server), records(server.database()), rewards(server.database()) {}
    SandboxServer& server;
    LiveStore records;
    LiveRewards rewards;
};

// The account a reward is paid to: the user's live account; a reward is real money, and a
// demo account receives none.
std::optional<TradeAccount> rewardAccount(PlaybackApiState& state, const QString& userId) {
    // The first account that is not a demo wins, so with several live accounts the order given by
    // of() decides which one is paid.
    for (const TradeAccount& account : state.server.tradingAccounts().of(userId))
        if (!account.isDemo())
            return account;
    return std::nullopt;
}

const QString kPlaybackLiveAccountNeeded = QStringLiteral("A live account is needed to receive rewards");

// A recordId that gives no number and one that matches no record both come back empty, so callers
// answer both with the same "no such broadcast".
std::optional<LiveRecord> requestedRecord(PlaybackApiState& state, const HttpRequest& request) {
    const std::optional<qint64> id = live_requests::number(request, "recordId");
    return id ? state.records.record(*id) : std::nullopt;
}

// The questions are the same for every broadcast; recordId is only echoed in each item. The result
// decides whether the answers are included, so a caller must pass one only for the user who
// submitted it.
QJsonArray questionsJson(qint64 recordId, const std::optional<LiveQuizResult>& result) {
    QJsonArray list;
    for (const LiveQuizQuestion& question : LiveRewards::questions()) {
        QJsonArray options;
        for (const auto& [key, text] : question.options)
            options.append(QJsonObject{{QStringLiteral("option"), key}, {QStringLiteral("content"), text}});
        QJsonObject item{{QStringLiteral("id"), question.id},
                         {QStringLiteral("liveRecordId"), recordId},
                         {QStringLiteral("sort"), question.sort},
                         {QStringLiteral("questionName"), question.name},
                         {QStringLiteral("options"), options}};
        // The right answer leaves the server only after the user has answered.
        if (result) {
            item.insert(QStringLiteral("answer"), question.answer);
            item.insert(QStringLiteral("analyze"), question.analyze);
            // A question the user left out of the submission reads as an empty text here.
            item.insert(QStringLiteral("userAnswer"), result->choices.value(question.id));
        }
        list.append(item);
    }
    return list;
}

void registerPlaybackRewards(HttpRouter& api, const std::shared_ptr<PlaybackApiState>& state) {
    api.get(QStringLiteral("/media/live/*"), [](HttpRequest& request) { return PlaybackMedia::serve(request); });
    api.get(QStringLiteral("/live/rewardProgress"), [state](HttpRequest& request) {
        const std::optional<LiveRecord> record = requestedRecord(*state, request);
        if (!record)
            return HttpResponse::failure(kPlaybackNoSuchRecord, QStringLiteral("There is no such broadcast"));
        return HttpResponse::envelope(state->rewards.progress(ApiEnvelope::userId(request), record->id));
    });
    api.post(QStringLiteral("/live/receiveWatchReward"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString userId = ApiEnvelope::userId(request);
                 const std::optional<LiveRecord> record = requestedRecord(*state, request);
                 if (!record)
                     return HttpResponse::failure(kPlaybackNoSuchRecord, QStringLiteral("There is no such broadcast"));
                 // An absent number skips the loop below and leaves the index at -1, so it is
                 // refused like an unknown step. The minutes must match a step exactly: if the
                 // steps were 5 and 10, a time of 7 would be refused, not rounded down to 5.
                 const std::optional<qint64> minutes = live_requests::number(request, "time");
                 const QList<LiveRewardStep>& steps = LiveRewards::steps();
                 qsizetype index = -1;
                 for (qsizetype i = 0; minutes && i < steps.size(); ++i)
                     if (steps.at(i).minutes == *minutes)
                         index = i;
                 if (index < 0)
                     return HttpResponse::failure(kPlaybackBadRequest, QStringLiteral("There is no such reward"));
                 // The last step is recognised by its place in the list, not by a mark of its own.
                 // Adding a step after it would move the quiz to the new one and make the old one
                 // claimable here.
                 if (index == steps.size() - 1)
                     return HttpResponse::failure(kPlaybackQuizStep, QStringLiteral("Answer the quiz for this reward"));
                 const LiveRewardStep step = steps.at(index);
                 // This check gives the usual repeat claim its answer early. Two claims at the
                 // same moment can both pass it, and addReceipt in the transaction then settles
                 // which one counts.
                 if (state->rewards.hasReceived(userId, record->id, step.minutes))
                     return HttpResponse::failure(kPlaybackReceived, QStringLiteral("This reward has been received"));
                 // Steps are in minutes and watched time in milliseconds: a 10 minute step needs
                 // 600000, so 599999 is refused and exactly 600000 passes.
                 if (state->rewards.watchedMs(userId, record->id) < step.minutes * 60'000)
                     return HttpResponse::failure(kPlaybackNotReached, QStringLiteral("Keep watching to earn this reward"));
                 // Looked up before the transaction, so a user without a live account is refused
                 // with no receipt written and can claim once such an account exists.
                 const std::optional<TradeAccount> account = rewardAccount(*state, userId);
                 if (!account)
                     return HttpResponse::failure(kPlaybackNoAccount, kPlaybackLiveAccountNeeded);
                 // The receipt is unique per step, and it and the booking are kept together or
                 // not at all: a second claim, however close, books nothing.
                 bool again = false;
                 const bool kept = state->server.database().transaction([&] {
                     if (!state->rewards.addReceipt(userId, record->id, step.minutes, step.cashBack, account->id,
                                                    playbackNowMs())) {
                         // Both failures return false from the transaction; this flag tells a
                         // repeated claim from a booking that failed.
                         again = true;
                         return false;
                     }
                     return state->server.tradingAccounts()
                         .bookFunds(*account, step.cashBack, QStringLiteral("LIVE_REWARD"),
                                    QStringLiteral("Watch reward %1 min, broadcast %2").arg(step.minutes).arg(record->id))
                         .ok();
                 });
                 // After a failed booking the receipt is gone too, so the user can claim the same
                 // step again.
                 if (!kept)
                     return again ? HttpResponse::failure(kPlaybackReceived, QStringLiteral("This reward has been received"))
                                  : HttpResponse::failure(500, QStringLiteral("The reward could not be booked"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
}

void registerPlaybackQuiz(HttpRouter& api, const std::shared_ptr<PlaybackApiState>& state) {
    api.get(QStringLiteral("/live/questionList"), [state](HttpRequest& request) {
        const std::optional<LiveRecord> record = requestedRecord(*state, request);
        if (!record)
            return HttpResponse::failure(kPlaybackNoSuchRecord, QStringLiteral("There is no such broadcast"));
        const QString userId = ApiEnvelope::userId(request);
        // Signed-out visitors may read the questions too; with no user there is no result to look
        // up, and the list goes out without answers.
        const std::optional<LiveQuizResult> result =
            userId.isEmpty() ? std::nullopt : state->rewards.quizResult(userId, record->id);
        return HttpResponse::envelope(questionsJson(record->id, result));
    });
    api.post(QStringLiteral("/live/submitAnswer"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 const QString userId = ApiEnvelope::userId(request);
                 const std::optional<LiveRecord> record = requestedRecord(*state, request);
                 if (!record)
                     return HttpResponse::failure(kPlaybackNoSuchRecord, QStringLiteral("There is no such broadcast"));
                 // The quiz is open from the exact millisecond of answerTime on. An answerTime of
                 // 0 lies in the past, so such a quiz is open at once.
                 if (playbackNowMs() < record->answerTime)
                     return HttpResponse::failure(kPlaybackQuizClosed, QStringLiteral("The quiz has not opened yet"));
                 if (state->rewards.quizResult(userId, record->id))
                     return HttpResponse::failure(kPlaybackAnswered, QStringLiteral("You have answered this quiz"));
                 // The quiz is the last step's: it is answered, and pays, once that step's
                 // minutes are watched.
                 if (state->rewards.watchedMs(userId, record->id) < LiveRewards::steps().last().minutes * 60'000)
                     return HttpResponse::failure(kPlaybackNotReached, QStringLiteral("Keep watching to earn this reward"));
                 // The list arrives as text inside a parameter. Malformed JSON yields a document
                 // that is not an array and is refused, while "[]" is accepted and uses up the
                 // user's one submission with a trueCount of 0.
                 const QJsonDocument sent = QJsonDocument::fromJson(trade_requests::param(request, "answerList").toUtf8());
                 if (!sent.isArray())
                     return HttpResponse::failure(kPlaybackBadRequest, QStringLiteral("answerList must be a JSON list"));
                 QSet<qint64> known;
                 for (const LiveQuizQuestion& question : LiveRewards::questions())
                     known.insert(question.id);
                 LiveQuizResult result;
                 for (const QJsonValue& entry : sent.array()) {
                     bool numeric = false;
                     // The id must be a JSON string: "3" is read as 3, but a bare 3 gives an empty
                     // text, which fails the conversion. An entry that is no object or lacks the
                     // id ends the same way, and one bad entry refuses the whole submission before
                     // anything is stored.
                     const qint64 id = entry.toObject().value(QStringLiteral("questionId")).toString().toLongLong(&numeric);
                     if (!numeric || !known.contains(id))
                         return HttpResponse::failure(kPlaybackBadRequest, QStringLiteral("Unknown question"));
                     const QString choice = entry.toObject().value(QStringLiteral("chooseAnswer")).toString();
                     if (choice.size() > 8)
                         return HttpResponse::failure(kPlaybackBadRequest, QStringLiteral("Unknown choice"));
                     // A question sent twice keeps its last choice: "A" followed by "B" for one id
                     // is graded as "B".
                     result.choices.insert(id, choice);
                 }
                 // Grading walks the known questions, not the entries sent, so a repeated entry
                 // cannot raise trueCount above the number of questions. The comparison is exact,
                 // including upper and lower case.
                 for (const LiveQuizQuestion& question : LiveRewards::questions())
                     if (result.choices.value(question.id) == question.answer)
                         ++result.trueCount;
                 const bool allRight = result.trueCount == LiveRewards::questions().size();
                 result.cashback = allRight ? LiveRewards::questionReward() : QStringLiteral("0");
                 const std::optional<TradeAccount> account = rewardAccount(*state, userId);
                 // Only a fully right quiz needs an account. Refusing before the result is stored
                 // leaves the submission unused, so the user can send it again after getting a
                 // live account.
                 if (allRight && !account)
                     return HttpResponse::failure(kPlaybackNoAccount, kPlaybackLiveAccountNeeded);
                 bool again = false;
                 const bool kept = state->server.database().transaction([&] {
                     if (!state->rewards.addQuizResult(userId, record->id, result, playbackNowMs())) {
                         again = true;
                         return false;
                     }
                     // A quiz with a wrong answer ends here with true: its result is kept and
                     // nothing is booked. The short circuit also guards the account, which may be
                     // empty in that case.
                     return !allRight
                            || state->server.tradingAccounts()
                                   .bookFunds(*account, result.cashback, QStringLiteral("LIVE_REWARD"),
                                              QStringLiteral("Quiz reward, broadcast %1").arg(record->id))
                                   .ok();
                 });
                 if (!kept)
                     return again ? HttpResponse::failure(kPlaybackAnswered, QStringLiteral("You have answered this quiz"))
                                  : HttpResponse::failure(500, QStringLiteral("The answers could not be kept"));
                 // The ledger was given the amount as text; it becomes a number only for this
                 // answer.
                 return HttpResponse::envelope(QJsonObject{{QStringLiteral("cashback"), result.cashback.toDouble()},
                                                           {QStringLiteral("trueCount"), result.trueCount}});
             }));
}

void registerPlaybackControl(HttpRouter& control, const std::shared_ptr<PlaybackApiState>& state) {
    const QString prefix = SandboxServer::kControlPrefix;
    control.post(prefix + QStringLiteral("live/watch"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const qint64 recordId = args.number(QStringLiteral("recordId"), 0, 1, 1'000'000'000);
        const qint64 seconds = args.number(QStringLiteral("seconds"), 0, 0, 10'000'000);
        // ControlArgs does not report an empty userId, so it is checked separately and needs its
        // own message.
        if (!args.ok() || userId.isEmpty())
            return HttpResponse::failure(kPlaybackBadRequest, args.ok() ? QStringLiteral("userId is required") : args.error());
        // Seconds become milliseconds, so 90 is added as 90000. The upper limit of 10000000
        // seconds gives 10000000000, which needs the 64-bit type.
        if (!state->rewards.addWatched(userId, recordId, seconds * 1000))
            return HttpResponse::failure(500, QStringLiteral("The time could not be kept"));
        return HttpResponse::envelope(state->rewards.progress(userId, recordId));
    });
    control.post(prefix + QStringLiteral("live/playback"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 recordId = args.number(QStringLiteral("recordId"), 0, 1, 1'000'000'000);
        std::optional<LiveRecord> record = args.ok() ? state->records.record(recordId) : std::nullopt;
        if (!record)
            return HttpResponse::failure(kPlaybackNoSuchRecord, QStringLiteral("There is no such broadcast"));
        // The stored values serve as defaults, so a parameter left out keeps what the record
        // already has.
        record->videoUrl = args.text(QStringLiteral("videoUrl"), record->videoUrl);
        record->answerTime = args.number(QStringLiteral("answerTime"), record->answerTime, 0, 9'999'999'999'999);
        // The recording's length, for a record whose address is no recording of this server.
        record->videoDurationMs =
            args.number(QStringLiteral("videoDuration"), record->videoDurationMs / 1000, 0, 100'000'000) * 1000;
        // Checked a second time because the optional fields are read after the record was found.
        // Until saveRecord the changes exist only in this local copy, so a refusal leaves the
        // stored record as it was.
        if (!args.ok())
            return HttpResponse::failure(kPlaybackBadRequest, args.error());
        if (!state->records.saveRecord(*record))
            return HttpResponse::failure(500, QStringLiteral("The record could not be kept"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("live/rewards"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const qint64 recordId = args.number(QStringLiteral("recordId"), 0, 1, 1'000'000'000);
        if (!args.ok())
            return HttpResponse::failure(kPlaybackBadRequest, args.error());
        // Gives the same progress as the public endpoint, but for whichever user is named and
        // without looking the record up first.
        return HttpResponse::envelope(state->rewards.progress(userId, recordId));
    });
}

} // namespace

// The handlers run long after this function returns, so each keeps its own share of the state,
// which lives as long as the last of them.
void registerLivePlaybackApi(SandboxServer& server) {
    auto state = std::make_shared<PlaybackApiState>(server);
    registerPlaybackRewards(server.api(), state);
    registerPlaybackQuiz(server.api(), state);
    registerPlaybackControl(server.control(), state);
}

} // namespace sandbox
