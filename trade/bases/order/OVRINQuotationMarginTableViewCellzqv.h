#pragma once

// The margin row of the order forms: the margin the order needs and the account's free
// margin, with a tip that explains the margin.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINQuotationMarginTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINQuotationMarginTableViewCellzqv(Style style = Style::Default,
                                                  const QString& reuseIdentifier = QString());

    // The required margin as money ("--" when empty) and "Available: " with the free margin.
    void updateMargin(const QString& margin, const QString& freeMargin);

    platform::Label* marginTitleLabel() const { return m_marginTitleLabel; }
    platform::Button* tipButton() const { return m_tipButton; }
    platform::Label* marginLabel() const { return m_marginLabel; }
    platform::Label* freeMarginLabel() const { return m_freeMarginLabel; }

    // The tip: a text sheet explaining the margin, over the top screen.
    void ovrin_onTipAction();

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_marginTitleLabel = nullptr;
    platform::Button* m_tipButton = nullptr;
    platform::Label* m_marginLabel = nullptr;
    platform::Label* m_freeMarginLabel = nullptr;
};
