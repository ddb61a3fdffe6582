#pragma once

// The first row of the group settings page: the group's avatar and name (with an edit
// button for the owner), the member count with an arrow, and a grid of up to eight member
// avatars followed by an add item and a delete item.

#include "chat/screens/groups/OVRINChatSettingCellszqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <optional>

namespace platform {
class Button;
class CollectionView;
} // namespace platform

// One grid item: a member (style 0), the add item (1) or the delete item (2).
class OVRINChatGroupMemberCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    enum class Style { Member = 0, Add = 1, Delete = 2 };
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    static QSize itemSize() { return QSize(38, 54); }
    void setModel(const std::optional<OVRINChatGroupMemberInfoModelzqv>& model);
    void setStyle(Style style);
    Style style() const { return m_style; }
    platform::ImageView* avatarImageView = nullptr;
    platform::ImageView* tagImageView = nullptr;
    platform::Label* nicknameLabel = nullptr;

protected:
    void ovrin_onInitViews() override;

private:
    Style m_style = Style::Member;
};

class OVRINChatGroupSettingInfoCellzqv : public ChatSettingCardCell,
                                         public platform::CollectionViewDataSource,
                                         public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;

    // 127 + 69 for each grid row of five (the shown members, add, and delete when any).
    // The header's height for the members; `withRemove` when the grid has the remove item.
    static double ovrin_heightForMembersCount(qint64 count, bool withRemove = true);
    // Whether the viewer may remove members (the owner and administrators): only they get
    // the grid's remove item.
    static bool mayRemoveMembers(const std::optional<OVRINChatGroupSetInfoModelzqv>& info);

    void setInfo(const std::optional<OVRINChatGroupSetInfoModelzqv>& info);
    void setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members);
    const QList<OVRINChatGroupMemberInfoModelzqv>& showMembers() const { return m_showMembers; }
    qint64 groupId = 0;
    std::function<void()> membersBlock;
    std::function<void()> addBlock;
    std::function<void()> deleteBlock;
    std::function<void()> editNameBlock;
    std::function<void()> avatarTapBlock;

    platform::ImageView* groupImageView = nullptr;
    platform::Label* groupNameLabel = nullptr;
    platform::Button* editNameButton = nullptr;
    platform::View* seperator = nullptr;
    platform::Label* groupMembersTextLabel = nullptr;
    platform::Label* groupMembersLabel = nullptr;
    platform::ImageView* arrowImageView = nullptr;
    platform::CollectionView* collection = nullptr;

    // The grid's items as the cell shows them.
    int gridItemCount() const;
    OVRINChatGroupMemberCellzqv::Style gridItemStyle(int item) const;
    void tapGridItem(int item);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;

private:
    std::optional<OVRINChatGroupSetInfoModelzqv> m_info;
    QList<OVRINChatGroupMemberInfoModelzqv> m_members;
    QList<OVRINChatGroupMemberInfoModelzqv> m_showMembers;
};
