#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class Button;
}

// The delete target of the floating windows: a dimmed dome at the bottom of the screen
// with a delete icon and caption, red while a dragged window is over it.
class OVRINFloatingWindowDeleteViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINFloatingWindowDeleteViewzqv(QWidget* parent = nullptr);

    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    platform::View* circleView() const { return m_circleView; }
    platform::Button* deleteB() const { return m_deleteB; }

private:
    void ovrin_setupViews();

    bool m_highlighted = false;
    platform::View* m_circleView = nullptr;
    platform::Button* m_deleteB = nullptr;
};
