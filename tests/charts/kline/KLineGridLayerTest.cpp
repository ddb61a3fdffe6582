#include "charts/bases/kline/KLineGridLayer.h"
#include "platform/chart/ChartPaths.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// A chart's grid at fractional places: the frames of two areas with their level lines and
// date lines down both.
QPainterPath gridPath(double shift) {
    QPainterPath path;
    platform::chart::addGrid(path, QRectF(2.3 + shift, 10.6, 190.4, 150.2 + shift), 37.55);
    platform::chart::addGrid(path, QRectF(2.3 + shift, 175.25, 190.4, 50), 25);
    // An area of no height.
    platform::chart::addGrid(path, QRectF(2.3 + shift, 232.4, 190.4, 0), 25);
    for (int i = 0; i < 4; ++i) {
        const double x = 20.7 + i * 47.35 + shift;
        platform::chart::addLine(path, platform::chart::lineWithX(x, QRectF(0, 10.6, 1, 150.2)));
        platform::chart::addLine(path, platform::chart::lineWithX(x, QRectF(0, 175.25, 1, 50)));
    }
    return path;
}

QImage gridDrawn(const platform::ShapeLayer& layer, double scale, QPointF origin, int ratio, double opacity) {
    QImage image(QSize(220, 240) * int(std::ceil(scale)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    painter.scale(scale, scale);
    painter.translate(origin);
    // As a view draws its layers: each in a state of its own.
    painter.save();
    layer.draw(painter);
    painter.restore();
    // What is drawn after the layer keeps the painter's own transform.
    painter.fillRect(QRectF(1.5, 1.5, 4, 4), Qt::blue);
    return image;
}

void configureGrid(platform::ShapeLayer& layer, const QPainterPath& path, const QColor& stroke, double width,
               const QList<double>& dashes = {}) {
    layer.setPath(path);
    layer.setStrokeColor(stroke);
    layer.setFillColor(Qt::transparent);
    layer.setLineWidth(width);
    layer.setLineDashPattern(dashes);
}

struct GridDifference {
    int largest = 0; // the largest difference of a channel
    int apart = 0;   // pixels whose channels differ by more than a few levels
    int inked = 0;   // pixels the expected picture drew on
};

GridDifference compareGrid(const QImage& got, const QImage& expected) {
    GridDifference d;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = got.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int channel = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b))});
            d.largest = std::max(d.largest, channel);
            d.apart += channel > 3;
            d.inked += b != qRgb(255, 255, 255);
        }
    }
    return d;
}

} // namespace

// Along its lines the grid has the pen's pixels to a few levels; at the ends, where the pen
// shades the last pixels of a line that meets another at a corner in its own way, a pixel
// may differ by up to about two thirds of the way between the line and what lies under it.
TEST(KLineGridLayer, DrawsTheGridAsASmoothThinPenDoes) {
    const QColor grid(0x9a, 0xa3, 0xb5);
    for (double width : {1.0, 0.5, 0.25})
        for (double shift : {0.0, 0.37, 0.5})
            for (double scale : {1.0, 1.5})
                for (const QPointF origin : {QPointF(0, 0), QPointF(0.3, 0.6), QPointF(-2.25, 7.4)})
                    for (int ratio : {1, 2})
                        for (double opacity : {1.0, 0.5}) {
                            if (width * scale * ratio > 1)
                                continue;
                            KLineGridLayer layer;
                            platform::ShapeLayer shape;
                            configureGrid(layer, gridPath(shift), grid, width);
                            configureGrid(shape, gridPath(shift), grid, width);
                            const QImage expected = gridDrawn(shape, scale, origin, ratio, opacity);
                            const GridDifference d = compareGrid(gridDrawn(layer, scale, origin, ratio, opacity), expected);
                            const QString where = QStringLiteral("width %1 shift %2 scale %3 origin %4,%5 ratio %6 opacity %7")
                                                      .arg(width).arg(shift).arg(scale).arg(origin.x()).arg(origin.y())
                                                      .arg(ratio).arg(opacity);
                            EXPECT_GT(d.inked, 1500) << qPrintable(where);
                            // Some twenty lines, two rows at each end of each.
                            EXPECT_LE(d.apart, 120) << qPrintable(where) << " of " << d.inked;
                            EXPECT_LE(d.largest, 72) << qPrintable(where);
                        }
}

// Any other path or pen is drawn as a shape layer draws it, pixel for pixel.
TEST(KLineGridLayer, OtherShapesAndPensAreDrawnAsShapes) {
    QPainterPath slanted = gridPath(0);
    slanted.lineTo(120.5, 33.3);
    QPainterPath curved;
    curved.moveTo(10, 10);
    curved.quadTo(80, 200, 190, 20);
    QPainterPath dot;
    dot.moveTo(40, 40);
    dot.lineTo(40, 40);
    struct GridCase {
        QPainterPath path;
        double width;
        QList<double> dashes;
        double scale;
    };
    const GridCase cases[] = {
        {slanted, 0.5, {}, 1},      // a slanted line
        {curved, 0.5, {}, 1},       // a curve
        {dot, 0.5, {}, 1},          // a line of no length: nothing
        {gridPath(0), 0.5, {3, 2}, 1}, // dashed
        {gridPath(0), 2, {}, 1},    // wider than a pixel
        {gridPath(0), 0.5, {}, 3},  // a pixel and a half on the device
        {QPainterPath(), 0.5, {}, 1},
    };
    int index = 0;
    for (const GridCase& c : cases) {
        KLineGridLayer layer;
        platform::ShapeLayer shape;
        configureGrid(layer, c.path, QColor(0x20, 0x40, 0x60), c.width, c.dashes);
        configureGrid(shape, c.path, QColor(0x20, 0x40, 0x60), c.width, c.dashes);
        EXPECT_EQ(gridDrawn(layer, c.scale, {0.3, 0.6}, 1, 1), gridDrawn(shape, c.scale, {0.3, 0.6}, 1, 1)) << "case " << index;
        ++index;
    }
}
