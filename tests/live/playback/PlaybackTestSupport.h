#pragma once

// What the playback room's tests share: the live screens' suite, records with a recording
// and a quiz, watch time given on the back end, and the reward bookings of the ledger.

#include "live/core/model/OVRINLivingAnswerModelzqv.h"
#include "live/core/model/OVRINLivingRewardProgressModelzqv.h"
#include "tests/live/LiveScreenSupport.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <QDateTime>

namespace playbacktest {

class PlaybackSuite : public livetest::LiveScreenSuite {
protected:
    // A record of the status with a recording served by the back end and a quiz that
    // opened an hour ago (or opens at the given time).
    static qint64 newRecording(const QString& status = QStringLiteral("END"), std::optional<qint64> answerTime = std::nullopt) {
        const qint64 id = newRoom(status, {{"subheading", "Recorded after the close: what moved gold today."}});
        const qint64 opens = answerTime.value_or(QDateTime::currentMSecsSinceEpoch() - 3600 * 1000);
        EXPECT_FALSE(sandbox()
                         .control("POST", QStringLiteral("live/playback"),
                                  {{"recordId", id},
                                   {"videoUrl", QStringLiteral("/media/live/playback-%1.mp4").arg(id)},
                                   {"answerTime", opens}})
                         .isUndefined());
        return id;
    }
    static void watch(const QString& userId, qint64 recordId, qint64 seconds) {
        EXPECT_FALSE(sandbox()
                         .control("POST", QStringLiteral("live/watch"),
                                  {{"userId", userId}, {"recordId", recordId}, {"seconds", seconds}})
                         .isUndefined());
    }
    static QJsonObject rewardsOnServer(const QString& userId, qint64 recordId) {
        return sandbox().control("GET", QStringLiteral("live/rewards"), {{"userId", userId}, {"recordId", recordId}}).toObject();
    }
    // The step statuses the back end reports, in order.
    static QStringList stepStatuses(const QString& userId, qint64 recordId) {
        QStringList statuses;
        for (const QJsonValue& step : rewardsOnServer(userId, recordId).value(QStringLiteral("rewardList")).toArray())
            statuses.append(step.toObject().value(QStringLiteral("status")).toString());
        return statuses;
    }
    // The reward bookings of the current account's fund flow.
    static QStringList rewardFlows() {
        const OVRINResponseResultzqv flows = await([](auto done) {
            OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(0, 1, 50, 0, done);
        });
        QStringList amounts;
        if (const auto* list = flows.responseDataAs<QList<OVRINCapitalFlowModelzqv>>())
            for (const OVRINCapitalFlowModelzqv& flow : *list)
                if (flow.type == QLatin1String("LIVE_REWARD"))
                    amounts.append(flow.amount);
        amounts.sort();
        return amounts;
    }
    static QString balanceOf(const QString& userId, const QString& accountId) {
        for (const QJsonValue& account :
             sandbox().control("GET", QStringLiteral("trade/accounts"), {{"userId", userId}}).toArray())
            if (account.toObject().value(QStringLiteral("accountId")).toVariant().toString() == accountId)
                return account.toObject().value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString();
        return {};
    }
    static QString playbackLink(qint64 id) { return QStringLiteral("ovrin://qvx/app/living?recordId=%1").arg(id); }
    // The right keys of the sandbox's quiz, question by question.
    static QStringList rightKeys() { return {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}; }
};

} // namespace playbacktest
