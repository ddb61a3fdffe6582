/*
 * Runs the conversation screen against a sandbox server, with peers that send through that server
 * and with the shared message store, outbox and chat socket behind the screen. A test signs a user
 * in, has messages put on the server, opens the chat and then compares the screen's rows with the
 * server's records, the store and the log of requested paths. Tests that depend on live pushes
 * wait for the sockets to listen before anything is pushed. Answers, pushes and saves arrive
 * through the event loop, so results are waited for with a limit, while a check made without a
 * wait demands that the result is there at once. The request log, the store and the sandbox's
 * faults are shared state, so the order of clearing, sending and checking matters.
 */
#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageImageCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageQuoteCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageVoiceCellzqv.h"
#include "chat/screens/cells/OVRINICChatSystemCellzqv.h"
#include "chat/screens/conversation/OVRINChatNavigationTitleViewzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

// Seeds conversations through the server rather than by filling the screen or the store, so the
// rows under test have come the whole way. The helpers need a signed-in user, because the messages
// are addressed to ownImUserId().
class ChatConversation : public chattest::ChatScreenSuite {
protected:
    // A conversation with the peer that holds the peer's messages.
    OVRINChatListModelzqv chatWithMessages(const ChatPeer& peer, const QStringList& texts) {
        // Stays 0 when texts is empty, so callers pass at least one text to get a conversation
        // that exists.
        qint64 chatId = 0;
        // Each send's answer names the conversation, and the last answer's id is the one used.
        // JSON numbers are doubles, so the id is read as a double and cast back, which is exact up
        // to 2^53.
        for (const QString& text : texts)
            chatId = qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", text}}).value("chatId").toDouble());
        return serverChat(chatId);
    }
    // A new user's conversation with a new peer that sent the first message, open with the
    // chat sockets listening, the message shown.
    std::shared_ptr<OVRINChatViewControllerzqv> openLiveChat(const QString& first, OVRINChatListModelzqv& chat) {
        // Signing in comes first because the peer's message needs the user's IM id as its target.
        // The chat is handed back through the out parameter, since the return value is the screen.
        signInChatUser();
        chat = chatWithMessages(newPeer(), {first});
        // ASSERT_ macros cannot be used in a function that returns a value, so a failure here does
        // not stop the helper. Callers check HasFailure() straight after the call and end the test
        // there.
        EXPECT_TRUE(socketsListening());
        auto screen = openChat(chat);
        EXPECT_TRUE(spinUntil([&] { return shows(*screen, first); }, 10000));
        return screen;
    }
};

} // namespace

// First visit: the server's first page, saved to the store. Next visit: the store at once,
// then only what is newer from the server.
TEST_F(ChatConversation, HistoryComesFromTheServerFirstAndFromTheStoreAfterwards) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"one", "two", "three"});
    auto screen = openChat(chat);
    // Compares the whole list, so order and duplicates count as well. Date rows do not appear in
    // contents(): the next check finds one at the top of the data source while this list has just
    // the three texts.
    ASSERT_TRUE(spinUntil([&] { return contents(*screen) == QStringList({"one", "two", "three"}); }, 10000));
    EXPECT_EQ(screen->dataSource().first().fileType, TypeDate) << "the list starts with a date row";
    EXPECT_TRUE(requestPaths().contains("/chat/getHistoryMessage"));
    // The page is saved in the background after it is shown, so a look into the store without this
    // wait could find fewer than three messages.
    ChatMessageStore::shared().waitForBackgroundSaves();
    EXPECT_EQ(ChatMessageStore::shared().findWithChatId(chat.chatId, 1e15, 100).size(), 3);
    render("chat_conversation_text.png");

    // The screen is closed before "four" is sent, so that message can reach the second visit only
    // by way of the server.
    nav->popViewController(false);
    settle();
    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "four"}});
    // Empties the request log so that the paths checked below belong to the second visit. The
    // first visit's getHistoryMessage would otherwise still be listed and fail the check that no
    // first page was asked for.
    sandbox().control("DELETE", "api/requests");
    auto again = openChat(chat);
    // Read with no wait after opening, so these rows have to come from the store. At least three
    // are asked for, not exactly three, because "four" may already have joined them.
    const QStringList atOnce = contents(*again);
    ASSERT_GE(atOnce.size(), 3) << "the store shows at once";
    EXPECT_EQ(atOnce.mid(0, 3), QStringList({"one", "two", "three"}));
    ASSERT_TRUE(spinUntil([&] { return shows(*again, "four"); }, 10000));
    EXPECT_EQ(contents(*again), QStringList({"one", "two", "three", "four"}));
    const QStringList paths = requestPaths();
    EXPECT_TRUE(paths.contains("/chat/getHistoryMessageListReverse"));
    EXPECT_FALSE(paths.contains("/chat/getHistoryMessage")) << "no first page when the store has messages";
    // These two requests are not tied to the moment the messages show, so each is waited for
    // instead of being looked up in the paths taken above.
    EXPECT_TRUE(spinUntil([&] { return requestPaths().contains("/chat/clearUnreadCount"); }, 10000));
    EXPECT_TRUE(spinUntil([&] { return requestPaths().contains("/chat/readAck"); }, 10000));
}

// Text typed and sent goes out at once; the peer's messages and read receipts arrive live,
// and a message of another conversation changes nothing.
TEST_F(ChatConversation, TextIsSentAndReceivedLive) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const ChatPeer other = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"hello"});
    // The subscription has to stand before the peer sends, or a live message could be pushed while
    // nobody listens and the waits below would run out.
    ASSERT_TRUE(socketsListening());
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "hello"); }, 10000));

    platform::ScreenDriver driver(window.get());
    OVRINChatBoxzqv* box = screen->chatBoxVC()->chatBox();
    driver.type(box->textView(), "Hi there");
    // Equal cache keys mean the very same image, which is a stricter and cheaper test than
    // comparing pixels. Text in the box is what turns this button into the send button.
    EXPECT_EQ(box->moreButton()->currentImage().cacheKey(), platform::Images::named("ovrin_image_chat_send").cacheKey());
    driver.tap(box->moreButton());
    ASSERT_TRUE(shows(*screen, "Hi there")) << "shown before the server answers";
    EXPECT_TRUE(box->textView()->text().isEmpty());
    // This index is used to the end of the test. It stays right because later messages join below
    // the row.
    const int sent = rowOf(*screen, "Hi there");
    // The id is empty until the server has answered, so a filled id is the sign that the send was
    // taken. The delivery state and the server's record are read after that.
    ASSERT_TRUE(spinUntil([&] { return !screen->dataSource()[sent].id.isEmpty(); }, 10000));
    EXPECT_EQ(screen->deliveryStateOf(screen->dataSource()[sent]), MessageDeliveryState::Sent);
    EXPECT_EQ(serverMessages(chat.chatId).last().toObject().value("content").toString(), "Hi there");

    // The Send key with an empty text sends nothing.
    driver.key(box->textView(), Qt::Key_Return);
    // The two are "hello" and "Hi there"; the tap on the send button had already emptied the box,
    // so the key finds no text.
    EXPECT_EQ(contents(*screen).count(), 2);

    peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "pong"}});
    peerSends(other, {{"toImUserId", ownImUserId()}, {"content", "elsewhere"}});
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "pong"); }, 10000));
    // "pong" was sent before "elsewhere", so its arrival does not show that the other message has
    // been handled. The extra time lets that push come in before its absence is checked.
    testing_support::spinFor(200);
    EXPECT_FALSE(shows(*screen, "elsewhere"));

    // Has the server record that the peer read the chat. The row can learn of it only through the
    // socket, as nothing is reopened here.
    sandbox().control("POST", "chat/read", {{"userId", peer.userId}, {"chatId", chat.chatId}});
    ASSERT_TRUE(spinUntil([&] { return screen->dataSource()[sent].u_hasRead(); }, 10000));
    auto* cell = cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, sent);
    ASSERT_NE(cell, nullptr);
    // Compares the beginning only, because the read mark follows the time in the same label.
    EXPECT_TRUE(cell->timeLabel()->text().startsWith(screen->dataSource()[sent].message().dateString()));
    // The frame's width is measured for the time alone, so a wider label shows that the mark was
    // given room. The fraction is cut off because widget widths are whole pixels.
    EXPECT_GT(cell->timeLabel()->width(), int(screen->dataSource()[sent].messageFrame().timeLabelF().width()))
        << "the read mark widens the time label";
    render("chat_conversation_live.png");
}

// A refused send shows a failed row; its retry control sends it again, once per failure.
TEST_F(ChatConversation, AFailedSendShowsItsStateAndTheRetrySendsAgain) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"start"});
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "start"); }, 10000));
    // The HTTP status is 200 and the refusal is the code 400 in the body, so the screen has to
    // judge the answer's own code. A count of 1 uses the fault up on the first send and lets the
    // retry through.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 200}, {"path", "/chat/sendMsg"}, {"count", 1},
                                        {"body", "{\"code\":400,\"msg\":\"busy\",\"data\":null}"}}));
    screen->sendTextMessageWithContent("retry me");
    // Looked up with no wait: the row is added within the send call, before any answer can arrive.
    const int row = rowOf(*screen, "retry me");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(spinUntil([&] { return screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Failed; }, 10000));
    auto* cell = cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, row);
    ASSERT_NE(cell, nullptr);
    // isVisibleTo asks whether the button would show if the cell did, so the result does not
    // depend on the window or on other ancestors being visible.
    EXPECT_TRUE(cell->retryButton()->isVisibleTo(cell));
    render("chat_conversation_failed.png");

    platform::ScreenDriver driver(window.get());
    driver.tap(cell->retryButton());
    // The second tap falls on a row that is already being sent again, and it must not start
    // another send.
    driver.tap(cell->retryButton());
    ASSERT_TRUE(spinUntil([&] { return screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Sent; }, 10000));
    ASSERT_TRUE(testing_support::answersIn()); // a second send, had the double tap made one
    // Counted on the server, since one row on the screen could hide two stored messages. The
    // refused send left no copy, so one retry gives 1, and a second send from the double tap would
    // give 2.
    int copies = 0;
    for (const QJsonValue& message : serverMessages(chat.chatId))
        copies += message.toObject().value("content").toString() == "retry me";
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, row)->retryButton()->isVisibleTo(cell));
}

// A send whose answer is lost never keeps its spinner: the row shows it failed with its
// retry; when the outbox sends it again on its own (a reconnect), the row follows and the
// server has it once. A retry by hand works the same way.
TEST_F(ChatConversation, ALostAnswerEndsFailedWithItsRetryAndTheRowFollowsTheOutbox) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"start"});
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "start"); }, 10000));
    // Asks the server afresh on every call, so the same check can be made before and after the
    // resend. Each match adds 1, as a true comparison counts as 1.
    const auto copiesOf = [&](const QString& content) {
        int copies = 0;
        for (const QJsonValue& message : serverMessages(chat.chatId))
            copies += message.toObject().value("content").toString() == content;
        return copies;
    };
    // Both cases reach the failed state in the same way and differ in who sends again: the outbox
    // by itself, or the user with the row's retry button.
    struct Case {
        const char* text;
        bool byHand;
    };
    for (const Case& c : {Case{"the outbox resends me", false}, Case{"retry me by hand", true}}) {
        SCOPED_TRACE(c.text);
        // Unlike a refused send, this one is stored by the server and only its answer is spoiled.
        // The row is therefore Failed while the server already has one copy, and the resend must
        // not add a second. The fault is set anew for each case because a count of 1 is used up by
        // one send.
        ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg"}, {"count", 1}}));
        screen->sendTextMessageWithContent(c.text);
        const int row = rowOf(*screen, c.text);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(spinUntil([&] { return screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Failed; }, 10000));
        auto* cell = cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, row);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->retryButton()->isVisibleTo(cell));
        if (!c.byHand)
            render("chat_conversation_lost_answer.png");
        EXPECT_EQ(copiesOf(c.text), 1) << "the server took it before the answer was lost";
        if (c.byHand)
            platform::ScreenDriver(window.get()).tap(cell->retryButton());
        else
            ChatOutbox::shared().resendWaiting();
        // Looks at the same row index as before the resend, so the state has to change in place; a
        // new row for the resent message would leave this one Failed.
        ASSERT_TRUE(spinUntil([&] { return screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Sent; }, 10000));
        EXPECT_FALSE(screen->dataSource()[row].id.isEmpty()) << "the row has the server's id";
        EXPECT_EQ(copiesOf(c.text), 1);
        EXPECT_FALSE(cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, row)->retryButton()->isVisibleTo(cell));
    }
    // A message left pending here could be sent again later although the server has it.
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
}

// The peer's read receipt marks the own message next to its time live, and the mark is
// still there when the conversation is opened again and after the app's next start.
TEST_F(ChatConversation, AReadMarkShowsLiveOnReopeningAndAfterARestart) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"hello"});
    ASSERT_TRUE(socketsListening());
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "hello"); }, 10000));
    screen->sendTextMessageWithContent("read me");
    const int sent = rowOf(*screen, "read me");
    // The message must be on the server before the peer reads the chat, or the receipt could not
    // cover it.
    ASSERT_TRUE(spinUntil([&] { return !screen->dataSource()[sent].id.isEmpty(); }, 10000));
    EXPECT_FALSE(screen->dataSource()[sent].u_hasRead());
    sandbox().control("POST", "chat/read", {{"userId", peer.userId}, {"chatId", chat.chatId}});
    ASSERT_TRUE(spinUntil([&] { return screen->dataSource()[sent].u_hasRead(); }, 10000));
    // Tells whether the mark is both known and drawn: first the row's data, then the label's width
    // against the width measured for the time alone. It returns false for a missing row instead of
    // failing, so each caller decides how to report it.
    const auto markShown = [&](OVRINChatViewControllerzqv& on) {
        const int row = rowOf(on, "read me");
        if (row < 0 || !on.dataSource()[row].u_hasRead())
            return false;
        // The row is brought into view and laid out first, because the width can be read only from
        // a cell that exists and has its final size.
        on.tableView()->scrollToRow(platform::IndexPath{0, row}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        auto* cell = cellOfRow<OVRINICChatMessageTextCellzqv>(on, row);
        return cell && cell->timeLabel()->width() > int(on.dataSource()[row].messageFrame().timeLabelF().width());
    };
    EXPECT_TRUE(markShown(*screen));
    nav->popViewController(false);
    settle();
    // Lets go of the test's own hold on the screen, so the next visit cannot lean on rows the old
    // screen object kept.
    screen.reset();

    auto again = openChat(chat);
    // No wait comes before this check, so a mark fetched from the server would be too late.
    EXPECT_TRUE(markShown(*again)) << "the mark comes from the store at once";
    nav->popViewController(false);
    settle();
    again.reset();

    relaunchSession();
    // After the relaunch the store may not be open yet; opening the chat earlier would leave it
    // without its saved rows.
    ASSERT_TRUE(spinUntil([] { return ChatMessageStore::shared().isOpen(); }));
    auto afterRestart = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*afterRestart, "read me"); }, 10000));
    EXPECT_TRUE(markShown(*afterRestart));
    render("chat_conversation_read_mark.png");
}

// A message the catch-up after opening has shown, pushed once more by the socket (a late
// delivery), shows once although it carries no client id.
TEST_F(ChatConversation, AMessageShownByTheCatchUpAndPushedLateShowsOnce) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"stored"});
    ASSERT_TRUE(socketsListening());
    auto first = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*first, "stored"); }, 10000));
    // Once "stored" is saved, the next opening finds the store filled and asks the server only for
    // what is newer. That is the catch-up this test needs.
    ChatMessageStore::shared().waitForBackgroundSaves();
    nav->popViewController(false);
    settle();
    first.reset();

    // Sent while no conversation is open. The returned record is kept so that exactly the same
    // message can be pushed again later.
    const QJsonObject missed = peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "while away"}});
    // Makes sure the case is the hard one: with no client id in the record, the late push has to
    // be recognised by something else it carries.
    ASSERT_FALSE(missed.contains("clientMsgId"));
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "while away"); }, 10000)) << "from the catch-up";
    const QString topic = "/topic/new_message_" + session().user()->userId;
    EXPECT_EQ(sandbox().publish(topic, missed, "/webSocket/front"), 1);
    // A follow-up message that marks the end of the wait. It goes out on the same topic after the
    // duplicate, so once it shows, the duplicate has been dealt with and the counts are final. It
    // needs an id of its own to pass as new: an id of "57" becomes "579", and its time is one
    // later.
    QJsonObject sentinel = missed;
    sentinel.insert("id", missed.value("id").toString() + "9");
    sentinel.insert("content", "after it");
    sentinel.insert("sendTime", missed.value("sendTime").toDouble() + 1);
    EXPECT_EQ(sandbox().publish(topic, sentinel, "/webSocket/front"), 1);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "after it"); }, 10000));
    EXPECT_EQ(contents(*screen).count("while away"), 1);
    EXPECT_EQ(contents(*screen).count("stored"), 1);
}

// A message the user sent on their other device shows in the conversation open here at
// once, once, as the user's own, and is answered with no read receipt.
TEST_F(ChatConversation, AMessageTheUserSentOnTheirOtherDeviceShowsOnceWithNoReceipt) {
    OVRINChatListModelzqv chat;
    auto screen = openLiveChat("hello", chat);
    ASSERT_FALSE(HasFailure());
    // The opening's own receipt must be in the log before the log is cleared. If it came
    // afterwards, it would look like an answer to the message from the other device.
    ASSERT_TRUE(spinUntil([&] { return requestPaths().contains("/chat/readAck"); }, 10000)) << "the opening's receipt";
    sandbox().control("DELETE", "api/requests");

    const QJsonObject sent =
        otherDeviceSends({{"chatType", "PRIVATE"}, {"chatId", chat.chatId}, {"content", "from my phone"}});
    ASSERT_FALSE(sent.isEmpty());
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "from my phone"); }, 10000)) << "pushed, with no reopening";
    const OVRINChatMessageDataModelzqv& shown = screen->dataSource()[rowOf(*screen, "from my phone")];
    // The id may be a JSON number or a string; going through QVariant gives the same text for
    // both, where toString() on a JSON number would give an empty string.
    EXPECT_EQ(shown.id, sent.value("id").toVariant().toString());
    EXPECT_TRUE(shown.u_isSender()) << "drawn as the user's own";
    // A receipt would go at once or at the end of the second a burst of them waits.
    testing_support::spinFor(1200);
    EXPECT_FALSE(requestPaths().contains("/chat/readAck")) << "an own message is not answered with a receipt";
    EXPECT_EQ(contents(*screen), QStringList({"hello", "from my phone"}));
    render("chat_conversation_other_device.png");
}

// A message sent here comes back on the chat socket too (for the user's other devices): it
// keeps its one row whether the push comes before the send's answer or after it, and on
// the next visit.
TEST_F(ChatConversation, AMessageSentHereShowsOnceWhetherItsAnswerOrItsPushComesFirst) {
    // Notes each pushed text independently of the screen. The screen is meant to add no row for a
    // push of its own message, so its rows alone could not tell that the push has arrived.
    struct Pushes : QObject, QZRChatSocketDelegate {
        QStringList contents;
        void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) override {
            if (message)
                contents.append(message->content);
        }
    } pushes;
    OVRINChatListModelzqv chat;
    auto screen = openLiveChat("start", chat);
    ASSERT_FALSE(HasFailure());
    OVRINChatSocketzqv::sharedInstance().addDelegate(&pushes);
    // Holds when the text has exactly one row and that row has the server's id and the state Sent.
    // A second row, a missing id or a row still waiting makes it false.
    const auto sentOnce = [&](const QString& text) {
        const int row = rowOf(*screen, text);
        return contents(*screen).count(text) == 1 && row >= 0 && !screen->dataSource()[row].id.isEmpty()
               && screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Sent;
    };

    // The push first: the server's answer held back.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/chat/sendMsg"}, {"count", 1}}));
    screen->sendTextMessageWithContent("push first");
    // The outbox knows a message by its client id, which the row has from the start; the server's
    // id is not there yet.
    const QString clientId = screen->dataSource()[rowOf(*screen, "push first")].clientMsgId;
    ASSERT_TRUE(spinUntil([&] { return pushes.contents.contains("push first"); }, 10000));
    // Proves the order that this half is about. If the answer had already come, the checks after
    // it could pass without the push ever having been first.
    EXPECT_TRUE(ChatOutbox::shared().isSending(clientId)) << "the push came before the answer";
    EXPECT_EQ(contents(*screen).count("push first"), 1);
    ASSERT_TRUE(spinUntil([&] { return !ChatOutbox::shared().isSending(clientId); }, 10000));
    settle();
    EXPECT_TRUE(sentOnce("push first"));

    // The answer first: the push comes late (pushed once more after the server's own).
    screen->sendTextMessageWithContent("answer first");
    // Waits for the server's own push as well as for the answer, so that the push repeated below
    // is certainly the second one.
    ASSERT_TRUE(spinUntil([&] { return sentOnce("answer first") && pushes.contents.contains("answer first"); }, 10000));
    const QJsonObject record = serverMessages(chat.chatId).last().toObject();
    ASSERT_EQ(record.value("content").toString(), "answer first");
    EXPECT_EQ(sandbox().publish("/topic/new_message_" + session().user()->userId, record, "/webSocket/front"), 1);
    // One push from the server and one repeated by the test make 2. Only then has the late push
    // reached the listeners, and the row count can be judged.
    ASSERT_TRUE(spinUntil([&] { return pushes.contents.count("answer first") == 2; }, 10000));
    settle();
    EXPECT_TRUE(sentOnce("answer first"));
    EXPECT_EQ(contents(*screen), QStringList({"start", "push first", "answer first"}));
    OVRINChatSocketzqv::sharedInstance().removeDelegate(&pushes);

    nav->popViewController(false);
    settle();
    screen.reset();
    // Saves still under way could leave a message pending or missing from the store, and the check
    // and the reopening below both read it.
    ChatMessageStore::shared().waitForBackgroundSaves();
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
    auto again = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*again, "answer first"); }, 10000));
    EXPECT_EQ(contents(*again), QStringList({"start", "push first", "answer first"}));
}

// Each kind of row gets its cell: date, text, picture, voice and quote.
TEST_F(ChatConversation, EachKindOfMessageHasItsCell) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"text from the peer"});
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "text from the peer"); }, 10000));

    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    screen->sendImageMessage(picture, OVRINMediaManagerzqv::sharedManager().saveImage(picture));
    // The recording and its converted copy share a folder and a base name and differ in the
    // extension. The AMR file is the one sent, so the WAV must be written first for the conversion
    // to read.
    const QString wav = OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("1700000100"));
    ASSERT_TRUE(platform::WavFile::write(wav, platform::PcmFormat{}, chattest::toneSamples(8000, 4.9)));
    const QString amr = QFileInfo(wav).path() + "/1700000100.amr";
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    screen->ovrin_sendAuidoMessage(amr);
    // Counts own rows that have a server id, which leaves out the peer's text: it has an id but is
    // not the user's. The target of 2 is the picture and the voice message.
    ASSERT_TRUE(spinUntil([&] {
        int sent = 0;
        for (const auto& row : screen->dataSource())
            sent += !row.id.isEmpty() && row.u_isSender();
        return sent == 2;
    }, 15000));
    // Gives the first row of that kind, or -1 when there is none, which the ASSERT_GE checks below
    // catch before the index is used.
    const auto rowOfKind = [&](const QString& kind) {
        const auto& rows = screen->dataSource();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].fileType == kind)
                return i;
        return -1;
    };
    // Both indexes are taken before the quotes are sent and used again near the end. They stay
    // right because the quotes join below these rows.
    const int voice = rowOfKind(TypeVoice);
    const int image = rowOfKind(TypePic);
    ASSERT_GE(voice, 0);
    ASSERT_GE(image, 0);
    EXPECT_EQ(screen->dataSource()[voice].audioDuration, 4) << "4.9 seconds go out as 4";
    screen->ovrin_quoteMessage(screen->dataSource()[image], "nice picture");
    // Copied out of the list, because quoting adds a row to that same list.
    const OVRINChatMessageDataModelzqv peerText = screen->dataSource()[rowOf(*screen, "text from the peer")];
    screen->ovrin_quoteMessage(peerText, "quoting text");
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "quoting text"); }, 10000));

    QHash<QString, int> kinds;
    for (int i = 0; i < screen->dataSource().size(); ++i) {
        // Each row is scrolled into view and laid out before its cell is asked for, so rows
        // outside the visible part have a cell too.
        screen->tableView()->scrollToRow(platform::IndexPath{0, i}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        QWidget* cell = screen->tableView()->cellForRow(platform::IndexPath{0, i});
        ASSERT_NE(cell, nullptr);
        // The identifier is what the screen itself uses to choose a cell, so the check follows
        // that choice. Whatever is not a date, quote, picture or voice row is expected to have the
        // text cell.
        const QString id = OVRINChatViewControllerzqv::reuseIdentifierFor(screen->dataSource()[i]);
        kinds[id]++;
        if (id == TypeDate)
            EXPECT_NE(qobject_cast<OVRINICChatSystemCellzqv*>(cell), nullptr);
        else if (id == TypeQuote)
            EXPECT_NE(qobject_cast<OVRINICChatMessageQuoteCellzqv*>(cell), nullptr);
        else if (id == TypePic)
            EXPECT_NE(qobject_cast<OVRINICChatMessageImageCellzqv*>(cell), nullptr);
        else if (id == TypeVoice)
            EXPECT_NE(qobject_cast<OVRINICChatMessageVoiceCellzqv*>(cell), nullptr);
        else
            EXPECT_NE(qobject_cast<OVRINICChatMessageTextCellzqv*>(cell), nullptr);
    }
    // Two quotes were sent, one of a picture and one of a text, and both count as quotes. That is
    // why the picture count stays at 1.
    EXPECT_EQ(kinds.value(TypeQuote), 2);
    EXPECT_EQ(kinds.value(TypePic), 1);
    EXPECT_EQ(kinds.value(TypeVoice), 1);
    EXPECT_GE(kinds.value(TypeDate), 1);

    // The quote cell of the picture shows the nickname beside a thumbnail; the one of the
    // text shows the quoted text.
    auto* pictureQuote = cellOfRow<OVRINICChatMessageQuoteCellzqv>(*screen, rowOf(*screen, "nice picture"));
    ASSERT_NE(pictureQuote, nullptr);
    EXPECT_TRUE(pictureQuote->imgView()->isVisibleTo(pictureQuote));
    // The thumbnail is loaded after the cell is set up, so the image view may be visible while
    // still empty.
    EXPECT_TRUE(spinUntil([&] { return !pictureQuote->imgView()->image().isNull(); }, 10000));
    auto* textQuote = cellOfRow<OVRINICChatMessageQuoteCellzqv>(*screen, rowOf(*screen, "quoting text"));
    ASSERT_NE(textQuote, nullptr);
    EXPECT_EQ(textQuote->contentLabel()->text(), "text from the peer");
    auto* voiceCell = cellOfRow<OVRINICChatMessageVoiceCellzqv>(*screen, voice);
    ASSERT_NE(voiceCell, nullptr);
    // The 4.9 seconds of tone were cut to a duration of 4, and the label shows that whole number.
    EXPECT_EQ(voiceCell->durationLabel()->text(), "4''");
    auto* imageCell = cellOfRow<OVRINICChatMessageImageCellzqv>(*screen, image);
    ASSERT_NE(imageCell, nullptr);
    EXPECT_TRUE(spinUntil([&] { return !imageCell->imageBtn()->currentBackgroundImage().isNull(); }, 10000));
    // The loop and the lookups have moved the list, so it is put at its last row to give the
    // picture a fixed position.
    screen->tableView()->scrollToRow(platform::IndexPath{0, int(screen->dataSource().size()) - 1},
                                     platform::TableView::ScrollPosition::Bottom, false);
    render("chat_conversation_cells.png");
}

// The title of a private chat names the peer's IM identity.
TEST_F(ChatConversation, APrivateChatTitleShowsThePeersImIdentity) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const OVRINChatListModelzqv chat = chatWithMessages(peer, {"hi"});
    auto screen = openChat(chat);
    EXPECT_TRUE(screen->titleView()->titleLabel()->text().contains(QStringLiteral("IM User ID: %1").arg(peer.imUserId)));
    EXPECT_EQ(nav->topViewController(), screen.get());
    // A rename for another chat changes nothing; for this chat it replaces the title.
    platform::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, nullptr,
                                                       {{"chatId", QString::number(chat.chatId + 1)}, {"name", "Other"}});
    EXPECT_FALSE(screen->titleView()->titleLabel()->text().contains("Other"));
    platform::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, nullptr,
                                                       {{"chatId", QString::number(chat.chatId)}, {"name", "Renamed"}});
    // The new title has the chat's own id in its second line, where the title before the rename
    // named the peer's IM user id.
    EXPECT_EQ(screen->titleView()->titleLabel()->text(), QStringLiteral("Renamed\nID: %1").arg(chat.chatId));
}

// Pulling down pages older history: from the store while it has some, else from the server
// (and keeps what the server gave).
TEST_F(ChatConversation, PullingDownPagesBackFromTheStoreThenFromTheServer) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    QStringList texts;
    // Gives m0 to m24, oldest first. The first page holds the 20 newest, so it starts at m5 and
    // leaves m0 to m4 for the first pull.
    for (int i = 0; i < 25; ++i)
        texts.append(QStringLiteral("m%1").arg(i));
    const OVRINChatListModelzqv chat = chatWithMessages(peer, texts);
    auto screen = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return contents(*screen).size() == 20; }, 10000)) << "the first page holds 20";
    EXPECT_EQ(contents(*screen).first(), "m5");
    // At this point the store has just the 20 rows of the first page and nothing older, so this
    // pull has to ask the server.
    screen->ovrin_pullDown();
    ASSERT_TRUE(spinUntil([&] { return contents(*screen).size() == 25; }, 10000));
    EXPECT_EQ(contents(*screen).first(), "m0");
    EXPECT_TRUE(requestPaths().contains("/chat/getHistoryMessageList"));
    ChatMessageStore::shared().waitForBackgroundSaves();
    EXPECT_EQ(ChatMessageStore::shared().findWithChatId(chat.chatId, 1e15, 100).size(), 25);

    // Older messages only the store knows come from the store, without asking the server.
    const double oldest = screen->dataSource()[rowOf(*screen, "m0")].sendTime;
    QList<OVRINChatMessageDataModelzqv> archived;
    for (int i = 0; i < 3; ++i) {
        // Starting from a copy of m0 keeps the conversation and sender fields valid. The new id is
        // essential, as the save would otherwise update m0 instead of adding a message.
        OVRINChatMessageDataModelzqv old = screen->dataSource()[rowOf(*screen, "m0")];
        old.id = QStringLiteral("archived-%1").arg(i);
        old.content = QStringLiteral("a%1").arg(i);
        // 86400000 ms is one day, so a0 lies three days before m0, a1 two and a2 one. The order by
        // time then matches the order of the names, and each message falls on a day of its own.
        old.sendTime = oldest - 86400000.0 * (3 - i);
        archived.append(old);
    }
    ASSERT_TRUE(ChatMessageStore::shared().saveOrUpdate(archived));
    // The first pull already asked for getHistoryMessageList, so the log is emptied to show that
    // the second one does not.
    sandbox().control("DELETE", "api/requests");
    screen->ovrin_pullDown();
    // Read with no wait after the pull, as a page from the store must be there at once. It goes in
    // above m0 with its oldest message first.
    EXPECT_EQ(contents(*screen).mid(0, 4), QStringList({"a0", "a1", "a2", "m0"}));
    EXPECT_FALSE(requestPaths().contains("/chat/getHistoryMessageList"));
    int dateRows = 0;
    for (const auto& row : screen->dataSource())
        dateRows += row.fileType == TypeDate;
    // Three archived days and the day of m0 to m24 make 4.
    EXPECT_GE(dateRows, 4) << "each archived day and today have their date row";
}

// A group: the member count under the name, the creation notice as a system row, the
// members' messages live and sends that carry the group.
TEST_F(ChatConversation, AGroupShowsItsMembersItsNoticeAndItsMessages) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    std::optional<OVRINResponseResultzqv> made;
    // The answer comes through the callback after this call has returned, so the result is kept in
    // an optional and waited for. The member list names the peer only.
    OVRINChatNetServicezqv::ovrin_createGroupWithName(
        "Gold desk", "", QJsonArray{QJsonObject{{"imUserId", peer.imUserId}, {"userId", peer.userId.toLongLong()}}},
        [&](const OVRINResponseResultzqv& result) { made = result; });
    ASSERT_TRUE(spinUntil([&] { return made.has_value(); }, 10000));
    ASSERT_EQ(made->responseCode, 200);
    const qint64 chatId = qint64(made->responseJson().toObject().value("chatId").toDouble());
    const qint64 groupId = qint64(made->responseJson().toObject().value("groupId").toDouble());
    OVRINChatListModelzqv chat = serverChat(chatId);
    // The answer's group id, the group type and the name are set over what serverChat gave, so the
    // screen is certain to open the chat as a group.
    chat.groupId = groupId;
    chat.type = OVRINChatListModelzqv::kTypeGroup;
    chat.name = "Gold desk";
    ASSERT_TRUE(socketsListening());
    auto screen = openChat(chat);
    // The count comes after the screen has opened, so it is waited for. It is 2 although one
    // member was named at creation, since the user who made the group counts too.
    ASSERT_TRUE(spinUntil([&] { return screen->titleView()->titleLabel()->text().contains("2 members"); }, 10000))
        << screen->titleView()->titleLabel()->text().toStdString();
    ASSERT_TRUE(spinUntil([&] {
        const auto& rows = screen->dataSource();
        return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.fileType == TypeGroupCreate; });
    }, 10000));
    // Addressed by groupId, where a private message has toImUserId.
    peerSends(peer, {{"groupId", groupId}, {"content", "morning all"}});
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "morning all"); }, 10000));
    screen->sendTextMessageWithContent("morning");
    ASSERT_TRUE(spinUntil([&] { return !screen->dataSource()[rowOf(*screen, "morning")].id.isEmpty(); }, 10000));
    EXPECT_EQ(serverMessages(chatId).last().toObject().value("content").toString(), "morning");
    EXPECT_TRUE(requestPaths().contains("/chat/group/getBannedStatus"));
    // In a private chat, opening and reading sends this request; here the log covers the peer's
    // message and the user's own.
    EXPECT_FALSE(requestPaths().contains("/chat/readAck")) << "no read receipts in a group";
    // Each member's message is headed by the member's name over the bubble; the user's own
    // carries none.
    const OVRINChatMessageDataModelzqv peerRow = screen->dataSource()[rowOf(*screen, "morning all")];
    ASSERT_FALSE(peerRow.imUserFromNickname.isEmpty());
    auto* peerCell = cellOfRow<OVRINICChatMessageBaseCellzqv>(*screen, rowOf(*screen, "morning all"));
    ASSERT_NE(peerCell, nullptr);
    ASSERT_NE(peerCell->senderNameLabel(), nullptr);
    EXPECT_TRUE(peerCell->senderNameLabel()->isVisibleTo(peerCell));
    EXPECT_EQ(peerCell->senderNameLabel()->text(), peerRow.imUserFromNickname);
    // A QRect's bottom() is its top plus its height minus 1: a label at y 4 with a height of 14
    // ends at 17, so the bubble has to start at 17 or lower.
    EXPECT_LE(peerCell->senderNameLabel()->geometry().bottom(), peerCell->bubbleView()->y()) << "the name stands over the bubble";
    EXPECT_FALSE(peerCell->senderNameLabel()->isTruncated());
    auto* ownCell = cellOfRow<OVRINICChatMessageBaseCellzqv>(*screen, rowOf(*screen, "morning"));
    ASSERT_NE(ownCell, nullptr);
    // An own message's cell has the label as well but keeps it hidden, so the check is on
    // visibility and not on a null pointer.
    EXPECT_FALSE(ownCell->senderNameLabel()->isVisibleTo(ownCell));
    render("chat_conversation_group.png");
}
