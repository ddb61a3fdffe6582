#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "platform/core/Guarded.h"
#include "ui/base/LiveBinding.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

#include <any>
#include <functional>
#include <utility>

namespace kit {

// What the end of a list of a paged live state does: the page below added, drawn as the
// state changes. A read from the top that is out is waited for first (the rows may change
// with it); a page below already on its way is drawn when it comes. A page that failed
// leaves the rows as they stand, not drawn again (which would start the footer at once): it
// is asked for again when the list is scrolled to its end once more.
template <class T>
void readPageBelow(LivePagedList<T>& state, OVRINBaseTableViewControllerzqv& list) {
    if (state.isReading()) {
        state.refresh(RefreshCause::Shown, platform::guarded(&list, [&state, &list](bool) { readPageBelow(state, list); }));
        return;
    }
    if (state.isReadingMore())
        return;
    state.readMore(platform::guarded(&list, [&list](bool added) {
        if (added)
            return;
        platform::TableView* table = list.tableView();
        ovrin_stopInfiniteScrolling(table);
        ovrin_enableInfiniteScrollinginging(table, true);
    }));
}

// Draws a paged live state into a list that shows no overlays of its own over it (a page
// with a header of its own): its rows, and the pull-down and the load-more footer as the
// state stands. A failed read leaves the rows held as they were.
template <class T>
void drawPagedRows(OVRINBaseTableViewControllerzqv& list, const LivePagedList<T>& state) {
    platform::TableView* table = list.tableView();
    list.dataSourceArray().clear();
    for (const T& row : state.items())
        list.dataSourceArray().append(row);
    table->reloadData();
    if (!state.isReading())
        ovrin_stopPullDownRefresh(table);
    if (!state.isReadingMore())
        ovrin_stopInfiniteScrolling(table);
    ovrin_enableInfiniteScrollinginging(table, state.hasMore());
}

// A list screen that shows a paged live state (LivePagedList): the rows are the state's,
// drawn on every change through the page's binding (read again each time the page appears);
// a pull reads it again as the user's own action, the end of the list holds one page more;
// the empty and failed states and the load-more footer follow the state. The list keeps no
// rows of its own apart from the table's drawing of them.
//
//   m_rows.emplace(*this, *m_live, AccountHistory::shared().flows(), kit::LivePagedRows<Flow>::Options{...});
template <class T>
class LivePagedRows {
public:
    struct Options {
        // The overlay an empty list shows; the kit's empty state when none.
        std::function<OVRINPageLoadConfigzqv::Ptr()> emptyConfig;
        // The overlay a failed first read shows (`retry` reads again); the failed state when none.
        std::function<OVRINPageLoadConfigzqv::Ptr(std::function<void()> retry)> failedConfig;
        // After each drawing: the list's own marks.
        std::function<void()> drawn;
        // What the pull-down does, when the list adds to it (it then calls pull()).
        std::function<void()> pulled;
    };

    // Binds the list (its view loaded) to the state and gives its table the pull-down and
    // load-more handlers.
    LivePagedRows(OVRINBaseTableViewControllerzqv& list, LiveBinding& binding, LivePagedList<T>& state, Options options)
        : m_list(list), m_state(state), m_options(std::move(options)) {
        platform::TableView* table = list.tableView();
        Q_ASSERT(table);
        ovrin_addPullDownResreshHandler(table, platform::guarded(&list, [this] {
            if (m_options.pulled)
                m_options.pulled();
            else
                pull();
        }));
        ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(&list, [this] { more(); }));
        binding.show(state, [this] { draw(); });
    }
    LivePagedRows(const LivePagedRows&) = delete;
    LivePagedRows& operator=(const LivePagedRows&) = delete;

    LivePagedList<T>& state() { return m_state; }

    // What a pull does: the state read again.
    void pull() {
        m_state.refresh(RefreshCause::OwnAction, platform::guarded(&m_list, [this](bool) { draw(); }));
    }

    // What the end of the list does (readPageBelow()).
    void more() { readPageBelow(m_state, m_list); }

    void draw() {
        QList<std::any> rows;
        for (const T& row : m_state.items())
            rows.append(row);
        OVRINPageLoadConfigzqv::Ptr empty = m_options.emptyConfig ? m_options.emptyConfig() : OVRINPageLoadConfigzqv::emptyConfig();
        const auto retry = platform::guarded(&m_list, [this] { pull(); });
        OVRINPageLoadConfigzqv::Ptr failed =
            m_options.failedConfig ? m_options.failedConfig(retry) : OVRINPageLoadConfigzqv::failedConfig(retry);
        m_list.ovrin_showLiveRows(m_state, std::move(rows), empty, failed);
        ovrin_enableInfiniteScrollinginging(m_list.tableView(), m_state.hasMore());
        if (m_options.drawn)
            m_options.drawn();
    }

private:
    OVRINBaseTableViewControllerzqv& m_list;
    LivePagedList<T>& m_state;
    Options m_options;
};

} // namespace kit
