// The live service's calls as the back end receives them.

#include "live/core/model/OVRINChatZegoTokenModel.h"
#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "tests/live/LiveTestSupport.h"

using livetest::LiveSuite;

namespace {

// Runs the live service's calls against the sandbox server and checks both ends: the parameters
// that arrived, read back by path through liveRequests, and the reply as mapped onto the records.
// await hands a call its `done` callback and returns the result that comes back, so calls run one
// after another and the recorded requests can be read by index in that order. What a call sends
// can depend on who is signed in, so the place of signInTrader in a test matters.
class LiveService : public LiveSuite {};

} // namespace

TEST_F(LiveService, MicOperationsGoToTheirPathsAndAnOperationOutsideTheListSendsNothing) {
    signInTrader();
    const qint64 roomId = newRoom();
    const OVRINResponseResultzqv applied = await([&](auto done) {
        // The text argument changes its meaning with the operation: Apply takes a room id, Cancel
        // further down takes the mic record id that Apply returned. The two calls therefore cannot
        // change places.
        OVRINLivingNetServicezqv::handleMicWithType(MicOperation::Apply, QString::number(roomId), done);
    });
    ASSERT_EQ(applied.responseCode, 200) << applied.responseMessage.toStdString();
    const qint64 micRecordId = qint64(applied.responseJson().toObject().value(QStringLiteral("micRecordId")).toDouble());
    EXPECT_GT(micRecordId, 0);
    // QList::value(0) gives an empty object when no request was recorded, so a call that was never
    // sent fails the comparison instead of reading past the end.
    EXPECT_EQ(liveRequests(QStringLiteral("/live/mic/apply")).value(0).value(QStringLiteral("roomId")).toString(),
              QString::number(roomId));
    const OVRINResponseResultzqv cancelled = await([&](auto done) {
        OVRINLivingNetServicezqv::handleMicWithType(MicOperation::Cancel, QString::number(micRecordId), done);
    });
    EXPECT_EQ(cancelled.responseCode, 200);
    EXPECT_EQ(liveRequests(QStringLiteral("/live/mic/cancel")).value(0).value(QStringLiteral("micRecordId")).toString(),
              QString::number(micRecordId));

    for (unsigned outside : {0u, 6u}) {
        bool called = false;
        // Called without await, which would wait for a completion that does not come. The empty
        // task is the caller's one sign that nothing was started.
        const ZQHTask task = OVRINLivingNetServicezqv::handleMicWithType(
            MicOperation(outside), QStringLiteral("1"), [&called](const OVRINResponseResultzqv&) { called = true; });
        EXPECT_FALSE(task) << "nothing is sent, so nothing can answer";
        EXPECT_FALSE(called) << outside;
    }
}

TEST_F(LiveService, OptionalParametersAreLeftOutOrSentEmptyAsTheyCome) {
    signInTrader();
    const qint64 roomId = newRoom();
    // A playback page with an empty column sends the key empty; without one, no key.
    await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_playbackListWithModelClass<OVRINLivingPlaybackModelPtr>(1, 20, QStringLiteral(""), done);
    });
    await([&](auto done) {
        // QString() is null, while the literal above is empty but not null. Qt's == treats the two
        // as equal, so the difference that decides whether the key is sent lies in isNull().
        OVRINLivingNetServicezqv::ovrin_playbackListWithModelClass<OVRINLivingPlaybackModelPtr>(2, 20, QString(), done);
    });
    const QList<QJsonObject> pages = liveRequests(QStringLiteral("/live/playbackList"));
    ASSERT_EQ(pages.size(), 2);
    // Reading a missing key also gives an empty text, so presence has to be checked separately
    // from the value.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("columnId")));
    EXPECT_EQ(pages[0].value(QStringLiteral("columnId")).toString(), QString());
    EXPECT_FALSE(pages[1].contains(QStringLiteral("columnId")));
    EXPECT_EQ(pages[1].value(QStringLiteral("pageNo")).toVariant().toString(), QStringLiteral("2"));

    // A chat message without content has no "content" key; without a type it is TEXT.
    await([&](auto done) {
        OVRINLivingNetServicezqv::sendChatMsgWithRoomId(QString::number(roomId), QString(), QStringLiteral("JOIN"), done);
    });
    await([&](auto done) {
        OVRINLivingNetServicezqv::sendChatMsgWithRoomId(QString::number(roomId), QStringLiteral("hello"), QString(), done);
    });
    const QList<QJsonObject> messages = liveRequests(QStringLiteral("/im/sendMsg"));
    ASSERT_EQ(messages.size(), 2);
    // The requests are in call order: index 0 is the JOIN without content, index 1 the "hello"
    // without a type.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("content")));
    EXPECT_EQ(messages[1].value(QStringLiteral("messageType")).toString(), QStringLiteral("TEXT"));
    EXPECT_EQ(messages[1].value(QStringLiteral("content")).toString(), QStringLiteral("hello"));

    // An absent record id goes as the empty text where the record is text.
    await([&](auto done) { OVRINLivingNetServicezqv::ovrin_repeatSupportWithRecordId(QString(), done); });
    await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_uploadLiveInfoWithDirection(QStringLiteral("IN"), QString(), QStringLiteral("1000"), done);
    });
    EXPECT_EQ(liveRequests(QStringLiteral("/live/repeatSupport")).value(0).value(QStringLiteral("recordId")).toString(),
              QString());
    // Unlike the column id above, a null record id does not drop the key. The empty text compared
    // before would also come from a missing key, so this check is what proves that it was sent.
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/repeatSupport")).value(0).contains(QStringLiteral("recordId")));
    const QJsonObject presence = liveRequests(QStringLiteral("/live/uploadLiveInfo")).value(0);
    EXPECT_TRUE(presence.contains(QStringLiteral("recordId")));
    EXPECT_EQ(presence.value(QStringLiteral("direction")).toString(), QStringLiteral("IN"));
    EXPECT_EQ(presence.value(QStringLiteral("time")).toString(), QStringLiteral("1000"));
}

TEST_F(LiveService, TheListsOfTheAccountCarryItAndTheColumnListCarriesNothing) {
    await([&](auto done) { OVRINLivingNetServicezqv::ovrin_broadcastWithModelClass<OVRINLivingBroadcastModelPtr>(done); });
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/columnList")).value(0).isEmpty());
    // Signed out without an account: no account goes.
    await([&](auto done) { OVRINLivingNetServicezqv::ovrin_livingListWithModelClass<OVRINLivingListModelzqv>(done); });
    EXPECT_FALSE(liveRequests(QStringLiteral("/live/livingList")).value(0).contains(QStringLiteral("accountId")));

    signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("DEMO"));
    // The account was opened on the server; the sync has to come before currentAccount() is read
    // below.
    syncManager();
    ASSERT_FALSE(accountId.isEmpty());
    // Clears the recorded requests. The signed-out call above went to the same livingList path and
    // would otherwise still be at index 0.
    sandbox().control("DELETE", "api/requests");
    const OVRINResponseResultzqv living = await(
        [&](auto done) { OVRINLivingNetServicezqv::ovrin_livingListWithModelClass<OVRINLivingListModelzqv>(done); });
    ASSERT_EQ(living.responseCode, 200);
    await([&](auto done) { OVRINLivingNetServicezqv::getIsHoster(done); });
    EXPECT_EQ(liveRequests(QStringLiteral("/live/livingList")).value(0).value(QStringLiteral("accountId")).toString(),
              manager().currentAccount()->accountId);
    EXPECT_EQ(liveRequests(QStringLiteral("/im/houseMasterFlag")).value(0).value(QStringLiteral("accountId")).toString(),
              manager().currentAccount()->accountId);
    const auto* rooms = living.responseDataAs<QList<OVRINLivingListModelzqv>>();
    ASSERT_TRUE(rooms);
    // Without this check an empty list would pass the loop below without comparing anything.
    EXPECT_FALSE(rooms->isEmpty());
    for (const OVRINLivingListModelzqv& item : *rooms)
        EXPECT_EQ(item.status, QStringLiteral("LIVING"));
}

TEST_F(LiveService, TheRecordDetailAndTheRoomTokenMapOntoTheirRecords) {
    // Made and read while signed out, so the record detail needs no user. The extra fields give
    // the room a ban status and one symbol to map.
    const qint64 roomId = newRoom(QStringLiteral("NOTICE"), {{"banStatus", "ENABLE"},
                                                             {"categoryList", QJsonArray{QJsonObject{{"symbolCode", "XAUUSD"}}}}});
    const OVRINResponseResultzqv detail = await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_recordDetailWithModelClass<OVRINLivingPlaybackModelzqv>(roomId, done);
    });
    ASSERT_EQ(detail.responseCode, 200);
    const auto* record = detail.responseDataAs<OVRINLivingPlaybackModelzqv>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, roomId);
    EXPECT_EQ(record->status, QStringLiteral("NOTICE"));
    EXPECT_TRUE(record->u_banStatus());
    ASSERT_TRUE(record->categoryModelList());
    EXPECT_EQ(record->categoryModelList()->value(0)->symbolCode, QStringLiteral("XAUUSD"));
    // The id of the room is what the call takes as the record id. It is passed as a number but
    // arrives as text, since QJsonValue::toString gives an empty text for a number.
    EXPECT_EQ(liveRequests(QStringLiteral("/live/recordDetail")).value(0).value(QStringLiteral("recordId")).toString(),
              QString::number(roomId));

    // Signed out the token is a guest's; signed in, the user's own.
    const OVRINResponseResultzqv guest = await(
        [&](auto done) { OVRINLivingNetServicezqv::getZegoTokenWithClass<OVRINChatZegoTokenModel>(done); });
    const auto* guestToken = guest.responseDataAs<OVRINChatZegoTokenModel>();
    ASSERT_TRUE(guestToken);
    EXPECT_TRUE(guestToken->userId.startsWith(QLatin1String("guest_")));
    EXPECT_FALSE(guestToken->zegoToken.isEmpty());
    // Signing in has to come after the guest's token was fetched, because the same call answers
    // differently from here on.
    const QString userId = signInTrader();
    const OVRINResponseResultzqv mine = await(
        [&](auto done) { OVRINLivingNetServicezqv::getZegoTokenWithClass<OVRINChatZegoTokenModel>(done); });
    const auto* token = mine.responseDataAs<OVRINChatZegoTokenModel>();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->userId, userId);
    // A different token shows that the second call did not hand back the guest's one after the
    // sign-in.
    EXPECT_NE(token->zegoToken, guestToken->zegoToken);
}

TEST_F(LiveService, APresenceReportWithoutABroadcastOrAMomentIsRefusedAndKeepsNothing) {
    const QString userId = signInTrader();
    const qint64 roomId = newRoom();
    const QString room = QString::number(roomId);
    struct Case {
        QString recordId;
        QString time;
        // Stands both for the expected answer, 200 or not, and for whether the report should be
        // stored.
        bool kept;
        const char* why;
    };
    // Each refused row differs from the whole report in one value. The last row uses the same room
    // and time 1000 and is accepted, so a refusal can be put down to the value that was changed.
    const Case cases[] = {{QString(), QStringLiteral("1000"), false, "no record id"},
                          {QStringLiteral("999999"), QStringLiteral("1000"), false, "no such broadcast"},
                          {room, QString(), false, "no time"},
                          {room, QStringLiteral("soon"), false, "a time that is no number"},
                          {room, QStringLiteral("1000"), true, "a whole report"}};
    for (const Case& c : cases) {
        const OVRINResponseResultzqv answer = await([&](auto done) {
            OVRINLivingNetServicezqv::ovrin_uploadLiveInfoWithDirection(QStringLiteral("IN"), c.recordId, c.time, done);
        });
        // Any code other than 200 counts as a refusal; the code itself is printed when a row
        // fails.
        EXPECT_EQ(answer.responseCode == 200, c.kept) << c.why << ": " << answer.responseCode;
    }
    // Only the whole report was kept.
    const QJsonArray kept = sandbox().control("GET", QStringLiteral("live/presence?userId=") + userId).toArray();
    // Five reports were sent and one remains. The size is asserted before the first element is
    // read.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().toObject().value(QStringLiteral("recordId")).toString(), room);
}
