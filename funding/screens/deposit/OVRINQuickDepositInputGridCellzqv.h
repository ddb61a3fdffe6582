#pragma once

#include "funding/screens/deposit/AmountInputBox.h"

namespace platform {
class Button;
}

// The amount page's box for an amount of one's own (see AmountInputBox): a custom-amount
// button until touched, the field while edited, and the committed amount as money. A
// maximum that is not above 0 means no upper limit, as for the channels.
//
// States: idle (button, grey border), editing (field), passing or failing while typing
// (blue or red), committed (money, blue border), failed at the end of editing (red
// border, field kept).
class OVRINQuickDepositInputGridCellzqv : public AmountInputBox {
    Q_OBJECT
public:
    OVRINQuickDepositInputGridCellzqv();

    void ovrin_handlePlaceholder(const QString& placeholder) override;
    platform::Button* customizeB() const { return m_customizeB; }

protected:
    void layoutSubviews() override;
    bool passes(const QString& value) const override;
    void showPrompt(bool shown) override;
    void styleTyping(bool passing) override;
    void styleCommitted() override;
    void styleFailed() override;
    void styleNeutral() override;

private:
    platform::Button* m_customizeB = nullptr;
};
