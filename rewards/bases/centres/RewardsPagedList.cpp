/*
 * Builds the options and the table look that the rewards lists share. pagedOptions wraps a page
 * request together with its empty and failed states, and noDataConfig supplies the empty state
 * there and in liveRowsOptions. A page then styles its table through setUpPagedList or
 * setUpLiveList.
 */
#include "rewards/bases/centres/RewardsPagedList.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "rewards/bases/centres/PagedListMetrics.h"

namespace rewards_lists {

OVRINPageLoadConfigzqv::Ptr noDataConfig() {
    OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::emptyConfig();
    empty->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Empty_Tip_NoData")),
                                                  platform::TextAttributes()
                                                      .withFont(platform::Fonts::system(paged_list_metrics::kEmptyTipFont))
                                                      .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor));
    // Title and action are cleared together, so neither a caption nor a handler is left over from
    // emptyConfig.
    empty->buttonTitle.clear();
    empty->buttonActionBlock = {};
    return empty;
}

kit::PagedList::Options pagedOptions(std::function<void(unsigned page, kit::PagedList::Answer answer)> request) {
    // Both state callbacks are handed a function and ignore it, so nothing built here calls back
    // into the paging.
    return {
        .requestPage = std::move(request),
        .emptyConfig = [](const std::function<void()>&) { return noDataConfig(); },
        .failedConfig = [](const std::function<void()>&) { return OVRINPageLoadConfigzqv::failedConfig(); },
    };
}

void setUpPagedList(OVRINBaseTableViewControllerzqv& page, kit::PagedList& paging) {
    platform::TableView* table = page.tableView();
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // The paging is not told which page it serves, so the caller must pass a pair that belongs
    // together.
    paging.installRefreshHandlers();
}

void setUpLiveList(OVRINBaseTableViewControllerzqv& page) {
    platform::TableView* table = page.tableView();
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
}

} // namespace rewards_lists
