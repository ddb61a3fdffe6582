/*
 * Turns the shared order tab into the list of closed orders by supplying its cell class and its
 * list; the base class does the loading and paging.
 */
#include "genius/screens/geniusprofile/OVRINGeniusHistoryViewControllerzqv.h"

#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"

void OVRINGeniusHistoryViewControllerzqv::registerCell(platform::TableView& table) {
    table.setObjectName(QStringLiteral("geniusHistoryOrders"));
    table.registerCell<OVRINGeniusHistoryCellzqv>(cellID<OVRINGeniusHistoryCellzqv>());
}

GeniusOrders::Orders& OVRINGeniusHistoryViewControllerzqv::orders() { return GeniusOrders::shared().ofGenius(geniusId, true); }

platform::TableViewCell* OVRINGeniusHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    // The cast holds because registerCell registered this very class under the same id. The order
    // passed on is null when orderAt finds none for the row.
    auto* cell = static_cast<OVRINGeniusHistoryCellzqv*>(table.dequeueReusableCell(cellID<OVRINGeniusHistoryCellzqv>(), path));
    cell->setModel(orderAt(path.row));
    return cell;
}
