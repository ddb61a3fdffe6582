/*
 * Drives the two history lists, closed deals and fund flow, on top of HistoryPagedList. Each
 * constructor names the row's model, and viewDidLoad() registers the cells and then binds the
 * table to its state in AccountHistory; the table callbacks afterwards read rows back through
 * rowModel(). The closed-deal list also works with the shared unread manager: a deal's id is
 * compared with the last one read, and a pull moves that mark forward. Row height and cell kind
 * are chosen in separate methods from the same loss-protection test and have to stay in step.
 */
#include "trade/screens/history/OVRINHistoryLists.h"

#include "trade/core/deals/AccountHistory.h"
#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "trade/screens/dealdetail/OVRINClosePositionDetailViewControllerzqv.h"
#include "trade/screens/history/OVRINCapitalListTableViewCellzqv.h"
#include "trade/screens/history/OVRINClosePositionTableViewCellzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/list/UITableView+Register.h"

#include <QPointer>

namespace {

namespace style = history_style;

// The Markets tab of the root tab bar.
constexpr int kHistoryMarketsTabTag = 100;

} // namespace

// ---- closed deals ----------------------------------------------------------------------------

OVRINClosePositionViewControllerzqv::OVRINClosePositionViewControllerzqv() {
    setRowModel<OVRINTradeClosePositionModelzqv>();
}

OVRINClosePositionViewControllerzqv::~OVRINClosePositionViewControllerzqv() {
    // The observer added in viewDidLoad() captures this object directly, so it must be gone before
    // the object is, or a later notification would reach a destroyed list.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINClosePositionViewControllerzqv::viewDidLoad() {
    HistoryPagedList::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    ovrin_registeCellWithClass<OVRINClosePositionTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINClosePositionUnreadTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINClosePositionProtectionTableViewCellzqv>(table);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kClosePositionChangedNotification, [this](const platform::Notification&) { ovrin_handClosePositionChanged(); });
    // Comes after the cells are registered, since it binds the table and asks for the first
    // refresh, after which rows may be drawn. The skeleton uses the plain row's 82 points, even if
    // some of the deals that follow are 105 high.
    setUpPagedTable(QStringLiteral("closedDealList"), style::kDealRowHeight, AccountHistory::shared().deals());
}

// A pull counts as having read what is on screen, so the unread state is cleared before the list
// is fetched again. loadListData() does not pass through here, so merely showing the list leaves
// the dots in place.
void OVRINClosePositionViewControllerzqv::pullToRefresh() {
    OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    unread.setHaveUnread(false);
    const QList<OVRINTradeClosePositionModelzqv> shown = deals();
    // The first row's id becomes the mark. If it is 120, deal 120 and those with lower ids stop
    // being unread, and a deal 121 brought by the refresh shows as unread. With no rows held, the
    // old mark stays.
    if (!shown.isEmpty())
        unread.setLastReadId(shown.first().dealId);
    HistoryPagedList::pullToRefresh();
}

void OVRINClosePositionViewControllerzqv::ovrin_handClosePositionChanged() {
    // The notification can arrive before the page has been opened, when there is no table to
    // redraw. Otherwise the rows already held are drawn again, with height, cell kind and unread
    // dot worked out anew; nothing is fetched here.
    if (platform::TableView* table = isViewLoaded() ? tableView() : nullptr)
        table->reloadData();
}

OVRINPageLoadConfigzqv::Ptr OVRINClosePositionViewControllerzqv::emptyConfig() {
    // The button's action is guarded by this list, as the overlay's config may hold the action
    // longer than the list lives.
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig(
        platform::guarded(this, [this] { ovrin_selectRootTabBarWithItemTag(kHistoryMarketsTabTag); }));
    empty->buttonTitle = NSLocalizedString(QStringLiteral("Empty_Btn_OpenPosition"));
    return empty;
}

QList<OVRINTradeClosePositionModelzqv> OVRINClosePositionViewControllerzqv::deals() {
    return rowsAs<OVRINTradeClosePositionModelzqv>();
}

bool OVRINClosePositionViewControllerzqv::isUnread(const OVRINTradeClosePositionModelzqv& deal) {
    const OVRINClosePositionUnreadManager& unread = OVRINClosePositionUnreadManager::sharedManager();
    // All three conditions must hold. While no last-read id is known nothing counts as unread, so
    // a new user's whole history is not dotted. The comparison is strict: with a mark of 100, deal
    // 100 is read and deal 101 is unread if its own flags allow it.
    return unread.lastReadKnown() && deal.dealId > unread.lastReadId() && deal.u_show_unread_flags();
}

double OVRINClosePositionViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    const auto* deal = rowModel<OVRINTradeClosePositionModelzqv>(path.row);
    // The same test picks the protection cell in cellForRow(). If the two differed, a protection
    // row would get 82 points though its price line alone ends at 87. A row without a model gets
    // the plain height.
    return deal && deal->hasLossProtectionMark() ? OVRINClosePositionProtectionTableViewCellzqv::rowHeight()
                                                 : OVRINClosePositionTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINClosePositionViewControllerzqv::cellForRow(platform::TableView& table,
                                                                         const platform::IndexPath& path) {
    const auto* deal = rowModel<OVRINTradeClosePositionModelzqv>(path.row);
    if (!deal)
        return nullptr;
    const bool unread = isUnread(*deal);
    QString identifier = cellID<OVRINClosePositionTableViewCellzqv>();
    // Loss protection is tested before unread, so a deal that is both gets the protection cell and
    // shows its unread state through that cell's own dot. The unread cell is for deals without the
    // mark.
    if (deal->hasLossProtectionMark())
        identifier = cellID<OVRINClosePositionProtectionTableViewCellzqv>();
    else if (unread)
        identifier = cellID<OVRINClosePositionUnreadTableViewCellzqv>();
    // Both variants derive from this class, so one cast covers all three identifiers and the deal
    // is set in one place.
    auto* cell = qobject_cast<OVRINClosePositionTableViewCellzqv*>(table.dequeueReusableCell(identifier, path));
    if (!cell)
        return nullptr;
    cell->setClosePositionModel(*deal);
    if (auto* protection = qobject_cast<OVRINClosePositionProtectionTableViewCellzqv*>(cell))
        protection->messageButton()->setHidden(!unread);
    return cell;
}

void OVRINClosePositionViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const auto* deal = rowModel<OVRINTradeClosePositionModelzqv>(path.row);
    if (!deal)
        return;
    // The page is built from the deal itself and not from the pointer, which leads into the list's
    // row array and is good only while that array is unchanged.
    auto page = std::make_shared<OVRINClosePositionDetailViewControllerzqv>(*deal);
    page->setHidesBottomBarWhenPushed(true);
    platform::NavigationController* nav = navigationController();
    // A list shown inside a pager may have no navigation controller of its own, so the app's
    // current one is used instead. If there is none either, the tap has no further effect.
    if (!nav)
        nav = CommonKit::currentNavigationViewController();
    if (nav)
        nav->pushViewController(page, true);
}

// ---- fund flow -----------------------------------------------------------------------------

OVRINCapitalFlowViewControllerzqv::OVRINCapitalFlowViewControllerzqv() { setRowModel<OVRINCapitalFlowModelzqv>(); }

void OVRINCapitalFlowViewControllerzqv::viewDidLoad() {
    HistoryPagedList::viewDidLoad();
    platform::TableView* table = tableView();
    table->setRowHeight(style::kFlowRowHeight);
    ovrin_registeCellWithClass<OVRINCapitalListTableViewCellzqv>(table);
    // The same height goes to the skeleton, to the table and to heightForRow(), so the rows do not
    // jump when the real ones replace the placeholders.
    setUpPagedTable(QStringLiteral("fundFlowList"), style::kFlowRowHeight, AccountHistory::shared().flows());
}

OVRINPageLoadConfigzqv::Ptr OVRINCapitalFlowViewControllerzqv::emptyConfig() {
    return OVRINPageLoadConfigzqv::ovrin_noPositionConfig();
}

QList<OVRINCapitalFlowModelzqv> OVRINCapitalFlowViewControllerzqv::flows() {
    return rowsAs<OVRINCapitalFlowModelzqv>();
}

double OVRINCapitalFlowViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return style::kFlowRowHeight;
}

platform::TableViewCell* OVRINCapitalFlowViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINCapitalListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINCapitalListTableViewCellzqv>(), path));
    const auto* flow = rowModel<OVRINCapitalFlowModelzqv>(path.row);
    if (cell && flow)
        cell->setCapitalFlowModel(*flow);
    return cell;
}
