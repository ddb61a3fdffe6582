#pragma once

#include "funding/screens/fundrecords/FundingRecordPaging.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

// A tab of the funding history (deposits, withdrawals): one section of the records shown on
// the funding records' history paging, bound to its records list in the funding orders'
// store, rows that size themselves, the record row and its undo form registered; the list is
// read when the tab's view loads, each time the tab appears, and whenever the server tells a
// change of one of the user's funding orders. A tab names its records list, its rows and
// what a tap on one opens.
class FundingRecordTab : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    FundingRecordPaging& paging() { return m_paging; }
    bool isLoaded() const { return m_paging.isLoaded(); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    template <class Model>
    explicit FundingRecordTab(LivePagedList<Model>& records) : m_paging(*this, FundingRecordPaging::Look::History, records) {}
    void viewDidLoad() override;
    // Whether the row is one of the records shown.
    bool isRecordRow(const platform::IndexPath& path) { return path.row >= 0 && path.row < dataSourceArray().size(); }

    FundingRecordPaging m_paging;
};
