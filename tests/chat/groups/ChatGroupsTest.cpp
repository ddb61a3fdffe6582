// The group and chat settings pages against the local back end: the server's role rules,
// the group settings page, the members list, the administrators page and its picker, the
// member page, the mute settings and the removal of members, each read back and rendered.

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/OVRINChatGroupAdminViewControllerzqv.h"
#include "chat/screens/groups/MemberPickerViews.h"
#include "chat/screens/groups/OVRINChatGroupDeleteMemberViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupMemberInfoViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupMembersViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupMuteSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingInfoCellzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupIntroduceViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatStartGroupChatViewControllerzqv.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace chattest;
using Kind = OVRINChatSettingCellModelzqv::Kind;

namespace {

struct TestGroup {
    qint64 groupId = 0;
    qint64 chatId = 0;
    QString ownerToken;
    QString ownerUserId;
    qint64 ownerImUserId = 0;
    ChatPeer admin;
    ChatPeer member;
};

QString tr(const char* key) { return NSLocalizedString(QLatin1String(key)); }

class ChatGroups : public ChatScreenSuite {
protected:
    // The signed-in user owns a new group "Traders" with two other people.
    TestGroup makeGroup(bool withAdmin = true) {
        TestGroup group;
        group.ownerToken = signInNewUser(AccountKind::Phone, newPhone());
        EXPECT_TRUE(testing_support::spinUntil([] { return session().user() && session().user()->imUserInfo; }));
        group.ownerUserId = session().user()->userId;
        group.ownerImUserId = ownImUserId();
        group.admin = newPeer();
        group.member = newPeer();
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_createGroupWithName(QStringLiteral("Traders"), QString(),
                                                              QJsonArray{person(group.admin), person(group.member)}, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        group.groupId = qint64(made.responseJson().toObject().value("groupId").toDouble());
        group.chatId = qint64(made.responseJson().toObject().value("chatId").toDouble());
        if (withAdmin) {
            EXPECT_EQ(setRole(group, group.admin, "2").responseCode, 200);
        }
        return group;
    }
    static QJsonObject person(const ChatPeer& peer) {
        return QJsonObject{{"imUserId", peer.imUserId}, {"userId", peer.userId.toLongLong()}};
    }
    static QList<OVRINChatGroupMemberInfoModelzqv> serverMembers(qint64 groupId, const QVariantMap& extra = {}) {
        QList<OVRINChatGroupMemberInfoModelzqv> members;
        const OVRINResponseResultzqv answer = await([&](auto done) {
            chat_groups::requestMembers(groupId, extra, [&members, done](const OVRINResponseResultzqv& r,
                                                                        const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
                members = list;
                done(r);
            });
        });
        EXPECT_EQ(answer.responseCode, 200);
        return members;
    }
    static std::optional<OVRINChatGroupMemberInfoModelzqv> serverMember(qint64 groupId, qint64 imUserId) {
        for (const auto& m : serverMembers(groupId))
            if (m.imUserId == imUserId)
                return m;
        return std::nullopt;
    }
    static OVRINResponseResultzqv setRole(const TestGroup& group, const ChatPeer& who, const char* role) {
        const auto target = serverMember(group.groupId, who.imUserId);
        return await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_updateMemberRoleWithGroupMemberRecordIds(
                {QString::number(target ? target->groupMemberRecordId : 0)}, QString::fromLatin1(role), QString::number(group.groupId), done);
        });
    }
    // The session acts as that user from now on.
    static void actAs(const QString& token, const QString& userId) {
        session().onUpdateToken(token);
        ASSERT_TRUE(testing_support::spinUntil([&] {
            return session().user() && session().user()->userId == userId && session().user()->imUserInfo;
        }));
    }
    static OVRINResponseResultzqv sendToGroup(const TestGroup& group, const QString& text) {
        return await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(QString::number(group.chatId), QStringLiteral("GROUP"), text,
                                                                QStringLiteral("TEXT"), QString(), session().imUserId(), QString(),
                                                                QString(), QString::number(group.groupId), {}, done);
        });
    }
    template <class Page>
    std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    std::shared_ptr<OVRINChatGroupSettingViewControllerzqv> openGroupSettings(const TestGroup& group, int loads = 1) {
        auto page = std::make_shared<OVRINChatGroupSettingViewControllerzqv>();
        OVRINChatListModelzqv chat;
        chat.type = OVRINChatListModelzqv::kTypeGroup;
        chat.groupId = group.groupId;
        chat.chatId = group.chatId;
        page->setChatListModel(chat);
        push(page);
        EXPECT_TRUE(testing_support::spinUntil([&] { return page->completedLoads() >= loads; }));
        settle();
        return page;
    }
    // The group's settings and, over them, a page they open (null when another came).
    template <class Page>
    struct OverSettings {
        std::shared_ptr<OVRINChatGroupSettingViewControllerzqv> settings;
        std::shared_ptr<Page> page;
    };
    template <class Page>
    OverSettings<Page> openOverSettings(const TestGroup& group, void (OVRINChatGroupSettingViewControllerzqv::*open)()) {
        OverSettings<Page> pages{openGroupSettings(group), nullptr};
        (pages.settings.get()->*open)();
        settle();
        pages.page = std::dynamic_pointer_cast<Page>(nav->viewControllers().last());
        return pages;
    }
    // The add-members page's row of that person; -1 when it lists no such row.
    static int rowOf(const OVRINChatStartGroupChatViewControllerzqv& invite, qint64 imUserId) {
        for (int i = 0; i < invite.rows().size(); ++i)
            if (invite.rows().at(i)->imUserId == imUserId)
                return i;
        return -1;
    }
    static QStringList titlesOf(const QList<OVRINChatSettingCellModelzqv>& section) {
        QStringList titles;
        for (const auto& row : section)
            titles.append(row.title);
        return titles;
    }
    QStringList shownTexts() { return platform::WidgetFinder(window.get()).visibleTexts(); }
    // Taps the top-most shown button with that title (an alert's over the page's).
    void tapButton(const QString& title) {
        platform::WidgetFinder finder(window.get());
        const QList<QWidget*> buttons = finder.findAll(platform::WidgetFinder::Role::Button, title);
        ASSERT_FALSE(buttons.isEmpty()) << title.toStdString();
        QWidget* button = buttons.last();
        platform::ScreenDriver(window.get()).tap(button);
        settle();
    }
};

TEST_F(ChatGroups, TheServerKeepsEveryRoleRule) {
    const TestGroup group = makeGroup();
    const ChatPeer extra = newPeer();
    const OVRINResponseResultzqv added = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_addMemberWithGroupId(QString::number(group.groupId), QJsonArray{person(extra)}, done);
    });
    ASSERT_EQ(added.responseCode, 200);
    ASSERT_EQ(serverMembers(group.groupId).size(), 4);
    EXPECT_EQ(serverMember(group.groupId, group.admin.imUserId)->roleId, 2);

    // A plain member may neither promote, rename nor remove.
    actAs(group.member.token, group.member.userId);
    EXPECT_EQ(setRole(group, group.member, "2").responseCode, 403);
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(QString::number(group.groupId), {{"groupName", "Mine"}}, done);
              }).responseCode,
              403);
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(QString::number(group.groupId), {QString::number(extra.imUserId)}, done);
              }).responseCode,
              403);

    // An administrator mutes a plain member but may not do the owner's part.
    actAs(group.admin.token, group.admin.userId);
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(QString::number(group.groupId),
                                                                             QString::number(group.member.imUserId), true, done);
              }).responseCode,
              200);
    EXPECT_EQ(setRole(group, extra, "2").responseCode, 403);
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(QString::number(group.groupId), {{"allBanned", true}}, done);
              }).responseCode,
              403);
    EXPECT_EQ(sendToGroup(group, "admin speaks").responseCode, 200);

    // The muted member's send is refused, and its own settings cannot lift the mute.
    actAs(group.member.token, group.member.userId);
    EXPECT_EQ(sendToGroup(group, "muted speaks").responseCode, 1701);
    const auto self = serverMember(group.groupId, group.member.imUserId);
    ASSERT_TRUE(self.has_value());
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_updateGroupSetInfoWithGroupMemberRecordId(
                      QString::number(self->groupMemberRecordId), false, false, true, false, done);
              }).responseCode,
              200);
    EXPECT_EQ(sendToGroup(group, "still muted").responseCode, 1701);

    // The owner mutes the whole group: members are silent, administrators still speak.
    actAs(group.ownerToken, group.ownerUserId);
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(QString::number(group.groupId), {{"allBanned", true}}, done);
              }).responseCode,
              200);
    actAs(extra.token, extra.userId);
    EXPECT_EQ(sendToGroup(group, "everyone muted").responseCode, 1701);
    actAs(group.admin.token, group.admin.userId);
    EXPECT_EQ(sendToGroup(group, "admin still speaks").responseCode, 200);

    // Members silent since a time: the administrator spoke, the others did not.
    actAs(group.ownerToken, group.ownerUserId);
    const qint64 cutoff = OVRINChatGroupDeleteMemberViewControllerzqv::silenceCutoffMs(QDateTime::currentDateTime());
    QList<qint64> silent;
    for (const auto& m : serverMembers(group.groupId, {{"noSpeakDeadLineTimestamp", cutoff}}))
        silent.append(m.imUserId);
    EXPECT_TRUE(silent.contains(group.member.imUserId));
    EXPECT_TRUE(silent.contains(extra.imUserId));
    EXPECT_FALSE(silent.contains(group.admin.imUserId));

    // The owner removes a member.
    EXPECT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(QString::number(group.groupId), {QString::number(extra.imUserId)}, done);
              }).responseCode,
              200);
    EXPECT_FALSE(serverMember(group.groupId, extra.imUserId).has_value());
}

TEST_F(ChatGroups, TheOwnersSettingsPageShowsTheGroup) {
    const TestGroup group = makeGroup();
    auto page = openGroupSettings(group);
    ASSERT_TRUE(page->infoModel().has_value());
    const ChatSettingSections& sections = page->sections();
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(titlesOf(sections.at(1)),
              (QStringList{tr("Chat_Group_Introduction"), tr("Chat_Group_Mute_Preference"), tr("Chat_Group_Admin_Preference")}));
    EXPECT_EQ(sections.at(1).at(2).content, QStringLiteral("1/3"));
    EXPECT_EQ(titlesOf(sections.at(2)), (QStringList{tr("Chat_Move_Top"), tr("Chat_Mute"), tr("Chat_Group_Mute")}));
    EXPECT_EQ(sections.at(3).at(0).title, tr("Chat_Group_Disband_Exit"));

    auto* header = qobject_cast<OVRINChatGroupSettingInfoCellzqv*>(page->tableView()->cellForRow(platform::IndexPath{0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->groupNameLabel->text(), QStringLiteral("Traders"));
    EXPECT_TRUE(header->editNameButton->isVisible());
    EXPECT_EQ(header->gridItemCount(), 5); // three members, add, delete
    EXPECT_EQ(header->gridItemStyle(3), OVRINChatGroupMemberCellzqv::Style::Add);
    EXPECT_EQ(header->gridItemStyle(4), OVRINChatGroupMemberCellzqv::Style::Delete);
    EXPECT_EQ(page->tableView()->rectForRow(platform::IndexPath{0, 0}).height(), 196); // one grid row of five
    const QStringList texts = shownTexts();
    EXPECT_TRUE(texts.contains(tr("Chat_Group_Setting")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1/3")));
    EXPECT_TRUE(texts.contains(tr("Empty_Tip_NoData")));
    render(QStringLiteral("chat-group-settings.png"));

    // A plain member sees no owner rows and leaves instead of disbanding.
    nav->popViewController(false);
    actAs(group.member.token, group.member.userId);
    auto memberPage = openGroupSettings(group);
    ASSERT_EQ(memberPage->sections().size(), 4);
    EXPECT_EQ(titlesOf(memberPage->sections().at(1)), QStringList{tr("Chat_Group_Introduction")});
    EXPECT_EQ(memberPage->sections().at(3).at(0).title, tr("Chat_Group_Exit"));
    auto* memberHeader = qobject_cast<OVRINChatGroupSettingInfoCellzqv*>(memberPage->tableView()->cellForRow(platform::IndexPath{0, 0}));
    ASSERT_NE(memberHeader, nullptr);
    EXPECT_FALSE(memberHeader->editNameButton->isVisible());
}

TEST_F(ChatGroups, ARefusedSwitchGoesBackAndSays) {
    const TestGroup group = makeGroup(false);
    auto page = openGroupSettings(group);
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/group/updateSetInfo"}}));
    ASSERT_TRUE(page->flipSwitchTitled(tr("Chat_Move_Top"), true));
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->completedLoads() >= 2; }));
    sandbox().clearHttpFaults();
    settle();
    ASSERT_NE(page->rowTitled(tr("Chat_Move_Top")), nullptr);
    EXPECT_FALSE(page->rowTitled(tr("Chat_Move_Top"))->on);
    EXPECT_FALSE(page->infoModel()->stickyTop);

    // Accepted, the switch stays on and the server holds it.
    ASSERT_TRUE(page->flipSwitchTitled(tr("Chat_Move_Top"), true));
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->rowTitled(tr("Chat_Move_Top"))->on; }));
    const OVRINResponseResultzqv info = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(OVRINModelClass::of<OVRINChatGroupSetInfoModelzqv>(),
                                                                  QString::number(group.groupId), session().imUserId(), done);
    });
    ASSERT_NE(info.responseDataAs<OVRINChatGroupSetInfoModelzqv>(), nullptr);
    EXPECT_TRUE(info.responseDataAs<OVRINChatGroupSetInfoModelzqv>()->stickyTop);
}

TEST_F(ChatGroups, TheMembersListSplitsRolesAndFollowsChanges) {
    const TestGroup group = makeGroup();
    const auto members =
        openOverSettings<OVRINChatGroupMembersViewControllerzqv>(group, &OVRINChatGroupSettingViewControllerzqv::openMembers).page;
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->title(), QStringLiteral("Traders(3)"));
    ASSERT_EQ(members->adminAndOwners().size(), 2);
    EXPECT_EQ(members->adminAndOwners().at(0).roleId, 1);
    EXPECT_EQ(members->normalMembers().size(), 1);
    auto* ownerRow = qobject_cast<OVRINChatGroupMemberListCellzqv*>(members->tableView()->cellForRow(platform::IndexPath{0, 0}));
    ASSERT_NE(ownerRow, nullptr);
    EXPECT_TRUE(ownerRow->ownerLabel->isVisible());
    auto* adminRow = qobject_cast<OVRINChatGroupMemberListCellzqv*>(members->tableView()->cellForRow(platform::IndexPath{0, 1}));
    ASSERT_NE(adminRow, nullptr);
    EXPECT_FALSE(adminRow->ownerLabel->isVisible());
    const QStringList texts = shownTexts();
    EXPECT_TRUE(texts.contains(tr("Chat_Group_Member_Admin")));
    EXPECT_TRUE(texts.contains(tr("Chat_Group_Member_Members")));
    render(QStringLiteral("chat-group-members.png"));

    // Another page's change reloads the list.
    ASSERT_EQ(setRole(group, group.member, "2").responseCode, 200);
    chat_groups::postMembersChanged();
    EXPECT_TRUE(testing_support::spinUntil([&] { return members->adminAndOwners().size() == 3; }));
    EXPECT_TRUE(members->normalMembers().isEmpty());
}

TEST_F(ChatGroups, TheAdministratorsPagePromotesThroughItsPicker) {
    const TestGroup group = makeGroup();
    const ChatPeer extra = newPeer();
    ASSERT_EQ(await([&](auto done) {
                  OVRINChatNetServicezqv::ovrin_addMemberWithGroupId(QString::number(group.groupId), QJsonArray{person(extra)}, done);
              }).responseCode,
              200);
    auto settings = openGroupSettings(group);
    ASSERT_TRUE(settings->tapRowTitled(tr("Chat_Group_Admin_Preference")));
    settle();
    auto admins = std::dynamic_pointer_cast<OVRINChatGroupAdminViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(admins, nullptr);
    EXPECT_EQ(admins->headerText(), tr("Chat_Group_Member_Admin") + QStringLiteral("(1/4)"));
    EXPECT_EQ(admins->selectedLabel->text(), admins->headerText());
    ASSERT_EQ(admins->tileCount(), 3);
    EXPECT_EQ(admins->tileAt(0), OVRINChatGroupAdminViewControllerzqv::Tile::Admin);
    EXPECT_EQ(admins->tileAt(1), OVRINChatGroupAdminViewControllerzqv::Tile::Add);
    EXPECT_EQ(admins->tileAt(2), OVRINChatGroupAdminViewControllerzqv::Tile::Remove);
    render(QStringLiteral("chat-group-admins.png"));

    admins->tapTile(1);
    settle();
    auto picker = admins->presentedPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->searchMembers().size(), 2); // the two plain members
    picker->search(extra.userId.right(6));
    ASSERT_EQ(picker->searchMembers().size(), 1);
    picker->toggle(0);
    EXPECT_TRUE(picker->bottomView()->confirmButton()->isEnabled());
    // Closed with a mark: the next picker starts with nobody ticked.
    picker->close();
    settle();
    admins->tapTile(1);
    settle();
    const auto closed = picker;
    picker = admins->presentedPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker, closed);
    ASSERT_TRUE(testing_support::spinUntil([&] { return picker->isViewLoaded() && picker->searchMembers().size() == 2; }));
    for (const auto& member : picker->searchMembers())
        EXPECT_FALSE(member->u_selectFlag);
    EXPECT_FALSE(picker->bottomView()->confirmButton()->isEnabled());
    picker->search(extra.userId.right(6));
    ASSERT_EQ(picker->searchMembers().size(), 1);
    picker->toggle(0);
    picker->search(QString());
    EXPECT_EQ(picker->searchMembers().size(), 2);
    render(QStringLiteral("chat-group-admin-picker.png"));
    platform::ScreenDriver(window.get()).tap(picker->bottomView()->confirmButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return admins->admins().size() == 2; }));
    EXPECT_EQ(serverMember(group.groupId, extra.imUserId)->roleId, 2);
    EXPECT_EQ(serverMember(group.groupId, group.member.imUserId)->roleId, 3);
    EXPECT_EQ(admins->headerText(), tr("Chat_Group_Member_Admin") + QStringLiteral("(2/4)"));
}

TEST_F(ChatGroups, TheMemberPageOffersWhatTheViewersRankAllows) {
    const TestGroup group = makeGroup();
    struct Case {
        qint64 viewer;
        const ChatPeer* member;
        QList<QStringList> rows; // titles of the sections after the header
    };
    const QStringList ownerTools{tr("Chat_Group_Mute_Setting"), tr("Chat_Group_Upgrade")};
    const QList<Case> cases{
        {1, &group.member, {ownerTools, {tr("Chat_Send_Message")}, {tr("Message_Remove")}}},
        {1, &group.admin, {ownerTools, {tr("Chat_Send_Message")}, {tr("Message_Remove")}}},
        {2, &group.member, {{tr("Chat_Group_Mute_Setting")}, {tr("Message_Remove")}}},
        {2, &group.admin, {}},
        {3, &group.member, {}},
    };
    for (const Case& c : cases) {
        auto page = std::make_shared<OVRINChatGroupMemberInfoViewControllerzqv>();
        OVRINChatGroupSetInfoModelzqv viewer;
        viewer.roleLevel = c.viewer;
        page->infoModel = viewer;
        page->model = *serverMember(group.groupId, c.member->imUserId);
        page->groupId = group.groupId;
        push(page);
        ASSERT_TRUE(testing_support::spinUntil([&] { return page->loaded(); }));
        QList<QStringList> rows;
        for (int i = 1; i < page->sections().size(); ++i)
            rows.append(titlesOf(page->sections().at(i)));
        EXPECT_EQ(rows, c.rows) << "viewer " << c.viewer;
        // A member's IM account may not see another person's details: the plain header.
        EXPECT_EQ(page->sections().at(0).at(0).type, Kind::MemberHeader);
        nav->popViewController(false);
        settle();
    }
}

TEST_F(ChatGroups, MutingFromTheMemberPageShowsOnTheMuteSettings) {
    const TestGroup group = makeGroup();
    auto settings = openGroupSettings(group);
    OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(settings.get(), settings->infoModel(),
                                                            *serverMember(group.groupId, group.member.imUserId), group.groupId);
    settle();
    auto info = std::dynamic_pointer_cast<OVRINChatGroupMemberInfoViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return info->loaded(); }));
    ASSERT_TRUE(info->flipSwitchTitled(tr("Chat_Group_Mute_Setting"), true));
    EXPECT_TRUE(testing_support::spinUntil([&] { return info->model.banned; }));
    EXPECT_TRUE(serverMember(group.groupId, group.member.imUserId)->banned);
    // A remark the server does not take is told, and the member keeps the one it had.
    const QString remark = info->model.remark;
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/private/updateSetInfo"}}));
    info->ovrin_updateInfo(QStringLiteral("Desk lead"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownTexts().contains(tr("Net_Error")); }));
    EXPECT_EQ(info->model.remark, remark);
    sandbox().clearHttpFaults();
    PostCounter changed(kMessageChatGroupMembersUpdateNotification);
    info->ovrin_updateInfo(QStringLiteral("Desk lead"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return changed.count == 1; }));
    EXPECT_EQ(info->model.remark, QStringLiteral("Desk lead"));
    nav->popViewController(false);
    settle();

    ASSERT_TRUE(settings->tapRowTitled(tr("Chat_Group_Mute_Preference")));
    settle();
    auto mute = std::dynamic_pointer_cast<OVRINChatGroupMuteSettingViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(mute, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return mute->loaded(); }));
    ASSERT_EQ(mute->mutedMembers().size(), 1);
    EXPECT_EQ(mute->mutedMembers().at(0).imUserId, group.member.imUserId);
    EXPECT_FALSE(mute->header->on());
    settle();
    EXPECT_TRUE(shownTexts().contains(tr("Chat_Group_Unmute")));
    render(QStringLiteral("chat-group-mute.png"));

    // Mute everyone through the header's switch, then lift the one member's mute.
    platform::ScreenDriver(window.get()).tap(mute->header->aswitch);
    EXPECT_TRUE(testing_support::spinUntil([&] {
        const OVRINResponseResultzqv r = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(OVRINModelClass::of<OVRINChatGroupSetInfoModelzqv>(),
                                                                      QString::number(group.groupId), session().imUserId(), done);
        });
        const auto* i = r.responseDataAs<OVRINChatGroupSetInfoModelzqv>();
        return i && i->allBanned;
    }));
    // The page has taken its own answers (the server holds the change before the app does,
    // and the page's loading cover takes taps until then): the member's button is tapped on
    // the page as it then stands.
    EXPECT_TRUE(testing_support::spinUntil([] { return platform::HttpClient::requestsInFlight() == 0; }));
    settle();
    tapButton(tr("Chat_Group_Unmute"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return mute->mutedMembers().isEmpty(); }));
    EXPECT_FALSE(serverMember(group.groupId, group.member.imUserId)->banned);
}

TEST_F(ChatGroups, AMemberActionTheServerRefusesSaysWhyEvenWithoutTheServersWords) {
    const TestGroup group = makeGroup();
    auto settings = openGroupSettings(group);
    const OVRINChatGroupMemberInfoModelzqv member = *serverMember(group.groupId, group.member.imUserId);
    OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(settings.get(), settings->infoModel(), member, group.groupId);
    settle();
    auto info = std::dynamic_pointer_cast<OVRINChatGroupMemberInfoViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return info->loaded(); }));

    struct Action {
        const char* name;
        const char* path;
        std::function<void()> run;
    };
    const QList<Action> actions{
        {"a remark", "/chat/private/updateSetInfo", [&] { info->ovrin_updateInfo(QStringLiteral("Desk lead")); }},
        {"a mute", "/chat/group/updateBannedStatus", [&] { info->ovrin_updateBanned(true); }},
        {"a rank", "/chat/group/updateGroupMemberRole", [&] { info->ovrin_updateMemberGroupRole(true); }},
        {"a removal", "/chat/group/deleteMember", [&] { info->ovrin_delete(); }},
    };
    struct Refusal {
        const char* name;
        QString body;
        QString told;
    };
    const QList<Refusal> refusals{
        {"without a message", QStringLiteral(R"({"code":803})"), tr("Net_Error")},
        {"with a message", QStringLiteral(R"({"code":803,"msg":"Not for this group"})"), QStringLiteral("Not for this group")},
        {"as a page", QStringLiteral("<html>down</html>"), tr("Net_Error")},
    };
    for (const Action& action : actions) {
        for (const Refusal& refusal : refusals) {
            const std::string what = std::string(action.name) + ", " + refusal.name;
            ASSERT_TRUE(sandbox().clearHttpFaults());
            // Answered in the server's stead: the server itself never sees the request.
            ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                                {"status", 200},
                                                {"body", refusal.body},
                                                {"contentType", "application/json"},
                                                {"path", action.path}}))
                << what;
            dismissHUDLoading(info->view());
            ASSERT_TRUE(testing_support::spinUntil([&] { return !shownTexts().contains(refusal.told); })) << what;
            action.run();
            EXPECT_TRUE(testing_support::spinUntil([&] { return shownTexts().contains(refusal.told); })) << what;
            EXPECT_EQ(nav->viewControllers().last(), info) << what;
        }
    }
    ASSERT_TRUE(sandbox().clearHttpFaults());
    // Nothing the server refused took hold.
    const auto kept = serverMember(group.groupId, group.member.imUserId);
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->banned);
    EXPECT_EQ(kept->roleId, member.roleId);
    EXPECT_EQ(info->model.remark, member.remark);
}

TEST_F(ChatGroups, RemovingAsksFirstAndTakesOnlyTheTickedMembers) {
    const TestGroup group = makeGroup();
    const auto remove =
        openOverSettings<OVRINChatGroupDeleteMemberViewControllerzqv>(group, &OVRINChatGroupSettingViewControllerzqv::openDeleteMembers).page;
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return remove->silentLoads() >= 1; }));
    // Nobody spoke: both non-owners are silent, none is listed twice, the owner not at all.
    EXPECT_EQ(remove->haventSpoken().size(), 2);
    EXPECT_TRUE(remove->otherMembers().isEmpty());
    EXPECT_FALSE(remove->bottomView()->confirmButton()->isEnabled());
    remove->toggleSection(OVRINChatGroupDeleteMemberViewControllerzqv::Section::NotSpoken);
    int memberRow = remove->haventSpoken().at(0)->imUserId == group.member.imUserId ? 0 : 1;
    remove->toggleRow(OVRINChatGroupDeleteMemberViewControllerzqv::Section::NotSpoken, memberRow);
    ASSERT_EQ(remove->selectedMembers().size(), 1);
    EXPECT_TRUE(remove->bottomView()->confirmButton()->isEnabled());
    render(QStringLiteral("chat-group-remove.png"));

    platform::ScreenDriver(window.get()).tap(remove->bottomView()->confirmButton());
    settle();
    EXPECT_TRUE(serverMember(group.groupId, group.member.imUserId).has_value()); // not before the confirmation
    tapButton(tr("Btn_Confirm"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return remove->silentLoads() >= 2 && remove->haventSpoken().size() == 1; }));
    EXPECT_FALSE(serverMember(group.groupId, group.member.imUserId).has_value());
    EXPECT_TRUE(serverMember(group.groupId, group.admin.imUserId).has_value());
    EXPECT_TRUE(remove->selectedMembers().isEmpty());
    EXPECT_TRUE(remove->isOpen(OVRINChatGroupDeleteMemberViewControllerzqv::Section::NotSpoken));
}

// A tap anywhere on a section's header unfolds it, its title included, not only the arrow.
TEST_F(ChatGroups, TheWholeSectionHeaderUnfoldsItsSection) {
    const TestGroup group = makeGroup();
    const auto remove =
        openOverSettings<OVRINChatGroupDeleteMemberViewControllerzqv>(group, &OVRINChatGroupSettingViewControllerzqv::openDeleteMembers).page;
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return remove->silentLoads() >= 1; }));
    using Section = OVRINChatGroupDeleteMemberViewControllerzqv::Section;
    ASSERT_FALSE(remove->isOpen(Section::NotSpoken));
    OVRINChatGroupDeleteMemberHeaderzqv* header = nullptr;
    for (auto* h : remove->view()->findChildren<OVRINChatGroupDeleteMemberHeaderzqv*>())
        if (h->isVisible() && h->titleLabel && h->titleLabel->text() == tr("Chat_Group_Not_Spoken"))
            header = h;
    ASSERT_NE(header, nullptr);
    platform::ScreenDriver driver(window.get());
    driver.tap(header->titleLabel);
    settle();
    EXPECT_TRUE(remove->isOpen(Section::NotSpoken)) << "the title unfolds the section";
    EXPECT_EQ(remove->tableView()->numberOfRows(int(Section::NotSpoken)), 2);
}

TEST_F(ChatGroups, ThePrivateChatSettingsShowThePersonAndSaveTheSwitches) {
    signInChatUser();
    becomeStaff(); // an account that may see the person's details
    const ChatPeer peer = newPeer();
    peerSends(peer, QJsonObject{{"toUserId", session().user()->userId}, {"content", "hello"}});
    OVRINChatListModelzqv chat = privateChatWith(peer);
    const OVRINResponseResultzqv got = await([&](auto done) {
        OVRINChatNetServicezqv::ovrin_getChatWithModelClass(OVRINModelClass::of<OVRINChatListModelzqv>(), session().imUserId(),
                                                          QString::number(peer.imUserId), peer.userId, done);
    });
    ASSERT_NE(got.responseDataAs<OVRINChatListModelzqv>(), nullptr);
    chat = *got.responseDataAs<OVRINChatListModelzqv>();
    auto page = std::make_shared<OVRINChatSettingViewControllerzqv>();
    page->setChatListModel(chat);
    push(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->infoModel().has_value() && page->sections().size() == 4; }));
    EXPECT_TRUE(page->showDetailInfo());
    EXPECT_EQ(titlesOf(page->sections().at(2)), (QStringList{tr("Chat_Mute"), tr("Chat_Move_Top")}));
    settle();
    auto* header = qobject_cast<OVRINChatGroupMemberInfoCellzqv*>(page->tableView()->cellForRow(platform::IndexPath{0, 0}));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->userIdLabel->text().endsWith(peer.userId));
    EXPECT_FALSE(page->infoModel()->mobile.isEmpty()); // this IM account may see the phone
    render(QStringLiteral("chat-private-settings.png"));

    ASSERT_TRUE(page->flipSwitchTitled(tr("Chat_Mute"), true));
    EXPECT_TRUE(testing_support::spinUntil([&] {
        const OVRINResponseResultzqv r = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_getPrivateSetInfoWithModelClass(OVRINModelClass::of<OVRINChatPrivateSetInfoModelzqv>(),
                                                                        session().imUserId(), QString::number(peer.imUserId), done);
        });
        const auto* i = r.responseDataAs<OVRINChatPrivateSetInfoModelzqv>();
        return i && i->mute && !i->stickyTop;
    }));

    // A delete that fails is told and the page stays; one that goes through leaves it.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/chat/delete"}}));
    page->ovrin_delelteSession();
    settle();
    tapButton(tr("Btn_Confirm"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownTexts().contains(tr("Net_Error")); }));
    EXPECT_EQ(nav->viewControllers().last(), page);
    sandbox().clearHttpFaults();
    page->ovrin_delelteSession();
    settle();
    tapButton(tr("Btn_Confirm"));
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().last() != page; }));
}

TEST_F(ChatGroups, TheOwnerWritesTheIntroductionAndMembersOnlyReadIt) {
    const TestGroup group = makeGroup();
    const auto [settings, editor] = openOverSettings<OVRINChatGroupIntroduceViewControllerzqv>(
        group, &OVRINChatGroupSettingViewControllerzqv::openIntroduction);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->owner);
    ASSERT_NE(editor->completeButton, nullptr);
    EXPECT_TRUE(editor->completeButton->isEnabled()); // enabled until the first edit
    editor->textView->setText(QString());
    editor->didChange(*editor->textView);
    EXPECT_FALSE(editor->completeButton->isEnabled());
    editor->textView->setText(QStringLiteral("We trade gold at dawn."));
    editor->didChange(*editor->textView);
    EXPECT_TRUE(editor->completeButton->isEnabled());
    render(QStringLiteral("chat-group-introduction.png"));
    platform::ScreenDriver(window.get()).tap(editor->completeButton);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().last() == settings; }));
    ASSERT_NE(settings->rowTitled(tr("Chat_Group_Introduction")), nullptr);
    EXPECT_EQ(settings->rowTitled(tr("Chat_Group_Introduction"))->content, QStringLiteral("We trade gold at dawn."));

    actAs(group.member.token, group.member.userId);
    auto memberSettings = openGroupSettings(group);
    EXPECT_EQ(memberSettings->infoModel()->introduce, QStringLiteral("We trade gold at dawn."));
    memberSettings->openIntroduction();
    settle();
    auto readOnly = std::dynamic_pointer_cast<OVRINChatGroupIntroduceViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(readOnly->owner);
    EXPECT_EQ(readOnly->completeButton, nullptr);
    EXPECT_EQ(readOnly->textView->text(), QStringLiteral("We trade gold at dawn."));
}

TEST_F(ChatGroups, InvitingSendsEveryTickedPersonAlsoFromASearch) {
    const TestGroup group = makeGroup();
    const ChatPeer first = newPeer();
    const ChatPeer second = newPeer();
    peerSends(first, QJsonObject{{"toUserId", group.ownerUserId}, {"content", "hi"}});
    peerSends(group.member, QJsonObject{{"toUserId", group.ownerUserId}, {"content", "hey"}});
    const auto [settings, invite] = openOverSettings<OVRINChatStartGroupChatViewControllerzqv>(
        group, &OVRINChatGroupSettingViewControllerzqv::openAddMembers);
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return invite->completedLoads() >= 1; }));
    const auto rowOf = [&](qint64 imUserId) { return ChatGroups::rowOf(*invite, imUserId); };
    ASSERT_GE(rowOf(first.imUserId), 0);
    ASSERT_GE(rowOf(group.member.imUserId), 0);
    EXPECT_EQ(invite->rows().at(rowOf(group.member.imUserId))->u_type, 2); // already in the group
    invite->tapRow(rowOf(group.member.imUserId));
    EXPECT_TRUE(invite->selectedMembers().isEmpty());
    invite->tapRow(rowOf(first.imUserId));
    ASSERT_EQ(invite->selectedMembers().size(), 1);

    // The second person is found by a search and ticked there; the bar shows both.
    const QString nickname = sandbox().control("GET", "chat/identity?userId=" + second.userId).toObject().value("nickname").toString();
    invite->searchView()->field()->setText(nickname);
    invite->ovrin_request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return invite->completedLoads() >= 2 && rowOf(second.imUserId) >= 0; }));
    EXPECT_LT(rowOf(first.imUserId), 0);
    invite->tapRow(rowOf(second.imUserId));
    ASSERT_EQ(invite->selectedMembers().size(), 2);
    EXPECT_EQ(invite->bottomView()->shownCount(), 2);
    render(QStringLiteral("chat-group-invite.png"));
    platform::ScreenDriver(window.get()).tap(invite->bottomView()->confirmButton());
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return serverMember(group.groupId, first.imUserId).has_value() && serverMember(group.groupId, second.imUserId).has_value();
    }));
    // The settings page below reloaded on the change.
    EXPECT_TRUE(testing_support::spinUntil([&] { return settings->members().size() == 5; }));
}

TEST_F(ChatGroups, NamesAndPhonesGoOnlyToAccountsThatMaySeeThem) {
    signInChatUser();
    const qint64 member = ownImUserId();
    const ChatPeer peer = newPeer();
    const auto privateInfo = [&](qint64 viewer) {
        const OVRINResponseResultzqv r = await([&](auto done) {
            OVRINChatNetServicezqv::ovrin_getPrivateSetInfoWithModelClass(OVRINModelClass::of<OVRINChatPrivateSetInfoModelzqv>(),
                                                                        QString::number(viewer), QString::number(peer.imUserId), done);
        });
        EXPECT_EQ(r.responseCode, 200);
        return r.responseDataAs<OVRINChatPrivateSetInfoModelzqv>() ? *r.responseDataAs<OVRINChatPrivateSetInfoModelzqv>()
                                                                  : OVRINChatPrivateSetInfoModelzqv{};
    };
    // The identity every new user gets is a member's: another person's phone and name stay
    // hidden, even with a conversation between them.
    EXPECT_FALSE(session().user()->imUserInfo->support(1));
    peerSends(peer, QJsonObject{{"toImUserId", member}, {"content", "hello"}});
    const OVRINChatPrivateSetInfoModelzqv asMember = privateInfo(member);
    EXPECT_TRUE(asMember.mobile.isEmpty());
    EXPECT_TRUE(asMember.name.isEmpty());
    EXPECT_FALSE(asMember.nickname.isEmpty());
    // A staff account of the same user sees both.
    const qint64 staff = becomeStaff();
    const OVRINChatPrivateSetInfoModelzqv asStaff = privateInfo(staff);
    EXPECT_FALSE(asStaff.mobile.isEmpty());
    EXPECT_FALSE(asStaff.name.isEmpty());
}

TEST_F(ChatGroups, TheConversationsSettingsButtonOpensItsSettings) {
    const TestGroup group = makeGroup(false);
    OVRINChatListModelzqv chat;
    chat.type = OVRINChatListModelzqv::kTypeGroup;
    chat.groupId = group.groupId;
    chat.chatId = group.chatId;
    chat.name = QStringLiteral("Traders");
    auto screen = openChat(chat);
    ASSERT_NE(screen->settingsButton(), nullptr);
    ASSERT_TRUE(screen->settingsButton()->isVisible());
    platform::ScreenDriver(window.get()).tap(screen->settingsButton());
    settle();
    auto settings = std::dynamic_pointer_cast<OVRINChatGroupSettingViewControllerzqv>(nav->viewControllers().last());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->chatListModel().groupId, group.groupId);
    EXPECT_TRUE(testing_support::spinUntil([&] { return settings->completedLoads() >= 1; }));
    EXPECT_EQ(settings->members().size(), 3);
}

} // namespace

TEST(ChatGroupNames, ANameIsAddedInBracketsOnlyWhenItSaysMore) {
    struct Case {
        const char* nickname;
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{"Mia Chen", "", "Mia Chen"}, Case{"Mia Chen", "Mia Chen", "Mia Chen"},
                          Case{"Mia", "Mia Chen", "Mia(Mia Chen)"}}) {
        EXPECT_EQ(chat_groups::nicknameWithName(c.nickname, c.name), c.shown) << c.nickname << " / " << c.name;
    }
}

// A group's name has 1 to 40 characters: the new group's name field and the settings' rename
// field take no 41st, say why, and keep what was typed.
TEST_F(ChatGroups, AGroupNameFieldStopsAtFortyCharactersAndSaysWhy) {
    const TestGroup group = makeGroup(false);
    const QString forty = QString(38, QLatin1Char('g')) + QString::fromUtf8("\U0001F600"); // an emoji counts two
    ASSERT_EQ(forty.size(), 40);

    auto start = push(std::make_shared<OVRINChatStartGroupChatViewControllerzqv>());
    ASSERT_NE(start->field, nullptr);
    start->field->insertText(forty);
    EXPECT_EQ(start->field->text(), forty);
    start->field->insertText(QStringLiteral("x"));
    EXPECT_EQ(start->field->text(), forty) << "the 41st character is refused, the rest kept";
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownTexts().contains(tr("Chat_Group_Name_Length")); }, 3000));
    nav->popViewController(false);
    settle();

    auto settings = openGroupSettings(group);
    settings->ovrin_editName();
    settle();
    OVRINTextFieldAlertViewzqv* rename = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const auto alerts = window->findChildren<OVRINTextFieldAlertViewzqv*>();
        rename = alerts.isEmpty() ? nullptr : alerts.last();
        return rename != nullptr;
    }, 3000));
    rename->textField()->setText(QString());
    rename->textField()->insertText(QString(40, QLatin1Char('n')));
    rename->textField()->insertText(QStringLiteral("n"));
    EXPECT_EQ(rename->textField()->text(), QString(40, QLatin1Char('n')));
    EXPECT_TRUE(shownTexts().contains(tr("Chat_Group_Name_Length")));
    render(QStringLiteral("chat-group-name-limit.png"));
    rename->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return serverChat(group.chatId).name == QString(40, QLatin1Char('n'));
    }, 10000)) << "forty characters are taken by the server: " << serverChat(group.chatId).name.toStdString();
}

// Adding members: a person is found by the IM ID, a search that finds no one says so, and
// Confirm adds the ticked people once, says "Successful" once and goes back to the settings.
TEST_F(ChatGroups, AddingFindsByImIdSaysNoResultsAndConfirmGoesBack) {
    const TestGroup group = makeGroup(false);
    const ChatPeer newcomer = newPeer();
    const auto [settings, invite] = openOverSettings<OVRINChatStartGroupChatViewControllerzqv>(
        group, &OVRINChatGroupSettingViewControllerzqv::openAddMembers);
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return invite->completedLoads() >= 1; }));
    const auto rowOf = [&](qint64 imUserId) { return ChatGroups::rowOf(*invite, imUserId); };

    // A search overtaken by the next one: its late answer (the newcomer found) is not shown
    // over the newer search's.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"path", "/chat/searchUser"}, {"delayMs", 800}, {"count", 1}}));
    invite->searchView()->field()->setText(QString::number(newcomer.imUserId));
    invite->ovrin_request();
    invite->searchView()->field()->setText(QStringLiteral("999999999"));
    invite->ovrin_request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return invite->completedLoads() >= 2; }));
    ASSERT_TRUE(testing_support::spinUntil([] { return platform::HttpClient::requestsInFlight() == 0; }));
    settle();
    EXPECT_TRUE(invite->rows().isEmpty()) << "the late answer of the earlier search is not shown";
    EXPECT_EQ(invite->completedLoads(), 2);
    EXPECT_TRUE(shownTexts().contains(tr("Chat_Search_No_Results"))) << "the list says it found no one";
    render(QStringLiteral("chat-group-invite-no-results.png"));

    invite->searchView()->field()->setText(QString::number(newcomer.imUserId));
    invite->ovrin_request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return invite->completedLoads() >= 3; }));
    settle();
    ASSERT_EQ(invite->rows().size(), 1) << "the IM ID finds that one person";
    EXPECT_EQ(invite->rows().at(0)->imUserId, newcomer.imUserId);
    EXPECT_FALSE(shownTexts().contains(tr("Chat_Search_No_Results")));
    invite->tapRow(rowOf(newcomer.imUserId));
    ASSERT_EQ(invite->selectedMembers().size(), 1);

    int successes = 0;
    const auto countSuccess = [&] { successes += shownTexts().contains(tr("Msg_Successful")) ? 1 : 0; };
    platform::ScreenDriver(window.get()).tap(invite->bottomView()->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return serverMember(group.groupId, newcomer.imUserId).has_value(); }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownTexts().contains(tr("Msg_Successful")); }, 3000));
    countSuccess();
    EXPECT_TRUE(invite->selectedMembers().isEmpty()) << "added, no longer to add";
    EXPECT_FALSE(invite->bottomView()->confirmButton()->isEnabled()) << "a second Confirm has no one to add";
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == settings.get(); }, 5000))
        << "Confirm goes back to the settings";
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(testing_support::spinUntil([&] { return settings->members().size() == 4; }));
}

// Only the owner and administrators are offered to remove members; a plain member's grid
// has the members and the add item only, and the header is as tall as that grid.
TEST_F(ChatGroups, APlainMemberIsNotOfferedToRemoveMembers) {
    const TestGroup group = makeGroup();
    const auto gridOf = [&](OVRINChatGroupSettingViewControllerzqv& page) {
        return qobject_cast<OVRINChatGroupSettingInfoCellzqv*>(page.tableView()->cellForRow(platform::IndexPath{0, 0}));
    };
    const struct {
        const ChatPeer* who;
        bool mayRemove;
    } cases[] = {{&group.admin, true}, {&group.member, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mayRemove ? "administrator" : "member");
        actAs(c.who->token, c.who->userId);
        auto page = openGroupSettings(group);
        auto* header = gridOf(*page);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->gridItemCount(), c.mayRemove ? 5 : 4);
        bool offered = false;
        for (int i = 0; i < header->gridItemCount(); ++i)
            offered = offered || header->gridItemStyle(i) == OVRINChatGroupMemberCellzqv::Style::Delete;
        EXPECT_EQ(offered, c.mayRemove);
        EXPECT_EQ(header->gridItemStyle(3), OVRINChatGroupMemberCellzqv::Style::Add);
        if (!c.mayRemove)
            render(QStringLiteral("chat-group-settings-member.png"));
        // The members list's menu offers the removal on the same terms.
        page->openMembers();
        settle();
        auto members = std::dynamic_pointer_cast<OVRINChatGroupMembersViewControllerzqv>(nav->viewControllers().last());
        ASSERT_NE(members, nullptr);
        members->showMenu();
        settle();
        auto* menu = window->findChild<OVRINCommonMenuViewzqv*>(QStringLiteral("membersMenu"));
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (const auto& item : menu->models())
            items.append(item->title);
        const QStringList menuItems = c.mayRemove ? QStringList{tr("Chat_Group_Member_Invite"), tr("Chat_Group_Member_Delete")}
                                                : QStringList{tr("Chat_Group_Member_Invite")};
        EXPECT_EQ(items, menuItems);
        if (!c.mayRemove)
            render(QStringLiteral("chat-group-members-menu-member.png"));
        menu->dismissMenu();
        nav->popViewController(false);
        nav->popViewController(false);
        settle();
    }
}
