#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/screens/forward/OVRINChatForwardAlertzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NoticePresenter.h"
#include "messages/screens/groups/GroupSendOpener.h"
#include "messages/screens/groups/OVRINMessageAddGroupBottomSelectViewzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupTopViewzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "messages/screens/groups/OVRINMessageEditGroupViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageEditOperationViewzqv.h"
#include "messages/screens/page/OVRINMessageEditPagerViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageGroupAddSessionViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendHeaderViewzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendListCellzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendListViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageManageGroupTableCellzqv.h"
#include "messages/screens/groups/OVRINMessageManageGroupViewControllerzqv.h"
#include "messages/screens/route/MessageRegistration.h"
#include "messages/screens/page/OVRINMessageCategoryTitleCellzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/TextField.h"
#include "tests/chat/ChatScreenSupport.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/pager/PagerView.h"
#include "ui/popup/KitNoticePresenter.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSet>

using testing_support::spinUntil;

namespace {

class MessageGroups : public chattest::ChatScreenSuite {
protected:
    void SetUp() override {
        ChatScreenSuite::SetUp();
        ovrin_registerMessageClasses();
        sandbox().clearHttpFaults();
    }
    void TearDown() override {
        sandbox().clearHttpFaults();
        ChatScreenSuite::TearDown();
    }
    // Chats with new people, each of whom has written to the signed-in user; answers those
    // chats as the server lists them (a new user has chats of its own besides).
    static QList<OVRINChatListModelzqv> chatsWithNewPeople(int count) {
        QSet<qint64> before;
        for (const auto& chat : myChats())
            before.insert(chat.chatId);
        for (int i = 0; i < count; ++i) {
            const chattest::ChatPeer peer = newPeer();
            const QJsonObject sent =
                peerSends(peer, {{"toUserId", session().user()->userId}, {"fileType", "TEXT"}, {"content", QStringLiteral("Hello %1").arg(i + 1)}});
            EXPECT_GT(sent.value("chatId").toDouble(), 0) << QJsonDocument(sent).toJson().toStdString();
        }
        QList<OVRINChatListModelzqv> made;
        for (const auto& chat : myChats())
            if (!before.contains(chat.chatId))
                made.append(chat);
        return made;
    }
    static int privateChatCount() {
        int count = 0;
        for (const auto& chat : myChats())
            count += chat.u_isGroup() ? 0 : 1;
        return count;
    }
    static int indexOf(const QList<OVRINChatListModelzqv>& list, qint64 chatId) {
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).chatId == chatId)
                return i;
        return -1;
    }
    static QList<OVRINChatListModelzqv> myChats(const QString& category = QString()) {
        const OVRINResponseResultzqv answer = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(OVRINModelClass::of<OVRINChatListModelzqv>(), category,
                                                                   session().imUserId(), done);
        });
        const auto* list = answer.responseDataAs<QList<OVRINChatListModelzqv>>();
        return list ? *list : QList<OVRINChatListModelzqv>{};
    }
    static QList<OVRINChatCategoryInfoModelzqv> serverGroups() {
        const OVRINResponseResultzqv answer = await([](auto done) {
            OVRINChatNetServicezqv::ovrin_getChatCategoryListWithModelClass(OVRINModelClass::of<OVRINChatCategoryInfoModelzqv>(),
                                                                           session().imUserId(), done);
        });
        const auto* list = answer.responseDataAs<QList<OVRINChatCategoryInfoModelzqv>>();
        return list ? *list : QList<OVRINChatCategoryInfoModelzqv>{};
    }
    static QStringList serverGroupNames() {
        QStringList names;
        for (const auto& group : serverGroups())
            names.append(group.name);
        return names;
    }
    static OVRINChatCategoryInfoModelzqv serverGroup(const QString& name) {
        for (const auto& group : serverGroups())
            if (group.name == name)
                return group;
        return {};
    }
    static OVRINChatCategoryInfoModelzqv makeGroup(const QString& name, const QList<OVRINChatListModelzqv>& chats) {
        QStringList ids;
        for (const auto& chat : chats)
            ids.append(QString::number(chat.chatId));
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds(ids, session().imUserId(), name, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        return serverGroup(name);
    }
    template <class Page>
    std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    template <class Page>
    Page* top() const {
        return dynamic_cast<Page*>(nav->topViewController());
    }
    // The alert on screen, once it is there.
    OVRINAlertViewzqv* shownAlert() {
        OVRINAlertViewzqv* found = nullptr;
        spinUntil([&] {
            for (auto* alert : window->findChildren<OVRINAlertViewzqv*>())
                if (alert->isVisible())
                    found = alert;
            return found != nullptr;
        });
        return found;
    }
    void tapAlertButton(const QString& key) {
        OVRINAlertViewzqv* alert = shownAlert();
        ASSERT_TRUE(alert);
        for (platform::Button* button : alert->buttons())
            if (button->title(platform::ControlState::Normal).value_or(QString()) == NSLocalizedString(key)) {
                platform::ScreenDriver(window.get()).tap(button);
                return;
            }
        FAIL() << "no button " << key.toStdString();
    }
    bool showsText(const QString& text) const { return platform::WidgetFinder(window.get()).visibleTexts().contains(text); }
};

QPointF rowCentre(platform::TableView* table, int row) { return table->rectForRow(platform::IndexPath(0, row)).center(); }

} // namespace

TEST_F(MessageGroups, ManagePageSavesTheDraggedOrderAndPutsBackARefusedOne) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(3);
    ASSERT_EQ(chats.size(), 3);
    for (const char* name : {"Metals", "Indices", "Crypto"})
        makeGroup(name, {chats.first()});
    auto page = std::make_shared<OVRINMessageManageGroupViewControllerzqv>();
    page->allModel.u_isAll = true;
    page->groups = serverGroups();
    push(page);
    render("message-groups-manage.png");
    platform::TableView* table = page->tableView();
    ASSERT_EQ(table->numberOfRows(0), 3);
    QStringList shown;
    for (platform::TableViewCell* cell : table->visibleCells())
        if (auto* row = qobject_cast<OVRINMessageManageGroupTableCellzqv*>(cell))
            shown.append(row->titleLabel()->text());
    EXPECT_EQ(shown, QStringList({"Metals", "Indices", "Crypto"}));
    EXPECT_TRUE(showsText(NSLocalizedString("Messages_All_Chats")));
    EXPECT_EQ(page->newGroupButton()->title(platform::ControlState::Normal).value_or(QString()), NSLocalizedString("Message_New_Group"));

    // The first group dragged below the third in one jump.
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Began, rowCentre(table, 0));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Changed, rowCentre(table, 2));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Ended, rowCentre(table, 2));
    ASSERT_TRUE(spinUntil([] { return serverGroupNames() == QStringList({"Indices", "Crypto", "Metals"}); }));

    // A press that begins on the all-chats header moves nothing.
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Began, QPointF(100, 20));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Changed, rowCentre(table, 1));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Ended, rowCentre(table, 1));
    EXPECT_FALSE(page->isDragging());
    QStringList local;
    for (const auto& group : page->groups)
        local.append(group.name);
    EXPECT_EQ(local, QStringList({"Indices", "Crypto", "Metals"}));

    // A refused order is shown and the server's order comes back.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/chatCategory/updateSort"}}));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Began, rowCentre(table, 0));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Changed, rowCentre(table, 1));
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Ended, rowCentre(table, 1));
    ASSERT_TRUE(spinUntil([&] {
        QStringList names;
        for (const auto& group : page->groups)
            names.append(group.name);
        return names == QStringList({"Indices", "Crypto", "Metals"}) && showsText(NSLocalizedString("Net_Error"));
    }));
}

// The dragged group floats as a raised copy that follows the finger up and down while its
// row stays empty, and settles back into the row it ends on.
TEST_F(MessageGroups, ADraggedGroupFloatsAsARaisedCopyOverItsEmptyRow) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(1);
    ASSERT_EQ(chats.size(), 1);
    for (const char* name : {"Metals", "Indices", "Crypto"})
        makeGroup(name, {chats.first()});
    auto page = std::make_shared<OVRINMessageManageGroupViewControllerzqv>();
    page->allModel.u_isAll = true;
    page->groups = serverGroups();
    push(page);
    platform::TableView* table = page->tableView();
    const auto rowCell = [&](int row) { return table->cellForRow(platform::IndexPath(0, row)); };
    ASSERT_NE(rowCell(0), nullptr);
    const QRect first = rowCell(0)->geometry();
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Began, rowCentre(table, 0));
    platform::ImageView* copy = page->dragSnapshot();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(spinUntil([&] { return copy->transform().m11() > 1.049 && rowCell(0)->contentView()->isHidden(); }));
    EXPECT_NEAR(copy->alpha(), 0.98, 0.001);
    EXPECT_NEAR(copy->shadow().opacity, 0.4, 0.001);
    EXPECT_EQ(copy->shadow().offset, QPointF(-5, 0));
    render("message-groups-manage-drag.png");

    const QPointF low = rowCentre(table, 2) + QPointF(40, 0);
    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Changed, low);
    // Where the rows sit on the table, below its top inset.
    const double inset = first.top() - table->rectForRow(platform::IndexPath(0, 0)).top();
    EXPECT_NEAR(copy->geometry().center().y(), low.y() + inset, 1);
    EXPECT_EQ(copy->geometry().center().x(), first.center().x()) << "the copy does not move across";
    QStringList local;
    for (const auto& group : page->groups)
        local.append(group.name);
    EXPECT_EQ(local, QStringList({"Indices", "Crypto", "Metals"}));
    settle();
    ASSERT_NE(rowCell(2), nullptr);
    EXPECT_TRUE(rowCell(2)->contentView()->isHidden()) << "the row the group moved to stays empty under its copy";
    EXPECT_FALSE(rowCell(0)->contentView()->isHidden());

    page->handlelongGesture(OVRINMessageManageGroupViewControllerzqv::DragPhase::Ended, low);
    EXPECT_FALSE(page->isDragging());
    ASSERT_TRUE(spinUntil([&] { return !page->dragSnapshot(); }));
    for (int row = 0; row < 3; ++row) {
        ASSERT_NE(rowCell(row), nullptr);
        EXPECT_FALSE(rowCell(row)->contentView()->isHidden()) << row;
        EXPECT_DOUBLE_EQ(rowCell(row)->contentView()->alpha(), 1) << row;
    }
    ASSERT_TRUE(spinUntil([] { return serverGroupNames() == QStringList({"Indices", "Crypto", "Metals"}); }));
}

TEST_F(MessageGroups, DeletingAGroupAfterItsConfirmationRemovesItHereAndOnTheServer) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(1);
    makeGroup("Metals", chats);
    makeGroup("Crypto", chats);
    auto page = std::make_shared<OVRINMessageManageGroupViewControllerzqv>();
    page->allModel.u_isAll = true;
    page->groups = serverGroups();
    push(page);
    page->showRowMenu(1);
    EXPECT_EQ(page->selectIndex, 1);
    // The menu's delete item: the menu closes, then the confirmation shows.
    page->menuView()->dismissMenu();
    page->ovrin_deleteCategory();
    OVRINAlertViewzqv* alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->contentLabel()->text(), NSLocalizedString("Chat_Delete_Group_Confirm") + NSLocalizedString("Chat_Delete_Clear_Tip"));
    tapAlertButton("Btn_Confirm");
    ASSERT_TRUE(spinUntil([&] { return page->groups.size() == 1; }));
    EXPECT_EQ(page->groups.first().name, "Metals");
    EXPECT_EQ(serverGroupNames(), QStringList({"Metals"}));
}

TEST_F(MessageGroups, NewGroupIsCreatedWithTheNameAndTheChatsPickedForIt) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(3);
    auto page = push(std::make_shared<OVRINMessageAddGroupViewControllerzqv>());
    page->openAddSessions();
    settle();
    auto* picker = top<OVRINMessageGroupAddSessionViewControllerzqv>();
    ASSERT_TRUE(picker);
    const int all = int(myChats().size());
    ASSERT_TRUE(spinUntil([&] { return picker->chats().size() == all; }));
    EXPECT_FALSE(picker->bottomView()->confirmButton()->isEnabled());
    picker->toggleRow(indexOf(picker->chats(), chats.at(0).chatId));
    picker->toggleRow(indexOf(picker->chats(), chats.at(2).chatId));
    EXPECT_TRUE(picker->bottomView()->confirmButton()->isEnabled());
    EXPECT_EQ(picker->bottomView()->avatarViews().size(), 2);
    picker->confirm();
    ASSERT_TRUE(spinUntil([&] { return top<OVRINMessageAddGroupViewControllerzqv>() == page.get(); }));
    QString count = NSLocalizedString("Message_Group_People");
    EXPECT_EQ(page->selectedLabel()->text(), count.replace("%@", "2"));
    ASSERT_EQ(page->chatList.size(), 2);

    // Without a name nothing is sent.
    page->ovrin_confirm();
    settle();
    EXPECT_TRUE(serverGroups().isEmpty());
    page->topView()->field()->setText("Gold desk");
    render("message-groups-new.png");
    page->ovrin_confirm();
    ASSERT_TRUE(spinUntil([] { return serverGroupNames().contains("Gold desk"); }));
    EXPECT_EQ(serverGroup("Gold desk").chatCount, 2);
    QList<qint64> inGroup;
    for (const auto& chat : myChats(QString::number(serverGroup("Gold desk").chatCategoryId)))
        inGroup.append(chat.chatId);
    std::sort(inGroup.begin(), inGroup.end());
    QList<qint64> picked{page->chatList.at(0).chatId, page->chatList.at(1).chatId};
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(inGroup, picked);
}

TEST_F(MessageGroups, EditPageRenamesMovesAndRemovesChats) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(3);
    const auto alpha = makeGroup("Alpha", {chats.at(0), chats.at(1)});
    makeGroup("Beta", {chats.at(2)});
    auto page = std::make_shared<OVRINMessageEditGroupViewControllerzqv>();
    page->setModel(alpha);
    push(page);
    ASSERT_TRUE(spinUntil([&] { return page->chats().size() == 2; }));
    EXPECT_FALSE(page->operationView()->deleteButton()->isEnabled());

    page->toggleRow(0);
    EXPECT_EQ(page->operationView()->selectionCount(), 1);
    EXPECT_EQ(page->operationView()->removeButton()->title(platform::ControlState::Normal).value_or(QString()),
              NSLocalizedString("Message_Remove") + "(1)");
    render("message-groups-edit.png");

    // Search by name keeps the mark of a hidden chat.
    const QString other = page->chats().at(1).name;
    page->ovrin_search(other.toUpper());
    ASSERT_EQ(page->shownChats().size(), 1);
    EXPECT_EQ(page->shownChats().first().name, other);
    EXPECT_EQ(page->operationView()->selectionCount(), 1);
    page->ovrin_search(QString());

    // The marked chat joins Beta through the sheet.
    const qint64 moved = page->chats().at(0).chatId;
    page->ovrin_showAddToSheetView();
    ASSERT_TRUE(spinUntil([&] { return page->addToSheet() && page->addToSheet()->isVisible(); }));
    OVRINMessageAddToGroupSheetViewzqv* sheet = page->addToSheet();
    int beta = -1;
    for (int i = 0; i < sheet->actions().size(); ++i)
        if (sheet->actions().at(i).name == "Beta")
            beta = i;
    ASSERT_GE(beta, 0);
    sheet->toggleRow(beta);
    platform::ScreenDriver(window.get()).tap(sheet->confirmButton());
    ASSERT_TRUE(spinUntil([] { return serverGroup("Beta").chatCount == 2; }));

    // Removing it from Alpha after the confirmation.
    page->removeSelection();
    tapAlertButton("Btn_Confirm");
    ASSERT_TRUE(spinUntil([] { return serverGroup("Alpha").chatCount == 1; }));
    ASSERT_TRUE(spinUntil([&] { return page->chats().size() == 1 && page->chats().first().chatId != moved; }));
    EXPECT_EQ(page->operationView()->selectionCount(), 0);

    // Rename, then a refused rename that puts the name back.
    page->renameTo("Alpha desk");
    ASSERT_TRUE(spinUntil([] { return serverGroupNames().contains("Alpha desk"); }));
    // The server holds the name before its answer reaches the page.
    EXPECT_TRUE(spinUntil([&] { return page->model().name == "Alpha desk"; }));
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/chatCategory/update"}}));
    page->renameTo("Refused name");
    ASSERT_TRUE(spinUntil([&] { return page->nameLabel()->text() == "Alpha desk" && showsText(NSLocalizedString("Net_Error")); }));
    EXPECT_TRUE(serverGroupNames().contains("Alpha desk"));
}

TEST_F(MessageGroups, SavingAGroupsChatsKeepsOneTheListNoLongerShows) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(3);
    const auto group = makeGroup("Desk", {chats.at(0), chats.at(1)});
    // The user removes one of the group's chats from the chat list.
    await([&](auto done) { OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds({QString::number(chats.at(1).chatId)}, done); });
    auto page = std::make_shared<OVRINMessageGroupAddSessionViewControllerzqv>();
    page->sourceList = {chats.at(0), chats.at(1)};
    page->chatCategoryId = QString::number(group.chatCategoryId);
    push(page);
    const int all = int(myChats().size());
    ASSERT_TRUE(spinUntil([&] { return page->isViewLoaded() && page->chats().size() == all; }));
    EXPECT_EQ(indexOf(page->chats(), chats.at(1).chatId), -1);
    EXPECT_EQ(page->tickedChats().size(), 1);
    for (int i = 0; i < page->chats().size(); ++i)
        if (page->chats().at(i).chatId == chats.at(2).chatId)
            page->toggleRow(i);
    page->ovrin_updateSession();
    ASSERT_TRUE(spinUntil([] { return serverGroup("Desk").chatCount == 3; }));
}

TEST_F(MessageGroups, ChatListEditModeMarksTheTabsChatsAndAsksBeforeDeleting) {
    signInChatUser();
    chatsWithNewPeople(3);
    const int all = int(myChats().size());
    auto editor = std::make_shared<OVRINMessageEditPagerViewControllerzqv>();
    OVRINChatCategoryInfoModelzqv allEntry;
    allEntry.u_isAll = true;
    allEntry.name = NSLocalizedString("Messages_All_Chats");
    editor->groups = {allEntry};
    editor->defaultSelectIndex = 0;
    push(editor);
    OVRINMessageChildViewControllerzqv* shown = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        shown = editor->shownPage();
        return shown && shown->isViewLoaded() && shown->chats().size() == all;
    }));
    EXPECT_TRUE(editor->operationView()->removeButton()->isHidden());
    EXPECT_FALSE(editor->operationView()->deleteButton()->isEnabled());
    editor->selectAll();
    EXPECT_EQ(editor->operationView()->selectionCount(), all);
    EXPECT_EQ(editor->operationView()->addToButton()->title(platform::ControlState::Normal).value_or(QString()),
              NSLocalizedString("Message_AddTo") + QStringLiteral("(%1)").arg(all));
    render("message-groups-edit-mode.png");
    // A list answered after the ticks (the page asks again when it comes back into sight)
    // keeps them.
    int answers = 0;
    const std::function<void()> counted = shown->selectionBlock;
    shown->selectionBlock = [&answers, counted] {
        ++answers;
        if (counted)
            counted();
    };
    shown->ovrin_request();
    ASSERT_TRUE(spinUntil([&] { return answers == 1; }));
    shown->selectionBlock = counted;
    int ticked = 0;
    for (const auto& chat : shown->chats())
        ticked += chat.u_selectFlag ? 1 : 0;
    EXPECT_EQ(ticked, all);
    EXPECT_EQ(editor->operationView()->selectionCount(), all);
    editor->deleteAction();
    OVRINAlertViewzqv* alert = shownAlert();
    ASSERT_TRUE(alert);
    QString content = NSLocalizedString("Chat_Delete_Session_Confirm");
    EXPECT_EQ(alert->contentLabel()->text(), content.replace("%@", QString::number(all)));
    tapAlertButton("Btn_Delete");
    ASSERT_TRUE(spinUntil([] { return myChats().isEmpty(); }));
    ASSERT_TRUE(spinUntil([&] { return editor->operationView()->selectionCount() == 0; }));
}

// The edit mode opened on a user category shows the category tabs with their unread
// counts, fixed on that tab: a tap on another tab changes nothing.
TEST_F(MessageGroups, EditModeShowsTheCategoryTabsFixedOnItsTab) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(2);
    ASSERT_EQ(chats.size(), 2);
    const OVRINChatCategoryInfoModelzqv vip = makeGroup("VIP", {chats.last()});
    OVRINChatCategoryInfoModelzqv desk = makeGroup("Desk", {chats.first()});
    OVRINChatCategoryInfoModelzqv allEntry;
    allEntry.u_isAll = true;
    allEntry.name = NSLocalizedString("Messages_All_Chats");
    allEntry.unReadChatCount = 100;
    desk.unReadChatCount = 99;
    auto editor = std::make_shared<OVRINMessageEditPagerViewControllerzqv>();
    editor->groups = {allEntry, vip, desk};
    editor->defaultSelectIndex = 2;
    // Presented as the chat list presents it: over the whole screen in a nav of its own.
    auto presented = std::make_shared<OVRINNavigationControllerzqv>(editor);
    presented->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
    nav->presentViewController(presented, false);
    settle();
    OVRINMessageChildViewControllerzqv* shown = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        shown = editor->shownPage();
        return shown && shown->isViewLoaded() && shown->chats().size() == 1;
    }));
    OVRINMessageCategoryTitleViewzqv* tabs = editor->messageCategoryView();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(spinUntil([&] { return tabs->badgeAtIndex(0) && tabs->badgeAtIndex(2); }));
    EXPECT_TRUE(platform::WidgetFinder::isShown(tabs));
    EXPECT_EQ(tabs->height(), 48);
    EXPECT_GE(tabs->mapTo(window.get(), QPoint(0, 0)).y(), editor->view()->safeAreaInsets().top())
        << "the tabs show below the nav bar";
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->badgeAtIndex(0)->text(), "99+");
    EXPECT_EQ(tabs->badgeAtIndex(2)->text(), "99");
    // The three tabs fit: none of them is scrolled out of sight.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(tabs->tabCellAtIndex(i), nullptr) << i;
        const QRect shownAt(tabs->tabCellAtIndex(i)->mapTo(tabs, QPoint(0, 0)), tabs->tabCellAtIndex(i)->size());
        EXPECT_TRUE(tabs->rect().contains(shownAt)) << i;
    }
    EXPECT_EQ(tabs->tabCellAtIndex(2)->imageView()->image(), platform::Images::named("ovrin_image_chat_badge_blue"));
    EXPECT_EQ(tabs->tabCellAtIndex(0)->imageView()->image(), platform::Images::named("ovrin_image_chat_badge_gray"));
    EXPECT_FALSE(editor->operationView()->removeButton()->isHidden()) << "a user category offers remove";
    render("message-groups-edit-mode-tabs.png");
    platform::ScreenDriver(window.get()).tap(tabs->tabCellAtIndex(0));
    settle();
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(editor->pager()->currentIndex(), 2);
    EXPECT_EQ(editor->shownPage(), shown);
}

TEST_F(MessageGroups, GroupSendToFiftyChatsArrivesOnceInEachAndShowsInTheHistory) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(50);
    ASSERT_EQ(chats.size(), 50);
    const int recipients = privateChatCount();
    auto picker = push(std::make_shared<OVRINMessageGroupSendViewControllerzqv>());
    ASSERT_TRUE(spinUntil([&] { return picker->chats().size() == recipients; }));
    for (const auto& chat : picker->chats())
        EXPECT_FALSE(chat.u_isGroup());
    EXPECT_FALSE(picker->bottomView()->confirmButton()->isEnabled());
    picker->selectAll();
    EXPECT_EQ(picker->markedChats().size(), recipients);
    render("message-groups-send-picker.png");
    picker->confirm();
    OVRINChatViewControllerzqv* screen = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        screen = top<OVRINChatViewControllerzqv>();
        return screen && screen->isViewLoaded();
    }));
    EXPECT_TRUE(screen->isGroupSend());
    auto* header = qobject_cast<OVRINMessageGroupSendHeaderViewzqv*>(screen->groupSendHeaderView());
    ASSERT_TRUE(header);
    QString tip = NSLocalizedString("Message_Group_Send_Tip");
    EXPECT_EQ(header->titleLabel()->text(), tip.replace("%@", QString::number(recipients)));
    EXPECT_FALSE(header->isUnfolded());
    const int folded = header->height();
    header->toggleFold();
    EXPECT_GT(header->height(), folded);
    EXPECT_TRUE(header->receiverLabel()->attributedText().string().endsWith(NSLocalizedString("Btn_Fold")));
    header->toggleFold();
    EXPECT_TRUE(header->receiverLabel()->attributedText().string().endsWith(NSLocalizedString("Btn_Unfold")));
    render("message-groups-send.png");

    screen->sendTextMessageWithContent("Weekly outlook");
    for (const auto& chat : chats)
        ASSERT_TRUE(spinUntil([&] {
            int copies = 0;
            for (const QJsonValue& message : serverMessages(chat.chatId))
                copies += message.toObject().value("content").toString() == "Weekly outlook" ? 1 : 0;
            return copies == 1;
        })) << chat.name.toStdString();

    const OVRINResponseResultzqv records = await([](auto done) {
        OVRINChatNetServicezqv::ovrin_getBatchMsgRecordWithModelClass(OVRINModelClass::of<OVRINChatMulitiSendModelzqv>(), "0",
                                                                     session().imUserId(), 1, 20, done);
    });
    const auto* list = records.responseDataAs<QList<OVRINChatMulitiSendModelzqv>>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ(list->first().receiveCount, recipients);
    nav->popToRootViewController(false);
    settle();
    auto history = std::make_shared<OVRINMessageGroupSendListViewControllerzqv>();
    history->setRecords(*list);
    push(history);
    render("message-groups-send-history.png");
    QString countText = NSLocalizedString("Chat_Group_Send_Count");
    countText.replace("%@", QString::number(list->first().receiveCount));
    bool cardShown = false;
    for (platform::TableViewCell* cell : history->tableView()->visibleCells())
        if (auto* card = qobject_cast<OVRINMessageGroupSendListTextCellzqv*>(cell))
            cardShown |= card->contentLabel()->attributedText().string() == "Weekly outlook" &&
                         card->receiverText().startsWith(countText + ": ");
    EXPECT_TRUE(cardShown);
}

TEST_F(MessageGroups, AGroupSendWithAChatOfSomeoneElseSendsNothingAndNamesIt) {
    signInChatUser();
    const auto mine = chatsWithNewPeople(2);
    QJsonArray list;
    for (const auto& chat : {mine.at(0), mine.at(0), mine.at(1)})
        list.append(QJsonObject{{"chatId", chat.chatId}, {"chatType", "PRIVATE"}, {"imUserIdTo", chat.imUserIdTo}, {"userIdTo", chat.userIdTo}});
    QJsonArray withForeign = list;
    withForeign.append(QJsonObject{{"chatId", 1}, {"chatType", "PRIVATE"}, {"imUserIdTo", 1}, {"userIdTo", 1}});
    const auto send = [&](const QJsonArray& chats, const QString& text) {
        return await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_batchSendMessageWithChatList(chats, "0", text, "TEXT", QString(), session().imUserId(),
                                                                       session().user()->userId, chats.size(), QString(), {}, done);
        });
    };
    const OVRINResponseResultzqv refused = send(withForeign, "Not for everyone");
    EXPECT_NE(refused.responseCode, 200);
    EXPECT_TRUE(refused.responseMessage.endsWith(": 1")) << refused.responseMessage.toStdString();
    for (const auto& chat : mine)
        for (const QJsonValue& message : serverMessages(chat.chatId))
            EXPECT_NE(message.toObject().value("content").toString(), "Not for everyone");

    const OVRINResponseResultzqv sent = send(list, "Once each");
    ASSERT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
    for (const auto& chat : mine) {
        int copies = 0;
        for (const QJsonValue& message : serverMessages(chat.chatId))
            copies += message.toObject().value("content").toString() == "Once each" ? 1 : 0;
        EXPECT_EQ(copies, 1);
    }

    // From the group-send screen: the row fails and the refusal names the chat left out.
    QList<OVRINChatListModelzqv> recipients = mine;
    OVRINChatListModelzqv foreign;
    foreign.chatId = 1;
    foreign.imUserIdTo = 1;
    foreign.userIdTo = 1;
    foreign.name = QStringLiteral("Not mine");
    recipients.append(foreign);
    ASSERT_TRUE(group_send::openBatchChat(nav.get(), recipients, 0));
    OVRINChatViewControllerzqv* screen = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        screen = top<OVRINChatViewControllerzqv>();
        return screen && screen->isViewLoaded();
    }));
    ASSERT_TRUE(screen->isGroupSend());
    screen->sendTextMessageWithContent("Still not for everyone");
    ASSERT_TRUE(spinUntil([&] {
        const auto& rows = screen->dataSource();
        return !rows.isEmpty() && screen->deliveryStateOf(rows.last()) == MessageDeliveryState::Failed;
    }));
    ASSERT_TRUE(spinUntil([&] {
        for (const QString& text : platform::WidgetFinder(window.get()).visibleTexts())
            if (text.contains(QLatin1String("cannot receive")) && text.endsWith(QLatin1String(": 1")))
                return true;
        return false;
    })) << "the refusal names the chat";
    for (const auto& chat : mine)
        for (const QJsonValue& message : serverMessages(chat.chatId))
            EXPECT_NE(message.toObject().value("content").toString(), "Still not for everyone");
}

TEST_F(MessageGroups, ForwardingFromAChatPicksTheTargetOnTheChatListAndRenamesShowThere) {
    signInChatUser();
    const auto chats = chatsWithNewPeople(2);
    auto conversation = openChat(chats.at(0));
    ASSERT_TRUE(spinUntil([&] { return shows(*conversation, "Hello 2") || shows(*conversation, "Hello 1"); }));
    OVRINChatMessageDataModelzqv message = conversation->dataSource().last();
    conversation->forwardMessage(message);
    OVRINMessageChildViewControllerzqv* list = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        list = top<OVRINMessageChildViewControllerzqv>();
        return list && list->isViewLoaded() && list->chats().size() == myChats().size();
    }));
    ASSERT_TRUE(list->forwardModel.has_value());
    EXPECT_EQ(list->title(), NSLocalizedString("Btn_Forward"));
    EXPECT_TRUE(list->groupModel.u_isAll);

    // A chat's new name reaches its row.
    const int renamed = indexOf(list->chats(), chats.at(1).chatId);
    const int other = indexOf(list->chats(), chats.at(0).chatId);
    ASSERT_GE(renamed, 0);
    platform::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, nullptr,
                                                       {{"chatId", QString::number(chats.at(1).chatId)}, {"name", "Renamed desk"}});
    EXPECT_EQ(list->chats().at(renamed).name, "Renamed desk");
    EXPECT_NE(list->chats().at(other).name, "Renamed desk");
    render("message-groups-forward.png");

    list->didSelectRow(*list->tableView(), platform::IndexPath(0, renamed));
    ASSERT_TRUE(spinUntil([&] {
        for (auto* card : window->findChildren<OVRINChatForwardAlertzqv*>())
            if (card->isVisible())
                return true;
        return false;
    }));
}

TEST(MessageGroupPickerRow, ANameIsAddedInBracketsOnlyWhenItSaysMore) {
    struct Case {
        const char* nickname;
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{"Mia Chen", "", "Mia Chen"}, Case{"Mia Chen", "Mia Chen", "Mia Chen"},
                          Case{"Mia", "Mia Chen", "Mia(Mia Chen)"}}) {
        OVRINChatGroupMemberInfoModelzqv member;
        member.nickname = c.nickname;
        member.name = c.name;
        std::unique_ptr<OVRINMessageAddGroupSelectCellzqv> cell(OVRINBaseTableViewCellzqv::make<OVRINMessageAddGroupSelectCellzqv>());
        cell->setInfoModel(member);
        EXPECT_EQ(cell->nameLabel()->text(), c.shown) << c.nickname << " / " << c.name;
    }
}

// A delete or a send-again the user tapped on a group send record that the server refuses,
// or that fails on the way, says why over the page and leaves the record listed.
TEST_F(MessageGroups, AFailedDeleteOrSendAgainOfAGroupSendRecordSaysWhyAndKeepsTheRecord) {
    signInChatUser();
    kit::installNoticePresenter();
    OVRINChatMulitiSendModelzqv record;
    record.batchSendRecordId = 7001;
    record.receiveCount = 2;
    auto history = std::make_shared<OVRINMessageGroupSendListViewControllerzqv>();
    history->setRecords({record});
    push(history);
    struct Case {
        const char* name;
        QString path;
        QJsonObject fault;
        QString told;
        std::function<void()> tap;
    };
    const QList<Case> cases{
        {"a refused delete", "/chat/batchMsgRecord",
         {{"action", "body"}, {"body", R"({"code":500,"msg":"Try again later","data":null})"}}, "Try again later",
         [&] { history->ovrin_deleteAction(record.batchSendRecordId); }},
        {"a delete that failed on the way", "/chat/batchMsgRecord", {{"action", "status"}, {"status", 502}},
         NSLocalizedString("Net_Error"), [&] { history->ovrin_deleteAction(record.batchSendRecordId); }},
        {"a refused send again", "/chat/batchMsgRecord/againChat",
         {{"action", "body"}, {"body", R"({"code":500,"msg":"Not now","data":null})"}}, "Not now",
         [&] { history->ovrin_anotherAction(record.batchSendRecordId); }},
    };
    for (const Case& c : cases) {
        QJsonObject fault = c.fault;
        fault.insert("path", c.path);
        fault.insert("count", 1);
        ASSERT_TRUE(sandbox().addHttpFault(fault)) << c.name;
        c.tap();
        EXPECT_TRUE(spinUntil([&] {
            platform::ProgressHUD* hud = platform::ProgressHUD::forView(history->view());
            return hud && hud->label() && hud->label()->text() == c.told;
        })) << c.name;
        EXPECT_EQ(history->records().size(), 1) << c.name;
        EXPECT_EQ(nav->topViewController(), history.get()) << c.name << ": nothing opens";
        sandbox().clearHttpFaults();
        settle();
    }
    NoticePresenter::install(nullptr);
}
