#include "genius/screens/geniusprofile/OVRINGeniusTranscationViewControllerzqv.h"

#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "platform/core/NotificationCenter.h"

OVRINGeniusTranscationViewControllerzqv::~OVRINGeniusTranscationViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINGeniusTranscationViewControllerzqv::viewDidLoad() {
    GeniusOrderTab::viewDidLoad();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINGeniusFollowViewzqv::kCopiedNotification, [this](const platform::Notification& note) {
            const QString copied = note.userInfo.value(QStringLiteral("followOrderId")).toString();
            if (copied.isEmpty())
                return;
            for (int row = 0; row < int(dataSourceArray().size()); ++row) {
                if (const OVRINGeniusFollowListModelPtr order = orderAt(row); order && order->followOrderId == copied) {
                    ovrin_reload();
                    return;
                }
            }
        });
}

void OVRINGeniusTranscationViewControllerzqv::registerCell(platform::TableView& table) {
    table.setObjectName(QStringLiteral("geniusLatestOrders"));
    table.registerCell<OVRINGeniusTranscationCellzqv>(cellID<OVRINGeniusTranscationCellzqv>());
}

void OVRINGeniusTranscationViewControllerzqv::send(unsigned pageNum, OVRINBaseNetServicezqv::Completion completion) {
    OVRINGeniusNetServicezqv::geniusLatestOrderListWithModelClass(OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(),
                                                                  pageNum, kPageSize, geniusId, std::move(completion));
}

platform::TableViewCell* OVRINGeniusTranscationViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    auto* cell =
        static_cast<OVRINGeniusTranscationCellzqv*>(table.dequeueReusableCell(cellID<OVRINGeniusTranscationCellzqv>(), path));
    const OVRINGeniusFollowListModelPtr order = orderAt(path.row);
    cell->setModel(order);
    QPointer<OVRINGeniusTranscationViewControllerzqv> self(this);
    cell->followBlock = [self, order] {
        if (self && order)
            OVRINGeniusManagerzqv::follow(self->weakSuperVC, *order, order->orderSide(), order->volume());
    };
    return cell;
}
