// The gift animation's frames as drawn from scaled copies of the pictures match the
// frames drawn by scaling the pictures each time, at one and two device pixels a point;
// turned sprites, sprites off screen and the bound of the copies.

#include "live/screens/gift/SVGAPlayer.h"
#include "live/screens/gift/SVGASpriteCache.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/support/TestSupport.h"

#include <QPainter>
#include <QRadialGradient>
#include <gtest/gtest.h>

namespace {

QImage giftPicture() {
    QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(128, 128, 128);
    glow.setColorAt(0, QColor(255, 220, 120));
    glow.setColorAt(1, QColor(255, 120, 40, 0));
    painter.setBrush(glow);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(picture.rect());
    // A ring and a star-like cross: edges a scaling shows.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 40, 160), 10));
    painter.drawEllipse(QRectF(48, 48, 160, 160));
    painter.setPen(QPen(QColor(250, 250, 255), 6));
    painter.drawLine(QPointF(128, 30), QPointF(128, 226));
    painter.drawLine(QPointF(30, 128), QPointF(226, 128));
    return picture;
}

SVGAFrameEntity frameAt(double alpha, double scale, double tx, double ty, double turn = 0) {
    SVGAFrameEntity frame;
    frame.alpha = alpha;
    frame.layout = QRectF(0, 0, 120, 120);
    frame.transform = QTransform().rotate(turn) * QTransform(scale, 0, 0, scale, tx, ty);
    return frame;
}

// Three frames of two growing, rising and fading sprites (one of them half off the box),
// and a turned sprite in the last.
SVGAVideoEntity movie() {
    SVGAVideoEntity movie;
    movie.videoSize = QSizeF(300, 300);
    movie.fps = 30;
    movie.frames = 3;
    movie.images.insert(QStringLiteral("gift"), giftPicture());
    SVGASpriteEntity rising{QStringLiteral("gift"),
                            {frameAt(1.0, 0.5, 90.3, 150.7), frameAt(0.8, 0.77, 63.1, 61.45), frameAt(0.35, 1.0, 90, 0)}};
    SVGASpriteEntity aside{QStringLiteral("gift"),
                           {frameAt(1.0, 0.61, 250.2, 20.9), frameAt(0.5, 1.3, -40.4, 200.2), frameAt(1.0, 0.9, 12.5, 180)}};
    SVGASpriteEntity turned{QStringLiteral("gift"), {frameAt(0, 1, 0, 0), frameAt(0, 1, 0, 0), frameAt(0.9, 0.7, 150, 40, 30)}};
    movie.sprites = {rising, aside, turned};
    return movie;
}

// The frame as drawn by scaling the picture in place.
QImage plainFrame(const SVGAVideoEntity& movie, int index, QSize size, double dpr) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(40, 44, 60));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double scale = std::min(size.width() / movie.videoSize.width(), size.height() / movie.videoSize.height());
    painter.translate((size.width() - movie.videoSize.width() * scale) / 2, (size.height() - movie.videoSize.height() * scale) / 2);
    painter.scale(scale, scale);
    const QTransform base = painter.transform();
    for (const SVGASpriteEntity& sprite : movie.sprites) {
        const SVGAFrameEntity& frame = sprite.frames.at(index);
        if (frame.alpha <= 0)
            continue;
        painter.setTransform(frame.transform * base);
        painter.setOpacity(frame.alpha);
        painter.drawImage(frame.layout, movie.images.value(sprite.imageKey));
    }
    return image;
}

// How far the drawn frame is from the plain one, over the pixels either draws a sprite on.
struct Difference {
    int covered = 0;
    int beyond = 0; // pixels off by more than a shade
    double mean = 0;
};

Difference difference(const QImage& drawn, const QImage& plain, QRgb background) {
    Difference result;
    qint64 sum = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (left[x] == background && right[x] == background)
                continue;
            const int d = std::max({std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                                    std::abs(qBlue(left[x]) - qBlue(right[x]))});
            ++result.covered;
            result.beyond += d > 32 ? 1 : 0;
            sum += d;
        }
    }
    result.mean = result.covered > 0 ? double(sum) / result.covered : 0;
    return result;
}

} // namespace

TEST(GiftFrameDrawing, FramesFromScaledCopiesMatchThePlainDrawing) {
    const SVGAVideoEntity gift = movie();
    platform::View window;
    window.resize(390, 844);
    window.setBackgroundColor(QColor(40, 44, 60));
    auto* player = new SVGAPlayer;
    window.addSubview(player);
    player->setGeometry(window.rect());
    player->setVideoItem(gift);
    for (const double dpr : {1.0, 2.0}) {
        for (int index = 0; index < gift.frames; ++index) {
            SCOPED_TRACE(testing::Message() << "frame " << index << " at " << dpr << " pixels a point");
            player->stepToFrame(index);
            const QImage drawn = platform::ScreenRender::render(&window, dpr).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage plain = plainFrame(gift, index, window.size(), dpr);
            ASSERT_EQ(drawn.size(), plain.size());
            if (dpr == 2.0) {
                EXPECT_TRUE(drawn.save(testing_support::renderPath(QStringLiteral("live_gift_frame_%1.png").arg(index))));
            }
            const Difference d = difference(drawn, plain, QColor(40, 44, 60).rgb());
            // Placed on whole device pixels and scaled to whole sizes, half a pixel apart
            // at most: only the edges of thin lines differ by more than a shade.
            EXPECT_GT(d.covered, 3000 * dpr * dpr);
            // The smallest sprites (under a third of the picture's side) differ most.
            EXPECT_LT(d.mean, 6.0);
            EXPECT_LT(d.beyond, d.covered / 20);
            // The sprites are really there: the picture's bright centre is drawn.
            const QRectF box((390 - 300 * 1.3) / 2, (844 - 300 * 1.3) / 2, 300 * 1.3, 300 * 1.3);
            const QPointF centre = box.topLeft() + QPointF(90.3 + 30, 150.7 + 30) * 1.3;
            if (index == 0) {
                EXPECT_GT(drawn.pixelColor((centre * dpr).toPoint()).lightness(), 150);
            }
        }
    }
}

TEST(GiftFrameDrawing, CopiesAreSharedBySizeAndBounded) {
    const QImage picture = giftPicture();
    SVGASpriteCache copies(1 << 20);
    const QImage first = copies.scaled(picture, QSize(200, 200));
    ASSERT_EQ(first.size(), QSize(200, 200));
    EXPECT_EQ(copies.scaled(picture, QSize(200, 200)).cacheKey(), first.cacheKey()) << "the same copy again";
    EXPECT_EQ(copies.count(), 1);
    // Smoothly scaled: the centre keeps the picture's colour, the corners stay clear.
    EXPECT_LT(std::abs(first.pixelColor(100, 100).red() - picture.pixelColor(128, 128).red()), 8);
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0);
    // Many sizes: the bound holds, the oldest go.
    for (int side = 100; side < 260; side += 8)
        EXPECT_FALSE(copies.scaled(picture, QSize(side, side)).isNull());
    EXPECT_LE(copies.bytes(), 1 << 20);
    EXPECT_LT(copies.count(), 20);
    // A copy larger than the whole bound is not made; an empty size gives nothing.
    EXPECT_TRUE(copies.scaled(picture, QSize(1024, 1024)).isNull());
    EXPECT_TRUE(copies.scaled(picture, QSize(0, 10)).isNull());
}
