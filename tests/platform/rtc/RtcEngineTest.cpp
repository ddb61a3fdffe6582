// The real-time engine against the sandbox's live rooms: the teacher's generated stream
// decoded into frames and measured sound, room tokens, kick-out, and a co-host's
// generated tone heard by a second engine.

#include "platform/core/ReconnectSchedule.h"
#include "platform/network/WebSocketClient.h"
#include "platform/rtc/RtcEngine.h"
#include "platform/rtc/RtcWire.h"
#include "support/FaultProxy.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSet>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

using namespace platform::rtc;
using testing_support::FaultProxy;
using testing_support::SandboxFixture;
using testing_support::spinUntil;

namespace {

// Writes down what an engine reports.
class RtcRecorder : public RtcEventHandler, public RtcCustomVideoRenderHandler {
public:
    // Keeps the whole sequence of states, so a state the engine passed through between two polls
    // can still be found afterwards.
    void onRoomStateUpdate(RtcRoomState state, int errorCode, const QJsonObject&, const QString&) override {
        states.append({state, errorCode});
    }
    void onRoomOnlineUserCountUpdate(int count, const QString&) override { userCount = count; }
    void onRoomStreamUpdate(RtcStreamUpdateType type, const QList<RtcStream>& streams, const QJsonObject&,
                            const QString&) override {
        // Whatever is not Add lands in removed. Neither list shrinks when the other grows, so a
        // stream that leaves and comes back is in added twice.
        for (const RtcStream& stream : streams)
            (type == RtcStreamUpdateType::Add ? added : removed).append(stream);
    }
    void onRoomStreamExtraInfoUpdate(const QList<RtcStream>& streams, const QString&) override {
        extraInfos.append(streams);
    }
    void onPlayerVideoSizeChanged(const QSize& size, const QString&) override { videoSize = size; }
    void onRemoteSoundLevelUpdate(const RtcSoundLevels& levels) override {
        // lastLevels is replaced as a whole and shows the present, while maxLevel keeps the peak
        // of each stream since the recorder was made. Tests for "was heard at all" read the peak,
        // tests for "is silent now" read the last report.
        lastLevels = levels;
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            maxLevel[it.key()] = std::max(maxLevel.value(it.key()), it.value());
    }
    void onRemoteVideoFrameImage(const QImage& frame, const RtcVideoFrameParam& param, const QString& streamID) override {
        // Picture, parameters and stream name are written together under the lock. The counter
        // goes up last, so a test that sees ten frames knows that a picture has been stored; being
        // atomic, it can be polled without the lock.
        QMutexLocker lock(&mutex);
        lastFrame = frame;
        lastParam = param;
        frameStream = streamID;
        ++frames;
    }

    // Looks through the whole history and therefore stays true after the state has been left. To
    // wait for a second occurrence, use a fresh recorder or clear states first.
    bool reached(RtcRoomState state) const {
        for (const auto& [s, e] : states)
            if (s == state)
                return true;
        return false;
    }
    // The error of the first time the state was reported. -1 says that it never was, which keeps
    // it apart from error 0.
    int errorOf(RtcRoomState state) const {
        for (const auto& [s, e] : states)
            if (s == state)
                return e;
        return -1;
    }
    bool sawAdded(const QString& id) const {
        return std::any_of(added.cbegin(), added.cend(), [&](const RtcStream& s) { return s.streamID == id; });
    }
    bool sawRemoved(const QString& id) const {
        return std::any_of(removed.cbegin(), removed.cend(), [&](const RtcStream& s) { return s.streamID == id; });
    }
    QImage frame() {
        // QImage shares its data, so the copy made under the lock is cheap and stays intact when
        // the next frame replaces lastFrame.
        QMutexLocker lock(&mutex);
        return lastFrame;
    }

    QList<std::pair<RtcRoomState, int>> states;
    QList<RtcStream> added;
    QList<RtcStream> removed;
    QList<RtcStream> extraInfos;
    RtcSoundLevels lastLevels;
    QHash<QString, double> maxLevel;
    // -1 until a count is reported, so a test can tell "no news" from an empty room.
    int userCount = -1;
    QSize videoSize;
    std::atomic<int> frames{0};
    QMutex mutex;
    QImage lastFrame;
    RtcVideoFrameParam lastParam;
    QString frameStream;
};

class RtcEngineTest : public ::testing::Test {
protected:
    // One sandbox serves the whole suite, so what a test leaves on the server is still there for
    // the next one.
    static void SetUpTestSuite() {
        sandbox = new SandboxFixture;
        ASSERT_TRUE(sandbox->start());
    }
    static void TearDownTestSuite() {
        delete sandbox;
        sandbox = nullptr;
    }
    void SetUp() override {
        // The options are set through a static call and not per engine, so without the reset in
        // TearDown they would carry over into later tests.
        RtcMediaOptions options;
        options.input = RtcAudioInput::GeneratedTone;
        options.output = RtcAudioOutput::None;
        RtcMediaOptions::setCurrent(options);
    }
    void TearDown() override { RtcMediaOptions::reset(); }

    // A room on air of its own, so tests do not meet.
    static qint64 newLiveRoom() {
        // Raised before use, so the first room is 7001. The counter lives as long as the process,
        // and no number comes up twice in a run.
        static qint64 next = 7000;
        const qint64 id = ++next;
        const QJsonValue made = sandbox->control("POST", QStringLiteral("live/record"),
                                                 {{"id", id}, {"status", "LIVING"}, {"teacherId", 70001},
                                                  {"liveTeacher", "Ada Moreau"}, {"title", "Test room"}});
        EXPECT_EQ(made.toObject().value(QStringLiteral("id")).toInteger(), id);
        return id;
    }
    // Room 7001 gives "7001_70001": the second part is the teacherId that newLiveRoom() sends, and
    // the two have to change together.
    static QString teacherStream(qint64 room) { return QStringLiteral("%1_70001").arg(room); }

    // GET on the live API with the session's bearer token (none: a guest).
    static QJsonObject apiGet(const QString& path, const QString& sessionToken = {}) {
        QNetworkAccessManager manager;
        // Keeps a proxy configured on the machine out of requests meant for the local sandbox.
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(sandbox->httpUrl(path));
        if (!sessionToken.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + sessionToken.toUtf8());
        QNetworkReply* reply = manager.get(request);
        // The nested loop makes the request synchronous for the caller. The reply reports finished
        // from the event loop and not from inside get(), so connecting after the request does not
        // miss it.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // A body that is not a JSON object gives an empty object, so a failed request appears to
        // the caller as missing fields.
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return body;
    }
    struct RoomCredentials {
        QString userId;
        QString userName;
        QString token;
    };
    // The room credentials of a guest, or of the user with a new session.
    static RoomCredentials credentials(const QString& userId = {}) {
        // Two different tokens are at work. For a named user the sandbox first issues a session
        // token, and that one is exchanged below for the room token; a guest leaves the session
        // empty and sends no Authorization header.
        QString session;
        if (!userId.isEmpty())
            session = sandbox->control("POST", QStringLiteral("api/session"), {{"userId", userId}})
                          .toObject()
                          .value(QStringLiteral("token"))
                          .toString();
        const QJsonObject data = apiGet(QStringLiteral("/live/zegoToken"), session).value(QStringLiteral("data")).toObject();
        // Missing fields become empty strings. Tests that depend on the identity check userId or
        // token themselves.
        return {data.value(QStringLiteral("userId")).toString(), data.value(QStringLiteral("userName")).toString(),
                data.value(QStringLiteral("zegoToken")).toString()};
    }

    // An engine on the back end's room host, or on the given server (a proxy in front of it).
    std::unique_ptr<RtcEngine> makeEngine(RtcRecorder& recorder, const QUrl& server = {}) {
        // The engine is given the recorder's address, so the recorder has to outlive it. Tests
        // declare the recorder first, and the engine is then destroyed before it.
        auto engine = RtcEngine::create(
            {.appID = 1739204816, .scenario = 8, .server = server.isEmpty() ? QUrl(sandbox->socketBase()) : server},
            &recorder);
        EXPECT_TRUE(engine);
        if (engine) {
            engine->enableCustomVideoRender(true, {});
            // The recorder is registered a second time because pictures come through a handler
            // interface of their own, apart from the room events.
            engine->setCustomVideoRenderHandler(&recorder);
            engine->startSoundLevelMonitor();
        }
        return engine;
    }
    static void login(RtcEngine& engine, RtcRecorder& recorder, qint64 room, const RoomCredentials& who) {
        // For logins that should succeed at once. The wait looks at the recorder's whole history,
        // so it needs a recorder that has not seen Logged before.
        engine.loginRoom(QString::number(room), {who.userId, who.userName}, {who.token});
        ASSERT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::Logged); }, 10000));
    }

    static SandboxFixture* sandbox;
};

SandboxFixture* RtcEngineTest::sandbox = nullptr;

// Distinct strongly coloured pixels along a row: the colour bars have several.
int saturatedColours(const QImage& frame, int y) {
    // Takes every fourth pixel, leaves out pale and dark ones and divides each channel by 32,
    // which turns 256 values into 8 steps. Small decoding differences then mostly fall together:
    // (255, 0, 0) and (250, 8, 4) both become (7, 0, 0) and count as one colour.
    QSet<QRgb> colours;
    for (int x = 0; x < frame.width(); x += 4) {
        const QColor colour = frame.pixelColor(x, y);
        if (colour.saturation() > 120 && colour.value() > 120)
            colours.insert(qRgb(colour.red() / 32, colour.green() / 32, colour.blue() / 32));
    }
    return int(colours.size());
}

} // namespace

TEST_F(RtcEngineTest, AGuestPlaysTheTeachersPicturesAndSound) {
    const qint64 room = newLiveRoom();
    RtcRecorder recorder;
    auto engine = makeEngine(recorder);
    ASSERT_TRUE(engine);
    const RoomCredentials guest = credentials();
    ASSERT_TRUE(guest.userId.startsWith(QLatin1String("guest_")));
    ASSERT_FALSE(guest.token.isEmpty());
    login(*engine, recorder, room, guest);
    EXPECT_EQ(recorder.states.first().first, RtcRoomState::Logging);
    // The stream is announced separately from the login state, so being logged in does not yet
    // mean that it is known.
    ASSERT_TRUE(spinUntil([&] { return recorder.sawAdded(teacherStream(room)); }));
    EXPECT_EQ(engine->getRoomStreamList(QString::number(room), RtcStreamListKind::All).playStreamList.size(), 1);
    EXPECT_TRUE(spinUntil([&] { return recorder.userCount == 1; }));

    engine->startPlayingStream(teacherStream(room));
    // Ten frames show a running stream and not just a first picture. On a timeout the message
    // gives the number that did arrive.
    ASSERT_TRUE(spinUntil([&] { return recorder.frames.load() >= 10; }, 15000)) << recorder.frames.load();
    const QImage frame = recorder.frame();
    EXPECT_EQ(frame.size(), QSize(360, 640));
    // Row 100 is taken as a sample; four different colour steps cannot come from a blank or
    // single-coloured picture.
    EXPECT_GE(saturatedColours(frame, 100), 4) << "the colour bars are decoded";
    EXPECT_EQ(recorder.frameStream, teacherStream(room));
    // The size is reported through a callback of its own, so it gets its own wait although the
    // picture's size is already checked.
    EXPECT_TRUE(spinUntil([&] { return recorder.videoSize == QSize(360, 640); }));
    // The 440 Hz tone at 0.4 of full scale is about -11 dB: well above silence.
    ASSERT_TRUE(spinUntil([&] { return recorder.maxLevel.value(teacherStream(room)) > 50; }, 10000))
        << recorder.maxLevel.value(teacherStream(room));
    EXPECT_GT(engine->decodedFrames(teacherStream(room)), 0);

    // The room generates the teacher's media only while somebody plays it.
    EXPECT_TRUE(sandbox->control("GET", QStringLiteral("live/room"), {{"roomId", room}})
                    .toObject()
                    .value(QStringLiteral("teacherMedia"))
                    .toBool());
    engine->stopPlayingStream(teacherStream(room));
    // Polled, because the engine's stop and this control request travel separately and the room
    // may answer before it has handled the stop.
    EXPECT_TRUE(spinUntil([&] {
        return !sandbox->control("GET", QStringLiteral("live/room"), {{"roomId", room}})
                    .toObject()
                    .value(QStringLiteral("teacherMedia"))
                    .toBool();
    }));
}

// A room whose connection goes is entered again on the reconnect schedule for as long as it
// is open, however long the network stays away: it reports Reconnecting (never a failure
// that ends the trying), and once the network is back it is in the room again and the
// teacher's pictures come again. A room opened while the network is away gets in the same
// way once it is back.
TEST_F(RtcEngineTest, ALostConnectionIsMadeAgainForAsLongAsTheRoomIsOpen) {
    const qint64 room = newLiveRoom();
    // Declared before the engines that connect through it, so it is destroyed after them.
    testing_support::FaultProxy proxy;
    ASSERT_TRUE(proxy.start(sandbox->port()));
    const QUrl throughTheProxy(QStringLiteral("ws://127.0.0.1:%1").arg(proxy.port()));
    RtcRecorder recorder;
    auto engine = makeEngine(recorder, throughTheProxy);
    ASSERT_TRUE(engine);
    // The delays are counted in units, so a small unit shortens the waits but keeps the shape of
    // the schedule: 40, 80, 160, 320 and 600 ms are 2, 4, 8, 16 and 30 units.
    engine->reconnectSchedule().setUnit(std::chrono::milliseconds(20));
    login(*engine, recorder, room, credentials());
    engine->startPlayingStream(teacherStream(room));
    // Pictures have to be running before the cut, otherwise their return would prove nothing about
    // resumed playing.
    ASSERT_TRUE(spinUntil([&] { return recorder.frames.load() >= 5; }, 15000));

    proxy.setNetwork(FaultProxy::Network::Down);
    // Waiting for the report first keeps the events of the cut itself mostly out of the count
    // taken next.
    ASSERT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::Reconnecting); }, 5000));
    // Well past what three tries a second apart would have taken (units of 20 ms: attempts
    // at 0, 40, 80, 160, 320, 600, 600 ... ms).
    const qsizetype before = proxy.events().size();
    testing_support::spinFor(2500); // the retry schedule over time: the time is the subject
    // Taken as waits between attempts, the delays above put attempts at 0, 40, 120, 280, 600,
    // 1200, 1800 and 2400 ms. The 2500 ms window has room for eight, and asking for five events
    // leaves slack for a slow machine.
    EXPECT_GE(proxy.events().size() - before, 5) << "it stopped trying";
    EXPECT_FALSE(recorder.reached(RtcRoomState::ReconnectFailed));
    EXPECT_FALSE(recorder.reached(RtcRoomState::LoginFailed));

    proxy.setNetwork(FaultProxy::Network::Up);
    ASSERT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::Reconnected); }, 5000));
    // The count is read after the return, so the five further frames are new ones.
    // startPlayingStream() is not called again: the engine has to resume the stream by itself.
    const int frames = recorder.frames.load();
    EXPECT_TRUE(spinUntil([&] { return recorder.frames.load() >= frames + 5; }, 15000)) << "no pictures after the return";

    // Opened during a cut: in once the network is back.
    RtcRecorder late;
    auto lateEngine = makeEngine(late, throughTheProxy);
    ASSERT_TRUE(lateEngine);
    lateEngine->reconnectSchedule().setUnit(std::chrono::milliseconds(20));
    proxy.setNetwork(FaultProxy::Network::Down);
    // Works during the cut because these requests go straight to the sandbox and not through the
    // proxy.
    const RoomCredentials who = credentials();
    // login() would not do here: it waits for Logged, which cannot come while the network is down.
    lateEngine->loginRoom(QString::number(room), {who.userId, who.userName}, {who.token});
    ASSERT_TRUE(spinUntil([&] { return late.reached(RtcRoomState::Reconnecting); }, 5000));
    testing_support::spinFor(300); // a while of retrying: the time is the subject
    EXPECT_FALSE(late.reached(RtcRoomState::LoginFailed));
    proxy.setNetwork(FaultProxy::Network::Up);
    // This engine has never been in the room, yet its first entry is awaited as Reconnected, since
    // it follows a Reconnecting.
    EXPECT_TRUE(spinUntil([&] { return late.reached(RtcRoomState::Reconnected); }, 5000));
}

// A connection that stays open while nothing passes (the network stalled) is noticed by its
// heart-beat: after twenty units without a word from the room host the room reports
// Reconnecting and tries again; once the network passes again it is in the room again.
TEST_F(RtcEngineTest, AConnectionGoneSilentIsNoticedByItsHeartBeat) {
    const qint64 room = newLiveRoom();
    testing_support::FaultProxy proxy;
    ASSERT_TRUE(proxy.start(sandbox->port()));
    RtcRecorder recorder;
    auto engine = makeEngine(recorder, QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(proxy.port())));
    ASSERT_TRUE(engine);
    // The unit also sets the limit for silence: twenty units of 20 ms are 400 ms.
    engine->reconnectSchedule().setUnit(std::chrono::milliseconds(20));
    login(*engine, recorder, room, credentials());
    // Quiet but alive: the pings keep it (no stream is played, the host has nothing to say).
    testing_support::spinFor(1000);
    // The second of quiet just spent is two and a half times the 400 ms limit, so without pings
    // the connection would have been given up by now.
    EXPECT_FALSE(recorder.reached(RtcRoomState::Reconnecting)) << "a live connection was let go";

    // Stalled leaves the connection open and passes nothing, unlike Down in the test before, so no
    // close can tell the engine of the loss.
    proxy.setNetwork(FaultProxy::Network::Stalled);
    QElapsedTimer stalled;
    stalled.start();
    ASSERT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::Reconnecting); }, 5000))
        << "a silent connection was kept";
    // The silence counts from the last word received, which may lie a little before the stall. If
    // that was 80 ms earlier, the report comes after 320 ms, hence a bound below 400. A much
    // quicker report would mean that something other than the silence limit had set it off.
    EXPECT_GE(stalled.elapsed(), 300);
    proxy.setNetwork(FaultProxy::Network::Up);
    EXPECT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::Reconnected); }, 5000));
}

TEST_F(RtcEngineTest, ARoomTakesOnlyATokenIssuedToTheUserLoggingIn) {
    const qint64 room = newLiveRoom();
    const RoomCredentials guest = credentials();
    struct Case {
        const char* name;
        QString userId;
        QString token;
    };
    // The last case uses a token that was really issued, but to the guest, so it is refused only
    // if the room compares the token with the user logging in.
    const QList<Case> cases = {
        {"made-up token", guest.userId, QStringLiteral("not-a-token")},
        {"empty token", guest.userId, QString()},
        {"another user's token", QStringLiteral("10000042"), guest.token},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case: with a shared recorder the LoginFailed of the first case would
        // satisfy the waits of the others.
        RtcRecorder recorder;
        auto engine = makeEngine(recorder);
        ASSERT_TRUE(engine);
        engine->loginRoom(QString::number(room), {c.userId, QStringLiteral("x")}, {c.token});
        // Waits for the refusal itself, so the checks below are made on a finished login and not
        // on one still under way.
        ASSERT_TRUE(spinUntil([&] { return recorder.reached(RtcRoomState::LoginFailed); }));
        EXPECT_EQ(recorder.errorOf(RtcRoomState::LoginFailed), rtc_error::kTokenRefused);
        EXPECT_FALSE(recorder.reached(RtcRoomState::Logged));
        EXPECT_TRUE(engine->getRoomStreamList(QString::number(room), RtcStreamListKind::All).playStreamList.isEmpty());
    }
}

TEST_F(RtcEngineTest, TheSameUserEnteringAgainPutsTheFirstConnectionOut) {
    const qint64 room = newLiveRoom();
    const RoomCredentials user = credentials(QStringLiteral("10000077"));
    // Makes sure the credentials belong to the named user and not to a guest, since the test is
    // about one identity entering twice.
    ASSERT_EQ(user.userId, QStringLiteral("10000077"));
    RtcRecorder first;
    RtcRecorder second;
    auto a = makeEngine(first);
    auto b = makeEngine(second);
    login(*a, first, room, user);
    // The order matters: the first engine is fully in the room before the second enters, so it is
    // clear which of them has to go.
    login(*b, second, room, user);
    ASSERT_TRUE(spinUntil([&] { return first.reached(RtcRoomState::KickOut); }));
    EXPECT_EQ(first.errorOf(RtcRoomState::KickOut), rtc_error::kKickedByOtherLogin);
    // Asked only after the first has been put out, when the room has already settled which
    // connection stays.
    EXPECT_FALSE(second.reached(RtcRoomState::KickOut));
    const QJsonArray clients =
        sandbox->control("GET", QStringLiteral("live/room"), {{"roomId", room}}).toObject().value(QStringLiteral("clients")).toArray();
    // The room's own view: the earlier connection was replaced and is not listed beside the new
    // one.
    EXPECT_EQ(clients.size(), 1);
}

TEST_F(RtcEngineTest, AnAcceptedCoHostIsHeardByAnotherViewerAndSilentWhenMuted) {
    const qint64 room = newLiveRoom();
    const QString coHostId = QStringLiteral("10000123");
    const RoomCredentials coHost = credentials(coHostId);
    const RoomCredentials viewer = credentials();
    // The application gives the record id that the later ACCEPT and END refer to. A missing id
    // reads as 0, which the check below catches.
    const qint64 mic = qint64(sandbox->control("POST", QStringLiteral("live/mic"),
                                               {{"action", "APPLY"}, {"roomId", room}, {"userId", coHostId}})
                                  .toObject()
                                  .value(QStringLiteral("micRecordId"))
                                  .toDouble());
    ASSERT_GT(mic, 0);
    ASSERT_FALSE(sandbox->control("POST", QStringLiteral("live/mic"), {{"micRecordId", mic}, {"action", "ACCEPT"}})
                     .isUndefined());

    RtcRecorder hostSide;
    RtcRecorder viewerSide;
    auto publisher = makeEngine(hostSide);
    auto listener = makeEngine(viewerSide);
    login(*publisher, hostSide, room, coHost);
    login(*listener, viewerSide, room, viewer);

    // In room 7001 this is "7001_10000123_cohost". The next test uses the same form of name
    // without an accepted application and is refused.
    const QString stream = QStringLiteral("%1_%2_cohost").arg(room).arg(coHostId);
    const QString info = QStringLiteral(R"({"guestUserId":"10000123","guestAudioMuted":"0"})");
    // Set before publishing, so that the first announcement of the stream already carries it, as
    // the check on added->extraInfo expects.
    publisher->setStreamExtraInfo(info);
    publisher->startPublishingStream(stream);
    ASSERT_TRUE(spinUntil([&] { return viewerSide.sawAdded(stream); }, 10000));
    // Asked after the viewer has been told, when the announcement has already gone out.
    EXPECT_FALSE(hostSide.sawAdded(stream)) << "a publisher is not told of its own stream";
    // The wait above guarantees a match, so the iterator can be used without comparing it to the
    // end. It has to be used before the event loop runs again, since a new entry in the list could
    // invalidate it.
    const auto added = std::find_if(viewerSide.added.cbegin(), viewerSide.added.cend(),
                                    [&](const RtcStream& s) { return s.streamID == stream; });
    EXPECT_EQ(added->extraInfo, info);
    EXPECT_EQ(added->user.userID, coHostId);

    listener->startPlayingStream(stream);
    // Reads the last report and not the peak, as the same value has to fall again further down.
    ASSERT_TRUE(spinUntil([&] { return viewerSide.lastLevels.value(stream) > 40; }, 10000))
        << viewerSide.lastLevels.value(stream);

    // A change of the extra information reaches the other viewer.
    int called = -1;
    // Only the text about muting changes here; the sound itself is cut by a separate call below.
    const QString muted = QStringLiteral(R"({"guestUserId":"10000123","guestAudioMuted":"1"})");
    publisher->setStreamExtraInfo(muted, [&](int error) { called = error; });
    // Starts from -1, so 0 can only come from the callback. An error code would let the wait run
    // out.
    ASSERT_TRUE(spinUntil([&] { return called == 0; }));
    // Compares the text as well as the stream, so an update that still carries the earlier
    // information does not pass.
    ASSERT_TRUE(spinUntil([&] {
        return std::any_of(viewerSide.extraInfos.cbegin(), viewerSide.extraInfos.cend(),
                           [&](const RtcStream& s) { return s.streamID == stream && s.extraInfo == muted; });
    }));

    // Muted, the co-host sends silence.
    publisher->mutePublishStreamAudio(true);
    // The default of 100 keeps a stream missing from the report from passing as silence; with the
    // usual default of 0 it would.
    EXPECT_TRUE(spinUntil([&] { return viewerSide.lastLevels.value(stream, 100) < 1; }, 10000))
        << viewerSide.lastLevels.value(stream);

    // The teacher ends the turn: the co-host's stream leaves the room.
    sandbox->control("POST", QStringLiteral("live/mic"), {{"micRecordId", mic}, {"action", "END"}});
    // The publisher does not stop its stream itself, so the removal has to come from the room.
    EXPECT_TRUE(spinUntil([&] { return viewerSide.sawRemoved(stream); }));
}

TEST_F(RtcEngineTest, AViewerWithoutTheTeachersAcceptancePublishesNothing) {
    const qint64 room = newLiveRoom();
    const QString userId = QStringLiteral("10000124");
    const RoomCredentials intruder = credentials(userId);
    const RoomCredentials viewer = credentials();
    RtcRecorder intruderSide;
    RtcRecorder viewerSide;
    auto a = makeEngine(intruderSide);
    auto b = makeEngine(viewerSide);
    login(*a, intruderSide, room, intruder);
    login(*b, viewerSide, room, viewer);
    // Neither its own stream without an accepted application, nor anybody else's name.
    a->startPublishingStream(QStringLiteral("%1_%2_cohost").arg(room).arg(userId));
    // The teacher's own stream name, which is already in use in the room.
    a->startPublishingStream(QStringLiteral("%1_70001").arg(room));
    // The room answers commands in order: once it answered this one, it had refused both.
    std::optional<int> extraInfo;
    // The callback takes the optional by reference, and the wait below keeps the test here until
    // it has been called. An optional tells "not answered" from every error code.
    a->setStreamExtraInfo(QStringLiteral("{}"), [&extraInfo](int errorCode) { extraInfo = errorCode; });
    ASSERT_TRUE(spinUntil([&] { return extraInfo.has_value(); }));
    // The extra information belongs to a published stream, so an error here confirms that neither
    // attempt went through.
    EXPECT_NE(*extraInfo, 0) << "nothing is published";
    // Asks the room directly, so the result does not rest on what either engine believes.
    const QJsonArray streams =
        sandbox->control("GET", QStringLiteral("live/room"), {{"roomId", room}}).toObject().value(QStringLiteral("streams")).toArray();
    ASSERT_EQ(streams.size(), 1);
    EXPECT_EQ(streams.first().toObject().value(QStringLiteral("streamId")).toString(), teacherStream(room));
    // One entry, the teacher's stream; the refused attempts were not announced to others.
    EXPECT_EQ(viewerSide.added.size(), 1);
}

TEST_F(RtcEngineTest, TakingARoomOffAirRemovesTheTeachersStream) {
    const qint64 room = newLiveRoom();
    RtcRecorder recorder;
    auto engine = makeEngine(recorder);
    login(*engine, recorder, room, credentials());
    // The stream has to be known before the room goes off air, or there would be nothing to report
    // as removed.
    ASSERT_TRUE(spinUntil([&] { return recorder.sawAdded(teacherStream(room)); }));
    sandbox->control("POST", QStringLiteral("live/stop"), {{"recordId", room}});
    ASSERT_TRUE(spinUntil([&] { return recorder.sawRemoved(teacherStream(room)); }));
    // The engine's own list has to follow the event, not just the handler.
    EXPECT_TRUE(engine->getRoomStreamList(QString::number(room), RtcStreamListKind::All).playStreamList.isEmpty());
    sandbox->control("POST", QStringLiteral("live/start"), {{"recordId", room}});
    // Counts entries, because sawAdded() is already true from the first time. The same stream
    // announced again makes the second entry.
    EXPECT_TRUE(spinUntil([&] { return recorder.added.size() == 2; }));
}

TEST_F(RtcEngineTest, TheExperimentalEntryTakesTheMultitaskCommand) {
    RtcRecorder recorder;
    auto engine = makeEngine(recorder);
    ASSERT_TRUE(engine);
    // Takes and returns JSON as text. The answer is compared literally, so a different spacing
    // would fail here too.
    EXPECT_EQ(engine->callExperimentalAPI(
                  QStringLiteral(R"({"method":"liveroom.video.enable_ios_multitask","params":{"enable":true}})")),
              QStringLiteral(R"({"code":0})"));
    EXPECT_TRUE(engine->isBackgroundMultitaskEnabled());
    // Switching off shows that the value of "enable" is read and not just the name of the method.
    engine->callExperimentalAPI(QStringLiteral(R"({"method":"liveroom.video.enable_ios_multitask","params":{"enable":false}})"));
    EXPECT_FALSE(engine->isBackgroundMultitaskEnabled());
    // An unknown method and text that is not JSON must not report success; which code they give is
    // left open.
    EXPECT_NE(engine->callExperimentalAPI(QStringLiteral(R"({"method":"nothing"})")), QStringLiteral(R"({"code":0})"));
    EXPECT_NE(engine->callExperimentalAPI(QStringLiteral("not json")), QStringLiteral(R"({"code":0})"));
}

// What the room service's socket hands the engine, as the socket does.
TEST(RtcEngineEvents, AStateOrAStreamUpdateTheWireDoesNotDefineIsIgnored) {
    RtcRecorder recorder;
    // Nothing needs to answer at this address: the test puts the events in by hand and uses no
    // sandbox.
    auto engine = RtcEngine::create({.appID = 1, .scenario = 8, .server = QUrl(QStringLiteral("ws://127.0.0.1:1"))},
                                    &recorder);
    ASSERT_TRUE(engine);
    // The events below carry no roomId and are taken as news of the room entered here.
    engine->loginRoom(QStringLiteral("r1"), RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, {QStringLiteral("t")});
    auto* socket = engine->findChild<platform::WebSocketClient*>();
    ASSERT_NE(socket, nullptr);
    // Emits the socket's signal directly, so the engine handles an event before receive() returns
    // and the checks need no waiting.
    const auto receive = [&](const char* event) { emit socket->messageReceived(QByteArray(event), true); };
    // Drops what the login itself reported, so the count below covers the events alone.
    recorder.states.clear();

    // Two valid events come first and leave a state and two streams that a wrongly accepted event
    // would disturb.
    receive(R"({"event":"roomState","state":1,"error":0})");
    receive(R"({"event":"streamUpdate","type":0,"streams":[{"streamId":"s1","userId":"u2"},{"streamId":"s2"}]})");
    // State: out of range on both sides, a fraction that must not be cut down to 1, and missing.
    // Type: an unknown number, a number written as text, and missing. The recorder files any type
    // but Add under removed, so an update of type 5 that got through would show there.
    for (const char* event : {R"({"event":"roomState","state":9,"error":0})", R"({"event":"roomState","state":-1})",
                              R"({"event":"roomState","state":1.5})", R"({"event":"roomState"})",
                              R"({"event":"streamUpdate","type":5,"streams":[{"streamId":"s1"}]})",
                              R"({"event":"streamUpdate","type":"1","streams":[{"streamId":"s1"}]})",
                              R"({"event":"streamUpdate","streams":[{"streamId":"s2"}]})"})
        receive(event);

    ASSERT_EQ(recorder.states.size(), 1);
    EXPECT_EQ(recorder.states.first().first, RtcRoomState::Logged);
    EXPECT_EQ(engine->roomState(), RtcRoomState::Logged);
    EXPECT_TRUE(recorder.removed.isEmpty());
    // Both streams of the valid update count, including s2, which names no user.
    ASSERT_EQ(recorder.added.size(), 2);
    EXPECT_EQ(engine->getRoomStreamList(QStringLiteral("r1"), RtcStreamListKind::All).playStreamList.size(), 2);

    // The same removal with the type as a number is carried out, so the earlier "1" was ignored
    // for its form and not for its stream.
    receive(R"({"event":"streamUpdate","type":1,"streams":[{"streamId":"s1"}]})");
    EXPECT_TRUE(recorder.sawRemoved(QStringLiteral("s1")));
    EXPECT_EQ(engine->getRoomStreamList(QStringLiteral("r1"), RtcStreamListKind::All).playStreamList.size(), 1);
}

TEST(RtcEngineEvents, NewsOfARoomTheEngineIsNotInIsIgnored) {
    RtcRecorder recorder;
    auto engine = RtcEngine::create({.appID = 1, .scenario = 8, .server = QUrl(QStringLiteral("ws://127.0.0.1:1"))},
                                    &recorder);
    ASSERT_TRUE(engine);
    engine->loginRoom(QStringLiteral("r1"), RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, {QStringLiteral("t")});
    auto* socket = engine->findChild<platform::WebSocketClient*>();
    ASSERT_NE(socket, nullptr);
    const auto receive = [&](const char* event) { emit socket->messageReceived(QByteArray(event), true); };

    // From here on the events name their room, which the engine compares with the one it entered.
    receive(R"({"event":"roomState","roomId":"r1","state":1,"error":0})");
    // A late event of another room.
    receive(R"({"event":"streamUpdate","roomId":"r0","type":0,"streams":[{"streamId":"old"}]})");
    receive(R"({"event":"userCount","roomId":"r0","count":40})");
    EXPECT_TRUE(recorder.added.isEmpty());
    // Still the initial value: the count of 40 for r0 did not reach the handler.
    EXPECT_EQ(recorder.userCount, -1);
    receive(R"({"event":"streamUpdate","roomId":"r1","type":0,"streams":[{"streamId":"s1"}]})");
    EXPECT_TRUE(recorder.sawAdded(QStringLiteral("s1")));
    // A room known by its number is the same room however the number is written.
    engine->loginRoom(QStringLiteral("42"), RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, {QStringLiteral("t")});
    // The room was entered as the text "42" and arrives here as a JSON number.
    receive(R"({"event":"userCount","roomId":42,"count":3})");
    EXPECT_EQ(recorder.userCount, 3);
    // Leading zeros do not matter either, so numeric rooms are compared by value: "0042" is 42.
    receive(R"({"event":"userCount","roomId":"0042","count":4})");
    EXPECT_EQ(recorder.userCount, 4);
    receive(R"({"event":"userCount","roomId":"43","count":5})");
    // The count of 4 stands, as 43 is a different number and its 5 was dropped.
    EXPECT_EQ(recorder.userCount, 4);
    // Goes back to r1 without an explicit logout; the new login replaces room 42.
    engine->loginRoom(QStringLiteral("r1"), RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, {QStringLiteral("t")});
    receive(R"({"event":"roomState","roomId":"r1","state":1,"error":0})");

    // Put out by another login: what the room service still sends is not taken.
    receive(R"({"event":"roomState","roomId":"r1","state":6,"error":1002050})");
    // Empties what earlier stays recorded, s1 among it, so that any entry afterwards comes from
    // the events below.
    recorder.added.clear();
    receive(R"({"event":"streamUpdate","roomId":"r1","type":0,"streams":[{"streamId":"s2"}]})");
    receive(R"({"event":"roomState","roomId":"r1","state":1,"error":0})");
    EXPECT_TRUE(recorder.added.isEmpty());
    // Even a Logged event for the right room does not undo the KickOut; only a new login does, as
    // shown next.
    EXPECT_EQ(engine->roomState(), RtcRoomState::KickOut);

    // Entering again starts from the room's own news, with nothing left from before.
    engine->loginRoom(QStringLiteral("r1"), RtcUser{QStringLiteral("u1"), QStringLiteral("me")}, {QStringLiteral("t")});
    receive(R"({"event":"roomState","roomId":"r1","state":1,"error":0})");
    // s1 was announced during the first stay in r1, so an empty list shows that the new login does
    // not bring old streams back.
    EXPECT_TRUE(engine->getRoomStreamList(QStringLiteral("r1"), RtcStreamListKind::All).playStreamList.isEmpty());
}

TEST(RtcWire, RelayPacketsAreReadOnlyWhenWhole) {
    using namespace platform::rtc::wire;
    // The layout is one byte for the kind, one for the length of the stream id, the id, and the
    // rest as payload: 1, 5, "1_2_3", "pcm". The literals stay apart because a hex escape takes in
    // all hex digits that follow, and "\x05" joined to "1" would be read as \x051.
    const QByteArray good = QByteArray("\x01\x05") + "1_2_3" + "pcm";
    const auto packet = parseRelayPacket(good);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->kind, MediaKind::Audio);
    EXPECT_EQ(packet->streamId, QStringLiteral("1_2_3"));
    EXPECT_EQ(packet->payload, QByteArrayView("pcm"));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each entry breaks one rule. The length is passed where the bytes contain a zero, since the
    // constructor would otherwise stop there. The last entry announces an id of 9 bytes and has 3,
    // so a parser that trusted the length would read past the end.
    const QList<Case> broken = {
        {"empty", QByteArray()},
        {"kind only", QByteArray("\x01", 1)},
        {"unknown kind", QByteArray("\x07\x01") + "a"},
        {"empty stream id", QByteArray("\x01\x00", 2) + "x"},
        {"id longer than the message", QByteArray("\x02\x09") + "abc"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseRelayPacket(c.bytes));
    }
    // The outgoing form is shorter than the relayed one: the kind and then the payload, with no
    // stream id.
    EXPECT_EQ(publishPacket(MediaKind::Video, "jpg"), QByteArray("\x02jpg"));
}
