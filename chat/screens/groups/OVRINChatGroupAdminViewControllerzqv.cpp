/*
 * Shows a group's administrators as a grid and changes them through a picker. setMembers splits
 * the member list by role, and the grid draws the administrators followed by an add and a remove
 * tile where these apply. Either tile opens the picker, which gets ordinary members to promote or
 * administrators to demote, ticks them on the shared member objects and sends one role request. On
 * success the picker posts the members notification and closes; the administrators page observes
 * it, requests the list again and rebuilds its grid.
 */
#include "chat/screens/groups/OVRINChatGroupAdminViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatGroupMemberInfoViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingInfoCellzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"

using namespace chat_group_metrics;
using chat_groups::PickedPerson;
using chat_groups::PickMark;

namespace {
// Second number in the header while no members are loaded; it plays no part in deciding whether
// somebody can be added.
constexpr qint64 kUnsetAdminLimit = 800;
constexpr int kAdminGridInset = 20;
constexpr int kAdminLineSpacing = 14;

QColor adminPageColor() { return kPage; }

PickedPerson pickedOf(const OVRINChatGroupMemberInfoModelzqv& member) {
    return PickedPerson{member.profilePhoto, chat_groups::nicknameWithName(member.nickname, member.name)};
}
} // namespace

// ---- picker ------------------------------------------------------------------------------------

OVRINChatGroupAddAdminViewControllerzqv::OVRINChatGroupAddAdminViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

QColor OVRINChatGroupAddAdminViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const { return adminPageColor(); }

// Reads add and members, so both must be set before the view loads; openPicker does this before it
// presents the picker.
void OVRINChatGroupAddAdminViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // A picker starts with nobody ticked, whatever an earlier picker left on the members.
    for (const SharedMember& member : members)
        member->u_selectFlag = false;
    // Copies the list but shares the member objects, so a tick set on a filtered row is also seen
    // through members.
    m_searchMembers = members;
    setTitle(NSLocalizedString(add ? QStringLiteral("Chat_Group_Admin_Add") : QStringLiteral("Btn_Delete")));
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(
        platform::Images::named(QStringLiteral("ovrin_image_close_black")), platform::guarded(this, [this] { close(); })));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<chat_groups::MemberSelectCell>(table);
    table->setSeparatorInset(QMargins(kTitleLeft, 0, kTitleLeft, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    m_search = new chat_groups::MemberSearchStrip;
    m_search->textBlock = platform::guarded(this, [this](const QString& text) { search(text); });
    table->setTableHeaderView(m_search);
    m_bottomView = new chat_groups::MemberConfirmBar;
    m_bottomView->confirmBlock = platform::guarded(this, [this] { ovrin_request(); });
    view()->addSubview(m_bottomView);
    // Lets the last rows scroll out from under the confirm bar, which covers the bottom of the
    // table.
    table->setContentInset(QMarginsF(0, 0, 0, kConfirmBarHeight));
    // Set only once the row class is registered. numberOfRows has answered 0 up to here, so the
    // reload that follows is what first brings the rows in.
    m_cellsRegistered = true;
    table->reloadData();
}

void OVRINChatGroupAddAdminViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    if (m_bottomView)
        m_bottomView->setGeometry(0, view()->height() - kConfirmBarHeight, view()->width(), kConfirmBarHeight);
}

// openPicker presents the picker inside a navigation controller, so it is that controller which
// has to be dismissed; the other branch serves a picker presented on its own.
void OVRINChatGroupAddAdminViewControllerzqv::close() {
    if (navigationController())
        navigationController()->dismissViewController(true);
    else
        dismissViewController(true);
}

// Keeps the members whose name, nickname, user id or IM user id contains the text, ignoring case.
// Typing "12" finds a nickname "Room12" as well as user id 5123. Each search starts from the full
// list, so deleting a character brings people back, and empty text restores everybody. Ticks are
// left alone.
void OVRINChatGroupAddAdminViewControllerzqv::search(const QString& text) {
    if (text.isEmpty()) {
        m_searchMembers = members;
    } else {
        const QString needle = text.toLower();
        m_searchMembers.clear();
        for (const SharedMember& member : members)
            if (member->name.toLower().contains(needle) || member->nickname.toLower().contains(needle) ||
                QString::number(member->userId).contains(needle) || QString::number(member->imUserId).contains(needle))
                m_searchMembers.append(member);
    }
    if (tableView())
        tableView()->reloadData();
}

void OVRINChatGroupAddAdminViewControllerzqv::refreshBar() {
    QList<PickedPerson> picked;
    // Walks members and not the filtered list, so people who are ticked but hidden by the current
    // search stay in the bar. ovrin_request does the same, and the two have to agree for the bar
    // to show who will be sent.
    for (const SharedMember& member : members)
        if (member->u_selectFlag)
            picked.append(pickedOf(*member));
    if (m_bottomView)
        m_bottomView->setMemberList(picked);
}

// The row counts within the filtered list. Only that row is reloaded, then the bar is filled
// again, which also enables or disables its button.
void OVRINChatGroupAddAdminViewControllerzqv::toggle(int row) {
    if (row < 0 || row >= m_searchMembers.size())
        return;
    m_searchMembers.at(row)->u_selectFlag = !m_searchMembers.at(row)->u_selectFlag;
    if (tableView())
        tableView()->reloadRows({platform::IndexPath{0, row}}, false);
    refreshBar();
}

// Sends the ticked members' record ids, not their user ids, with the role they are to get: "2"
// makes them administrators, "3" turns administrators back into ordinary members, the same numbers
// as in GroupRole. The confirm button is disabled while nobody is ticked, so through the bar the
// list holds at least one id.
void OVRINChatGroupAddAdminViewControllerzqv::ovrin_request() {
    QStringList records;
    for (const SharedMember& member : members)
        if (member->u_selectFlag)
            records.append(QString::number(member->groupMemberRecordId));
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateMemberRoleWithGroupMemberRecordIds(
        records, add ? QStringLiteral("2") : QStringLiteral("3"), QString::number(groupId),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            // After a failure the picker stays open with its ticks, so the user can confirm again.
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            // The success message lies over this picker's own view, so the wait gives it time to
            // be read before close() takes the view away. The notification goes out first, and the
            // administrators page starts loading its members again while the picker closes.
            chat_groups::afterHalfSecond(this, [this] {
                chat_groups::postMembersChanged();
                close();
            });
        }));
}

int OVRINChatGroupAddAdminViewControllerzqv::numberOfRows(platform::TableView&, int) {
    // The base page lays its table out before this page has registered its rows.
    return m_cellsRegistered ? int(m_searchMembers.size()) : 0;
}

platform::TableViewCell* OVRINChatGroupAddAdminViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<chat_groups::MemberSelectCell*>(table.dequeueReusableCell(cellID<chat_groups::MemberSelectCell>()));
    const SharedMember& member = m_searchMembers.at(path.row);
    cell->setPerson(pickedOf(*member), member->u_selectFlag ? PickMark::Ticked : PickMark::Unticked);
    return cell;
}

double OVRINChatGroupAddAdminViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return chat_groups::MemberSelectCell::rowHeight();
}

void OVRINChatGroupAddAdminViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    toggle(path.row);
}

// ---- administrators page ---------------------------------------------------------------------

QColor OVRINChatGroupAdminViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const { return adminPageColor(); }

// Sorts the members into administrators (role 2) and ordinary members (role 3). Anyone else, such
// as the owner with role 1, is kept in m_members only: counted in the header but without a tile
// and never offered in the picker. Each call makes new member objects, so a picker that is already
// open goes on with the old ones.
void OVRINChatGroupAdminViewControllerzqv::setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members) {
    m_members.clear();
    m_admins.clear();
    m_normalMembers.clear();
    for (const auto& member : members) {
        auto shared = std::make_shared<OVRINChatGroupMemberInfoModelzqv>(member);
        m_members.append(shared);
        if (member.roleId == 2)
            m_admins.append(shared);
        else if (member.roleId == 3)
            m_normalMembers.append(shared);
    }
    // The label and the grid do not exist before viewDidLoad, which picks up the lists stored
    // here.
    if (selectedLabel)
        selectedLabel->setText(headerText());
    if (collection)
        collection->reloadData();
}

// With 3 administrators in a group of 20 the counts read "(3/20)", the second being the whole
// member list, owner included. Before any members are known they read "(0/800)".
QString OVRINChatGroupAdminViewControllerzqv::headerText() const {
    const bool listed = !m_members.isEmpty();
    return QStringLiteral("%1(%2/%3)")
        .arg(NSLocalizedString(QStringLiteral("Chat_Group_Member_Admin")))
        .arg(m_admins.size())
        .arg(listed ? qint64(m_members.size()) : kUnsetAdminLimit);
}

// One tile per administrator, one to add while there is an ordinary member left and the limit is
// not reached, and one to remove while there is an administrator. With 2 administrators, a limit
// of 5 and ordinary members that makes 4; with no administrators only the add tile is left. The
// comparison is unsigned, so a negative limit would act as a very large one.
int OVRINChatGroupAdminViewControllerzqv::tileCount() const {
    const bool canAdd = !m_normalMembers.isEmpty() && quint64(m_admins.size()) < quint64(infoModel.adminLimitCount);
    return int(m_admins.size()) + (canAdd ? 1 : 0) + (m_admins.isEmpty() ? 0 : 1);
}

// The order is administrators, add, remove. The test for the add tile must stay the same as in
// tileCount, or the last tiles would get the wrong kind. Any index past the others counts as
// Remove, so callers keep it below tileCount().
OVRINChatGroupAdminViewControllerzqv::Tile OVRINChatGroupAdminViewControllerzqv::tileAt(int index) const {
    if (index < m_admins.size())
        return Tile::Admin;
    const bool canAdd = !m_normalMembers.isEmpty() && quint64(m_admins.size()) < quint64(infoModel.adminLimitCount);
    if (canAdd && index == m_admins.size())
        return Tile::Add;
    return Tile::Remove;
}

// Builds the card, grid and header from whatever setMembers has stored so far; the method makes no
// member request itself and only arranges for one on each notification.
void OVRINChatGroupAdminViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Chat_Group_Member_Admin")));
    view()->setBackgroundColor(adminPageColor());
    const double side = qj_shorterSide();
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);
    layout->setItemSize(QSizeF(OVRINChatGroupMemberCellzqv::itemSize()));
    layout->setMinimumLineSpacing(kAdminLineSpacing);
    // The 64 equals the card's margins of 12 and the grid's insets of 20, on both sides. On a
    // width of 375 that leaves 311; five tiles of 38 take 190, and the remaining 121 over four
    // gaps is 30.25, less 1 is 29.25. Tiles and gaps then need 307, so five fit in a row with 4 to
    // spare.
    layout->setMinimumInteritemSpacing(((side - 64) - kGridColumns * kGridItemWidth) / (kGridColumns - 1) - 1);
    layout->setSectionInset(QMarginsF(kAdminGridInset, 0, kAdminGridInset, 0));
    card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(kCardRadius);
    view()->addSubview(card);
    collection = new platform::CollectionView(layout, card);
    collection->setObjectName(QStringLiteral("adminGrid"));
    collection->setBackgroundColor(theme.backgroundColor);
    collection->registerCell(cellID<OVRINChatGroupMemberCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINChatGroupMemberCellzqv;
        cell->ovrin_build();
        return cell;
    });
    collection->setDataSource(this);
    collection->setDelegate(this);
    selectedLabel = new platform::Label(card);
    selectedLabel->setObjectName(QStringLiteral("adminHeader"));
    selectedLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupAdminPageSelectedLabelFont));
    selectedLabel->setTextColor(theme.titleColor);
    selectedLabel->setText(headerText());
    // Registered at the end, when the label and grid that the reply updates exist.
    platform::NotificationCenter::defaultCenter().addObserver(this, kMessageChatGroupMembersUpdateNotification,
                                                              [this](const platform::Notification&) { ovrin_requestMembers(); });
}

void OVRINChatGroupAdminViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad has made the views; the grid stands for the card and the
    // label, which are made along with it.
    if (!collection)
        return;
    const int top = view()->safeAreaInsets().top() + 6;
    const int bottom = view()->safeAreaInsets().bottom() + 6;
    card->setGeometry(kCardInset, top, view()->width() - 2 * kCardInset, std::max(0, view()->height() - top - bottom));
    selectedLabel->setGeometry(kAdminGridInset, 18, card->width() - kAdminGridInset, 20);
    // Ends the grid one corner radius above the card's bottom, so that its square corners do not
    // cover the card's round ones. A card 600 high gives a grid of 600 - 51 - 6 = 543.
    collection->setGeometry(0, kAdminGridHeader, card->width(), std::max(0, card->height() - kAdminGridHeader - kCardRadius));
}

void OVRINChatGroupAdminViewControllerzqv::ovrin_requestMembers() {
    chat_groups::requestMembers(groupId, {}, platform::guarded(this, [this](const OVRINResponseResultzqv& result,
                                                                            const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
        // When the request fails, the members already shown stay in place.
        if (result.isSuccess())
            setMembers(list);
    }));
}

int OVRINChatGroupAdminViewControllerzqv::numberOfItems(platform::CollectionView&, int) { return tileCount(); }

platform::CollectionViewCell* OVRINChatGroupAdminViewControllerzqv::cellForItem(platform::CollectionView& view, const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINChatGroupMemberCellzqv*>(view.dequeueReusableCell(cellID<OVRINChatGroupMemberCellzqv>(), path));
    const Tile tile = tileAt(path.row);
    if (tile == Tile::Admin) {
        cell->setModel(*m_admins.at(path.row));
        cell->setStyle(OVRINChatGroupMemberCellzqv::Style::Member);
    } else {
        // Empties the cell, which may have shown an administrator before it was reused for an add
        // or remove tile.
        cell->setModel(std::nullopt);
        cell->setStyle(tile == Tile::Add ? OVRINChatGroupMemberCellzqv::Style::Add : OVRINChatGroupMemberCellzqv::Style::Delete);
    }
    return cell;
}

// The range check is needed because tileAt would answer Remove for an index past the end and so
// open the picker.
void OVRINChatGroupAdminViewControllerzqv::tapTile(int index) {
    if (index < 0 || index >= tileCount())
        return;
    switch (tileAt(index)) {
    case Tile::Admin:
        OVRINChatGroupMemberInfoViewControllerzqv::pushForMember(this, infoModel, *m_admins.at(index), groupId);
        break;
    case Tile::Add:
        openPicker(true);
        break;
    case Tile::Remove:
        openPicker(false);
        break;
    }
}

void OVRINChatGroupAdminViewControllerzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) { tapTile(path.row); }

void OVRINChatGroupAdminViewControllerzqv::openPicker(bool add) {
    auto picker = std::make_shared<OVRINChatGroupAddAdminViewControllerzqv>();
    picker->add = add;
    // The picker gets this page's own member objects, not copies, so its ticks are left on them;
    // that is why its viewDidLoad clears the flags each time.
    picker->members = add ? m_normalMembers : m_admins;
    picker->groupId = groupId;
    m_picker = picker;
    // The wrapper gives the picker a navigation bar for its title and close button, and it is what
    // close() dismisses.
    auto navigation = std::make_shared<OVRINNavigationControllerzqv>(picker);
    navigation->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
    presentViewController(navigation, true);
}
