// The co-host microphone from the room: the sheet applies, the teacher accepts over the
// user's microphone queue, the viewer's tone is heard by a second client, the voice card
// shows the speaking co-host in another viewer's room, and the sheet's own rules.

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoGuestsSheet.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "live/screens/room/OVRINZegoLiveVoiceView.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "live/core/model/OVRINChatZegoTokenModel.h"
#include "platform/rtc/RtcEngine.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveScreenSupport.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

using livetest::LiveScreenSuite;

namespace {

// A second viewer: a bare engine with a guest's room token, listening to the room.
class SecondViewer : public platform::rtc::RtcEventHandler {
public:
    // Plays each added stream whose id ends in _cohost, since an engine here hears nothing until
    // it is told to play. The id of every stream in the update goes into one of the two lists,
    // whatever its suffix. The handler uses engine, so the member has to be set before room
    // updates arrive; the tests log in after assigning it.
    void onRoomStreamUpdate(platform::rtc::RtcStreamUpdateType type, const QList<platform::rtc::RtcStream>& streams,
                            const QJsonObject&, const QString&) override {
        for (const auto& stream : streams) {
            if (type == platform::rtc::RtcStreamUpdateType::Add && stream.streamID.endsWith(QLatin1String("_cohost")))
                engine->startPlayingStream(stream.streamID);
            (type == platform::rtc::RtcStreamUpdateType::Add ? added : removed).append(stream.streamID);
        }
    }
    // Owned by the handler that receives its callbacks. Resetting it drops the connection without
    // a logout, which is how a test makes an app vanish.
    std::unique_ptr<platform::rtc::RtcEngine> engine;
    // Ids are appended and never taken out again, so these lists tell what has happened in the
    // room, not what is there now. A stream that has come and gone is in both.
    QStringList added;
    QStringList removed;
};

class CoHost : public LiveScreenSuite {
protected:
    // Goes through the app's own network service and therefore uses whatever session the app has
    // at that moment. Call it before signInTrader() to get a guest's token. An answer without a
    // token model gives an empty model instead of a null dereference.
    static OVRINChatZegoTokenModel guestToken() {
        const OVRINResponseResultzqv answer =
            await([](auto done) { OVRINLivingNetServicezqv::getZegoTokenWithClass<OVRINChatZegoTokenModel>(done); });
        return answer.responseDataAs<OVRINChatZegoTokenModel>() ? *answer.responseDataAs<OVRINChatZegoTokenModel>()
                                                                : OVRINChatZegoTokenModel{};
    }
    // The room token the live API issues to another device's session.
    static OVRINChatZegoTokenModel roomTokenOfSession(const QString& session) {
        // A manager of its own keeps this request apart from the app's network service, so that
        // the header below alone decides whose token comes back.
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(sandbox().httpUrl(QStringLiteral("/live/zegoToken")));
        request.setRawHeader("Authorization", "Bearer " + session.toUtf8());
        QNetworkReply* reply = manager.get(request);
        // The body is read once the reply has finished. This is an EXPECT because a fatal ASSERT
        // cannot be used in a function that returns a value; the function carries on and the
        // caller checks the token where it matters.
        EXPECT_TRUE(testing_support::spinUntil([reply] { return reply->isFinished(); }));
        const QJsonObject data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toObject();
        reply->deleteLater();
        return platform::modelFromJson<OVRINChatZegoTokenModel>(data);
    }
};

// An event from the room's teacher (the rooms of these tests are the teacher 70001's).
OVRINChatroomMicModel micEvent(qint64 record, qint64 to, const char* status, qint64 from = 70001) {
    // The sender defaults to the teacher, so a test names it just when the event should come from
    // somebody else.
    OVRINChatroomMicModel event;
    event.fromUserId = from;
    event.micRecordId = record;
    event.toUserId = to;
    event.status = QString::fromLatin1(status);
    return event;
}

} // namespace

// The sheet goes from Idle to Waiting to OnMic and back to Idle, while a separate engine checks
// what really reaches the room. Each change depends on an answer or event from the back end, so it
// is waited for before the next step relies on it.
TEST_F(CoHost, AViewerAppliesIsAcceptedAndIsHeardByAnotherViewer) {
    const qint64 id = newRoom();
    // The second viewer enters as a guest before the co-host signs in.
    const OVRINChatZegoTokenModel listenerToken = guestToken();
    SecondViewer listener;
    listener.engine = platform::rtc::RtcEngine::create({.appID = 1, .scenario = 8, .server = QUrl(sandbox().socketBase())},
                                                       &listener);
    ASSERT_TRUE(listener.engine);
    listener.engine->startSoundLevelMonitor();
    // The listener is in the room before the co-host publishes, so the co-host's stream reaches it
    // as an addition and is played.
    listener.engine->loginRoom(QString::number(id), {listenerToken.userId, listenerToken.userName}, {listenerToken.zegoToken});

    const QString userId = signInTrader();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    tap(page->toolBarView()->guestsButton());
    ASSERT_TRUE(testing_support::spinUntil([this] { return !window->findChildren<OVRINZegoGuestsSheet*>().isEmpty(); }));
    OVRINZegoGuestsSheet* sheet = page->guestSheet();
    EXPECT_EQ(sheet->titleLabel()->text(), NSLocalizedString(QStringLiteral("Living_Mic_Request")));
    render(QStringLiteral("live_cohost_sheet.png"));
    tap(sheet->button());
    // Waiting is reached after the server has answered the application, so the record id can be
    // checked straight away. The sheet and the live manager must hold the same id.
    ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::Waiting; }));
    EXPECT_FALSE(sheet->micRecordId().isEmpty());
    EXPECT_EQ(page->liveManager()->micRecordId(), sheet->micRecordId());
    EXPECT_EQ(sheet->buttonTitle(), NSLocalizedString(QStringLiteral("Btn_Cancel")));
    const QJsonArray records = micRecords(id);
    // Fatal, because the next line takes the first record and needs one to be there.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().toObject().value(QStringLiteral("userId")).toString(), userId);
    render(QStringLiteral("live_cohost_sheet_waiting.png"));

    // The teacher accepts: the event comes over the user's microphone queue.
    ASSERT_TRUE(testing_support::spinUntil([] {
        return OVRINChatroomSocketzqv::sharedInstance().micTopic().startsWith(QLatin1String("/queue/mic_"));
    }));
    // Sent after the microphone topic is set: an event published before the app listens on its
    // queue could be missed, and the sheet would stay in Waiting.
    teacher(sheet->micRecordId().toLongLong(), "ACCEPT");
    ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::OnMic; }, 10000));
    EXPECT_TRUE(sheet->subtitleText().isEmpty());
    // The id is room, user and suffix: room 12 and user 34 give 12_34_cohost. The suffix is what
    // SecondViewer looks for before it plays a stream.
    const QString stream = QStringLiteral("%1_%2_cohost").arg(id).arg(userId);
    ASSERT_TRUE(testing_support::spinUntil([&] { return listener.added.contains(stream); }, 10000));
    // Being announced is not being heard, so the level is awaited separately. The bounds lie far
    // apart, above 40 for speech here and below 1 for silence after the mute, so no level can
    // satisfy both.
    ASSERT_TRUE(testing_support::spinUntil([&] { return listener.engine->soundLevel(stream) > 40; }, 10000))
        << listener.engine->soundLevel(stream);

    // The teacher mutes the co-host: silence reaches the listener.
    teacher(sheet->micRecordId().toLongLong(), "CLOSE_MIC");
    // The mute is checked at both ends: first the flag in the co-host's manager, then the sound at
    // the listener. The turn itself goes on, so the sheet stays OnMic.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->liveManager()->isAudioMute(); }, 10000));
    EXPECT_TRUE(testing_support::spinUntil([&] { return listener.engine->soundLevel(stream) < 1; }, 10000));
    EXPECT_EQ(sheet->status(), GuestStatus::OnMic);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Mute_By_Host"))));

    // Ending the turn from the sheet (once the message stops taking the touches) takes the
    // stream out of the room.
    ASSERT_TRUE(testing_support::spinUntil([this] {
        const QList<platform::ProgressHUD*> huds = window->findChildren<platform::ProgressHUD*>();
        // Holds for an empty list too, so it passes whether the message was hidden or its widget
        // is already gone.
        return std::none_of(huds.cbegin(), huds.cend(), [](const platform::ProgressHUD* hud) { return hud->isVisible(); });
    }));
    // The same button serves each state: it applied when the sheet was Idle, offered to cancel
    // while Waiting, and ends the turn now that the status is OnMic.
    tap(sheet->button());
    ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::Idle; }));
    EXPECT_TRUE(sheet->micRecordId().isEmpty());
    EXPECT_TRUE(testing_support::spinUntil([&] { return listener.removed.contains(stream); }));
}

// The roles are turned round here: the app is the watching guest and the bare engine is the
// co-host, so the card is tested with a stream the app did not make.
TEST_F(CoHost, AnotherViewersRoomShowsTheSpeakingCoHost) {
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id); // a guest watching
    ASSERT_TRUE(page);
    // Waits for the first video frames, so that the room is already playing when the co-host
    // arrives.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() > 0; }, 15000));
    const QString userId = QStringLiteral("10000555");
    // JSON numbers are read as doubles, which hold whole numbers exactly up to 2 to the power 53,
    // so the id survives the conversion.
    const qint64 mic = qint64(sandbox()
                                  .control("POST", QStringLiteral("live/mic"),
                                           {{"action", "APPLY"}, {"roomId", id}, {"userId", userId}})
                                  .toObject()
                                  .value(QStringLiteral("micRecordId"))
                                  .toDouble());
    teacher(mic, "ACCEPT");
    // The co-host: a bare engine with the user's own room token.
    const QString session =
        sandbox().control("POST", QStringLiteral("api/session"), {{"userId", userId}}).toObject().value("token").toString();
    SecondViewer coHost;
    coHost.engine = platform::rtc::RtcEngine::create({.appID = 1, .scenario = 8, .server = QUrl(sandbox().socketBase())}, &coHost);
    ASSERT_TRUE(coHost.engine);
    // Its token comes from the live API with its own session (not the app's).
    const OVRINChatZegoTokenModel token = roomTokenOfSession(session);
    // Proves that the token belongs to the co-host's session. A token for the app's guest would
    // carry another user id.
    ASSERT_EQ(token.userId, userId);
    coHost.engine->loginRoom(QString::number(id), {userId, QStringLiteral("Co Host")}, {token.zegoToken});
    // The details are set before publishing, so that they are in place when the stream is
    // announced. The record id takes the place of %1; the name is not among the details.
    coHost.engine->setStreamExtraInfo(
        QStringLiteral(R"({"guestUserId":"10000555","guestUserAvatar":"https://evil.example/a.png","guestAudioMuted":"0","guestMicRecordId":"%1"})")
            .arg(mic));
    coHost.engine->startPublishingStream(QStringLiteral("%1_%2_cohost").arg(id).arg(userId));

    // The first check guards the second: the view is not touched until the page says it has one.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->hasVoiceView() && page->voiceView()->isVisible(); }, 10000));
    OVRINZegoLiveVoiceView* card = page->voiceView();
    // This name was given at login and appears nowhere in the stream's extra information, so the
    // card must take it from the stream's user.
    EXPECT_EQ(card->nameLabel()->text(), QStringLiteral("Co Host"));
    EXPECT_FALSE(card->avatarImageView()->imageUrl().isValid()) << "an address off the app's image domains is not loaded";
    ASSERT_TRUE(testing_support::spinUntil([card] { return card->voiceImageName().endsWith(QLatin1String("_active")); }, 10000));
    // The market button moved up to make room for the card.
    EXPECT_LT(card->geometry().top() - page->marketButton()->geometry().bottom(), 20);
    render(QStringLiteral("live_room_cohost.png"));

    // The co-host stops publishing but stays logged in, so the card has to go because of the
    // stream and not because the user left.
    coHost.engine->stopPublishingStream();
    // A card that is hidden and one taken out of its parent both count as gone.
    ASSERT_TRUE(testing_support::spinUntil([card] { return !card->isVisible() || !card->parentWidget(); }, 10000));
    EXPECT_FALSE(card->stream());
}

// The first part feeds made-up events and states straight to the page and the sheet, so each rule
// is checked without waiting for the back end. The last part sends real applications.
TEST_F(CoHost, TheSheetFollowsOnlyItsOwnRecordAndEndsWaitingWithoutOne) {
    signInTrader();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    OVRINZegoGuestsSheet* sheet = page->guestSheet();
    const qint64 me = OVRINUserManagerzqv::sharedManager().user()->userId.toLongLong();
    // Idle: no record, every event is dropped.
    page->receivedMicMessage(micEvent(1, me, "ACCEPT"));
    EXPECT_EQ(sheet->status(), GuestStatus::Idle);

    // Record and status are set by hand; the server knows nothing of record 77.
    sheet->setMicRecordId(QStringLiteral("77"));
    sheet->setStatus(GuestStatus::Waiting);
    // The sender comes last with the teacher as its default, so just the rows about a foreign
    // sender fill it in.
    struct Case {
        qint64 record;
        qint64 to;
        const char* status;
        GuestStatus expected;
        bool muted;
        qint64 from = 70001;
    };
    // The rows run in order on one sheet and nothing is reset between them. CLOSE_MIC mutes
    // although the viewer is still waiting, and OPEN_MIC must undo that before the last row. The
    // accepted REJECT stands at the end because it clears the record, after which further events
    // would be dropped.
    const QList<Case> cases = {
        {78, me, "ACCEPT", GuestStatus::Waiting, false},     // another record
        {77, me + 1, "ACCEPT", GuestStatus::Waiting, false}, // another user
        {77, me, "ACCEPT", GuestStatus::Waiting, false, 9000002}, // not from the room's host
        {77, me, "REJECT", GuestStatus::Waiting, false, 0},
        {77, me, "REQUEST", GuestStatus::Waiting, false},
        {77, me, "CANCEL", GuestStatus::Waiting, false},
        {77, me, "accept", GuestStatus::Waiting, false},     // words match exactly
        {77, me, "CLOSE_MIC", GuestStatus::Waiting, true},
        {77, me, "OPEN_MIC", GuestStatus::Waiting, false},
        {77, me, "REJECT", GuestStatus::Idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        page->receivedMicMessage(micEvent(c.record, c.to, c.status, c.from));
        EXPECT_EQ(sheet->status(), c.expected);
        EXPECT_EQ(page->liveManager()->isAudioMute(), c.muted);
    }
    EXPECT_TRUE(sheet->micRecordId().isEmpty());

    // Waiting counts: none, one, several; none while on the microphone.
    sheet->setCurrentWaitMicCount(0);
    EXPECT_TRUE(sheet->subtitleText().isEmpty());
    sheet->setCurrentWaitMicCount(1);
    EXPECT_EQ(sheet->subtitleText(), NSLocalizedString(QStringLiteral("Living_Person_Wait")));
    sheet->setCurrentWaitMicCount(5);
    EXPECT_EQ(sheet->subtitleText(), QStringLiteral("5 people are waiting"));
    // The microphone hides the text but leaves the count alone: back in Idle the 5 shows again
    // without being set a second time.
    sheet->setStatus(GuestStatus::OnMic);
    EXPECT_TRUE(sheet->subtitleText().isEmpty());
    sheet->setStatus(GuestStatus::Idle);
    EXPECT_EQ(sheet->subtitleText(), QStringLiteral("5 people are waiting"));

    // An application the server takes without a record cannot be followed: it ends.
    sandbox().addHttpFault({{"action", "body"}, {"status", 200}, {"path", "/live/mic/apply"},
                            {"body", "{\"code\":200,\"msg\":\"success\",\"data\":{}}"}});
    sheet->buttonTapped();
    // The request is awaited before the button. The button was enabled before the tap as well, so
    // waiting for it alone could succeed before anything was sent.
    ASSERT_TRUE(testing_support::spinUntil([] { return !liveRequests(QStringLiteral("/live/mic/apply")).isEmpty(); }));
    ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->button()->isEnabled(); }));
    EXPECT_EQ(sheet->status(), GuestStatus::Idle);
    EXPECT_TRUE(sheet->micRecordId().isEmpty());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Mic_Apply_Failed"))));
    // The fault has to go before the next application, which needs a real answer.
    sandbox().clearHttpFaults();
    // Cancel and end without a record send nothing.
    sheet->cancelApply();
    sheet->end();
    // A later application goes out after anything they had sent.
    sheet->buttonTapped();
    // The expected number is 2 because the list still holds the application that was answered
    // without a record.
    ASSERT_TRUE(testing_support::spinUntil([] { return liveRequests(QStringLiteral("/live/mic/apply")).size() == 2; }));
    ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->button()->isEnabled(); }));
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/mic/cancel")).isEmpty());
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/mic/end")).isEmpty());
}

// A viewer's app gone from the room (closed or crashed: its connection ends) takes its
// microphone application with it, waiting or on the microphone: the back end ends it and
// the stream leaves the room, so that the app that comes back starts idle and applies
// afresh instead of finding its old turn still open.
TEST_F(CoHost, AViewerWhoseAppLeftTheRoomHasNoApplicationLeft) {
    const qint64 id = newRoom();
    // The accepted flag decides whether the viewer also publishes, and after is the status the
    // back end must give the record once the app is gone: CANCELLED for a waiting viewer, ENDED
    // for one on the microphone.
    struct Case {
        const char* name;
        QString userId;
        bool accepted;
        const char* after;
    };
    // Both cases share one room, so each has its own user and the first one's record cannot be
    // taken for the second's.
    const QList<Case> cases = {
        {"waiting", QStringLiteral("10000557"), false, "CANCELLED"},
        {"on the microphone", QStringLiteral("10000558"), true, "ENDED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 mic = qint64(sandbox()
                                      .control("POST", QStringLiteral("live/mic"),
                                               {{"action", "APPLY"}, {"roomId", id}, {"userId", c.userId}})
                                      .toObject()
                                      .value(QStringLiteral("micRecordId"))
                                      .toDouble());
        // A missing id reads as 0, so this stops the case when the application was not taken.
        ASSERT_GT(mic, 0);
        if (c.accepted)
            teacher(mic, "ACCEPT");
        const QString session = sandbox()
                                    .control("POST", QStringLiteral("api/session"), {{"userId", c.userId}})
                                    .toObject()
                                    .value("token")
                                    .toString();
        SecondViewer viewer;
        viewer.engine =
            platform::rtc::RtcEngine::create({.appID = 1, .scenario = 8, .server = QUrl(sandbox().socketBase())}, &viewer);
        ASSERT_TRUE(viewer.engine);
        const OVRINChatZegoTokenModel token = roomTokenOfSession(session);
        viewer.engine->loginRoom(QString::number(id), {c.userId, QStringLiteral("Viewer")}, {token.zegoToken});
        const QString stream = QStringLiteral("%1_%2_cohost").arg(id).arg(c.userId);
        if (c.accepted)
            viewer.engine->startPublishingStream(stream);
        // A waiting viewer counts as present once its client is listed. An accepted one must also
        // be publishing the expected stream, so the later departure is tested with a live stream
        // and not just an open connection.
        auto inRoom = [&] {
            for (const QJsonValue& client : room(id).value(QStringLiteral("clients")).toArray())
                if (client.toObject().value(QStringLiteral("userId")).toString() == c.userId)
                    return c.accepted ? client.toObject().value(QStringLiteral("publishing")).toString() == stream : true;
            return false;
        };
        // Presence has to be seen first; otherwise the absence checked below would also hold for a
        // viewer who never came in.
        ASSERT_TRUE(testing_support::spinUntil(inRoom, 10000));
        // Looks the record up by its id, since the room may hold records of an earlier case. A
        // record that is not found gives an empty string, which matches none of the expected
        // words.
        auto status = [&] {
            for (const QJsonValue& record : micRecords(id))
                if (qint64(record.toObject().value(QStringLiteral("micRecordId")).toDouble()) == mic)
                    return record.toObject().value(QStringLiteral("status")).toString();
            return QString();
        };
        EXPECT_EQ(status(), QLatin1String(c.accepted ? "ON_MIC" : "WAITING")) << "held while the app is in the room";

        // The app goes without a word.
        viewer.engine.reset();
        EXPECT_TRUE(testing_support::spinUntil([&] { return status() == QLatin1String(c.after); }, 10000)) << status().toStdString();
        // Asked once, without waiting: when the record has its final status, the client must
        // already be off the room's list.
        EXPECT_FALSE(inRoom());
        for (const QJsonValue& left : room(id).value(QStringLiteral("streams")).toArray())
            EXPECT_NE(left.toObject().value(QStringLiteral("streamId")).toString(), stream);
    }
}

// The count of viewers waiting that the sheet shows follows the teacher: accepting,
// rejecting or ending a waiting application leaves nobody waiting, and the sheet says so
// once the viewer is idle again, as the back end counts.
TEST_F(CoHost, TheWaitingCountFollowsTheTeachersDecisionOnAWaitingApplication) {
    // One sheet goes through all three decisions, so a count left over from one round would show
    // up in the next. Each round starts and ends in Idle.
    signInTrader();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    tap(page->toolBarView()->guestsButton());
    ASSERT_TRUE(testing_support::spinUntil([this] { return !window->findChildren<OVRINZegoGuestsSheet*>().isEmpty(); }));
    OVRINZegoGuestsSheet* sheet = page->guestSheet();
    ASSERT_TRUE(testing_support::spinUntil([] {
        return OVRINChatroomSocketzqv::sharedInstance().micTopic().startsWith(QLatin1String("/queue/mic_"));
    }));
    // Asks the live API for the count, so the sheet is compared with the back end's number and not
    // with one the test worked out. The answer is a bare number.
    auto waitingOnServer = [id] {
        const OVRINResponseResultzqv answer = await([id](auto done) {
            OVRINLivingNetServicezqv::getWaitMicCountWithRoomId(QString::number(id), done);
        });
        return qint64(answer.responseJson().toDouble());
    };
    for (const char* decision : {"ACCEPT", "REJECT", "END"}) {
        SCOPED_TRACE(decision);
        // Fatal, because in any other state the tap below would not apply.
        ASSERT_EQ(sheet->status(), GuestStatus::Idle);
        sheet->buttonTapped();
        ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::Waiting; }));
        // The viewer's own application is part of the count: with nobody else in the room waiting,
        // it goes from 0 to 1.
        ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->currentWaitMicCount() == 1; }));
        EXPECT_EQ(sheet->subtitleText(), NSLocalizedString(QStringLiteral("Living_Person_Wait")));
        // Kept now because the sheet clears its id when it returns to Idle, and the accepted round
        // needs the record for a second message.
        const qint64 record = sheet->micRecordId().toLongLong();
        teacher(record, decision);
        // Acceptance leads to OnMic, where the waiting text is hidden anyway, so the turn is ended
        // to see what the idle sheet says. REJECT and END lead straight to Idle.
        if (QByteArray(decision) == "ACCEPT") {
            ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::OnMic; }, 10000));
            teacher(record, "END");
        }
        ASSERT_TRUE(testing_support::spinUntil([sheet] { return sheet->status() == GuestStatus::Idle; }, 10000));
        EXPECT_EQ(waitingOnServer(), 0);
        // The sheet may learn the new count a little after its status changes, so this is waited
        // for, whereas the back end's own count is checked at once.
        EXPECT_TRUE(testing_support::spinUntil([sheet] { return sheet->currentWaitMicCount() == 0; }))
            << "the sheet still counts " << sheet->currentWaitMicCount() << " waiting";
        EXPECT_TRUE(sheet->subtitleText().isEmpty()) << sheet->subtitleText().toStdString();
    }
}
