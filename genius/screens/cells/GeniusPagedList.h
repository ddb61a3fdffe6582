#pragma once

// What the copy-trading list pages share in paging: the kit's paged list (pull down for
// page 1, the load-more footer for the next page, an answer applied only while it is the
// one last asked for, a failed later page asked for again by the next load) with the
// standard empty state and the network-error state, whose button does nothing.

#include "ui/list/LivePagedRows.h"
#include "ui/list/PagedList.h"

#include <functional>

namespace genius_lists {

// `request` asks for one page; `loadingWhenEmpty`: the loading state over a list that is
// still empty (the user's own lists).
kit::PagedList::Options pagedOptions(std::function<void(unsigned page, kit::PagedList::Answer answer)> request,
                                     bool loadingWhenEmpty);

// The same states for a list of a live state's rows (kit::LivePagedRows).
template <class T>
typename kit::LivePagedRows<T>::Options liveRowsOptions() {
    typename kit::LivePagedRows<T>::Options options;
    options.emptyConfig = [] { return OVRINPageLoadConfigzqv::emptyConfig(); };
    options.failedConfig = [](std::function<void()>) { return OVRINPageLoadConfigzqv::netErrorConfig(); };
    return options;
}

} // namespace genius_lists
