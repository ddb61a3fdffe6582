// The room's engine wrapper against the back end's live rooms: entering with the room
// token, the teacher's pictures reaching the display layer, the broadcast ending, and a
// co-host's sound and extra information reaching another viewer.

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/core/model/OVRINChatZegoTokenModel.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/ui/view/View.h"
#include "tests/live/LiveTestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>

using livetest::LiveSuite;

namespace {

// What a wrapper reports.
struct WrapperEvents {
    // Counters rather than flags, so an event reported twice fails the checks for exactly 1.
    int joined = 0;
    int started = 0;
    int ended = 0;
    int kicked = 0;
    // -1 means that no count has been reported yet, which a reported 0 could not be told from
    // otherwise.
    qint64 users = -1;
    // Stream id and whether it was removed, one entry per report, so a stream's coming and going
    // can both be looked up later.
    QList<std::pair<QString, bool>> audioStreams;
    QList<platform::rtc::RtcStream> extraInfos;
    // Overwritten by each report, so it holds the latest levels only, while the two lists above
    // keep their history.
    platform::rtc::RtcSoundLevels levels;

    // Call this before entering the room: a join or start reported earlier would not be counted.
    void attach(OVRINZegoLiveManager& wrapper) {
        wrapper.joinRoomSuccessBlock = [this](const OVRINChatModelzqv& join) {
            EXPECT_EQ(join.messageType, QStringLiteral("JOIN"));
            ++joined;
        };
        wrapper.liveStartBlock = [this] { ++started; };
        wrapper.liveEndBlock = [this] { ++ended; };
        wrapper.kickoutBlock = [this] { ++kicked; };
        wrapper.roomUserCountChangedBlock = [this](qint64 count) { users = count; };
        wrapper.audioStreamChangedBlock = [this](const platform::rtc::RtcStream& stream, bool removed) {
            audioStreams.append({stream.streamID, removed});
        };
        wrapper.audioStreamExtraInfoChangedBlock = [this](const platform::rtc::RtcStream& stream) {
            extraInfos.append(stream);
        };
        wrapper.audioStreamSoundLevelUpdateBlock = [this](const platform::rtc::RtcSoundLevels& soundLevels) {
            levels = soundLevels;
        };
    }
};

class EngineWrapper : public LiveSuite {
protected:
    // The room credentials of the session now (a guest's while signed out).
    static OVRINChatZegoTokenModel roomToken() {
        const OVRINResponseResultzqv answer =
            await([](auto done) { OVRINLivingNetServicezqv::getZegoTokenWithClass<OVRINChatZegoTokenModel>(done); });
        const auto* token = answer.responseDataAs<OVRINChatZegoTokenModel>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one. A failed request is recorded and the test goes
        // on with an empty token.
        EXPECT_TRUE(token);
        return token ? *token : OVRINChatZegoTokenModel{};
    }
    static void enter(OVRINZegoLiveManager& wrapper, const OVRINChatZegoTokenModel& token, qint64 room,
                      platform::media::SampleBufferDisplayLayer* layer, unsigned type = 0) {
        // For room 8001 and user 9000002 the host's stream is "8001_70001" and the user's own
        // "8001_9000002_cohost". The tests below build the same names to recognise streams.
        wrapper.updateToken(token.zegoToken, token.userId, token.userName, QString::number(room),
                            QStringLiteral("%1_70001").arg(room), QStringLiteral("%1_%2_cohost").arg(room).arg(token.userId),
                            type, layer);
    }
};

} // namespace

TEST_F(EngineWrapper, TheTeachersPicturesReachTheDisplayLayerUntilTheBroadcastEnds) {
    const qint64 room = newRoom();
    platform::View surface;
    surface.resize(390, 844);
    auto* layer = new platform::media::SampleBufferDisplayLayer;
    surface.addLayer(layer);
    layer->setFrame(QRectF(surface.rect()));
    OVRINZegoLiveManager wrapper;
    WrapperEvents events;
    events.attach(wrapper);
    enter(wrapper, roomToken(), room, layer);

    // Joining and starting are awaited together: the start depends on the teacher's stream, not on
    // the join alone.
    ASSERT_TRUE(testing_support::spinUntil([&] { return events.joined == 1 && events.started == 1; }, 10000));
    EXPECT_TRUE(wrapper.isPlay());
    EXPECT_EQ(wrapper.getPlayStreamListCount(), 1);
    EXPECT_TRUE(testing_support::spinUntil([&] { return events.users == 1; }));
    // Ten pictures show a running stream; a single one could be a lone first frame.
    ASSERT_TRUE(testing_support::spinUntil([&] { return layer->enqueuedCount() >= 10; }, 15000)) << layer->enqueuedCount();
    EXPECT_EQ(layer->currentImage().size(), QSize(360, 640));
    // The picture is marked to be shown on arrival instead of being held for a time stamp.
    EXPECT_TRUE(layer->currentBuffer()->displayImmediately);
    // A picture higher than wide fills the screen.
    EXPECT_EQ(layer->videoGravity(), platform::media::VideoGravity::ResizeAspectFill);

    sandbox().control("POST", QStringLiteral("live/stop"), {{"recordId", room}});
    ASSERT_TRUE(testing_support::spinUntil([&] { return events.ended == 1; }));
    // Checked without a further wait, so playing, picture and stream list must be cleared by the
    // time the end has been reported.
    EXPECT_FALSE(wrapper.isPlay());
    EXPECT_TRUE(layer->currentImage().isNull()) << "the last picture is taken off";
    EXPECT_EQ(wrapper.getPlayStreamListCount(), 0);

    // Leaving comes first, then the engine is given up; after destroy() the wrapper has none to
    // hand out.
    wrapper.stop();
    wrapper.destroy();
    EXPECT_FALSE(wrapper.engine());
}

TEST_F(EngineWrapper, AnotherModeStartsNothingAndTheMultitaskCommandReachesTheEngine) {
    const qint64 room = newRoom();
    OVRINZegoLiveManager wrapper;
    WrapperEvents events;
    events.attach(wrapper);
    // Type 1 instead of the default 0, and no display layer: the room is joined all the same, but
    // the teacher's stream is not played.
    enter(wrapper, roomToken(), room, nullptr, 1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return events.joined == 1; }, 10000));
    // The room sends its streams before the user count: once the count is here, the
    // teacher's stream was seen and left alone.
    ASSERT_TRUE(testing_support::spinUntil([&] { return events.users >= 1; }));
    EXPECT_EQ(events.started, 0);
    EXPECT_FALSE(wrapper.isPlay());

    // Stops the test here if there is no engine, since the lines below dereference it.
    ASSERT_TRUE(wrapper.engine());
    // Switched on and off again, because one direction alone could pass on the engine's initial
    // setting.
    wrapper.enableMultiTaskForZegoSDK(true);
    EXPECT_TRUE(wrapper.engine()->isBackgroundMultitaskEnabled());
    wrapper.enableMultiTaskForZegoSDK(false);
    EXPECT_FALSE(wrapper.engine()->isBackgroundMultitaskEnabled());
}

TEST_F(EngineWrapper, EnteringAgainElsewherePutsTheFirstOut) {
    const qint64 room = newRoom();
    signInTrader();
    // Both wrappers enter with this one token and so as the same user, which is what makes the
    // second entry push out the first.
    const OVRINChatZegoTokenModel token = roomToken();
    OVRINZegoLiveManager first;
    OVRINZegoLiveManager second;
    WrapperEvents firstEvents;
    WrapperEvents secondEvents;
    firstEvents.attach(first);
    secondEvents.attach(second);
    enter(first, token, room, nullptr);
    // The first must be inside before the second enters, or it would be open which of them is put
    // out.
    ASSERT_TRUE(testing_support::spinUntil([&] { return firstEvents.joined == 1; }, 10000));
    enter(second, token, room, nullptr);
    // The two connections hear of it in either order.
    ASSERT_TRUE(testing_support::spinUntil([&] { return firstEvents.kicked == 1 && secondEvents.joined == 1; }, 10000));
    // Only the older connection is told. Its engine remains afterwards and can still be asked for
    // the room state.
    EXPECT_EQ(secondEvents.kicked, 0);
    EXPECT_EQ(first.engine()->roomState(), platform::rtc::RtcRoomState::KickOut);
}

TEST_F(EngineWrapper, AnAcceptedCoHostIsHeardWithItsExtraInformationByAnotherViewer) {
    const qint64 room = newRoom();
    // The credentials follow the current session, so the order matters: fetched after
    // signInTrader(), both wrappers would be the same user and one would put the other out.
    const OVRINChatZegoTokenModel viewerToken = roomToken(); // a guest, before signing in
    const QString userId = signInTrader();
    const OVRINChatZegoTokenModel coHostToken = roomToken();
    ASSERT_EQ(coHostToken.userId, userId);
    const OVRINResponseResultzqv applied = await([&](auto done) {
        OVRINLivingNetServicezqv::handleMicWithType(MicOperation::Apply, QString::number(room), done);
    });
    // Qt reads JSON numbers as doubles, exact for whole numbers up to 2^53. A missing field gives
    // 0, which the next line catches.
    const qint64 mic = qint64(applied.responseJson().toObject().value(QStringLiteral("micRecordId")).toDouble());
    ASSERT_GT(mic, 0);
    teacher(mic, "ACCEPT");

    OVRINZegoLiveManager coHost;
    OVRINZegoLiveManager viewer;
    WrapperEvents coHostEvents;
    WrapperEvents viewerEvents;
    coHostEvents.attach(coHost);
    viewerEvents.attach(viewer);
    enter(coHost, coHostToken, room, nullptr);
    enter(viewer, viewerToken, room, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return coHostEvents.joined == 1 && viewerEvents.joined == 1; }, 10000));

    // Set before publishing, so the extra information can name the record from the start.
    coHost.setMicRecordId(QString::number(mic));
    coHost.startPublish();
    const QString stream = QStringLiteral("%1_%2_cohost").arg(room).arg(userId);
    // The false means added; the same id with true is awaited after endPublish().
    ASSERT_TRUE(testing_support::spinUntil([&] { return viewerEvents.audioStreams.contains({stream, false}); }, 10000));
    // The viewer plays the co-host's sound at once: its level rises.
    ASSERT_TRUE(testing_support::spinUntil([&] { return viewerEvents.levels.value(stream) > 40; }, 10000))
        << viewerEvents.levels.value(stream);
    const QJsonObject info = QJsonDocument::fromJson(coHost.extraInfoText().toUtf8()).object();
    // QJsonObject::keys() is sorted, so the expected list is alphabetical and also fails on an
    // extra key.
    EXPECT_EQ(info.keys(), (QStringList{QStringLiteral("guestAudioMuted"), QStringLiteral("guestMicRecordId"),
                                        QStringLiteral("guestUserAvatar"), QStringLiteral("guestUserId")}));
    EXPECT_EQ(info.value(QStringLiteral("guestUserId")).toString(), userId);
    EXPECT_EQ(info.value(QStringLiteral("guestMicRecordId")).toString(), QString::number(mic));
    // The flag is carried as the text "0" or "1", not as a JSON boolean.
    EXPECT_EQ(info.value(QStringLiteral("guestAudioMuted")).toString(), QStringLiteral("0"));

    // Muted: the extra information says so and the sound goes silent.
    coHost.setIsAudioMute(true);
    // Searches all reports instead of the last one, as the extra information may be reported more
    // than once.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return std::any_of(viewerEvents.extraInfos.cbegin(), viewerEvents.extraInfos.cend(), [&](const auto& s) {
            return s.streamID == stream && QJsonDocument::fromJson(s.extraInfo.toUtf8()).object().value(
                                               QStringLiteral("guestAudioMuted")) == QStringLiteral("1");
        });
    }));
    // The fallback of 100 keeps a stream missing from the levels from passing as silence; the
    // loudness check above uses the fallback 0 for the opposite reason.
    EXPECT_TRUE(testing_support::spinUntil([&] { return viewerEvents.levels.value(stream, 100) < 1; }, 10000));
    EXPECT_TRUE(coHostEvents.extraInfos.isEmpty()) << "a co-host is not told of its own stream";
    // Without a mic record the extra information carries an empty one.
    coHost.setMicRecordId(QString());
    // The key must still be there: a missing one would read as undefined, which does not equal an
    // empty string.
    EXPECT_EQ(QJsonDocument::fromJson(coHost.extraInfoText().toUtf8()).object().value(QStringLiteral("guestMicRecordId")),
              QStringLiteral(""));

    coHost.endPublish();
    EXPECT_TRUE(testing_support::spinUntil([&] { return viewerEvents.audioStreams.contains({stream, true}); }));
}

TEST_F(EngineWrapper, APictureDecodedBeforeTheHostsStreamStoppedIsNotShownAfterwards) {
    const qint64 room = newRoom(QStringLiteral("NOTICE")); // no stream of its own to interfere
    platform::View surface;
    surface.resize(390, 844);
    auto* layer = new platform::media::SampleBufferDisplayLayer;
    surface.addLayer(layer);
    OVRINZegoLiveManager wrapper;
    enter(wrapper, roomToken(), room, layer);
    const QString host = QStringLiteral("%1_70001").arg(room);
    QImage green(36, 64, QImage::Format_RGB32);
    green.fill(Qt::green);
    const platform::rtc::RtcVideoFrameParam param{green.size(), std::chrono::steady_clock::now()};
    // Pictures reach the layer through the event queue, so it has to be run by hand. Several
    // rounds also handle events that were posted while earlier ones ran.
    auto deliver = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };

    // While the host's stream plays, a picture from the media thread reaches the layer.
    wrapper.pullStreams();
    // Handed in directly in place of the engine, so the test decides exactly when a picture
    // arrives.
    wrapper.onRemoteVideoFrameImage(green, param, host);
    deliver();
    ASSERT_FALSE(layer->currentImage().isNull());
    EXPECT_EQ(layer->currentImage().pixelColor(0, 0), QColor(Qt::green));
    // Another stream's pictures never do.
    layer->flushAndRemoveImage();
    // The id differs from the host's in its last digit only, so matching by room would not be
    // enough.
    wrapper.onRemoteVideoFrameImage(green, param, QStringLiteral("%1_70002").arg(room));
    deliver();
    EXPECT_TRUE(layer->currentImage().isNull());

    // One decoded just before the stream stopped is still queued when the layer is cleared.
    wrapper.onRemoteVideoFrameImage(green, param, host);
    // The order is the point: the picture is queued, then playing stops and the layer is cleared,
    // and only then does the queue run. A check made just when the picture is handed over would
    // let it through, as the stream was still playing then.
    wrapper.stopPullStreams();
    layer->flushAndRemoveImage();
    deliver();
    EXPECT_TRUE(layer->currentImage().isNull()) << "the cleared layer stays clear";
}
