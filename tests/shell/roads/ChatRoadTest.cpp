// The chat road of a new user, in the running app as a user drives it: a message from
// another user, opened from the Messages page and answered; a picture from the album of the
// pictures folder; a voice note (the launch's microphone hears a tone); the peer reads them
// and the read mark shows beside their times; the seeded lounge's new message. Then the app
// is started again on the same data: the conversation is whole with its read marks, a
// message category is made with two chats moved into it, a long press on its tab sends one
// message to both, and the search finds the peer.

#include "platform/media/AudioRecorder.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/chat/media/ToneSource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

const QString kMiaAsks = QStringLiteral("Hi, are you trading gold today?");
const QString kAnswer = QStringLiteral("Yes, watching 2,000");
const QString kLeoSays = QStringLiteral("Gold just broke 2,050!");
const QString kGroupSend = QStringLiteral("Weekly outlook: gold above 2,050");
const QString kCategoryName = QStringLiteral("Gold desk");

QString chatNote(const char* key) {
    return roads::readNote(QString::fromLatin1(key));
}

// The user's own messages of the conversation on the back end.
QJsonArray ownMessages(const RoadSandbox& sandbox, qint64 chatId, const QString& userId) {
    QJsonArray own;
    for (const QJsonValue& message : roads::messagesOf(sandbox, chatId))
        if (message.toObject().value(QStringLiteral("userIdFrom")).toVariant().toString() == userId)
            own.append(message);
    return own;
}

// Mia writes; the Messages page lists her with the message and its unread count; her row
// opens the conversation, which shows it, and the back end counts it read.
qint64 aMessageIsReceivedAndOpened(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const QJsonObject sent = sandbox
                                 .control("POST", QStringLiteral("chat/send"),
                                          {{"fromUserId", roads::kMiaUserId}, {"toUserId", userId}, {"content", kMiaAsks}})
                                 .toObject();
    const qint64 chatId = qint64(sent.value(QStringLiteral("chatId")).toDouble());
    EXPECT_GT(chatId, 0);
    roads::openTheMessagesPage(app);
    if (::testing::Test::HasFatalFailure())
        return 0;
    EXPECT_TRUE(app.waitForText(roads::kMiaName));
    EXPECT_TRUE(app.waitForText(kMiaAsks));
    app.screenshot(QStringLiteral("road-chat-messages.png"));
    roads::openTheChat(app, roads::kMiaName);
    if (::testing::Test::HasFatalFailure())
        return 0;
    EXPECT_TRUE(app.waitForText(kMiaAsks));
    EXPECT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& row : roads::conversationsOf(sandbox, userId))
            if (qint64(row.toObject().value(QStringLiteral("chatId")).toDouble()) == chatId)
                return row.toObject().value(QStringLiteral("unreadCount")).toInt() == 0;
        return false;
    })) << "the opened conversation is still unread on the back end";
    return chatId;
}

// The answer typed and sent with the keyboard's Send key: shown, and held once by the back
// end as the user's.
void theMessageIsAnswered(RoadApp& app, const RoadSandbox& sandbox, qint64 chatId, const QString& userId) {
    roads::typeAndSend(app, kAnswer);
    ASSERT_TRUE(app.waitForText(kAnswer));
    ASSERT_TRUE(RoadApp::waitFor([&] { return roads::countOf(ownMessages(sandbox, chatId, userId), "TEXT", kAnswer) == 1; }))
        << "the back end does not hold the answer once";
    EXPECT_FALSE(app.showsText(QStringLiteral("Not sent. Tap to retry.")));
    app.screenshot(QStringLiteral("road-chat-answered.png"));
}

// The picture of the pictures folder, from the input bar's album: shown in the conversation,
// held by the back end as an upload of its own at the picture's size.
void aPictureIsSent(RoadApp& app, const RoadSandbox& sandbox, qint64 chatId, const QString& userId) {
    roads::sendThePicture(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(RoadApp::waitFor([&] { return roads::countOf(ownMessages(sandbox, chatId, userId), "IMAGE") == 1; }))
        << "the back end holds no picture of the user";
    for (const QJsonValue& value : ownMessages(sandbox, chatId, userId)) {
        const QJsonObject message = value.toObject();
        if (message.value(QStringLiteral("fileType")).toString() != QLatin1String("IMAGE"))
            continue;
        EXPECT_TRUE(message.value(QStringLiteral("fileUrl"))
                        .toString()
                        .startsWith(QStringLiteral("http://127.0.0.1:%1/uploads/").arg(sandbox.httpPort())))
            << message.value(QStringLiteral("fileUrl")).toString().toStdString();
        EXPECT_EQ(message.value(QStringLiteral("imageWidth")).toInt(), 320);
        EXPECT_EQ(message.value(QStringLiteral("imageHeight")).toInt(), 240);
    }
    EXPECT_TRUE(RoadApp::waitFor([&] { return roads::picturesShown(app) == 1; })) << "the conversation shows no picture";
    app.screenshot(QStringLiteral("road-chat-picture.png"));
}

// Three seconds counted by the recording bar, then sent: a voice row with the back end's
// duration (whole seconds recorded, the last one begun not counted), an AMR upload on the
// back end.
void aVoiceNoteIsSent(RoadApp& app, const RoadSandbox& sandbox, qint64 chatId, const QString& userId) {
    roads::recordAVoiceNote(app);
    if (::testing::Test::HasFatalFailure())
        return;
    QJsonObject voice;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& value : ownMessages(sandbox, chatId, userId))
            if (value.toObject().value(QStringLiteral("fileType")).toString() == QLatin1String("AUDIO"))
                voice = value.toObject();
        return !voice.isEmpty();
    })) << "the back end holds no voice note of the user";
    EXPECT_EQ(roads::countOf(ownMessages(sandbox, chatId, userId), "AUDIO"), 1);
    const int seconds = voice.value(QStringLiteral("audioDuration")).toInt();
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 3);
    EXPECT_TRUE(voice.value(QStringLiteral("fileUrl")).toString().endsWith(QStringLiteral(".amr")))
        << voice.value(QStringLiteral("fileUrl")).toString().toStdString();
    EXPECT_TRUE(app.waitForText(QStringLiteral("%1''").arg(seconds)));
    app.screenshot(QStringLiteral("road-chat-voice.png"));
}

// Mia reads the conversation: the mark shows beside the time of each of the user's three
// messages, live; the back end holds them read.
void thePeerReadsThem(RoadApp& app, const RoadSandbox& sandbox, qint64 chatId, const QString& userId) {
    EXPECT_EQ(roads::readMarksShown(app), 0);
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("chat/read"), {{"userId", roads::kMiaUserId}, {"chatId", chatId}})
                     .isUndefined());
    for (const QJsonValue& message : ownMessages(sandbox, chatId, userId))
        EXPECT_EQ(message.toObject().value(QStringLiteral("messageAckStatus")).toString(), QStringLiteral("READ"));
    EXPECT_TRUE(RoadApp::waitFor([&] { return roads::readMarksShown(app) == 3; }))
        << roads::readMarksShown(app) << " read marks show";
    EXPECT_TRUE(roads::showsTheReadMarkOf(app, kAnswer));
    app.screenshot(QStringLiteral("road-chat-read.png"));
}

// Leo writes in the seeded lounge: the Messages page shows it as the lounge's last message,
// the lounge shows it, and the back end counts it read.
void aGroupMessageIsSeen(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const qint64 lounge = roads::chatIdNamed(sandbox, userId, roads::kLoungeName);
    ASSERT_GT(lounge, 0) << "the new user is in no " << roads::kLoungeName.toStdString();
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("chat/send"),
                                 {{"fromUserId", roads::kLeoUserId}, {"chatId", lounge}, {"content", kLeoSays}})
                     .isUndefined());
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINMessagePagerViewControllerzqv"); }));
    ASSERT_TRUE(app.waitForText(kLeoSays));
    roads::openTheChat(app, roads::kLoungeName);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(app.waitForText(kLeoSays));
    EXPECT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& row : roads::conversationsOf(sandbox, userId))
            if (qint64(row.toObject().value(QStringLiteral("chatId")).toDouble()) == lounge)
                return row.toObject().value(QStringLiteral("unreadCount")).toInt() == 0;
        return false;
    })) << "the opened lounge is still unread on the back end";
    app.screenshot(QStringLiteral("road-chat-lounge.png"));
}

// Mia's conversation after the restart: her message, the answer, the picture and the voice
// note, each of the user's three with its read mark.
void theConversationIsWhole(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const qint64 chatId = chatNote("miaChatId").toLongLong();
    const int seconds = chatNote("voiceSeconds").toInt();
    ASSERT_TRUE(app.waitForText(QStringLiteral("[Voice]")));
    roads::openTheChat(app, roads::kMiaName);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(app.waitForText(kMiaAsks));
    EXPECT_TRUE(app.waitForText(kAnswer));
    EXPECT_TRUE(app.waitForText(QStringLiteral("%1''").arg(seconds)));
    EXPECT_TRUE(RoadApp::waitFor([&] { return roads::picturesShown(app) == 1; })) << "the conversation shows no picture";
    EXPECT_TRUE(RoadApp::waitFor([&] { return roads::readMarksShown(app) == 3; }))
        << roads::readMarksShown(app) << " read marks show";
    EXPECT_EQ(ownMessages(sandbox, chatId, userId).size(), 3);
    app.screenshot(QStringLiteral("road-chat-relaunched.png"));

    // This launch's device has no microphone: the microphone tells so, no recording bar
    // counts, and nothing is sent.
    roads::tapTheMicrophone(app);
    EXPECT_TRUE(app.waitForText(QStringLiteral("The recorder could not be started")));
    EXPECT_FALSE(app.showsText(QStringLiteral("00:00")));
    EXPECT_FALSE(app.showsText(QStringLiteral("00:01")));
    app.screenshot(QStringLiteral("road-chat-no-microphone.png"));
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("The recorder could not be started")); }))
        << "the notice stays";
    EXPECT_EQ(ownMessages(sandbox, chatId, userId).size(), 3);
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINMessagePagerViewControllerzqv"); }));
}

// The ⊕ menu's "Manage message groups", "New group" with its name and Mia's and Support's
// chats: the category's tab lists the two, and the back end holds them in it.
qint64 aCategoryIsMadeWithTwoChats(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    QWidget* more = roads::reachableNamed(app, QStringLiteral("moreButton"));
    EXPECT_TRUE(more) << "the Messages page shows no menu button";
    if (!more)
        return 0;
    app.tap(more);
    EXPECT_TRUE(app.tap(QStringLiteral("Manage message groups")));
    EXPECT_TRUE(app.tap(QStringLiteral("New group")));
    EXPECT_TRUE(app.typeInto(QStringLiteral("Enter a group name"), kCategoryName));
    EXPECT_TRUE(app.tap(QStringLiteral("Add chats"), true));
    EXPECT_TRUE(app.tap(roads::kMiaName));
    EXPECT_TRUE(app.tap(roads::kSupportName));
    app.screenshot(QStringLiteral("road-chat-category-chats.png"));
    EXPECT_TRUE(app.tap(QStringLiteral("Confirm")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("2 chats selected")));
    EXPECT_TRUE(app.tap(QStringLiteral("Confirm")));
    // The managing page lists the new category.
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINMessageManageGroupViewControllerzqv"); }));
    EXPECT_TRUE(app.waitForText(kCategoryName));
    if (::testing::Test::HasFailure())
        return 0;
    qint64 categoryId = 0;
    for (const QJsonValue& value : roads::categoriesOf(sandbox, userId))
        if (value.toObject().value(QStringLiteral("name")).toString() == kCategoryName) {
            categoryId = qint64(value.toObject().value(QStringLiteral("chatCategoryId")).toDouble());
            EXPECT_EQ(value.toObject().value(QStringLiteral("chatCount")).toInt(), 2);
        }
    EXPECT_GT(categoryId, 0) << "the back end holds no category " << kCategoryName.toStdString();
    QStringList inIt;
    for (const QJsonValue& row : roads::conversationsIn(sandbox, userId, categoryId))
        inIt.append(row.toObject().value(QStringLiteral("name")).toString());
    inIt.sort();
    EXPECT_EQ(inIt, (QStringList{roads::kMiaName, roads::kSupportName}));

    app.goBack();
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINMessagePagerViewControllerzqv"); }));
    EXPECT_TRUE(app.tap(kCategoryName));
    EXPECT_TRUE(app.waitForText(roads::kMiaName));
    EXPECT_TRUE(app.waitForText(roads::kSupportName));
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.showsText(roads::kLoungeName); })) << "the lounge is listed in the category";
    app.screenshot(QStringLiteral("road-chat-category.png"));
    return categoryId;
}

// A long press on the category's tab, its "Group send", both chats picked and one message
// typed: each chat holds it once on the back end.
void aGroupSendReachesBoth(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    QWidget* tab = app.shown(kCategoryName);
    ASSERT_TRUE(tab);
    app.finger().longPress(tab);
    RoadApp::settle();
    ASSERT_TRUE(app.tap(QStringLiteral("Group send")));
    ASSERT_TRUE(app.waitForText(roads::kMiaName));
    ASSERT_TRUE(app.waitForText(roads::kSupportName));
    EXPECT_FALSE(app.showsText(roads::kLoungeName)) << "a group send offers a group chat";
    ASSERT_TRUE(app.tap(QStringLiteral("Select all")));
    app.screenshot(QStringLiteral("road-chat-group-send-picked.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("You are sending a message to 2 chats")));
    roads::typeAndSend(app, kGroupSend);
    if (::testing::Test::HasFatalFailure())
        return;
    const qint64 mia = roads::chatIdNamed(sandbox, userId, roads::kMiaName);
    const qint64 support = roads::chatIdNamed(sandbox, userId, roads::kSupportName);
    for (const qint64 chatId : {mia, support})
        EXPECT_TRUE(RoadApp::waitFor([&] { return roads::countOf(ownMessages(sandbox, chatId, userId), "TEXT", kGroupSend) == 1; }))
            << "chat " << chatId << " does not hold the group send once";
    EXPECT_EQ(roads::countOf(roads::messagesOf(sandbox, roads::chatIdNamed(sandbox, userId, roads::kLoungeName)), "TEXT", kGroupSend), 0);
    app.screenshot(QStringLiteral("road-chat-group-send.png"));
}

// The chat list's search field: "Mia" finds Mia Chen, whose row opens her conversation with
// the group send as its last message.
void theSearchFindsThePeer(RoadApp& app) {
    while (app.pageOnTopName() != QLatin1String("OVRINMessagePagerViewControllerzqv")) {
        const QString before = app.pageOnTopName();
        app.goBack();
        ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != before; })) << "stuck on " << before.toStdString();
    }
    ASSERT_TRUE(app.tap(QStringLiteral("All chats")));
    roads::tapTheSearchMagnifier(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != QLatin1String("OVRINMessagePagerViewControllerzqv"); }))
        << "the magnifier opened no search";
    ASSERT_TRUE(app.typeInto(QStringLiteral("ID/Name/Group"), QStringLiteral("Mia")));
    roads::pressTheReturnKey(app);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Contacts")));
    ASSERT_TRUE(app.waitForText(roads::kMiaName));
    EXPECT_FALSE(app.showsText(roads::kSupportName));
    app.screenshot(QStringLiteral("road-chat-search.png"));
    roads::openTheChat(app, roads::kMiaName);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(app.waitForText(kGroupSend));
    EXPECT_TRUE(app.waitForText(kAnswer));
}

// A new user on the Messages page, for the steps of the road that meet a defect.
void aNewUserOnTheMessagesPage(RoadApp& app, const RoadSandbox& sandbox) {
    ASSERT_TRUE(app.launch());
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::openTheMessagesPage(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.waitForText(roads::kLoungeName));
}

} // namespace

// The first launch: a new user receives, answers, sends a picture and a voice note, sees
// them read, and sees the lounge's new message.
ROAD_LAUNCH(ChatRoad_firstLaunch) {
    roads::putAPictureInThePicturesFolder();
    // The launch's microphone hears a tone.
    platform::AudioRecorder::setInputFactory(
        [](const platform::PcmFormat& format) { return std::make_unique<chattest::ToneSource>(format); });
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = chatNote("userId");
    const qint64 chatId = aMessageIsReceivedAndOpened(app, sandbox, userId);
    if (::testing::Test::HasFailure())
        return;
    roads::writeNote(QStringLiteral("miaChatId"), QString::number(chatId));
    theMessageIsAnswered(app, sandbox, chatId, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    aPictureIsSent(app, sandbox, chatId, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    aVoiceNoteIsSent(app, sandbox, chatId, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    for (const QJsonValue& value : ownMessages(sandbox, chatId, userId))
        if (value.toObject().value(QStringLiteral("fileType")).toString() == QLatin1String("AUDIO"))
            roads::writeNote("voiceSeconds", QString::number(value.toObject().value(QStringLiteral("audioDuration")).toInt()));
    thePeerReadsThem(app, sandbox, chatId, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    aGroupMessageIsSeen(app, sandbox, userId);
}

// The relaunch on the same data: the conversation whole, a category, a group send, search.
ROAD_LAUNCH(ChatRoad_relaunch) {
    // A device without a microphone: its input gives no sound at all.
    platform::AudioRecorder::setInputFactory([](const platform::PcmFormat&) { return std::unique_ptr<QIODevice>(); });
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisement(app);
    roads::openTheMessagesPage(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = chatNote("userId");
    theConversationIsWhole(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    aCategoryIsMadeWithTwoChats(app, sandbox, userId);
    if (::testing::Test::HasFailure())
        return;
    aGroupSendReachesBoth(app, sandbox, userId);
    if (::testing::Test::HasFailure())
        return;
    theSearchFindsThePeer(app);
}

// A tap on the chat list's search field itself opens the search, as its magnifier does.
ROAD_LAUNCH(ChatRoad_searchFieldTapped) {
    RoadApp app;
    RoadSandbox sandbox;
    aNewUserOnTheMessagesPage(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.typeInto(QStringLiteral("ID/Name/Group"), {}));
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINChatSearchViewControllerzqv"); }))
        << "a tap on the search field left " << app.pageOnTopName().toStdString() << " on top";
}

// The chat list's last message of the lounge shows its face, not the face's code.
ROAD_LAUNCH(ChatRoad_facesInTheChatList) {
    RoadApp app;
    RoadSandbox sandbox;
    aNewUserOnTheMessagesPage(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.waitForText(QStringLiteral("Remember your stops, everyone"), true));
    EXPECT_FALSE(app.showsText(QStringLiteral("[emo&3;]"), true)) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
}

// Each message of the lounge names its sender beside the avatar.
ROAD_LAUNCH(ChatRoad_groupSendersNamed) {
    RoadApp app;
    RoadSandbox sandbox;
    aNewUserOnTheMessagesPage(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::openTheChat(app, roads::kLoungeName);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.waitForText(QStringLiteral("Watching EURUSD into the data release this afternoon.")));
    EXPECT_TRUE(app.showsText(QStringLiteral("Leo Park"), true)) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(app.showsText(QStringLiteral("Mia Chen"), true));
}

// Mia sends a file: its card names it in the app's language, and one tap opens it.
ROAD_LAUNCH(ChatRoad_aFileOpensOnTheFirstTap) {
    RoadApp app;
    RoadSandbox sandbox;
    aNewUserOnTheMessagesPage(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString notes = QStringLiteral("http://127.0.0.1:%1/media/chat/files/notes.txt").arg(sandbox.httpPort());
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("chat/send"),
                              {{"fromUserId", roads::kMiaUserId}, {"toUserId", chatNote("userId")}, {"fileType", "FILE"},
                               {"fileUrl", notes}, {"extension", R"({"n":"notes.txt","s":70})"}})
                     .isUndefined());
    ASSERT_TRUE(app.waitForText(roads::kMiaName));
    roads::openTheChat(app, roads::kMiaName);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.waitForText(QStringLiteral("notes.txt")));
    EXPECT_TRUE(app.showsText(QStringLiteral("Not downloaded"))) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-chat-file.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("notes.txt")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Trading notes"), true)) << "one tap opens the file";
    app.screenshot(QStringLiteral("road-chat-file-opened.png"));
}

TEST(ChatRoad, ReceiveAnswerPictureVoiceReadGroupRelaunchCategoryGroupSendSearch) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_firstLaunch")));
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_relaunch")));
}

// A tap on the chat list's search field opens the search, as its magnifier does.
TEST(ChatRoad, ATapOnTheSearchFieldOpensTheSearch) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_searchFieldTapped")));
}

// Known defect being mended: the chat list's preview shows a face's code ("[emo&3;]") as text.
TEST(ChatRoad, DISABLED_TheChatListShowsFacesNotTheirCodes) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_facesInTheChatList")));
}

// Group messages name their senders over the bubbles.
TEST(ChatRoad, GroupMessagesNameTheirSenders) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_groupSendersNamed")));
}

// A file received opens on its first tap, its card in the app's language.
TEST(ChatRoad, AFileOpensOnTheFirstTap) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("ChatRoad_aFileOpensOnTheFirstTap")));
}
