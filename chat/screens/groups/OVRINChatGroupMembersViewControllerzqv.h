/*
 * Declares a group member page together with the row cell and the section header view it uses. The
 * page holds three lists, one of all members and two narrower ones, and sectionRows() is the
 * private step from a section number to a list. groupId and infoModel are plain fields, so
 * assigning them triggers nothing by itself; a fetch is a separate call to ovrin_requestMembers().
 * The menu and the invite page are held by references that do not keep them alive.
 */
#pragma once

// Every member of a group in two sections: the owner and administrators, then the other
// members. A row opens the member's page; the menu of the right button opens the invite
// and the remove-members pages. Members are fetched again when a page reports a change.

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <memory>

class OVRINCommonMenuViewzqv;
class OVRINChatStartGroupChatViewControllerzqv;
namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINChatGroupMemberListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 68; }
    void setModel(const OVRINChatGroupMemberInfoModelzqv* model);
    // These four pointers are null until the cell's views have been built, so code that uses them
    // has to run after that.
    platform::ImageView* avatarImageView = nullptr;
    platform::ImageView* tagImageView = nullptr;
    platform::Label* nicknameLabel = nullptr;
    platform::Label* ownerLabel = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;
};

class OVRINChatGroupMemberListSectionHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatGroupMemberListSectionHeaderzqv(const QString& title, bool isTop);
    // Static, so a height can be worked out before a header view exists: 41 for the top header and
    // 36 for another one.
    static double heightWithIsTop(bool isTop) { return isTop ? 41 : 36; }
    QString title;
    bool isTop = false;
    platform::View* container = nullptr;
    platform::Label* titleLabel = nullptr;
};

class OVRINChatGroupMembersViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatGroupMembersViewControllerzqv();
    ~OVRINChatGroupMembersViewControllerzqv() override;

    OVRINChatGroupSetInfoModelzqv infoModel;
    qint64 groupId = 0;
    void setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members);
    // The three list getters return references to the page's own lists. Their content changes when
    // the page's lists change, so copy a list that must stay as it is.
    const QList<OVRINChatGroupMemberInfoModelzqv>& members() const { return m_members; }
    const QList<OVRINChatGroupMemberInfoModelzqv>& adminAndOwners() const { return m_adminAndOwners; }
    const QList<OVRINChatGroupMemberInfoModelzqv>& normalMembers() const { return m_normalMembers; }
    void ovrin_requestMembers();
    // The menu's items: inviting, and removing for the owner and the administrators.
    void openInvite();
    void openDelete();
    void showMenu();

    // The count is fixed, so a section without members still exists and the methods that take a
    // section must cope with zero rows.
    int numberOfSections(platform::TableView& table) override { Q_UNUSED(table); return 2; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 2; }

protected:
    void viewDidLoad() override;

private:
    // Returns a reference, so whatever list a section maps to has to outlive the call; a temporary
    // list would dangle.
    const QList<OVRINChatGroupMemberInfoModelzqv>& sectionRows(int section) const;

    // QPointer turns null by itself when the menu view is destroyed, so test it before use.
    QPointer<OVRINCommonMenuViewzqv> m_menuView;
    // A weak reference: lock it and check the result, because the invite page may already be gone.
    std::weak_ptr<OVRINChatStartGroupChatViewControllerzqv> m_inviteViewController;
    QList<OVRINChatGroupMemberInfoModelzqv> m_adminAndOwners;
    QList<OVRINChatGroupMemberInfoModelzqv> m_normalMembers;
    QList<OVRINChatGroupMemberInfoModelzqv> m_members;
    bool m_cellsRegistered = false;
};
