/*
 * Keeps the records of a user's watching and quiz for a recording and derives the reward steps
 * shown from them. Watched time is not stored as one total: watchedMs works it out from the
 * presence reports on each call and adds the extra time saved by addWatched. Receipts and quiz
 * results are written once per key, and the bool returned by addReceipt and addQuizResult tells
 * the caller whether this call was the one that wrote. progress brings watched time, receipts and
 * quiz together; no money is moved here.
 */
#include "sandbox/desks/live/LiveRewards.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <algorithm>

namespace sandbox {
namespace {

// A report of the user's watching, as it came in.
struct WatchReport {
    QString recordId;
    QString direction;
    qint64 receivedMs = 0;
};

// The one list supplies both the column names of the SELECT and the reader of its rows, so a field
// is added in a single place.
const RecordColumns<WatchReport> kWatchReportColumns{
    {"record_id", &WatchReport::recordId},
    {"direction", &WatchReport::direction},
    {"received_ms", &WatchReport::receivedMs},
};

// The choices are not among these columns; quizResult fills them from a table of their own.
const RecordColumns<LiveQuizResult> kQuizResultColumns{
    {"true_count", &LiveQuizResult::trueCount},
    {"cashback", &LiveQuizResult::cashback},
};

// One answer of the user's quiz.
struct QuizChoice {
    qint64 questionId = 0;
    QString choice;
};

const RecordColumns<QuizChoice> kQuizChoiceColumns{
    {"question_id", &QuizChoice::questionId},
    {"choice", &QuizChoice::choice},
};

} // namespace

// Order matters: progress treats the last step as the quiz's, and questionReward takes its amount.
// The minutes are also part of the receipt key, so a step whose minutes change no longer matches
// receipts already written.
const QList<LiveRewardStep>& LiveRewards::steps() {
    static const QList<LiveRewardStep> list{{5, QStringLiteral("5")}, {10, QStringLiteral("15")}, {20, QStringLiteral("10")}};
    return list;
}

QString LiveRewards::questionReward() { return steps().last().cashBack; }

// progress compares a stored count of right answers with the size of this list, so adding or
// removing a question changes which old results count as fully right.
const QList<LiveQuizQuestion>& LiveRewards::questions() {
    static const QList<LiveQuizQuestion> list{
        {9101, 1, QStringLiteral("What does a stop-loss order do?"),
         {{QStringLiteral("A"), QStringLiteral("Opens a second position")},
          {QStringLiteral("B"), QStringLiteral("Closes the position at a set loss")},
          {QStringLiteral("C"), QStringLiteral("Raises the leverage")}},
         QStringLiteral("B"),
         QStringLiteral("A stop-loss closes the position once the price reaches the level you set.")},
        {9102, 2, QStringLiteral("What is the spread of a quote?"),
         {{QStringLiteral("A"), QStringLiteral("The gap between ask and bid")},
          {QStringLiteral("B"), QStringLiteral("The day's high minus its low")},
          {QStringLiteral("C"), QStringLiteral("The swap paid overnight")}},
         QStringLiteral("A"), QStringLiteral("The spread is the ask price minus the bid price.")},
        {9103, 3, QStringLiteral("In which currency is gold usually quoted?"),
         {{QStringLiteral("A"), QStringLiteral("Euro")},
          {QStringLiteral("B"), QStringLiteral("Japanese yen")},
          {QStringLiteral("C"), QStringLiteral("US dollar")}},
         QStringLiteral("C"), QString()},
    };
    return list;
}

LiveRewards::LiveRewards(SandboxDatabase& database) : m_db(database) {
    // The primary keys carry the once-only rules: one receipt per user, recording and step, one
    // quiz result per user and recording, and one choice per question. A failed migration is
    // logged and the object is still built.
    const bool ready = m_db.migrate(
        QStringLiteral("live_playback"),
        {{1, "CREATE TABLE live_watch_extra ("
             " user_id TEXT NOT NULL, record_id INTEGER NOT NULL, ms INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, record_id));"
             "CREATE TABLE live_watch_rewards ("
             " user_id TEXT NOT NULL, record_id INTEGER NOT NULL, minutes INTEGER NOT NULL,"
             " amount TEXT NOT NULL, account_id INTEGER NOT NULL, time_ms INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, record_id, minutes));"
             "CREATE TABLE live_quiz_results ("
             " user_id TEXT NOT NULL, record_id INTEGER NOT NULL, true_count INTEGER NOT NULL,"
             " cashback TEXT NOT NULL, time_ms INTEGER NOT NULL, PRIMARY KEY (user_id, record_id));"
             "CREATE TABLE live_quiz_choices ("
             " user_id TEXT NOT NULL, record_id INTEGER NOT NULL, question_id INTEGER NOT NULL,"
             " choice TEXT NOT NULL, PRIMARY KEY (user_id, record_id, question_id));"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the watch-reward tables are not ready"));
}

// Example, if no gap exceeds kMaxGapMs: IN for 7 at 0 s, IN for 8 at 20 s and OUT for 7 at 30 s
// give recording 7 20 s and recording 8 10 s. Time after the last report is not counted.
qint64 LiveRewards::watchedMs(const QString& userId, qint64 recordId) {
    // The user watches one recording at a time: the time between two of the user's reports
    // (of any recording) is that of the recording watched then, the last one reported IN or
    // HEARTBEAT and not OUT since.
    const QString record = QString::number(recordId);
    qint64 total = 0;
    // The reports of all recordings are read, not just this one's, because a report for another
    // recording ends the stretch of this one.
    const QList<WatchReport> reports =
        sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_presence WHERE user_id = ? ORDER BY id").arg(kWatchReportColumns.names()),
                           userId),
                kWatchReportColumns.reader());
    QString watching;
    qint64 previousMs = 0;
    for (const WatchReport& report : reports) {
        const qint64 at = report.receivedMs;
        // The gap is credited before the report changes what is being watched, as it belongs to
        // the time before the report. At the first report nothing is being watched, so the zero in
        // previousMs is never used. The clamp counts a clock that went back as zero and a long
        // silence as kMaxGapMs at most.
        if (watching == record)
            total += std::clamp<qint64>(at - previousMs, 0, kMaxGapMs);
        const QString& reported = report.recordId;
        if (report.direction != QLatin1String("OUT"))
            watching = reported;
        else if (watching == reported)
            watching.clear();
        previousMs = at;
    }
    SqlStatement extra = m_db.query(
        QStringLiteral("SELECT ms FROM live_watch_extra WHERE user_id = ? AND record_id = ?"), userId, recordId);
    // The extra time is added whole, without the gap limit; no row means none.
    if (extra.next())
        total += extra.integer(0);
    return total;
}

// Adds to what is already there: 60000 and then 30000 leave one row with 90000. Repeating a call
// therefore counts the time twice.
bool LiveRewards::addWatched(const QString& userId, qint64 recordId, qint64 ms) {
    return m_db.query(QStringLiteral("INSERT INTO live_watch_extra (user_id, record_id, ms) VALUES (?, ?, ?)"
                                     " ON CONFLICT (user_id, record_id) DO UPDATE SET ms = ms + excluded.ms"),
                      userId, recordId, ms)
        .run();
}

bool LiveRewards::hasReceived(const QString& userId, qint64 recordId, qint64 minutes) {
    SqlStatement row = m_db.query(
        QStringLiteral("SELECT 1 FROM live_watch_rewards WHERE user_id = ? AND record_id = ? AND minutes = ?"), userId,
        recordId, minutes);
    return row.next();
}

// True only when this call wrote the row. A repeated receipt is ignored by the database and still
// runs without error, so the change count is what tells the two apart; it has to be read right
// after the insert.
bool LiveRewards::addReceipt(const QString& userId, qint64 recordId, qint64 minutes, const QString& amount,
                             qint64 accountId, qint64 nowMs) {
    return m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_watch_rewards"
                                     " (user_id, record_id, minutes, amount, account_id, time_ms) VALUES (?, ?, ?, ?, ?, ?)"),
                      userId, recordId, minutes, amount, accountId, nowMs)
               .run()
           && m_db.changes() > 0;
}

std::optional<LiveQuizResult> LiveRewards::quizResult(const QString& userId, qint64 recordId) {
    std::optional<LiveQuizResult> result = sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM live_quiz_results WHERE user_id = ? AND record_id = ?").arg(kQuizResultColumns.names()),
                   userId, recordId),
        kQuizResultColumns.reader());
    // No row means the user has not answered this quiz, which differs from a result with no right
    // answer.
    if (!result)
        return std::nullopt;
    for (const QuizChoice& answer :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_quiz_choices WHERE user_id = ? AND record_id = ?")
                                .arg(kQuizChoiceColumns.names()),
                            userId, recordId),
                 kQuizChoiceColumns.reader()))
        result->choices.insert(answer.questionId, answer.choice);
    return result;
}

bool LiveRewards::addQuizResult(const QString& userId, qint64 recordId, const LiveQuizResult& result, qint64 nowMs) {
    // The result row goes first because its key detects a second attempt: that one changes no row
    // and returns before any choice is written, leaving the first answers as they were.
    if (!m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_quiz_results (user_id, record_id, true_count, cashback, time_ms)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    userId, recordId, result.trueCount, result.cashback, nowMs)
             .run()
        || m_db.changes() == 0)
        return false;
    for (auto it = result.choices.cbegin(); it != result.choices.cend(); ++it)
        if (!m_db.query(QStringLiteral("INSERT INTO live_quiz_choices (user_id, record_id, question_id, choice)"
                                       " VALUES (?, ?, ?, ?)"),
                        userId, recordId, it.key(), it.value())
                 .run())
            return false;
    return true;
}

QJsonObject LiveRewards::progress(const QString& userId, qint64 recordId) {
    const qint64 watched = watchedMs(userId, recordId);
    const std::optional<LiveQuizResult> quiz = quizResult(userId, recordId);
    QJsonArray list;
    for (qsizetype i = 0; i < steps().size(); ++i) {
        const LiveRewardStep& step = steps().at(i);
        // The quiz's step is judged by the quiz result alone; hasReceived is asked just for the
        // steps before it.
        const bool quizStep = i == steps().size() - 1;
        // Received means paid: the quiz's step only for a fully right quiz, which paid its
        // reward; a quiz answered otherwise can pay nothing any more.
        const bool quizPaid = quiz && quiz->trueCount == questions().size();
        const bool received = quizStep ? quizPaid : hasReceived(userId, recordId, step.minutes);
        // A quiz answered with a mistake closes its step: with 2 of 3 right, the step stays
        // UN_RECEIVE even after 25 minutes.
        const bool closed = quizStep && quiz && !quizPaid;
        // Received wins over watched time. With 12 minutes watched (720000 ms) and nothing
        // received, the steps of 5 and 10 minutes are CAN_RECEIVE and the one of 20 minutes is
        // UN_RECEIVE.
        const QString status = received                                      ? QStringLiteral("RECEIVED")
                               : !closed && watched >= step.minutes * 60'000 ? QStringLiteral("CAN_RECEIVE")
                                                                             : QStringLiteral("UN_RECEIVE");
        list.append(QJsonObject{{QStringLiteral("time"), step.minutes},
                                {QStringLiteral("rewardCashBack"), step.cashBack},
                                {QStringLiteral("status"), status}});
    }
    // Units differ: "totalWatchTime" is in milliseconds, while "time" in each step is in minutes.
    // Before the quiz is answered the cashback is empty and the count is 0, so the count alone
    // does not show whether it was taken.
    return {{QStringLiteral("rewardList"), list},
            {QStringLiteral("totalWatchTime"), watched},
            {QStringLiteral("answerRewardCashback"), quiz ? quiz->cashback : QString()},
            {QStringLiteral("trueAnswerCount"), quiz ? quiz->trueCount : 0},
            {QStringLiteral("questionReward"), questionReward()}};
}

} // namespace sandbox
