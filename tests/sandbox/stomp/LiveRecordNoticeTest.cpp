#include "StompPeer.h"

#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using platform::StompFrame;
using sandbox_test::StompPeer;
using testing_support::spinUntil;

namespace {

// The messages the public topic of live records carried, as {recordId, status}.
QList<QPair<QString, QString>> liveNotices(const StompPeer& peer) {
    QList<QPair<QString, QString>> notices;
    for (const StompFrame& message : peer.messages()) {
        if (message.header("destination") != "/topic/public_live")
            continue;
        const QJsonObject body = QJsonDocument::fromJson(message.body).object();
        notices.append({body.value("recordId").toString(), body.value("status").toString()});
    }
    return notices;
}

} // namespace

// Whatever puts a record on air or off air (the teacher's start and stop, the back office
// keeping the record with another status, a new announced record), every user hears it on
// the public topic of live records, once per change; keeping a record as it stands says nothing.
TEST(LiveRecordNotices, EveryChangeOfARecordsStatusIsToldOnThePublicTopic) {
    testing_support::SandboxFixture sandbox({QStringLiteral("--no-market")});
    ASSERT_TRUE(sandbox.start());
    StompPeer peer;
    ASSERT_TRUE(peer.open(sandbox.wsUrl(QStringLiteral("/webSocket/market"))));
    ASSERT_TRUE(peer.connect());
    peer.send(StompFrame("SUBSCRIBE", {{"id", "live"}, {"destination", "/topic/public_live"}, {"receipt", "live"}}));
    ASSERT_TRUE(peer.waitFor("RECEIPT"));

    const QJsonValue made = sandbox.control("POST", QStringLiteral("live/record"),
                                            {{"title", "Morning gold"}, {"status", "NOTICE"}});
    ASSERT_TRUE(made.isObject());
    const QString id = QString::number(made.toObject().value("id").toInteger());
    struct Step {
        const char* what;
        QString path;
        QJsonObject args;
        QList<QPair<QString, QString>> told; // what the topic carries after the step
    };
    const QList<Step> steps{
        {"announced", {}, {}, {{id, "NOTICE"}}},
        {"on air", "live/start", {{"recordId", id}}, {{id, "NOTICE"}, {id, "LIVING"}}},
        {"started again", "live/start", {{"recordId", id}}, {{id, "NOTICE"}, {id, "LIVING"}}},
        {"kept as it is", "live/record", {{"id", id}, {"title", "Gold at noon"}}, {{id, "NOTICE"}, {id, "LIVING"}}},
        {"off air", "live/stop", {{"recordId", id}}, {{id, "NOTICE"}, {id, "LIVING"}, {id, "END"}}},
        {"back office on air", "live/record", {{"id", id}, {"status", "LIVING"}},
         {{id, "NOTICE"}, {id, "LIVING"}, {id, "END"}, {id, "LIVING"}}},
    };
    for (const Step& step : steps) {
        if (!step.path.isEmpty())
            ASSERT_FALSE(sandbox.control("POST", step.path, step.args).isUndefined()) << step.what;
        ASSERT_TRUE(spinUntil([&] { return liveNotices(peer).size() >= step.told.size(); })) << step.what;
        // A change told twice, or a step with none, would show with the next step's message.
        EXPECT_EQ(liveNotices(peer), step.told) << step.what;
    }
    // A record that is not there changes nothing and tells nothing.
    EXPECT_TRUE(sandbox.control("POST", QStringLiteral("live/stop"), {{"recordId", 999999}}).isUndefined());
    sandbox.stop();
    EXPECT_EQ(liveNotices(peer).size(), steps.last().told.size());
}
