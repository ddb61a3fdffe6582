#pragma once

// What the conversation screen tests share: a window with a navigation stack, the signed-in
// chat user and a peer on the local back end, and ways to open a conversation and wait for
// its rows.

#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/route/OVRINChatRegistration.h"
#include "platform/ui/list/TableView.h"
#include "tests/chat/ChatTestSupport.h"
#include "tests/support/ScreenFixture.h"

#include <algorithm>

namespace chattest {

class ChatScreenSuite : public testing_support::ScreenFixture<ChatSandboxSuite> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ovrin_registerChatClasses();
        home = std::make_shared<platform::ViewController>();
        show(home);
    }
    // Pushes the conversation screen for the chat and lets it load.
    std::shared_ptr<OVRINChatViewControllerzqv> openChat(const OVRINChatListModelzqv& chat) {
        auto screen = std::make_shared<OVRINChatViewControllerzqv>();
        screen->setChatListModel(chat);
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The server's record of the user's conversation of that id.
    static OVRINChatListModelzqv serverChat(qint64 chatId) {
        for (const QJsonValue& value : sandbox().control("GET", "chat/conversations?userId=" + session().user()->userId).toArray())
            if (qint64(value.toObject().value("chatId").toDouble()) == chatId)
                return platform::modelFromJson<OVRINChatListModelzqv>(value.toObject());
        OVRINChatListModelzqv none;
        none.chatId = chatId;
        none.type = OVRINChatListModelzqv::kTypePrivate;
        return none;
    }
    static QStringList contents(const OVRINChatViewControllerzqv& screen) {
        QStringList out;
        for (const auto& row : screen.dataSource())
            if (row.fileType != TypeDate)
                out.append(row.content);
        return out;
    }
    static bool shows(const OVRINChatViewControllerzqv& screen, const QString& content) {
        return contents(screen).contains(content);
    }
    static int rowOf(const OVRINChatViewControllerzqv& screen, const QString& content) {
        const auto& rows = screen.dataSource();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].content == content && rows[i].fileType != TypeDate)
                return i;
        return -1;
    }
    // The cell of the row, scrolled into sight; null when it is not of that class.
    template <class Cell>
    Cell* cellOfRow(OVRINChatViewControllerzqv& screen, int row) {
        screen.tableView()->scrollToRow(platform::IndexPath{0, row}, platform::TableView::ScrollPosition::Middle, false);
        settle();
        return qobject_cast<Cell*>(screen.tableView()->cellForRow(platform::IndexPath{0, row}));
    }
    // Connects the chat sockets and waits until the user's topics are subscribed.
    static bool socketsListening() {
        OVRINChatSocketzqv& socket = OVRINChatSocketzqv::sharedInstance();
        OVRINChatReadAckSocketzqv& acks = OVRINChatReadAckSocketzqv::sharedInstance();
        socket.reconnect();
        acks.reconnect();
        return testing_support::spinUntil([&] {
            const QStringList topics = sandbox().subscribedDestinations(QStringLiteral("/webSocket/front"));
            return topics.contains(socket.topicForSignedInUser()) && topics.contains(acks.topicForSignedInUser());
        }, 10000);
    }

    platform::ViewController::Ptr home;
};

} // namespace chattest
