#pragma once

// The paging every funding record list uses (deposits, withdrawals, remittance and USDT
// orders): the list bound to its records list in the funding orders' store (FundingOrders)
// through the kit's paged live rows, 20 rows a page: read again each time the list appears,
// when pulled down and whenever the server tells a change of one of the user's funding
// orders; the end of the list adds the next page, and a page that comes after a newer first
// page was asked for is not taken. The table has no separators, sizes its rows itself and lies
// on the light background. A list names its records list and which look it has:
//
// - History: no scroll indicator, the loading overlay while nothing is shown, "Recharge_History_EmptyMsg"
//   without a button when there are no records, the failed overlay whose button only
//   takes the overlay away (pulling down loads again).
// - Orders: the first page loads under the pull-down's own animation, the kit's empty
//   state, and the failed overlay whose button asks for that page again.

#include "foundation/livestate/LivePagedList.h"
#include "ui/base/LiveBinding.h"
#include "ui/list/LivePagedRows.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class FundingRecordPaging {
public:
    static constexpr unsigned kPageSize = 20;
    enum class Look { History, Orders };

    template <class Model>
    FundingRecordPaging(OVRINBaseTableViewControllerzqv& list, Look look, LivePagedList<Model>& records)
        : m_list(list), m_look(look), m_records(records) {
        m_bind = [this, &records](LiveBinding& binding) {
            auto rows = std::make_shared<kit::LivePagedRows<Model>>(m_list, binding, records, rowsOptions<Model>());
            m_pull = [rows] { rows->pull(); };
            m_more = [rows, &records] { records.readMore([rows](bool) { rows->draw(); }); };
            m_keep = rows;
        };
        m_answered = [&records, before = records.pagesAnswered()] { return records.pagesAnswered() - before; };
        m_pages = [&records] { return records.pages(); };
    }
    FundingRecordPaging(const FundingRecordPaging&) = delete;
    FundingRecordPaging& operator=(const FundingRecordPaging&) = delete;

    // Styles the loaded table, gives it the pull-down and load-more handlers and binds it to
    // its records list, which is read at once.
    void start();
    // The list read again (a pull); what is shown stays until its answer comes.
    void reload();
    void loadMore();

    // A first page came in.
    bool isLoaded() const { return m_records.isKnown(); }
    // Page answers of the records list that came back since this list was made, whether
    // taken or dropped.
    int arrivedAnswers() const { return m_answered(); }
    // The pages shown (1 before any).
    unsigned shownPage() const { return m_pages(); }

    // The rows shown, as the list's row model.
    template <class Model>
    QList<Model> rows() const {
        QList<Model> list;
        for (const std::any& row : m_list.dataSourceArray())
            if (const auto* model = std::any_cast<Model>(&row))
                list.append(*model);
        return list;
    }

private:
    // The empty and failed states of the look.
    template <class Model>
    typename kit::LivePagedRows<Model>::Options rowsOptions() const {
        typename kit::LivePagedRows<Model>::Options options;
        if (m_look == Look::History) {
            options.emptyConfig = &FundingRecordPaging::noRecordsYetConfig;
            options.failedConfig = [](std::function<void()>) { return OVRINPageLoadConfigzqv::failedConfig(); };
        }
        return options;
    }
    static OVRINPageLoadConfigzqv::Ptr noRecordsYetConfig();

    OVRINBaseTableViewControllerzqv& m_list;
    Look m_look;
    LiveState& m_records;
    std::function<void(LiveBinding& binding)> m_bind;
    std::function<void()> m_pull;
    std::function<void()> m_more;
    std::function<int()> m_answered;
    std::function<unsigned()> m_pages;
    std::shared_ptr<void> m_keep;
};
