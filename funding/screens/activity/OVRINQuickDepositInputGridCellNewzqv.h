#pragma once

#include "funding/screens/deposit/AmountInputBox.h"

namespace platform {
class Label;
}

// The activity page's box for an amount of one's own (see AmountInputBox): a dark prompt
// until touched, the field while edited, and the committed amount with a one-line preview
// of what it earns. Its bounds are the pay method's limits, a missing one counting as 0. An
// amount out of bounds is kept as typed and refused at the box, which names the limit.
class OVRINQuickDepositInputGridCellNewzqv : public AmountInputBox {
    Q_OBJECT
public:
    OVRINQuickDepositInputGridCellNewzqv();

    // The committed amount over the preview of what it earns.
    void handleBonus(const QString& preview);
    // The prompt reads the placeholder too.
    void ovrin_handlePlaceholder(const QString& placeholder) override;
    platform::View* customizeButtonView() const { return m_customizeButtonView; }
    // Under the typed amount while it is out of bounds: why ("At most" the highest amount
    // the pay method takes, else its range); hidden otherwise.
    platform::Label* refusalLabel() const { return m_refusalL; }

protected:
    void layoutSubviews() override;
    bool passes(const QString& value) const override;
    void showPrompt(bool shown) override;
    void writePlaceholder() override;
    void styleCommitted() override;
    void styleTyping(bool passing) override;
    void styleFailed() override;
    void styleNeutral() override;

private:
    void showRefusal(bool shown);

    platform::View* m_customizeButtonView = nullptr;
    platform::Label* m_customizeButtonTextLabel = nullptr;
    platform::Label* m_refusalL = nullptr;
};
