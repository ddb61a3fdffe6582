/*
 * Keeps the measured width of the badge text in step with its text, font and height by measuring
 * again in each setter.
 */
#include "messages/screens/page/OVRINMessageCategoryTitleCellModelzqv.h"

#include <QFontMetricsF>

#include <cmath>

void OVRINMessageCategoryTitleCellModelzqv::setNumberString(const QString& text) {
    m_numberString = text;
    updateNumberSizeWidthIfNeeded();
}

void OVRINMessageCategoryTitleCellModelzqv::setNumberLabelFont(const QFont& font) {
    m_numberFont = font;
    updateNumberSizeWidthIfNeeded();
}

void OVRINMessageCategoryTitleCellModelzqv::setNumberLabelHeight(double height) {
    m_numberHeight = height;
    updateNumberSizeWidthIfNeeded();
}

void OVRINMessageCategoryTitleCellModelzqv::updateNumberSizeWidthIfNeeded() {
    if (!m_numberFont)
        return;
    const QFontMetricsF metrics(*m_numberFont);
    // The box is far wider than a badge needs, so its width does not limit the text. The result is
    // rounded up, 13.2 to 14, to avoid clipping.
    const QRectF box(0, 0, 1e6, m_numberHeight);
    m_numberWidth = std::ceil(metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignVCenter, m_numberString).width());
}
