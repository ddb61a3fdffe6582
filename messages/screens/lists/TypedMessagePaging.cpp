/*
 * Supplies the callbacks that kit::PagedList uses to fetch pages of one message type and to build
 * the empty and failed states.
 */
#include "messages/screens/lists/TypedMessagePaging.h"

#include "messages/core/center/OVRINMessageListModelzqv.h"
#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/state/UIView+PageLoad.h"

namespace message_lists {

// The message type is copied into the request callback, but the list is captured by reference. The
// list must therefore outlive the options, as it does when it owns the PagedList as a member. The
// answer callback is moved on to the net service, which gets it for that page.
kit::PagedList::Options typedPaging(OVRINBaseTableViewControllerzqv& list, const QString& msgType) {
    return {
        .requestPage =
            [&list, msgType](unsigned page, kit::PagedList::Answer answer) {
                ovrin_displayLoadingView(list.view());
                OVRINMessageNetServicezqv::getMessageListWithType(msgType, page, message_list_metrics::kPageSize,
                                                                  OVRINModelClass::of<OVRINMessageListModelzqv>(),
                                                                  std::move(answer));
            },
        .emptyConfig = [](std::function<void()> reload) { return OVRINPageLoadConfigzqv::emptyConfig(reload); },
        .failedConfig = [](std::function<void()> retry) { return OVRINPageLoadConfigzqv::failedConfig(retry); },
        .waiting = kit::PagedList::Waiting::Nothing,
    };
}

} // namespace message_lists
