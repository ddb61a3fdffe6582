#pragma once

// The base of the trade history's lists: pages of 20 rows, pull down for the first page
// again, scroll to the end for the next, the skeleton while nothing is shown, and an
// answer applied only if it belongs to the latest request of the list and to the trading
// account it was asked for (the kit's paged list). A list names how it asks for a page, what its
// empty state shows and where its rows are cached.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <functional>

class HistoryPagedList : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    HistoryPagedList();

    // Asks for the page last asked for again (page 1 at first), once the view is loaded.
    void loadListData();
    // Page 1 again, once the view is loaded.
    void loadFirstPage();
    // What a pull does: page 1 again.
    virtual void pullToRefresh();
    // One section of every row loaded so far.
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;

    // The row's model; none for a row out of range or of another type.
    template <class Model>
    const Model* rowModel(int row) {
        return row >= 0 && row < dataSourceArray().size() ? std::any_cast<Model>(&dataSourceArray()[row]) : nullptr;
    }
    // The rows, as the list's model.
    template <class Model>
    QList<Model> rowsAs() {
        QList<Model> list;
        for (const std::any& row : dataSourceArray())
            if (const auto* model = std::any_cast<Model>(&row))
                list.append(*model);
        return list;
    }

protected:
    using PageAnswer = kit::PagedList::Answer;

    // Sends the request for one page; `answer` gets its result.
    virtual void requestPage(unsigned page, unsigned pageSize, PageAnswer answer) = 0;
    // The overlay an empty list shows.
    virtual OVRINPageLoadConfigzqv::Ptr emptyConfig() = 0;
    // Writes the rows to the first-screen cache after a page came in.
    virtual void storeRows() = 0;

    // Names the table, gives it the pull-down and load-more handlers and a skeleton of
    // rows of `rowHeight`.
    void setUpPagedTable(const QString& name, double rowHeight);

private:
    kit::PagedList m_paging;
};
