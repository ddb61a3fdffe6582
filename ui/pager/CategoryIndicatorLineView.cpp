/*
 * A coloured line that takes no touches and is placed by its owner; a new width or height shows at
 * the next placeUnder.
 */
#include "ui/pager/CategoryIndicatorLineView.h"

CategoryIndicatorLineView::CategoryIndicatorLineView(QWidget* parent) : platform::View(parent) {
    setObjectName(QStringLiteral("categoryIndicator"));
    setUserInteractionEnabled(false);
}

void CategoryIndicatorLineView::setIndicatorColor(const QColor& color) {
    m_color = color;
    setBackgroundColor(color);
}

void CategoryIndicatorLineView::placeUnder(double centerX, double barHeight) {
    // With width 22 and height 3, centre 100 in a bar 40 high gives x 89 and y 37.
    setGeometry(QRectF(centerX - m_width / 2, barHeight - m_height, m_width, m_height).toRect());
}
