#include "charts/bases/kline/KLineGridLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <cmath>

namespace {

// Rows of an upright line filled at once: few enough for the filling thread to do alone.
constexpr int kColumnPiece = 64;

struct GridRule {
    QPointF from, to;
};

// The lines of a path made only of upright and level lines; false for any other path. A
// line of no length leaves no pixel, as the pen draws none for it (the frame of an area of
// no height is two level lines and two of no length).
bool gridRules(const QPainterPath& path, QVarLengthArray<GridRule, 64>& rules) {
    const int count = path.elementCount();
    QPointF at;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF point(e.x, e.y);
        if (e.isMoveTo()) {
            at = point;
            continue;
        }
        if (!e.isLineTo() || (point.x() != at.x() && point.y() != at.y()))
            return false;
        if (point != at)
            rules.append({at, point});
        at = point;
    }
    return true;
}

// A smooth thin pen's line across device pixels: it reaches half a pixel past both ends
// and lies on the two rows (or columns) whose centres are nearest its own, each in the
// share of its nearness. `along` and `across` are device coordinates.
void fillRule(QPainter& painter, double from, double to, double across, bool level, const QColor& colour,
              double weight) {
    const double start = std::min(from, to) - 0.5;
    const double end = std::max(from, to) + 0.5;
    const double centre = across - 0.5;
    const int firstRow = int(std::floor(centre));
    const double lower = centre - firstRow;
    const auto fill = [&](int along, int length, int row, double share) {
        if (share <= 0 || length <= 0)
            return;
        QColor c = colour;
        c.setAlphaF(float(colour.alphaF() * share));
        if (level) {
            painter.fillRect(QRect(along, row, length, 1), c);
            return;
        }
        // An upright column is one span a row; the raster engine hands a fill of many spans
        // to its worker threads, whose waking costs far more than a column's few pixels.
        for (int from = along; from < along + length; from += kColumnPiece)
            painter.fillRect(QRect(row, from, 1, std::min(kColumnPiece, along + length - from)), c);
    };
    const int first = int(std::floor(start));
    const int last = int(std::floor(end));
    for (int k = 0; k < 2; ++k) {
        const int row = firstRow + k;
        const double share = (k == 0 ? 1 - lower : lower) * weight;
        if (first == last) {
            fill(first, 1, row, share * (end - start));
            continue;
        }
        fill(first, 1, row, share * (first + 1 - start));
        fill(first + 1, last - first - 1, row, share);
        fill(last, 1, row, share * (end - last));
    }
}

} // namespace

void KLineGridLayer::draw(QPainter& painter) const {
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    const double width = lineWidth() * scale;
    const bool plain = isAntialiased() && fillColor().alpha() == 0 && strokeColor().alpha() > 0 && width > 0
                       && width <= 1 && lineDashPattern().isEmpty() && strokeStart() <= 0 && strokeEnd() >= 1
                       && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                       && device.type() <= QTransform::TxScale && scale > 0 && device.m22() == scale;
    QVarLengthArray<GridRule, 64> rules;
    if (!plain || !gridRules(path(), rules)) {
        platform::ShapeLayer::draw(painter);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    for (const GridRule& rule : rules) {
        const QPointF from = device.map(rule.from);
        const QPointF to = device.map(rule.to);
        if (from.y() == to.y())
            fillRule(painter, from.x(), to.x(), from.y(), true, strokeColor(), width);
        else
            fillRule(painter, from.y(), to.y(), from.x(), false, strokeColor(), width);
    }
    painter.restore();
}
