#pragma once

#include "funding/core/cards/OVRINCardModelzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

namespace platform {
class Label;
}
class OVRINLabelzqv;

// A saved card: its issuer, its number exactly as the server shows it (masked there) and
// the card tag. With `enableSelect`, the selected row's card gets a border.
class OVRINCardListTableViewCellzqv : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;

    void setCardModel(const OVRINCardModelzqv& card);
    void setEnableSelect(bool enable);
    void setSelected(bool selected, bool animated) override;

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* numberLabel() const { return m_numberLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    void updateBorder();

    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_numberLabel = nullptr;
    OVRINLabelzqv* m_markLabel = nullptr;
    bool m_enableSelect = false;
};
