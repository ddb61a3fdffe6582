/*
 * Shows one title with a badge dot whose place is computed from the label's measured text.
 */
#include "ui/pager/CategoryTitleCell.h"


CategoryTitleCell::CategoryTitleCell(QWidget* parent) : platform::CollectionViewCell(parent) {
    m_titleLabel = new platform::Label(contentView());
    m_titleLabel->setObjectName(QStringLiteral("categoryTitle"));
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_dotView = new platform::View(contentView());
    m_dotView->setObjectName(QStringLiteral("categoryDot"));
    m_dotView->hide();
}

void CategoryTitleCell::setDot(bool shown, const QColor& color, const QSizeF& size, const QPointF& offset) {
    m_dotSize = size;
    m_dotOffset = offset;
    m_dotView->setBackgroundColor(color);
    // Half the shorter side turns a square dot into a circle.
    m_dotView->setCornerRadius(std::min(size.width(), size.height()) / 2);
    m_dotView->setVisible(shown);
    // The layout measures the label, so text and font have to be set before setDot is called.
    layoutSubviews();
}

void CategoryTitleCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    m_titleLabel->setGeometry(contentView()->rect());
    // On the top-right corner of the text, which the label centres.
    const QSize text = m_titleLabel->intrinsicContentSize();
    // In a cell of 100 by 40, a text of 60 by 20 ends at x 80 and starts at y 10. Without an
    // offset, a 10 by 10 dot centred there covers x 75 to 85 and y 5 to 15.
    const QPointF centre((width() + text.width()) / 2.0 + m_dotOffset.x(),
                         (height() - text.height()) / 2.0 + m_dotOffset.y());
    m_dotView->setGeometry(QRectF(centre.x() - m_dotSize.width() / 2, centre.y() - m_dotSize.height() / 2,
                                  m_dotSize.width(), m_dotSize.height())
                               .toRect());
    m_dotView->raise();
}
