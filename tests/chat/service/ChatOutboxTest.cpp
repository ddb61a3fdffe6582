/*
 * Drives ChatOutbox against the sandbox server and compares the outcome reported, the pending rows
 * in ChatMessageStore and what the server stored. A sent message leaves no pending row, a waiting
 * one keeps its row until resendWaiting or retry gets it through, and a refused one keeps its row
 * until it is discarded or a retry succeeds. The rows live in the shared store, not in the outbox
 * object, so a new ChatOutbox can carry on. The client message id in the row stays the same across
 * attempts, which is how a repeat ends as one stored message.
 */
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/media/WavFile.h"
#include "tests/chat/ChatTestSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using Outcome = ChatOutbox::Outcome;
using testing_support::spinUntil;

namespace {

class ChatExchange : public chattest::ChatSandboxSuite {
protected:
    // Each match adds one. After a resend, 0 would mean a lost message and 2 a duplicate.
    static int countWithClientId(qint64 chatId, const QString& clientMsgId) {
        int count = 0;
        for (const QJsonValue& message : serverMessages(chatId))
            count += message.toObject().value("clientMsgId").toString() == clientMsgId;
        return count;
    }
};

} // namespace

TEST_F(ChatExchange, TextGoesOutAndTheReplyComesBackIntoTheStore) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    ChatOutbox outbox;
    const auto [outcome, stored] = sendAndWait(outbox, {privateChatWith(peer), outgoingText("Hello Mia"), {}, {}, 0});
    ASSERT_EQ(outcome, Outcome::Sent) << lastSendError().toStdString();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->u_isSender());
    EXPECT_FALSE(stored->clientMsgId.isEmpty());
    EXPECT_EQ(ChatMessageStore::shared().pendingMessages().size(), 0);
    ASSERT_TRUE(ChatMessageStore::shared().rowWithId(stored->id));

    // The reply names only the conversation; the server works out the receiver.
    const QJsonObject reply = peerSends(peer, {{"chatId", double(stored->chatId)}, {"content", "Hi! How are your trades?"}});
    EXPECT_EQ(qint64(reply.value("imUserIdTo").toDouble()), ownImUserId());
    const OVRINResponseResultzqv history = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(OVRINModelClass::of<OVRINChatMessageDataModelzqv>(),
                                                                          QString::number(stored->chatId), 20, -1, done);
    });
    const auto* page = history.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
    ASSERT_TRUE(page && page->size() == 2);
    // The page holds the user's own message too, which the send already put in the store. Saving
    // updates that row instead of adding one, so the conversation has 2 rows afterwards, not 3.
    ASSERT_TRUE(ChatMessageStore::shared().saveOrUpdate(*page));
    // 1e15 as a time in milliseconds lies tens of thousands of years ahead, so it shuts nothing
    // out.
    const auto local = ChatMessageStore::shared().findWithChatId(stored->chatId, 1e15, 100);
    ASSERT_EQ(local.size(), 2);
    EXPECT_EQ(local.first().content, "Hi! How are your trades?");
    EXPECT_FALSE(local.first().u_isSender());
    EXPECT_TRUE(local.last().u_isSender());
}

TEST_F(ChatExchange, APictureIsUploadedThenSentWithItsSize) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString path = OVRINMediaManagerzqv::sharedManager().saveImage(picture);
    OVRINChatMessageDataModelzqv record;
    record.setFileType(TypePic);
    record.imageWidth = 64;
    record.imageHeight = 32;
    ChatOutbox outbox;
    // The fields are the conversation, the record, the extra parameters, the local file and the
    // upload type. The file path is what makes this send upload first; text sends leave it empty.
    const auto [outcome, stored] = sendAndWait(
        outbox, {privateChatWith(peer), record, {{"imageWidth", 64}, {"imageHeight", 32}}, path, OVRINImageUploadTypeChatMessageImage});
    ASSERT_EQ(outcome, Outcome::Sent) << lastSendError().toStdString();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->fileUrl.startsWith("http")) << stored->fileUrl.toStdString();
    EXPECT_EQ(stored->imageWidth, 64);
    // A picture this small is laid out at its own size, not scaled.
    EXPECT_EQ(stored->messageFrame().picViewF().size(), QSizeF(64, 32));

    // What the receiver sees: the message on its side and the picture behind the address.
    const QJsonObject theirs = serverMessages(stored->chatId).last().toObject();
    EXPECT_EQ(theirs.value("fileType").toString(), "IMAGE");
    // Emptied so that the picture has to come from the server; a copy kept from sending would
    // prove nothing about the upload.
    OVRINMediaManagerzqv::sharedManager().clearCaches();
    std::optional<QImage> fetched;
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(theirs.value("fileUrl").toString(),
                                                                      [&](const QImage& image) { fetched = image; });
    ASSERT_TRUE(spinUntil([&] { return fetched.has_value(); }, 10000));
    EXPECT_EQ(fetched->size(), QSize(64, 32));
    EXPECT_EQ(fetched->pixelColor(5, 5), QColor(10, 200, 30));
}

// The voice road: a tone recorded as WAV, converted to AMR, uploaded and sent; the
// receiver fetches the AMR by its address, decodes it and gets the same length.
TEST_F(ChatExchange, AVoiceNoteTravelsAsAmrAndDecodesToTheSameLength) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const QString wav = OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("1700000001"));
    platform::PcmFormat format;
    ASSERT_TRUE(platform::WavFile::write(wav, format, chattest::toneSamples(8000, 2.5)));
    const QString amr = QFileInfo(wav).path() + "/1700000001.amr";
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    OVRINChatMessageDataModelzqv record;
    record.setFileType(TypeVoice);
    // The message carries whole seconds while the tone lasts 2.5, so this number and the length of
    // the decoded sound are checked apart.
    record.audioDuration = 2;
    ChatOutbox outbox;
    const auto [outcome, stored] =
        sendAndWait(outbox, {privateChatWith(peer), record, {{"audioDuration", 2}}, amr, OVRINImageUploadTypeChatMessageAudio});
    ASSERT_EQ(outcome, Outcome::Sent) << lastSendError().toStdString();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->audioDuration, 2);

    std::optional<QString> local;
    OVRINRecordManagerzqv::shareManager().ovrin_getAuidoPathWithFileUrl(stored->fileUrl, [&](const QString& p) { local = p; });
    ASSERT_TRUE(spinUntil([&] { return local.has_value(); }, 10000));
    ASSERT_FALSE(local->isNull());
    // Were this the sender's own file, decoding it would say nothing about what the server keeps.
    EXPECT_NE(*local, amr);
    const QString played = QFileInfo(*local).path() + "/" + QFileInfo(*local).completeBaseName() + ".wav";
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertAmrToWav(*local, played));
    // AMR codes sound in frames of 20 ms: 2.5 s make 125 of them, and the tolerance is one frame.
    EXPECT_NEAR(platform::WavFile::readHeader(played)->durationSeconds(), 2.5, 0.020);
}

// A reply cut off on the way: the server has the message, the app does not know. It stays
// in the outbox, is sent again with the same client id, and the server keeps one.
TEST_F(ChatExchange, ALostAnswerIsSentAgainAndStoredOnce) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    // Cuts off the body of one answer only. The server has handled the request by then, and the
    // resend goes through untouched.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg"}, {"count", 1}}));
    ChatOutbox outbox;
    const auto [first, none] = sendAndWait(outbox, {privateChatWith(peer), outgoingText("once"), {}, {}, 0});
    EXPECT_EQ(first, Outcome::Waiting);
    EXPECT_FALSE(none);
    const QList<OVRINChatPendingMessagezqv> waiting = ChatMessageStore::shared().pendingMessages();
    ASSERT_EQ(waiting.size(), 1);
    const QString clientMsgId = waiting.first().clientMsgId;

    bool sent = false;
    QObject::connect(&outbox, &ChatOutbox::messageSent, &outbox, [&] { sent = true; });
    outbox.resendWaiting();
    ASSERT_TRUE(spinUntil([&] { return sent; }, 10000));
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
    // The sender never got the chat id, as the answer was lost, so the conversation is looked up
    // from the peer's side.
    const qint64 chatId = qint64(sandbox().control("GET", "chat/conversations?userId=" + peer.userId).toArray().first().toObject().value("chatId").toDouble());
    EXPECT_EQ(countWithClientId(chatId, clientMsgId), 1);
    // Two requests and one stored copy: the repeat did reach the server and was recognised there.
    EXPECT_EQ(requestPaths().count("/chat/sendMsg"), 2);
}

// The app is killed after the server stored the message and before the answer came: the
// next run finds it in the outbox and the server still keeps one.
TEST_F(ChatExchange, AMessageSurvivesAKilledAppWithoutADuplicate) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg"}, {"count", 1}}));
    QString clientMsgId;
    {
        // Destroyed at the end of the block, which takes the first outbox's own state with it;
        // what the next run can go by is the pending row.
        auto app = std::make_unique<ChatOutbox>();
        const auto [outcome, stored] = sendAndWait(*app, {privateChatWith(peer), outgoingText("survivor"), {}, {}, 0});
        EXPECT_EQ(outcome, Outcome::Waiting);
        // value(0) gives an empty record where first() would assert on an empty list; the check
        // after the block then reports it.
        clientMsgId = ChatMessageStore::shared().pendingMessages().value(0).clientMsgId;
    }
    ASSERT_FALSE(clientMsgId.isEmpty());
    relaunchSession();
    // resendWaiting finds the row through the store, so the store has to be open again before the
    // next outbox starts.
    ASSERT_TRUE(spinUntil([] { return ChatMessageStore::shared().isOpen(); }));
    ChatOutbox nextRun;
    bool sent = false;
    QObject::connect(&nextRun, &ChatOutbox::messageSent, &nextRun, [&] { sent = true; });
    nextRun.resendWaiting();
    ASSERT_TRUE(spinUntil([&] { return sent; }, 10000));
    const qint64 chatId = qint64(sandbox().control("GET", "chat/conversations?userId=" + peer.userId).toArray().first().toObject().value("chatId").toDouble());
    EXPECT_EQ(countWithClientId(chatId, clientMsgId), 1);
}

// A voice or picture whose file is gone is a failed send: nothing is uploaded or sent.
TEST_F(ChatExchange, AMissingFileFailsTheSendWithoutAnUpload) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    OVRINChatMessageDataModelzqv record;
    record.setFileType(TypeVoice);
    ChatOutbox outbox;
    QString reason;
    // The outcome alone does not tell why; the reason text comes with this signal.
    QObject::connect(&outbox, &ChatOutbox::messageRefused, &outbox,
                     [&](const OVRINChatPendingMessagezqv&, const QString& why) { reason = why; });
    const auto [outcome, stored] = sendAndWait(
        outbox, {privateChatWith(peer), record, {}, QDir(testing_support::testDataDir()).filePath("gone.amr"),
                 OVRINImageUploadTypeChatMessageAudio});
    // Refused and not Waiting: sending again by itself could not bring the file back.
    EXPECT_EQ(outcome, Outcome::Refused);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(requestPaths().contains("/common/upload"));
    EXPECT_FALSE(requestPaths().contains("/chat/sendMsg"));
    // The failed message is not dropped. Its row stays marked as refused until discard removes it.
    const auto left = ChatMessageStore::shared().pendingMessages();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().sendState(), PendingSendState::Refused);
    EXPECT_TRUE(outbox.discard(left.first().clientMsgId));
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
}

TEST_F(ChatExchange, ARefusalWaitsForTheUserAndARetryGoesOut) {
    signInChatUser();
    ChatOutbox outbox;
    OVRINChatListModelzqv nowhere;
    nowhere.type = OVRINChatListModelzqv::kTypePrivate;
    nowhere.imUserIdTo = 42; // nobody
    const auto [outcome, stored] = sendAndWait(outbox, {nowhere, outgoingText("lost"), {}, {}, 0});
    EXPECT_EQ(outcome, Outcome::Refused);
    const auto refused = ChatMessageStore::shared().pendingMessages();
    ASSERT_EQ(refused.size(), 1);
    // Must pass the refused row by. isSending is asked at once, with no wait in between, so a send
    // started here would still show.
    outbox.resendWaiting();
    EXPECT_FALSE(outbox.isSending(refused.first().clientMsgId)) << "a refused message waits for the user";
    EXPECT_TRUE(outbox.retry(refused.first().clientMsgId));
    // This retry is given no callback, so its end is read from isSending. The receiver is still
    // unknown; what counts is that the retry, and not resendWaiting, made the second request.
    ASSERT_TRUE(spinUntil([&] { return !outbox.isSending(refused.first().clientMsgId); }, 10000));
    EXPECT_EQ(requestPaths().count("/chat/sendMsg"), 2);
}

TEST_F(ChatExchange, NothingIsSentWithoutAnIdentity) {
    // No signInChatUser here, so send gives a false result at once and no request follows.
    ChatOutbox outbox;
    EXPECT_FALSE(outbox.send({OVRINChatListModelzqv{}, outgoingText("x"), {}, {}, 0}));
    EXPECT_FALSE(requestPaths().contains("/chat/sendMsg"));
}

// A group send whose answer is lost waits in the outbox under its client id; sent again,
// every chat has the message once.
TEST_F(ChatExchange, ARetriedGroupSendIsStoredOnceInEveryChat) {
    signInChatUser();
    const ChatPeer first = newPeer();
    const ChatPeer second = newPeer();
    QList<OVRINChatListModelzqv> chats;
    QList<qint64> chatIds;
    for (const ChatPeer* peer : {&first, &second}) {
        // The peer writes first so that the conversation exists and has an id for the batch to
        // name.
        const qint64 chatId = qint64(peerSends(*peer, {{"toImUserId", ownImUserId()}, {"content", "hi"}}).value("chatId").toDouble());
        OVRINChatListModelzqv chat = privateChatWith(*peer);
        chat.chatId = chatId;
        chat.name = peer->userId;
        chats.append(chat);
        chatIds.append(chatId);
    }
    // Counts by text, since the peer's own "hi" is in each conversation too.
    const auto countOf = [](qint64 chatId, const QString& content) {
        int count = 0;
        for (const QJsonValue& message : serverMessages(chatId))
            count += message.toObject().value("content").toString() == content;
        return count;
    };
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg/batch"}, {"count", 1}}));
    ChatOutbox outbox;
    std::optional<ChatOutbox::Outcome> outcome;
    // The conversation in the message is left blank because the targets come in the list. The
    // returned pending message is kept for its client id, which the retry needs.
    const auto pending = outbox.sendToChats({OVRINChatListModelzqv{}, outgoingText("to everyone"), {}, {}, 0}, chats, "0",
                                            [&](ChatOutbox::Outcome o, const OVRINChatPendingMessagezqv&,
                                                const std::optional<OVRINChatMessageDataModelzqv>&) { outcome = o; });
    ASSERT_TRUE(pending);
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }, 10000));
    EXPECT_EQ(*outcome, Outcome::Waiting);
    for (qint64 chatId : chatIds)
        EXPECT_EQ(countOf(chatId, "to everyone"), 1) << "the server stored it before the answer was lost";

    // Without the reset the next wait would end at once on the old Waiting.
    outcome.reset();
    // retry takes a waiting message as well as a refused one, and reports to the callback given
    // here.
    ASSERT_TRUE(outbox.retry(pending->clientMsgId, [&](ChatOutbox::Outcome o, const OVRINChatPendingMessagezqv&,
                                                       const std::optional<OVRINChatMessageDataModelzqv>&) { outcome = o; }));
    ASSERT_TRUE(spinUntil([&] { return outcome.has_value(); }, 10000));
    EXPECT_EQ(*outcome, Outcome::Sent);
    EXPECT_EQ(requestPaths().count("/chat/sendMsg/batch"), 2);
    for (qint64 chatId : chatIds)
        EXPECT_EQ(countOf(chatId, "to everyone"), 1) << "stored once per chat";
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
}
