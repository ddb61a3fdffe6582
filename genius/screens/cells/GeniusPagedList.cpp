/*
 * Builds the paging options the copy-trading lists share: the caller's page request is moved in,
 * the empty and failed states ignore the callback they are handed, and loadingWhenEmpty picks the
 * waiting state.
 */
#include "genius/screens/cells/GeniusPagedList.h"

namespace genius_lists {

kit::PagedList::Options pagedOptions(std::function<void(unsigned page, kit::PagedList::Answer answer)> request,
                                     bool loadingWhenEmpty) {
    return {
        .requestPage = std::move(request),
        .emptyConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::emptyConfig(); },
        .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::netErrorConfig(); },
        .waiting = loadingWhenEmpty ? kit::PagedList::Waiting::LoadingOverlay : kit::PagedList::Waiting::Nothing,
    };
}

} // namespace genius_lists
