#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// Asked when the user leaves the deposit amount page in activity mode by its back button:
// give up the activity deposit? Close, continue or a tap outside keep the page; give up
// closes the alert and then runs `giveupBlock` (which leaves the page). 280 points wide.
class OVRINFirstDepositQuitAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINFirstDepositQuitAlertzqv();

    double widthAdaptePercent() const override;
    std::function<void()> giveupBlock;

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* contentL() const { return m_contentL; }
    platform::Button* continueB() const { return m_continueB; }
    platform::Button* quitB() const { return m_quitB; }
    platform::Button* closeB() const { return m_closeB; }

private:
    void setupViews();

    platform::Label* m_titleL = nullptr;
    platform::Label* m_contentL = nullptr;
    platform::Button* m_continueB = nullptr;
    platform::Button* m_quitB = nullptr;
    platform::Button* m_closeB = nullptr;
};
