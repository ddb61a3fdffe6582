#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

// A centred invitation, 280 points wide, to get in touch with the account manager and
// claim a bonus for it; the button closes the alert and then opens the account manager.
class OVRINUserAgentAlert : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINUserAgentAlert();

    double widthAdaptePercent() const override;

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* claimButton() const { return m_claimButton; }
    platform::Button* closeButton() const { return m_closeButton; }

private:
    void setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_claimButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
