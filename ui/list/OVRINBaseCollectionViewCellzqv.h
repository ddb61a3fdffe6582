#pragma once

// The base of collection cells: the class name as reuse identifier and the hook in which
// subclasses build their subviews (ovrin_onInitViews), run once by ovrin_build() or at the
// cell's first layout.

#include "platform/ui/list/CollectionViewCell.h"
#include "ui/list/CellID.h"

#include <QSize>

class OVRINBaseCollectionViewCellzqv : public platform::CollectionViewCell {
    Q_OBJECT
public:
    explicit OVRINBaseCollectionViewCellzqv(QWidget* parent = nullptr);
    void ovrin_build();
    static QSize itemSize() { return QSize(0, 0); }

protected:
    virtual void ovrin_onInitViews() {}
    void layoutSubviews() override;

private:
    bool m_built = false;
};
