/*
 * Lists a group's members in two table sections, levels below 3 first and level 3 second, with a
 * menu for inviting and removing. Member data enters through setMembers, which splits it into the
 * two lists that the table callbacks read through sectionRows. A members notification makes the
 * page request the list again, pass it to setMembers and reload the table. The row cell and the
 * section header used by the table are defined here too. groupId and infoModel must be set before
 * the view loads, because the title is made from infoModel there.
 */
#include "chat/screens/groups/OVRINChatGroupMembersViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatGroupDeleteMemberViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingInfoCellzqv.h"
#include "chat/screens/groups/OVRINChatGroupMemberInfoViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatStartGroupChatViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include <QFontMetrics>

using namespace chat_group_metrics;

namespace {
// Gap between the menu and the right edge: on a screen 375 wide the menu ends at 360.
constexpr int kMenuRight = 15;
constexpr int kMenuTop = 56;
// Stands in both for a member without a photo and for a photo that is still loading.
QImage memberListPlaceholder() { return platform::Images::named(QStringLiteral("qzr_avatar_default")); }
} // namespace

// ---- row ---------------------------------------------------------------------------------------

void OVRINChatGroupMemberListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    avatarImageView = new platform::ImageView(memberListPlaceholder(), contentView());
    avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side turns the square into a circle, and clipping cuts the picture to it.
    avatarImageView->setCornerRadius(kListAvatar / 2.0);
    avatarImageView->setClipsToBounds(true);
    nicknameLabel = new platform::Label(contentView());
    nicknameLabel->setObjectName(QStringLiteral("memberName"));
    nicknameLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMembersPageNicknameLabelFont));
    nicknameLabel->setTextColor(theme.titleColor);
    // Starts without a picture; setModel picks the icon by role.
    tagImageView = new platform::ImageView(QImage(), contentView());
    ownerLabel = new platform::Label(contentView());
    ownerLabel->setObjectName(QStringLiteral("ownerLabel"));
    ownerLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMembersPageOwnerLabelFont, platform::FontWeight::Medium));
    ownerLabel->setTextColor(kMutedText);
    ownerLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text is set once for every row. setModel only shows or hides the label, and
    // layoutSubviews reserves its width either way, so names end at the same limit in all rows.
    ownerLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Member_Owner")));
}

// Works inwards from both edges: avatar on the left, owner label on the right, and the name in
// what remains, with the role icon right behind it. If the name starts at 70 and the owner label
// at 300, the room is 300 - 29 - 70 = 201. A name measuring 120 gets 122 and its icon sits at 197;
// one measuring 400 is held to 201 with the icon at 276, still clear of the label.
void OVRINChatGroupMemberListCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    // Layout can be asked for before the subviews exist. The avatar is the first one created, so
    // it stands for all of them.
    if (!avatarImageView)
        return;
    const int h = height();
    avatarImageView->setGeometry(kTitleLeft, (h - kListAvatar) / 2, kListAvatar, kListAvatar);
    const int ownerWidth = QFontMetrics(ownerLabel->font()).horizontalAdvance(ownerLabel->text()) + 2;
    ownerLabel->setGeometry(width() - kTitleLeft - ownerWidth, 0, ownerWidth, h);
    const int left = kTitleLeft + kListAvatar + 10;
    // On a very narrow row the difference would be negative; zero keeps the width valid.
    const int room = std::max(0, ownerLabel->x() - 29 - left);
    const int nameWidth = std::min(room, QFontMetrics(nicknameLabel->font()).horizontalAdvance(nicknameLabel->text()) + 2);
    nicknameLabel->setGeometry(left, 0, nameWidth, h);
    tagImageView->setGeometry(left + nameWidth + 5, (h - kTagIcon) / 2, kTagIcon, kTagIcon);
}

// ovrin_build comes first because the lines below use the subviews. A null model returns early and
// leaves the cell's contents as they are. The pointer is read only during the call and not kept.
void OVRINChatGroupMemberListCellzqv::setModel(const OVRINChatGroupMemberInfoModelzqv* model) {
    ovrin_build();
    if (!model)
        return;
    // Cells are reused, so the placeholder is set first; otherwise a member without a photo would
    // show the picture of the row's previous member.
    avatarImageView->setImage(memberListPlaceholder());
    if (!model->profilePhoto.isEmpty())
        avatarImageView->setImageUrl(QUrl(model->profilePhoto), memberListPlaceholder());
    // Only a null name falls back to the nickname; an empty but non-null name is shown as it is.
    nicknameLabel->setText(model->name.isNull() ? model->nickname : model->name);
    // Every branch sets the icon, the last one to an empty image, so a reused cell does not keep
    // an earlier member's badge.
    if (model->roleId == 1)
        tagImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_memberlist_owner")));
    else if (model->roleId == 2)
        tagImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_memberlist_admin")));
    else
        tagImageView->setImage(QImage());
    ownerLabel->setVisible(model->roleId == 1);
    // The name's width and the icon's position depend on the text just set.
    setNeedsLayout();
}

// ---- section header ------------------------------------------------------------------------

OVRINChatGroupMemberListSectionHeaderzqv::OVRINChatGroupMemberListSectionHeaderzqv(const QString& text, bool top)
    : title(text), isTop(top) {
    // The view sizes itself from the same heightWithIsTop that heightForHeader returns, so the
    // header and the space the table gives it agree.
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    const int h = int(heightWithIsTop(top));
    resize(w, h);
    setBackgroundColor(theme.lightBackgroundColor);
    container = new platform::View(this);
    container->setGeometry(0, 0, w, h);
    container->setBackgroundColor(theme.backgroundColor);
    // Only the first header rounds its upper corners, which makes the two sections read as one
    // card against the lighter page colour.
    if (top) {
        container->setCornerRadius(kPageRadius);
        container->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
    }
    titleLabel = new platform::Label(container);
    titleLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMembersPageTitleLabelFont, platform::FontWeight::Medium));
    titleLabel->setTextColor(theme.titleColor);
    titleLabel->setText(text);
    // The title takes the bottom 22 of the header: at a height of 50 it starts at 28.
    titleLabel->setGeometry(kTitleLeft, h - 22, w - 2 * kTitleLeft, 22);
}

// ---- page ------------------------------------------------------------------------------------

OVRINChatGroupMembersViewControllerzqv::OVRINChatGroupMembersViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

// The menu is created without a parent in showMenu, so the page deletes it itself. If it was never
// opened the pointer is null and the delete does nothing.
OVRINChatGroupMembersViewControllerzqv::~OVRINChatGroupMembersViewControllerzqv() { delete m_menuView.data(); }

// Keeps the given order within each list. Roles 1, 3, 2, 3 become 1, 2 in the first list and 3, 3
// in the second. A role above 3 lands in neither, yet stays in m_members. The table is not
// reloaded here; that is left to the caller.
void OVRINChatGroupMembersViewControllerzqv::setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members) {
    m_members = members;
    m_adminAndOwners.clear();
    m_normalMembers.clear();
    for (const auto& member : members) {
        if (member.roleId < 3)
            m_adminAndOwners.append(member);
        else if (member.roleId == 3)
            m_normalMembers.append(member);
    }
    // The invite page is held weakly, so this reaches it while it is alive and does nothing once
    // it has gone.
    if (const auto invite = m_inviteViewController.lock())
        invite->setMembers(members);
}

void OVRINChatGroupMembersViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // Gives for example "Team(12)".
    setTitle(QStringLiteral("%1(%2)").arg(infoModel.groupName).arg(infoModel.totalCount));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        platform::Images::named(QStringLiteral("ovrin_image_chat_more")), platform::guarded(this, [this] { showMenu(); })));
    platform::TableView* table = tableView();
    // The row class has to be registered before the table first asks for a cell.
    ovrin_registeCellWithClass<OVRINChatGroupMemberListCellzqv>(table);
    view()->setBackgroundColor(theme.lightBackgroundColor);
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setContentInset(QMarginsF(0, kTableTopInset, 0, 0));
    table->setRowHeight(kMemberRowHeight);
    table->setSeparatorInset(QMargins(kTitleLeft, 0, kTitleLeft, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    // Changes made on other pages arrive through this notification, which carries no list, so the
    // members are requested anew.
    platform::NotificationCenter::defaultCenter().addObserver(this, kMessageChatGroupMembersUpdateNotification,
                                                              [this](const platform::Notification&) { ovrin_requestMembers(); });
    // The flag goes up before the reload: until then numberOfRows answers 0, and the reload makes
    // the table ask again and get the real counts.
    m_cellsRegistered = true;
    table->reloadData();
}

void OVRINChatGroupMembersViewControllerzqv::ovrin_requestMembers() {
    chat_groups::requestMembers(groupId, {}, platform::guarded(this, [this](const OVRINResponseResultzqv& result,
                                                                            const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
        if (!result.isSuccess())
            return; // the list loads on opening; it stays as it was
        // The lists are replaced before the reload because the table callbacks read them during
        // it.
        setMembers(list);
        if (tableView())
            tableView()->reloadData();
    }));
}

// Every section other than 0 maps to the plain members. The reference points at the page's own
// list, whose content changes with the next setMembers.
const QList<OVRINChatGroupMemberInfoModelzqv>& OVRINChatGroupMembersViewControllerzqv::sectionRows(int section) const {
    return section == 0 ? m_adminAndOwners : m_normalMembers;
}

int OVRINChatGroupMembersViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // The base page lays its table out before this page has registered its rows.
    return m_cellsRegistered ? int(sectionRows(section).size()) : 0;
}

// A row beyond the list gives a null model, which setModel accepts, instead of an out-of-range
// access.
platform::TableViewCell* OVRINChatGroupMembersViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINChatGroupMemberListCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatGroupMemberListCellzqv>()));
    const auto& rows = sectionRows(path.section);
    cell->setModel(path.row < rows.size() ? &rows.at(path.row) : nullptr);
    return cell;
}

double OVRINChatGroupMembersViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kMemberRowHeight;
}

double OVRINChatGroupMembersViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return OVRINChatGroupMemberListSectionHeaderzqv::heightWithIsTop(section == 0);
}

QWidget* OVRINChatGroupMembersViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return new OVRINChatGroupMemberListSectionHeaderzqv(
        NSLocalizedString(section == 0 ? QStringLiteral("Chat_Group_Member_Admin") : QStringLiteral("Chat_Group_Member_Members")),
        section == 0);
}

// Only a section with rows is followed by a gap of 10. viewForFooter repeats the rule for its
// spacer, so the two have to change together.
double OVRINChatGroupMembersViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return sectionRows(section).isEmpty() ? 0 : 10;
}

QWidget* OVRINChatGroupMembersViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    auto* spacer = new platform::View;
    spacer->resize(int(qj_shorterSide()), sectionRows(section).isEmpty() ? 0 : 10);
    spacer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    return spacer;
}

// The row is deselected at once, so it is not still highlighted when the user comes back.
// pushForMember copies the member into the new page, so a later refresh of this list does not
// disturb it.
void OVRINChatGroupMembersViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const auto& rows = sectionRows(path.section);
    if (path.row >= rows.size())
        return;
    OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(this, infoModel, rows.at(path.row), groupId);
}

// The page is set up before it is pushed and gets the full list, not one section. Remembering it
// lets setMembers pass on later changes; the weak reference does not keep it alive.
void OVRINChatGroupMembersViewControllerzqv::openInvite() {
    auto page = std::make_shared<OVRINChatStartGroupChatViewControllerzqv>();
    page->groupId = groupId;
    page->isAddToGroup = true;
    page->setMembers(m_members);
    m_inviteViewController = page;
    chat_groups::pushPage(this, page);
}

// Hands over the members as they are at this moment.
void OVRINChatGroupMembersViewControllerzqv::openDelete() {
    auto page = std::make_shared<OVRINChatGroupDeleteMemberViewControllerzqv>();
    page->setMembers(m_members);
    page->groupId = groupId;
    chat_groups::pushPage(this, page);
}

// The menu is built on first use and then shown again, so its entries reflect infoModel at the
// time of that first opening.
void OVRINChatGroupMembersViewControllerzqv::showMenu() {
    if (!m_menuView) {
        QList<OVRINCommonMenuDataModelzqv::Ptr> items;
        items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(NSLocalizedString(QStringLiteral("Chat_Group_Member_Invite")),
                                                                 platform::Images::named(QStringLiteral("ovrin_image_chat_member_invite")),
                                                                 platform::guarded(this, [this] { openInvite(); })));
        // Removing members is offered to those who may remove them, the owner and the
        // administrators, as on the settings page.
        if (OVRINChatGroupSettingInfoCellzqv::mayRemoveMembers(infoModel))
            items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
                NSLocalizedString(QStringLiteral("Chat_Group_Member_Delete")),
                platform::Images::named(QStringLiteral("ovrin_image_chat_member_delete")),
                platform::guarded(this, [this] { openDelete(); })));
        m_menuView = new OVRINCommonMenuViewzqv(items);
        m_menuView->setObjectName(QStringLiteral("membersMenu"));
        platform::TableView* table = m_menuView->table();
        // Places the menu by its right edge: with a shorter side of 375 and a table 140 wide,
        // right is 360 and the table starts at 220. Its own width and height are kept, so this
        // only moves it.
        const int right = int(qj_shorterSide()) - kMenuRight;
        table->setFrame(QRect(right - table->width(), int(ZQHDeviceInfo::safeAreaTopAdapter(kMenuTop)), table->width(), table->height()));
    }
    m_menuView->showMenu();
}
