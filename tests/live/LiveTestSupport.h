#pragma once

// What the live rooms' tests share: the trading suite's local back end and session, the
// real-time engine on a generated tone without sound output, the router with the app's
// route table and the live screens, a phone window with a navigation stack, and calls
// that set rooms up on the back end and read what it saw.

#include "live/chatroom/OVRINChatroomSocketzqv.h"
#include "live/manager/OVRINLivingManagerzqv.h"
#include "live/room/OVRINLiveRegistration.h"
#include "live/room/OVRINLiveViewController.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "tests/trade/TradeScreenSupport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace livetest {

// The live area's side of a test: the engine on a generated tone without sound output, a
// fresh chatroom socket, the live manager's presenter as the app installs it.
inline void liveSetUp() {
    platform::rtc::RtcMediaOptions options;
    options.input = platform::rtc::RtcAudioInput::GeneratedTone;
    options.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(options);
    OVRINChatroomSocketzqv::resetSharedInstance();
    OVRINLivingManagerzqv::presenter() = {};
    ovrin_installLiveHooks();
}

inline void liveTearDown() {
    OVRINChatroomSocketzqv::resetSharedInstance();
    OVRINLivingManagerzqv::presenter() = {};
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
    static QString roomLink(qint64 id) { return QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(id); }
};

using LiveSuite = LiveSuiteOf<tradetest::TradeSandboxSuite>;

// The trading screens' suite with the live screens, whose window shows a navigation stack
// over a plain page from the start.
class LiveScreenSuite : public LiveSuiteOf<tradetest::TradeScreenSuite> {
protected:
    void SetUp() override {
        LiveSuiteOf::SetUp();
        ovrin_registerLiveClasses();
        auto home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        show(home);
    }
    static void settle() { settleScreens(); }
    template <class Page>
    Page* open(const QString& link) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
        settleScreens();
        return qobject_cast<Page*>(nav->topViewController());
    }
    // The room opened by its link, once its page has laid out its bars.
    OVRINLiveViewController* openRoom(qint64 id) {
        OVRINLiveViewController* page = open<OVRINLiveViewController>(roomLink(id));
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(testing_support::spinUntil([page] { return page->navigationView() != nullptr; }, 10000));
        }
        return page;
    }
};

} // namespace livetest
