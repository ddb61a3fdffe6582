#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
} // namespace platform

// The closable tip card at the top of the system message and announcement lists. Once
// closed in either list it never shows again: the flag is kept in user defaults under the
// class's name.
class OVRINMessageHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMessageHeaderViewzqv(QWidget* parent = nullptr);

    // True once the tip has been closed.
    static bool ovrin_shouldShowMessageHeader();
    static void ovrin_closeMessageHeaderView();

    platform::Button* closeButton() const { return m_closeButton; }
    std::function<void()> onCloseBlock;

private:
    platform::Button* m_closeButton = nullptr;
};
