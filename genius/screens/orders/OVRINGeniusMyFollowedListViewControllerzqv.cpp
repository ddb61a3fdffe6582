/*
 * Shows one tab of the user's own orders, copied or published depending on m_isPublish.
 * viewDidLoad picks the matching shared order state and binds it to the table through m_rows,
 * which supplies the data source that orderAt reads. The same flag then decides cell class and row
 * height, so it has to be set before the view loads.
 */
#include "genius/screens/orders/OVRINGeniusMyFollowedListViewControllerzqv.h"

#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/cells/GeniusPagedList.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"
#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/GeniusOrders.h"
#include "ui/base/LiveBinding.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

OVRINGeniusMyFollowedListViewControllerzqv::OVRINGeniusMyFollowedListViewControllerzqv() {
    setRowModel<OVRINGeniusFollowListModelPtr>();
}

OVRINGeniusMyFollowedListViewControllerzqv::~OVRINGeniusMyFollowedListViewControllerzqv() = default;

void OVRINGeniusMyFollowedListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // The state is chosen once, here. A later setIsPublish would change the cells and heights but
    // leave the table bound to the other orders.
    GeniusOrders::Orders& mine = GeniusOrders::shared().mine(m_isPublish);
    // The loading view over a list still empty, until the first read.
    if (!mine.isKnown())
        ovrin_displayLoadingView(tableView());
    auto* live = new LiveBinding(*this);
    m_rows = std::make_unique<kit::LivePagedRows<OVRINGeniusFollowListModelPtr>>(
        *this, *live, mine, genius_lists::liveRowsOptions<OVRINGeniusFollowListModelPtr>());
    // A tab a pager shows may come in sight with no appearance of its own.
    mine.refresh(RefreshCause::Shown);
}

void OVRINGeniusMyFollowedListViewControllerzqv::ovrin_setupViews() {
    platform::TableView* table = tableView();
    table->setObjectName(m_isPublish ? QStringLiteral("geniusPublishedOrders") : QStringLiteral("geniusCopiedOrders"));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // All three classes are registered on either tab, as a published tab mixes open cards and
    // history cards and picks between them row by row.
    table->registerCell<OVRINHomeGeniusFollowTableViewCellzqv>(cellID<OVRINHomeGeniusFollowTableViewCellzqv>());
    table->registerCell<OVRINGeniusTranscationCellzqv>(cellID<OVRINGeniusTranscationCellzqv>());
    table->registerCell<OVRINGeniusHistoryCellzqv>(cellID<OVRINGeniusHistoryCellzqv>());
}

void OVRINGeniusMyFollowedListViewControllerzqv::ovrin_request() {
    // m_rows exists only after viewDidLoad, so an earlier call does nothing; viewDidLoad starts a
    // read of its own.
    if (m_rows)
        m_rows->pull();
}

// Null for a row out of range or an element of another type, which is why the blocks in cellForRow
// test the order before using it.
OVRINGeniusFollowListModelPtr OVRINGeniusMyFollowedListViewControllerzqv::orderAt(int row) {
    const QList<std::any>& rows = dataSourceArray();
    if (row < 0 || row >= rows.size())
        return nullptr;
    const auto* order = std::any_cast<OVRINGeniusFollowListModelPtr>(&rows.at(row));
    return order ? *order : nullptr;
}

int OVRINGeniusMyFollowedListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

// Published cards are sized by their content; copied rows share one fixed height.
double OVRINGeniusMyFollowedListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return m_isPublish ? platform::TableView::AutomaticDimension : OVRINHomeGeniusFollowTableViewCellzqv::rowHeight();
}

// Published cards need an estimate because their real height is known only after layout. For
// copied rows the estimate equals the true height.
double OVRINGeniusMyFollowedListViewControllerzqv::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return m_isPublish ? genius_style::kEstimatedCardHeight : OVRINHomeGeniusFollowTableViewCellzqv::rowHeight();
}

platform::TableViewCell* OVRINGeniusMyFollowedListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                               const platform::IndexPath& path) {
    const OVRINGeniusFollowListModelPtr order = orderAt(path.row);
    QPointer<OVRINGeniusMyFollowedListViewControllerzqv> self(this);
    if (!m_isPublish) {
        auto* row = static_cast<OVRINHomeGeniusFollowTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINHomeGeniusFollowTableViewCellzqv>(), path));
        row->setIsFollowed(true);
        row->setModel(order);
        // Captures the order, not the row number, so the tap opens the right genius even if the
        // rows have moved since the cell was filled.
        row->detailBlock = [self, order] {
            if (self && order)
                genius_navigation::pushGeniusProfile(self->navigationController(), order->userId);
        };
        // Clears any block left on a reused cell, so that a copied order offers no further copy
        // from here.
        row->followBlock = nullptr;
        return row;
    }
    // Only a fully closed order becomes a history card. An order that is null falls through to the
    // live card, whose block then does nothing.
    if (order && order->alreadyCloseAll) {
        auto* history =
            static_cast<OVRINGeniusHistoryCellzqv*>(table.dequeueReusableCell(cellID<OVRINGeniusHistoryCellzqv>(), path));
        history->setModel(order);
        return history;
    }
    auto* card = static_cast<OVRINGeniusTranscationCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusTranscationCellzqv>(), path));
    card->setModel(order);
    card->followBlock = [self, order] {
        if (!self || !order)
            return;
        // The copy flow is presented from the pager while that exists. The guarded pointer turns
        // null when the pager is destroyed or was never set, and the tab itself then serves as
        // host.
        platform::ViewController* host = self->m_weakSuperVC ? self->m_weakSuperVC.data() : self.data();
        OVRINGeniusManagerzqv::follow(host, *order, order->orderSide(), order->volume());
    };
    return card;
}

void OVRINGeniusMyFollowedListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Only the cells' own buttons act.
    table.deselectRow(path, false);
}
