// The catch-up by the server's order, against the back end: a conversation's synced span
// starts with its newest page, grows with each message that arrives right above it, reaches
// down with older pages, and a message further up fills the hole it shows by asking for
// everything after the span, by place.

#include "chat/core/service/ChatCatchUp.h"
#include "tests/chat/ChatTestSupport.h"

#include <gtest/gtest.h>

using chattest::ChatPeer;
using SyncedSpan = ChatMessageStore::SyncedSpan;
using testing_support::spinUntil;

namespace {

class ChatCatchUpByPlace : public chattest::ChatSandboxSuite {
protected:
    // A message the peer sends, as the server stored it.
    static OVRINChatMessageDataModelzqv peerMessage(const ChatPeer& peer, qint64 chatId, const QString& content) {
        QJsonObject args{{"content", content}};
        if (chatId)
            args.insert("chatId", chatId);
        else
            args.insert("toImUserId", ownImUserId());
        return platform::modelFromJson<OVRINChatMessageDataModelzqv>(peerSends(peer, args));
    }
    static std::string spanOf(qint64 chatId) {
        const std::optional<SyncedSpan> span = ChatMessageStore::shared().syncedSpan(chatId);
        return span ? QStringLiteral("%1..%2").arg(span->low).arg(span->high).toStdString() : std::string("none");
    }
    static bool stored(const OVRINChatMessageDataModelzqv& message) {
        return ChatMessageStore::shared().rowWithId(message.id).has_value();
    }
    // Runs a catch-up and waits for its end.
    static bool caughtUp(ChatCatchUp& catchUp, qint64 chatId) {
        std::optional<bool> reached;
        catchUp.catchUp(chatId, [&reached](bool newest) { reached = newest; });
        return spinUntil([&] { return reached.has_value(); }, 10000) && *reached;
    }
    // The places asked after in the catch-up requests the back end saw.
    static QStringList placesAskedAfter() {
        QStringList after;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == "/chat/getHistoryMessageListReverse")
                after.append(request.toObject().value("params").toObject().value("afterSeq").toVariant().toString());
        return after;
    }
};

} // namespace

// Nothing known: the newest page starts the span (all of a short conversation). A message
// right above it grows it without a request; one further up asks for what came after the
// span and fills the hole; a message arriving twice changes nothing.
TEST_F(ChatCatchUpByPlace, TheSpanGrowsWithEachNextMessageAndAHoleIsFilledAtOnce) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const qint64 chatId = peerMessage(peer, 0, "one").chatId;
    peerMessage(peer, chatId, "two");
    ChatCatchUp catchUp;
    QList<std::pair<QStringList, bool>> reports;
    QObject::connect(&catchUp, &ChatCatchUp::caughtUp, [&](qint64 chat, const ChatCatchUp::Records& messages, bool restarted) {
        QStringList contents;
        for (const auto& message : messages)
            contents.append(message.content);
        if (chat == chatId)
            reports.append({contents, restarted});
    });
    EXPECT_EQ(spanOf(chatId), "none");
    ASSERT_TRUE(caughtUp(catchUp, chatId));
    EXPECT_EQ(spanOf(chatId), "1..2") << "a short newest page is the whole conversation";
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.first(), std::make_pair(QStringList({"one", "two"}), true));

    sandbox().control("DELETE", "api/requests");
    const OVRINChatMessageDataModelzqv three = peerMessage(peer, chatId, "three");
    EXPECT_EQ(three.seq, 3);
    ASSERT_TRUE(catchUp.received(three));
    EXPECT_EQ(spanOf(chatId), "1..3");
    EXPECT_FALSE(catchUp.isCatchingUp(chatId));

    const OVRINChatMessageDataModelzqv four = peerMessage(peer, chatId, "four (missed)");
    const OVRINChatMessageDataModelzqv five = peerMessage(peer, chatId, "five");
    ASSERT_TRUE(catchUp.received(five));
    EXPECT_TRUE(stored(five)) << "kept at once";
    EXPECT_EQ(spanOf(chatId), "1..3") << "not over the hole";
    EXPECT_TRUE(catchUp.isCatchingUp(chatId));
    ASSERT_TRUE(spinUntil([&] { return stored(four); }, 10000));
    ASSERT_TRUE(spinUntil([&] { return !catchUp.isCatchingUp(chatId); }, 10000));
    EXPECT_EQ(spanOf(chatId), "1..5");
    EXPECT_EQ(placesAskedAfter(), QStringList({"3"})) << "after the span, by place";
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last(), std::make_pair(QStringList({"four (missed)", "five"}), false));

    ASSERT_TRUE(catchUp.received(five));
    EXPECT_FALSE(catchUp.isCatchingUp(chatId));
    EXPECT_EQ(spanOf(chatId), "1..5");
    EXPECT_EQ(ChatMessageStore::shared().findWithChatId(chatId, 1e15, 100).size(), 5);
}

// The user's own message whose place shows that the peer wrote meanwhile: the peer's
// message is fetched. A message deleted on the server is no hole.
TEST_F(ChatCatchUpByPlace, AnOwnSendAfterAMissedMessageFetchesItAndADeletedOneIsNoHole) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const qint64 chatId = peerMessage(peer, 0, "hello").chatId;
    ASSERT_TRUE(caughtUp(ChatCatchUp::shared(), chatId));
    ASSERT_EQ(spanOf(chatId), "1..1");
    const OVRINChatMessageDataModelzqv missed = peerMessage(peer, chatId, "while away");

    OVRINChatListModelzqv chat = privateChatWith(peer);
    chat.chatId = chatId;
    ChatOutbox outbox;
    const auto [outcome, mine] = sendAndWait(outbox, {chat, outgoingText("I am back"), {}, {}, 0});
    ASSERT_EQ(outcome, ChatOutbox::Outcome::Sent) << lastSendError().toStdString();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->seq, 3);
    ASSERT_TRUE(spinUntil([&] { return stored(missed); }, 10000)) << "the hole the own message showed";
    ASSERT_TRUE(spinUntil([&] { return spanOf(chatId) == "1..3"; }, 10000)) << spanOf(chatId);

    // The user deletes a message of theirs; the peer's next one comes right after it.
    const auto [sentOutcome, gone] = sendAndWait(outbox, {chat, outgoingText("oops"), {}, {}, 0});
    ASSERT_EQ(sentOutcome, ChatOutbox::Outcome::Sent);
    ASSERT_TRUE(gone);
    const OVRINResponseResultzqv deleted = await([&](auto done) {
        OVRINChatNetServicezqv::deleteMsgWithId(gone->id, QString::number(chatId), done);
    });
    ASSERT_EQ(deleted.responseCode, 200);
    // As the conversation's delete does, and as if the span had stopped below it.
    ASSERT_TRUE(ChatMessageStore::shared().removeWithId(gone->id));
    ASSERT_TRUE(ChatMessageStore::shared().setSyncedSpan(chatId, {1, 3}));
    sandbox().control("DELETE", "api/requests");
    const OVRINChatMessageDataModelzqv after = peerMessage(peer, chatId, "after the deleted one");
    EXPECT_EQ(after.seq, 5);
    ASSERT_TRUE(ChatCatchUp::shared().received(after));
    ASSERT_TRUE(spinUntil([&] { return spanOf(chatId) == "1..5"; }, 10000)) << spanOf(chatId);
    EXPECT_EQ(placesAskedAfter(), QStringList({"3"})) << "one look after the span, which answers over the deleted place";
}

// A conversation longer than the newest page: the span starts at the page's oldest place
// and reaches down with the older page the server answers below it; a page below another
// place leaves it alone.
TEST_F(ChatCatchUpByPlace, OlderPagesReachTheSpanDown) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const qint64 chatId = peerMessage(peer, 0, "m1").chatId;
    for (int i = 2; i <= 25; ++i)
        peerMessage(peer, chatId, QStringLiteral("m%1").arg(i));
    ASSERT_TRUE(caughtUp(ChatCatchUp::shared(), chatId));
    ASSERT_EQ(spanOf(chatId), "6..25");

    const auto older = [&](double before, int count) {
        const OVRINResponseResultzqv page = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(
                OVRINModelClass::of<OVRINChatMessageDataModelzqv>(), QString::number(chatId), count, before, done);
        });
        const auto* records = page.responseDataAs<QList<OVRINChatMessageDataModelzqv>>();
        return records ? *records : QList<OVRINChatMessageDataModelzqv>{};
    };
    const auto bottom = ChatMessageStore::shared().findWithChatId(chatId, 1e15, 100, 6).last();
    ASSERT_EQ(bottom.seq, 6);
    ASSERT_TRUE(ChatCatchUp::shared().keepOlder(chatId, 3, older(bottom.sendTime, 2), 2));
    EXPECT_EQ(spanOf(chatId), "6..25") << "an anchor below the span vouches for nothing";
    ASSERT_TRUE(ChatCatchUp::shared().keepOlder(chatId, 6, older(bottom.sendTime, 3), 3));
    EXPECT_EQ(spanOf(chatId), "3..25");
    const auto third = ChatMessageStore::shared().findWithChatId(chatId, 1e15, 100, 3).last();
    ASSERT_TRUE(ChatCatchUp::shared().keepOlder(chatId, 3, older(third.sendTime, 100), 100));
    EXPECT_EQ(spanOf(chatId), "1..25") << "a short page reaches the first place";
}

// Catch-ups of one conversation asked for while one runs make one more run, and each is
// told when the run that answers it ends.
TEST_F(ChatCatchUpByPlace, CatchUpsAskedForMeanwhileMakeOneMoreRun) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const qint64 chatId = peerMessage(peer, 0, "first").chatId;
    ChatCatchUp catchUp;
    ASSERT_TRUE(caughtUp(catchUp, chatId));
    sandbox().control("DELETE", "api/requests");
    int done = 0;
    for (int i = 0; i < 3; ++i)
        catchUp.catchUp(chatId, [&done](bool reached) { done += reached ? 1 : 0; });
    ASSERT_TRUE(spinUntil([&] { return done == 3; }, 10000));
    EXPECT_EQ(placesAskedAfter(), QStringList({"1", "1"}));
}
