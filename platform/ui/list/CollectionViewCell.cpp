#include "platform/ui/list/CollectionViewCell.h"

namespace platform {

CollectionViewCell::CollectionViewCell(QWidget* parent) : CollectionReusableView(parent) {
    m_contentView = new View(this);
    m_contentView->setObjectName(QStringLiteral("cellContent"));
    m_contentView->show();
}

void CollectionViewCell::prepareForReuse() {
    setSelected(false);
    setHighlighted(false);
}

void CollectionViewCell::layoutSubviews() {
    CollectionReusableView::layoutSubviews();
    if (m_contentView->geometry() != rect())
        m_contentView->setGeometry(rect());
}

} // namespace platform
