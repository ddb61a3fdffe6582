/*
 * Shows a paged list of records in a table, one section for each loaded record. ovrin_request asks
 * m_paging for a page, the fetch given in the constructor calls the service, and the table
 * callbacks read the loaded rows through recordAt. isMonth is read in the fetch, in the table's
 * name and for each cell, so it has to be set before the view loads.
 */
#include "genius/screens/traderecords/OVRINGeniusRecordListViewControllerzqv.h"

#include "genius/screens/cells/GeniusPagedList.h"
#include "genius/screens/traderecords/OVRINGeniusRecordListHeaderViewzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "ui/list/UITableView+Register.h"

namespace {
constexpr int kRecordsPageSize = 20;
}

OVRINGeniusRecordListViewControllerzqv::OVRINGeniusRecordListViewControllerzqv()
    : m_paging(*this, genius_lists::pagedOptions(
                          [this](unsigned page, kit::PagedList::Answer answer) {
                              // The lambda reads isMonth when a page is fetched, not when the
                              // controller is constructed, which is why a caller can set it after
                              // construction.
                              OVRINGeniusNetServicezqv::beGeniusHistoryWithModelClass(
                                  OVRINModelClass::of<OVRINGeniusRecordModelzqv>(), isMonth, page, kRecordsPageSize,
                                  std::move(answer));
                          },
                          true)) {
    setRowModel<OVRINGeniusRecordModelzqv>();
}

void OVRINGeniusRecordListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    // The cell and header classes are registered and the refresh handlers installed before the
    // first request, so they are in place when its rows arrive.
    ovrin_setupViews();
    ovrin_request();
}

void OVRINGeniusRecordListViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setObjectName(isMonth ? QStringLiteral("geniusMonthRecords") : QStringLiteral("geniusWeekRecords"));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINGeniusTranscationDataNewCellzqv>(table);
    ovrin_registeHeaderFooterWithClass<OVRINGeniusRecordListHeaderViewzqv>(table);
    m_paging.installRefreshHandlers();
}

void OVRINGeniusRecordListViewControllerzqv::ovrin_request() { m_paging.load(pageNo()); }

std::optional<OVRINGeniusRecordModelzqv> OVRINGeniusRecordListViewControllerzqv::recordAt(int index) const {
    const QList<std::any>& rows = const_cast<OVRINGeniusRecordListViewControllerzqv*>(this)->dataSourceArray();
    if (index < 0 || index >= rows.size())
        return std::nullopt;
    // The pointer form of any_cast gives null for a row of another type instead of throwing. The
    // type has to stay the same as the one passed to setRowModel.
    const auto* record = std::any_cast<OVRINGeniusRecordModelzqv>(&rows.at(index));
    return record ? std::optional(*record) : std::nullopt;
}

// Each record is a section holding a single row, so the record index is path.section and not
// path.row.
int OVRINGeniusRecordListViewControllerzqv::numberOfSections(platform::TableView&) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINGeniusRecordListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusTranscationDataNewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusTranscationDataNewCellzqv>(), path));
    cell->handleModel(recordAt(path.section), isMonth);
    return cell;
}

double OVRINGeniusRecordListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    // The height comes from the cell's constraints, which run from its top to the closing line at
    // its bottom.
    return platform::TableView::AutomaticDimension;
}

double OVRINGeniusRecordListViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return OVRINGeniusRecordListHeaderViewzqv::viewHeight();
}

QWidget* OVRINGeniusRecordListViewControllerzqv::viewForHeader(platform::TableView& table, int section) {
    auto* header = static_cast<OVRINGeniusRecordListHeaderViewzqv*>(
        table.dequeueReusableHeaderFooterView(cellID<OVRINGeniusRecordListHeaderViewzqv>()));
    if (header)
        header->setModel(recordAt(section));
    return header;
}
