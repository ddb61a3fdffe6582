#include "ui/pager/CategoryTitleCell.h"

#include <QFontMetricsF>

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
    m_dotView->setCornerRadius(std::min(size.width(), size.height()) / 2);
    m_dotView->setVisible(shown);
    layoutSubviews();
}

void CategoryTitleCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    m_titleLabel->setGeometry(contentView()->rect());
    // The title's drawn text: its width at the label's font, centred in the cell.
    const QFontMetricsF metrics(m_titleLabel->font());
    const double textWidth = metrics.horizontalAdvance(m_titleLabel->text());
    const double textHeight = metrics.height();
    const double right = (width() + textWidth) / 2;
    const double top = (height() - textHeight) / 2;
    const QPointF centre(right + m_dotOffset.x(), top + m_dotOffset.y());
    m_dotView->setGeometry(QRectF(centre.x() - m_dotSize.width() / 2, centre.y() - m_dotSize.height() / 2,
                                  m_dotSize.width(), m_dotSize.height())
                               .toRect());
    m_dotView->raise();
}
