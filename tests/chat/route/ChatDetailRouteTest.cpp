/*
 * Checks how a link of the chat detail route turns into a conversation screen. The links carry
 * JSON in one query parameter; the handler reads a chat id from it, asks the server for the user's
 * conversations and pushes a screen only for one found there. Tests go in either through the
 * handler object, as the router does, or through openLink, whose callback tells whether a screen
 * was pushed. The navigation stack and the list of requested paths then show what happened.
 */
#include "chat/screens/route/OVRINChatRegistration.h"
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/route/OVRINIMChatDetailHandlerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

// Fixture that builds links, opens them in both ways and reads the conversation on top of the
// stack.
class ChatDetailRoute : public chattest::ChatScreenSuite {
protected:
    static QUrl link(const QString& json) {
        QUrl url(QStringLiteral("ovrin://qvx/app/im/chat/detail"));
        QUrlQuery query;
        // The JSON is percent-encoded first, so that characters such as & or # inside a name
        // cannot end the parameter early. {"chatId":5} becomes %7B%22chatId%22%3A5%7D.
        query.addQueryItem(QStringLiteral("jsonParam"), QString::fromLatin1(QUrl::toPercentEncoding(json)));
        url.setQuery(query);
        return url;
    }
    // The default name differs from the server's, so a screen that shows it must have taken it
    // from the link.
    static QUrl linkTo(qint64 chatId, const QString& name = QStringLiteral("Spoofed name")) {
        return link(QString::fromUtf8(QJsonDocument(QJsonObject{{"chatId", chatId}, {"name", name}}).toJson(QJsonDocument::Compact)));
    }
    // The router's way in: access is granted, then the handler takes over the opening.
    void open(const QUrl& url) {
        // The handler lives only for this call, while the screen is pushed later. The opening must
        // therefore not depend on the handler object.
        OVRINIMChatDetailHandlerzqv handler;
        EXPECT_TRUE(handler.ovrin_checkHasValidAccessBeforeOpenWithURL(url, {}));
        handler.ovrin_customePageOpenHandleWithURL(url, {});
    }
    // Opens the link as the route does and waits until it was acted on; whether a screen
    // was pushed.
    bool openAndSettle(const QUrl& url) {
        // Empty until the callback runs, which keeps "not decided yet" apart from "decided
        // against". If the wait fails, the failure is recorded and the result counts as not
        // pushed.
        std::optional<bool> opened;
        OVRINIMChatDetailHandlerzqv::openLink(url, [&](bool pushed) { opened = pushed; });
        EXPECT_TRUE(spinUntil([&] { return opened.has_value(); }, 10000));
        settle();
        return opened.value_or(false);
    }
    // Null when the top screen is something other than a conversation.
    OVRINChatViewControllerzqv* shown() const {
        return dynamic_cast<OVRINChatViewControllerzqv*>(nav->topViewController());
    }

};

} // namespace

// Walks through three openings: a first link that pushes the conversation, the same link again,
// which changes nothing, and a link to a second conversation, which goes on top.
TEST_F(ChatDetailRoute, ALinkOpensTheServersRecordOfTheUsersConversation) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const qint64 chatId = qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "hello"}}).value("chatId").toDouble());
    open(linkTo(chatId));
    // Two controllers are the root and the new conversation. The wait is needed because the push
    // follows the server's answer.
    ASSERT_TRUE(spinUntil([&] { return nav->viewControllers().size() == 2; }, 10000));
    EXPECT_TRUE(requestPaths().contains("/chat/chatList"));
    OVRINChatViewControllerzqv* screen = shown();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->chatListModel().chatId, chatId);
    EXPECT_EQ(screen->chatListModel().imUserIdTo, peer.imUserId);
    EXPECT_NE(screen->chatListModel().name, "Spoofed name") << "the server's record, not the link's";
    EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
    // The conversation itself opens: its history arrives from the server.
    EXPECT_TRUE(spinUntil([&] {
        const auto& rows = screen->dataSource();
        return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.content == "hello"; });
    }, 10000));

    // The same conversation on top: no second copy; another one: pushed on top.
    EXPECT_FALSE(openAndSettle(linkTo(chatId)));
    EXPECT_EQ(nav->viewControllers().size(), 2);
    // Asks the test server directly for the user's conversations and takes the last one. The
    // assertion after it makes sure that this is not the one already open.
    const qint64 welcome = qint64(sandbox().control("GET", "chat/conversations?userId=" + session().user()->userId)
                                      .toArray()
                                      .last()
                                      .toObject()
                                      .value("chatId")
                                      .toDouble());
    ASSERT_NE(welcome, chatId);
    EXPECT_TRUE(openAndSettle(linkTo(welcome)));
    EXPECT_EQ(nav->viewControllers().size(), 3);
    EXPECT_EQ(shown()->chatListModel().chatId, welcome);
}

// A link alone never opens a conversation the user is not in.
TEST_F(ChatDetailRoute, AConversationOfOtherUsersDoesNotOpen) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    const ChatPeer other = newPeer();
    // A conversation that exists on the server, but between two other users. The id tried after it
    // covers one that the user's list does not hold either.
    const qint64 theirs = qint64(peerSends(peer, {{"toImUserId", other.imUserId}, {"content", "between us"}}).value("chatId").toDouble());
    EXPECT_FALSE(openAndSettle(linkTo(theirs)));
    EXPECT_FALSE(openAndSettle(linkTo(999999999)));
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // Two links and two requests: the second refusal was not decided from the first answer.
    EXPECT_EQ(requestPaths().count("/chat/chatList"), 2) << "each link was checked with the server";
}

// Tries four links: no parameter, text that is not JSON, a JSON array, and an object without a
// chat id. Each goes through both ways in.
TEST_F(ChatDetailRoute, ALinkWithoutAConversationOpensNothingAndAsksNothing) {
    signInChatUser();
    for (const QUrl& url : {QUrl("ovrin://qvx/app/im/chat/detail"), link(QStringLiteral("not json")), link(QStringLiteral("[1,2]")),
                            link(QStringLiteral("{\"name\":\"no id\"}"))}) {
        open(url);
        std::optional<bool> opened;
        OVRINIMChatDetailHandlerzqv::openLink(url, [&](bool pushed) { opened = pushed; });
        // There is no wait before this check, so the callback has to run before openLink returns.
        EXPECT_EQ(opened, std::optional<bool>(false)) << "decided at once: " << url.toString().toStdString();
        EXPECT_EQ(nav->viewControllers().size(), 1) << url.toString().toStdString();
    }
    // Checked once after the loop, so it covers the eight openings together.
    EXPECT_FALSE(requestPaths().contains("/chat/chatList"));
    // An id alone is enough for a valid link; the fields it leaves out keep their empty values, a
    // null name and 0.
    const auto parsed = OVRINIMChatDetailHandlerzqv::conversationOfLink(link(QStringLiteral("{\"chatId\": 5}")));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->chatId, 5);
    EXPECT_TRUE(parsed->name.isNull());
    EXPECT_EQ(parsed->imUserIdTo, 0);
}
