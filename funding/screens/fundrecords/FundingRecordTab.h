#pragma once

#include "funding/screens/fundrecords/FundingRecordPaging.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

// A tab of the funding history (deposits, withdrawals): one section of the records loaded
// so far on the funding records' history paging, rows that size themselves, the record
// row and its undo form registered; the first page is asked for when the tab's view loads,
// and again (what is shown staying until it comes) whenever the server tells a change of
// one of the user's funding orders (FundingOrderStatuses) and when the tab appears again.
// A tab names its request, its rows and what a tap on one opens.
class FundingRecordTab : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    FundingRecordPaging& paging() { return m_paging; }
    bool isLoaded() const { return m_paging.isLoaded(); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    explicit FundingRecordTab(FundingRecordPaging::Request request);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Whether the row is one of the records shown.
    bool isRecordRow(const platform::IndexPath& path) { return path.row >= 0 && path.row < dataSourceArray().size(); }

    FundingRecordPaging m_paging;

private:
    bool m_appeared = false;
};
