/*
 * Loads, prices and draws the rows of one category, and builds one such list for each category tab
 * of a pager. A page request goes out through m_paging and comes back in applyList, which merges
 * it into m_rows, reloads the table and asks for prices; the price answer fills the same row
 * objects and then writes the cache that viewDidLoad reads on the next opening. Socket ticks
 * change those objects between requests through m_symbols, a second list of the same pointers.
 * Lists are replaced only through setRows, which keeps both lists in the same order.
 */
#include "discover/screens/news/OVRINIntelligenceViewController.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsMetrics.h"
#include "discover/screens/news/OVRINIntelligenceListCell.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "discover/core/articles/OVRINIntelligenceNetServicezqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QHash>
#include <QUrl>

namespace hot_page_m = news_metrics::intelligence;

// ---- one category --------------------------------------------------------------------------

OVRINIntelligenceListViewController::OVRINIntelligenceListViewController(const QString& categoryCode)
    : m_categoryCode(categoryCode),
      m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               OVRINIntelligenceNetServicezqv::getHotTradeWithCategoryCode<OVRINHotTradeSymbolModelPtr>(
                                   m_categoryCode, true, page, hot_page_m::kPageSize, std::move(answer));
                           },
                       .waiting = kit::PagedList::Waiting::Nothing,
                       .show = [this](unsigned page, const OVRINResponseResultzqv& result) { applyList(result, page); }}) {}

// Undoes the registrations made in viewDidLoad. The notification center, the socket and the
// account manager were each handed this object's plain pointer, so all three must let go of it
// before it is destroyed.
OVRINIntelligenceListViewController::~OVRINIntelligenceListViewController() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// Rebuilds m_symbols together with m_rows, so index i names the same object in both. The tick
// handler finds a row's index in one list and uses it in the other; assigning m_rows anywhere else
// would make it redraw the wrong row.
void OVRINIntelligenceListViewController::setRows(const QList<OVRINHotTradeSymbolModelPtr>& rows) {
    m_rows = rows;
    m_symbols.clear();
    for (const OVRINHotTradeSymbolModelPtr& row : rows)
        m_symbols.append(row);
}

void OVRINIntelligenceListViewController::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    // Cached rows are taken in before the table is set up, because whether m_rows is empty decides
    // further down how the first load starts.
    if (const auto cached = marketTradingSignals(OVRINCacheManager::sharedManager())->cacheForKey(m_categoryCode))
        setRows(*cached);
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("intelligenceList"));
    table->setRowHeight(OVRINIntelligenceListCell::rowHeight());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINIntelligenceListCell>(table);
    ovrin_registeCellWithClass<OVRINIntelligenceListRankCell>(table);
    SkeletonConfiguration skeleton;
    skeleton.rowHeights = {OVRINIntelligenceListCell::rowHeight()};
    SkeletonPlaceholder::configure(table, skeleton);
    // The handlers go in before a refresh is started by code just below.
    m_paging.installRefreshHandlers();
    // With nothing cached the first load shows as a pull-down refresh; with cached rows on screen
    // page 1 is requested without that sign.
    if (m_rows.isEmpty())
        ovrin_startPullDownRefresh(table);
    else
        getListData();
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, platform::kAppWillEnterForegroundNotification,
                                                              [this](const platform::Notification&) { syncLatestPrice(); });
}

void OVRINIntelligenceListViewController::getListData() { m_paging.reload(); }

// Receives the answers to page requests from m_paging, for page 1 and for later pages alike. It
// doesn't write the cache itself: rows are stored once the price request it ends with has
// succeeded.
void OVRINIntelligenceListViewController::applyList(const OVRINResponseResultzqv& result, unsigned requestedPage) {
    platform::TableView* table = tableView();
    // The refresh and the skeleton end before the result is examined, so a failed request doesn't
    // leave them running.
    ovrin_stopPullDownRefresh(table);
    ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    hiddenSkeleton();
    // A failure leaves rows already listed as they are. The error page appears only when there is
    // nothing to show, and its retry asks for page 1 again.
    if (!result.isSuccess()) {
        if (m_rows.isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { getListData(); })));
        return;
    }
    const QList<OVRINHotTradeSymbolModelPtr> previous = m_rows;
    // Page 1 starts from an empty list and so replaces what was there, while a later page is added
    // behind it: with 20 rows held, a page 2 of 20 gives 40.
    QList<OVRINHotTradeSymbolModelPtr> rows = requestedPage == 1 ? QList<OVRINHotTradeSymbolModelPtr>() : m_rows;
    if (const auto* page = result.responseDataAs<QList<OVRINHotTradeSymbolModelPtr>>())
        rows.append(*page);
    if (!rows.isEmpty()) {
        // A symbol listed before keeps the direction its prices last moved in.
        QHash<QString, OVRINHotTradeSymbolModelPtr> before;
        for (const OVRINHotTradeSymbolModelPtr& row : previous)
            if (!before.contains(row->symbolCode))
                before.insert(row->symbolCode, row);
        for (const OVRINHotTradeSymbolModelPtr& row : rows) {
            // When a later page is added, the rows held before are the very same objects in both
            // lists, so they are skipped. Only a new object for a known symbol takes over the two
            // directions.
            if (const OVRINHotTradeSymbolModelPtr old = before.value(row->symbolCode); old && old != row) {
                row->askRiseType = old->askRiseType;
                row->bidRiseType = old->bidRiseType;
            }
        }
        // A list with rows no longer shows the empty or failed state of an earlier load.
        ovrin_dismissLoadingView(view());
    }
    // The table's data methods read m_rows, so the new rows must be in place before reloadData.
    setRows(rows);
    if (rows.isEmpty())
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::emptyConfig([] {}));
    table->reloadData();
    syncLatestPrice();
}

// Asks for the prices of all listed symbols in one request, with the codes joined by commas, such
// as "A,B,C" for three rows. The rows are then changed in place, so m_symbols sees the new prices
// too.
void OVRINIntelligenceListViewController::syncLatestPrice() {
    QStringList codes;
    for (const OVRINHotTradeSymbolModelPtr& row : std::as_const(m_rows))
        codes.append(row->symbolCode);
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelPtr>(
        codes.join(u','), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            platform::TableView* table = tableView();
            if (result.isSuccess()) {
                if (const auto* prices = result.responseDataAs<QList<OVRINSymbolModelPtr>>()) {
                    for (const OVRINSymbolModelPtr& price : *prices) {
                        // Prices are matched by symbol code and not by position, since m_rows may
                        // have been replaced or extended between the request and its answer. A
                        // price whose symbol is no longer listed finds no row and is dropped.
                        for (const OVRINHotTradeSymbolModelPtr& row : std::as_const(m_rows)) {
                            if (row->symbolCode != price->symbolCode)
                                continue;
                            row->syncAsk(price->ask, price->bid, price->tradeOpen);
                            row->tickSize = price->tickSize;
                            break;
                        }
                    }
                }
                if (table)
                    table->reloadData();
                // Stores the whole list with its fresh prices under the key viewDidLoad reads.
                // After two pages of 20, all 40 rows come back from the cache.
                marketTradingSignals(OVRINCacheManager::sharedManager())->setCache(m_rows, m_categoryCode);
            } else {
                UIViewHud::showHUDMessage(result.responseMessage);
            }
            if (table)
                ovrin_dismissLoadingView(table);
        }));
}

// Applies one tick to the row objects and redraws at most one cell instead of the whole table. The
// helper returns the symbol it updated, or null when the tick concerns none of this list's
// symbols.
void OVRINIntelligenceListViewController::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    const OVRINSymbolModelPtr moved = OVRINQuotationUtilzqv::ovrin_syncLatestQuotation(&quotation, m_symbols);
    if (!moved)
        return;
    moved->t = quotation.t;
    const int index = int(m_symbols.indexOf(moved));
    if (index < 0 || !isViewLoaded())
        return;
    // A row without a cell at the moment needs no drawing: its object already holds the new price,
    // and cellForRow reads that object when the row next comes into view.
    if (auto* cell = dynamic_cast<OVRINIntelligenceListCell*>(tableView()->cellForRow(platform::IndexPath(0, index))))
        cell->setSymbolModel(m_rows.at(index));
}

// Only the prices are fetched again for the new account; the rows and their order stay as they
// are.
void OVRINIntelligenceListViewController::ovrin_onMTAccountManagerCurrentAccountChanged() { syncLatestPrice(); }

// Draws the rows again without a request. The position list passed in isn't read here.
void OVRINIntelligenceListViewController::ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>&) {
    if (isViewLoaded())
        tableView()->reloadData();
}

int OVRINIntelligenceListViewController::numberOfSections(platform::TableView&) { return 1; }

int OVRINIntelligenceListViewController::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

platform::TableViewCell* OVRINIntelligenceListViewController::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINHotTradeSymbolModelPtr row = m_rows.value(path.row);
    // Rows 0, 1 and 2 use the rank cell, which is given the rank counted from zero; row 3 is the
    // first plain one.
    if (path.row < 3) {
        auto* cell = static_cast<OVRINIntelligenceListRankCell*>(table.dequeueReusableCell(cellID<OVRINIntelligenceListRankCell>(), path));
        cell->setSymbolModel(row);
        cell->setRank(path.row);
        return cell;
    }
    auto* cell = static_cast<OVRINIntelligenceListCell*>(table.dequeueReusableCell(cellID<OVRINIntelligenceListCell>(), path));
    cell->setSymbolModel(row);
    return cell;
}

double OVRINIntelligenceListViewController::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINIntelligenceListCell::rowHeight();
}

void OVRINIntelligenceListViewController::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // value() gives a null pointer for an index outside the list, so such a tap ends here.
    const OVRINHotTradeSymbolModelPtr row = m_rows.value(path.row);
    if (!row)
        return;
    // The code is percent-encoded because it becomes a query value: a code such as "A&B" is sent
    // as "A%26B" and isn't cut off at the ampersand.
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/quotation/detail?symbolCode=%1")
                                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(row->symbolCode))),
                                  nullptr);
}

// ---- the pager -----------------------------------------------------------------------------

OVRINIntelligenceViewController::OVRINIntelligenceViewController() = default;

OVRINIntelligenceViewController::~OVRINIntelligenceViewController() = default;

void OVRINIntelligenceViewController::viewWillAppear(bool animated) {
    OVRINMarketCategoryPagerzqv::viewWillAppear(animated);
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    // An empty title list means no categories have arrived yet, so each appearance asks again
    // until there are some. listDidAppear makes the same check when the page is shown by a pager.
    if (titleArray.isEmpty())
        getCategoryList();
}

void OVRINIntelligenceViewController::listDidAppear() {
    if (titleArray.isEmpty())
        getCategoryList();
}

platform::ViewController::Ptr OVRINIntelligenceViewController::makeCategoryPage(const QString& categoryCode) {
    return std::make_shared<OVRINIntelligenceListViewController>(categoryCode);
}

// Null when the index is out of range or when the page there is of another type.
std::shared_ptr<OVRINIntelligenceListViewController> OVRINIntelligenceViewController::listPage(int index) const {
    return std::dynamic_pointer_cast<OVRINIntelligenceListViewController>(childArray.value(index));
}

platform::ScrollView* OVRINIntelligenceViewController::ovrin_nestContentScrollView() {
    auto* host = qobject_cast<OVRINCommonPagerViewControllerzqv*>(parentViewController());
    return host && host->pager() ? host->pager()->listContainerScrollView() : nullptr;
}

