#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
class Label;
}

// What the action bar of the alert screen asks for.
enum class WarningOperation { New = 0, Change = 1, Delete = 2 };

// The bar at the foot of the alert screen: a note, the save (new) or change button and,
// when changing, the delete button. Sized to fit its content, above the home indicator.
class OVRINQuotationWarningActionViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINQuotationWarningActionViewzqv(bool isChange);
    static OVRINQuotationWarningActionViewzqv* viewWithChange(bool isChange);

    bool isChange() const { return m_isChange; }
    // Receives the operation of a tapped button; no button does anything without it.
    std::function<void(WarningOperation operation)> operationBlock;

    platform::Button* mainButton() const { return m_mainButton; }
    platform::Button* deleteButton() const { return m_deleteButton; }

private:
    bool m_isChange = false;
    platform::Label* m_tipLabel = nullptr;
    platform::Button* m_mainButton = nullptr;
    platform::Button* m_deleteButton = nullptr;
};
