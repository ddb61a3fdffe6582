#include "live/room/OVRINZegoLivePositionSheet.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "live/room/LiveRoomMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "trade/position/OVRINPositionListView.h"

using namespace live_room_m;

OVRINZegoLivePositionSheet::OVRINZegoLivePositionSheet() { setupViews(); }

OVRINZegoLivePositionSheet::~OVRINZegoLivePositionSheet() {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("position sheet released"));
}

void OVRINZegoLivePositionSheet::setupViews() {
    adaptWidth();
    m_positionListView = new OVRINPositionListView;
    m_positionListView->setParentSheet(this);
    addSubview(m_positionListView);
    const int sheetWidth = int(qj_shorterSide());
    const int sheetHeight = int(qj_longerSide() * kPositionSheetHeightShare);
    resize(sheetWidth, sheetHeight);
    m_positionListView->setGeometry(0, 0, sheetWidth, sheetHeight);
    layoutIfNeeded();
    platform::MainQueue::after(
        kPositionSheetCornerDelayMs, platform::guarded(this, [this] {
            setRoundedCorners(platform::Corner::Top);
            setCornerRadius(kPositionSheetCornerRadius);
            setClipsToBounds(true);
        }),
        this);
}
