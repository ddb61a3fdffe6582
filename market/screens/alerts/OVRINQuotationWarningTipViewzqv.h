#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class MarqueeLabel;
}

// The thin bar the price-alert screens show while the user has denied the app
// notifications: a moving tip, a button that opens the app's page in the system settings
// and a close button. The bar never shows itself: its host sets its height (viewHeight
// when ovrin_getShouldShowWarningTip answers yes, else 0). Close collapses it until the
// host's next check.
class OVRINQuotationWarningTipViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningTipViewzqv();

    // Whether notifications count as off: yes exactly when the user denied them. The
    // callback runs on a worker thread; callers move to the main thread before touching
    // views.
    static void ovrin_getShouldShowWarningTip(std::function<void(bool show)> callback);

    double viewHeight() const { return m_viewHeight; }
    platform::MarqueeLabel* textL() const { return m_textL; }
    platform::Button* openB() const { return m_openB; }
    platform::Button* closeB() const { return m_closeB; }
    // Kept for a host; the bar never runs it.
    std::function<void()> block;

    // The open button's action: the app's page of the system settings, when it can open.
    void ovrin_openAction();

private:
    void ovrin_setupViews();
    void collapse();

    double m_viewHeight = 0;
    platform::MarqueeLabel* m_textL = nullptr;
    platform::Button* m_openB = nullptr;
    platform::Button* m_closeB = nullptr;
};
