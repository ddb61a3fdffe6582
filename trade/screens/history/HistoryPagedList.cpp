/*
 * Supplies the parts of a paged history list that do not depend on the row's model. The template
 * setUpPagedTable() in the header fills m_pull and m_live, so pulling or reloading before it has
 * run does nothing.
 */
#include "trade/screens/history/HistoryPagedList.h"

#include "foundation/util/ZQHDeviceInfo.h"
#include "trade/screens/history/HistoryStyle.h"
#include "ui/helpers/SkeletonPlaceholder.h"

void HistoryPagedList::prepareTable(const QString& name, double rowHeight) {
    platform::TableView* table = tableView();
    table->setObjectName(name);
    SkeletonPlaceholder::configure(table, SkeletonConfiguration{.rowCount = 8, .rowHeights = {rowHeight}});
}

OVRINPageLoadConfigzqv::Ptr HistoryPagedList::raisedEmptyConfig() {
    OVRINPageLoadConfigzqv::Ptr empty = emptyConfig();
    // Written into the very object emptyConfig() returned, so a subclass should hand over a fresh
    // config and not a shared one. The negative offset moves the overlay up.
    empty->offsetY = -ZQHDeviceInfo::safeAreaTopAdapter(history_style::kEmptyRaise) / 4;
    return empty;
}

int HistoryPagedList::numberOfSections(platform::TableView&) { return 1; }

int HistoryPagedList::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

void HistoryPagedList::pullToRefresh() {
    if (m_pull)
        m_pull();
}

void HistoryPagedList::loadListData() {
    if (m_live)
        m_live->readAgain();
}

void HistoryPagedList::listDidAppear() { loadListData(); }
