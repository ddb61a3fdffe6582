/*
 * Fills a bottom sheet with a list view created by its registered name, so this code needs no
 * header of the trading area. Everything happens once in the constructor, apart from the corners,
 * which follow after a delay.
 */
#include "live/screens/room/OVRINZegoLivePositionSheet.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/TypeRegistry.h"

using namespace live_room_m;

namespace {
// The open-position list as the trading screens register it for other areas' sheets.
const QString kSheetPositionList = QStringLiteral("OVRINSheetPositionListView");
} // namespace

OVRINZegoLivePositionSheet::OVRINZegoLivePositionSheet() { setupViews(); }

OVRINZegoLivePositionSheet::~OVRINZegoLivePositionSheet() {
    platform::Log::debug(QStringLiteral("live"), QStringLiteral("position sheet released"));
}

void OVRINZegoLivePositionSheet::setupViews() {
    adaptWidth();
    // Put in the sheet, the list takes it as its parent sheet.
    m_positionListView = platform::TypeRegistry::shared().create<platform::View>(kSheetPositionList).release();
    if (m_positionListView)
        addSubview(m_positionListView);
    const int sheetWidth = int(qj_shorterSide());
    // The height is a share of the longer screen side, whichever way the device is held, and int()
    // cuts the fraction: half of 667 gives 333.
    const int sheetHeight = int(qj_longerSide() * kPositionSheetHeightShare);
    resize(sheetWidth, sheetHeight);
    if (m_positionListView)
        m_positionListView->setGeometry(0, 0, sheetWidth, sheetHeight);
    layoutIfNeeded();
    // Until the delay has passed the sheet has square corners. The lambda changes the sheet
    // itself, so it must not run once the sheet is gone.
    platform::MainQueue::after(
        kPositionSheetCornerDelay, platform::guarded(this, [this] {
            setRoundedCorners(platform::Corner::Top);
            setCornerRadius(kPositionSheetCornerRadius);
            setClipsToBounds(true);
        }),
        this);
}
