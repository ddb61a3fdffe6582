#include "charts/bases/kline/KLineCandleLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <cmath>

namespace {

// The rectangles of a path made only of rectangles as addRect leaves them (a move and four
// lines around, back to the start); false for any other path.
bool uprightRects(const QPainterPath& path, QVarLengthArray<QRectF, 256>& rects) {
    const int count = path.elementCount();
    if (count % 5 != 0)
        return false;
    for (int i = 0; i < count; i += 5) {
        const QPainterPath::Element a = path.elementAt(i);
        const QPainterPath::Element b = path.elementAt(i + 1);
        const QPainterPath::Element c = path.elementAt(i + 2);
        const QPainterPath::Element d = path.elementAt(i + 3);
        const QPainterPath::Element e = path.elementAt(i + 4);
        if (!a.isMoveTo() || !b.isLineTo() || !c.isLineTo() || !d.isLineTo() || !e.isLineTo())
            return false;
        if (b.y != a.y || c.x != b.x || d.y != c.y || d.x != a.x || e.x != a.x || e.y != a.y)
            return false;
        rects.append(QRectF(QPointF(a.x, a.y), QPointF(c.x, c.y)).normalized());
    }
    return true;
}

// The device pixel an edge of a filled shape falls on: a filled path's edge is placed at a
// 64th of a pixel, and covers the pixels whose centres it holds.
int filledEdge(double v) { return int(std::floor(std::round(v * 64) / 64 + 0.5)); }

} // namespace

void KLineCandleLayer::draw(QPainter& painter) const {
    const QColor fill = fillColor();
    const bool stroked = strokeColor().alpha() > 0 && lineWidth() > 0;
    // Overlapping rectangles (a wick under its body's edge) would be blended twice when the
    // colour or the painter lets anything through.
    const bool plain = !isAntialiased() && fill.alpha() == 255 && !stroked && painter.opacity() >= 1.0
                       && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                       && painter.deviceTransform().type() <= QTransform::TxScale;
    QVarLengthArray<QRectF, 256> rects;
    if (!plain || !uprightRects(path(), rects)) {
        platform::ShapeLayer::draw(painter);
        return;
    }
    // Filled in device pixels, with the edges the path would have.
    const QTransform device = painter.deviceTransform();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    for (const QRectF& rect : rects) {
        const QRectF mapped = device.mapRect(rect);
        const int left = filledEdge(mapped.left());
        const int right = filledEdge(mapped.right());
        const int top = filledEdge(mapped.top());
        const int bottom = filledEdge(mapped.bottom());
        if (right > left && bottom > top)
            painter.fillRect(QRect(left, top, right - left, bottom - top), fill);
    }
    painter.restore();
}
