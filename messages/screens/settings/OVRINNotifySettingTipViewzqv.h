#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class MarqueeLabel;
} // namespace platform

// The thin banner saying that the system has the app's notifications turned off, with a
// button to the app's page of the system settings and a close button.
class OVRINNotifySettingTipViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int viewHeight = 30;

    explicit OVRINNotifySettingTipViewzqv(QWidget* parent = nullptr);

    // Whether the system refuses the app's notifications. The answer comes on a worker
    // thread: callers move to the main thread before they touch views.
    static void ovrin_getShouldShowWarningTip(std::function<void(bool shouldShow)> completion);

    platform::MarqueeLabel* textL() const { return m_textL; }
    platform::Button* openB() const { return m_openB; }
    platform::Button* closeB() const { return m_closeB; }
    // The close button's action, set by the owner; the banner does not remove itself.
    std::function<void()> block;
    void ovrin_openAction();

private:
    platform::MarqueeLabel* m_textL = nullptr;
    platform::Button* m_openB = nullptr;
    platform::Button* m_closeB = nullptr;
};
