#include "foundation/util/UIImage+ImageEffects.h"
#include "platform/core/DeviceProfile.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
class ImageEffects : public ::testing::Test {
protected:
    testing_support::LogCapture logged;
    void SetUp() override {
        onScreenScale(1);
    }
    static void onScreenScale(double scale) {
        platform::DeviceProfile device;
        device.scale = scale;
        platform::DeviceProfile::setCurrent(device);
    }
};

QImage solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Black on the left half, white on the right.
QImage split(int w, int h) {
    QImage image = solid(w, h, Qt::black);
    QPainter(&image).fillRect(w / 2, 0, w - w / 2, h, Qt::white);
    return image;
}
} // namespace

TEST_F(ImageEffects, BoxSizeIsOdd) {
    struct Case {
        double radius, scale;
        int box;
    };
    for (const Case& c : {Case{17, 2, 65}, Case{10, 3, 57}, Case{20, 3, 113}, Case{15, 3, 85}, Case{2, 1, 5},
                          Case{0.2, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.radius) + " @" + std::to_string(c.scale));
        EXPECT_EQ(qj_blurBoxSize(c.radius, c.scale), c.box);
    }
}

TEST_F(ImageEffects, BadInputsGiveNoneAndALogLine) {
    EXPECT_FALSE(qj_applyBlurWithRadius(solid(1, 10, Qt::red), 5, QColor(), 1, {}).isNull());   // 1 point is enough
    QImage thin = solid(1, 20, Qt::red);
    thin.setDevicePixelRatio(2);   // 0.5 x 10 points
    EXPECT_TRUE(qj_applyBlurWithRadius(thin, 5, QColor(), 1, {}).isNull());
    ASSERT_FALSE(logged.lines().isEmpty());
    EXPECT_TRUE(logged.lines().last().contains("*** error: invalid size: (0.50 x 10.00). Both dimensions must be >= 1: "));

    EXPECT_TRUE(qj_applyLightEffect(QImage()).isNull());
    EXPECT_TRUE(logged.lines().last().contains("*** error: image must be backed by a CGImage: "));

    EXPECT_TRUE(qj_applyBlurWithRadius(solid(10, 10, Qt::red), 5, QColor(), 1, QImage()).isNull());
    EXPECT_TRUE(logged.lines().last().contains("*** error: maskImage must be backed by a CGImage: "));
}

TEST_F(ImageEffects, BlurSpreadsEdgesAndKeepsFlatAreas) {
    const QImage source = split(60, 20);
    const QImage blurred = qj_applyBlurWithRadius(source, 2, QColor(), 1, {});   // box 5, three passes
    ASSERT_EQ(blurred.size(), QSize(60, 20));
    auto level = [&](int x) { return qRed(blurred.pixel(x, 10)); };
    EXPECT_EQ(level(2), 0);
    EXPECT_EQ(level(57), 255);
    EXPECT_GT(level(30), 100);
    EXPECT_LT(level(29), 155);
    for (int x = 23; x < 37; ++x)
        EXPECT_LE(level(x), level(x + 1)) << x;   // a smooth ramp across the edge
    EXPECT_GT(level(26), 0);                      // reaches about seven pixels out
    EXPECT_LT(level(33), 255);

    // A flat image stays flat: edge pixels are extended, not darkened.
    const QImage flat = qj_applyBlurWithRadius(solid(30, 30, QColor(40, 120, 200)), 4, QColor(), 1, {});
    EXPECT_EQ(flat.pixel(0, 0), qRgb(40, 120, 200));
    EXPECT_EQ(flat.pixel(29, 15), qRgb(40, 120, 200));
}

TEST_F(ImageEffects, SaturationAndTint) {
    // Saturation 0 turns red grey: every channel 0.2126 x 255 in 8.8 fixed point.
    const QImage grey = qj_applyBlurWithRadius(solid(10, 10, Qt::red), 1, QColor(), 0, {});
    const QRgb p = grey.pixel(5, 5);
    EXPECT_EQ(qRed(p), 54 * 255 / 256);
    EXPECT_EQ(qGreen(p), 54 * 255 / 256);
    EXPECT_EQ(qBlue(p), 54 * 255 / 256);
    // Grey keeps its level however strong the saturation (within the fixed point's step).
    const QRgb g = qj_applyBlurWithRadius(solid(10, 10, QColor(128, 128, 128)), 1, QColor(), 1.8, {}).pixel(5, 5);
    EXPECT_NEAR(qRed(g), 128, 1);
    EXPECT_NEAR(qGreen(g), 128, 1);
    EXPECT_NEAR(qBlue(g), 128, 1);
    // A strong saturation pushes a colour away from grey.
    const QRgb vivid = qj_applyBlurWithRadius(solid(10, 10, QColor(160, 100, 100)), 1, QColor(), 1.8, {}).pixel(5, 5);
    EXPECT_GT(qRed(vivid), 160);
    EXPECT_LT(qGreen(vivid), 100);

    // Without a blur the saturation plays no part: the image with the tint on top.
    const QImage colourful = split(20, 10);
    const QImage a = qj_applyBlurWithRadius(colourful, 0, QColor(255, 0, 0, 128), 5, {});
    const QImage b = qj_applyBlurWithRadius(colourful, 0, QColor(255, 0, 0, 128), 1, {});
    EXPECT_EQ(a, b);
    EXPECT_NEAR(qRed(a.pixel(2, 5)), 128, 1);   // black under half red
    EXPECT_EQ(qGreen(a.pixel(2, 5)), 0);
    EXPECT_EQ(qRed(a.pixel(17, 5)), 255);        // white under half red
    EXPECT_NEAR(qGreen(a.pixel(17, 5)), 127, 1);
}

TEST_F(ImageEffects, MaskDecidesWhereTheBlurShows) {
    const QImage source = split(40, 10);
    QImage mask(40, 10, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter(&mask).fillRect(0, 0, 20, 10, Qt::white);   // blur only on the left half
    const QImage out = qj_applyBlurWithRadius(source, 2, QColor(), 1, mask);
    EXPECT_GT(qRed(out.pixel(19, 5)), 0);      // blurred light has crept into the black side
    EXPECT_EQ(qRed(out.pixel(20, 5)), 255);    // the right half is the sharp original
    EXPECT_EQ(qRed(out.pixel(21, 5)), 255);
}

TEST_F(ImageEffects, NamedEffectsAtTheScreenScale) {
    onScreenScale(2);
    QImage white = solid(20, 20, Qt::white);
    const QImage light = qj_applyLightEffect(white);
    EXPECT_EQ(light.devicePixelRatio(), 2);
    EXPECT_EQ(light.size(), QSize(40, 40));
    // White blurred stays white; the tint (white level 0.3 at 0.5) lies over it.
    EXPECT_NEAR(qRed(light.pixel(20, 20)), 255 * 0.5 + 255 * 0.3 * 0.5, 1.5);
    EXPECT_NEAR(qRed(qj_applyExtraLightEffect(white).pixel(20, 20)), 255 * 0.18 + 255 * 0.97 * 0.82, 1.5);
    EXPECT_NEAR(qRed(qj_applyDarkEffect(white).pixel(20, 20)), 255 * 0.27 + 255 * 0.11 * 0.73, 1.5);

    const QRgb blue = qj_applyBlurEffectWithColor(white, QColor(0, 0, 255, 51)).pixel(20, 20);
    EXPECT_NEAR(qRed(blue), 255 * 0.8, 1.5);
    EXPECT_EQ(qBlue(blue), 255);
    // The tint effect lays the colour at 0.6 over the blurred image.
    const QRgb tint = qj_applyTintEffectWithColor(white, QColor(0, 0, 255)).pixel(20, 20);
    EXPECT_NEAR(qRed(tint), 255 * 0.4, 1.5);
    EXPECT_EQ(qBlue(tint), 255);
}
