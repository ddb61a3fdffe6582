#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;
class QPen;

namespace platform {

// Dashes the pen by a pattern in points (painted length, gap, ...), which the pen measures
// in line widths; an empty pattern leaves it solid.
void setDashPattern(QPen& pen, const QList<double>& pattern);

// Something a view draws beneath its subviews, above its background, at a fixed frame
// in the view's coordinates: a shape, a gradient. A view keeps its layers in order,
// the first drawn first; a layer belongs to the view it was added to.
class Layer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit Layer(QObject* parent = nullptr) : QObject(parent) {}

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);

    // Draws the layer with the painter's origin at the frame's top-left corner.
    virtual void draw(QPainter& painter) const = 0;
    // Whether its drawing covers every point of its frame fully: what lies beneath it there
    // need not be drawn.
    virtual bool isOpaque() const { return false; }

    // Repaints the view that holds the layer, directly or through the layers above it.
    void setNeedsDisplay();

protected:
    // Called after every change of the frame; layers that size what they hold override it.
    virtual void frameDidChange() {}

private:
    QRectF m_frame;
    double m_opacity = 1.0;
    bool m_hidden = false;
};

// A path filled and stroked; the stroke may be dashed and drawn only between
// strokeStart and strokeEnd (fractions of the path's length), which animate.
class ShapeLayer : public Layer {
    Q_OBJECT
    Q_PROPERTY(double strokeStart READ strokeStart WRITE setStrokeStart)
    Q_PROPERTY(double strokeEnd READ strokeEnd WRITE setStrokeEnd)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
public:
    explicit ShapeLayer(QObject* parent = nullptr) : Layer(parent) {}

    QPainterPath path() const { return m_path; }
    void setPath(const QPainterPath& path);
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& color);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    // Painted length, gap, painted length, ... in points; empty for a solid line.
    QList<double> lineDashPattern() const { return m_dash; }
    void setLineDashPattern(const QList<double>& pattern);
    void setLineCap(Qt::PenCapStyle cap);
    void setLineJoin(Qt::PenJoinStyle join);
    double strokeStart() const { return m_strokeStart; }
    void setStrokeStart(double value);
    double strokeEnd() const { return m_strokeEnd; }
    void setStrokeEnd(double value);
    // Smooth edges (the default); off, edges snap to whole pixels and filling is much
    // cheaper, for shapes made of many upright rectangles.
    bool isAntialiased() const { return m_antialiased; }
    void setAntialiased(bool antialiased);

    // A shape drawn again unchanged, at the same scale, is drawn from the pixels of its last
    // drawing: a list that scrolls moves its rows' shapes without filling their paths again.
    void draw(QPainter& painter) const override;

private:
    void changed();
    void drawShape(QPainter& painter) const;
    bool drawKept(QPainter& painter) const;

    QPainterPath m_path;
    QColor m_stroke = Qt::transparent;
    QColor m_fill = Qt::transparent;
    double m_lineWidth = 1;
    QList<double> m_dash;
    Qt::PenCapStyle m_cap = Qt::FlatCap;
    Qt::PenJoinStyle m_join = Qt::MiterJoin;
    double m_strokeStart = 0;
    double m_strokeEnd = 1;
    bool m_antialiased = true;
    // Counts the changes of what the layer draws.
    quint64 m_version = 0;
    mutable quint64 m_drawnVersion = ~quint64(0);
    // The pixels kept: the drawing through m_keptTransform (the device transform less its
    // whole pixels), its top-left corner at m_keptOrigin in that space.
    mutable QImage m_kept;
    mutable QTransform m_keptTransform;
    mutable QPoint m_keptOrigin;
};

// A linear or radial gradient filling the frame. Points are in unit coordinates of
// the frame: (0, 0) top-left, (1, 1) bottom-right.
class GradientLayer : public Layer {
    Q_OBJECT
public:
    enum class Type { Linear, Radial };
    explicit GradientLayer(QObject* parent = nullptr) : Layer(parent) {}

    Type type() const { return m_type; }
    void setType(Type type);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor>& colors);
    // Stop positions 0..1, one per colour; empty spreads the colours evenly.
    QList<double> locations() const { return m_locations; }
    void setLocations(const QList<double>& locations);
    QPointF startPoint() const { return m_start; }
    void setStartPoint(const QPointF& point);
    // For a radial gradient the end point gives the radius (its distance from the start).
    QPointF endPoint() const { return m_end; }
    void setEndPoint(const QPointF& point);
    double cornerRadius() const { return m_radius; }
    void setCornerRadius(double radius);

    QGradientStops stops() const;
    void draw(QPainter& painter) const override;

private:
    Type m_type = Type::Linear;
    QList<QColor> m_colors;
    QList<double> m_locations;
    QPointF m_start{0.5, 0};
    QPointF m_end{0.5, 1};
    double m_radius = 0;
};

} // namespace platform
