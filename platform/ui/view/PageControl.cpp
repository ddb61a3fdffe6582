/*
 * Draws a centred row of page dots and turns taps into page changes. Setters clamp the page count
 * and current page, and dotRect() derives each dot from the current size, so nothing needs
 * recomputing on a resize.
 */
#include "platform/ui/view/PageControl.h"

#include <QPainter>

namespace platform {

PageControl::PageControl(QWidget* parent) : Control(parent) {}

QSize PageControl::sizeForNumberOfPages(int pages) {
    if (pages <= 0)
        return QSize(0, 26);
    // Three pages take 21 for dots, 18 for the gaps between them and 18 for the outer margins: 57
    // wide.
    return QSize(int(pages * kDot + (pages - 1) * kGap + 2 * kGap), 26);
}

void PageControl::setNumberOfPages(int pages) {
    m_pages = std::max(0, pages);
    // With no pages the upper bound is still 0, which keeps the clamp's range valid.
    m_current = std::clamp(m_current, 0, std::max(0, m_pages - 1));
    invalidateIntrinsicContentSize();
    update();
}

void PageControl::setCurrentPage(int page) {
    m_current = std::clamp(page, 0, std::max(0, m_pages - 1));
    update();
}

void PageControl::setHidesForSinglePage(bool hides) {
    m_hidesForSingle = hides;
    update();
}

bool PageControl::showsDots() const {
    return m_pages > (m_hidesForSingle ? 1 : 0);
}

void PageControl::setPageIndicatorTintColor(const QColor& color) {
    m_dot = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color) {
    m_currentDot = color;
    update();
}

QRectF PageControl::dotRect(int page) const {
    const double row = m_pages * kDot + (m_pages - 1) * kGap;
    const double left = (width() - row) / 2;
    return QRectF(left + page * (kDot + kGap), (height() - kDot) / 2, kDot, kDot);
}

void PageControl::endTracking(const QPointF& point, bool inside) {
    Control::endTracking(point, inside);
    if (!inside || m_pages <= 1)
        return;
    const int next = point.x() < width() / 2.0 ? m_current - 1 : m_current + 1;
    if (next < 0 || next >= m_pages)
        return;
    // The new page is stored before the action is sent, so receivers read it from currentPage(). A
    // tap past either end has already returned and sends nothing.
    m_current = next;
    update();
    sendActions(ControlEvent::ValueChanged);
}

void PageControl::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_pages; ++i) {
        painter.setBrush(i == m_current ? m_currentDot : m_dot);
        painter.drawEllipse(dotRect(i));
    }
}

} // namespace platform
