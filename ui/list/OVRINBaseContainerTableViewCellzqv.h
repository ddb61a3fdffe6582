#pragma once

// A row of a rounded section: container is inset 12 from both sides of the screen's shorter
// side and as tall as the row; rectCorner chooses which of its corners are rounded
// (radius 6). Lists round the top corners on a section's first row and the bottom ones
// on its last, so the section reads as one card.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

class OVRINBaseContainerTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    platform::View* container = nullptr;

    unsigned rectCorner() const { return m_rectCorner; }
    void setRectCorner(unsigned corners);

protected:
    void ovrin_onInitViews() override;

private:
    unsigned m_rectCorner = 0;
};
