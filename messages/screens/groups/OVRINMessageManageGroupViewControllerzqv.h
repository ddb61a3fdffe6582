#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

class OVRINCommonMenuViewzqv;
namespace platform {
class Button;
class LongPressGestureRecognizer;
} // namespace platform

// The user's message groups under the fixed all-chats entry: a long press drags a group to
// another place (the new order goes to the server when the press ends), a tap opens the
// group's menu (edit, delete) and the footer starts a new group.
class OVRINMessageManageGroupViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageManageGroupViewControllerzqv();
    ~OVRINMessageManageGroupViewControllerzqv() override;

    // Set before the page is shown: the all-chats entry and the user's groups in tab order.
    OVRINChatCategoryInfoModelzqv allModel;
    QList<OVRINChatCategoryInfoModelzqv> groups;
    qint64 selectIndex = 0;

    void ovrin_request();
    void ovrin_edit(const OVRINChatCategoryInfoModelzqv& model);
    void ovrin_updateSort();
    void ovrin_deleteCategory();
    // Opens the menu of the row.
    void showRowMenu(int row);
    OVRINCommonMenuViewzqv* menuView();
    // The drag of a long press: began, moved or ended at the point (table coordinates).
    enum class DragPhase { Began, Changed, Ended };
    void handlelongGesture(DragPhase phase, const QPointF& point);
    bool isDragging() const { return m_dragSource >= 0; }
    // The floating copy of the dragged row, from the press until it has settled back.
    platform::ImageView* dragSnapshot() const { return m_snapshot; }
    platform::Button* newGroupButton() const { return m_newGroupButton; }
    platform::Button* allEditButton() const { return m_allEditButton; }

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    platform::ImageView* ovrin_customSnapshoFromView(platform::View* view);

    QPointer<OVRINCommonMenuViewzqv> m_menuView;
    platform::LongPressGestureRecognizer* m_press = nullptr;
    platform::Button* m_newGroupButton = nullptr;
    platform::Button* m_allEditButton = nullptr;
    int m_dragSource = -1;
    QPointer<platform::ImageView> m_snapshot;
    double m_dragViewOffset = 0;
};
