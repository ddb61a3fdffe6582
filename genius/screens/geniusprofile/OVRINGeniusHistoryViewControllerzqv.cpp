#include "genius/screens/geniusprofile/OVRINGeniusHistoryViewControllerzqv.h"

#include "genius/screens/cells/OVRINGeniusHistoryCellzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"

void OVRINGeniusHistoryViewControllerzqv::registerCell(platform::TableView& table) {
    table.setObjectName(QStringLiteral("geniusHistoryOrders"));
    table.registerCell<OVRINGeniusHistoryCellzqv>(cellID<OVRINGeniusHistoryCellzqv>());
}

void OVRINGeniusHistoryViewControllerzqv::send(unsigned pageNum, OVRINBaseNetServicezqv::Completion completion) {
    OVRINGeniusNetServicezqv::geniusHistoryOrderListWithModelClass(OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(),
                                                                   pageNum, kPageSize, geniusId, std::move(completion));
}

platform::TableViewCell* OVRINGeniusHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusHistoryCellzqv*>(table.dequeueReusableCell(cellID<OVRINGeniusHistoryCellzqv>(), path));
    cell->setModel(orderAt(path.row));
    return cell;
}
