#pragma once

// The paging of a list screen, held by the list it pages: it asks for the list page by
// page (pull down for page 1 again, the end of the list for the next page), applies an
// answer only while it is the one last asked for, and leaves the rows, the empty state,
// the failed state with its retry and the load-more footer to the list's
// ovrin_handleResponseResult (or to the list's own `show`, for a list that keeps its rows
// itself). A list names how it asks for a page; everything else has a default.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

#include <QList>
#include <QString>
#include <any>
#include <functional>

class OVRINBaseTableViewControllerzqv;

namespace kit {

class PagedList {
public:
    using Answer = std::function<void(const OVRINResponseResultzqv& result)>;
    // What an empty list shows while its page is on the way.
    enum class Waiting { LoadingOverlay, Skeleton, Nothing };

    struct Options {
        // Sends the request for `page` (the list's pageNo is that page meanwhile);
        // `answer` gets its result.
        std::function<void(unsigned page, Answer answer)> requestPage;
        // The overlay an empty list shows (`reload` asks for page 1 again); the kit's empty
        // state when none.
        std::function<OVRINPageLoadConfigzqv::Ptr(std::function<void()> reload)> emptyConfig;
        // The overlay a failed first page shows; when none, the failed state whose button
        // asks for that page again.
        std::function<OVRINPageLoadConfigzqv::Ptr(std::function<void()> retry)> failedConfig;
        Waiting waiting = Waiting::LoadingOverlay;
        // Runs after a page changed the rows, before the table reloads.
        std::function<void()> rowsChanged;
        // Runs after an answer was applied.
        std::function<void(const OVRINResponseResultzqv& result)> answered;
        // Whose list it is (the trading account, the signed-in user): an answer asked for
        // under another one is dropped. None: the list is nobody's in particular.
        std::function<QString()> scope;
        // A list that keeps its rows itself takes each answer here (pageNo is the answer's
        // page meanwhile) instead of the standard handling of rows, empty and failed
        // states and footer; the empty and failed configurations are then not used.
        std::function<void(unsigned page, const OVRINResponseResultzqv& result)> show;
    };

    PagedList(OVRINBaseTableViewControllerzqv& list, Options options);
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    // Gives the list's table the pull-down and load-more handlers. The view must be loaded.
    void installRefreshHandlers();
    // Page 1 again; what is shown stays until its answer comes.
    void reload();
    // The page after the last one shown.
    void loadMore();
    void load(unsigned page);
    // No answer asked for so far is applied.
    void dropPending();
    // The rows became a first page from elsewhere (a cache, the host page): no answer asked
    // for so far is applied, and the next page is page 2.
    void shownFirstPage();
    // The last page applied (1 before any).
    unsigned shownPage() const { return m_shownPage; }

    // The `show` of a list that keeps rows of one type and no empty state of its own: the
    // load indicators stop; a failed page leaves the rows (and is asked for again next
    // time); an answered page 1 replaces them and a later page adds to them; the table
    // reloads, and loads more while the server says it has more.
    template <class Row>
    static void showRows(OVRINBaseTableViewControllerzqv& list, unsigned page, const OVRINResponseResultzqv& result) {
        QList<std::any> rows;
        if (const auto* answered = result.responseDataAs<QList<Row>>())
            for (const Row& row : *answered)
                rows.append(row);
        showRows(list, page, result, rows);
    }
    static void showRows(OVRINBaseTableViewControllerzqv& list, unsigned page, const OVRINResponseResultzqv& result,
                         const QList<std::any>& rows);

private:
    void apply(unsigned page, const OVRINResponseResultzqv& result);

    OVRINBaseTableViewControllerzqv& m_list;
    Options m_options;
    platform::LatestRequest m_latest;
    unsigned m_shownPage = 1;
};

} // namespace kit
