/*
 * Shows one tracking list and picks its requests, cells, row heights and lock panel by tracking
 * type. viewDidLoad turns the type string into m_uType, and the later branches depend on that
 * value. List requests go through m_paging, whose answers reach applyList, which also writes the
 * rows to the cache. Rows come from dataSourceArray; while the list is locked its leading items
 * are left out, so a row number and an item number differ by a fixed offset. An account change
 * swaps the table header and reloads the rows, without a new request.
 */
#include "market/screens/quotes/tracking/OVRINQuotationTrackingListViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingFluctuationListCellzqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingHeaderViewzqv.h"
#include "market/core/aitracking/OVRINTrackingNetServicezqv.h"
#include "market/screens/quotes/tracking/OVRINTrackingRiseFallListCellzqv.h"
#include "market/screens/quotes/tracking/TrackingMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/DemoAccountLockedEntry.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

using TrackingType = OVRINTrackingManagerzqv::TrackingType;

namespace {

// These two types ask for the categories first and send the chosen code with the list request; the
// other types send an empty one.
bool filtersByCategory(TrackingType type) { return type == TrackingType::RiseTop || type == TrackingType::FallTop; }

} // namespace

OVRINQuotationTrackingListViewControllerzqv::OVRINQuotationTrackingListViewControllerzqv(const QString& type)
    : m_type(type),
      m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               // The type is read when a request runs, not when the page is built:
                               // at construction m_uType is still Unknown.
                               if (m_uType == TrackingType::MarketFluctuation) {
                                   platform::NotificationCenter::defaultCenter().post(kMarketFluctuationHideNotification);
                                   OVRINTrackingNetServicezqv::ovrin_getmarketFluctuationListWithPageNo<OVRINTrackingListModelPtr>(
                                       page, tracking_metrics::kFluctuationPageSize, std::move(answer));
                                   return;
                               }
                               // No page number is sent here, so asking for a further page would
                               // only repeat the same request. That is why loading more is kept to
                               // the fluctuation list.
                               OVRINTrackingNetServicezqv::ovrin_getAIListWithType<OVRINTrackingListModelPtr>(
                                   m_type, filtersByCategory(m_uType) ? m_category : QString(), std::move(answer));
                           },
                       .waiting = kit::PagedList::Waiting::Nothing,
                       .show = [this](unsigned, const OVRINResponseResultzqv& result) { applyList(result); }}) {
    setRowModel<OVRINTrackingListModelPtr>();
}

OVRINQuotationTrackingListViewControllerzqv::~OVRINQuotationTrackingListViewControllerzqv() {
    // Pairs with addDelegate in viewDidLoad, so an account change cannot call into a destroyed
    // page.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// The pointer form of any_cast gives null for a row of another type, and that row is skipped.
// numberOfRows counts dataSourceArray while cellForRow indexes this list, so the two agree only as
// long as every row holds an OVRINTrackingListModelPtr.
QList<OVRINTrackingListModelPtr> OVRINQuotationTrackingListViewControllerzqv::items() const {
    QList<OVRINTrackingListModelPtr> list;
    // dataSourceArray() is called on a non-const object, hence the cast; as_const then keeps the
    // loop from detaching the list.
    auto* self = const_cast<OVRINQuotationTrackingListViewControllerzqv*>(this);
    for (const std::any& row : std::as_const(self->dataSourceArray()))
        if (const auto* item = std::any_cast<OVRINTrackingListModelPtr>(&row))
            list.append(*item);
    return list;
}

void OVRINQuotationTrackingListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    m_category = QStringLiteral("");
    // Cached rows go in before any request starts. They can be drawn at once, and
    // ovrin_requestCategoryList finds the array filled and leaves the skeleton out.
    if (const auto cached = OVRINCacheManager::sharedManager().get(kMarketsAITrackingListCache)->cacheForKey(m_type))
        for (const OVRINTrackingListModelPtr& item : *cached)
            dataSourceArray().append(item);
    // Has to precede the scrolling setup, the choice of the first request and the lock check
    // below, which all read m_uType.
    m_uType = OVRINTrackingManagerzqv::typeWithString(m_type);

    m_headerView = new OVRINTrackingHeaderViewzqv(m_type);
    m_headerView->categoryBlock = [this](const QString& code) {
        m_category = code;
        ovrin_requestTrackingList();
    };
    ovrin_add(view(), m_headerView);
    // The height is read once and copied into the layout, so the table keeps this top offset if
    // the header's height changes later.
    const double headerHeight = m_headerView->height();
    platform::TableView* table = tableView();
    ovrin_remakeLayouts(table, [headerHeight](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(headerHeight);
    });
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    ovrin_registeCellWithClass<OVRINTrackingFluctuationListCellzqv>(table);
    ovrin_registeCellWithClass<OVRINTrackingRiseFallListCellzqv>(table);
    ovrin_registeCellWithClass<OVRINTrackingContinueListCellzqv>(table);
    ovrin_registeCellWithClass<OVRINTrackingTradeVolumeListCellzqv>(table);
    ovrin_registeCellWithClass<OVRINBaseTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINTrackingRecentListCell>(table);
    SkeletonConfiguration skeleton;
    skeleton.rowHeights = {OVRINTrackingFluctuationListCellzqv::rowHeight()};
    SkeletonPlaceholder::configure(table, skeleton);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { m_paging.reload(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
                                              if (m_uType == TrackingType::MarketFluctuation)
                                                  m_paging.loadMore();
                                          }));
    // Set after m_uType is known. The handler above checks the type as well, so loadMore runs for
    // the fluctuation list alone.
    ovrin_enableInfiniteScrollinginging(table, m_uType == TrackingType::MarketFluctuation);

    // The filtered types need a category code before their list makes sense, so setCategories
    // starts the list request for them. The others ask for the list directly.
    if (filtersByCategory(m_uType))
        ovrin_requestCategoryList();
    else
        ovrin_requestTrackingList();
    // The accounts the trading-account manager holds decide the lock panel; it tells of
    // every change, signing in and out included.
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    // Sets the header for the accounts held right now; the delegate call covers only what changes
    // from here on.
    ovrin_onMTAccountManagerCurrentAccountChanged();
}

void OVRINQuotationTrackingListViewControllerzqv::ovrin_requestCategoryList() {
    // With cached rows present they stay visible while the categories load.
    if (dataSourceArray().isEmpty())
        showSkeleton();
    OVRINTrackingNetServicezqv::ovrin_getCategoryListWithModelClass<OVRINCategoryModelzqv>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Comes before the success check so that a failed answer also takes the skeleton away.
            hiddenSkeleton();
            if (!result.isSuccess())
                return; // the chips stay as they were; the list shows its own state
            // A payload of another type gives null, which is passed on as an empty list and so
            // changes nothing.
            const auto* categories = result.responseDataAs<QList<OVRINCategoryModelzqv>>();
            setCategories(categories ? *categories : QList<OVRINCategoryModelzqv>{});
        }));
}

// Selects the first category and asks for its list. An empty answer keeps the present chips and
// code and starts no request.
void OVRINQuotationTrackingListViewControllerzqv::setCategories(const QList<OVRINCategoryModelzqv>& categories) {
    if (categories.isEmpty())
        return;
    m_categories = categories;
    m_headerView->setCategoryDataSource(categories);
    // Must be set before the request, because the request reads m_category as it is sent.
    m_category = categories.first().categoryCode;
    ovrin_requestTrackingList();
}

void OVRINQuotationTrackingListViewControllerzqv::ovrin_requestTrackingList() { m_paging.reload(); }

void OVRINQuotationTrackingListViewControllerzqv::applyList(const OVRINResponseResultzqv& result) {
    // The base class handles the result first and items() is read afterwards, so the cache gets
    // the rows as they stand after this answer. The callback passed along asks for page 1 again.
    ovrin_handleResponseResult(result, platform::guarded(this, [this] { ovrin_requestTrackingList(); }));
    const QList<OVRINTrackingListModelPtr> list = items();
    // An empty list is not written, so the last filled one remains for the next opening.
    if (!list.isEmpty())
        OVRINCacheManager::sharedManager().get(kMarketsAITrackingListCache)->setCache(list, m_type);
}

bool OVRINQuotationTrackingListViewControllerzqv::isLocked() const {
    return m_uType == TrackingType::MarketFluctuation && !OVRINTradeAccountManagerzqv::shardManager().liveAccount();
}

// m_lockView can outlive an unlock because it is kept for reuse, so the lock state is tested
// rather than the pointer.
platform::View* OVRINQuotationTrackingListViewControllerzqv::lockView() const { return isLocked() ? m_lockView.data() : nullptr; }

void OVRINQuotationTrackingListViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    if (isLocked()) {
        // The panel is made at the first lock and reused. Should the table destroy it, the
        // QPointer turns null and the next lock makes a new one.
        if (!m_lockView)
            m_lockView = demo_account_locked::make();
        table->setTableHeaderView(m_lockView ? m_lockView.data() : new platform::View);
    } else {
        table->setTableHeaderView(new platform::View);
    }
    // The row count and the item offset both depend on isLocked, so the rows have to be read again
    // even though the items are the same.
    table->reloadData();
}

// Maps a table row to its item. With five items locked, row 0 is item 5 and row 3 is item 8;
// unlocked, the numbers are equal.
int OVRINQuotationTrackingListViewControllerzqv::itemIndexOfRow(int row) const {
    return isLocked() ? row + tracking_metrics::kLockedItems : row;
}

int OVRINQuotationTrackingListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINQuotationTrackingListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    const int count = int(dataSourceArray().size());
    // With five locked, 20 items give 15 rows. Three items would give -2, which max turns into 0.
    return isLocked() ? std::max(0, count - tracking_metrics::kLockedItems) : count;
}

platform::TableViewCell* OVRINQuotationTrackingListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                 const platform::IndexPath& path) {
    // value() gives a null pointer for an index past the end, so the cells' setModel has to cope
    // with null.
    const OVRINTrackingListModelPtr item = items().value(itemIndexOfRow(path.row));
    switch (m_uType) {
    case TrackingType::MarketFluctuation: {
        auto* row = static_cast<OVRINTrackingFluctuationListCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINTrackingFluctuationListCellzqv>(), path));
        row->setModel(item);
        // The first row has no line above its dot and the last none below, so the timeline starts
        // and ends at a dot. The last row is found from numberOfRows, which already leaves out
        // locked items: of 15 rows it is row 14. A single row shows neither line.
        row->handleTopLine(path.row != 0);
        row->ovrin_handleBottomLine(path.row != numberOfRows(table, path.section) - 1);
        return row;
    }
    case TrackingType::RiseTop:
    case TrackingType::FallTop:
    case TrackingType::VolumeTop:
    case TrackingType::ContinueRiseFall: {
        const QString identifier = m_uType == TrackingType::VolumeTop ? cellID<OVRINTrackingTradeVolumeListCellzqv>()
                                   : m_uType == TrackingType::ContinueRiseFall ? cellID<OVRINTrackingContinueListCellzqv>()
                                                                               : cellID<OVRINTrackingRiseFallListCellzqv>();
        // One cast serves three cell classes, which holds only while the volume and continue cells
        // derive from OVRINTrackingRiseFallListCellzqv. static_cast does not check this at run
        // time.
        auto* row = static_cast<OVRINTrackingRiseFallListCellzqv*>(table.dequeueReusableCell(identifier, path));
        row->setModel(item);
        return row;
    }
    case TrackingType::RecentHigh:
    case TrackingType::RecentLow: {
        auto* row = static_cast<OVRINTrackingRecentListCell*>(table.dequeueReusableCell(cellID<OVRINTrackingRecentListCell>(), path));
        row->setModel(item);
        return row;
    }
    case TrackingType::Unknown:
        break;
    }
    return table.dequeueReusableCell(cellID<OVRINBaseTableViewCellzqv>(), path);
}

// Has to group the types as cellForRow does, or a cell gets another cell's height. The volume and
// continue cells share the rise/fall height.
double OVRINQuotationTrackingListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    switch (m_uType) {
    case TrackingType::MarketFluctuation:
        return OVRINTrackingFluctuationListCellzqv::rowHeight();
    case TrackingType::RiseTop:
    case TrackingType::FallTop:
    case TrackingType::VolumeTop:
    case TrackingType::ContinueRiseFall:
        return OVRINTrackingRiseFallListCellzqv::rowHeight();
    case TrackingType::RecentHigh:
    case TrackingType::RecentLow:
        return OVRINTrackingRecentListCell::rowHeight();
    case TrackingType::Unknown:
        break;
    }
    return OVRINBaseTableViewCellzqv::rowHeight();
}

void OVRINQuotationTrackingListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // Goes through the same offset as cellForRow, so a tap opens the symbol drawn in that row even
    // while the list is locked. A row without an item opens nothing.
    if (const OVRINTrackingListModelPtr item = items().value(itemIndexOfRow(path.row)))
        OVRINQuotationUtilzqv::ovrin_pushQuotationDetailWithParams({{QStringLiteral("symbolCode"), item->symbol}});
}
