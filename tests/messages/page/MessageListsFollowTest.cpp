// The message centre's lists on the app's return to the front: a message the server kept
// while the app was away is in the list at once, for each kind of list.

#include "messages/screens/lists/MessageList.h"
#include "messages/screens/lists/OVRINMessageBonusPagerViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "messages/screens/route/MessageRegistration.h"
#include "platform/core/AppState.h"
#include "tests/chat/ChatScreenSupport.h"

#include <functional>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// The suite's base supplies the sandbox back end, the signed-in session, the window and the
// navigation stack `nav`; this class adds the message screens and two helpers.
class MessageListsFollow : public chattest::ChatScreenSuite {
protected:
    void SetUp() override {
        ChatScreenSuite::SetUp();
        ovrin_registerMessageClasses();
    }
    // Addresses the message to the signed-in user, so it may run only after signInChatUser(): the
    // user pointer is dereferenced unchecked. Each type gets the same content; the title alone
    // tells messages apart.
    static void addMessage(const QString& type, const QString& title) {
        sandbox().control("POST", "message/add",
                          {{"userId", session().user()->userId}, {"type", type}, {"title", title},
                           {"content", R"({"symbolCode":"EURUSD"})"}});
    }
    // Looks only at what the list holds now and asks for nothing, so callers poll it until the
    // answer has come in.
    static bool lists(const MessageList& list, const QString& title) {
        for (const OVRINMessageListModelzqv& message : list.messages())
            if (message.title == title)
                return true;
        return false;
    }
};

TEST_F(MessageListsFollow, AMessageKeptWhileTheAppWasAwayShowsOnItsReturn) {
    signInChatUser();
    struct Case {
        QString type;
        // A factory, not a ready screen, so that each list is built on its own turn, after its
        // first message is on the server.
        std::function<std::shared_ptr<MessageList>()> make;
    };
    const QList<Case> cases{
        {"SYSTEM", [] { return std::make_shared<OVRINMessageListViewControllerzqv>("SYSTEM", "System messages"); }},
        {"QUOTATION", [] { return std::make_shared<OVRINMessageQuotationViewControllerzqv>(); }},
        {"BONUS", [] { return std::make_shared<OVRINMessageBonusCashBonusViewControllerzqv>(); }},
    };
    platform::AppState& app = platform::AppState::shared();
    app.becomeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        addMessage(c.type, c.type + QStringLiteral(" before"));
        auto list = c.make();
        nav->pushViewController(list, false);
        // Waiting for the first message proves the opening load is over before the app leaves;
        // otherwise that load could bring in the second message and hide a missing refresh.
        ASSERT_TRUE(spinUntil([&] { return lists(*list, c.type + QStringLiteral(" before")); }));
        settle();

        app.enterBackground();
        // Added strictly between leaving and returning, so the list on screen has to fetch again
        // to show it.
        addMessage(c.type, c.type + QStringLiteral(" while away"));
        app.becomeActive();
        EXPECT_TRUE(spinUntil([&] { return lists(*list, c.type + QStringLiteral(" while away")); }, 5000));
        // Takes this list off the stack so that the next kind starts from the root.
        nav->popToRootViewController(false);
        settle();
    }
}

} // namespace
