#include "charts/bases/kline/KLineCandleLayer.h"
#include "platform/chart/ChartPaths.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Candles at fractional places and sizes, each with its wicks, as the chart builds them.
QPainterPath candlePath(double shift) {
    QPainterPath path;
    for (int i = 0; i < 40; ++i) {
        platform::chart::CandleShape shape;
        const double x = 3.3 + i * 4.7 + shift;
        const double top = 40.2 + 13.1 * ((i * 7) % 11) + shift;
        const double height = i % 5 == 0 ? 0 : 3.6 + (i % 9) * 5.15;
        shape.body = QRectF(x, top, 3.15, height);
        shape.high = QPointF(x + 1.575, top - 6.3 - (i % 4));
        shape.low = QPointF(x + 1.575, top + height + 4.85 + (i % 3));
        platform::chart::addCandleArea(path, shape, 1);
    }
    return path;
}

// The layer drawn on a picture of `ratio` device pixels a point, scaled and moved by the
// painter as a view's parents move it.
QImage drawn(const platform::ShapeLayer& layer, double scale, QPointF origin, int ratio = 1, double opacity = 1) {
    QImage image(QSize(220, 240) * int(scale) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    painter.scale(scale, scale);
    painter.translate(origin);
    layer.draw(painter);
    // What is drawn after the layer keeps the painter's own transform.
    painter.fillRect(QRectF(1.5, 1.5, 4, 4), Qt::blue);
    return image;
}

template <class Layer>
void configure(Layer& layer, const QPainterPath& path, const QColor& fill, bool antialiased, double lineWidth) {
    layer.setPath(path);
    layer.setFillColor(fill);
    layer.setStrokeColor(fill);
    layer.setLineWidth(lineWidth);
    layer.setAntialiased(antialiased);
}

} // namespace

TEST(KLineCandleLayer, DrawsThePixelsOfItsShape) {
    QPainterPath other;
    other.moveTo(10, 10);
    other.lineTo(200, 30);
    other.lineTo(60, 220);
    other.closeSubpath();
    other.addRect(20.4, 20.6, 30.2, 10.9);
    struct Case {
        QPainterPath path;
        QColor fill;
        bool antialiased;
        double lineWidth;
    };
    const Case cases[] = {
        {candlePath(0), QColor(0xe5, 0x3e, 0x3e), false, 0},     // drawn rectangle by rectangle
        {candlePath(0.37), QColor(0x1f, 0xb9, 0x6d), false, 0},
        {candlePath(0.81), QColor(0x1f, 0xb9, 0x6d), false, 0},
        {candlePath(0), QColor(0xe5, 0x3e, 0x3e, 128), false, 0}, // translucent: as a shape
        {candlePath(0), QColor(0xe5, 0x3e, 0x3e), true, 0},       // smoothed: as a shape
        {candlePath(0), QColor(0xe5, 0x3e, 0x3e), false, 1},      // stroked: as a shape
        {other, QColor(0x20, 0x40, 0x60), false, 0},              // not only rectangles
        {QPainterPath(), QColor(0x20, 0x40, 0x60), false, 0},
    };
    const QPointF origins[] = {{0, 0}, {0.3, 0.6}, {-2.25, 7.4}};
    int index = 0;
    for (const Case& c : cases) {
        KLineCandleLayer candles;
        platform::ShapeLayer shape;
        configure(candles, c.path, c.fill, c.antialiased, c.lineWidth);
        configure(shape, c.path, c.fill, c.antialiased, c.lineWidth);
        for (double scale : {1.0, 1.5, 3.0})
            for (const QPointF& origin : origins)
                for (int ratio : {1, 2, 3})
                    for (double opacity : {1.0, 0.5}) {
                        const QImage expected = drawn(shape, scale, origin, ratio, opacity);
                        const QImage got = drawn(candles, scale, origin, ratio, opacity);
                        EXPECT_EQ(got, expected) << "case " << index << " scale " << scale << " origin " << origin.x()
                                                 << "," << origin.y() << " ratio " << ratio << " opacity " << opacity;
                    }
        ++index;
    }
    // The candles drew something: the comparison is of pictures with candles in them.
    KLineCandleLayer candles;
    configure(candles, candlePath(0), Qt::black, false, 0);
    const QImage image = drawn(candles, 1, {0, 0});
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y) == Qt::black;
    EXPECT_GT(dark, 2000);
}
