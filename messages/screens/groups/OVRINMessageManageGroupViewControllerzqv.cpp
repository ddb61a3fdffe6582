/*
 * Lists the user's message groups and lets them be edited, deleted, added and reordered by a long
 * press. The groups list backs the table, with the row number as its index; the "all chats" entry
 * and the new group button live in the table's header and footer and are not rows. A drag moves
 * entries in that list at once, and the order is sent to the server when the press ends. A tap on
 * a row stores its index in selectIndex, which the menu's actions read later. Changes are
 * announced through the notification centre, and a category update makes this page fetch the list
 * again.
 */
#include "messages/screens/groups/OVRINMessageManageGroupViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/OVRINMessageAddGroupViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageEditGroupViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageManageGroupTableCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "messages/bases/centre/MessageCentreNotifications.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonMenuDataModelzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <cmath>
#include "user/core/session/OVRINUserManagerzqv.h"

namespace mg = group_metrics::manage;

namespace {
platform::View* manageHairline(int width) {
    auto* line = new platform::View;
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    line->setFrame(QRect(group_metrics::kCardInset, 0, width - 2 * group_metrics::kCardInset, 1));
    return line;
}
// Prefers the server's own message and falls back to the general network text when that is empty.
QString manageFailure(const OVRINResponseResultzqv& result) {
    return result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : result.responseMessage;
}
} // namespace

OVRINMessageManageGroupViewControllerzqv::OVRINMessageManageGroupViewControllerzqv() = default;

// The menu is created without a parent, so it has to be released here; deleteLater() leaves that
// to the event loop, which matters if the menu is still handling an event.
OVRINMessageManageGroupViewControllerzqv::~OVRINMessageManageGroupViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_menuView)
        m_menuView->deleteLater();
}

unsigned OVRINMessageManageGroupViewControllerzqv::ovrin_qzr_navigationBarStyle() const {
    return group_metrics::kCustomColorNavigationStyle;
}

QColor OVRINMessageManageGroupViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return QColor(group_metrics::kPageColor);
}

void OVRINMessageManageGroupViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // Deleting a group on this page posts the same notification, so it also leads to a fresh
    // fetch.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMessageChatCategoryInfoUpdateNotification, platform::guarded(this, [this](const platform::Notification&) { ovrin_request(); }));
}

void OVRINMessageManageGroupViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The header and footer frames below are computed by hand from this width, not by constraints.
    const int width = int(qj_shorterSide());
    const int card = width - 2 * group_metrics::kCardInset;
    setTitle(NSLocalizedString(QStringLiteral("Message_Manage_Group")));
    setOvrin_background(view(), QColor(group_metrics::kPageColor));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("manageGroupTable"));
    setOvrin_background(table, QColor(group_metrics::kPageColor));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setRowHeight(mg::kRowHeight);
    ovrin_registeCellWithClass<OVRINMessageManageGroupTableCellzqv>(table);

    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, width, mg::kHeaderHeight));
    auto* top = new platform::View(header);
    setOvrin_background(top, theme.backgroundColor);
    // The card starts 6 below the header's top, and its height is cut by the same 6 so that it
    // ends flush with the header and meets the first row.
    top->setFrame(QRect(group_metrics::kCardInset, 6, card, mg::kHeaderHeight - 6));
    top->setCornerRadius(group_metrics::kCardRadius);
    // Only the top corners are rounded; the rows continue the card and the footer closes it with
    // the bottom ones.
    top->setRoundedCorners(platform::Corner::Top);
    auto* allLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Messages_All_Chats")),
                                               platform::Fonts::system(mg::kFont, platform::FontWeight::Medium), theme.titleColor,
                                               Qt::AlignLeft);
    allLabel->setObjectName(QStringLiteral("allChatsLabel"));
    ovrin_add(top, allLabel);
    // 18 is measured from the header's top and the card begins at 6, so the label sits at 12
    // inside the card.
    allLabel->setFrame(QRect(15, 18 - 6, card - 60, 22));
    m_allEditButton = new platform::Button(top);
    m_allEditButton->setObjectName(QStringLiteral("allChatsEdit"));
    m_allEditButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_edit_gray")));
    // Centres the button on the label: the label starts at 12 and is 22 high, so its middle is 23,
    // and a button 20 high would start at 13.
    m_allEditButton->setFrame(QRect(card - mg::kMoreRight - mg::kMore, allLabel->y() + 11 - mg::kMore / 2, mg::kMore, mg::kMore));
    // allModel is read when the button is tapped, so a value set after this setup is the one that
    // gets edited.
    m_allEditButton->addAction(platform::ControlEvent::TouchUpInside,
                               std::function<void()>(platform::guarded(this, [this] { ovrin_edit(allModel); })));
    auto* headerLine = manageHairline(width);
    headerLine->setParent(header);
    // Moved to the header's last pixel row, between the header and the first group.
    headerLine->move(group_metrics::kCardInset, mg::kHeaderHeight - 1);
    table->setTableHeaderView(header);

    auto* footer = new platform::View;
    footer->setFrame(QRect(0, 0, width, mg::kFooterHeight));
    auto* bottom = new platform::View(footer);
    setOvrin_background(bottom, theme.backgroundColor);
    bottom->setFrame(QRect(group_metrics::kCardInset, 0, card, mg::kFooterHeight));
    bottom->setCornerRadius(group_metrics::kCardRadius);
    bottom->setRoundedCorners(platform::Corner::Bottom);
    m_newGroupButton = new platform::Button(bottom);
    m_newGroupButton->setObjectName(QStringLiteral("newGroupButton"));
    m_newGroupButton->setTitle(NSLocalizedString(QStringLiteral("Message_New_Group")));
    m_newGroupButton->setTitleColor(theme.themeAuxiliaryColor);
    m_newGroupButton->setFont(platform::Fonts::system(mg::kFont, platform::FontWeight::Medium));
    m_newGroupButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_add")));
    m_newGroupButton->setImagePosition(platform::Button::ImagePosition::Left, 7);
    m_newGroupButton->setFrame(QRect(0, 0, card, mg::kFooterHeight));
    m_newGroupButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] {
                                    if (navigationController())
                                        navigationController()->pushViewController(
                                            std::make_shared<OVRINMessageAddGroupViewControllerzqv>(), true);
                                })));
    auto* footerLine = manageHairline(width);
    footerLine->setParent(footer);
    // At the footer's top edge, between the last group and the new group button.
    footerLine->move(group_metrics::kCardInset, 0);
    table->setTableFooterView(footer);

    m_press = new platform::LongPressGestureRecognizer(table);
    connect(m_press, &platform::GestureRecognizer::action, this, [this] {
        // Row lookups work in content coordinates, so the scroll offset is added: a finger 120
        // below the table's top with 300 scrolled away is at 420.
        const QPointF point = m_press->locationInView(tableView()) + tableView()->contentOffset();
        switch (m_press->state()) {
        case platform::GestureRecognizer::State::Began:
            handlelongGesture(DragPhase::Began, point);
            break;
        case platform::GestureRecognizer::State::Changed:
            handlelongGesture(DragPhase::Changed, point);
            break;
        case platform::GestureRecognizer::State::Ended:
        // Cancelled and failed presses end the drag too; otherwise the floating copy would stay
        // and the row would remain blank.
        case platform::GestureRecognizer::State::Cancelled:
        case platform::GestureRecognizer::State::Failed:
            handlelongGesture(DragPhase::Ended, point);
            break;
        default:
            break;
        }
    });
    // Draws what groups already holds; the setup itself sends no request.
    table->reloadData();
}

void OVRINMessageManageGroupViewControllerzqv::ovrin_request() {
    OVRINChatNetServicezqv::ovrin_getChatCategoryListWithModelClass(
        OVRINModelClass::of<OVRINChatCategoryInfoModelzqv>(), OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // the list loads on opening; it stays as it was
            const auto* list = result.responseDataAs<QList<OVRINChatCategoryInfoModelzqv>>();
            // A successful answer without a list counts as no groups and clears the rows, while a
            // failed one has already returned above.
            groups = list ? *list : QList<OVRINChatCategoryInfoModelzqv>{};
            if (platform::TableView* table = tableView())
                table->reloadData();
        }));
}

void OVRINMessageManageGroupViewControllerzqv::ovrin_edit(const OVRINChatCategoryInfoModelzqv& model) {
    if (!navigationController())
        return;
    // The model is set before the push, so the edit page has its group by the time it is shown.
    auto page = std::make_shared<OVRINMessageEditGroupViewControllerzqv>();
    page->setModel(model);
    navigationController()->pushViewController(page, true);
}

// ---- drag sort ----------------------------------------------------------------------------

platform::ImageView* OVRINMessageManageGroupViewControllerzqv::ovrin_customSnapshoFromView(platform::View* view) {
    // Rendered at the view's own pixel ratio so the copy is as sharp as the row. This must happen
    // before the row's content is faded out, or the copy would be blank.
    auto* snapshot = new platform::ImageView(view->renderToImage(view->devicePixelRatioF()));
    snapshot->setObjectName(QStringLiteral("manageGroupDragSnapshot"));
    // The shadow falls outside the image's bounds and would be cut off by clipping.
    snapshot->setClipsToBounds(false);
    snapshot->setCornerRadius(0);
    platform::Shadow shadow;
    shadow.offset = QPointF(mg::kDragShadowOffsetX, 0);
    shadow.radius = mg::kDragShadowRadius;
    shadow.opacity = mg::kDragShadowOpacity;
    snapshot->setShadow(shadow);
    return snapshot;
}

// Runs one drag from press to release. A negative m_dragSource means no drag is under way;
// otherwise it is the current row of the dragged group. m_snapshot is the floating copy, and it
// outlives m_dragSource by the length of the settling animation. The point is in content
// coordinates.
void OVRINMessageManageGroupViewControllerzqv::handlelongGesture(DragPhase phase, const QPointF& point) {
    platform::TableView* table = tableView();
    const platform::IndexPath over = table->indexPathForRow(point);
    // Checked against groups as well, because the row is used below as an index into that list.
    const bool onRow = over.isValid() && over.row >= 0 && over.row < groups.size();
    // The copy keeps its place across; only its height follows the finger.
    const auto centredAt = [](const QRect& frame, double y) {
        QRect moved = frame;
        // A frame with top 100 and height 45 has its centre at 122; for y 150.6 the centre goes to
        // 151 and the top to 129.
        moved.moveCenter(QPoint(frame.center().x(), int(std::lround(y))));
        return moved;
    };
    switch (phase) {
    case DragPhase::Began: {
        platform::TableViewCell* cell = onRow ? table->cellForRow(over) : nullptr;
        // A copy that is still settling from the last drag blocks a new one, so two copies never
        // share m_snapshot.
        if (!cell || m_snapshot)
            break;
        m_dragSource = over.row;
        // From the table's content to where its cells sit on it.
        m_dragViewOffset = cell->geometry().top() - table->rectForRow(over).top();
        // With a cell at 50 in its parent and its row at 350 in the content, the offset is -300,
        // so a finger at content height 360 puts the copy's centre at 60.
        platform::ImageView* snapshot = ovrin_customSnapshoFromView(cell);
        // Sharing the cell's parent lets the copy use the cell's geometry unchanged.
        snapshot->setParent(cell->parentWidget());
        snapshot->setGeometry(cell->geometry());
        snapshot->setAlpha(0);
        snapshot->show();
        snapshot->raise();
        m_snapshot = snapshot;
        // The table may drop the cell before the animation ends, so the completion must be able to
        // notice that.
        QPointer<platform::TableViewCell> pressed(cell);
        // The copy grows, fades in and moves under the finger while the row's own content fades
        // out, so the row seems to lift off.
        platform::Animator::with(mg::kDragAnimationMs)
            .frame(snapshot, centredAt(cell->geometry(), point.y() + m_dragViewOffset))
            .transform(snapshot, QTransform::fromScale(mg::kDragScale, mg::kDragScale))
            .alpha(snapshot, mg::kDragAlpha)
            .alpha(cell->contentView(), 0)
            .completion([this, pressed](bool) {
                // Hidden only while that row is still the one being dragged.
                if (pressed && m_dragSource >= 0 && tableView()->cellForRow(platform::IndexPath(0, m_dragSource)) == pressed)
                    pressed->contentView()->setHidden(true);
            })
            .start();
        break;
    }
    case DragPhase::Changed:
        // A duration of 0 puts the copy under the finger at once. This happens even when the
        // finger is over no row; only the reordering below needs one.
        if (m_dragSource >= 0 && m_snapshot)
            platform::Animator::with(0).frame(m_snapshot, centredAt(m_snapshot->geometry(), point.y() + m_dragViewOffset)).start();
        if (m_dragSource < 0 || !onRow || over.row == m_dragSource)
            break;
        // Dragging row 0 of A, B, C, D onto row 2 gives B, C, A, D.
        groups.move(m_dragSource, over.row);
        // Has to be updated before the reload, because cellForRow() blanks the row at this index;
        // with the old value the gap would appear at the wrong group.
        m_dragSource = over.row;
        table->reloadData();
        // The reload can bring cells to the front, so the copy is lifted above them again.
        if (m_snapshot)
            m_snapshot->raise();
        break;
    case DragPhase::Ended: {
        // A press that dragged nothing still sends the order.
        if (m_dragSource < 0) {
            ovrin_updateSort();
            break;
        }
        // Looked up while m_dragSource still names the row; the next line resets it.
        platform::TableViewCell* cell = table->cellForRow(platform::IndexPath(0, m_dragSource));
        // From here on no row matches the dragged one, so a reload during the settling animation
        // draws every row in full.
        m_dragSource = -1;
        // Without a copy, or without a cell for it to land on, there is nothing to animate: the
        // copy is removed, the rows are redrawn and the order is sent straight away.
        if (!m_snapshot || !cell) {
            if (m_snapshot) {
                m_snapshot->hide();
                m_snapshot->deleteLater();
                m_snapshot = nullptr;
            }
            table->reloadData();
            ovrin_updateSort();
            break;
        }
        QPointer<platform::TableViewCell> settled(cell);
        QPointer<platform::ImageView> snapshot(m_snapshot);
        // Shown before the fade starts, since a hidden view stays invisible whatever its alpha.
        cell->contentView()->setHidden(false);
        platform::Animator::with(mg::kDragAnimationMs)
            .frame(snapshot, cell->geometry())
            .transform(snapshot, QTransform())
            .alpha(snapshot, 0)
            .alpha(cell->contentView(), 1)
            .completion(platform::guarded(this, [this, settled, snapshot](bool) {
                // Sets the end state outright, in case the fade stopped short of it.
                if (settled) {
                    settled->contentView()->setHidden(false);
                    settled->contentView()->setAlpha(1);
                }
                if (snapshot) {
                    snapshot->hide();
                    snapshot->deleteLater();
                }
                // Clearing the pointer is what allows the next drag to begin.
                if (m_snapshot == snapshot)
                    m_snapshot = nullptr;
                // The order goes out only once the copy has settled, so a refusal does not reload
                // the table in the middle of the animation.
                ovrin_updateSort();
            }))
            .start();
        break;
    }
    }
}

// Sends the ids of all groups in the order shown, not just the one that moved: groups 7, 3 and 9
// go out as "7", "3", "9". With no groups the list sent is empty.
void OVRINMessageManageGroupViewControllerzqv::ovrin_updateSort() {
    QStringList ids;
    for (const OVRINChatCategoryInfoModelzqv& group : std::as_const(groups))
        ids.append(QString::number(group.chatCategoryId));
    OVRINChatNetServicezqv::ovrin_updateSortWithChatCategoryIdList(
        ids, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                // This page listens for the category update and not for this notification, so a
                // saved order does not make it fetch again.
                platform::NotificationCenter::defaultCenter().post(kMessageChatCategorySortUpdateNotification);
                return;
            }
            // A refused order is not kept: the page says so and shows the server's order again.
            showHUDMessage(view(), manageFailure(result));
            // The fetched list replaces groups, which undoes the move made during the drag.
            ovrin_request();
        }));
}

// ---- row menu and delete ------------------------------------------------------------------

OVRINCommonMenuViewzqv* OVRINMessageManageGroupViewControllerzqv::menuView() {
    // Built on first use and kept, so its actions must not hold on to a particular row; they look
    // up selectIndex when tapped.
    if (m_menuView)
        return m_menuView;
    QList<OVRINCommonMenuDataModelzqv::Ptr> items;
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Message_Edit_Group")), platform::Images::named(QStringLiteral("ovrin_image_chat_edit")),
        platform::guarded(this, [this] {
            // Checked again at the tap, because a fetch may have shortened the list while the menu
            // was open.
            if (selectIndex >= 0 && selectIndex < groups.size())
                ovrin_edit(groups.at(selectIndex));
        })));
    items.append(OVRINCommonMenuDataModelzqv::modelWithTitle(
        NSLocalizedString(QStringLiteral("Btn_Delete")), platform::Images::named(QStringLiteral("ovrin_image_chat_delete_black")),
        platform::guarded(this, [this] { ovrin_deleteCategory(); })));
    m_menuView = new OVRINCommonMenuViewzqv(items);
    m_menuView->setObjectName(QStringLiteral("manageGroupMenu"));
    return m_menuView;
}

void OVRINMessageManageGroupViewControllerzqv::showRowMenu(int row) {
    if (row < 0 || row >= groups.size())
        return;
    // Set before the menu appears, since both of its actions work on this index.
    selectIndex = row;
    OVRINCommonMenuViewzqv* menu = menuView();
    platform::TableView* table = menu->table();
    const QRectF rowRect = tableView()->rectForRow(platform::IndexPath(0, row));
    // Turns the row's place in the content into one for the menu: the scroll offset comes off, the
    // adapted top distance goes on, and the menu starts 12 above the row's lower edge. A row at
    // 200 with 50 scrolled and an adapted distance of 100 gives 250, plus the row height less 12.
    const int top = int(rowRect.top() - tableView()->contentOffset().y() + ZQHDeviceInfo::safeAreaTopAdapter(mg::kMenuTop) +
                        mg::kRowHeight - 12);
    // Aligned from the right edge; the menu's table keeps its own size.
    table->setFrame(QRect(int(qj_shorterSide()) - mg::kMenuRight - table->width(), top, table->width(), table->height()));
    menu->showMenu();
}

void OVRINMessageManageGroupViewControllerzqv::ovrin_deleteCategory() {
    if (selectIndex < 0 || selectIndex >= groups.size())
        return;
    // The id is taken now because the index may point to another group by the time the user
    // confirms and the server answers.
    const qint64 id = groups.at(selectIndex).chatCategoryId;
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Title")),
        NSLocalizedString(QStringLiteral("Chat_Delete_Group_Confirm")) + NSLocalizedString(QStringLiteral("Chat_Delete_Clear_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1, platform::guarded(this, [this, id] {
                                                  showHUDLoading(view());
                                                  OVRINChatNetServicezqv::ovrin_deleteChatCategoryWithChatCategoryId(
                                                      QString::number(id), platform::guarded(this, [this, id](const OVRINResponseResultzqv& result) {
                                                          // Dismissed before the result is looked at, so the
                                                          // loading sign goes away on failure as well.
                                                          dismissHUDLoading(view());
                                                          // On failure the user is told and the list is left
                                                          // alone; the row is removed only after the server
                                                          // has agreed.
                                                          if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                                                              return;
                                                          // The group the menu was opened on, wherever it is now.
                                                          for (int i = 0; i < groups.size(); ++i)
                                                              if (groups.at(i).chatCategoryId == id) {
                                                                  groups.removeAt(i);
                                                                  // The loop stops here because the removal has
                                                                  // shifted the later entries down by one.
                                                                  break;
                                                              }
                                                          tableView()->reloadData();
                                                          // The row is already gone from the local list; the
                                                          // notification tells the other listeners and also
                                                          // makes this page fetch the server's list.
                                                          platform::NotificationCenter::defaultCenter().post(
                                                              kMessageChatCategoryInfoUpdateNotification);
                                                      }));
                                              }))});
    alert->setObjectName(QStringLiteral("deleteGroupAlert"));
    alert->showAlertViewStyleOnParentController(this);
}

// ---- table --------------------------------------------------------------------------------

int OVRINMessageManageGroupViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// Header and footer entries are not counted, so row 0 is the first entry of groups.
int OVRINMessageManageGroupViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(groups.size()); }

platform::TableViewCell* OVRINMessageManageGroupViewControllerzqv::cellForRow(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINMessageManageGroupTableCellzqv>(table, path);
    cell->setModel(groups.at(path.row));
    // The dragged group's row stays empty while its copy floats over the table.
    const bool dragged = m_snapshot && path.row == m_dragSource;
    // Both values are set on each pass, not only for the dragged row, because a reused cell may
    // still be blank from an earlier drag.
    cell->contentView()->setAlpha(dragged ? 0 : 1);
    cell->contentView()->setHidden(dragged);
    return cell;
}

void OVRINMessageManageGroupViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Deselected at once so that the row can be tapped again after the menu closes.
    table.deselectRow(path, false);
    showRowMenu(path.row);
}
