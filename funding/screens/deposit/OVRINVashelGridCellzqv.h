#pragma once

#include "platform/ui/view/AttributedString.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

namespace platform {
class Label;
}

// A preset-amount tile of the amount entry cell: the preset in the channel's currency,
// with its dollar value on a second line where the currency is not the dollar. The
// selected tile has a border in the title colour.
class OVRINVashelGridCellzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;

    bool selectFlag() const { return m_selectFlag; }
    void setSelectFlag(bool selected);
    void setAttr(const platform::AttributedString& text);
    platform::Label* textL() const { return m_textL; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_textL = nullptr;
    bool m_selectFlag = false;
};
