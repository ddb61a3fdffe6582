#pragma once

// A quote row style with the open-position fold-out under its band: the row draws as its
// style does, then hands the same symbol to the fold-out, so every draw of the row (each
// tick of the symbol, each reload) draws the fold-out too. The concrete rows say where the
// fold-out sits.

#include "market/screens/quotes/rows/OVRINSymbolListPositionViewzqv.h"

// What a list asks of a row with a fold-out, whatever its style.
class HasFoldOut {
public:
    virtual ~HasFoldOut() = default;
    virtual OVRINSymbolListPositionViewzqv* positionView() const = 0;
};

template <class Row, double kTop, double kBottom>
class FoldOutRow : public Row, public HasFoldOut {
public:
    using Row::Row;

    // The row's height for `count` positions, folded or unfolded.
    static double ovrin_rowHeightWithPositionCount(qsizetype count, bool isOpen) {
        return OVRINSymbolListPositionViewzqv::rowHeight(Row::rowHeight(), kTop, kBottom, count, isOpen);
    }

    void setSymbolModel(const OVRINSymbolModelPtr& model) override {
        Row::setSymbolModel(model);
        if (m_positionView)
            m_positionView->setModel(model);
    }
    OVRINSymbolListPositionViewzqv* positionView() const override { return m_positionView; }

protected:
    void ovrin_onInitViews() override {
        Row::ovrin_onInitViews();
        m_positionView = OVRINSymbolListPositionViewzqv::addUnder(*this, *this->container(), kTop, kBottom);
    }

private:
    OVRINSymbolListPositionViewzqv* m_positionView = nullptr;
};
