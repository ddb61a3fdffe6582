#pragma once

// The open positions of the current account in a bottom sheet over the real-time room:
// the trading area's position list (made by the name the trading screens register it
// under), which closes the sheet before it leaves the room's context (a position's page,
// the Markets tab). Made anew for every opening.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

class OVRINZegoLivePositionSheet : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINZegoLivePositionSheet();
    ~OVRINZegoLivePositionSheet() override;

    double widthAdaptePercent() const override { return 1; }
    // The trading area's list; none when its screens are not registered.
    platform::View* positionListView() const { return m_positionListView; }

private:
    void setupViews();

    platform::View* m_positionListView = nullptr;
};
