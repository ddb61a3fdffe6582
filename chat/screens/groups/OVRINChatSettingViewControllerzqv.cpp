/*
 * Loads the settings of a one-to-one chat, shows them as sections of row models and sends changes
 * back. Control runs from viewDidLoad to ovrin_requestInfo, whose answer fills m_infoModel, and on
 * to ovrin_handleDatas, which builds the rows from it. The switch and remark rows write into
 * m_infoModel first and then call ovrin_updateInfo, which sends the stored values. A successful
 * update rebuilds the rows, while a refused one loads the settings again. The chat itself comes
 * from model, which has to be filled before the view loads because the first request uses its
 * imUserIdTo.
 */
#include "chat/screens/groups/OVRINChatSettingViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatSettingCellszqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace chat_group_metrics;
using Kind = OVRINChatSettingCellModelzqv::Kind;

namespace {
QString privateText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
} // namespace

QColor OVRINChatSettingViewControllerzqv::pageColor() const { return OVRINThemeManagerzqv::sharedManager().lightBackgroundColor; }

void OVRINChatSettingViewControllerzqv::viewDidLoad() {
    // Read before the base class sets up its view, so the flag is already settled when headerCell
    // and headerHeight are asked for the header row.
    m_showDetailInfo = chat_groups::mayViewPrivateDetails();
    ChatSettingsPage::viewDidLoad();
    setTitle(privateText("Chat_Private_Setting"));
    ovrin_requestInfo();
}

// Runs on first load, again from the retry block of the error page, and after a refused update.
// Each good answer replaces m_infoModel as a whole, so local edits that were not saved are dropped
// by it.
void OVRINChatSettingViewControllerzqv::ovrin_requestInfo() {
    ovrin_displayLoadingView(view());
    OVRINChatNetServicezqv::ovrin_getPrivateSetInfoWithModelClass(
        OVRINModelClass::of<OVRINChatPrivateSetInfoModelzqv>(), chat_groups::ownImUserId(), QString::number(model.imUserIdTo),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            const auto* info = result.responseDataAs<OVRINChatPrivateSetInfoModelzqv>();
            // A successful result without a readable model is handled like a network error.
            // m_infoModel is left as it was, and no rows are built from this answer.
            if (!result.isSuccess() || !info) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_requestInfo(); })));
                return;
            }
            // Stored by value: info only points into the result handed to this callback, while the
            // rows and their blocks need the settings later.
            m_infoModel = *info;
            ovrin_handleDatas();
        }));
}

// Rebuilds every section from m_infoModel instead of patching single rows, so it can be called
// after any change to the model. Without a loaded model it does nothing.
void OVRINChatSettingViewControllerzqv::ovrin_handleDatas() {
    if (!m_infoModel)
        return;
    ChatSettingSections sections;
    OVRINChatSettingCellModelzqv header;
    header.type = Kind::PrivateHeader;
    sections.append({header});
    // With a chatId of 0 there is no chat to mute, pin, categorise or delete, so the page ends
    // after the header. Any other id adds three sections: remark with categories, the two
    // switches, and delete.
    if (model.chatId != 0) {
        OVRINChatSettingCellModelzqv remark;
        remark.title = privateText("Remit_UserInfo_RemarkPlaceHolder");
        remark.content = m_infoModel->remark;
        remark.block = platform::guarded(this, [this] { ovrin_editRemark(); });
        OVRINChatSettingCellModelzqv categories;
        categories.title = privateText("Chat_Group");
        QStringList names;
        for (const auto& category : m_infoModel->chatCategoryDTOList)
            names.append(category.name);
        // Joined without spaces: categories "Work" and "Family" read "Work,Family". With no
        // categories the text is empty. This row gets no block, unlike the remark above it.
        categories.content = names.join(u',');
        sections.append({remark, categories});
        OVRINChatSettingCellModelzqv mute;
        mute.type = Kind::Switch;
        mute.title = privateText("Chat_Mute");
        mute.on = m_infoModel->mute;
        // The new value must be in m_infoModel before ovrin_updateInfo runs, since that method
        // takes no arguments and sends what the model holds. The optional can be dereferenced here
        // because rows with this block are built only once it is filled, and nothing in this class
        // empties it.
        mute.switchBlock = platform::guarded(this, [this](bool on) {
            m_infoModel->mute = on;
            ovrin_updateInfo();
        });
        OVRINChatSettingCellModelzqv sticky;
        sticky.type = Kind::Switch;
        sticky.title = privateText("Chat_Move_Top");
        sticky.on = m_infoModel->stickyTop;
        sticky.switchBlock = platform::guarded(this, [this](bool on) {
            m_infoModel->stickyTop = on;
            ovrin_updateInfo();
        });
        sections.append({mute, sticky});
        OVRINChatSettingCellModelzqv remove;
        remove.type = Kind::Delete;
        remove.title = privateText("Chat_Delete_Session");
        remove.block = platform::guarded(this, [this] { ovrin_delelteSession(); });
        sections.append({remove});
    }
    setSections(std::move(sections));
}

// Picks between two cell types for the same row. The detailed one needs both the permission flag
// and loaded settings; otherwise the name and photo already held in model are enough. Each cast
// relies on cellID giving back a cell of the type it was asked for.
platform::TableViewCell* OVRINChatSettingViewControllerzqv::headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv&) {
    if (m_showDetailInfo && m_infoModel) {
        auto* cell = static_cast<OVRINChatGroupMemberInfoCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatGroupMemberInfoCellzqv>()));
        cell->setPrivateModel(*m_infoModel);
        return cell;
    }
    auto* cell = static_cast<OVRINChatSettingAvatarCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatSettingAvatarCellzqv>()));
    cell->nickNameLabel->setText(model.name);
    const QImage placeholder = platform::Images::named(QStringLiteral("qzr_avatar_default"));
    // Set before the address is looked at, because a reused cell may still hold another picture
    // and a chat without a photo would otherwise keep it.
    cell->avatarImageView->setImage(placeholder);
    if (!model.profilePhoto.isEmpty())
        cell->avatarImageView->setImageUrl(QUrl(model.profilePhoto), placeholder);
    return cell;
}

// Looks at the flag alone, while headerCell also wants m_infoModel. The two agree because
// ovrin_handleDatas adds the header row only when the model is loaded. A change to one condition
// needs the same change in the other.
double OVRINChatSettingViewControllerzqv::headerHeight(const OVRINChatSettingCellModelzqv&) const {
    return m_showDetailInfo ? kMemberDetailRowHeight : kAvatarRowHeight;
}

void OVRINChatSettingViewControllerzqv::ovrin_editRemark() {
    if (!m_infoModel)
        return;
    const QString title = privateText("Remit_UserInfo_RemarkPlaceHolder");
    auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(title, m_infoModel->remark, title,
                                                           platform::guarded(this, [this](const QString& text) {
                                                               // The typed text replaces the stored remark before
                                                               // sending; the row itself shows it only after
                                                               // ovrin_updateInfo succeeds and the sections are
                                                               // rebuilt.
                                                               m_infoModel->remark = text;
                                                               ovrin_updateInfo();
                                                           }));
    alert->showAlertViewStyleOnParentController(this);
}

// Sends mute, sticky top and remark together, whichever of them changed. Flipping only the mute
// switch therefore also sends the current remark again, so m_infoModel must hold valid values for
// all three.
void OVRINChatSettingViewControllerzqv::ovrin_updateInfo() {
    if (!m_infoModel)
        return;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(
        chat_groups::ownImUserId(), QString::number(model.imUserIdTo), m_infoModel->mute, m_infoModel->stickyTop,
        m_infoModel->remark.isNull() ? QString(QLatin1String("")) : m_infoModel->remark, QString::number(model.userIdTo),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                // A refused change shows why and the rows go back to the server's state.
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                ovrin_requestInfo();
                return;
            }
            ovrin_handleDatas();
        }));
}

// Nothing is deleted until the confirm action runs; the cancel action has no block. The service
// call takes a list of chat ids, and this page passes just its own.
void OVRINChatSettingViewControllerzqv::ovrin_delelteSession() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        privateText("Setting_Logout_Alert_Title"), privateText("Chat_Delete_Single_Session_Confirm"),
        {OVRINAlertActionzqv::actionWithTitle(privateText("Btn_Cancel"), 0),
         OVRINAlertActionzqv::actionWithTitle(privateText("Btn_Confirm"), 1, platform::guarded(this, [this] {
             showHUDLoading(view());
             OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds(
                 {QString::number(model.chatId)}, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                     dismissHUDLoading(view());
                     if (!result.isSuccess()) {
                         // The chat stays, and the page says why.
                         OVRINBaseNetServicezqv::tellIfFailed(result, view());
                         return;
                     }
                     showHUDMessage(view(), privateText("Msg_Successful"));
                     // Posted only after the server has accepted the deletion, so a failed attempt
                     // announces nothing.
                     platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
                     // The wait leaves the success message on screen before the page goes. The
                     // navigation controller is looked up when the wait is over, since the page
                     // may have left its stack by then.
                     chat_groups::afterHalfSecond(this, [this] {
                         if (navigationController())
                             navigationController()->popViewController(true);
                     });
                 }));
         }))});
    alert->showAlertViewStyleOnParentController(this);
}
