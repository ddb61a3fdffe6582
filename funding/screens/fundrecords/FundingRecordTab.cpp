/*
 * Prepares a history tab's table and hands its data over to the paging, leaving one section with a
 * row for each entry of the data source.
 */
#include "funding/screens/fundrecords/FundingRecordTab.h"

#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"


void FundingRecordTab::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    // Both cell types are registered before the paging starts, since binding may already draw
    // records the store holds.
    ovrin_registeCellWithClass<OVRINRechargeHistoryTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINWithdrawalUndoTableViewCellzqv>(table);
    m_paging.start();
}

int FundingRecordTab::numberOfSections(platform::TableView&) { return 1; }

int FundingRecordTab::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double FundingRecordTab::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}
