#pragma once

// The alert offering the loss protection a closed deal earned: its title, the amount in
// the rise colour and a button that claims it (after the alert has gone). A tap outside
// dismisses it without claiming.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINReceiveLossProtectionAlert : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINReceiveLossProtectionAlert* viewWithAmount(const QString& amount, std::function<void()> receiveBlock);

    // 280 points on every screen.
    double widthAdaptePercent() const override;

    QString amount() const { return m_amount; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* button() const { return m_button; }

private:
    OVRINReceiveLossProtectionAlert(const QString& amount, std::function<void()> receiveBlock);
    void ovrin_setupViews();

    QString m_amount;
    std::function<void()> m_receiveBlock;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Button* m_button = nullptr;
};
