/*
 * Declares two pages that share member models through shared pointers, so a flag changed on a
 * model through one list shows in every list holding it. The grid page serves as data source and
 * delegate of its own collection view and keeps only a weak reference to the picker it opened. The
 * picker is a table page that takes its input through public fields: the mode, the group id and
 * the members.
 */
#pragma once

// A group's administrators: a grid of their tiles with an add and a remove tile under a
// header counting them against all members, and the picker that promotes or demotes the
// members ticked in it with one request.

#include "chat/screens/groups/MemberPickerViews.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <memory>

namespace platform {
class CollectionView;
class Label;
} // namespace platform

// The members shared between the administrators page and its picker: a tick set on a
// member in the picker is seen by the page too.
using SharedMember = std::shared_ptr<OVRINChatGroupMemberInfoModelzqv>;

// Starts in add mode with group 0 and no members; whoever creates the picker fills in the three
// public fields.
class OVRINChatGroupAddAdminViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatGroupAddAdminViewControllerzqv();

    bool add = true;
    qint64 groupId = 0;
    QList<SharedMember> members;
    // Hands out the live list by reference, so its content changes whenever m_searchMembers does;
    // take a copy to keep a snapshot.
    const QList<SharedMember>& searchMembers() const { return m_searchMembers; }
    chat_groups::MemberConfirmBar* bottomView() const { return m_bottomView; }

    void search(const QString& text);
    void toggle(int row);
    void ovrin_request();
    void close();

    // With a single section, path.row alone tells the rows apart.
    int numberOfSections(platform::TableView& table) override { Q_UNUSED(table); return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void refreshBar();

    QList<SharedMember> m_searchMembers;
    bool m_cellsRegistered = false;
    // Null until the page assigns it, so bottomView() can return null as well.
    chat_groups::MemberConfirmBar* m_bottomView = nullptr;
    chat_groups::MemberSearchStrip* m_search = nullptr;
};

// The Qt base class has to stay first in this list, because moc expects the QObject branch before
// the plain interfaces.
class OVRINChatGroupAdminViewControllerzqv : public OVRINBaseViewControllerzqv,
                                             public platform::CollectionViewDataSource,
                                             public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINChatGroupAdminViewControllerzqv() = default;

    enum class Tile { Admin = 0, Add = 1, Remove = 2 };

    // Takes plain models, while the lists below hold shared pointers, so the members have to be
    // wrapped before they can be shared with a picker.
    void setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members);
    OVRINChatGroupSetInfoModelzqv infoModel;
    qint64 groupId = 0;
    const QList<SharedMember>& admins() const { return m_admins; }
    const QList<SharedMember>& normalMembers() const { return m_normalMembers; }
    QString headerText() const;
    int tileCount() const;
    Tile tileAt(int index) const;
    void tapTile(int index);
    // This pointer and the two after it are null until assigned; check them before use from
    // outside.
    platform::CollectionView* collection = nullptr;
    platform::Label* selectedLabel = nullptr;
    platform::View* card = nullptr;
    // The picker presented last, while it is shown.
    std::shared_ptr<OVRINChatGroupAddAdminViewControllerzqv> presentedPicker() const { return m_picker.lock(); }

    void ovrin_requestMembers();

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void openPicker(bool add);

    QList<SharedMember> m_admins;
    QList<SharedMember> m_normalMembers;
    QList<SharedMember> m_members;
    // Weak, so the page does not keep a picker alive: once its last owner lets go,
    // presentedPicker() returns null.
    std::weak_ptr<OVRINChatGroupAddAdminViewControllerzqv> m_picker;
};
