#pragma once

// What the live rooms' tests share: the trading suite's local back end and session, the
// real-time engine on a generated tone without sound output, and calls that set rooms up
// on the back end and read what it saw. The screens' tests add theirs in LiveScreenSupport.h.

#include "live/core/chatroom/OVRINChatroomSocketzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <QRandomGenerator>

#include <QJsonArray>
#include <QJsonObject>

namespace livetest {

// The live area's side of a test: the engine on a generated tone without sound output, a
// fresh chatroom socket, and no presenter for the live manager (the screens' tests install
// the app's).
inline void liveSetUp() {
    platform::rtc::RtcMediaOptions options;
    options.input = platform::rtc::RtcAudioInput::GeneratedTone;
    options.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(options);
    OVRINChatroomSocketzqv::resetSharedInstance();
    LivePresenter::install(nullptr);
}

inline void liveTearDown() {
    OVRINChatroomSocketzqv::resetSharedInstance();
    LivePresenter::install(nullptr);
    platform::rtc::RtcMediaOptions::reset();
}

// A suite of the trading tests with the live area set up, and calls that set rooms up on
// the back end and read what it saw.
template <class Suite>
class LiveSuiteOf : public Suite {
protected:
    void SetUp() override {
        Suite::SetUp();
        liveSetUp();
    }
    void TearDown() override {
        liveTearDown();
        Suite::TearDown();
    }

    // A room of its own on the back end (on air unless told), so that tests do not meet.
    static qint64 newRoom(const QString& status = QStringLiteral("LIVING"), QJsonObject fields = {}) {
        static qint64 next = 8000 + QRandomGenerator::global()->bounded(1000) * 10;
        const qint64 id = ++next;
        fields.insert(QStringLiteral("id"), id);
        fields.insert(QStringLiteral("status"), status);
        if (!fields.contains(QStringLiteral("teacherId")))
            fields.insert(QStringLiteral("teacherId"), 70001);
        if (!fields.contains(QStringLiteral("liveTeacher")))
            fields.insert(QStringLiteral("liveTeacher"), QStringLiteral("Ada Moreau"));
        if (!fields.contains(QStringLiteral("title")))
            fields.insert(QStringLiteral("title"), QStringLiteral("Gold before the jobs report"));
        const QJsonValue made = Suite::sandbox().control("POST", QStringLiteral("live/record"), fields);
        EXPECT_EQ(made.toObject().value(QStringLiteral("id")).toInteger(), id);
        return id;
    }
    static QJsonObject room(qint64 id) {
        return Suite::sandbox().control("GET", QStringLiteral("live/room"), {{"roomId", id}}).toObject();
    }
    static QJsonArray micRecords(qint64 roomId) {
        return Suite::sandbox().control("GET", QStringLiteral("live/mic"), {{"roomId", roomId}}).toArray();
    }
    // The teacher decides on an application.
    static void teacher(qint64 micRecordId, const char* action) {
        EXPECT_FALSE(Suite::sandbox()
                         .control("POST", QStringLiteral("live/mic"), {{"micRecordId", micRecordId}, {"action", action}})
                         .isUndefined());
    }
    // The parameters of the requests the back end saw on the path, oldest first.
    static QList<QJsonObject> liveRequests(const QString& path) { return Suite::requestsTo(path); }
    // The rooms' gift list, as a room loads it.
    static QList<OVRINZegoLiveGiftModel> giftCatalogue() {
        const OVRINResponseResultzqv list =
            Suite::await([](auto done) { OVRINLivingNetServicezqv::getGiftListWithModelClass<OVRINZegoLiveGiftModel>(done); });
        const auto* gifts = list.template responseDataAs<QList<OVRINZegoLiveGiftModel>>();
        return gifts ? *gifts : QList<OVRINZegoLiveGiftModel>{};
    }
    // The capital of one of the user's accounts as the back end keeps it.
    static QJsonObject capitalOf(const QString& userId, const QString& accountId) {
        for (const QJsonValue& account :
             Suite::sandbox().control("GET", QStringLiteral("trade/accounts"), {{"userId", userId}}).toArray())
            if (account.toObject().value(QStringLiteral("accountId")).toVariant().toString() == accountId)
                return account.toObject().value(QStringLiteral("capital")).toObject();
        return {};
    }
    // A live account's cash bonus (its opening and identity bonuses) taken back, so that its
    // free margin is its balance.
    static void takeBackCashBonus(const QString& userId, const QString& accountId) {
        const QString credit = capitalOf(userId, accountId).value(QStringLiteral("creadit")).toString();
        if (credit.toDouble() > 0)
            Suite::sandbox().control("POST", QStringLiteral("withdraw/cashBonus"),
                                     {{"accountId", accountId}, {"amount", QStringLiteral("-") + credit}});
    }
    // The gifts' rows of the current account's fund flow.
    static QList<OVRINCapitalFlowModelzqv> giftFlows() {
        const OVRINResponseResultzqv flows = Suite::await([](auto done) {
            OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(0, 1, 50, 0, done);
        });
        QList<OVRINCapitalFlowModelzqv> gifts;
        if (const auto* list = flows.template responseDataAs<QList<OVRINCapitalFlowModelzqv>>())
            for (const OVRINCapitalFlowModelzqv& flow : *list)
                if (flow.type == QLatin1String("LIVE_GIFT"))
                    gifts.append(flow);
        return gifts;
    }
    // Whether the back end holds a subscription to the room's messages and to its blocked
    // notices: only from then on does what it publishes there reach the client (the
    // client's own record of its subscriptions comes before the server has read them).
    static bool roomTopicsHeld(qint64 id) {
        const QStringList held = Suite::sandbox().subscribedDestinations(QStringLiteral("/webSocket/im"));
        return held.contains(QStringLiteral("/topic/new_message_%1").arg(id)) &&
               held.contains(QStringLiteral("/topic/message_blocked_%1").arg(id));
    }
    static QString roomLink(qint64 id) { return QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(id); }
};

using LiveSuite = LiveSuiteOf<tradetest::TradeSandboxSuite>;

} // namespace livetest
