#pragma once

// The base of every list screen: one table filling the view, the rows of all pages loaded
// so far, and the one place where a list response becomes rows, an empty, failed or
// network-error overlay, a message for a failed later page and the footer's state.
//
// Rows are kept as they came from the network service. A screen names its row model once
// (setRowModel<Model>()), so that a page mapped onto QList<Model> is taken apart into rows;
// a raw JSON array or a QVariantList is taken apart without it.

#include "foundation/livestate/LiveState.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

#include <QJsonArray>
#include <QPointer>
#include <any>
#include <functional>

namespace kit {
class PagedList;
}

class OVRINBaseTableViewControllerzqv : public OVRINBaseViewControllerzqv,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
    Q_OBJECT
public:
    using RowSplitter = std::function<std::optional<QList<std::any>>(const std::any& data)>;

    OVRINBaseTableViewControllerzqv();
    explicit OVRINBaseTableViewControllerzqv(platform::TableView::Style style);

    // None while the view is not loaded (never loads it); made on the first read after.
    platform::TableView* tableView();
    void setTableView(platform::TableView* table);
    QList<std::any>& dataSourceArray() { return m_rows; }
    virtual platform::TableView::Style tableViewStyle() const { return m_style; }

    template <class Model>
    void setRowModel() {
        m_splitter = [](const std::any& data) -> std::optional<QList<std::any>> {
            if (const auto* list = std::any_cast<QList<Model>>(&data)) {
                QList<std::any> rows;
                for (const Model& model : *list)
                    rows.append(model);
                return rows;
            }
            return std::nullopt;
        };
    }
    template <class Model>
    const Model& rowAt(int index) const {
        return std::any_cast<const Model&>(m_rows.at(index));
    }

    // The page the list's kit::PagedList is asking for or showing; 1 for a list that is not
    // paged. Only the paged list moves it.
    unsigned pageNo() const { return m_pageNo; }

    // Applies one list response: clears every loading indicator, then replaces (page 1)
    // or extends the rows, or shows the empty / failed / network-error state, and sets the
    // load-more footer. The callback runs after the rows changed and before the reload.
    void ovrin_handleResponseResult(const OVRINResponseResultzqv& result, const std::function<void()>& dataSourceChangeBlock,
                                    const OVRINPageLoadConfigzqv::Ptr& emptyConfig,
                                    const OVRINPageLoadConfigzqv::Ptr& failerConfig);
    // The default empty and failed states, the failed one retrying with the callback.
    void ovrin_handleResponseResult(const OVRINResponseResultzqv& result, const std::function<void()>& touchBlock);
    // Shows the rows of a live state, as a page's LiveBinding draws it: the rows it holds;
    // without any, the empty state once it is known to hold none, or the failed state when its
    // last read failed; while its read is out the loading indicators stay. The rows are what
    // the table shows of the state, made again on each drawing, never kept apart from it.
    void ovrin_showLiveRows(const LiveState& state, QList<std::any> rows, const OVRINPageLoadConfigzqv::Ptr& emptyConfig,
                            const OVRINPageLoadConfigzqv::Ptr& failerConfig);

    // Data source defaults; list screens override them.
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    friend class kit::PagedList;

    QList<std::any> rowsOf(const std::any& data) const;

    unsigned m_pageNo = 1;
    platform::TableView::Style m_style = platform::TableView::Style::Plain;
    QPointer<platform::TableView> m_tableView;
    QList<std::any> m_rows;
    RowSplitter m_splitter;
};
