#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// One reward step of a record: minutes of watching it takes and the cash back it pays.
struct LiveRewardStep {
    qint64 minutes = 0;
    QString cashBack;
};

// One quiz question with its choices, the key of the right one and the explanation.
struct LiveQuizQuestion {
    qint64 id = 0;
    qint64 sort = 0;
    QString name;
    QList<QPair<QString, QString>> options; // key, text
    QString answer;
    QString analyze;
};

// What a user submitted for a record's quiz.
struct LiveQuizResult {
    qint64 trueCount = 0;
    QString cashback;
    QHash<qint64, QString> choices; // question id -> chosen key
};

// Watch rewards and the quiz of the live records (area "live_playback"): the time each
// user has watched each record, the watch rewards received and the quiz answers. Every
// record pays three steps (5, 10 and 20 minutes); the last one is the quiz's reward: the
// quiz is answered once its 20 minutes are watched, and pays only when fully right.
//
// Watch time is worked out from the presence reports the room sends (LiveStore): each
// report after an "IN" or a "HEARTBEAT" adds the time since that report as the server
// received them, at most kMaxGapMs, so a client cannot claim time it did not spend. A user
// watches one recording at a time: a report of another recording ends the time of the one
// before. The sandbox's control can add time on top.
class LiveRewards {
public:
    static constexpr qint64 kMaxGapMs = 45 * 1000;
    static const QList<LiveRewardStep>& steps();
    static QString questionReward();
    static const QList<LiveQuizQuestion>& questions();

    explicit LiveRewards(SandboxDatabase& database);

    qint64 watchedMs(const QString& userId, qint64 recordId);
    bool addWatched(const QString& userId, qint64 recordId, qint64 ms);

    bool hasReceived(const QString& userId, qint64 recordId, qint64 minutes);
    // Keeps the receipt; false when the step was received before (the receipt is unique).
    bool addReceipt(const QString& userId, qint64 recordId, qint64 minutes, const QString& amount, qint64 accountId,
                    qint64 nowMs);

    std::optional<LiveQuizResult> quizResult(const QString& userId, qint64 recordId);
    // Keeps the result; false when the user had answered before.
    bool addQuizResult(const QString& userId, qint64 recordId, const LiveQuizResult& result, qint64 nowMs);

    // The progress object of the app: rewardList, totalWatchTime, answerRewardCashback,
    // trueAnswerCount, questionReward.
    QJsonObject progress(const QString& userId, qint64 recordId);

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
