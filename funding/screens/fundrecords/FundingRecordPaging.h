#pragma once

// The paging every funding record list uses (deposits, withdrawals, remittance and USDT
// orders): pages of 20 through the kit's paged list, so an answer is applied only while it
// is the one last asked for and the same user is signed in; pull down for page 1 again,
// the end of the list for the next page; the rows kept as the list's row model. The table
// has no separators, sizes its rows itself and lies on the light background. A list names how it asks for a page and which look it has:
//
// - History: no scroll indicator, the loading overlay while nothing is shown, "Recharge_History_EmptyMsg"
//   without a button when there are no records, the failed overlay whose button only
//   takes the overlay away (pulling down loads again).
// - Orders: the first page loads under the pull-down's own animation, the kit's empty
//   state, and the failed overlay whose button asks for that page again.

#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

#include <QList>
#include <functional>
#include <memory>

class FundingRecordPaging {
public:
    static constexpr unsigned kPageSize = 20;
    enum class Look { History, Orders };
    // Sends the request for `page` of `pageSize` rows; `answer` gets its result.
    using Request = std::function<void(unsigned page, unsigned pageSize, kit::PagedList::Answer answer)>;

    FundingRecordPaging(OVRINBaseTableViewControllerzqv& list, Look look, Request request);
    FundingRecordPaging(const FundingRecordPaging&) = delete;
    FundingRecordPaging& operator=(const FundingRecordPaging&) = delete;

    // Styles the loaded table, gives it the pull-down and load-more handlers and asks for
    // the first page; from then on page 1 is asked for again whenever the server tells a
    // change of one of the user's funding orders (FundingOrderStatuses).
    void start();
    // Page 1 again; what is shown stays until its answer comes.
    void reload();
    void loadMore();

    // A first page came in.
    bool isLoaded() const { return m_loaded; }
    // Answers that came back, whether applied or dropped as no longer wanted.
    int arrivedAnswers() const { return *m_arrived; }
    // The last page shown (1 before any).
    unsigned shownPage() const { return m_paging.shownPage(); }

    // The rows loaded so far, as the list's row model.
    template <class Model>
    QList<Model> rows() const {
        QList<Model> list;
        for (const std::any& row : m_list.dataSourceArray())
            if (const auto* model = std::any_cast<Model>(&row))
                list.append(*model);
        return list;
    }

private:
    kit::PagedList::Options options(Look look, Request request);

    OVRINBaseTableViewControllerzqv& m_list;
    Look m_look;
    bool m_loaded = false;
    // Shared with the requests on their way: an answer may come after the list is gone.
    std::shared_ptr<int> m_arrived = std::make_shared<int>(0);
    kit::PagedList m_paging;
};
