#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
}

// The batch bar of the all-alerts screen in edit mode: select all and delete, with the
// number of chosen groups on the delete button.
class OVRINQuotationWarningAllActionViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationWarningAllActionViewzqv();

    // Receives the select-all button's state at the tap (true: everything is chosen now).
    std::function<void(bool allSelected)> allSelectBlock;
    std::function<void()> deleteBlock;

    // "Delete" with the count in brackets above 0.
    void ovrin_updateSelectCount(qint64 count);
    void updateAllSelect(bool allSelected);

    platform::Button* allSelectB() const { return m_allSelectB; }
    platform::Button* deleteB() const { return m_deleteB; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::Button* m_allSelectB = nullptr;
    platform::Button* m_deleteB = nullptr;
};
