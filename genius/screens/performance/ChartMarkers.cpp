/*
 * Places and paints the markers over a highlighted point. Both kinds work in the same way: draw
 * asks offsetForDrawing how far to shift the marker so that it stays within chartView, then paints
 * at the point plus that shift. The balloon also needs setLabel first, which measures the text and
 * sets the size that the placement and the outline rely on.
 */
#include "genius/screens/performance/ChartMarkers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

namespace Ovrin {

// Width and height fall back separately. Dividing by the pixel ratio turns pixels into points: 40
// pixels at ratio 2 count as 20.
QSizeF AMarkerImage::drawnSize() const {
    QSizeF s = size;
    if (s.width() == 0 && !image.isNull())
        s.setWidth(image.width() / image.devicePixelRatio());
    if (s.height() == 0 && !image.isNull())
        s.setHeight(image.height() / image.devicePixelRatio());
    return s;
}

// In a chart 300 wide, a marker 20 wide at x = 290 would end at 310, so the shift becomes -10 and
// it ends at 300. The left and top edges are tested first and win; without a chartView they are
// the only ones kept.
QPointF AMarkerImage::offsetForDrawing(const QPointF& p) {
    QPointF o = offset();
    const QSizeF s = drawnSize();
    if (p.x() + o.x() < 0)
        o.setX(-p.x());
    else if (chartView && p.x() + s.width() + o.x() > chartView->width())
        o.setX(chartView->width() - p.x() - s.width());
    if (p.y() + o.y() < 0)
        o.setY(-p.y());
    else if (chartView && p.y() + s.height() + o.y() > chartView->height())
        o.setY(chartView->height() - p.y() - s.height());
    return o;
}

void AMarkerImage::draw(QPainter& context, const QPointF& point) {
    if (image.isNull())
        return;
    const QPointF o = offsetForDrawing(point);
    const QSizeF s = drawnSize();
    context.drawImage(QRectF(point + o, s), image);
}

BalloonMarker::BalloonMarker(const QColor& color, const QFont& font, const QColor& textColor, const QMarginsF& insets)
    : color(color), font(font), textColor(textColor), insets(insets) {}

// An empty text still counts as a label, giving a balloon of the insets or minimumSize. Two lines
// of height 14 measure 2 * 14 + 3 = 31.
void BalloonMarker::setLabel(const QString& label) {
    m_label = label;
    m_hasLabel = true;
    m_labelSize = QSizeF();
    if (!label.isEmpty()) {
        const QFontMetricsF metrics(font);
        const QStringList lines = label.split(QLatin1Char('\n'));
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        m_labelSize = QSizeF(std::ceil(width), std::ceil(lines.size() * metrics.height() + (lines.size() - 1) * kLineSpacing));
    }
    // The arrow's height is not added, so the bottom inset has to include it: an inset of 20 with
    // an arrow of 8 leaves 12 below the text.
    size = QSizeF(std::max(minimumSize.width(), m_labelSize.width() + insets.left() + insets.right()),
                  std::max(minimumSize.height(), m_labelSize.height() + insets.top() + insets.bottom()));
}

// x0 and y0 are the top-left corner of a balloon centred above the point. With width 60 and p.x =
// 10, x0 is -20 and the shift 28, putting the left edge at 8.
QPointF BalloonMarker::offsetForDrawing(const QPointF& p) {
    QPointF o = offset();
    const QSizeF s = drawnSize();
    const double x0 = p.x() - s.width() / 2;
    const double y0 = p.y() - s.height();
    if (x0 + o.x() < 0)
        o.setX(-x0 + kEdge);
    else if (chartView && x0 + s.width() + o.x() > chartView->width())
        o.setX(chartView->width() - x0 - s.width() - kEdge);
    // No room above: shifting by the height plus kEdge puts the balloon's top 8 below the point.
    if (y0 + o.y() < 0)
        o.setY(s.height() + kEdge);
    else if (chartView && y0 + s.height() + o.y() > chartView->height())
        o.setY(chartView->height() - y0 - s.height() - kEdge);
    return o;
}

void BalloonMarker::draw(QPainter& context, const QPointF& p) {
    if (!m_hasLabel)
        return;
    const QPointF o = offsetForDrawing(p);
    const QSizeF s = drawnSize();
    const double w = s.width();
    const double h = s.height();
    const QSizeF a = arrowSize;
    const QRectF r(p.x() + o.x() - w / 2, p.y() + o.y() - h, w, h);
    context.save();
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    // A positive vertical shift means the balloon is below the point, so the arrow goes on its top
    // edge. In both outlines the tip is p itself, so the arrow leans when the body was shifted
    // sideways.
    if (o.y() > 0) {
        outline.moveTo(r.x(), r.y() + a.height());
        outline.lineTo(r.x() + (w - a.width()) / 2, r.y() + a.height());
        outline.lineTo(p);
        outline.lineTo(r.x() + (w + a.width()) / 2, r.y() + a.height());
        outline.lineTo(r.x() + w, r.y() + a.height());
        outline.lineTo(r.x() + w, r.y() + h);
        outline.lineTo(r.x(), r.y() + h);
        outline.lineTo(r.x(), r.y() + a.height());
    } else {
        outline.moveTo(r.x(), r.y());
        outline.lineTo(r.x() + w, r.y());
        outline.lineTo(r.x() + w, r.y() + h - a.height());
        outline.lineTo(r.x() + (w + a.width()) / 2, r.y() + h - a.height());
        outline.lineTo(p);
        outline.lineTo(r.x() + (w - a.width()) / 2, r.y() + h - a.height());
        outline.lineTo(r.x(), r.y() + h - a.height());
        outline.lineTo(r.x(), r.y());
    }
    context.fillPath(outline, color);
    // With the arrow on top, the body starts lower by the arrow's height, and the text moves down
    // with it.
    const QRectF text(r.x() + insets.left(), r.y() + insets.top() + (o.y() > 0 ? a.height() : 0), w,
                      h - insets.top() - insets.bottom());
    context.setFont(font);
    context.setPen(textColor);
    const QFontMetricsF metrics(font);
    double y = text.y();
    for (const QString& line : m_label.split(QLatin1Char('\n'))) {
        // drawText takes the baseline, so the ascent is added to the line's top.
        context.drawText(QPointF(text.x(), y + metrics.ascent()), line);
        y += metrics.height() + kLineSpacing;
    }
    context.restore();
}

} // namespace Ovrin
