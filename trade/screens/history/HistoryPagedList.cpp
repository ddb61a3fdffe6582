#include "trade/screens/history/HistoryPagedList.h"

#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "trade/screens/history/HistoryStyle.h"
#include "trade/core/records/TradeCacheOwner.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

void HistoryPagedList::setUpPagedTable(const QString& name, double rowHeight) {
    platform::TableView* table = tableView();
    table->setObjectName(name);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { pullToRefresh(); }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
                                              ++pageNo;
                                              loadListData();
                                          }));
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {rowHeight}});
}

int HistoryPagedList::numberOfSections(platform::TableView&) { return 1; }

int HistoryPagedList::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

void HistoryPagedList::pullToRefresh() {
    pageNo = 1;
    loadListData();
}

void HistoryPagedList::loadListData() {
    if (!isViewLoaded())
        return;
    if (dataSourceArray().isEmpty())
        showSkeleton();
    const quint64 serial = ++m_requestSerial;
    const unsigned page = pageNo;
    const QString owner = trade_cache::currentOwner();
    requestPage(page, history_style::kPageSize,
                platform::guarded(this, [this, serial, page, owner](const OVRINResponseResultzqv& result) {
                    // Only the answer to the latest request, for the account it asked about.
                    if (serial != m_requestSerial || owner != trade_cache::currentOwner())
                        return;
                    pageNo = page;
                    OVRINPageLoadConfigzqv::Ptr empty = emptyConfig();
                    empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(history_style::kEmptyRaise) / 4;
                    OVRINPageLoadConfigzqv::Ptr failed =
                        OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { loadListData(); }));
                    ovrin_handleResponseResult(result, {}, empty, failed);
                    if (result.isSuccess())
                        storeRows();
                }));
}
