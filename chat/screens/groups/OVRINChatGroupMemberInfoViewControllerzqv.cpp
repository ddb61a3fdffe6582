/*
 * Shows one group member as a page of setting rows: it fetches the member's record from the
 * server, builds the rows from it and sends changes back. Control runs from pushForMember through
 * viewDidLoad and ovrin_request to ovrin_handleDatas, which rebuilds the sections from `model` and
 * `infoModel`. Remark, mute and role changes start in a row's block, go to the server, and on
 * success end in ovrin_handleDatas again, so the rows follow `model`. Role numbers rank downwards
 * (1 owner, 2 administrator, 3 plain member), so the smaller number outranks the larger.
 */
#include "chat/screens/groups/OVRINChatGroupMemberInfoViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatSettingCellszqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace chat_group_metrics;
using Kind = OVRINChatSettingCellModelzqv::Kind;

namespace {
// The key is read as Latin-1, so callers pass plain ASCII literals.
QString memberInfoText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

// The fields are filled before the push because viewDidLoad sends the request at once and needs
// groupId and model.imUserId. An empty infoModel is accepted; the viewer then gets no management
// rows.
void OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(platform::ViewController* from,
                                                             const std::optional<OVRINChatGroupSetInfoModelzqv>& infoModel,
                                                             const OVRINChatGroupMemberInfoModelzqv& member, qint64 groupId) {
    auto page = std::make_shared<OVRINChatGroupMemberInfoViewControllerzqv>();
    page->infoModel = infoModel;
    page->model = member;
    page->groupId = groupId;
    chat_groups::pushPage(from, page);
}

QColor OVRINChatGroupMemberInfoViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return kPage;
}

// No rows are built here. The member passed in supplies the id for the request, and the rows wait
// for the reply.
void OVRINChatGroupMemberInfoViewControllerzqv::viewDidLoad() {
    ChatSettingsPage::viewDidLoad();
    ovrin_request();
}

// Serves both the first load and the retry from the error page, so each run puts up the loading
// view and each reply takes it down before looking at the result.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINChatNetServicezqv::ovrin_getGroupMemberInfoWithModelClass(
        OVRINModelClass::of<OVRINChatGroupMemberInfoModelzqv>(), QString::number(groupId), chat_groups::ownImUserId(),
        QString::number(model.imUserId), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            const auto* member = result.responseDataAs<OVRINChatGroupMemberInfoModelzqv>();
            // A successful reply without a member record is treated like a network error, which
            // also keeps the dereference below from meeting a null pointer.
            if (!result.isSuccess() || !member) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_request(); })));
                return;
            }
            // The record is copied out of the reply, so the page does not depend on the reply's
            // lifetime. It replaces the whole model that pushForMember set.
            model = *member;
            m_loaded = true;
            ovrin_handleDatas();
        }));
}

// Builds the sections from scratch on each call. With no private chat, an owner looking at a plain
// member gets four: header, mute with administrator switch, send message, remove. An administrator
// looking at the same member gets header, mute and remove; a plain member gets the header alone.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_handleDatas() {
    ChatSettingSections sections;
    OVRINChatSettingCellModelzqv header;
    // The kind chosen here also selects the cell class in headerCell and the height in
    // headerHeight, so a new header kind has to be handled in all three.
    header.type = chat_groups::mayViewPrivateDetails() ? Kind::MemberDetail : Kind::MemberHeader;
    sections.append({header});
    if (model.chatId >= 1) {
        OVRINChatSettingCellModelzqv remark;
        remark.title = memberInfoText("Remit_UserInfo_RemarkPlaceHolder");
        remark.content = model.remark;
        remark.block = platform::guarded(this, [this] { ovrin_editRemark(); });
        OVRINChatSettingCellModelzqv categories;
        categories.title = memberInfoText("Chat_Group");
        QStringList names;
        for (const auto& category : model.chatCategoryDTOList)
            names.append(category.name);
        // Names are joined by a bare comma, as in "Work,Family"; no categories give an empty text.
        categories.content = names.join(u',');
        sections.append({remark, categories});
    }
    // Without infoModel the viewer's level is 0, which matches neither 1 nor 2, so the checks
    // below add nothing.
    const qint64 viewer = infoModel ? infoModel->roleLevel : 0;
    const qint64 member = model.roleId;
    // Prepared for every viewer, but it becomes visible only if one of the two branches below
    // appends it.
    OVRINChatSettingCellModelzqv mute;
    mute.type = Kind::Switch;
    mute.title = memberInfoText("Chat_Group_Mute_Setting");
    mute.on = model.banned;
    mute.switchBlock = platform::guarded(this, [this](bool on) { ovrin_updateBanned(on); });
    // The comparison is by rank: 1 < 2 and 1 < 3 pass, while 1 < 1 fails, so the owner gets no
    // such rows about an owner.
    if (viewer == 1 && viewer < member) {
        OVRINChatSettingCellModelzqv admin;
        admin.type = Kind::Switch;
        admin.title = memberInfoText("Chat_Group_Upgrade");
        admin.on = model.roleId == 2;
        admin.switchBlock = platform::guarded(this, [this](bool on) { ovrin_updateMemberGroupRole(on); });
        sections.append({mute, admin});
        OVRINChatSettingCellModelzqv send;
        send.type = Kind::ImageTitle;
        send.title = memberInfoText("Chat_Send_Message");
        send.image = platform::Images::named(QStringLiteral("ovrin_image_chat_message"));
        send.block = platform::guarded(this, [this] { ovrin_sendMessages(); });
        sections.append({send});
    } else if (viewer == 2 && viewer < member) {
        sections.append({mute});
    }
    // An administrator passes for a plain member (2 < 3) but not for another administrator (2 <
    // 2).
    if ((viewer == 1 || viewer == 2) && viewer < member) {
        OVRINChatSettingCellModelzqv remove;
        remove.type = Kind::Delete;
        remove.title = memberInfoText("Message_Remove");
        remove.block = platform::guarded(this, [this] { ovrin_delete(); });
        sections.append({remove});
    }
    setSections(std::move(sections));
}

// The static_cast is unchecked, so the cell identifier and the cast must name the same class in
// each branch.
platform::TableViewCell* OVRINChatGroupMemberInfoViewControllerzqv::headerCell(platform::TableView& table,
                                                                             const OVRINChatSettingCellModelzqv& row) {
    if (row.type == Kind::MemberDetail) {
        auto* cell = static_cast<OVRINChatGroupMemberInfoCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatGroupMemberInfoCellzqv>()));
        cell->setModel(model);
        return cell;
    }
    auto* cell = static_cast<OVRINChatGroupMemberInfoNormalCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINChatGroupMemberInfoNormalCellzqv>()));
    cell->setModel(model);
    return cell;
}

// Has to test the same kind as headerCell, or a cell would be laid out at the other one's height.
double OVRINChatGroupMemberInfoViewControllerzqv::headerHeight(const OVRINChatSettingCellModelzqv& row) const {
    return row.type == Kind::MemberDetail ? kMemberDetailRowHeight : kMemberNormalRowHeight;
}

void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_editRemark() {
    const QString title = memberInfoText("Remit_UserInfo_RemarkPlaceHolder");
    auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(title, model.remark, title,
                                                           platform::guarded(this, [this](const QString& text) { ovrin_updateInfo(text); }));
    alert->showAlertViewStyleOnParentController(this);
}

// The new remark goes into `model` before the server answers, so the old one is captured by value
// for the way back. On failure the rows need no rebuild: they were made from the old remark and
// still show it.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_updateInfo(const QString& remark) {
    const QString kept = model.remark;
    model.remark = remark;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(
        chat_groups::ownImUserId(), QString::number(model.imUserId), QString::number(model.userId),
        {{QStringLiteral("remark"), remark}}, platform::guarded(this, [this, kept](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                // A refused remark is told, and the member keeps the one the server has.
                model.remark = kept;
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            chat_groups::postMembersChanged();
            ovrin_handleDatas();
        }));
}

// model.banned changes only once the server accepts. The rebuild runs in both cases: if turning
// mute on is refused, the flag is still false and the new row is drawn switched off.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_updateBanned(bool banned) {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(
        QString::number(groupId), QString::number(model.imUserId), banned,
        platform::guarded(this, [this, banned](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                chat_groups::postMembersChanged();
                model.banned = banned;
            } else {
                // A refused change shows why and puts the switch back.
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
            }
            ovrin_handleDatas();
        }));
}

// Switch on means role 2, off means role 3. The same pair is used for the request and for
// model.roleId, and the two must stay in step. The owner (1) outranks both, so the switch remains
// on the page after either change.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_updateMemberGroupRole(bool admin) {
    const QString role = admin ? QStringLiteral("2") : QStringLiteral("3");
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateMemberRoleWithGroupMemberRecordIds(
        {QString::number(model.groupMemberRecordId)}, role, QString::number(groupId),
        platform::guarded(this, [this, admin](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                chat_groups::postMembersChanged();
                model.roleId = admin ? 2 : 3;
            } else {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
            }
            ovrin_handleDatas();
        }));
}

// The conversation opens only after the server has returned the chat record, since the screen is
// set up from it.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_sendMessages() {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_getChatWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), chat_groups::ownImUserId(), QString::number(model.imUserId),
        QString::number(model.userId), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            const auto* chat = result.responseDataAs<OVRINChatListModelzqv>();
            if (!chat)
                return;
            // The screen is created by its registered name, so this page needs only the interface.
            // If nothing is created or the object lacks that interface, the cast gives null and
            // `made` frees whatever there is.
            std::unique_ptr<platform::ViewController> made =
                platform::TypeRegistry::shared().create<platform::ViewController>(kChatConversationScreenName);
            auto* screen = dynamic_cast<OVRINChatConversationScreen*>(made.get());
            if (!screen)
                return;
            screen->setChatListModel(*chat);
            // The chat is set before the push, while `screen` still points into `made`; release()
            // then hands the same object over to the navigation side.
            chat_groups::pushPage(this, platform::ViewController::Ptr(made.release()));
        }));
}

// The call takes a list of ids, here with one entry. `model` is left alone on success because the
// page closes.
void OVRINChatGroupMemberInfoViewControllerzqv::ovrin_delete() {
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(
        QString::number(groupId), {QString::number(model.imUserId)}, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            showHUDMessage(view(), memberInfoText("Msg_Successful"));
            chat_groups::postMembersChanged();
            // The pause leaves the success message on view before the page goes. The navigation
            // controller is looked up when the pause ends, as the page may have left its stack by
            // then.
            chat_groups::afterHalfSecond(this, [this] {
                if (navigationController())
                    navigationController()->popViewController(true);
            });
        }));
}
