/*
 * Shows one genius's orders as a table whose rows come from a live paged list. Loading the view
 * registers the subclass's cell, binds the list given by orders() to the table and asks that list
 * to refresh. From then on pulls and further pages go through the same binding, and the row
 * methods read what lies in dataSourceArray().
 */
#include "genius/screens/geniusprofile/GeniusOrderTab.h"

#include "genius/screens/cells/GeniusPagedList.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "platform/core/Guarded.h"
#include "ui/base/LiveBinding.h"

GeniusOrderTab::GeniusOrderTab() { setRowModel<OVRINGeniusFollowListModelPtr>(); }

GeniusOrderTab::~GeniusOrderTab() = default;

void GeniusOrderTab::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void GeniusOrderTab::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    registerCell(*table);
    // orders() is read while the view loads and the binding is made just once here, so a subclass
    // whose list depends on geniusId needs it set before then.
    auto* live = new LiveBinding(*this);
    m_rows = std::make_unique<kit::LivePagedRows<OVRINGeniusFollowListModelPtr>>(
        *this, *live, orders(), genius_lists::liveRowsOptions<OVRINGeniusFollowListModelPtr>());
    // A tab a pager shows may come in sight with no appearance of its own.
    orders().refresh(RefreshCause::Shown);
}

void GeniusOrderTab::ovrin_request() {
    // Until the view has loaded there is no binding, and the call does nothing.
    if (m_rows)
        m_rows->more();
}

void GeniusOrderTab::ovrin_reload() {
    if (m_rows)
        m_rows->pull();
}

OVRINGeniusFollowListModelPtr GeniusOrderTab::orderAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    // The pointer form of any_cast gives null for a row of another type instead of throwing, so
    // callers get null both for that and for a row out of range.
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
