#pragma once

#include "funding/screens/deposit/AmountInputBox.h"

namespace platform {
class Label;
}

// The activity page's box for an amount of one's own (see AmountInputBox): a dark prompt
// until touched, the field while edited, and the committed amount with a one-line preview
// of what it earns. Its bounds are the pay method's limits, a missing one counting as 0.
class OVRINQuickDepositInputGridCellNewzqv : public AmountInputBox {
    Q_OBJECT
public:
    OVRINQuickDepositInputGridCellNewzqv();

    // The committed amount over the preview of what it earns.
    void handleBonus(const QString& preview);
    // The prompt reads the placeholder too.
    void ovrin_handlePlaceholder(const QString& placeholder) override;
    platform::View* customizeButtonView() const { return m_customizeButtonView; }

protected:
    void layoutSubviews() override;
    bool passes(const QString& value) const override;
    void showPrompt(bool shown) override;
    void writePlaceholder() override;
    void styleCommitted() override;

private:
    platform::View* m_customizeButtonView = nullptr;
    platform::Label* m_customizeButtonTextLabel = nullptr;
};
