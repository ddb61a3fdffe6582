#include "market/quotes/OVRINSymbolListViewControllerzqv.h"

#include "app/cache/OVRINCacheManager.h"
#include "market/manager/MarketCaches.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/manager/OVRINQuotationNetService.h"
#include "market/quotes/OVRINSymbolListSectionShareHeaderzqv.h"
#include "market/quotes/QuotesMetrics.h"
#include "market/quotes/rows/QuoteRows.h"
#include "market/socket/OVRINQuotationSocketzqv.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/RefreshControl.h"
#include "platform/ui/list/TableView.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QHash>
#include <QStringList>

namespace {

namespace list_metrics = quotes_metrics::list;

// Client-side state of a symbol that survives a reload of its row: the colours of its
// last moves and an open fold-out.
struct CarriedRowState {
    qint64 askRiseType = 0;
    qint64 bidRiseType = 0;
    bool unFold = false;
};

} // namespace

OVRINSymbolListViewControllerzqv::OVRINSymbolListViewControllerzqv(const QString& categoryCode)
    : m_categoryCode(categoryCode), m_isShare(categoryCode == kShareCategory) {}

OVRINSymbolListViewControllerzqv::~OVRINSymbolListViewControllerzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

OVRINSymbolListSectionHeaderzqv* OVRINSymbolListViewControllerzqv::headerView() const { return m_headerView; }

QuoteListStyle OVRINSymbolListViewControllerzqv::listStyle() const {
    return OVRINQuotationSettingManagerzqv::shared().listStyle;
}

void OVRINSymbolListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    if (std::optional<QList<OVRINSymbolModelPtr>> cached =
            OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->cacheForKey(m_categoryCode))
        m_symbols = *cached;

    const double width = qj_shorterSide();
    OVRINSymbolListSectionHeaderzqv* header = nullptr;
    if (m_isShare) {
        auto* share = new OVRINSymbolListSectionShareHeaderzqv;
        share->setFrame(QRect(0, 0, int(width), int(OVRINSymbolListSectionShareHeaderzqv::viewHeight())));
        share->industryBlock = [this](const QString& industry) {
            m_industryCode = industry;
            reloadFirstPage();
        };
        share->filterBlock = [this](const QString& sortKey) {
            m_orderByFiled = sortKey;
            reloadFirstPage();
        };
        header = share;
    } else {
        header = new OVRINSymbolListSectionHeaderzqv;
        header->setFrame(QRect(0, 0, int(width), int(OVRINSymbolListSectionHeaderzqv::viewHeight())));
    }
    header->ovrin_build();
    view()->insertSubview(header, 0);
    m_headerView = header;

    platform::TableView* table = tableView();
    quote_rows::registerRowClasses(*table);
    ovrin_registeHeaderFooterWithClass<OVRINSymbolListSectionHeaderzqv>(table);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    setOvrin_background(table, OVRINThemeManagerzqv::sharedManager().backgroundColor);
    table->setTableFooterView(new platform::View);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
                                        pageNo = 1;
                                        getListData();
                                    }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { loadMore(); }));

    ovrin_reload();
    if (m_symbols.isEmpty())
        ovrin_startPullDownRefresh(table);
    else
        getListData();

    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, platform::kAppWillEnterForegroundNotification,
                       [this](const platform::Notification&) { syncLatestPrice(); });
    center.addObserver(this, kQuotationSettingChangedNotification, [this](const platform::Notification&) { ovrin_reload(); });
}

void OVRINSymbolListViewControllerzqv::ovrin_reload() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    const QuoteListStyle style = listStyle();
    SkeletonPlaceholder::configure(table, quote_rows::skeletonForStyle(style));
    table->setRowHeight(quote_rows::rowHeightForStyle(style));
    double top = m_headerView ? m_headerView->height() : 0;
    if (style == QuoteListStyle::Grid)
        top = m_isShare ? list_metrics::kGridTopUnderShareHeader : 0;
    ovrin_remakeLayouts(table, [top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(top);
    });
    table->setDataSource(this);
    table->setDelegate(this);
    reloadRows();
}

void OVRINSymbolListViewControllerzqv::reloadFirstPage() {
    platform::TableView* table = tableView();
    if (!table)
        return;
    // A pull-down already running would not start again: the new choice asks at once and
    // takes over from the request under way.
    platform::RefreshHeader* header = platform::RefreshHeader::of(table);
    if (header && header->isRefreshing()) {
        pageNo = 1;
        getListData();
        return;
    }
    ovrin_startPullDownRefresh(table);
}

void OVRINSymbolListViewControllerzqv::loadMore() {
    // The next page of a list that the first page is about to replace would be stale.
    if (m_pageInFlight == 1u) {
        if (platform::RefreshFooter* footer = platform::RefreshFooter::of(tableView()))
            footer->endRefreshing();
        return;
    }
    pageNo = pageNo + 1;
    getListData();
}

void OVRINSymbolListViewControllerzqv::getListData() {
    if (m_symbols.isEmpty())
        showSkeleton();
    const unsigned page = pageNo;
    const quint64 request = ++m_listRequest;
    m_pageInFlight = page;
    OVRINQuotationNetService::getSymbolListWithCategoryCode<OVRINSymbolModelPtr>(
        m_categoryCode, QString(), m_industryCode, m_orderByFiled, page, list_metrics::kPageSize,
        platform::guarded(this, [this, request, page](const OVRINResponseResultzqv& result) {
            // A later request has taken over: this answer belongs to rows no longer shown.
            if (request != m_listRequest)
                return;
            m_pageInFlight.reset();
            applyPage(result, page);
        }));
}

void OVRINSymbolListViewControllerzqv::applyPage(const OVRINResponseResultzqv& result, unsigned page) {
    platform::TableView* table = tableView();
    ovrin_stopPullDownRefresh(table);
    ovrin_enableInfiniteScrollinginging(table, result.haveNext);
    hiddenSkeleton();
    if (!result.isSuccess()) {
        if (m_symbols.isEmpty())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(
                                                 platform::guarded(this, [this] { getListData(); })));
        return;
    }
    QHash<QString, CarriedRowState> carried;
    for (const OVRINSymbolModelPtr& old : std::as_const(m_symbols))
        carried.insert(old->symbolCode, {old->askRiseType, old->bidRiseType, old->u_unFold});
    if (page == 1)
        m_symbols.clear();
    if (const auto* list = result.responseDataAs<QList<OVRINSymbolModelPtr>>())
        m_symbols.append(*list);
    for (const OVRINSymbolModelPtr& symbol : std::as_const(m_symbols)) {
        const auto state = carried.constFind(symbol->symbolCode);
        if (state == carried.cend())
            continue;
        symbol->askRiseType = state->askRiseType;
        symbol->bidRiseType = state->bidRiseType;
        symbol->u_unFold = state->unFold;
    }
    reloadRows();
    syncLatestPrice();
}

void OVRINSymbolListViewControllerzqv::syncLatestPrice() {
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelPtr>(
        quote_rows::joinedSymbolCodes(m_symbols), platform::guarded(this, [this](const OVRINResponseResultzqv& result) { applyPrices(result); }));
}

void OVRINSymbolListViewControllerzqv::applyPrices(const OVRINResponseResultzqv& result) {
    platform::TableView* table = tableView();
    if (result.isSuccess()) {
        if (const auto* prices = result.responseDataAs<QList<OVRINSymbolModelPtr>>())
            quote_rows::applyPriceAnswer(*prices, m_symbols);
        reloadRows();
        OVRINCacheManager::sharedManager().get(kMarketsSymbolListCache)->setCache(m_symbols, m_categoryCode);
    } else {
        UIViewHud::showHUDMessage(result.responseMessage);
    }
    if (table)
        ovrin_dismissLoadingView(table);
}

void OVRINSymbolListViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    const int index = quote_rows::applyTick(quotation, m_symbols);
    if (index < 0 || !isViewLoaded() || (m_visibilityReported && !m_isVisable))
        return;
    m_redraws.add(index);
}

void OVRINSymbolListViewControllerzqv::redrawTicked(const QList<int>& symbolIndexes) {
    platform::TableView* table = tableView();
    if (!table)
        return;
    quote_rows::redrawTickedRows(*table, listStyle(), m_symbols, symbolIndexes);
}

void OVRINSymbolListViewControllerzqv::reloadRows() {
    m_redraws.clear();
    if (platform::TableView* table = tableView())
        table->reloadData();
}

void OVRINSymbolListViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { syncLatestPrice(); }

void OVRINSymbolListViewControllerzqv::ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>&) {
    reloadRows();
}

void OVRINSymbolListViewControllerzqv::ovrin_sg_onPageControllerIsVisableChanged(bool visible) {
    const bool changed = !m_visibilityReported || m_isVisable != visible;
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

int OVRINSymbolListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINSymbolListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return quote_rows::rowCountForStyle(listStyle(), m_symbols.size());
}

platform::TableViewCell* OVRINSymbolListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    return quote_rows::dequeueListRow(table, listStyle(), m_symbols, path);
}

double OVRINSymbolListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return quote_rows::rowHeightForStyle(listStyle());
}

void OVRINSymbolListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // In grid style the tiles take their own taps.
    if (listStyle() == QuoteListStyle::Grid)
        return;
    if (const OVRINSymbolModelPtr symbol = m_symbols.value(path.row))
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(symbol.get());
}
