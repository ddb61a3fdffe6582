/*
 * Loads a category's symbols page by page and keeps them on screen through refreshes, failures and
 * changes of visibility. Pull-downs, scrolling and header choices all end in m_paging, whose
 * callbacks send the request and pass the answer to applyPage. That replaces or extends the rows
 * and starts a price sync, and a successful sync writes the cache that viewDidLoad reads next
 * time. m_pageInFlight ties these paths together: it holds back the next page during a first-page
 * load and spares a second price sync.
 */
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "market/core/manager/MarketCaches.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/screens/quotes/OVRINSymbolListSectionShareHeaderzqv.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/UIView+PageLoad.h"

#include <QStringList>

namespace {

namespace list_metrics = quotes_metrics::list;

} // namespace

// The paging callbacks use the other members through this. m_paging is declared last, so it is
// built after them and destroyed before them; keep that order.
OVRINSymbolListViewControllerzqv::OVRINSymbolListViewControllerzqv(const QString& categoryCode)
    : m_categoryCode(categoryCode), m_isShare(categoryCode == kShareCategory),
      m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               // The skeleton is only for an empty list; cached or earlier rows
                               // stay visible while the request runs.
                               if (symbols().isEmpty())
                                   showSkeleton();
                               // Set before the request goes out, so that even an immediate answer
                               // finds it set and clears it.
                               m_pageInFlight = page;
                               OVRINQuotationNetService::getSymbolListWithCategoryCode<OVRINSymbolModelPtr>(
                                   m_categoryCode, QString(), m_industryCode, m_orderByFiled, page, list_metrics::kPageSize,
                                   std::move(answer));
                           },
                       .waiting = kit::PagedList::Waiting::Nothing,
                       .show =
                           [this](unsigned page, const OVRINResponseResultzqv& result) {
                               // Cleared before the rows change, so that a load for the next page
                               // set off by applying them isn't refused by loadMore.
                               m_pageInFlight.reset();
                               applyPage(result, page);
                           }}) {}

void OVRINSymbolListViewControllerzqv::viewDidLoad() {
    LiveQuoteListPage::viewDidLoad();
    // Cached rows go in before the table is set up, and they decide below whether the first load
    // shows a pull-down or runs quietly behind the rows.
    if (std::optional<QList<OVRINSymbolModelPtr>> cached =
            OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->cacheForKey(m_categoryCode))
        symbolList() = *cached;

    if (m_isShare) {
        auto* share = new OVRINSymbolListSectionShareHeaderzqv;
        share->industryBlock = [this](const QString& industry) {
            m_industryCode = industry;
            reloadFirstPage();
        };
        share->filterBlock = [this](const QString& sortKey) {
            m_orderByFiled = sortKey;
            reloadFirstPage();
        };
        installHeader(share, OVRINSymbolListSectionShareHeaderzqv::viewHeight());
    } else {
        installHeader(new OVRINSymbolListSectionHeaderzqv, OVRINSymbolListSectionHeaderzqv::viewHeight());
    }

    setUpLiveTable();
    platform::TableView* table = tableView();
    table->setTableFooterView(new platform::View);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { m_paging.reload(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadMore(); }));

    ovrin_reload();
    if (symbols().isEmpty())
        ovrin_startPullDownRefresh(table);
    else
        getListData();
    startListening();
}

// Can run before the table exists, and then does nothing; viewDidLoad calls it again once the
// table is set up. Outside grid style the table starts below the header. In grid style it starts
// at 62 under the stock header and at 0 otherwise.
void OVRINSymbolListViewControllerzqv::ovrin_reload() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    const QuoteListStyle style = listStyle();
    table->setRowHeight(quote_rows::rowHeightForStyle(style));
    double top = headerView() ? headerView()->height() : 0;
    if (style == QuoteListStyle::Grid)
        top = m_isShare ? list_metrics::kGridTopUnderShareHeader : 0;
    placeTable(top);
}

// The header callbacks store the new sort or industry before calling this, so the choice is kept
// even when there is no table yet.
void OVRINSymbolListViewControllerzqv::reloadFirstPage() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    // A pull-down already running would not start again: the new choice asks at once and
    // takes over from the request under way.
    platform::RefreshHeader* header = platform::RefreshHeader::of(table);
    if (header && header->isRefreshing()) {
        m_paging.reload();
        return;
    }
    // The request itself is sent by the pull-down handler that viewDidLoad installed.
    ovrin_startPullDownRefresh(table);
}

void OVRINSymbolListViewControllerzqv::loadMore() {
    // The next page of a list that the first page is about to replace would be stale.
    if (m_pageInFlight == 1u) {
        // No request follows on this path, so the footer has to be ended by hand.
        if (platform::RefreshFooter* footer = platform::RefreshFooter::of(tableView()))
            footer->endRefreshing();
        return;
    }
    m_paging.loadMore();
}

void OVRINSymbolListViewControllerzqv::getListData() { m_paging.load(pageNo()); }

void OVRINSymbolListViewControllerzqv::applyPage(const OVRINResponseResultzqv& result, unsigned page) {
    platform::TableView* table = tableView();
    ovrin_stopPullDownRefresh(table);
    ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    hiddenSkeleton();
    // A failed load keeps the rows already shown. The error page appears only when there are none,
    // and its retry goes through getListData.
    if (!result.isSuccess()) {
        if (symbols().isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(
                                                 platform::guarded(this, [this] { getListData(); })));
        return;
    }
    // Page 1 starts from an empty list and so drops the old rows; later pages are added to what is
    // there. With 20 symbols per page, page 3 turns 40 rows into up to 60.
    QList<OVRINSymbolModelPtr> rows = page == 1 ? QList<OVRINSymbolModelPtr>() : symbols();
    if (const auto* list = result.responseDataAs<QList<OVRINSymbolModelPtr>>())
        rows.append(*list);
    // The symbols are replaced before the redraw and the price sync, so both work on the new rows.
    replaceSymbols(std::move(rows));
    reloadRows();
    syncLatestPrice();
}

// A failed price answer leaves the earlier cache entry alone. The key is the category code, the
// same one viewDidLoad reads with.
void OVRINSymbolListViewControllerzqv::priceAnswerApplied(bool success) {
    if (success)
        OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->setCache(symbols(), m_categoryCode);
}

void OVRINSymbolListViewControllerzqv::ovrin_sg_onPageControllerIsVisableChanged(bool visible) {
    const bool changed = !m_visibilityReported || m_isVisable != visible;
    // The report is stored before the early return, so isOutOfSight() is right even when the view
    // isn't loaded yet. Repeated reports of the same state redraw nothing.
    m_visibilityReported = true;
    m_isVisable = visible;
    if (!changed || !visible || !isViewLoaded())
        return;
    // The rows missed the ticks while out of sight; their symbols did not.
    reloadRows();
    // A page load under way syncs the prices when it answers.
    if (!m_pageInFlight)
        syncLatestPrice();
}
