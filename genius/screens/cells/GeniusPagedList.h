#pragma once

// What the copy-trading list pages share in paging: the pull-down refresh asks for page 1
// and the load-more footer for the next page; the user's own lists show the loading state
// while they are empty and take each answer with the standard empty and network-error
// states.

#include "foundation/network/OVRINResponseResultzqv.h"

#include <functional>

class OVRINBaseTableViewControllerzqv;

namespace genius_lists {

// `request` asks for the page's pageNo.
void addPaging(OVRINBaseTableViewControllerzqv* page, std::function<void()> request);
void showLoadingWhenEmpty(OVRINBaseTableViewControllerzqv* page);
// The answer to the request of page `pageNo`.
void takeAnswer(OVRINBaseTableViewControllerzqv* page, unsigned pageNo, const OVRINResponseResultzqv& result);

} // namespace genius_lists
