#include "trade/screens/history/HistoryPagedList.h"

#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "trade/screens/history/HistoryStyle.h"
#include "trade/core/records/TradeCacheOwner.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

HistoryPagedList::HistoryPagedList()
    : m_paging(*this,
               kit::PagedList::Options{
                   .requestPage = [this](unsigned page,
                                         kit::PagedList::Answer answer) { requestPage(page, history_style::kPageSize, answer); },
                   .emptyConfig =
                       [this](const std::function<void()>&) {
                           OVRINPageLoadConfigzqv::Ptr empty = emptyConfig();
                           empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(history_style::kEmptyRaise) / 4;
                           return empty;
                       },
                   .failedConfig = [](std::function<void()> retry) { return OVRINPageLoadConfigzqv::netErrorConfig(retry); },
                   .waiting = kit::PagedList::Waiting::Skeleton,
                   .answered =
                       [this](const OVRINResponseResultzqv& result) {
                           if (result.isSuccess())
                               storeRows();
                       },
                   // Only the answers for the trading account they were asked about.
                   .scope = [] { return trade_cache::currentOwner(); },
               }) {}

void HistoryPagedList::setUpPagedTable(const QString& name, double rowHeight) {
    platform::TableView* table = tableView();
    table->setObjectName(name);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { pullToRefresh(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { m_paging.loadMore(); }));
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {rowHeight}});
}

int HistoryPagedList::numberOfSections(platform::TableView&) { return 1; }

int HistoryPagedList::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

void HistoryPagedList::pullToRefresh() {
    if (isViewLoaded())
        m_paging.reload();
}

void HistoryPagedList::loadListData() {
    if (isViewLoaded())
        m_paging.load(pageNo());
}

void HistoryPagedList::loadFirstPage() {
    if (isViewLoaded())
        m_paging.reload();
}
