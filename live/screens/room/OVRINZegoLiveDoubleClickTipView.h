#pragma once

// A full-screen dimming overlay that teaches that a double tap on the video sends a like:
// a picture, a text and a button that closes it. Touches anywhere else are taken and do
// nothing.

#include "platform/ui/view/View.h"

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINZegoLiveDoubleClickTipView : public platform::View {
    Q_OBJECT
public:
    OVRINZegoLiveDoubleClickTipView();

    // Fades out over 0.25 s, then removes and releases itself.
    void disappear();

    platform::Label* textLabel() const { return m_text; }
    platform::Button* button() const { return m_button; }

protected:
    void layoutSubviews() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::View* m_image = nullptr;
    platform::Label* m_text = nullptr;
    platform::Button* m_button = nullptr;
};
