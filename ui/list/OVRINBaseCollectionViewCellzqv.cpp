#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv(QWidget* parent) : platform::CollectionViewCell(parent) {}

void OVRINBaseCollectionViewCellzqv::ovrin_build() {
    if (m_built)
        return;
    m_built = true;
    ovrin_onInitViews();
}

void OVRINBaseCollectionViewCellzqv::layoutSubviews() {
    ovrin_build();
    platform::CollectionViewCell::layoutSubviews();
}
