#pragma once

// The centred alert before a user's first gift: the gift rules and a tick box. Continue
// can be used only after a five-second countdown, and then only with the box ticked
// (otherwise the tick row shakes); it runs the continue action and closes. Cancel, or a
// tap outside, closes without it.

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

class QTimer;
namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINZegoLiveGiftRulesAlert : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINZegoLiveGiftRulesAlert();
    ~OVRINZegoLiveGiftRulesAlert() override;

    std::function<void()> continueBlock;

    // Starts (or restarts) the countdown; called right after showing the alert.
    void countdown();
    void countdownTick();
    void checkToggle();
    void continueAction();

    double widthAdaptePercent() const override;

    qint64 count() const { return m_count; }
    bool isCounting() const;
    platform::Button* checkbox() const { return m_checkbox; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* continueButton() const { return m_continueButton; }
    platform::View* checkView() const { return m_checkView; }
    platform::Label* textLabel() const { return m_textLabel; }

private:
    void setupViews();

    platform::Label* m_textLabel = nullptr;
    platform::View* m_checkView = nullptr;
    platform::Button* m_checkbox = nullptr;
    platform::Label* m_checkLabel = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_continueButton = nullptr;
    QTimer* m_timer = nullptr;
    qint64 m_count = 0;
};
