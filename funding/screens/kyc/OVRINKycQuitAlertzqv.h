#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

// Asked when the user tries to leave the identity form (back button or back swipe): the
// identity bonus is waiting. Continue, or a tap outside the card, keeps the form as it is;
// close and give up close the alert and then pop the visible navigation stack (leaving the
// form). The bonus is the one the trading-account manager holds, read when the alert is
// built. 280 points wide.
class OVRINKycQuitAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINKycQuitAlertzqv();

    double widthAdaptePercent() const override;

    // The bonus text coloured in the title: "<money> <bonus word>".
    static QString bonusText();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* continueButton() const { return m_continueButton; }
    platform::Button* giveupButton() const { return m_giveupButton; }

private:
    void setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_continueButton = nullptr;
    platform::Button* m_giveupButton = nullptr;
};
