#pragma once

// The simple shape renderers of the chart kit: a grid, a circle, a rectangle and a
// polygon.

#include "platform/chart/Renderer.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace platform::chart {

// A rectangle's outline with horizontal lines every `horizontalSpacing` from its top and
// vertical lines every `verticalSpacing` from its left, inside it; a spacing of 0 or
// less draws no lines of that direction.
class GridRenderer : public Renderer {
public:
    QRectF grid() const { return m_grid; }
    void setGrid(const QRectF& rect) { m_grid = rect; }
    double horizontalSpacing() const { return m_hSpacing; }
    void setHorizontalSpacing(double spacing) { m_hSpacing = spacing; }
    double verticalSpacing() const { return m_vSpacing; }
    void setVerticalSpacing(double spacing) { m_vSpacing = spacing; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    void drawInContext(QPainter& painter) const override;

private:
    QRectF m_grid;
    double m_hSpacing = 0;
    double m_vSpacing = 0;
    double m_width = 0.25;
    QColor m_color = Qt::lightGray;
};

// A disc at a centre: filled with one colour, or with a radial gradient from the first
// gradient colour at the centre to the last at the rim when two or more are given.
class CircleRenderer : public Renderer {
public:
    QPointF center() const { return m_center; }
    void setCenter(const QPointF& center) { m_center = center; }
    double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color) { m_fill = color; }
    QList<QColor> gradientColors() const { return m_gradient; }
    void setGradientColors(const QList<QColor>& colors) { m_gradient = colors; }

    void drawInContext(QPainter& painter) const override;

private:
    QPointF m_center;
    double m_radius = 0;
    QColor m_fill = Qt::transparent;
    QList<QColor> m_gradient;
};

// The fill, stroke and line width of a filled shape.
class FilledShapeRenderer : public Renderer {
public:
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color) { m_fill = color; }
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& color) { m_stroke = color; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }

protected:
    // Fills and strokes the path with the renderer's colours.
    void drawShape(QPainter& painter, const QPainterPath& path) const;

private:
    QColor m_fill = Qt::transparent;
    QColor m_stroke = Qt::transparent;
    double m_width = 1;
};

// A rectangle, filled and stroked, with optional rounded corners.
class RectangleRenderer : public FilledShapeRenderer {
public:
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double radius) { m_radius = radius; }

    void drawInContext(QPainter& painter) const override;

private:
    QRectF m_rect;
    double m_radius = 0;
};

// A closed polygon through the points, filled and stroked.
class PolygonRenderer : public FilledShapeRenderer {
public:
    QPolygonF points() const { return m_points; }
    void setPoints(const QPolygonF& points) { m_points = points; }

    void drawInContext(QPainter& painter) const override;

private:
    QPolygonF m_points;
};

} // namespace platform::chart
