#include "platform/ui/view/SegmentedControl.h"

#include "platform/ui/view/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kSegmentPlateInset = 2, kSegmentPlateRadius = 7, kSegmentSeparatorInset = 6;
constexpr double kSegmentPadding = 12, kSegmentMinHeight = 32;
} // namespace

SegmentedControl::SegmentedControl(const QStringList& items, QWidget* parent)
    : Control(parent), m_items(items), m_font(Fonts::system(13)), m_selectedFont(Fonts::system(13, FontWeight::Semibold)) {
    setBackgroundColor(QColor(0x76, 0x76, 0x80, 0x1F));
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    const int chosen = index >= 0 && index < numberOfSegments() ? index : kNoSegment;
    if (chosen == m_selected)
        return;
    m_selected = chosen;
    update();
}

void SegmentedControl::setTitleFont(const QFont& font, ControlState state) {
    (state == ControlState::Selected ? m_selectedFont : m_font) = font;
    invalidateIntrinsicContentSize();
    update();
}

void SegmentedControl::setTitleColor(const QColor& color, ControlState state) {
    (state == ControlState::Selected ? m_selectedColor : m_color) = color;
    update();
}

QFont SegmentedControl::titleFont(ControlState state) const {
    return state == ControlState::Selected ? m_selectedFont : m_font;
}

QColor SegmentedControl::titleColor(ControlState state) const {
    return state == ControlState::Selected ? m_selectedColor : m_color;
}

QRectF SegmentedControl::segmentRect(int index) const {
    if (index < 0 || index >= numberOfSegments())
        return {};
    const double width = double(this->width()) / numberOfSegments();
    return QRectF(index * width, 0, width, height());
}

int SegmentedControl::segmentAt(const QPointF& point) const {
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return kNoSegment;
}

QSize SegmentedControl::intrinsicContentSize() const {
    const QFontMetricsF normal(m_font);
    const QFontMetricsF selected(m_selectedFont);
    double widest = 0;
    for (const QString& item : m_items)
        widest = std::max({widest, normal.horizontalAdvance(item), selected.horizontalAdvance(item)});
    const double height = std::max(kSegmentMinHeight, std::max(normal.height(), selected.height()) + 2 * kSegmentPlateInset);
    return QSize(int(std::ceil((widest + 2 * kSegmentPadding) * numberOfSegments())), int(std::ceil(height)));
}

void SegmentedControl::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < numberOfSegments(); ++i) {
        const QRectF rect = segmentRect(i);
        const bool selected = i == m_selected;
        if (selected) {
            QPainterPath plate;
            plate.addRoundedRect(rect.adjusted(kSegmentPlateInset, kSegmentPlateInset, -kSegmentPlateInset,
                                               -kSegmentPlateInset),
                                 kSegmentPlateRadius, kSegmentPlateRadius);
            painter.fillPath(plate, Qt::white);
        } else if (i > 0 && i - 1 != m_selected) {
            painter.setPen(QPen(QColor(0, 0, 0, 0x24), 1));
            painter.drawLine(QPointF(rect.left(), rect.top() + kSegmentSeparatorInset),
                             QPointF(rect.left(), rect.bottom() - kSegmentSeparatorInset));
        }
        painter.setFont(selected ? m_selectedFont : m_font);
        painter.setPen(selected ? m_selectedColor : m_color);
        const QString title = QFontMetricsF(painter.font()).elidedText(m_items.at(i), Qt::ElideRight, rect.width() - 4);
        painter.drawText(rect, Qt::AlignCenter, title);
    }
}

void SegmentedControl::endTracking(const QPointF& point, bool inside) {
    Control::endTracking(point, inside);
    if (!inside)
        return;
    const int tapped = segmentAt(point);
    if (tapped == kNoSegment || tapped == m_selected)
        return;
    m_selected = tapped;
    update();
    sendActions(ControlEvent::ValueChanged);
}

} // namespace platform
