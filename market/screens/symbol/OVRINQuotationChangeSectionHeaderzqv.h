#pragma once

#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

// The column captions above the symbol switcher's list: product on the left, price and
// change on the right.
class OVRINQuotationChangeSectionHeaderzqv : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;

    static int viewHeight();

    platform::Label* leftLabel() const { return m_leftLabel; }
    platform::Label* rightLabel() const { return m_rightLabel; }

protected:
    void ovrin_setupViews() override;
    void layoutSubviews() override;

private:
    platform::Label* m_leftLabel = nullptr;
    platform::Label* m_rightLabel = nullptr;
};
