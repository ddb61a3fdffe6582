#include "funding/screens/fundrecords/FundingRecordTab.h"

#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"

#include <utility>

FundingRecordTab::FundingRecordTab(FundingRecordPaging::Request request)
    : m_paging(*this, FundingRecordPaging::Look::History, std::move(request)) {}

void FundingRecordTab::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINRechargeHistoryTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINWithdrawalUndoTableViewCellzqv>(table);
    m_paging.start();
}

void FundingRecordTab::viewWillAppear(bool animated) {
    OVRINCommonPagerChildViewControllerzqv::viewWillAppear(animated);
    if (std::exchange(m_appeared, true) && m_paging.isLoaded())
        m_paging.reload();
}

int FundingRecordTab::numberOfSections(platform::TableView&) { return 1; }

int FundingRecordTab::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double FundingRecordTab::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}
