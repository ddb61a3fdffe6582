/*
 * Shows the signed-in user's profile as a list of rows and edits the nickname on a second page.
 * ovrin_onInitDataSource decides which rows exist, while cellForRow reads the values anew from the
 * session user, the account-opening data and the region, so a plain reloadData is enough to show a
 * changed value. A tap goes through didSelectRow to a pushed page or to the avatar upload. Avatar
 * and nickname are saved the same way: send the one changed field, and after a success hand a
 * changed copy of the session user to updateUserInfo. Replies that arrive later come in through
 * platform::guarded, bound to the page.
 */
#include "user/screens/settings/OVRINUserInfoViewControllerzqv.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/UIView+Shake.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "user/screens/contact/OVRINEmailEditViewControllerzqv.h"
#include "user/screens/contact/OVRINPhoneEditViewController.h"
#include "user/core/profile/OVRINMeRules.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QLabel>

using namespace settings_page_metrics;
using ProfileRow = OVRINUserInfoViewControllerzqv::Row;

namespace {

constexpr quint64 kProfilePhotoUpload = 0;   // "PROFILE_PHOTO"
constexpr int kAvatarTag = 1000;
// The avatar row has a reuse identifier of its own, so that a cell carrying the added image view
// is not handed to a text row.
const QString kAvatarRowIdentifier = QStringLiteral("identifer-avatar");

// The enum value is stored as the row's id and read back through row.kind<ProfileRow>(). The value
// text stays empty here because cellForRow fills it in on each draw.
OVRINTitleValueRowItemzqv profileRow(ProfileRow kind, const QString& title) {
    OVRINTitleValueRowItemzqv row(static_cast<qint64>(kind), cellID<OVRINSettingRowCellzqv>(), title, QString());
    row.cellStyle = platform::TableViewCell::Style::Value1;
    if (kind == ProfileRow::Avatar)
        row.setReuseIdentifer(kAvatarRowIdentifier);
    return row;
}

// The image view is made without a parent; the caller passes it on to setAccessoryView.
QWidget* accessoryImage(const char* name, int width, int height) {
    auto* image = new platform::ImageView(platform::Images::named(QLatin1String(name)));
    image->resize(width, height);
    return image;
}

// Does nothing when the page is not inside a navigation controller. The bottom-bar flag has to be
// set before the push, since the push is what acts on it.
void pushPage(platform::ViewController* from, const platform::ViewController::Ptr& page) {
    if (!from || !from->navigationController())
        return;
    page->setHidesBottomBarWhenPushed(true);
    from->navigationController()->pushViewController(page, true);
}

} // namespace

OVRINUserInfoViewControllerzqv::OVRINUserInfoViewControllerzqv() = default;

// The observers registered in viewDidLoad capture a bare this, so they must be gone before the
// object is.
OVRINUserInfoViewControllerzqv::~OVRINUserInfoViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINUserInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setTableHeaderView(settings_rows::makeHeadView(NSLocalizedString(QStringLiteral("Me_Edit_Title"))));
    ovrin_onInitDataSource();
    auto& center = platform::NotificationCenter::defaultCenter();
    // A reload is enough here: the set of rows does not depend on the user object, only the values
    // that cellForRow reads from it.
    center.addObserver(this, kUserInfoChangeNotification, [this](const platform::Notification&) {
        if (tableView())
            tableView()->reloadData();
    });
    // A changed region rebuilds the rows, as the region page's success does.
    center.addObserver(this, kLocationStateChangeNotification, [this](const platform::Notification&) {
        ovrin_onInitDataSource();
    });
}

// Asks for the user data each time the page comes up, which includes the return from the phone,
// e-mail and nickname pages. The table is redrawn whatever the outcome, as both callback arguments
// are ignored.
void OVRINUserInfoViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock(
        platform::guarded(this, [this](const OVRINUserManagerzqv::UserPtr&, bool) {
            if (tableView())
                tableView()->reloadData();
        }));
}

void OVRINUserInfoViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillDisappear(animated);
    platform::NavigationController* nav = navigationController();
    // Tells going back from going deeper. With the phone page pushed on top, the stack still
    // contains this page, so popped is false and the flag below is left alone; after a back step
    // the page is no longer in the stack. Having no navigation controller also counts as popped.
    const bool popped = !nav || !nav->viewControllers().contains(sharedFromThis());
    if (popped) {
        platform::UserDefaults::standard().set(kSetEmailOrMobileBadgeKey, true);
        platform::UserDefaults::standard().synchronize();
    }
}

// The list order is the order on screen and differs from the enum values: with a legal name
// present the kinds are 0, 1, 6, 2, 3, 4, 5, seven rows in all, and without one the 6 drops out. A
// row index must therefore be turned into a kind through m_rows, never cast to the enum.
void OVRINUserInfoViewControllerzqv::ovrin_onInitDataSource() {
    m_rows = {profileRow(ProfileRow::Avatar, NSLocalizedString(QStringLiteral("Me_Edit_Avatar"))),
              profileRow(ProfileRow::Nickname, NSLocalizedString(QStringLiteral("Me_Edit_UserName")))};
    const OVRINTradeOpenAccountInfoModelPtr open = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    if (open && !open->name.isEmpty())
        m_rows.append(profileRow(ProfileRow::RealName, NSLocalizedString(QStringLiteral("Open_Data_RealName"))));
    m_rows.append(profileRow(ProfileRow::Mobile, NSLocalizedString(QStringLiteral("Me_Edit_ChangePhone"))));
    m_rows.append(profileRow(ProfileRow::Email, NSLocalizedString(QStringLiteral("Me_Edit_ChangeEmail"))));
    m_rows.append(profileRow(ProfileRow::Region, NSLocalizedString(QStringLiteral("Setting_Region"))));
    m_rows.append(profileRow(ProfileRow::UserId, QStringLiteral("User ID")));
    if (tableView())
        tableView()->reloadData();
}

// Gives the kinds in display order, so the legal name comes third when it is present.
QList<ProfileRow> OVRINUserInfoViewControllerzqv::rowKinds() const {
    QList<ProfileRow> kinds;
    for (const OVRINTitleValueRowItemzqv& row : m_rows)
        kinds.append(row.kind<ProfileRow>());
    return kinds;
}

// The flag selects the contact: true asks about the phone, false, as in showEmailBadge, about the
// e-mail. Without a signed-in user the rule gets a null pointer.
bool OVRINUserInfoViewControllerzqv::showMobileBadge() const {
    return me_rules::bindReminderDueFor(OVRINUserManagerzqv::sharedManager().user().get(), true);
}

bool OVRINUserInfoViewControllerzqv::showEmailBadge() const {
    return me_rules::bindReminderDueFor(OVRINUserManagerzqv::sharedManager().user().get(), false);
}

int OVRINUserInfoViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

double OVRINUserInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) { return kRowHeight; }

// Cells are reused, so dot, detail text and right-hand side are set on each call; anything left
// out would show what the previous row had. The static_cast relies on profileRow giving each row
// the cell id of OVRINSettingRowCellzqv, and the index relies on numberOfRows reporting the size
// of the same list.
platform::TableViewCell* OVRINUserInfoViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    OVRINTitleValueRowItemzqv& row = m_rows[path.row];
    auto* cell = static_cast<OVRINSettingRowCellzqv*>(row.ovrin_reuseCellInTableView(&table));
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    const ProfileRow kind = row.kind<ProfileRow>();
    cell->textLabel()->setText(row.title);
    // Cleared first for all kinds; only the phone and e-mail cases below may turn it on again.
    cell->setDotShown(false);
    QString value;
    switch (kind) {
    case ProfileRow::Avatar: {
        // The image view is found by its object name, so a reused avatar cell keeps the one it has
        // and only a new cell gets one built and laid out.
        auto* avatar = qobject_cast<platform::ImageView*>(cell->contentView()->findChild<QWidget*>(QStringLiteral("avatarImage")));
        if (!avatar) {
            avatar = new platform::ImageView(cell->contentView());
            avatar->setObjectName(QStringLiteral("avatarImage"));
            avatar->setProperty("tag", kAvatarTag);
            avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
            // Half the side length turns the square into a circle, and the clipping below cuts the
            // photo to it.
            avatar->setCornerRadius(kAvatar / 2.0);
            avatar->setClipsToBounds(true);
            ovrin_makeLayouts(avatar, [cell](platform::ConstraintMaker& make) {
                make.size().equalTo(QSize(kAvatar, kAvatar));
                make.right().equalTo(cell->contentView()).offset(-kAvatarRight);
                make.centerY().equalTo(cell->contentView());
            });
        }
        const QImage placeholder = platform::Images::named(QStringLiteral("qzr_avatar_default"));
        if (user && !user->profilePhoto.isEmpty())
            avatar->setImageUrl(QUrl(user->profilePhoto), placeholder);
        else
            avatar->setImage(placeholder);
        break;
    }
    case ProfileRow::Nickname:
        value = user ? user->nickname : QString();
        break;
    case ProfileRow::RealName: {
        const OVRINTradeOpenAccountInfoModelPtr open = OVRINTradeAccountManagerzqv::shardManager().openInfo();
        // The opening data is fetched again here and may be null by now, even though it had a name
        // when the row was added.
        value = open ? open->name : QString();
        break;
    }
    case ProfileRow::Mobile:
        value = user ? user->mobile : QString();
        cell->setDotShown(showMobileBadge());
        break;
    case ProfileRow::Email:
        value = user ? user->email : QString();
        cell->setDotShown(showEmailBadge());
        break;
    case ProfileRow::Region:
        value = OVRINRunInfozqv::sharedManager().regionModel.desc;
        break;
    case ProfileRow::UserId:
        value = user ? user->userId : QString();
        break;
    }
    // The avatar case leaves value empty, so this also clears the detail text of that row.
    cell->detailTextLabel()->setText(value);
    // The right-hand side follows the kind: an arrow for nickname and region, a pencil for phone
    // and e-mail, nothing for the rest. The avatar falls under default too, although a tap on it
    // does start the upload.
    switch (kind) {
    case ProfileRow::Nickname:
    case ProfileRow::Region:
        cell->setArrowShown(true);
        break;
    case ProfileRow::Mobile:
    case ProfileRow::Email:
        cell->setAccessoryView(accessoryImage("ovrin_image_userinfo_edit", kPencil, kPencil));
        break;
    default:
        cell->setArrowShown(false);
        break;
    }
    return cell;
}

// The index is checked against the current list, because a rebuild can shorten it by the
// legal-name row.
void OVRINUserInfoViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row >= m_rows.size())
        return;
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    switch (m_rows.at(path.row).kind<ProfileRow>()) {
    case ProfileRow::Avatar:
        changeAvatar();
        break;
    case ProfileRow::Nickname:
        // The editor gets the name as it is at the moment of the tap and later compares the typed
        // text with it. Without a user it starts empty.
        pushPage(this, std::make_shared<OVRINEditUserNameViewControllerzqv>(user ? user->nickname : QString()));
        break;
    case ProfileRow::Mobile:
        bindOrChange(true);
        break;
    case ProfileRow::Email:
        bindOrChange(false);
        break;
    case ProfileRow::Region:
        settings_rows::pushRegistered(QStringLiteral("OVRINRegionUpdateViewControllerzqv"), this);
        break;
    // These two rows are for reading only; a tap has no effect.
    case ProfileRow::UserId:
    case ProfileRow::RealName:
        break;
    }
}

// The stored value picks the page: a user with a phone number but an empty e-mail gets the phone
// change page for true and the bind page for false. A missing user counts as having neither.
void OVRINUserInfoViewControllerzqv::bindOrChange(bool mobile) {
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    const QString current = user ? (mobile ? user->mobile : user->email) : QString();
    if (!current.isEmpty()) {
        if (mobile)
            pushPage(this, std::make_shared<OVRINPhoneEditViewController>());
        else
            pushPage(this, std::make_shared<OVRINEmailEditViewControllerzqv>());
        return;
    }
    auto bind = std::make_shared<OVRINBindMobileOrEmailViewControllerzqv>();
    // The block is stored in the page it refers to. Capturing the shared pointer would make the
    // page own itself and never be freed, so a QPointer is used, which turns null once the page is
    // destroyed.
    QPointer<OVRINBindMobileOrEmailViewControllerzqv> page(bind.get());
    bind->finishBlock = [page] {
        if (page && page->navigationController())
            page->navigationController()->popViewController(true);
    };
    pushPage(this, bind);
}

// Runs in two steps: the helper picks and uploads the image and returns its address, then that
// address is saved to the profile. The picked image itself is ignored, so the row changes only
// after the save. If both address and message come back empty, nothing is shown.
void OVRINUserInfoViewControllerzqv::changeAvatar() {
    OVRINImageUploadHelperzqv::selectAndUploadImageWithType(
        kProfilePhotoUpload, view(), [](const QImage&) {},
        platform::guarded(this, [this](const QImage&, const QString& address, const QString& message) {
            if (!address.isEmpty())
                ovrin_updateUserInfoWithProfilePhoto(address);
            else if (!message.isEmpty())
                showHUDMessage(view(), message);
        }));
}

// Only the third argument carries a value; the two nullopt arguments stand for fields that this
// call does not set.
void OVRINUserInfoViewControllerzqv::ovrin_updateUserInfoWithProfilePhoto(const QString& address) {
    showHUDLoading(view());
    OVRINUserNetServicezqv::updateUserInfoWithLocal(
        std::nullopt, std::nullopt, address, OVRINModelClass{},
        platform::guarded(this, [this, address](const OVRINResponseResultzqv& result) {
            // The loading sign is taken down before the result is looked at, so that the early
            // return on failure cannot leave it up.
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
            if (const OVRINUserManagerzqv::UserPtr user = session.user()) {
                // The change is made on a copy, so code that holds the current user object does
                // not see it alter underneath. If the session has no user any more, this step is
                // skipped.
                auto changed = std::make_shared<OVRINUserModelzqv>(*user);
                changed->profilePhoto = address;
                session.updateUserInfo(changed);
            }
            if (tableView())
                tableView()->reloadData();
            OVRINAnalyticszqv::logEvent(QStringLiteral("edit_user_photo"));
        }));
}

// ---- nickname ---------------------------------------------------------------------------

OVRINEditUserNameViewControllerzqv::OVRINEditUserNameViewControllerzqv(const QString& userName) : m_userName(userName) {}

// Views are created first, then added, then laid out, because the constraints tie them to the page
// and to each other.
void OVRINEditUserNameViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    setTitle(NSLocalizedString(QStringLiteral("UserName_Edit_Title")));
    m_nameTextField = new OVRINTextFieldView;
    m_nameTextField->setObjectName(QStringLiteral("nameField"));
    m_nameTextField->setText(m_userName);
    m_nameTextField->setDelegate(this);
    // The block uses m_checkButton and m_warningLabel, which are still null at this point. It is
    // therefore installed after the initial setText, and both must exist before the user can type.
    m_nameTextField->setValueChangedBlock([this](const QString& text) {
        // Starting from "Anna", typing "Annab" turns the button on, and going back to "Anna" or to
        // an empty field turns it off. Length and character rules are not tested here but when
        // saving.
        m_checkButton->setEnabled(!text.isEmpty() && text != m_userName);
        // A refusal is about the text it was given: a changed text clears it.
        m_warningLabel->setText(QString());
    });
    // A refusal reads in full below the field, over as many lines as it needs.
    m_warningLabel = new platform::Label;
    m_warningLabel->setObjectName(QStringLiteral("nameWarning"));
    m_warningLabel->setFont(platform::Fonts::system(kRuleFont));
    m_warningLabel->setTextColor(theme.redColor);
    m_warningLabel->setNumberOfLines(0);
    // A label with unlimited lines needs a width to wrap at; this is the width of the field above
    // it.
    m_warningLabel->setPreferredMaxLayoutWidth(w - 2 * kNameSide);
    auto* rule = new platform::Label(NSLocalizedString(QStringLiteral("UserName_Edit_RuleTip")));
    rule->setFont(platform::Fonts::system(kRuleFont));
    rule->setTextColor(theme.subTitleColor);
    rule->setNumberOfLines(0);
    rule->setPreferredMaxLayoutWidth(w - 2 * kNameSide);
    m_checkButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Save")));
    m_checkButton->setObjectName(QStringLiteral("saveButton"));
    // The field starts with the stored name, so there is nothing to save yet.
    m_checkButton->setEnabled(false);
    addEvents(m_checkButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_onCheckAction(); });
    ovrin_add(view(), m_nameTextField);
    ovrin_add(view(), m_warningLabel);
    ovrin_add(view(), rule);
    ovrin_add(view(), m_checkButton);
    ovrin_makeLayouts(m_nameTextField, [this, w](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kNameSide);
        make.top().equalTo(view()).offset(kNameFieldTop);
        make.size().equalTo(QSize(w - 2 * kNameSide, kNameFieldHeight));
    });
    // Without a refusal the empty line takes no room: the rule keeps its place below the field.
    constexpr int warningGap = 6;
    ovrin_makeLayouts(m_warningLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameTextField);
        make.top().equalTo(platform::anchors(m_nameTextField).bottom).offset(warningGap);
    });
    ovrin_makeLayouts(rule, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameTextField);
        // An empty warning adds no height, so the gaps sum to warningGap + (kRuleGap - warningGap)
        // = kRuleGap below the field. A warning 30 high pushes the rule down by exactly 30.
        make.top().equalTo(platform::anchors(m_warningLabel).bottom).offset(kRuleGap - warningGap);
    });
    ovrin_makeLayouts(m_checkButton, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameTextField);
        make.height().equalTo(kNameSaveHeight);
        make.bottom().equalTo(view()).offset(-kNameSaveBottom);
    });
    m_nameTextField->field()->becomeFirstResponder();
}

// Measures the text as it would be after the change, so replacing a selection counts correctly:
// with a limit of 24, pasting 5 characters over 5 selected ones in a full field still passes,
// while one more character typed at the end does not.
bool OVRINEditUserNameViewControllerzqv::shouldChangeText(platform::TextField& field, const platform::TextChange& change) {
    if (change.applied(field.text()).size() <= me_rules::kNicknameMax)
        return true;
    // The field keeps what was typed and says why it takes no more.
    refuse(QStringLiteral("UserName_Edit_Length_Limit"));
    return false;
}

// The return key gets here even while the save button is off, which is why ovrin_onCheckAction has
// to handle an unchanged name itself.
bool OVRINEditUserNameViewControllerzqv::shouldReturn(platform::TextField&) {
    ovrin_onCheckAction();
    return true;
}

// An empty key means shake only; a warning already on display then stays as it is.
void OVRINEditUserNameViewControllerzqv::refuse(const QString& warningKey) {
    ovrin_shake(m_nameTextField);
    if (!warningKey.isEmpty())
        m_warningLabel->setText(NSLocalizedString(warningKey));
}

// Each refusal returns before the request, so only a name that passed all local checks is sent.
void OVRINEditUserNameViewControllerzqv::ovrin_onCheckAction() {
    const QString text = m_nameTextField->text();
    switch (me_rules::checkNickname(text, m_userName)) {
    case me_rules::NicknameCheck::Unchanged:
        refuse(QString());
        return;
    case me_rules::NicknameCheck::Length:
        refuse(QStringLiteral("UserName_Edit_Length_Limit"));
        return;
    case me_rules::NicknameCheck::SpecialCharacters:
        refuse(QStringLiteral("UserName_Edit_Special_Characters_Tip"));
        return;
    case me_rules::NicknameCheck::Valid:
        break;
    }
    ovrin_displayLoadingView(view());
    OVRINUserNetServicezqv::updateUserInfoWithLocal(
        std::nullopt, text, std::nullopt, OVRINModelClass{},
        platform::guarded(this, [this, text](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(view());
            if (!result.isSuccess()) {
                // A refusal by the server appears in the same label as the local ones, and the
                // page stays open so that the name can be corrected.
                m_warningLabel->setText(result.responseMessage);
                return;
            }
            OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
            if (const OVRINUserManagerzqv::UserPtr user = session.user()) {
                auto changed = std::make_shared<OVRINUserModelzqv>(*user);
                changed->nickname = text;
                session.updateUserInfo(changed);
            }
            // The session is updated before the pop, so the profile page already finds the new
            // name when it redraws.
            if (navigationController())
                navigationController()->popViewController(true);
            OVRINAnalyticszqv::logEvent(QStringLiteral("edit_user_name"));
        }));
}
