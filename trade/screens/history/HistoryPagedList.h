#pragma once

// The base of the trade history's lists: a paged live state of the current account's history
// (AccountHistory) shown 20 rows at a time through the kit's paged live rows: read again each
// time the list appears or is pulled, one page more at the end of the list, the skeleton
// while nothing is known yet. A list names its state and what its empty state shows.

#include "foundation/livestate/LivePagedList.h"
#include "ui/base/LiveBinding.h"
#include "ui/list/LivePagedRows.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <memory>

class HistoryPagedList : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    HistoryPagedList() = default;

    // Reads the list again (what a pager's settling on it, or a tapped trade result, asks).
    void loadListData();
    void loadFirstPage() { loadListData(); }
    // What a pull does: the list read again.
    virtual void pullToRefresh();
    void listDidAppear() override;
    // One section of the rows held.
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
    // The overlay an empty list shows.
    virtual OVRINPageLoadConfigzqv::Ptr emptyConfig() = 0;
    // The list's marks after each drawing (none by default).
    virtual void drawn() {}

    // Names the table, gives it a skeleton of rows of `rowHeight`, and binds it to the state.
    template <class Model>
    void setUpPagedTable(const QString& name, double rowHeight, LivePagedList<Model>& state) {
        prepareTable(name, rowHeight);
        m_live = new LiveBinding(*this);
        if (!state.isKnown())
            showSkeleton();
        auto rows = std::make_shared<kit::LivePagedRows<Model>>(
            *this, *m_live, state,
            typename kit::LivePagedRows<Model>::Options{
                .emptyConfig = [this] { return raisedEmptyConfig(); },
                .failedConfig = [](std::function<void()> retry) { return OVRINPageLoadConfigzqv::netErrorConfig(retry); },
                .drawn = [this] { drawn(); },
                .pulled = [this] { pullToRefresh(); },
            });
        m_pull = [rows] { rows->pull(); };
        m_keep = rows;
        // A page of the history's pager is loaded as it comes in sight.
        state.refresh(RefreshCause::Shown);
    }

private:
    void prepareTable(const QString& name, double rowHeight);
    OVRINPageLoadConfigzqv::Ptr raisedEmptyConfig();

    QPointer<LiveBinding> m_live;
    std::function<void()> m_pull;
    std::shared_ptr<void> m_keep;
};
