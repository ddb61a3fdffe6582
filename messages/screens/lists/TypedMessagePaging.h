#pragma once

// The paging of the lists that show one message type (price alerts, bonuses): the loading
// view over the page with each request, and empty and failed states whose buttons ask for
// the first page again.

#include "ui/list/PagedList.h"

class OVRINBaseTableViewControllerzqv;

namespace message_lists {

kit::PagedList::Options typedPaging(OVRINBaseTableViewControllerzqv& list, const QString& msgType);

} // namespace message_lists
