#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv(const QString& reuseIdentifier)
    : platform::TableHeaderFooterView(reuseIdentifier) {}

void OVRINBaseTableViewHeaderFooterViewzqv::ovrin_build() {
    if (m_built)
        return;
    m_built = true;
    ovrin_setupViews();
}

void OVRINBaseTableViewHeaderFooterViewzqv::layoutSubviews() {
    ovrin_build();
    platform::TableHeaderFooterView::layoutSubviews();
}
