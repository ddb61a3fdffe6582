/*
 * Shows a genius's orders as live cards whose rows come from the shared order state picked by
 * orders(). Each dequeued card is given its model and a copy action tied to that same order.
 */
#include "genius/screens/geniusprofile/OVRINGeniusTranscationViewControllerzqv.h"

#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
void OVRINGeniusTranscationViewControllerzqv::registerCell(platform::TableView& table) {
    table.setObjectName(QStringLiteral("geniusLatestOrders"));
    table.registerCell<OVRINGeniusTranscationCellzqv>(cellID<OVRINGeniusTranscationCellzqv>());
}

GeniusOrders::Orders& OVRINGeniusTranscationViewControllerzqv::orders() { return GeniusOrders::shared().ofGenius(geniusId, false); }

platform::TableViewCell* OVRINGeniusTranscationViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    auto* cell =
        static_cast<OVRINGeniusTranscationCellzqv*>(table.dequeueReusableCell(cellID<OVRINGeniusTranscationCellzqv>(), path));
    const OVRINGeniusFollowListModelPtr order = orderAt(path.row);
    cell->setModel(order);
    QPointer<OVRINGeniusTranscationViewControllerzqv> self(this);
    // Set on every dequeue, since a reused cell would otherwise copy the order it showed before.
    // The guarded pointer makes a tap do nothing once the controller is gone.
    cell->followBlock = [self, order] {
        if (self && order)
            OVRINGeniusManagerzqv::follow(self->weakSuperVC, *order, order->orderSide(), order->volume());
    };
    return cell;
}
