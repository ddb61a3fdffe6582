#include "genius/screens/geniusprofile/GeniusOrderTab.h"

#include "genius/screens/cells/GeniusPagedList.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "ui/list/UIScrollView+QZRRefresh.h"

GeniusOrderTab::GeniusOrderTab()
    : m_paging(*this, genius_lists::pagedOptions(
                          [this](unsigned page, kit::PagedList::Answer answer) { send(page, std::move(answer)); }, false)) {
    setRowModel<OVRINGeniusFollowListModelPtr>();
}

void GeniusOrderTab::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_startPullDownRefresh(tableView());
}

void GeniusOrderTab::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    registerCell(*table);
    m_paging.installRefreshHandlers();
}

void GeniusOrderTab::ovrin_request() { m_paging.load(pageNo()); }

void GeniusOrderTab::ovrin_reload() { m_paging.reload(); }

OVRINGeniusFollowListModelPtr GeniusOrderTab::orderAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* order = std::any_cast<OVRINGeniusFollowListModelPtr>(&rows.at(row));
    return order ? *order : nullptr;
}

int GeniusOrderTab::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double GeniusOrderTab::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double GeniusOrderTab::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return genius_style::kEstimatedCardHeight;
}

void GeniusOrderTab::didSelectRow(platform::TableView& table, const platform::IndexPath& path) { table.deselectRow(path, false); }
