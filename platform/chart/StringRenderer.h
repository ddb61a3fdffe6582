#pragma once

#include "platform/chart/Renderer.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace platform::chart {

// A text in a box placed relative to a point. The box is the text's size plus the
// insets; with the placement ratio (rx, ry), each held within -1 ... 1, its origin is
// point + size x ((r - 1) / 2) on each axis: (1, 0) puts its left edge on the point,
// centred vertically; (0, 1) centres it horizontally with its top edge on the point;
// (1, -1) starts it at the point with its bottom edge on it. A horizontal range
// (largest x, smallest x) then pushes a box that would end past the largest x back to
// it, and one that would start before the smallest x forward to it; a range of zeros
// does nothing. The box is filled, bordered, and the text drawn inside the insets.
class StringRenderer : public Renderer {
public:
    QString string() const { return m_string; }
    void setString(const QString& string);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color) { m_fill = color; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; }
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; }
    QMarginsF edgeInsets() const { return m_insets; }
    void setEdgeInsets(const QMarginsF& insets) { m_insets = insets; }
    QPointF point() const { return m_point; }
    void setPoint(const QPointF& point) { m_point = point; }
    QPointF offSetRatio() const { return m_ratio; }
    void setOffSetRatio(const QPointF& ratio);
    // Largest and smallest x the box may reach; both 0 for none.
    void setRange(double largest, double smallest);
    double rangeLargest() const { return m_rangeLargest; }
    double rangeSmallest() const { return m_rangeSmallest; }

    // The text's own size in the font, without insets.
    QSizeF textSize() const;
    // The box for the current text, point, ratio and range.
    QRectF boxRect() const;

    void drawInContext(QPainter& painter) const override;

private:
    QString m_string;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_fill = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
    double m_cornerRadius = 0;
    QMarginsF m_insets;
    QPointF m_point;
    QPointF m_ratio{1, 1};
    double m_rangeLargest = 0;
    double m_rangeSmallest = 0;
    mutable QSizeF m_textSize{-1, -1};
    mutable double m_ascent = -1;
};

// The box of a text of `size` placed at `point` by `ratio` (see StringRenderer).
QRectF placedBox(const QPointF& point, const QSizeF& size, const QPointF& ratio);

} // namespace platform::chart
