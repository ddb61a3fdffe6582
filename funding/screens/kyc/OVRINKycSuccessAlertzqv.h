#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

// Tells the user the identity data was submitted for review. Only its button closes it (a
// tap outside the card does not). 280 points wide.
class OVRINKycSuccessAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINKycSuccessAlertzqv();

    double widthAdaptePercent() const override;
    bool backgoundTapDismissEnable() const override { return false; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* button() const { return m_button; }

private:
    void setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_button = nullptr;
};
