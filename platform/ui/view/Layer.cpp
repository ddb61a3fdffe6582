/*
 * Paints shapes and gradients in a layer's own coordinates. Setters store a value and ask the
 * nearest widget above to repaint; the painting happens later, when draw() gets a painter. Shape
 * setters go through changed(), which also drops the cached image and raises the version.
 * ShapeLayer::draw() tries drawKept() first and falls back to drawShape(), which renders the
 * cached image too, so both routes share one drawing routine.
 */
#include "platform/ui/view/Layer.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QWidget>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The part of the path between two fractions of its length, as open polylines.
QPainterPath trimmed(const QPainterPath& path, double from, double to) {
    // Curves become straight segments here. Lengths run on across subpaths, and the jumps between
    // them add nothing.
    const QList<QPolygonF> polys = path.toSubpathPolygons();
    double total = 0;
    for (const QPolygonF& poly : polys) {
        for (int i = 1; i < poly.size(); ++i)
            total += QLineF(poly[i - 1], poly[i]).length();
    }
    QPainterPath out;
    if (total <= 0 || to <= from)
        return out;
    const double start = from * total, end = to * total;
    double walked = 0;
    for (const QPolygonF& poly : polys) {
        bool open = false;
        for (int i = 1; i < poly.size(); ++i) {
            const QLineF seg(poly[i - 1], poly[i]);
            const double len = seg.length();
            const double a = walked, b = walked + len;
            walked = b;
            if (b < start || a > end || len <= 0) {
                open = false;
                continue;
            }
            // With two segments of 10 points and fractions 0.25 to 1, start is 5 and end is 20.
            // The first segment gives t0 0.5 and t1 1, the second 0 and 1. The second finds the
            // polyline open and adds just a lineTo(), so the corner keeps its join.
            const double t0 = std::max(0.0, (start - a) / len);
            const double t1 = std::min(1.0, (end - a) / len);
            if (!open) {
                out.moveTo(seg.pointAt(t0));
                open = true;
            }
            out.lineTo(seg.pointAt(t1));
        }
    }
    return out;
}

} // namespace

// QPen needs an even count of dashes. At width 2, {4, 2} becomes {2, 1}, and the odd {6} becomes
// {3}, then {3, 3}. Set the pen's width before calling this, since the division uses it; a width
// of zero leaves the pen as it was.
void setDashPattern(QPen& pen, const QList<double>& pattern) {
    const double width = pen.widthF();
    if (pattern.isEmpty() || width <= 0)
        return;
    QList<qreal> dashes;
    for (double d : pattern)
        dashes.append(std::max(0.0, d) / width);
    if (dashes.size() % 2)
        dashes += dashes;
    pen.setDashPattern(dashes);
}

// A shape's cached image survives this: its path is in the layer's own coordinates, and the new
// position arrives with the painter's transform.
void Layer::setFrame(const QRectF& frame) {
    m_frame = frame;
    frameDidChange();
    setNeedsDisplay();
}

void Layer::setOpacity(double opacity) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    setNeedsDisplay();
}

void Layer::setHidden(bool hidden) {
    m_hidden = hidden;
    setNeedsDisplay();
}

// Parents that are not widgets, such as other layers, are passed over. With no widget above,
// nothing happens.
void Layer::setNeedsDisplay() {
    for (QObject* holder = parent(); holder; holder = holder->parent()) {
        if (auto* w = qobject_cast<QWidget*>(holder)) {
            w->update();
            return;
        }
    }
}

void ShapeLayer::setPath(const QPainterPath& path) {
    m_path = path;
    changed();
}

void ShapeLayer::setStrokeColor(const QColor& color) {
    m_stroke = color;
    changed();
}

void ShapeLayer::setFillColor(const QColor& color) {
    m_fill = color;
    changed();
}

void ShapeLayer::setLineWidth(double width) {
    m_lineWidth = std::max(0.0, width);
    changed();
}

void ShapeLayer::setLineDashPattern(const QList<double>& pattern) {
    m_dash = pattern;
    changed();
}

void ShapeLayer::setLineCap(Qt::PenCapStyle cap) {
    m_cap = cap;
    changed();
}

void ShapeLayer::setLineJoin(Qt::PenJoinStyle join) {
    m_join = join;
    changed();
}

void ShapeLayer::setStrokeStart(double value) {
    m_strokeStart = std::clamp(value, 0.0, 1.0);
    changed();
}

void ShapeLayer::setStrokeEnd(double value) {
    m_strokeEnd = std::clamp(value, 0.0, 1.0);
    changed();
}

void ShapeLayer::setAntialiased(bool antialiased) {
    m_antialiased = antialiased;
    changed();
}

// Each setter of a value that drawShape() reads has to end here, or drawKept() would go on showing
// the old image.
void ShapeLayer::changed() {
    ++m_version;
    m_kept = QImage();
    setNeedsDisplay();
}

void ShapeLayer::draw(QPainter& painter) const {
    if (!drawKept(painter))
        drawShape(painter);
}

void ShapeLayer::drawShape(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, m_antialiased);
    if (m_fill.alpha() > 0)
        painter.fillPath(m_path, m_fill);
    if (m_stroke.alpha() == 0 || m_lineWidth <= 0)
        return;
    QPen pen(m_stroke, m_lineWidth, Qt::SolidLine, m_cap, m_join);
    setDashPattern(pen, m_dash);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The full range draws the path itself, so closed subpaths stay closed; trimmed() gives open
    // lines. A start at or past the end strokes nothing, while the fill above ignores both
    // fractions.
    if (m_strokeStart <= 0 && m_strokeEnd >= 1)
        painter.drawPath(m_path);
    else
        painter.drawPath(trimmed(m_path, m_strokeStart, m_strokeEnd));
}

// Returns false when the caller must draw the shape itself. The first drawing of a version goes
// direct, the second builds the image and later ones reuse it, so a shape that changes before each
// drawing costs no image. A new scale or subpixel offset rebuilds it at once.
bool ShapeLayer::drawKept(QPainter& painter) const {
    // Larger drawings are filled each time rather than kept.
    constexpr qint64 kMostPixelsKept = 512 * 512;
    const QTransform device = painter.deviceTransform();
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || device.type() > QTransform::TxScale ||
        !device.isInvertible())
        return false;
    // Whole pixels of the translation move the kept pixels; the rest is part of the drawing.
    const double wholeX = std::floor(device.dx());
    const double wholeY = std::floor(device.dy());
    // A device x of 10.25 splits into 10 and 0.25, and -0.25 into -1 and 0.75. Scrolling by whole
    // pixels thus leaves this transform equal and the image usable.
    const QTransform rest(device.m11(), 0, 0, device.m22(), device.dx() - wholeX, device.dy() - wholeY);
    // A change lets the kept pixels go (changed()), so kept pixels are of the drawing as it is.
    if (m_kept.isNull() || m_keptTransform != rest) {
        // Drawn for the first time as it is: nothing says it will be drawn again.
        if (std::exchange(m_drawnVersion, m_version) != m_version)
            return false;
        // Room for the pen's joins and caps (a miter reaches a line width out) and the
        // smoothed edge.
        const double pen = m_stroke.alpha() > 0 ? m_lineWidth : 0;
        const QRect pixels =
            rest.mapRect(m_path.controlPointRect().adjusted(-pen, -pen, pen, pen)).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kMostPixelsKept)
            return false;
        QImage kept(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::transparent);
        QPainter onKept(&kept);
        onKept.setTransform(rest * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        drawShape(onKept);
        onKept.end();
        m_kept = std::move(kept);
        m_keptTransform = rest;
        m_keptOrigin = pixels.topLeft();
    }
    // The painter's own part of the device transform (the window's offset and scale) stays;
    // the world transform places the pixels one to one.
    const QTransform toDevice = painter.worldTransform().inverted() * device;
    painter.save();
    // The device transform is the world transform followed by toDevice, so the inverse here
    // cancels that second part and leaves a plain whole-pixel translation.
    painter.setWorldTransform(QTransform::fromTranslate(wholeX + m_keptOrigin.x(), wholeY + m_keptOrigin.y()) *
                              toDevice.inverted());
    painter.drawImage(QPointF(0, 0), m_kept);
    painter.restore();
    return true;
}

void GradientLayer::setType(Type type) {
    m_type = type;
    setNeedsDisplay();
}

void GradientLayer::setColors(const QList<QColor>& colors) {
    m_colors = colors;
    setNeedsDisplay();
}

void GradientLayer::setLocations(const QList<double>& locations) {
    m_locations = locations;
    setNeedsDisplay();
}

void GradientLayer::setStartPoint(const QPointF& point) {
    m_start = point;
    setNeedsDisplay();
}

void GradientLayer::setEndPoint(const QPointF& point) {
    m_end = point;
    setNeedsDisplay();
}

void GradientLayer::setCornerRadius(double radius) {
    m_radius = std::max(0.0, radius);
    setNeedsDisplay();
}

QGradientStops GradientLayer::stops() const {
    QGradientStops stops;
    const int n = int(m_colors.size());
    for (int i = 0; i < n; ++i) {
        double at = i < m_locations.size() ? m_locations[i] : (n == 1 ? 0.0 : double(i) / (n - 1));
        stops.append({std::clamp(at, 0.0, 1.0), m_colors[i]});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    return stops;
}

void GradientLayer::draw(QPainter& painter) const {
    if (m_colors.isEmpty())
        return;
    const QSizeF size = frame().size();
    const QPointF start(m_start.x() * size.width(), m_start.y() * size.height());
    const QPointF end(m_end.x() * size.width(), m_end.y() * size.height());
    QBrush brush;
    if (m_type == Type::Radial) {
        // The radius is measured after scaling to the frame: in a 200 by 100 frame, (0.5, 0.5) to
        // (1, 0.5) gives 100.
        QRadialGradient g(start, QLineF(start, end).length());
        g.setStops(stops());
        brush = QBrush(g);
    } else {
        QLinearGradient g(start, end);
        g.setStops(stops());
        brush = QBrush(g);
    }
    const QRectF r(QPointF(0, 0), size);
    if (m_radius > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath p;
        p.addRoundedRect(r, m_radius, m_radius);
        painter.fillPath(p, brush);
    } else {
        painter.fillRect(r, brush);
    }
}

} // namespace platform
