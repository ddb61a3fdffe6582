#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
}

// The foot of a symbol's alert list: a line and the outlined "New alert" button.
class OVRINQuotationWarningFooterzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningFooterzqv();

    // Runs on every tap of the button.
    std::function<void()> block;
    platform::Button* addButton() const { return m_button; }

private:
    platform::Button* m_button = nullptr;
};
