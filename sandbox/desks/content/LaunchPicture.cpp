/*
 * Paints the launch picture from back to front (gradient, glow, grid lines, candle chart, mark)
 * and hands the finished image to pngBytes(). The two helpers draw on the painter they are given:
 * the mark restores its state, the chart leaves its own pen and brush set. Nothing varies between
 * calls, so the same picture is drawn each time.
 */
#include "sandbox/desks/content/LaunchPicture.h"
#include "sandbox/desks/content/PngBytes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace sandbox {
namespace {

// The closes of the chart, rising with a few pauses (one value a candle).
constexpr double kLaunchCloses[] = {0.30, 0.34, 0.31, 0.38, 0.36, 0.42, 0.47, 0.44, 0.50, 0.49,
                                    0.55, 0.53, 0.60, 0.66, 0.62, 0.69, 0.74, 0.71, 0.79, 0.86};

// The shapes are laid out on a 120 by 120 grid and scaled to the size asked for, pen widths
// included: at 270 pixels the unit is 2.25 and the 10-wide ring becomes 22.5 pixels.
void drawLaunchMark(QPainter& painter, QPointF centre, double size) {
    // The app's mark: a dark rounded square, a white ring and a blue rising arrow.
    const double unit = size / 120.0;
    painter.save();
    painter.translate(centre - QPointF(size / 2, size / 2));
    painter.scale(unit, unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x12, 0x12));
    painter.drawRoundedRect(QRectF(0, 0, 120, 120), 27, 27);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 10));
    painter.drawEllipse(QPointF(60, 60), 34, 34);
    QPainterPath arrow;
    // The path holds two strokes: the rising line, then the arrow head, whose corner lies on the
    // line's end at (76, 50).
    arrow.moveTo(43, 70);
    arrow.lineTo(54, 59);
    arrow.lineTo(62, 65);
    arrow.lineTo(76, 50);
    arrow.moveTo(67, 50);
    arrow.lineTo(76, 50);
    arrow.lineTo(76, 59);
    painter.setPen(QPen(QColor(0x00, 0x6E, 0xFF), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.restore();
}

void drawLaunchChart(QPainter& painter, const QRectF& area) {
    const int count = int(std::size(kLaunchCloses));
    const double step = area.width() / count;
    // Values are fractions of the area's height and y grows downwards, so 0 lands on the bottom
    // edge, 0.5 halfway up and 1 on the top edge.
    auto yOf = [&](double value) { return area.bottom() - value * area.height(); };
    const QColor rise(0x22, 0xC5, 0x5E), fall(0xF0, 0x44, 0x38);
    QPainterPath average;
    // Each candle opens at the close before it; the first has none, and 0.27 lies below its close
    // of 0.30, so it rises.
    double open = 0.27;
    for (int i = 0; i < count; ++i) {
        const double close = kLaunchCloses[i];
        const double high = std::max(open, close) + 0.025, low = std::min(open, close) - 0.025;
        const double x = area.left() + step * (i + 0.5);
        const QColor colour = close >= open ? rise : fall;
        painter.setPen(QPen(colour, 3));
        painter.drawLine(QPointF(x, yOf(high)), QPointF(x, yOf(low)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double top = yOf(std::max(open, close)), bottom = yOf(std::min(open, close));
        // The body is at least 4 pixels high, so a candle whose open equals its close still shows.
        // The smallest move here, 0.50 to 0.49, is about 4.9 pixels on a chart 487 high.
        painter.drawRect(QRectF(x - step * 0.32, top, step * 0.64, std::max(4.0, bottom - top)));
        // A three-candle average.
        double sum = 0;
        int taken = 0;
        // The first two candles average what there is: the second gives (0.30 + 0.34) / 2 = 0.32,
        // and from the third on three closes are taken.
        for (int j = std::max(0, i - 2); j <= i; ++j, ++taken)
            sum += kLaunchCloses[j];
        const QPointF point(x, yOf(sum / taken));
        if (i == 0)
            average.moveTo(point);
        else
            average.lineTo(point);
        open = close;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xFF, 0xC8, 0x3D), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(average);
}

} // namespace

QByteArray launchAdvertisementPng() {
    const QSize size = kLaunchPictureSize;
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(0, 0, 0, size.height());
    field.setColorAt(0, QColor(0x0B, 0x16, 0x3A));
    field.setColorAt(0.55, QColor(0x10, 0x2A, 0x6B));
    field.setColorAt(1, QColor(0x06, 0x0C, 0x20));
    // A new QImage holds undefined pixels, so this opaque fill has to cover them all before the
    // translucent glow and lines are blended on top.
    painter.fillRect(image.rect(), field);
    // A glow behind the mark.
    const QPointF markCentre(size.width() / 2.0, size.height() * 0.30);
    QRadialGradient glow(markCentre, size.width() * 0.55);
    glow.setColorAt(0, QColor(0x00, 0x6E, 0xFF, 150));
    glow.setColorAt(1, QColor(0x00, 0x6E, 0xFF, 0));
    painter.fillRect(image.rect(), glow);
    // Faint grid lines behind the chart.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 2));
    const QRectF chart(60, size.height() * 0.52, size.width() - 120, size.height() * 0.30);
    // Five lines close off four equal bands, the first on the chart's top edge and the last on its
    // bottom edge.
    for (int line = 0; line <= 4; ++line) {
        const double y = chart.top() + chart.height() * line / 4;
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    drawLaunchChart(painter, chart);
    drawLaunchMark(painter, markCentre, size.width() * 0.36);
    painter.end();
    return pngBytes(image);
}

} // namespace sandbox
