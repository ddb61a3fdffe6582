#pragma once

#include "ui/list/LivePagedRows.h"
#include "ui/list/PagedList.h"

class OVRINBaseTableViewControllerzqv;

// The paged lists of the rewards pages (bonus records, cashback, coupons): one look, the
// kit's paged list and one empty state.
namespace rewards_lists {

// The empty state of the lists: "Empty_Tip_NoData" and no button.
OVRINPageLoadConfigzqv::Ptr noDataConfig();

// The paging of these lists: `request` asks for one page; the loading state over a list
// that is still empty, the empty state above and the failed state without a button.
kit::PagedList::Options pagedOptions(std::function<void(unsigned page, kit::PagedList::Answer answer)> request);

// No scroll indicator or separators; pulling down loads the first page again and scrolling
// to the end loads the next one.
void setUpPagedList(OVRINBaseTableViewControllerzqv& page, kit::PagedList& paging);

// The same look for a list of a live state's rows (kit::LivePagedRows): no scroll indicator
// or separators, the empty state above and the failed state without a button.
void setUpLiveList(OVRINBaseTableViewControllerzqv& page);
template <class T>
typename kit::LivePagedRows<T>::Options liveRowsOptions() {
    typename kit::LivePagedRows<T>::Options options;
    options.emptyConfig = [] { return noDataConfig(); };
    options.failedConfig = [](std::function<void()>) { return OVRINPageLoadConfigzqv::failedConfig(); };
    return options;
}

} // namespace rewards_lists
