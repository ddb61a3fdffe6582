#pragma once

// What the conversation screen tests share: a window with a navigation stack, the signed-in
// chat user and a peer on the local back end, and ways to open a conversation and wait for
// its rows.

#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/route/OVRINChatRegistration.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/chat/ChatTestSupport.h"

#include <QCoreApplication>
#include <algorithm>

namespace chattest {

class ChatScreenSuite : public ChatSandboxSuite {
protected:
    void SetUp() override {
        ChatSandboxSuite::SetUp();
        ovrin_registerChatClasses();
        window = std::make_unique<platform::Window>();
        home = std::make_shared<platform::ViewController>();
        navigation = std::make_shared<platform::NavigationController>(home);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        window.reset();
        settle();
        ChatSandboxSuite::TearDown();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Pushes the conversation screen for the chat and lets it load.
    std::shared_ptr<OVRINChatViewControllerzqv> openChat(const OVRINChatListModelzqv& chat) {
        auto screen = std::make_shared<OVRINChatViewControllerzqv>();
        screen->setChatListModel(chat);
        navigation->pushViewController(screen, false);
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
    void render(const QString& name) {
        settle();
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(name)));
    }

    std::unique_ptr<platform::Window> window;
    platform::ViewController::Ptr home;
    std::shared_ptr<platform::NavigationController> navigation;
};

} // namespace chattest
