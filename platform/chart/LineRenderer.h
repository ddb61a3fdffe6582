#pragma once

#include "platform/chart/Renderer.h"

#include <QColor>
#include <QLineF>
#include <QList>

namespace platform::chart {

// One straight segment with a width, a colour and an optional dash pattern (painted
// length, gap, ... in points). A segment of zero length draws nothing.
class LineRenderer : public Renderer {
public:
    QLineF line() const { return m_line; }
    void setLine(const QLineF& line) { m_line = line; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    QList<double> dashPattern() const { return m_dash; }
    void setDashPattern(const QList<double>& pattern) { m_dash = pattern; }

    void drawInContext(QPainter& painter) const override;

private:
    QLineF m_line;
    double m_width = 1;
    QColor m_color = Qt::black;
    QList<double> m_dash;
};

} // namespace platform::chart
