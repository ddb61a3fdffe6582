/*
 * Fills the card at the top of a group's settings: photo, name, member count and a small grid of
 * members that is a collection view with this cell as its data source and delegate. setInfo() and
 * setMembers() store their data and reload the grid, which then asks back through numberOfItems()
 * and cellForItem(). gridItemCount() and gridItemStyle() define the grid's order, members first,
 * then add, then delete, and both drawing and tapping go through them. The viewer's role in m_info
 * decides on the edit button, the avatar tap and the delete item. Actions leave through blocks,
 * except a tap on a member, which opens that member's page directly.
 */
#include "chat/screens/groups/OVRINChatGroupSettingInfoCellzqv.h"

#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatGroupMemberInfoViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"

#include <QFontMetrics>
#include <algorithm>

using namespace chat_group_metrics;
using GridStyle = OVRINChatGroupMemberCellzqv::Style;

namespace {

QImage gridPlaceholder() { return platform::Images::named(QStringLiteral("qzr_avatar_default")); }

// The label has no parent yet; the caller must give it one, by setParent() or ovrin_add().
platform::Label* headerLabel(const QFont& font, const QColor& color, Qt::Alignment align) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(align);
    return label;
}

} // namespace

// ---- grid item -----------------------------------------------------------------------------

void OVRINChatGroupMemberCellzqv::ovrin_onInitViews() {
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    avatarImageView = new platform::ImageView(gridPlaceholder(), contentView());
    avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    avatarImageView->setCornerRadius(kGridItemWidth / 2.0);
    avatarImageView->setClipsToBounds(true);
    avatarImageView->setGeometry(0, 0, kGridItemWidth, kGridItemWidth);
    tagImageView = new platform::ImageView(QImage(), contentView());
    tagImageView->setCornerRadius(kBadge / 2.0);
    tagImageView->setClipsToBounds(true);
    // Puts the badge in the bottom right corner of the avatar, flush with both edges. It is
    // created after the avatar and so lies on top of it.
    tagImageView->setGeometry(kGridItemWidth - kBadge, kGridItemWidth - kBadge, kBadge, kBadge);
    nicknameLabel = headerLabel(platform::Fonts::system(chat_group_metrics::kChatGroupSettingInfoCellNicknameLabelFont), theme.lightTitleColor, Qt::AlignCenter);
    nicknameLabel->setParent(contentView());
    nicknameLabel->setObjectName(QStringLiteral("gridCaption"));
    // The caption takes the height that remains below the square avatar.
    nicknameLabel->setGeometry(0, kGridItemWidth, kGridItemWidth, kGridItemHeight - kGridItemWidth);
}

// Fills the item for a member. Without a model the old content stays, so cellForItem has to call
// setStyle() afterwards, which puts in the icon and caption of the add or delete item.
void OVRINChatGroupMemberCellzqv::setModel(const std::optional<OVRINChatGroupMemberInfoModelzqv>& model) {
    ovrin_build();
    if (!model)
        return;
    // Clears the photo or icon left from the item this recycled cell showed before.
    avatarImageView->setImage(gridPlaceholder());
    if (!model->profilePhoto.isEmpty())
        avatarImageView->setImageUrl(QUrl(model->profilePhoto), gridPlaceholder());
    nicknameLabel->setText(model->nickname);
    // Role 1 gets the owner badge and role 2 the administrator badge. Any other role clears the
    // image, or a recycled cell would keep the badge of an earlier member.
    if (model->roleId == 1)
        tagImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_owner")));
    else if (model->roleId == 2)
        tagImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_admin")));
    else
        tagImageView->setImage(QImage());
}

void OVRINChatGroupMemberCellzqv::setStyle(Style style) {
    ovrin_build();
    m_style = style;
    if (style == Style::Add) {
        // A photo still loading for the member shown here before could otherwise arrive late and
        // cover the icon. The delete branch does the same.
        avatarImageView->cancelImageLoad();
        avatarImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_group_admin_add")));
        nicknameLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Admin_Add")));
    } else if (style == Style::Delete) {
        avatarImageView->cancelImageLoad();
        avatarImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_group_admin_minus")));
        nicknameLabel->setText(NSLocalizedString(QStringLiteral("Btn_Delete")));
    }
    // The add and delete items only hide the badge, since setModel() does not touch its image when
    // there is no model. Going back to Member shows it again, by then set for the new member.
    tagImageView->setVisible(style == Style::Member);
}

// ---- header cell ---------------------------------------------------------------------------

bool OVRINChatGroupSettingInfoCellzqv::mayRemoveMembers(const std::optional<OVRINChatGroupSetInfoModelzqv>& info) {
    // Without info the answer is no; role levels 1 and 2 pass, while 0 or 3 do not.
    return info && info->roleLevel >= 1 && info->roleLevel <= 2;
}

// Must count items the same way as gridItemCount(), or the card's height will not match its grid.
// An empty group has only the add item, whatever withRemove says. The division rounds up to full
// rows: with five columns, 3 members plus add and delete are 5 items and (5 - 1) / 5 + 1 = 1 row,
// while 4 members make 6 items and 2 rows. Members beyond kGridShown add no height.
double OVRINChatGroupSettingInfoCellzqv::ovrin_heightForMembersCount(qint64 count, bool withRemove) {
    const qint64 shown = std::min<qint64>(count, kGridShown);
    const qint64 items = count > 0 ? shown + 1 + (withRemove ? 1 : 0) : 1;
    const qint64 rows = (items - 1) / kGridColumns + 1;
    return kHeaderBase + kHeaderGridRow * double(rows);
}

void OVRINChatGroupSettingInfoCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    groupImageView = new platform::ImageView(gridPlaceholder());
    groupImageView->setObjectName(QStringLiteral("groupAvatar"));
    groupImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    groupImageView->setCornerRadius(kSmallAvatar / 2.0);
    groupImageView->setClipsToBounds(true);
    auto* avatarTap = new platform::TapGestureRecognizer(groupImageView);
    connect(avatarTap, &platform::GestureRecognizer::action, this, [this] {
        // The role is checked at the time of the tap, so a later setInfo() takes effect without
        // connecting the gesture again. Only role level 1 gets through.
        if (m_info && m_info->roleLevel == 1 && avatarTapBlock)
            avatarTapBlock();
    });
    groupNameLabel = headerLabel(platform::Fonts::system(chat_group_metrics::kChatGroupSettingInfoCellGroupNameLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                 Qt::AlignLeft | Qt::AlignVCenter);
    groupNameLabel->setObjectName(QStringLiteral("groupName"));
    editNameButton = new platform::Button;
    editNameButton->setObjectName(QStringLiteral("editName"));
    editNameButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_edit_gray")));
    editNameButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (editNameBlock)
            editNameBlock();
    });
    seperator = new platform::View;
    seperator->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    groupMembersTextLabel = headerLabel(platform::Fonts::system(chat_group_metrics::kChatGroupSettingInfoCellGroupMembersTextLabelFont), theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    groupMembersTextLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Member")));
    groupMembersLabel = headerLabel(platform::Fonts::system(chat_group_metrics::kChatGroupSettingInfoCellGroupMembersLabelFont), kMutedText,
                                    Qt::AlignRight | Qt::AlignVCenter);
    groupMembersLabel->setObjectName(QStringLiteral("memberCount"));
    arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_arrow")));
    // The count and the arrow each need their own recognizer, as they are separate views; both
    // lead to the same block.
    for (QWidget* tappable : std::initializer_list<QWidget*>{groupMembersLabel, arrowImageView}) {
        auto* tap = new platform::TapGestureRecognizer(tappable);
        connect(tap, &platform::GestureRecognizer::action, this, [this] {
            if (membersBlock)
                membersBlock();
        });
    }
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);
    layout->setItemSize(QSizeF(OVRINChatGroupMemberCellzqv::itemSize()));
    layout->setMinimumLineSpacing(kGridLineSpacing);
    // Divides the width left over by one row of items among the gaps between them, one fewer than
    // the columns. Taking 1 off each gap keeps the row slightly narrower than the shorter side
    // less 60, so the last item is not pushed to the next line by rounding. For a side of 375 and
    // five items 38 wide, 315 - 190 leaves 125, or about 31 for each of four gaps, and the spacing
    // becomes about 30.
    layout->setMinimumInteritemSpacing(((qj_shorterSide() - 60) - kGridColumns * kGridItemWidth) / (kGridColumns - 1) - 1);
    collection = new platform::CollectionView(layout);
    collection->setObjectName(QStringLiteral("memberGrid"));
    collection->setBackgroundColor(theme.backgroundColor);
    collection->registerCell(cellID<OVRINChatGroupMemberCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINChatGroupMemberCellzqv;
        cell->ovrin_build();
        return cell;
    });
    collection->setDataSource(this);
    collection->setDelegate(this);
    // The views above were created without a parent; this loop puts them into the card's
    // container.
    for (QWidget* view : std::initializer_list<QWidget*>{groupImageView, groupNameLabel, editNameButton, seperator,
                                                         groupMembersTextLabel, groupMembersLabel, arrowImageView, collection})
        ovrin_add(container, view);
}

void OVRINChatGroupSettingInfoCellzqv::layoutCard(int w, int h) {
    groupImageView->setGeometry(kTitleLeft, kTitleLeft, kSmallAvatar, kSmallAvatar);
    const int nameLeft = kTitleLeft + kSmallAvatar + kTitleLeft;
    // The name is only as wide as its text, plus 2 of slack, so that the edit button can follow it
    // directly. A long name is cut off at w - 45, and a very narrow card gives zero instead of a
    // negative width.
    const int nameWidth = std::min(QFontMetrics(groupNameLabel->font()).horizontalAdvance(groupNameLabel->text()) + 2,
                                   std::max(0, w - 45 - nameLeft));
    groupNameLabel->setGeometry(nameLeft, kTitleLeft, nameWidth, kSmallAvatar);
    editNameButton->setGeometry(nameLeft + nameWidth + kTitleLeft, kTitleLeft + (kSmallAvatar - kEditButton) / 2, kEditButton,
                                kEditButton);
    const int sepTop = kTitleLeft + kSmallAvatar + kTitleLeft;
    seperator->setGeometry(13, sepTop, std::max(0, w - 26), 1);
    const int lineTop = sepTop + 1 + 10;
    groupMembersTextLabel->setGeometry(kTitleLeft, lineTop, w / 2, 20);
    arrowImageView->setGeometry(w - kTitleLeft - kArrow, lineTop + (20 - kArrow) / 2, kArrow, kArrow);
    // Runs from the middle of the card to 4 before the arrow, so the arrow has to be placed first.
    groupMembersLabel->setGeometry(w / 2, lineTop, std::max(0, arrowImageView->x() - 4 - w / 2), 20);
    const int gridTop = lineTop + 20 + 13;
    // The grid gets all the height left down to 5 above the bottom edge, so the number of rows
    // that fit follows from the height given to the card.
    collection->setGeometry(kGridSide, gridTop, std::max(0, w - 2 * kGridSide), std::max(0, h - 5 - gridTop));
}

void OVRINChatGroupSettingInfoCellzqv::setInfo(const std::optional<OVRINChatGroupSetInfoModelzqv>& info) {
    ovrin_build();
    // Stored even when empty, because the avatar tap and mayRemoveMembers() read the role from
    // here. The photo and the name on screen are left alone in that case.
    m_info = info;
    if (!info)
        return;
    groupImageView->setImage(gridPlaceholder());
    if (!info->groupProfilePhoto.isEmpty())
        groupImageView->setImageUrl(QUrl(info->groupProfilePhoto), gridPlaceholder());
    groupNameLabel->setText(info->groupName);
    editNameButton->setVisible(info->roleLevel == 1);
    // The delete item depends on the role, so new info can change the number of grid items even if
    // the members are the same.
    collection->reloadData();
    // The name's width is measured in layoutCard(), and the edit button's place follows from it,
    // so a new name needs a new layout.
    setNeedsLayout();
}

void OVRINChatGroupSettingInfoCellzqv::setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members) {
    ovrin_build();
    m_members = members;
    QString count = NSLocalizedString(QStringLiteral("Chat_Group_Members_Count"));
    // The translated text carries an Objective-C style placeholder that QString::arg() would not
    // recognise, so it is replaced by hand.
    count.replace(QStringLiteral("%@"), QString::number(members.size()));
    groupMembersLabel->setText(count);
    // The count above covers the whole list while the grid takes only its beginning; with eight
    // shown, 12 members give a count of 12 and 8 avatars. mid() returns the whole list if it is
    // shorter.
    m_showMembers = members.mid(0, kGridShown);
    collection->reloadData();
}

int OVRINChatGroupSettingInfoCellzqv::gridItemCount() const {
    // The add item is always there; delete joins it only if there are members and the viewer may
    // remove them. Three members give 5 items for an administrator and 4 for an ordinary member,
    // and an empty list gives 1.
    return int(m_showMembers.size()) + 1 + (m_showMembers.isEmpty() || !mayRemoveMembers(m_info) ? 0 : 1);
}

// Goes by position alone: with 3 members shown, items 0 to 2 are members, 3 is add and 4 is
// delete. It does not check the upper end, so the item must already be below gridItemCount().
GridStyle OVRINChatGroupSettingInfoCellzqv::gridItemStyle(int item) const {
    const int shown = int(m_showMembers.size());
    if (item < shown)
        return GridStyle::Member;
    return item == shown ? GridStyle::Add : GridStyle::Delete;
}

int OVRINChatGroupSettingInfoCellzqv::numberOfItems(platform::CollectionView&, int) { return gridItemCount(); }

platform::CollectionViewCell* OVRINChatGroupSettingInfoCellzqv::cellForItem(platform::CollectionView& view,
                                                                           const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINChatGroupMemberCellzqv*>(view.dequeueReusableCell(cellID<OVRINChatGroupMemberCellzqv>(), path));
    const GridStyle style = gridItemStyle(path.row);
    // The list is read only for a member item; the positions of add and delete lie past its end,
    // where at() must not be called.
    cell->setModel(style == GridStyle::Member ? std::optional(m_showMembers.at(path.row)) : std::nullopt);
    // Comes after setModel(), because it replaces the picture and caption for add and delete and
    // settles whether the badge is visible.
    cell->setStyle(style);
    return cell;
}

void OVRINChatGroupSettingInfoCellzqv::tapGridItem(int item) {
    switch (gridItemStyle(item)) {
    case GridStyle::Member:
        // Uses this cell's groupId, which its owner has to set, and the info last given to
        // setInfo().
        OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(nullptr, m_info, m_showMembers.at(item), groupId);
        break;
    case GridStyle::Add:
        if (addBlock)
            addBlock();
        break;
    case GridStyle::Delete:
        if (deleteBlock)
            deleteBlock();
        break;
    }
}

void OVRINChatGroupSettingInfoCellzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    // Needed because gridItemStyle() would take a negative row for a member and a row past the end
    // for the delete item.
    if (path.row >= 0 && path.row < gridItemCount())
        tapGridItem(path.row);
}
