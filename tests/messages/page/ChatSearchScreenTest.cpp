/*
 * Drives the chat search, message switch and IM account screens on a navigation stack, against a
 * sandbox back end. A test signs a user in, pushes a screen, acts on it by a tap or a direct call,
 * and spins the event loop until the screen's own state has changed before it reads the rows.
 * Where a change should be saved, the value is read back from the server and not only from the
 * screen. Sandbox faults and the stored search history outlive a screen, so the fixture clears
 * them around the tests.
 */
#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigRequests.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountCellzqv.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountViewControllerzqv.h"
#include "messages/screens/route/MessageRegistration.h"
#include "messages/screens/search/ChatSearchHistory.h"
#include "messages/screens/search/OVRINChatSearchResultCellzqv.h"
#include "messages/screens/search/OVRINChatSearchViewControllerzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"

#include <gtest/gtest.h>

#include <QLabel>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

class ChatSearchScreens : public chattest::ChatScreenSuite {
protected:
    void SetUp() override {
        ChatScreenSuite::SetUp();
        ovrin_registerMessageClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        sandbox().clearHttpFaults();
        // User defaults are shared by the whole process, so keywords left by one test would show
        // up as chips on the next test's search page.
        platform::UserDefaults::standard().remove("kChatSearchHistoryKey");
    }
    void TearDown() override {
        // A fault that the test did not use up must not answer the requests of the next one.
        sandbox().clearHttpFaults();
        ChatScreenSuite::TearDown();
    }
    std::shared_ptr<OVRINChatSearchViewControllerzqv> openSearch() {
        auto search = std::make_shared<OVRINChatSearchViewControllerzqv>();
        nav->pushViewController(search, false);
        settle();
        return search;
    }
    // The wait relies on the request raising isSearching() before it returns. A timeout is only
    // recorded, so callers check that a list has entries before they take its first one.
    static void searchAndWait(OVRINChatSearchViewControllerzqv& search, const QString& keyword) {
        search.ovrin_searchRequest(keyword);
        EXPECT_TRUE(spinUntil([&] { return !search.isSearching(); }));
    }
    // The server's state of a switch, as a fresh read gives it.
    static bool serverSwitch(const QString& key) {
        // The optional tells "no answer yet" from "off". After a timeout the function still
        // returns false, next to the failure recorded by the wait.
        std::optional<bool> on;
        ConfigRequests::shared().getCommonSwitchWithTypes({key}, [&](const ConfigAnswer& answer) { on = enabelForKey(answer, key); });
        EXPECT_TRUE(spinUntil([&] { return on.has_value(); }));
        return on.value_or(false);
    }
};

} // namespace

TEST_F(ChatSearchScreens, OneKeywordFindsUsersGroupsAndMessages) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    // The message is the only thing this body creates. The group and the contact it searches for
    // must already be there once the user is signed in.
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "Lounge meetup on Friday"}});
    auto search = openSearch();
    searchAndWait(*search, "Lounge");
    QStringList groups;
    for (const auto& group : search->groups())
        groups.append(group.groupName);
    EXPECT_TRUE(groups.contains("Ovrin Traders Lounge"));
    ASSERT_FALSE(search->histories().isEmpty());
    // One message matches, so the entry counts 1 and carries the text of that message.
    EXPECT_EQ(search->histories().first().count, 1);
    EXPECT_EQ(search->histories().first().content, "Lounge meetup on Friday");
    searchAndWait(*search, "Mia");
    ASSERT_FALSE(search->users().isEmpty());
    EXPECT_EQ(search->users().first().nickname, "Mia Chen");
    // A single letter is broad enough to match more than two users, which the two-row limit and
    // the "More contacts" row below both need.
    searchAndWait(*search, "o");
    EXPECT_GT(search->users().size(), 2);
    settle();
    EXPECT_TRUE(search->collection()->isHidden());
    render("chat-search-results.png");
    // Two rows a kind at most, each a full 72-point card with its title and subtitle.
    EXPECT_EQ(search->tableView()->numberOfRows(0), 2);
    int cards = 0;
    for (platform::TableViewCell* cell : search->tableView()->visibleCells())
        if (auto* row = qobject_cast<OVRINChatSearchResultCellzqv*>(cell)) {
            ++cards;
            EXPECT_EQ(row->height(), 72);
            EXPECT_EQ(row->container->height(), 72);
            EXPECT_FALSE(row->titleLabel()->text().isEmpty());
            EXPECT_FALSE(row->subtitleLabel()->text().isEmpty());
        }
    // With two rows a kind at most, four cards on screen mean that at least two kinds show
    // results.
    EXPECT_GE(cards, 4);
    const QStringList texts = platform::WidgetFinder(window.get()).visibleTexts();
    EXPECT_TRUE(texts.contains("Contacts"));
    EXPECT_TRUE(texts.contains("Groups"));
    EXPECT_TRUE(texts.contains("More contacts"));
}

TEST_F(ChatSearchScreens, AFoundUserOpensThePrivateChat) {
    signInChatUser();
    auto search = openSearch();
    searchAndWait(*search, "Mia");
    ASSERT_FALSE(search->users().isEmpty());
    search->ovrin_startSession(search->users().first());
    // The conversation screen may be on top before its chat is known, so the wait asks for a chat
    // id as well as for the type of the screen.
    ASSERT_TRUE(spinUntil([&] {
        auto* top = dynamic_cast<OVRINChatConversationScreen*>(nav->topViewController());
        return top && top->chatListModel().chatId > 0;
    }));
}

TEST_F(ChatSearchScreens, TheHistoryIsKeptPerIdentityBoundedAndDeletable) {
    signInChatUser();
    const QString owner = chat_search_history::currentOwner();
    for (int i = 0; i < 25; ++i)
        chat_search_history::record(owner, QStringLiteral("k%1").arg(i));
    // Of k0 to k24 the bound of 20 keeps k24 down to k5. k10 is among them, so recording it again
    // moves it to the front and the size stays 20.
    QStringList kept = chat_search_history::record(owner, "k10");
    EXPECT_EQ(kept.size(), 20);
    EXPECT_EQ(kept.first(), "k10");
    EXPECT_EQ(kept.count("k10"), 1);
    EXPECT_TRUE(chat_search_history::load("someone-else:1").isEmpty());
    // Keywords differ by case: K10 becomes a new entry in front of k10, and the oldest one, k5,
    // drops out to keep 20.
    chat_search_history::record(owner, "K10");
    EXPECT_EQ(chat_search_history::load(owner).mid(0, 2), QStringList({"K10", "k10"}));

    auto search = openSearch();
    EXPECT_FALSE(search->collection()->isHidden());
    ASSERT_EQ(search->chips().size(), 20);
    EXPECT_EQ(search->chips().first()->currentTitle(), "K10");
    render("chat-search-history.png");
    platform::ScreenDriver(window.get()).tap(search->historyDeleteButton());
    // Nothing is waited for after the tap: the chips and the stored list must both be empty by
    // then.
    EXPECT_TRUE(search->chips().isEmpty());
    EXPECT_TRUE(chat_search_history::load(owner).isEmpty());
}

TEST_F(ChatSearchScreens, SwitchesLoadTheServerStatesAndSaveChanges) {
    signInChatUser();
    auto settings = std::make_shared<OVRINMessageSettingViewControllerzqv>();
    nav->pushViewController(settings, false);
    ASSERT_TRUE(spinUntil([&] { return settings->isLoaded(); }));
    settle();
    render("message-switches.png");
    // Type 402 is the row saved under FRONT_MESSAGE_QUOTATION, as 401 in the next test is the one
    // saved under FRONT_MESSAGE_SYSTEM.
    OVRINItemSwitchTableViewCellzqv* markets = settings->cellForType(402);
    ASSERT_TRUE(markets);
    EXPECT_TRUE(markets->aSwitch->isOn());
    EXPECT_EQ(markets->textLabel()->text(), "Markets");
    platform::ScreenDriver(window.get()).tap(markets->aSwitch);
    // The end of sending alone would also hold after a refusal, so the page's own state has to be
    // off too.
    ASSERT_TRUE(spinUntil([&] { return !settings->isSending() && !settings->enableForType(402); }));
    EXPECT_FALSE(serverSwitch("FRONT_MESSAGE_QUOTATION"));
    // The cell is asked for again, since a reload of the table may have put another one in the
    // row.
    EXPECT_FALSE(settings->cellForType(402)->aSwitch->isOn());
}

TEST_F(ChatSearchScreens, ARefusedSwitchTurnsBack) {
    signInChatUser();
    auto settings = std::make_shared<OVRINMessageSettingViewControllerzqv>();
    nav->pushViewController(settings, false);
    ASSERT_TRUE(spinUntil([&] { return settings->isLoaded(); }));
    settle();
    // The fault is set after the page has loaded and names only the update path, so the 503 meets
    // the change and not the reading of the switches.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/common/switch/updateSwitch"}}));
    platform::ScreenDriver(window.get()).tap(settings->cellForType(401)->aSwitch);
    ASSERT_TRUE(spinUntil([&] { return !settings->isSending(); }));
    settle();
    // Both the page's state and the drawn switch must return to on; either could go wrong without
    // the other.
    EXPECT_TRUE(settings->enableForType(401));
    EXPECT_TRUE(settings->cellForType(401)->aSwitch->isOn());
    sandbox().clearHttpFaults();
    EXPECT_TRUE(serverSwitch("FRONT_MESSAGE_SYSTEM"));
}

TEST_F(ChatSearchScreens, SwitchingTheImAccountMovesTheMarkAndTheSession) {
    const QString userId = signInChatUser();
    const qint64 first = ownImUserId();
    // JSON numbers are read as doubles, and an answer without the id reads as 0, which the check
    // below catches.
    const qint64 second = qint64(sandbox()
                                     .control("POST", "chat/identity/add",
                                              {{"userId", userId}, {"nickname", "Desk Two"},
                                               {"permissions", QJsonArray{"SEARCH", "SWITCH_IM_ACCOUNT"}}})
                                     .toObject()
                                     .value("imUserId")
                                     .toDouble());
    ASSERT_GT(second, 0);
    // Created just before the page, so it counts the posts of this switch and none from the
    // signing in.
    PostCounter switched(kMessageChatSwitchAccountNotification);
    auto accounts = std::make_shared<OVRINChatSwitchAccountViewControllerzqv>();
    nav->pushViewController(accounts, false);
    ASSERT_TRUE(spinUntil([&] { return accounts->accounts().size() == 2; }));
    settle();
    render("im-accounts.png");
    // A row that is off screen also gives false. Each id is therefore expected to be marked once,
    // before or after the switch, which proves that its row can be seen.
    auto markOf = [&](qint64 id) {
        for (platform::TableViewCell* cell : accounts->tableView()->visibleCells())
            if (auto* row = qobject_cast<OVRINChatSwitchAccountCellzqv*>(cell); row && row->model() && row->model()->imUserId == id)
                return !row->dotView()->isHidden();
        return false;
    };
    EXPECT_TRUE(markOf(first));
    EXPECT_FALSE(markOf(second));
    accounts->ovrin_switchAccount(second);
    ASSERT_TRUE(spinUntil([&] { return ownImUserId() == second; }));
    settle();
    EXPECT_TRUE(markOf(second));
    EXPECT_FALSE(markOf(first));
    EXPECT_EQ(switched.count, 1);
}

// A name the back end refuses is told and the row keeps the server's name; an accepted one
// shows on the row and is the one the server keeps.
TEST_F(ChatSearchScreens, ARefusedImNameKeepsTheServersNameAndAnAcceptedOneShows) {
    signInChatUser();
    const qint64 own = ownImUserId();
    auto accounts = std::make_shared<OVRINChatSwitchAccountViewControllerzqv>();
    nav->pushViewController(accounts, false);
    ASSERT_TRUE(spinUntil([&] { return !accounts->accounts().isEmpty(); }));
    settle();
    // Reads the drawn label and not the model. No visible row gives an empty string, hence the
    // check on the first name read.
    const auto rowName = [&] {
        for (platform::TableViewCell* cell : accounts->tableView()->visibleCells())
            if (auto* row = qobject_cast<OVRINChatSwitchAccountCellzqv*>(cell); row && row->model() && row->model()->imUserId == own)
                return row->nameLabel()->text();
        return QString();
    };
    const auto serverName = [] {
        return sandbox().control("GET", "chat/identity", {{"userId", session().user()->userId}}).toObject().value("nickname").toString();
    };
    const QString before = rowName();
    ASSERT_FALSE(before.isEmpty());

    // 40 characters are over the limit of 32, so the refusal has to come back as the text waited
    // for below.
    accounts->ovrin_updateInfoWithImUserId(QString::number(own), {{"nickname", QString(40, u'x')}});
    ASSERT_TRUE(spinUntil([&] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains("A nickname has 1 to 32 characters");
    }));
    EXPECT_EQ(rowName(), before);
    EXPECT_EQ(accounts->accounts().first().nickname, before);

    accounts->ovrin_updateInfoWithImUserId(QString::number(own), {{"nickname", "Gold desk"}});
    ASSERT_TRUE(spinUntil([&] { return rowName() == QLatin1String("Gold desk"); }));
    EXPECT_EQ(serverName(), QStringLiteral("Gold desk"));
}
