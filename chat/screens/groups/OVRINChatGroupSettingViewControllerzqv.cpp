/*
 * Loads a group's settings and its member list with two requests, keeps the answers in m_infoModel
 * and m_members, and turns them into table sections. ovrin_request fetches both, ovrin_handleDatas
 * rebuilds the rows from the stored state, and headerCell and headerHeight serve the header and
 * introduction rows. The switches and the name and avatar editors write to m_infoModel first and
 * send afterwards, so a successful answer needs only a rebuild, not another fetch. Pages opened
 * from here get the stored members or settings at the moment of the tap, so they depend on the
 * last load.
 */
#include "chat/screens/groups/OVRINChatGroupSettingViewControllerzqv.h"

#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/GroupNameLimit.h"
#include "chat/screens/groups/OVRINChatGroupAdminViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupDeleteMemberViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupIntroduceViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupMembersViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupMuteSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingInfoCellzqv.h"
#include "chat/screens/groups/OVRINChatStartGroupChatViewControllerzqv.h"
#include "chat/core/media/OVRINChatToolszqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <memory>

using namespace chat_group_metrics;
using Kind = OVRINChatSettingCellModelzqv::Kind;

namespace {
QString groupSettingText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

QColor OVRINChatGroupSettingViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return kPage;
}

// Starts the first load and then registers the cell classes. A change to the group's membership
// announced through the notification center runs the whole load again, settings included, because
// the counts and the role may have changed with it.
void OVRINChatGroupSettingViewControllerzqv::viewDidLoad() {
    ChatSettingsPage::viewDidLoad();
    ovrin_request();
    ovrin_setupViews();
    platform::NotificationCenter::defaultCenter().addObserver(this, kMessageChatGroupMembersUpdateNotification,
                                                              [this](const platform::Notification&) { ovrin_request(); });
}

// The two classes registered here are the ones headerCell dequeues and casts to, so a new cell
// kind in headerCell needs its registration here as well.
void OVRINChatGroupSettingViewControllerzqv::ovrin_setupViews() {
    setTitle(groupSettingText("Chat_Group_Setting"));
    ovrin_registeCellWithClass<OVRINChatGroupSettingInfoCellzqv>(tableView());
    ovrin_registeCellWithClass<OVRINChatGroupSettingIntroductionCellzqv>(tableView());
}

// Sends both requests at once and lets whichever answers last finish the load. It also serves as
// the retry action of the error page and as the way to restore the switches after a refused
// change, so it must be callable repeatedly; each call gets its own Join and does not disturb the
// count of an earlier one.
void OVRINChatGroupSettingViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    // Both answers are joined before the rows are built.
    struct Join {
        int waiting = 2;
        bool settingsFailed = false;
    };
    // Shared ownership keeps the counter alive until both callbacks are done with it, since this
    // method returns long before the answers arrive.
    auto join = std::make_shared<Join>();
    const QPointer<OVRINChatGroupSettingViewControllerzqv> self(this);
    // Runs once per answer. The count goes from 2 to 1 on the first answer, which returns early,
    // and from 1 to 0 on the second, which goes on. The decrement stands first in the condition so
    // that it happens even when the page is already gone, in which case the QPointer is null and
    // nothing is touched.
    const auto finished = [self, join] {
        if (--join->waiting > 0 || !self)
            return;
        // After a settings failure the view shows the error page put up by the callback below, so
        // the loading state is not dismissed here. A failure of the member request alone does not
        // set this flag.
        if (!join->settingsFailed)
            ovrin_dismissLoadingView(self->view());
        // Counts failed loads too: it says that both requests were answered, not that they
        // succeeded.
        ++self->m_completedLoads;
        self->ovrin_handleDatas();
        // Must follow the join, because it reads the role and the avatar flag from the settings
        // and the photos from the member list.
        self->ovrin_updateAutoAvatar();
    };
    OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(
        OVRINModelClass::of<OVRINChatGroupSetInfoModelzqv>(), QString::number(model.groupId), chat_groups::ownImUserId(),
        platform::guarded(this, [this, join, finished](const OVRINResponseResultzqv& result) {
            // A reply can report success and still carry no settings model, so both are checked;
            // either way of failing leads to the error page and leaves the previous m_infoModel in
            // place.
            const auto* info = result.responseDataAs<OVRINChatGroupSetInfoModelzqv>();
            if (result.isSuccess() && info) {
                m_infoModel = *info;
            } else {
                join->settingsFailed = true;
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_request(); })));
            }
            finished();
        }));
    chat_groups::requestMembers(model.groupId, {}, platform::guarded(this, [this, finished](const OVRINResponseResultzqv& result,
                                                                                            const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
        // On failure the previous list stays, which on a first load means an empty one.
        if (result.isSuccess())
            m_members = list;
        finished();
    }));
}

// Rebuilds the sections from scratch out of m_infoModel. Their order is header, introduction
// (followed by the owner's two rows), the three switches, and the leave row. Without settings the
// table is emptied. No request is sent, so it can be called after any local change.
void OVRINChatGroupSettingViewControllerzqv::ovrin_handleDatas() {
    if (!m_infoModel) {
        setSections({});
        return;
    }
    // This reference is for building the rows only. The closures below capture the page instead
    // and read m_infoModel when they run, so they see later changes. They can dereference it
    // without a check because rows exist only once it has a value, and nothing in this class
    // clears it again.
    const OVRINChatGroupSetInfoModelzqv& info = *m_infoModel;
    // Role level 1 is treated as the owner throughout this page: it decides on the extra rows
    // here, the wording and request in ovrin_exit, and the automatic avatar.
    const bool owner = info.roleLevel == 1;
    ChatSettingSections sections;
    OVRINChatSettingCellModelzqv header;
    header.type = Kind::GroupHeader;
    sections.append({header});

    OVRINChatSettingCellModelzqv introduction;
    introduction.type = Kind::Introduction;
    introduction.title = groupSettingText("Chat_Group_Introduction");
    introduction.content = info.introduce;
    introduction.block = platform::guarded(this, [this] { openIntroduction(); });
    QList<OVRINChatSettingCellModelzqv> second{introduction};
    if (owner) {
        OVRINChatSettingCellModelzqv mute;
        mute.title = groupSettingText("Chat_Group_Mute_Preference");
        mute.block = platform::guarded(this, [this] {
            auto page = std::make_shared<OVRINChatGroupMuteSettingViewControllerzqv>();
            page->groupId = model.groupId;
            page->info = *m_infoModel;
            chat_groups::pushPage(this, page);
        });
        OVRINChatSettingCellModelzqv admins;
        admins.title = groupSettingText("Chat_Group_Admin_Preference");
        // With 2 administrators and a total count of 10 the row reads "2/10".
        admins.content = QStringLiteral("%1/%2").arg(info.adminCount).arg(info.totalCount);
        admins.block = platform::guarded(this, [this] {
            auto page = std::make_shared<OVRINChatGroupAdminViewControllerzqv>();
            page->setMembers(m_members);
            page->groupId = model.groupId;
            page->infoModel = *m_infoModel;
            chat_groups::pushPage(this, page);
        });
        second.append(mute);
        second.append(admins);
    }
    sections.append(second);

    OVRINChatSettingCellModelzqv sticky;
    sticky.type = Kind::Switch;
    sticky.title = groupSettingText("Chat_Move_Top");
    sticky.on = info.stickyTop;
    // The new state is stored before sending because ovrin_updateRequest takes its values from
    // m_infoModel. This is the one switch that passes true, so its success also posts the category
    // notification.
    sticky.switchBlock = platform::guarded(this, [this](bool on) {
        m_infoModel->stickyTop = on;
        ovrin_updateRequest(true);
    });
    OVRINChatSettingCellModelzqv mute;
    mute.type = Kind::Switch;
    mute.title = groupSettingText("Chat_Mute");
    mute.on = info.mute;
    mute.switchBlock = platform::guarded(this, [this](bool on) {
        m_infoModel->mute = on;
        ovrin_updateRequest(false);
    });
    OVRINChatSettingCellModelzqv onlyAdmins;
    onlyAdmins.type = Kind::Switch;
    onlyAdmins.title = groupSettingText("Chat_Group_Mute");
    onlyAdmins.on = info.onlyReceiveAdmin;
    onlyAdmins.switchBlock = platform::guarded(this, [this](bool on) {
        m_infoModel->onlyReceiveAdmin = on;
        ovrin_updateRequest(false);
    });
    sections.append({sticky, mute, onlyAdmins});

    OVRINChatSettingCellModelzqv leave;
    leave.type = Kind::Delete;
    leave.title = groupSettingText(owner ? "Chat_Group_Disband_Exit" : "Chat_Group_Exit");
    leave.block = platform::guarded(this, [this] { ovrin_exit(); });
    sections.append({leave});
    setSections(std::move(sections));
}

// Introduction rows get their own cell; any other type arriving here is drawn as the group header.
// The same test decides in headerHeight, and the two must stay in step or a row gets the height of
// the other cell.
platform::TableViewCell* OVRINChatGroupSettingViewControllerzqv::headerCell(platform::TableView& table,
                                                                          const OVRINChatSettingCellModelzqv& row) {
    if (row.type == Kind::Introduction) {
        auto* cell = static_cast<OVRINChatGroupSettingIntroductionCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINChatGroupSettingIntroductionCellzqv>()));
        cell->setIntroduce(row.content);
        return cell;
    }
    auto* cell = static_cast<OVRINChatGroupSettingInfoCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatGroupSettingInfoCellzqv>()));
    // A dequeued cell may have been used before, so the data and all five closures are set again
    // on every call.
    cell->setInfo(m_infoModel);
    cell->setMembers(m_members);
    cell->groupId = model.groupId;
    cell->membersBlock = platform::guarded(this, [this] { openMembers(); });
    cell->addBlock = platform::guarded(this, [this] { openAddMembers(); });
    cell->deleteBlock = platform::guarded(this, [this] { openDeleteMembers(); });
    cell->editNameBlock = platform::guarded(this, [this] { ovrin_editName(); });
    cell->avatarTapBlock = platform::guarded(this, [this] { ovrin_editAvatar(); });
    return cell;
}

double OVRINChatGroupSettingViewControllerzqv::headerHeight(const OVRINChatSettingCellModelzqv& row) const {
    if (row.type == Kind::Introduction)
        return OVRINChatGroupSettingIntroductionCellzqv::rowHeight();
    // The height depends on the number of members and on whether the user may remove some, so it
    // can change with each load.
    return OVRINChatGroupSettingInfoCellzqv::ovrin_heightForMembersCount(
        m_members.size(), OVRINChatGroupSettingInfoCellzqv::mayRemoveMembers(m_infoModel));
}

// Sends the user's own settings for this group. The values go together in one request, so changing
// one switch also resends the present state of the others. The request is addressed by the member
// record id, not by the group id.
void OVRINChatGroupSettingViewControllerzqv::ovrin_updateRequest(bool postCategoryChange) {
    if (!m_infoModel)
        return;
    const OVRINChatGroupSetInfoModelzqv sent = *m_infoModel;
    showHUDLoading(view());
    // The member's own settings; the whole group's mute is the owner's and is not changed
    // by them, whatever is sent as "banned".
    OVRINChatNetServicezqv::ovrin_updateGroupSetInfoWithGroupMemberRecordId(
        QString::number(sent.groupMemberRecordId), sent.mute, sent.onlyReceiveAdmin, sent.stickyTop, sent.allBanned,
        platform::guarded(this, [this, postCategoryChange](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                // A refused change shows why and the switches go back to the server's state.
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                ovrin_request();
                return;
            }
            ovrin_handleDatas();
            if (postCategoryChange)
                platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
        }));
}

// Sends a change of the group itself, given as the server's field names. Callers update
// m_infoModel beforehand if the page should show the new value. With showLoading false the call is
// silent: no progress display and no message on failure, which suits the automatic avatar that the
// user did not ask for.
void OVRINChatGroupSettingViewControllerzqv::ovrin_updateGroupInfo(const QVariantMap& params, bool showLoading) {
    if (showLoading)
        showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(
        QString::number(model.groupId), params, platform::guarded(this, [this, params, showLoading](const OVRINResponseResultzqv& result) {
            if (showLoading)
                dismissHUDLoading(view());
            if (!result.isSuccess()) {
                if (showLoading)
                    OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            ovrin_handleDatas();
            // Translates the request's field into the notification's. Params of {"groupName":
            // "Team"} give a "name" of "Team" next to the chat id, and "groupProfilePhoto" becomes
            // "avatar". If both were sent only the name would be announced, and a change with
            // neither field posts nothing.
            QVariantMap info{{QStringLiteral("chatId"), QString::number(model.chatId)}};
            if (params.contains(QStringLiteral("groupName")))
                info.insert(QStringLiteral("name"), params.value(QStringLiteral("groupName")));
            else if (params.contains(QStringLiteral("groupProfilePhoto")))
                info.insert(QStringLiteral("avatar"), params.value(QStringLiteral("groupProfilePhoto")));
            else
                return;
            platform::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, nullptr, info);
        }));
}

void OVRINChatGroupSettingViewControllerzqv::ovrin_editName() {
    if (!m_infoModel)
        return;
    const QString title = groupSettingText("Chat_Input_Group_Name");
    auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(title, m_infoModel->groupName, title,
                                                           platform::guarded(this, [this](const QString& text) {
                                                               m_infoModel->groupName = text;
                                                               ovrin_updateGroupInfo({{QStringLiteral("groupName"), text}}, true);
                                                           }));
    GroupNameLimit::install(alert->textField(), alert);
    alert->showAlertViewStyleOnParentController(this);
}

// Picks and uploads a picture, then saves its address in the group. An empty address means there
// is nothing to save, and the group stays as it is.
void OVRINChatGroupSettingViewControllerzqv::ovrin_editAvatar() {
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        OVRINImageUploadTypeIMProfilePhoto, view(), {},
        platform::guarded(this, [this](const QImage&, const QString& address, const QString&) {
            if (address.isEmpty() || !m_infoModel)
                return;
            m_infoModel->groupProfilePhoto = address;
            // The automatic flag is turned off together with the new photo. If it stayed on,
            // ovrin_updateAutoAvatar would pass its checks on a later load and replace the chosen
            // picture with a composed one.
            ovrin_updateGroupInfo({{QStringLiteral("autoGroupProfilePhoto"), false}, {QStringLiteral("groupProfilePhoto"), address}}, true);
        }));
}

// Composes a group picture from the photos of the first two members, uploads it and saves the
// address. It runs for the owner only, while the automatic flag is on, and needs at least two
// members because it reads positions 0 and 1. Success leads to ovrin_handleDatas, not to
// ovrin_request, so one run does not start the next.
void OVRINChatGroupSettingViewControllerzqv::ovrin_updateAutoAvatar() {
    if (!m_infoModel || m_infoModel->roleLevel != 1 || !m_infoModel->autoGroupProfilePhoto || m_members.size() <= 1)
        return;
    OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImageUrl1(
        m_members.at(0).profilePhoto, m_members.at(1).profilePhoto, platform::guarded(this, [this](const QImage& image) {
            OVRINImageUploadHelperzqv::doUploadImage(
                image, OVRINImageUploadTypeIMProfilePhoto, nullptr,
                platform::guarded(this, [this](const QImage&, const QString& address, const QString&) {
                    if (!address.isEmpty())
                        ovrin_updateGroupInfo({{QStringLiteral("groupProfilePhoto"), address}}, false);
                }));
        }));
}

void OVRINChatGroupSettingViewControllerzqv::ovrin_exit() {
    if (!m_infoModel)
        return;
    // Read once, before the alert, and captured by the confirm action, so that the request sent is
    // the one the text described even if a reload changes the role meanwhile.
    const bool owner = m_infoModel->roleLevel == 1;
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        groupSettingText("Setting_Logout_Alert_Title"),
        groupSettingText(owner ? "Chat_Disband_Exit_Chat_Group_Confirm" : "Chat_Exit_Chat_Group_Confirm"),
        {OVRINAlertActionzqv::actionWithTitle(groupSettingText("Btn_Cancel"), 0),
         OVRINAlertActionzqv::actionWithTitle(groupSettingText("Btn_Confirm"), 1, platform::guarded(this, [this, owner] {
             showHUDLoading(view());
             const auto done = platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                 dismissHUDLoading(view());
                 // tellIfFailed returns true for a failed result, which leaves the user on this
                 // page.
                 if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                     return;
                 showHUDMessage(view(), groupSettingText("Msg_Successful"));
                 platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
                 // The delay leaves the success message visible before the page goes. The
                 // navigation controller is looked up only then, since the page may have left its
                 // stack in the meantime.
                 chat_groups::afterHalfSecond(this, [this] {
                     platform::NavigationController* navigation = navigationController();
                     if (!navigation)
                         return;
                     const auto stack = navigation->viewControllers();
                     // Goes back two pages, past the one that lies under this page. In a stack of
                     // three the target is index 0, in a stack of four index 1. With fewer than
                     // three there is no such page and nothing is popped.
                     if (stack.size() >= 3)
                         navigation->popToViewController(stack.at(stack.size() - 3).get(), true);
                 });
             });
             if (owner)
                 OVRINChatNetServicezqv::ovrin_deleteGroupWithGroupId(QString::number(model.groupId), done);
             else
                 OVRINChatNetServicezqv::ovrin_exitGroupWithWithGroupId(QString::number(model.groupId), chat_groups::ownImUserId(), done);
         }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINChatGroupSettingViewControllerzqv::openMembers() {
    if (!m_infoModel)
        return;
    auto page = std::make_shared<OVRINChatGroupMembersViewControllerzqv>();
    page->infoModel = *m_infoModel;
    page->setMembers(m_members);
    page->groupId = model.groupId;
    chat_groups::pushPage(this, page);
}

// Reuses the page that starts a group chat, switched to adding by isAddToGroup. It needs no
// settings, so unlike openMembers it does not check m_infoModel.
void OVRINChatGroupSettingViewControllerzqv::openAddMembers() {
    auto page = std::make_shared<OVRINChatStartGroupChatViewControllerzqv>();
    page->groupId = model.groupId;
    page->isAddToGroup = true;
    page->setMembers(m_members);
    chat_groups::pushPage(this, page);
}

void OVRINChatGroupSettingViewControllerzqv::openDeleteMembers() {
    auto page = std::make_shared<OVRINChatGroupDeleteMemberViewControllerzqv>();
    page->setMembers(m_members);
    page->groupId = model.groupId;
    chat_groups::pushPage(this, page);
}

void OVRINChatGroupSettingViewControllerzqv::openIntroduction() {
    if (!m_infoModel)
        return;
    auto page = std::make_shared<OVRINChatGroupIntroduceViewControllerzqv>();
    page->groupId = model.groupId;
    page->intoduce = m_infoModel->introduce;
    // The own id is a string while the members carry numbers, hence the conversion in the loop.
    // The first member with role 1 decides whether this user may act as owner; if none is found,
    // page->owner keeps its default.
    const QString self = chat_groups::ownImUserId();
    for (const auto& member : m_members)
        if (member.roleId == 1) {
            page->owner = QString::number(member.imUserId) == self;
            break;
        }
    // Takes the edited text into the local copy and rebuilds the rows, so the introduction is up
    // to date on return without a new load. No request is sent from here.
    page->introduceBlock = platform::guarded(this, [this](const QString& text) {
        if (m_infoModel)
            m_infoModel->introduce = text;
        ovrin_handleDatas();
    });
    chat_groups::pushPage(this, page);
}
