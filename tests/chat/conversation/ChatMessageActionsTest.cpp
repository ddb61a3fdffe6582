/*
 * Covers what a user can do with a single chat message: the menu keys offered for it, and
 * deleting, editing, copying, quoting and forwarding it. Each test signs in, opens a conversation
 * with one text from a peer and one stored text of the user's own, and calls the screen's or the
 * forward card's methods directly. Results are compared between the screen's rows,
 * ChatMessageStore and the server's own list. Sends and answers arrive asynchronously, so the
 * tests wait with spinUntil before reading what depends on them. The forward tests add a second
 * peer, whose first message creates the destination chat.
 */
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/screens/forward/OVRINChatForwardAlertzqv.h"
#include "chat/screens/forward/OVRINChatForwardPickerViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "foundation/util/NoticePresenter.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "tests/chat/ChatScreenSupport.h"
#include "ui/popup/KitNoticePresenter.h"

#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

class ChatActions : public chattest::ChatScreenSuite {
protected:
    // Fills peer and chat for the caller and returns the opened screen with the rows "theirs" and
    // "mine". It uses EXPECT because a failing ASSERT does a plain return, which a function with a
    // return value cannot contain.
    std::shared_ptr<OVRINChatViewControllerzqv> openWithOwnAndPeerText(ChatPeer& peer, OVRINChatListModelzqv& chat) {
        peer = newPeer();
        const qint64 chatId = qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "theirs"}}).value("chatId").toDouble());
        chat = serverChat(chatId);
        auto screen = openChat(chat);
        EXPECT_TRUE(spinUntil([&] { return shows(*screen, "theirs"); }, 10000));
        screen->sendTextMessageWithContent("mine");
        // A sent row has an empty id until the server has answered. Deleting and editing need that
        // id, so the helper returns only once it is there.
        EXPECT_TRUE(spinUntil([&] { return !screen->dataSource()[rowOf(*screen, "mine")].id.isEmpty(); }, 10000));
        return screen;
    }
};

} // namespace

// The sheet offers by kind; editing and deleting only for the user's own stored messages,
// the only ones the server lets the user change.
TEST_F(ChatActions, TheSheetOffersWhatTheKindAndTheSenderAllow) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    // Builds messages that are in no list, since the menu is decided from the kind, the sender and
    // the id. An empty id stands for a message not stored yet; "7" is just some id that is not
    // empty.
    const auto row = [&](const QString& kind, bool own, bool stored = true) {
        OVRINChatMessageDataModelzqv message;
        message.setFileType(kind);
        message.imUserIdFrom = own ? ownImUserId() : peer.imUserId;
        message.id = stored ? QStringLiteral("7") : QString();
        return message;
    };
    struct Case {
        OVRINChatMessageDataModelzqv message;
        QStringList keys;
    };
    // The keys are compared in order, so this table also fixes their sequence. Copy and Edit
    // belong to texts, and a voice message cannot be forwarded. The user's own text without an id
    // gets the same three keys as a peer's text, and date and group rows get none.
    const QList<Case> cases{
        {row(TypeText, true), {"Btn_Quote", "Btn_Forward", "Btn_Copy", "Btn_Edit", "Btn_Delete"}},
        {row(TypeText, false), {"Btn_Quote", "Btn_Forward", "Btn_Copy"}},
        {row(TypeText, true, false), {"Btn_Quote", "Btn_Forward", "Btn_Copy"}},
        {row(TypePic, true), {"Btn_Quote", "Btn_Forward", "Btn_Delete"}},
        {row(TypePic, false), {"Btn_Quote", "Btn_Forward"}},
        {row(TypeVoice, true), {"Btn_Quote", "Btn_Delete"}},
        {row(TypeVoice, false), {"Btn_Quote"}},
        {row(TypeDate, true), {}},
        {row(TypeGroupCreate, false), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen->menuActionKeysFor(c.message), c.keys) << c.message.fileType.toStdString();
}

// Delete removes the row, its orphaned date row and the stored copy: the message stays
// gone on the next visit. The server refuses deleting the peer's message.
TEST_F(ChatActions, ADeletedMessageIsGoneFromTheListTheStoreAndTheNextVisit) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    // A copy, not a reference: the row leaves the data source below, and its id is still needed
    // afterwards.
    const OVRINChatMessageDataModelzqv mine = screen->dataSource()[rowOf(*screen, "mine")];
    // Shows that the message was stored to begin with; otherwise its absence after the delete
    // would prove nothing.
    ASSERT_TRUE(ChatMessageStore::shared().rowWithId(mine.id).has_value());
    screen->deleteMessage(mine);
    ASSERT_TRUE(spinUntil([&] { return !shows(*screen, "mine"); }, 10000));
    EXPECT_FALSE(ChatMessageStore::shared().rowWithId(mine.id).has_value());
    const OVRINChatMessageDataModelzqv theirs = screen->dataSource()[rowOf(*screen, "theirs")];
    kit::installNoticePresenter();
    screen->deleteMessage(theirs);
    // The first request was for "mine", the second for "theirs". A counted request may still be
    // waiting for its answer, so the refusal text is awaited separately.
    ASSERT_TRUE(spinUntil([&] { return requestPaths().count("/chat/deleteMsg") == 2; }, 10000));
    const auto hudText = [&] {
        // No HUD, or one without a label, gives an empty string, so the wait below simply keeps
        // polling.
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(screen->view());
        return hud && hud->label() ? hud->label()->text() : QString();
    };
    EXPECT_TRUE(spinUntil([&] { return !hudText().isEmpty(); }, 10000)) << "the refusal is told";
    EXPECT_TRUE(shows(*screen, "theirs")) << "the server keeps the peer's message";
    // The refused delete is repeated straight through the service to learn the server's wording,
    // so the test needs no fixed copy of it.
    const OVRINResponseResultzqv refusal = await([&](auto done) {
        OVRINChatNetServicezqv::deleteMsgWithId(theirs.id, QString::number(chat.chatId), done);
    });
    ASSERT_FALSE(refusal.isSuccess());
    // A refusal without a message of its own is shown as the localized Net_Error text.
    EXPECT_EQ(hudText(), refusal.responseMessage.isEmpty() ? NSLocalizedString("Net_Error") : refusal.responseMessage)
        << "the server's own words";
    NoticePresenter::install(nullptr);

    // The old screen is left first, so the rows checked next belong to a newly opened one.
    nav->popViewController(false);
    settle();
    auto again = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shows(*again, "theirs"); }, 10000));
    // A late answer could bring the deleted row back, so its absence is checked after answersIn
    // and not as soon as "theirs" shows.
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(shows(*again, "theirs"));
    EXPECT_FALSE(shows(*again, "mine"));
}

// The actions run one after another on the same screen, and each must leave the input bar ready
// for the next: sending an edit ends edit mode, and sending or closing a quote ends quote mode.
TEST_F(ChatActions, EditCopyAndQuoteWorkOnTheChosenMessage) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    const int mineRow = rowOf(*screen, "mine");
    const QString id = screen->dataSource()[mineRow].id;
    screen->rememberLongPressed(mineRow);
    screen->editMessage(screen->dataSource()[mineRow]);
    OVRINChatBoxzqv* box = screen->chatBoxVC()->chatBox();
    EXPECT_EQ(box->textView()->text(), "mine");
    EXPECT_TRUE(box->isEditing());
    box->textView()->setText("mine, edited");
    box->sendMessage();
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "mine, edited"); }, 10000));
    EXPECT_EQ(rowOf(*screen, "mine, edited"), mineRow) << "the row keeps its place";
    // The record is found under the id it had before the edit, so the stored message was changed
    // and not replaced by a new one.
    EXPECT_EQ(ChatMessageStore::shared().rowWithId(id)->record.content, "mine, edited");
    EXPECT_FALSE(box->isEditing());

    screen->copyMessage(screen->dataSource()[rowOf(*screen, "theirs")]);
    EXPECT_EQ(platform::Pasteboard::general().string(), "theirs");

    // Copied because the sends below add rows to the data source, and the same message is quoted a
    // second time later.
    const OVRINChatMessageDataModelzqv theirs = screen->dataSource()[rowOf(*screen, "theirs")];
    screen->quoteMessage(theirs);
    EXPECT_TRUE(screen->quoteView()->isVisibleTo(screen->view()));
    EXPECT_EQ(screen->quoteLabel()->text(), theirs.imUserFromNickname + ":theirs");
    EXPECT_TRUE(box->quoteFlag());
    render("chat_conversation_quote_bar.png");
    box->textView()->setText("answer");
    box->sendMessage();
    // Checked without waiting: the quote bar closes with the send itself, not with the server's
    // answer.
    EXPECT_FALSE(screen->quoteView()->isVisibleTo(screen->view()));
    EXPECT_FALSE(box->quoteFlag());
    const int answer = rowOf(*screen, "answer");
    // The row is also there at once. A missing row gives a negative index, which must not reach
    // the data source.
    ASSERT_GE(answer, 0);
    // The row carries the quoted message as a JSON string, which is parsed back here to compare
    // its content.
    EXPECT_EQ(OVRINChatMessageDataModelzqv::fromJsonString(screen->dataSource()[answer].quoteMessage)->content, "theirs");
    // Once the id is filled in, the server has the message, and its copy can be checked for the
    // quote too.
    ASSERT_TRUE(spinUntil([&] { return !screen->dataSource()[answer].id.isEmpty(); }, 10000));
    EXPECT_FALSE(serverMessages(chat.chatId).last().toObject().value("quoteMessage").toString().isEmpty());

    // Closing the quote bar first sends plain text.
    screen->quoteMessage(theirs);
    // Hiding the bar is not enough: if quote mode stayed on, "plain" would still go out with the
    // quoted message.
    screen->endQuoteBar();
    box->textView()->setText("plain");
    box->sendMessage();
    EXPECT_TRUE(screen->dataSource()[rowOf(*screen, "plain")].quoteMessage.isEmpty());
}

// Forward: the picker lists the conversations; the card sends the message and then the note
// to the chosen one and leaves the picker.
TEST_F(ChatActions, AForwardGoesToTheChosenConversationWithItsNote) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    const ChatPeer friendPeer = newPeer();
    // The friend's "hey" creates the destination chat and is its first message.
    const qint64 target = qint64(peerSends(friendPeer, {{"toImUserId", ownImUserId()}, {"content", "hey"}}).value("chatId").toDouble());

    screen->forwardMessage(screen->dataSource()[rowOf(*screen, "theirs")]);
    settle();
    auto* picker = dynamic_cast<OVRINChatForwardPickerViewControllerzqv*>(nav->topViewController());
    ASSERT_NE(picker, nullptr);
    // Both conversations must be listed, the one with the first peer and the one with the friend.
    ASSERT_TRUE(spinUntil([&] { return picker->chats().size() >= 2; }, 10000));
    const auto destination = std::find_if(picker->chats().begin(), picker->chats().end(),
                                          [&](const OVRINChatListModelzqv& c) { return c.chatId == target; });
    ASSERT_NE(destination, picker->chats().end());

    // The card is made for the destination directly, with the message the picker holds, so no row
    // of the picker is tapped.
    auto* card = OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(*destination, picker->forwardModel());
    EXPECT_EQ(card->contentLabel()->text(), "theirs");
    QPointer<OVRINChatForwardAlertzqv> alive(card);
    bool forwarded = false;
    card->onForwarded = [&] { forwarded = true; };
    card->showAlertViewStyleOnParentController(picker);
    settle();
    card->forwardField()->setText("look at this");
    render("chat_forward_sheet.png");
    card->ovrin_sendAction();
    ASSERT_TRUE(spinUntil([&] { return forwarded; }, 10000));
    const QJsonArray messages = serverMessages(target);
    // "hey", the forwarded text and the note make three. The check also keeps the index size() - 2
    // in range.
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages[messages.size() - 2].toObject().value("content").toString(), "theirs");
    EXPECT_EQ(messages.last().toObject().value("content").toString(), "look at this");
    // The id is read through a variant, which accepts a JSON number as well as a string.
    EXPECT_EQ(messages.last().toObject().value("imUserIdFrom").toVariant().toLongLong(), ownImUserId());
}

// A forward whose note is refused after the message went through shows the failure; sending
// again sends only the note, so the destination has the message once.
TEST_F(ChatActions, ARetriedForwardDoesNotSendTheMessageTwice) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    const ChatPeer friendPeer = newPeer();
    const qint64 target = qint64(peerSends(friendPeer, {{"toImUserId", ownImUserId()}, {"content", "hey"}}).value("chatId").toDouble());
    OVRINChatListModelzqv destination = serverChat(target);

    auto* card = OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(destination, screen->dataSource()[rowOf(*screen, "theirs")]);
    // Becomes null when the card is deleted, so the test can ask whether the card still exists
    // without touching a dead object.
    QPointer<OVRINChatForwardAlertzqv> alive(card);
    bool forwarded = false;
    card->onForwarded = [&] { forwarded = true; };
    card->showAlertViewStyleOnParentController(screen.get());
    settle();
    // The back end refuses a text of spaces only.
    card->forwardField()->setText("   ");
    // Both baselines are taken just before the send. With one message there, the first try must
    // leave two and the second three.
    const qsizetype before = serverMessages(target).size();
    const qsizetype sendsBefore = requestPaths().count("/chat/sendMsg");
    card->ovrin_sendAction();
    ASSERT_TRUE(spinUntil([&] { return serverMessages(target).size() == before + 1; }, 10000));
    ASSERT_TRUE(spinUntil([&] { return requestPaths().count("/chat/sendMsg") == sendsBefore + 2; }, 10000))
        << "the message, then the refused note";
    // Gives the refusal time to be handled, so that "not forwarded" is a result and not merely an
    // early look.
    settle();
    EXPECT_FALSE(forwarded);
    ASSERT_FALSE(alive.isNull()) << "the card stays for another try";

    card->forwardField()->setText("second try");
    card->ovrin_sendAction();
    ASSERT_TRUE(spinUntil([&] { return forwarded; }, 10000));
    const QJsonArray messages = serverMessages(target);
    // The message from the first try and the note from the second. A repeated message would make
    // it before + 3.
    ASSERT_EQ(messages.size(), before + 2);
    EXPECT_EQ(messages[messages.size() - 2].toObject().value("content").toString(), "theirs");
    EXPECT_EQ(messages.last().toObject().value("content").toString(), "second try");
}

// A forward whose answer is lost is tried again under the same client id: the destination
// has the message once.
TEST_F(ChatActions, AForwardWhoseAnswerWasLostIsStoredOnce) {
    signInChatUser();
    ChatPeer peer;
    OVRINChatListModelzqv chat;
    auto screen = openWithOwnAndPeerText(peer, chat);
    const ChatPeer friendPeer = newPeer();
    const qint64 target = qint64(peerSends(friendPeer, {{"toImUserId", ownImUserId()}, {"content", "hey"}}).value("chatId").toDouble());
    auto* card = OVRINChatForwardAlertzqv::ovrin_viewWithChatListModel(serverChat(target), screen->dataSource()[rowOf(*screen, "theirs")]);
    QPointer<OVRINChatForwardAlertzqv> alive(card);
    bool forwarded = false;
    card->onForwarded = [&] { forwarded = true; };
    card->showAlertViewStyleOnParentController(screen.get());
    settle();
    // Counts the forwarded text on the server by its content; each comparison adds 0 or 1.
    const auto copies = [&] {
        int count = 0;
        for (const QJsonValue& message : serverMessages(target))
            count += message.toObject().value("content").toString() == "theirs";
        return count;
    };
    // Set only after the setup's own sends, so the single fault is left for the forward. The try
    // after it gets its answer.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/chat/sendMsg"}, {"count", 1}}));
    const qsizetype sendsBefore = requestPaths().count("/chat/sendMsg");
    card->ovrin_sendAction();
    // The note field is empty, so a try makes one request and not two.
    ASSERT_TRUE(spinUntil([&] { return requestPaths().count("/chat/sendMsg") == sendsBefore + 1; }, 10000));
    settle();
    EXPECT_FALSE(forwarded);
    ASSERT_FALSE(alive.isNull()) << "the card stays for another try";
    EXPECT_EQ(copies(), 1) << "the server took it before the answer was lost";

    // The same card is used again, because a new card would not be a retry of the same forward.
    card->ovrin_sendAction();
    ASSERT_TRUE(spinUntil([&] { return forwarded; }, 10000));
    EXPECT_EQ(copies(), 1);
    // The lost answer must leave no entry waiting in the store, where the message would still
    // count as unsent.
    EXPECT_TRUE(ChatMessageStore::shared().pendingMessages().isEmpty());
}
