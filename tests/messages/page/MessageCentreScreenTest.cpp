/*
 * Runs the Messages page and what opens from it (message lists, chat rows, category tabs, bonus
 * tabs, chat search) against the sandbox back end. A test usually puts messages on the server
 * first, opens the page through its route, waits until its types are loaded, and then compares the
 * model, the drawn rows and sometimes the server's own count. Several tests hold one answer back
 * to fix the order in which two loads overlap. Others wait until the sockets are subscribed before
 * they send, because a push reaches only those already listening.
 */
#include "services/router/OVRINRouterzqv.h"
#include "services/router/QZRRouterOpenInterceptor.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "messages/core/center/MessageCentreState.h"
#include "messages/screens/lists/MessageList.h"
#include "messages/screens/lists/OVRINMessageBonusPagerViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageCashBonusTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageListTableViewCellzqv.h"
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageTypeViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageWarningTableViewCellzqv.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountViewControllerzqv.h"
#include "messages/screens/route/MessageRegistration.h"
#include "messages/screens/page/OVRINChatMessageTableViewCellzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "ui/pager/CategoryTitleCell.h"
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "messages/screens/page/OVRINMessageTableViewCellzqv.h"
#include "platform/core/NotificationCenter.h"
#include "messages/screens/search/OVRINChatSearchViewControllerzqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "rewards/screens/bonuscentre/OVRINMessageBonusCashbackPagerViewControllerzqv.h"
#include "rewards/screens/route/OVRINRewardsRegistration.h"
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteRegistration.h"
#include "tests/support/PictureShapes.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/messages/MessageTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

using chattest::ChatPeer;
using testing_support::spinUntil;

namespace {

// Stands in for the symbol page's route handler: keeps the links it was asked to open.
class RecordingSymbolHandler : public QZRRouterOpenInterceptor {
public:
    // The router is given the class and not an instance, so the test holds no handler to ask. The
    // links are kept in a static list instead, which outlives a test and has to be cleared before
    // use.
    static QList<QUrl>& opened() {
        static QList<QUrl> links;
        return links;
    }
    // Letting the access check pass makes the router go on to the open call below, which notes the
    // link and pushes no page.
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override { return true; }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) override { opened().append(url); }
};

// Gives the tests a page opened by route, ways to store messages on the server, and readers for
// counts and rows. The readers look things up afresh on each call, because a reload may replace
// the models and the cells.
class MessageCentre : public chattest::ChatScreenSuite {
protected:
    void SetUp() override {
        ChatScreenSuite::SetUp();
        ovrin_registerMessageClasses();
        ovrin_installMessageCentreHooks();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        sandbox().clearHttpFaults();
    }
    void TearDown() override {
        sandbox().clearHttpFaults();
        ChatScreenSuite::TearDown();
    }
    // Stores a message for the signed-in user through the sandbox's control address, so a user
    // must be signed in first. The content is plain text or, for price alerts, a JSON record.
    static QJsonObject addMessage(const QString& type, const QString& title, const QString& content,
                                  const QString& link = QString()) {
        return sandbox()
            .control("POST", "message/add",
                     {{"userId", session().user()->userId}, {"type", type}, {"title", title}, {"content", content},
                      {"link", link}})
            .toObject();
    }
    // Counts what the server holds, which includes messages that this test did not add.
    static qsizetype serverMessagesOfType(const QString& type) {
        return sandbox().control("GET", "message/list?userId=" + session().user()->userId + "&type=" + type).toArray().size();
    }
    // Opens the Messages page by its route and waits until its data and chats are in.
    // The names of the page's category tabs.
    static QStringList groupNames(const OVRINMessagePagerViewControllerzqv& page) {
        QStringList list;
        for (const auto& group : page.groups())
            list.append(group.name);
        return list;
    }
    // A reload of the page whose category list the back end answers late, asked and on its
    // way; returns how many category lists were asked before it.
    qsizetype askALateCategoryLoad(OVRINMessagePagerViewControllerzqv& page) {
        // The count of 1 spends the delay on the first category list only; a reload that follows
        // it is answered without the wait.
        EXPECT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"path", "/chat/chatCategory/list"}, {"delayMs", 1500}, {"count", 1}}));
        const qsizetype listsBefore = requestPaths().count("/chat/chatCategory/list");
        page.ovrin_request();
        EXPECT_TRUE(page.isLoading());
        // Waiting until the request has reached the server fixes the order: whatever the test
        // changes next comes after it. The checks are EXPECT because a function with a return
        // value cannot use ASSERT, so callers look at HasFailure() afterwards.
        EXPECT_TRUE(spinUntil([&] { return requestPaths().count("/chat/chatCategory/list") == listsBefore + 1; }));
        return listsBefore;
    }
    std::shared_ptr<OVRINMessagePagerViewControllerzqv> openCentre() {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/message/center")));
        std::shared_ptr<OVRINMessagePagerViewControllerzqv> page;
        // A page that is not loading may just not have begun, so the wait also asks for types. If
        // it times out the pointer stays null, which callers must check.
        EXPECT_TRUE(spinUntil([&] {
            auto* top = nav->topViewController();
            auto* centre = dynamic_cast<OVRINMessagePagerViewControllerzqv*>(top);
            // The shared pointer keeps the page alive for the test, even when it leaves the
            // navigation stack.
            if (centre && !centre->isLoading() && !centre->types().isEmpty())
                page = std::static_pointer_cast<OVRINMessagePagerViewControllerzqv>(centre->sharedFromThis());
            return page != nullptr;
        }));
        return page;
    }
    // The first chat page is the one of all chats. The page keeps ownership, so the pointer is
    // good only as long as the page holds it; without chat pages it is null.
    static OVRINMessageChildViewControllerzqv* allChats(OVRINMessagePagerViewControllerzqv& page) {
        const auto pages = page.chatPages();
        return pages.isEmpty() ? nullptr : pages.first();
    }
    // A type that is not there gives -1 and not 0, so that a wait for "no unread" cannot pass on a
    // missing row.
    static qint64 unreadOfType(const OVRINMessagePagerViewControllerzqv& page, const QString& code) {
        for (const auto& type : page.types())
            if (type.typeCode == code)
                return type.unreadCount;
        return -1;
    }
    // The type rows on screen, by title.
    QMap<QString, OVRINMessageTableViewCellzqv*> typeCells(OVRINMessagePagerViewControllerzqv& page) {
        QMap<QString, OVRINMessageTableViewCellzqv*> cells;
        // Only rows on screen are found. They are keyed by title, so two rows with the same title
        // would come out as one; the cells should be fetched again after a reload.
        for (platform::TableViewCell* cell : page.typeTable()->visibleCells())
            if (auto* row = qobject_cast<OVRINMessageTableViewCellzqv*>(cell))
                cells.insert(row->titleLabel()->text(), row);
        return cells;
    }
};

} // namespace

TEST_F(MessageCentre, ShowsEveryMessageTypeAndTheChatsOfTheUser) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "Are you trading gold today?"}});
    addMessage("SYSTEM", "Account verified", "You may now deposit.");
    // The content of a price alert is a JSON record, and the row makes its sentence from the
    // prices in it.
    addMessage("QUOTATION", "XAUUSD price alert",
               R"({"symbolCode":"XAUUSD","askPrice":"2010.55","bidPrice":"2010.20","triggerPrice":"2010.00"})");
    auto page = openCentre();
    ASSERT_TRUE(page);
    QStringList codes;
    for (const auto& type : page->types())
        codes.append(type.typeCode);
    // Notices and bonuses have a row as well, although this test stores no message of those types,
    // and the order is fixed.
    EXPECT_EQ(codes, QStringList({"NOTICE", "SYSTEM", "QUOTATION", "BONUS"}));
    // The card holds all four rows and its closing bar.
    EXPECT_EQ(page->typeTable()->height(), 4 * 72 + 55);

    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(chats);
    // The chats load on their own after the types, so the page being ready does not mean that the
    // row is there.
    ASSERT_TRUE(spinUntil([&] {
        for (const auto& chat : chats->chats())
            if (chat.latestMessageContent == "Are you trading gold today?" && chat.unreadCount == 1)
                return true;
        return false;
    }));
    render("message-centre.png");

    const auto cells = typeCells(*page);
    ASSERT_EQ(cells.size(), 4);
    // Each type its own icon, which draws its kind: no two rows draw the same thing.
    ASSERT_TRUE(spinUntil([&] {
        // The icons arrive later than the rows, and comparing two empty images would say nothing
        // about what they draw.
        for (OVRINMessageTableViewCellzqv* row : cells)
            if (row->iconImageView()->image().isNull())
                return false;
        return true;
    })) << "the type rows' icons";
    render("message-centre-icons.png");
    const QList<QString> names = cells.keys();
    // Each pair is compared once: four rows make six pairs.
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            EXPECT_NE(testing_support::lightShapeOf(cells[names[i]]->iconImageView()->image()),
                      testing_support::lightShapeOf(cells[names[j]]->iconImageView()->image()))
                << names[i].toStdString() << " and " << names[j].toStdString();
    ASSERT_TRUE(cells.contains("Price alerts"));
    // The row puts the alert on one line; the card in the alert list breaks the same record into
    // three.
    EXPECT_EQ(cells["Price alerts"]->subtitleLabel()->text(),
              "The price reached your alert. Ask: 2010.55  Bid: 2010.20 Trigger price: 2010.00");
    EXPECT_FALSE(cells["Price alerts"]->badgeLabel()->isHidden());
    EXPECT_EQ(cells["Price alerts"]->badgeLabel()->text(), "1");
    EXPECT_EQ(cells["System messages"]->badgeLabel()->text(), "1");
    EXPECT_TRUE(cells["System messages"]->muteImageView()->isHidden());
    // The chat row as it is drawn: name, last message and its unread count.
    platform::WidgetFinder finder(window.get());
    const QStringList texts = finder.visibleTexts();
    EXPECT_TRUE(texts.contains("Are you trading gold today?"));
    EXPECT_TRUE(texts.contains("Messages"));
    EXPECT_TRUE(texts.contains("All chats"));
    bool chatRowShown = false;
    // The text, the badge and the height must all be right on one and the same row, so they are
    // joined before they are added to the flag.
    for (platform::TableViewCell* cell : chats->tableView()->visibleCells())
        if (auto* row = qobject_cast<OVRINChatMessageTableViewCellzqv*>(cell))
            chatRowShown |= row->subtitleLabel()->text() == "Are you trading gold today?" && row->badgeLabel()->text() == "1"
                            && !row->badgeLabel()->isHidden() && row->height() == 72;
    EXPECT_TRUE(chatRowShown);
}

// A chat row's last message draws the custom expressions in it as their pictures, as the
// conversation does, instead of their codes; a plain text stays as it is.
TEST_F(MessageCentre, AChatRowDrawsTheExpressionsOfItsLastMessageAsPictures) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    // This first message creates the chat, so that a row exists before the cases change its last
    // message.
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "Hello"}});
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(chats);
    struct Case {
        const char* content;
        const char* words; // what stays as text
        bool pictures;
    };
    // Each case gives the message, the words that must remain as text, and whether pictures are
    // expected. The code with 99 stays in the text because no picture belongs to it.
    const QList<Case> cases = {
        {"Stops in place, everyone [emo&3;]", "Stops in place, everyone", true},
        {"[emo&0;][emo&26;]", "", true},
        {"Gold at 2,050 [emo&99;]", "Gold at 2,050 [emo&99;]", false}, // not an expression of the set
        {"Are you trading gold today?", "Are you trading gold today?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ASSERT_FALSE(peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", c.content}})
                         .isEmpty());
        chats->ovrin_request(); // pulled down
        OVRINChatMessageTableViewCellzqv* shown = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            // Reset on each try: a reload may have given the cell found before to another chat.
            shown = nullptr;
            for (platform::TableViewCell* cell : chats->tableView()->visibleCells())
                if (auto* row = qobject_cast<OVRINChatMessageTableViewCellzqv*>(cell))
                    if (row->model().latestMessageContent == QLatin1String(c.content))
                        shown = row;
            return shown != nullptr;
        }));
        const platform::AttributedString& text = shown->subtitleLabel()->attributedText();
        EXPECT_EQ(text.hasAttachments(), c.pictures);
        // Codes may remain in the text only where the expected words contain them too, so a
        // picture drawn next to its own code would fail.
        EXPECT_EQ(text.string().contains(QStringLiteral("[emo&")), QString::fromLatin1(c.words).contains(QStringLiteral("[emo&")));
        // Only the beginning is compared, since the pictures follow the words and take up places
        // in the string. For the message made of expressions alone the words are empty, and the
        // two checks above do the work.
        EXPECT_TRUE(text.string().trimmed().startsWith(QLatin1String(c.words))) << text.string().toStdString();
    }
    render("message-centre-expressions.png");
}

TEST_F(MessageCentre, ReadAllClearsEveryCountHereAndOnTheServer) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "ping"}});
    addMessage("SYSTEM", "Account verified", "You may now deposit.");
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    // The counts have to be above zero first, or the zeros after the tap would prove nothing.
    ASSERT_TRUE(spinUntil([&] { return !chats->chats().isEmpty() && chats->chats().first().unreadCount > 0; }));
    ASSERT_GT(unreadOfType(*page, "SYSTEM"), 0);

    platform::ScreenDriver(window.get()).tap(platform::WidgetFinder(window.get()).findByName("readAllButton"));
    ASSERT_TRUE(spinUntil([&] { return unreadOfType(*page, "SYSTEM") == 0; }));
    // Once the system row reads zero, the other types, the chats and the tabs are checked without
    // another wait: one read-all clears them together.
    for (const auto& type : page->types())
        EXPECT_EQ(type.unreadCount, 0) << type.typeCode.toStdString();
    for (const auto& chat : chats->chats())
        EXPECT_EQ(chat.unreadCount, 0);
    for (const auto& group : page->groups())
        EXPECT_EQ(group.unReadChatCount, 0);
    // await() turns the service's callback into a value. Asking the server shows that the counts
    // were cleared there and not just on the page.
    const OVRINResponseResultzqv server = await([](auto done) {
        OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(session().imUserId(), done);
    });
    // Going through a variant reads the count whether it comes as a number or as a string of
    // digits.
    EXPECT_EQ(server.responseJson().toVariant().toLongLong(), 0);
    render("message-centre-read.png");
}

TEST_F(MessageCentre, AFailedReadAllIsShownAndChangesNothing) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "ping"}});
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(spinUntil([&] { return !chats->chats().isEmpty() && chats->chats().first().unreadCount > 0; }));
    // Kept as found, because signing in may bring system messages of its own.
    const qint64 systemUnread = unreadOfType(*page, "SYSTEM");
    // Only the clearing of the chats is refused. The counts of the message types must stay as
    // well, so the action takes effect as a whole or not at all.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/clearAllUnreadCount"}}));

    page->ovrin_clearAll();
    ASSERT_TRUE(spinUntil([&] { return platform::WidgetFinder(window.get()).visibleTexts().contains(NSLocalizedString("Net_Error")); }));
    EXPECT_EQ(unreadOfType(*page, "SYSTEM"), systemUnread);
    EXPECT_GT(chats->chats().first().unreadCount, 0);
}

TEST_F(MessageCentre, FoldingTheCardLeavesOneBarWithTheUnreadDot) {
    signInChatUser();
    auto page = openCentre();
    ASSERT_TRUE(page);
    // The fold takes effect at once: height and row count are read without a wait, and only the
    // drawn dot needs the page to settle.
    page->toggleFold();
    EXPECT_TRUE(page->foldSystemMessages());
    // Folded, the four rows are gone from the table and the height drops from 343 to 64.
    EXPECT_EQ(page->typeTable()->height(), 64);
    EXPECT_EQ(page->typeTable()->numberOfRows(0), 0);
    settle();
    auto* dot = platform::WidgetFinder(window.get()).findByName("foldDot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(platform::WidgetFinder::isShown(dot)); // the welcome messages are unread
    page->toggleFold();
    EXPECT_EQ(page->typeTable()->height(), 4 * 72 + 55);
}

TEST_F(MessageCentre, TabCountsAreCappedAt99) {
    // 99 is the last number shown in full; from 100 on it is "99+".
    EXPECT_EQ(OVRINMessageCategoryTitleViewzqv::numberString(99), "99");
    EXPECT_EQ(OVRINMessageCategoryTitleViewzqv::numberString(100), "99+");
    EXPECT_EQ(OVRINMessageCategoryTitleViewzqv::numberString(1), "1");
}

TEST_F(MessageCentre, TypeRowTextsFollowTheirRecord) {
    struct Case {
        const char* name;
        QString code;
        QString content;
        QString expected;
    };
    // An alert whose content is empty or is no JSON gives an empty line, so raw data never shows
    // in the row. For a system message the content is the text itself.
    const QList<Case> cases{
        {"system", "SYSTEM", "Hello", "Hello"},
        {"alert", "QUOTATION", R"({"symbolCode":"EURUSD","askPrice":"1.1","bidPrice":"1.0","triggerPrice":"1.05"})",
         "The price reached your alert. Ask: 1.1  Bid: 1.0 Trigger price: 1.05"},
        {"alert without json", "QUOTATION", "not json", ""},
        {"empty alert", "QUOTATION", "", ""},
    };
    for (const Case& c : cases) {
        OVRINMessageTypeModelzqv model;
        model.typeCode = c.code;
        model.latestMessageContent = c.content;
        EXPECT_EQ(OVRINMessageTableViewCellzqv::subtitleText(model), c.expected) << c.name;
    }
    // A time of 0 means that there is no message yet, and must not be drawn as a date in 1970.
    EXPECT_EQ(OVRINMessageTableViewCellzqv::timeText(0), "");
    // Built in local time, as the row shows it, so the expected text holds in whatever time zone
    // the test runs.
    const QDateTime march3(QDate(2025, 3, 3), QTime(9, 5));
    EXPECT_EQ(OVRINMessageTableViewCellzqv::timeText(double(march3.toMSecsSinceEpoch())), "09:05, 3rd Mar");
}

TEST_F(MessageCentre, SystemMessagesShowTheTipAndOpenTheirLinks) {
    signInChatUser();
    // Whether the tip was closed is remembered under this key, so an earlier closing would keep
    // the header away.
    platform::UserDefaults::standard().remove("OVRINMessageHeaderViewzqv");
    auto list = std::make_shared<OVRINMessageListViewControllerzqv>("SYSTEM", "System messages");
    nav->pushViewController(list, false);
    // Both messages come with the new account; nothing is added here. One has a link and the other
    // has none.
    ASSERT_TRUE(spinUntil([&] { return list->messages().size() == 2; }));
    settle();
    EXPECT_TRUE(list->tableView()->tableHeaderView());
    render("message-system-list.png");
    const QStringList texts = platform::WidgetFinder(window.get()).visibleTexts();
    EXPECT_TRUE(texts.contains("Welcome to Ovrin"));
    EXPECT_TRUE(texts.contains("View details >"));
    // The row without link opens nothing; the one with a link opens it through the router.
    const int withLink = list->messages().at(0).link.isEmpty() ? 1 : 0;
    EXPECT_FALSE(list->openMessage(1 - withLink));
    EXPECT_TRUE(list->openMessage(withLink));
}

// The message lists are one list told apart by their kind: each shows its own type on its
// own table and cards, page by page; an older page asked for before a pull to refresh and
// answered after it takes its place below what came meanwhile: each message once, in the
// server's order.
TEST_F(MessageCentre, EveryMessageListShowsItsOwnTypeAndPlacesALateOlderPage) {
    signInChatUser();
    struct Case {
        QString type;
        std::function<std::shared_ptr<MessageList>()> make;
        QString table;
        const QMetaObject* card;
    };
    // Each list is made by a function, so that it comes into being only when its turn comes and
    // not while the table of cases is built.
    const QList<Case> cases{
        {"SYSTEM", [] { return std::make_shared<OVRINMessageListViewControllerzqv>("SYSTEM", "System messages"); },
         "messageList", &OVRINMessageListTableViewCellzqv::staticMetaObject},
        {"QUOTATION", [] { return std::make_shared<OVRINMessageQuotationViewControllerzqv>(); }, "warningList",
         &OVRINMessageWarningTableViewCellzqv::staticMetaObject},
        {"BONUS", [] { return std::make_shared<OVRINMessageBonusCashBonusViewControllerzqv>(); }, "bonusList",
         &OVRINMessageCashBonusTableViewCellzqv::staticMetaObject},
    };
    // Another type's message, which none of the lists above but its own shows.
    addMessage("ACTIVITY", "Not a listed type", "elsewhere");
    for (const Case& c : cases) {
        const std::string name = c.type.toStdString();
        const qsizetype before = serverMessagesOfType(c.type);
        // Fills the type up to 22 messages, counting those already on the server. With 2 there, 20
        // are added. A page holds 20, so a second page is sure to exist.
        for (qsizetype i = before; i < 22; ++i)
            addMessage(c.type, QStringLiteral("%1 %2").arg(c.type).arg(i), R"({"symbolCode":"EURUSD"})");
        const qsizetype total = serverMessagesOfType(c.type);
        ASSERT_GT(total, 20) << name;
        auto list = c.make();
        nav->pushViewController(list, false);
        // Exactly one page is loaded at first, though the server has more.
        ASSERT_TRUE(spinUntil([&] { return list->messages().size() == 20; })) << name;
        settle();
        EXPECT_EQ(list->tableView()->objectName(), c.table) << name;
        for (const OVRINMessageListModelzqv& message : list->messages())
            EXPECT_NE(message.title, "Not a listed type") << name;
        bool cardShown = false;
        for (platform::TableViewCell* cell : list->tableView()->visibleCells())
            cardShown = cardShown || cell->metaObject()->inherits(c.card);
        EXPECT_TRUE(cardShown) << name;

        // The older page is held back while a message comes and the pull reads what came
        // since: the newest shows on top, and the late page goes below, nothing twice.
        ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"path", "/front/message/list"}, {"delayMs", 600}, {"count", 1}}));
        // This must be the first of the two requests, since the single delay goes to whichever
        // comes first. The refresh below is then answered before it.
        list->loadNextPage();
        // The new message moves the page borders by one: what was twentieth now belongs to the
        // second page. The two answers can overlap, so the list has to drop what it already shows.
        addMessage(c.type, QStringLiteral("%1 newest").arg(c.type), R"({"symbolCode":"EURUSD"})");
        list->loadFirstPage();
        ASSERT_TRUE(spinUntil([&] {
            return !list->messages().isEmpty() && list->messages().first().title == QStringLiteral("%1 newest").arg(c.type);
        })) << name;
        // All the earlier messages and the new one: from 22 on the server the list grows to 23.
        ASSERT_TRUE(spinUntil([&] { return list->messages().size() == total + 1; })) << name << ": " << list->messages().size();
        // The number may be right while an answer is still on its way, so the list is read only
        // after the outstanding ones are in.
        ASSERT_TRUE(testing_support::answersIn()) << name;
        const QList<OVRINMessageListModelzqv> shown = list->messages();
        ASSERT_EQ(shown.size(), total + 1) << name;
        // Ids that strictly fall from one row to the next prove two things at once: the order is
        // newest first, and no message appears twice.
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i - 1].idField, shown[i].idField) << name << ": newest first, each once";
        sandbox().clearHttpFaults();
        // The next case starts from the root page, with no list of another type left on the stack.
        nav->popToRootViewController(false);
        settle();
    }
}

TEST_F(MessageCentre, PriceAlertCardsOpenTheSymbolWithTheCodeEncoded) {
    struct Case {
        const char* content;
        QString link;
    };
    // A code holding & or = must stay one value: "EUR&x=1" becomes "EUR%26x%3D1" and adds no
    // parameter of its own. An empty code or unreadable content gives no link.
    const QList<Case> cases{
        {R"({"symbolCode":"EURUSD"})", "ovrin://qvx/quotation/detail?symbolCode=EURUSD"},
        {R"({"symbolCode":"EUR&x=1"})", "ovrin://qvx/quotation/detail?symbolCode=EUR%26x%3D1"},
        {R"({"symbolCode":""})", ""},
        {"oops", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINMessageWarningTableViewCellzqv::symbolLink(QString::fromUtf8(c.content)), c.link) << c.content;

    signInChatUser();
    addMessage("QUOTATION", "EURUSD price alert",
               R"({"symbolCode":"EURUSD","askPrice":"1.10020","bidPrice":"1.10000","triggerPrice":"1.1"})");
    auto alerts = std::make_shared<OVRINMessageQuotationViewControllerzqv>();
    nav->pushViewController(alerts, false);
    ASSERT_TRUE(spinUntil([&] { return alerts->messages().size() == 1; }));
    settle();
    render("message-price-alerts.png");
    OVRINMessageWarningTableViewCellzqv* card = nullptr;
    // Keeps the first alert card found and passes over cells of other kinds.
    for (platform::TableViewCell* cell : alerts->tableView()->visibleCells())
        card = card ? card : qobject_cast<OVRINMessageWarningTableViewCellzqv*>(cell);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->subtitleLabel()->text(), "The price reached your alert.\nAsk: 1.10020  Bid: 1.10000\nTrigger price: 1.1");
    EXPECT_GT(card->height(), 120); // the whole summary, the time and the button fit
    // The route finds its handler by this name, so registering the recorder under it puts the
    // recorder in the place of the symbol page.
    OVRINRouterzqv::registerClass<RecordingSymbolHandler>(QStringLiteral("OVRINQuotationDetailHandlerzqv"));
    // The list is static and could still hold links from before, which would end the wait below
    // too early.
    RecordingSymbolHandler::opened().clear();
    platform::ScreenDriver(window.get()).tap(card->marketButton());
    ASSERT_TRUE(spinUntil([&] { return !RecordingSymbolHandler::opened().isEmpty(); }));
    EXPECT_EQ(QUrlQuery(RecordingSymbolHandler::opened().first()).queryItemValue("symbolCode"), "EURUSD");
}

TEST_F(MessageCentre, TheTypePageEncodesItsLinksAndReadsCountsOfEitherKind) {
    OVRINMessageTypeModelzqv type;
    type.typeCode = "SYSTEM";
    type.typeDesc = "News & events";
    // The description holds an ampersand, which would cut the query in two if it were put in as it
    // is; it must come back whole when decoded.
    const QUrl link(OVRINMessageTypeViewControllerzqv::typeLink(type));
    EXPECT_EQ(link.path(), "/message/list");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("typeDesc", QUrl::FullyDecoded), "News & events");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("msgType"), "SYSTEM");
    EXPECT_FALSE(link.query(QUrl::FullyEncoded).contains("& "));

    struct Case {
        qint64 code;
        QJsonValue data;
        qint64 expected;
    };
    // The count may come as a number or as a string of digits. A missing value counts as 0, and so
    // does an answer with a code other than 200, whatever its data says.
    for (const Case& c : QList<Case>{{200, QJsonValue(3), 3}, {200, QJsonValue("4"), 4}, {200, QJsonValue(), 0}, {500, QJsonValue(5), 0}}) {
        OVRINResponseResultzqv result;
        result.responseCode = c.code;
        result.responseData = c.data;
        EXPECT_EQ(OVRINMessageTypeViewControllerzqv::unreadCountOf(result), c.expected) << c.data.toVariant().toString().toStdString();
    }

    signInChatUser();
    auto page = std::make_shared<OVRINMessageTypeViewControllerzqv>();
    nav->pushViewController(page, false);
    // Types and notices are answered by separate requests, so the wait asks for both. The notices
    // have their own count and are not among the three types.
    ASSERT_TRUE(spinUntil([&] { return page->types().size() == 3 && page->noticeUnreadCount() == 2; }));
    // Section 1 holds the types, so its row 0 is the first of them, the system messages.
    page->openRow({1, 0});
    ASSERT_TRUE(spinUntil([&] { return dynamic_cast<OVRINMessageListViewControllerzqv*>(nav->topViewController()); }));
    EXPECT_EQ(static_cast<OVRINMessageListViewControllerzqv*>(nav->topViewController())->msgType(), "SYSTEM");
    // Opening the row clears its count on the page, without waiting for the types to be loaded
    // again.
    EXPECT_EQ(page->types().first().unreadCount, 0);
}

// The bonus row opens what the user earned in three tabs: referral cash (the invitation
// area's page), the cash bonus messages and cashback (the bonus area's pager), in that
// order, on the cash bonus tab that holds the row's messages; switching tabs keeps each page.
TEST_F(MessageCentre, TheBonusRowOpensReferralCashBonusAndCashbackTabs) {
    // The referral and cashback tabs come from the invitation and bonus areas, so their classes
    // have to be registered before the pager is opened.
    ovrin_registerRewardsClasses();
    ovrin_registerInviteClasses();
    signInChatUser();
    addMessage("BONUS", "Cash bonus received", "10.00 USD was added to your trading account.");
    auto page = openCentre();
    ASSERT_TRUE(page);
    // The row is looked up by its code and not by a fixed place; -1 means that it was not found.
    int bonusRow = -1;
    for (int i = 0; i < page->types().size(); ++i)
        if (page->types().at(i).typeCode == QLatin1String("BONUS"))
            bonusRow = i;
    ASSERT_GE(bonusRow, 0);
    page->openType(bonusRow);
    OVRINMessageBonusPagerViewControllerzqv* bonus = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        bonus = dynamic_cast<OVRINMessageBonusPagerViewControllerzqv*>(nav->topViewController());
        return bonus && bonus->isViewLoaded();
    }));
    EXPECT_EQ(bonus->titleArray, QStringList({NSLocalizedString("Invite_Friends_Cash_Title"), NSLocalizedString("Ranking_Bonus"),
                                              NSLocalizedString("Bonus_CashBack")}));
    ASSERT_EQ(bonus->childArray.size(), 3);
    auto* referral = dynamic_cast<OVRINInviteCashHistoryViewControllerzqv*>(bonus->childArray.at(0).get());
    ASSERT_TRUE(referral);
    // The middle tab must be the very page that cashBonus() returns, since the checks below read
    // its messages through that call.
    EXPECT_EQ(bonus->childArray.at(1).get(), bonus->cashBonus().get());
    EXPECT_TRUE(dynamic_cast<OVRINMessageBonusCashbackPagerViewControllerzqv*>(bonus->childArray.at(2).get()));
    // The copy shares ownership of the three pages. None of them can be freed while the test runs,
    // so a new page could not take an old address and pass for it at the end.
    const QList<platform::ViewController::Ptr> made = bonus->childArray;

    // The page opens on the tab holding the bonus messages, which lists them as cards.
    ASSERT_TRUE(bonus->categoryView());
    // The pager appears after the view has loaded, so it is checked for null before its index is
    // read.
    ASSERT_TRUE(spinUntil([&] { return bonus->pager() && bonus->pager()->currentIndex() == 1; }));
    EXPECT_EQ(bonus->categoryView()->selectedIndex(), 1);
    ASSERT_TRUE(spinUntil([&] {
        // The messages are read only once the tab's view is loaded; until then the list counts as
        // empty and the wait goes on.
        const auto cards = bonus->cashBonus()->isViewLoaded() ? bonus->cashBonus()->messages() : QList<OVRINMessageListModelzqv>{};
        for (const auto& card : cards)
            if (card.title == QLatin1String("Cash bonus received"))
                return true;
        return false;
    }));
    ASSERT_TRUE(spinUntil([&] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains("10.00 USD was added to your trading account.");
    }));
    settle();
    EXPECT_EQ(bonus->title(), NSLocalizedString("Ranking_Bonus"));
    render("message-bonus-cash.png");

    // The referral tab, below the tab bar, which lies below the nav bar.
    bonus->selectTab(0);
    ASSERT_TRUE(spinUntil([&] { return referral->isViewLoaded() && referral->header(); }));
    settle();
    // Positions are taken in the window, because the bar and the tab's page sit in different
    // parents.
    const int barTop = bonus->categoryView()->mapTo(window.get(), QPoint()).y();
    EXPECT_GT(barTop, 0);
    EXPECT_GE(barTop, bonus->view()->safeAreaInsets().top());
    // The page may start at the lower edge of the bar at the earliest, or the bar would cover its
    // top.
    EXPECT_GE(referral->view()->mapTo(window.get(), QPoint()).y(), barTop + bonus->categoryView()->height());
    EXPECT_TRUE(platform::WidgetFinder::isShown(referral->tableView()));
    render("message-bonus-referral.png");

    // After this the third tab has been shown as well as the first two, and going back to the
    // middle one would reveal a page made anew.
    bonus->selectTab(2);
    settle();
    bonus->selectTab(1);
    settle();
    EXPECT_EQ(bonus->childArray, made) << "each tab's page is made once";
}

// A reload asked for while the page loads is not dropped: it runs once the load ends, so a
// category made meanwhile shows.
TEST_F(MessageCentre, AReloadAskedForMidLoadRunsWhenTheLoadEnds) {
    signInChatUser();
    auto page = openCentre();
    ASSERT_TRUE(page);
    const auto names = [&] { return groupNames(*page); };
    // The name must be missing at first, or finding it later would not show that the second load
    // ran.
    ASSERT_FALSE(names().contains("Desk"));
    // The category list of the first load is read before the category exists and answered late.
    const qsizetype listsBefore = askALateCategoryLoad(*page);
    ASSERT_FALSE(HasFailure());
    const OVRINResponseResultzqv made = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds({}, session().imUserId(), "Desk", done);
    });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    // Guards the timing the test depends on: if the delayed answer had already come, the next
    // request would be an ordinary reload.
    ASSERT_TRUE(page->isLoading()) << "the first load is still on its way";
    page->ovrin_request();
    // Not loading and having the new category are asked for together, since the first could hold
    // for a moment between the two loads.
    ASSERT_TRUE(spinUntil([&] { return !page->isLoading() && names().contains("Desk"); }, 10000)) << names().join(",").toStdString();
    // Exactly two lists: the late one and a single reload after it.
    EXPECT_EQ(requestPaths().count("/chat/chatCategory/list"), listsBefore + 2);
}

// A long press on a category tab opens the category menu with its group send.
TEST_F(MessageCentre, ALongPressOnATabOffersGroupSend) {
    signInChatUser();
    auto page = openCentre();
    ASSERT_TRUE(page);
    ASSERT_NE(page->messageCategoryView(), nullptr);
    // Tab 0 is the one of all chats, which is there even when the user has made no category.
    CategoryTitleCell* tab = page->messageCategoryView()->cellAtIndex(0);
    ASSERT_NE(tab, nullptr);
    platform::ScreenDriver(window.get()).longPress(tab);
    settle();
    platform::WidgetFinder finder(window.get());
    EXPECT_TRUE(finder.visibleTexts().contains("Group send")) << finder.visibleTexts().join(" | ").toStdString();
    render("message-centre-tab-menu.png");
}

// An IM account switch while the page loads: the page loads again for the new account and
// keeps none of the old one's tabs.
TEST_F(MessageCentre, AnAccountSwitchMidLoadLeavesNoTabOfTheOldAccount) {
    signInChatUser();
    // Made before the page opens, so that the old account really has a tab that could be left
    // behind.
    const OVRINResponseResultzqv made = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds({}, session().imUserId(), "Old desk", done);
    });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    auto page = openCentre();
    ASSERT_TRUE(page);
    const auto names = [&] { return groupNames(*page); };
    ASSERT_TRUE(names().contains("Old desk"));
    const qsizetype listsBefore = askALateCategoryLoad(*page);
    ASSERT_FALSE(HasFailure());
    // The session changes first and the notification follows, because the reload it causes must
    // ask for the new account's categories.
    becomeStaff();
    platform::NotificationCenter::defaultCenter().post(kMessageChatSwitchAccountNotification);
    ASSERT_TRUE(page->isLoading()) << "the first load is still on its way";
    // The late list of the old account and one more for the new account make two. Waiting for both
    // makes sure that the old answer had its chance to bring the tab back.
    ASSERT_TRUE(spinUntil([&] { return !page->isLoading() && requestPaths().count("/chat/chatCategory/list") == listsBefore + 2; }, 10000));
    settle();
    EXPECT_FALSE(names().contains("Old desk")) << names().join(",").toStdString();
    // The new account has no categories, so the tab of all chats stands alone.
    EXPECT_EQ(names(), QStringList{NSLocalizedString("Messages_All_Chats")});
}

// The search strip above all chats opens the chat search once per touch, whether the
// finger lands on its text or on its magnifier.
TEST_F(MessageCentre, TheSearchStripOpensTheChatSearchFromItsTextAndFromItsMagnifier) {
    signInChatUser();
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(chats);
    // The strip is laid out after the chats page is made, and a tap needs a field that is on
    // screen.
    ASSERT_TRUE(spinUntil([&] { return chats->searchView() && platform::WidgetFinder::isShown(chats->searchView()->field()); }));
    platform::TextField* field = chats->searchView()->field();
    platform::ScreenDriver driver(window.get());
    const int depth = int(nav->viewControllers().size());
    struct Case {
        const char* name;
        QPoint point; // in the field
    };
    // The magnifier is drawn inside the field near its left edge, so a point 20 in from the left
    // touches it and the middle of the field touches the text.
    const Case cases[] = {
        {"the text", QPoint(field->width() / 2, field->height() / 2)},
        {"the magnifier", QPoint(20, field->height() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.tap(QPointF(field->mapTo(window.get(), c.point)));
        settle();
        ASSERT_TRUE(spinUntil([&] { return dynamic_cast<OVRINChatSearchViewControllerzqv*>(nav->topViewController()) != nullptr; }, 5000));
        // Both the field and the strip around it could react to the same touch; a depth grown by
        // one shows that a single page was pushed.
        EXPECT_EQ(int(nav->viewControllers().size()), depth + 1) << "one search page per touch";
        // The field only leads to the search page. If it began editing, the keyboard focus would
        // stay on the page below.
        EXPECT_FALSE(field->isEditing());
        // The last word of the name completes the file name, as in
        // message-centre-search-magnifier.png.
        render(QStringLiteral("message-centre-search-%1.png").arg(QString::fromLatin1(c.name).split(QLatin1Char(' ')).last()));
        nav->popViewController(false);
        settle();
        ASSERT_EQ(int(nav->viewControllers().size()), depth);
    }
}

// Reading a list of messages marks them read on the server; back on the Messages page its
// row shows no count, and the session's count (the Me and Home dots) follows, with no
// reload of the page and no wait for a later visit.
TEST_F(MessageCentre, AMessageListReadLeavesNoCountOnItsRowOnTheWayBack) {
    signInChatUser();
    // Two announcements are set here, since the loop expects an unread count above zero for that
    // row too.
    sandbox().control("POST", "message/notices",
                      {{"notices", QJsonArray{QJsonObject{{"title", "Maintenance"}, {"content", "Sunday 02:00 UTC"}, {"link", ""}},
                                              QJsonObject{{"title", "New symbols"}, {"content", "Ten new stocks"}, {"link", ""}}}}});
    addMessage("SYSTEM", "Account verified", "You may now deposit.");
    addMessage("QUOTATION", "XAUUSD price alert",
               R"({"symbolCode":"XAUUSD","askPrice":"2010.55","bidPrice":"2010.20","triggerPrice":"2010.00"})");
    OVRINUserManagerzqv& user = OVRINUserManagerzqv::sharedManager();
    // The session keeps a count of its own, apart from the page. It has to be above zero first, so
    // that the zero at the end means something.
    user.ovrin_checkHasUnReadMessageAndNotice();
    ASSERT_TRUE(spinUntil([&] { return user.unReadMessageCount() > 0; }));
    auto page = openCentre();
    ASSERT_TRUE(page);
    const int depth = int(nav->viewControllers().size());

    const struct {
        const char* code;
        const char* title;
    } lists[] = {{"NOTICE", "Announcements"}, {"SYSTEM", "System messages"}, {"QUOTATION", "Price alerts"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.code);
        ASSERT_GT(unreadOfType(*page, list.code), 0);
        int row = -1;
        for (int i = 0; i < page->types().size(); ++i)
            if (page->types().at(i).typeCode == list.code)
                row = i;
        page->openType(row);
        MessageList* shown = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            // The three lists share the base MessageList, so one cast serves them all. Once
            // messages are shown the server has answered, and has marked them read.
            shown = dynamic_cast<MessageList*>(nav->topViewController());
            return shown && !shown->messages().isEmpty();
        }));
        nav->popViewController(false);
        settle();
        ASSERT_EQ(int(nav->viewControllers().size()), depth);
        // Waiting for the refresh to end as well keeps a late answer from putting the old count
        // back after the check.
        EXPECT_TRUE(spinUntil([&] { return unreadOfType(*page, list.code) == 0 && !page->isRefreshingCounts(); }))
            << "the row counts the messages just read";
        settle();
        // The cells are looked up again in each round, because the new count may have reloaded the
        // table.
        const auto cells = typeCells(*page);
        ASSERT_TRUE(cells.contains(list.title));
        EXPECT_TRUE(cells[list.title]->badgeLabel()->isHidden());
    }
    // This count spans the kinds of message, so it can reach zero only after the last of the three
    // lists has been read.
    EXPECT_TRUE(spinUntil([&] { return user.unReadMessageCount() == 0; })) << "the session still counts unread messages";
    render("message-centre-after-reading.png");
}

// A chat read on its screen: back on the Messages page the All chats tab counts it no more.
TEST_F(MessageCentre, AChatReadOnItsScreenLeavesTheAllChatsCountOnTheWayBack) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "Your ticket is answered"}});
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(chats);
    int row = -1;
    ASSERT_TRUE(spinUntil([&] {
        for (int i = 0; i < chats->chats().size(); ++i)
            if (chats->chats().at(i).latestMessageContent == "Your ticket is answered" && chats->chats().at(i).unreadCount == 1)
                row = i;
        return row >= 0;
    }));
    ASSERT_FALSE(page->groups().isEmpty());
    // Other chats may be unread too, so the checks compare with this number less one and not with
    // zero. The chat opened holds exactly one unread message.
    const qint64 before = page->groups().first().unReadChatCount;
    ASSERT_GE(before, 1);
    const int depth = int(nav->viewControllers().size());

    chats->openChat(row);
    ASSERT_TRUE(spinUntil([&] { return int(nav->viewControllers().size()) == depth + 1; }));
    // The count falls while the chat is still open, not only on return, and the refresh must have
    // ended so that no older answer follows.
    EXPECT_TRUE(spinUntil([&] { return page->groups().first().unReadChatCount == before - 1 && !page->isRefreshingCounts(); }))
        << "the All chats tab still counts the chat being read";
    nav->popViewController(false);
    settle();
    ASSERT_EQ(int(nav->viewControllers().size()), depth);
    // Checked again after the way back, since the page may load its counts anew when it appears.
    EXPECT_EQ(page->groups().first().unReadChatCount, before - 1);
    EXPECT_EQ(page->allChatUnreadCount(), before - 1);
    const OVRINResponseResultzqv server = await([](auto done) {
        OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(session().imUserId(), done);
    });
    EXPECT_EQ(server.responseJson().toVariant().toLongLong(), before - 1) << "the server counts as the tab does";
    render("message-centre-after-chat.png");
}

// The user's own message, sent on their other device or here, moves its chat row in the
// open list (last message and time) at once and adds nothing to its unread count.
TEST_F(MessageCentre, AnOwnMessageMovesItsChatRowAndCountsNothingUnread) {
    signInChatUser();
    const ChatPeer peer = newPeer();
    // The id comes with the answer to the message, as a JSON number read as a double; the row is
    // looked up by it from here on.
    const qint64 chatId = qint64(
        peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", "Are you there?"}})
            .value("chatId")
            .toDouble());
    auto page = openCentre();
    ASSERT_TRUE(page);
    OVRINMessageChildViewControllerzqv* chats = allChats(*page);
    ASSERT_TRUE(chats);
    // Returns a copy, because a push may replace the list between two looks. An empty optional
    // means that the chat is not listed.
    const auto rowOfChat = [&]() -> std::optional<OVRINChatListModelzqv> {
        for (const OVRINChatListModelzqv& chat : chats->chats())
            if (chat.chatId == chatId)
                return chat;
        return std::nullopt;
    };
    // One unread message, the peer's, is the starting point that the user's own messages must not
    // change.
    ASSERT_TRUE(spinUntil([&] { return rowOfChat() && rowOfChat()->unreadCount == 1; }));
    // The row is moved by a push, and one sent before the sockets listen would never arrive.
    ASSERT_TRUE(socketsListening());
    struct Case {
        const char* device;
        QString text;
    };
    for (const Case& c : {Case{"the other device", "On my way"}, Case{"this device", "Five minutes"}}) {
        SCOPED_TRACE(c.device);
        double sendTime = 0;
        // One message goes out through the sandbox as if from another device, the other through
        // this app's outbox. The two reach the row by different ways and must end alike.
        if (c.text == "On my way") {
            sendTime = otherDeviceSends({{"chatType", "PRIVATE"}, {"chatId", chatId}, {"content", c.text}})
                           .value("sendTime")
                           .toDouble();
        } else {
            const auto [outcome, stored] =
                sendAndWait(ChatOutbox::shared(), {privateChatWith(peer), outgoingText(c.text), {}, {}, 0});
            ASSERT_EQ(outcome, ChatOutbox::Outcome::Sent) << lastSendError().toStdString();
            // No stored message gives 0, which the check below refuses.
            sendTime = stored ? stored->sendTime : 0;
        }
        ASSERT_GT(sendTime, 0);
        ASSERT_TRUE(spinUntil([&] { return rowOfChat() && rowOfChat()->latestMessageContent == c.text; }, 5000))
            << "the row follows the push";
        // The row must carry the time the message was stored with, not the time at which this
        // device heard of it.
        EXPECT_EQ(rowOfChat()->sendTime, sendTime);
        EXPECT_EQ(rowOfChat()->unreadCount, 1) << "the user's own message is not unread";
        EXPECT_EQ(serverChat(chatId).unreadCount, 1) << "nor on the server";
    }
    render("message-centre-own-message.png");
}

// The message centre open: a system message the back office stores shows in its row (its
// text and one more unread) and on top of the open system list, without a tap; read on the
// user's other device, it leaves no count here.
TEST_F(MessageCentre, AMessageTheBackOfficeStoresShowsInTheOpenMessageCentre) {
    signInChatUser();
    OVRINQuotationSocketzqv::sharedInstance().connect();
    // News of a stored message is waited for on this user topic of the market socket. The test
    // goes on only when the server lists the subscription, since an earlier message would be
    // pushed to nobody.
    const QString topic = market_topics::tradeResults(session().user()->userId);
    ASSERT_TRUE(spinUntil([&] { return sandbox().subscribedDestinations("/webSocket/market").contains(topic); }, 10000));
    auto page = openCentre();
    ASSERT_TRUE(page);
    settle();
    // The new account already has unread system messages, so the check is for one more and not for
    // 1.
    const qint64 before = unreadOfType(*page, "SYSTEM");
    addMessage("SYSTEM", "Margin rules", "Gold margins rise to 2% on Monday.");
    // Fetches the cells on each call, as the push makes the table draw its rows again.
    const auto rowShows = [&](const QString& text) {
        const auto cells = typeCells(*page);
        return cells.contains("System messages") && cells["System messages"]->subtitleLabel()->text() == text;
    };
    ASSERT_TRUE(spinUntil([&] { return unreadOfType(*page, "SYSTEM") == before + 1; }, 5000)) << "the row counts it at once";
    EXPECT_TRUE(spinUntil([&] { return rowShows("Gold margins rise to 2% on Monday."); }, 5000));
    render("message-centre-back-office-message.png");

    int row = -1;
    for (int i = 0; i < page->types().size(); ++i)
        if (page->types().at(i).typeCode == QLatin1String("SYSTEM"))
            row = i;
    page->openType(row);
    MessageList* list = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        list = dynamic_cast<MessageList*>(nav->topViewController());
        return list && !list->messages().isEmpty();
    }));
    // Stored while the list is open, so nothing but a push can bring it in.
    addMessage("SYSTEM", "Holiday hours", "Markets close early on Friday.");
    ASSERT_TRUE(spinUntil([&] { return list->messages().first().title == "Holiday hours"; }, 5000)) << "on top of the open list";
    // The push and a load of the list could each add the message, so its copies are counted.
    int copies = 0;
    for (const OVRINMessageListModelzqv& message : list->messages())
        copies += message.title == QLatin1String("Holiday hours");
    EXPECT_EQ(copies, 1);
    nav->popViewController(false);
    settle();
    // This includes the message that came in while the list was open: being shown there counts as
    // read.
    ASSERT_TRUE(spinUntil([&] { return unreadOfType(*page, "SYSTEM") == 0; }, 5000)) << "read in the list";

    // The user's other device reads a new message: this one's count follows.
    addMessage("SYSTEM", "Statement ready", "Your monthly statement is ready.");
    ASSERT_TRUE(spinUntil([&] { return unreadOfType(*page, "SYSTEM") == 1; }, 5000));
    // Opens a second session for the same user, whose token stands for the other device.
    const QString otherDevice =
        sandbox().control("POST", "api/session", {{"userId", session().user()->userId}}).toObject().value("token").toString();
    ASSERT_FALSE(otherDevice.isEmpty());
    // The request bypasses the app's own network layer and carries the other token, so this device
    // learns nothing from sending it.
    QNetworkAccessManager network;
    // Fetching the first page of the type is what marks its messages read on the server.
    QNetworkRequest request(sandbox().httpUrl("/front/message/list?type=SYSTEM&pageNo=1&pageSize=20"));
    request.setRawHeader("Authorization", "Bearer " + otherDevice.toLatin1());
    QNetworkReply* reply = network.get(request);
    ASSERT_TRUE(spinUntil([&] { return reply->isFinished(); }, 10000));
    reply->deleteLater();
    // Nothing was tapped or reloaded here, so the count can only follow what the server pushes
    // about the reading.
    EXPECT_TRUE(spinUntil([&] { return unreadOfType(*page, "SYSTEM") == 0; }, 5000)) << "read on the other device";
}
