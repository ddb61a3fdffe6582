#pragma once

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

// What the server changes without telling the app (a coupon claimed on another page or
// device, a reward paid) is asked for again when the app returns to the front: `ask` runs
// then, for as long as the page lives, while its view is loaded.
void askAgainOnReturnToFront(OVRINBaseTableViewControllerzqv& page, std::function<void()> ask);

} // namespace rewards_lists
