// Messages an open conversation must not lose: what the other side sent while the chat
// socket was down, and what arrived live, after a relaunch.

#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

const QString kChatSocketPath = QStringLiteral("/webSocket/front");

class ChatCatchUp : public chattest::ChatScreenSuite {
protected:
    void TearDown() override {
        sandbox().refuseConnect(QString(), kChatSocketPath);
        ChatScreenSuite::TearDown();
    }
    // The server's messages of the conversation, oldest first: kind and content of each.
    static std::string serverRows(qint64 chatId) {
        QStringList rows;
        for (const QJsonValue& message : serverMessages(chatId))
            rows.append(message.toObject().value("fileType").toString() + ":" + message.toObject().value("content").toString());
        return rows.join(" | ").toStdString();
    }
    static std::string shownRows(const OVRINChatViewControllerzqv& screen) {
        QStringList rows;
        for (const auto& row : screen.dataSource())
            if (row.fileType != TypeDate)
                rows.append(row.fileType + ":" + row.content);
        return rows.join(" | ").toStdString();
    }
    // The peer writes first; the conversation opens, with the chat socket listening, and
    // shows it. None when it did not.
    std::shared_ptr<OVRINChatViewControllerzqv> chatOpenedWith(const ChatPeer& peer, const QString& first) {
        const qint64 chatId =
            qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", first}}).value("chatId").toDouble());
        if (!socketsListening())
            return nullptr;
        auto screen = openChat(serverChat(chatId));
        return spinUntil([&] { return shows(*screen, first); }, 10000) ? screen : nullptr;
    }
    // The chat socket loses its connection and cannot make another one; HTTP still works.
    static bool chatSocketDown() {
        return sandbox().refuseConnect(QStringLiteral("down for maintenance"), kChatSocketPath) &&
               sandbox().dropSockets(QStringLiteral("abort"), kChatSocketPath) &&
               spinUntil([] { return !OVRINChatSocketzqv::sharedInstance().connected(); }, 10000);
    }
};

} // namespace

// The other side writes while the user's chat socket is down and HTTP is back; the user's
// own message of the moment failed and is sent again by a tap on its retry. The other
// side's message appears without a tap on it, once, in the server's order: as soon as the
// user's resent message shows that something came before it (when the server stored the
// user's message after it), else when the socket is back. Leaving and opening the
// conversation again shows each message once.
TEST_F(ChatCatchUp, AMessageSentWhileTheChatSocketWasDownAppearsOnceWithoutATap) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    auto screen = chatOpenedWith(peer, "before the cut");
    ASSERT_TRUE(screen);
    const qint64 chatId = screen->chatListModel().chatId;
    const OVRINChatListModelzqv chat = serverChat(chatId);

    struct Case {
        const char* own;
        const char* theirs;
        // The fault of the user's first send: the server stored the message and its answer
        // was lost ("body"), or it answered a refusal without storing it ("status").
        const char* fault;
        // The other side's message shows before the socket is back.
        bool beforeTheSocket;
    };
    const Case cases[] = {
        {"mine, refused at first", "theirs, before mine", "status", true},
        {"mine, answer lost", "theirs, after mine", "body", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        ASSERT_TRUE(chatSocketDown());
        QJsonObject fault{{"action", c.fault}, {"path", "/chat/sendMsg"}, {"count", 1}};
        if (QLatin1String(c.fault) == QLatin1String("status")) {
            fault.insert("status", 200);
            fault.insert("body", "{\"code\":503,\"msg\":\"busy\",\"data\":null}");
        }
        ASSERT_TRUE(sandbox().addHttpFault(fault));
        screen->sendTextMessageWithContent(c.own);
        const int row = rowOf(*screen, c.own);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(spinUntil([&] { return screen->deliveryStateOf(screen->dataSource()[row]) == MessageDeliveryState::Failed; }, 10000));
        peerSends(peer, {{"chatId", chatId}, {"content", c.theirs}});

        auto* cell = cellOfRow<OVRINICChatMessageTextCellzqv>(*screen, rowOf(*screen, c.own));
        ASSERT_NE(cell, nullptr);
        platform::ScreenDriver(window.get()).tap(cell->retryButton());
        ASSERT_TRUE(spinUntil([&] {
            const int at = rowOf(*screen, c.own);
            return at >= 0 && screen->deliveryStateOf(screen->dataSource()[at]) == MessageDeliveryState::Sent;
        }, 10000));
        if (c.beforeTheSocket) {
            EXPECT_TRUE(spinUntil([&] { return shows(*screen, c.theirs); }, 10000)) << "while the socket is still down";
            EXPECT_FALSE(OVRINChatSocketzqv::sharedInstance().connected());
        }
        ASSERT_TRUE(sandbox().refuseConnect(QString(), kChatSocketPath));
        ASSERT_TRUE(spinUntil([&] { return shows(*screen, c.theirs); }, 15000)) << "once the socket is back";
        ASSERT_TRUE(spinUntil([&] { return OVRINChatSocketzqv::sharedInstance().connected(); }, 15000));
        testing_support::spinFor(300);
        EXPECT_EQ(shownRows(*screen), serverRows(chatId)) << "each message once, in the server's order";
    }
    render("chat_catch_up_after_the_cut.png");

    nav->popViewController(false);
    settle();
    screen.reset();
    auto again = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shownRows(*again) == serverRows(chatId); }, 10000)) << shownRows(*again);
    testing_support::spinFor(300);
    EXPECT_EQ(shownRows(*again), serverRows(chatId));
}

// The other side sends a picture and five files (PDF, DOCX, MP3, M4A, Ogg) while the
// conversation is open, and the user replies. Each is in the local store at once, and
// after a relaunch the conversation shows them all, once, from the store.
TEST_F(ChatCatchUp, PicturesAndFilesReceivedInAnOpenConversationAreThereAfterARelaunch) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    auto screen = chatOpenedWith(peer, "files coming");
    ASSERT_TRUE(screen);
    const qint64 chatId = screen->chatListModel().chatId;
    const OVRINChatListModelzqv chat = serverChat(chatId);

    const QString files = sandbox().frontDomain() + "/media/chat/files/";
    peerSends(peer, {{"chatId", chatId}, {"fileType", "IMAGE"}, {"fileUrl", files + "chart.png"},
                     {"imageWidth", 480}, {"imageHeight", 320}});
    struct File {
        const char* name;
        int bytes;
    };
    const File sent[] = {{"statement.pdf", 52000}, {"brief.docx", 18000}, {"call.mp3", 640000},
                         {"memo.m4a", 210000}, {"tune.ogg", 330000}};
    for (const File& file : sent)
        peerSends(peer, {{"chatId", chatId}, {"fileType", "FILE"}, {"content", file.name}, {"fileUrl", files + file.name},
                         {"extension", QJsonObject{{"n", file.name}, {"s", file.bytes}, {"x", 0}}}});
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "tune.ogg"); }, 10000));
    screen->sendTextMessageWithContent("got them, thanks");
    ASSERT_TRUE(spinUntil([&] {
        const int at = rowOf(*screen, "got them, thanks");
        return at >= 0 && !screen->dataSource()[at].id.isEmpty();
    }, 10000));
    const std::string onServer = serverRows(chatId);
    ASSERT_EQ(serverMessages(chatId).size(), 8);
    EXPECT_EQ(shownRows(*screen), onServer);

    nav->popViewController(false);
    settle();
    screen.reset();
    relaunchSession();
    ASSERT_TRUE(spinUntil([] { return ChatMessageStore::shared().isOpen(); }));
    ChatMessageStore::shared().waitForBackgroundSaves();
    QStringList stored;
    for (const auto& record : ChatMessageStore::shared().findWithChatId(chatId, 1e15, 100))
        stored.prepend(record.fileType + ":" + record.content);
    EXPECT_EQ(stored.join(" | ").toStdString(), onServer) << "the store holds every message as it arrived";

    sandbox().control("DELETE", "api/requests");
    auto afterRelaunch = openChat(chat);
    ASSERT_TRUE(spinUntil([&] { return shownRows(*afterRelaunch) == onServer; }, 10000)) << shownRows(*afterRelaunch);
    testing_support::spinFor(300);
    EXPECT_EQ(shownRows(*afterRelaunch), onServer);
    EXPECT_FALSE(requestPaths().contains("/chat/getHistoryMessage")) << "no first page: the store has them";
    // More rows than fit: the newest shows whole, above the input bar.
    platform::TableView* table = afterRelaunch->tableView();
    ASSERT_GT(table->contentSize().height(), table->height());
    EXPECT_GE(table->contentOffset().y() + table->height(), table->contentSize().height() - 1);
    render("chat_catch_up_files_after_relaunch.png");
}
