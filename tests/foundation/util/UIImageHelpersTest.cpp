/*
 * Runs the image helpers on small synthetic bitmaps, such as plain fills, four coloured quadrants
 * and a red ramp, so that each expected pixel can be worked out by hand. For orientations,
 * quadrants makes the picture, cornersOf samples the result and the four colours are compared with
 * a rearrangement of kUpright. Helpers that draw at the screen's scale need onScreenScale first,
 * while others take the scale from the image's own device pixel ratio. The fixture captures the
 * log, so a refused input can be checked by its null image and its message together.
 */
#include "foundation/util/UIImage+Alpha_Resize_RoundedCorner.h"
#include "foundation/util/UIImage+ChangeColor.h"
#include "foundation/util/UIImage+ColorAtPixel.h"
#include "foundation/util/UIImage+OCNResize.h"
#include "foundation/util/UIImage+Overlay.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "platform/core/DeviceProfile.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {
// Replaces the current device profile, and nothing here puts the old one back, so a test whose
// result depends on the screen scale has to set it itself.
void onScreenScale(double scale) {
    platform::DeviceProfile device;
    device.scale = scale;
    platform::DeviceProfile::setCurrent(device);
}

// The default format has an alpha channel even when the colour is opaque. Tests of opaque bitmaps
// must ask for RGB32.
QImage filled(int w, int h, QColor color, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

// A bitmap whose four quadrants have four colours: the orientation tests read them back.
const QRgb kTopLeft = qRgb(255, 0, 0), kTopRight = qRgb(0, 255, 0), kBottomLeft = qRgb(0, 0, 255),
           kBottomRight = qRgb(255, 255, 0);
// The right and lower parts take w - w / 2 and h - h / 2, so an odd size is still covered
// completely: a width of 5 splits into 2 and 3.
QImage quadrants(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, QColor(kTopLeft));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(kTopRight));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(kBottomLeft));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(kBottomRight));
    return image;
}
struct Corners {
    QRgb topLeft, topRight, bottomLeft, bottomRight;
    // Lets one EXPECT_EQ compare all four corners.
    bool operator==(const Corners&) const = default;
};
// Samples one pixel in from the edges, where scaling has less chance to blend the outermost row or
// column. The image needs at least two pixels each way.
Corners cornersOf(const QImage& image) {
    const QImage i = image.convertToFormat(QImage::Format_RGB32);
    const int w = i.width(), h = i.height();
    // RGB32 pixels read back with alpha 255; the mask leaves the 24 colour bits, and the expected
    // values are masked the same way.
    auto at = [&](int x, int y) { return i.pixel(x, y) & 0xffffff; };
    return {at(1, 1), at(w - 2, 1), at(1, h - 2), at(w - 2, h - 2)};
}
// GoogleTest finds this operator through the type's namespace and prints the colours in hex when a
// comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Corners& c) {
    return os << std::hex << c.topLeft << " " << c.topRight << " / " << c.bottomLeft << " " << c.bottomRight;
}
// The picture as drawn by quadrants, without alpha so that it matches what cornersOf returns.
const Corners kUpright{kTopLeft & 0xffffff, kTopRight & 0xffffff, kBottomLeft & 0xffffff, kBottomRight & 0xffffff};

class ImageHelpers : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each test has a capture of its own.
    testing_support::LogCapture logged;
};
} // namespace

TEST_F(ImageHelpers, PureColourAtTheScreenScale) {
    // With no size given the image is 3 x 3 points, hence 9 x 9 pixels at scale 3.
    onScreenScale(3);
    const QImage image = qj_imageWithPureColor(QColor(0x22, 0xb7, 0x59));
    EXPECT_EQ(image.size(), QSize(9, 9));
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(3, 3));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0x22, 0xb7, 0x59));
    onScreenScale(2);
    // Half a point at scale 2 is exactly one pixel row, so the height must not be rounded down to
    // nothing.
    const QImage bar = qj_imageWithPureColor(QColor(0, 0, 0, 128), QSizeF(10, 0.5));
    EXPECT_EQ(bar.size(), QSize(20, 1));
    EXPECT_EQ(qAlpha(bar.pixel(5, 0)), 128);
}

TEST_F(ImageHelpers, TintKeepsTheShapeAndReplacesTheColours) {
    onScreenScale(1);
    // One pixel for each case: opaque, half transparent, fully clear, and opaque white.
    QImage icon(4, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(10, 20, 30, 255));
    icon.setPixel(1, 0, qRgba(200, 100, 50, 128));
    icon.setPixel(2, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(3, 0, qRgba(255, 255, 255, 255));
    // Equal cache keys mean that both images share the same data, so nothing was redrawn.
    EXPECT_EQ(qj_imageTintedWithColor(icon, QColor()).cacheKey(), icon.cacheKey());   // no colour: itself

    const QImage tinted = qj_imageTintedWithColor(icon, QColor(0, 128, 255)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(tinted.size(), QSize(4, 1));
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(0, 128, 255, 255));
    EXPECT_EQ(tinted.pixel(3, 0), qRgba(0, 128, 255, 255));
    // Half transparent pixels go through eight-bit premultiplied values, and dividing the alpha
    // out again magnifies the rounding. Hence a tolerance of 1 for alpha and 2 for blue.
    EXPECT_NEAR(qAlpha(tinted.pixel(1, 0)), 128, 1);
    EXPECT_NEAR(qBlue(tinted.pixel(1, 0)), 255, 2);
    EXPECT_EQ(qAlpha(tinted.pixel(2, 0)), 0);

    // A fraction mixes the icon's own pixels back in.
    const QImage mixed = qj_imageTintedWithColor(icon, QColor(0, 0, 255), 0.5).convertToFormat(QImage::Format_ARGB32);
    // Half of the white pixel's red, 255 / 2, remains under the blue tint. Blue is 255 in both and
    // so does not change.
    EXPECT_NEAR(qRed(mixed.pixel(3, 0)), 128, 2);
    EXPECT_NEAR(qBlue(mixed.pixel(3, 0)), 255, 1);
    EXPECT_EQ(qAlpha(mixed.pixel(2, 0)), 0);
}

TEST_F(ImageHelpers, OverlayDrawsAtTheImagesScale) {
    // 20 pixels at ratio 2 are 10 points. The result must keep the pixels and the ratio, not
    // become 10 or 40 pixels wide.
    QImage retina = filled(20, 20, Qt::red);
    retina.setDevicePixelRatio(2);
    const QImage top = filled(5, 5, Qt::blue);
    const QImage two = qj_overlayWith(retina, top);
    EXPECT_EQ(two.devicePixelRatio(), 2);
    EXPECT_EQ(two.size(), QSize(20, 20));
    // Stretched over the whole image, at an opacity just below 1.
    EXPECT_LE(qRed(two.pixel(10, 10)), 2);
    EXPECT_GE(qBlue(two.pixel(10, 10)), 253);
    // The same pixels at ratio 1 give a result at ratio 1: the scale follows the image, and no
    // screen scale was set for this test.
    const QImage one = qj_overlayWith(filled(20, 20, Qt::red), top);
    EXPECT_EQ(one.devicePixelRatio(), 1);
    EXPECT_EQ(one.size(), QSize(20, 20));
}

TEST_F(ImageHelpers, AlphaCroppingAndBorders) {
    const QImage opaque = filled(10, 10, Qt::red, QImage::Format_RGB32);
    EXPECT_FALSE(qj_hasAlpha(opaque));
    const QImage withAlpha = qj_imageWithAlpha(opaque);
    EXPECT_TRUE(qj_hasAlpha(withAlpha));
    EXPECT_EQ(withAlpha.size(), opaque.size());
    const QImage already = filled(4, 4, Qt::red);
    // An image that already has an alpha channel comes back with the same data, not as a copy.
    EXPECT_EQ(qj_imageWithAlpha(already).cacheKey(), already.cacheKey());

    const QImage q = quadrants(20, 10);
    // The rectangle reaches to x 40 but the image ends at 20, which leaves 10 x 5 pixels, exactly
    // the top right quadrant.
    const QImage right = qj_croppedImage(q, QRect(10, 0, 30, 5));   // clipped to the image
    EXPECT_EQ(right.size(), QSize(10, 5));
    EXPECT_EQ(right.pixel(5, 2) & 0xffffff, kTopRight & 0xffffff);
    // A rectangle wholly outside the image leaves nothing to crop and gives a null image.
    EXPECT_TRUE(qj_croppedImage(q, QRect(40, 40, 5, 5)).isNull());

    QImage retina = quadrants(40, 20);
    retina.setDevicePixelRatio(2);
    // Doubled to pixels the rectangle is (20, 10, 20, 10), the bottom right quadrant of the 40 x
    // 20 bitmap. Read as pixels it would have had half that size.
    const QImage part = qj_cropImageSupportRetinaWith(retina, QRectF(10, 5, 10, 5));   // points
    EXPECT_EQ(part.size(), QSize(20, 10));
    EXPECT_EQ(part.devicePixelRatio(), 2);
    EXPECT_EQ(part.pixel(10, 5) & 0xffffff, kBottomRight & 0xffffff);

    // Two pixels on every side make 10 + 4 = 14. The original then fills 2 to 11, so column 12 is
    // border again.
    const QImage framed = qj_transparentBorderImage(opaque, 2);
    ASSERT_EQ(framed.size(), QSize(14, 14));
    EXPECT_EQ(qAlpha(framed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(framed.pixel(1, 7)), 0);
    EXPECT_EQ(qAlpha(framed.pixel(12, 7)), 0);
    EXPECT_EQ(framed.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(11, 11), qRgb(255, 0, 0));

    // With a border of 3 in a 10 x 8 mask the white part spans columns 3 to 6 and rows 3 to 4.
    // Columns 2 and 7 are the nearest black ones.
    const QImage mask = newBorderMask(3, QSize(10, 8));
    EXPECT_EQ(QColor(mask.pixel(2, 4)).red(), 0);
    EXPECT_EQ(QColor(mask.pixel(3, 3)).red(), 255);
    EXPECT_EQ(QColor(mask.pixel(6, 4)).red(), 255);
    EXPECT_EQ(QColor(mask.pixel(7, 4)).red(), 0);
}

TEST_F(ImageHelpers, RoundedCornersAndThumbnails) {
    const QImage rounded = qj_roundedCornerImage(filled(40, 40, Qt::red, QImage::Format_RGB32), 10, 0);
    ASSERT_EQ(rounded.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(39, 39)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(20, 0)), 255);
    EXPECT_EQ(qAlpha(rounded.pixel(20, 20)), 255);

    // 300 x 200 into a 100-pixel thumbnail: filled to 150 x 100, the crop starts at x 25.
    QImage wide(300, 200, QImage::Format_RGB32);
    // Red rises with x from 0 to 255, so the red of a result pixel tells which source column it
    // came from.
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 200; ++y)
            wide.setPixel(x, y, qRgb(x * 255 / 299, 0, 0));
    // Filling takes the larger of 100 / 300 and 100 / 200, so the height fits exactly and the
    // width overshoots to 150.
    const QImage filledImage = qj_resizedImageWithContentMode(wide, ImageContentMode::ScaleAspectFill,
                                                              QSizeF(100, 100), InterpolationQuality::High);
    EXPECT_EQ(filledImage.size(), QSize(150, 100));
    const QImage thumb = qj_thumbnailImage(wide, 100, 0, 0, InterpolationQuality::High);
    ASSERT_EQ(thumb.size(), QSize(100, 100));
    EXPECT_EQ(thumb.devicePixelRatio(), 1);
    // Column 0 of the thumbnail is column 25 of the filled image, column 50 of the source.
    EXPECT_NEAR(qRed(thumb.pixel(0, 50)), 50 * 255 / 299, 3);
    // Column 99 of the thumbnail is column 124 of the filled image and column 248 of the source,
    // with red 211. The tolerance of 3 allows for interpolation.
    EXPECT_NEAR(qRed(thumb.pixel(99, 50)), 248 * 255 / 299, 3);

    // A border of 4 on every side makes 108. Pixel (4, 4) is the first of the thumbnail itself,
    // and it is clear because the radius of 8 cuts it off.
    const QImage bordered = qj_thumbnailImage(wide, 100, 4, 8, InterpolationQuality::Medium);
    ASSERT_EQ(bordered.size(), QSize(108, 108));
    EXPECT_EQ(qAlpha(bordered.pixel(2, 54)), 0);
    EXPECT_EQ(qAlpha(bordered.pixel(4, 4)), 0);    // a rounded corner
    EXPECT_EQ(qAlpha(bordered.pixel(54, 54)), 255);

    // Fitting takes the smaller ratio, 1 / 3, so the width becomes 100 and the height 66.67.
    const QImage fit = qj_resizedImageWithContentMode(wide, ImageContentMode::ScaleAspectFit, QSizeF(100, 100),
                                                      InterpolationQuality::Low);
    EXPECT_EQ(fit.size(), QSize(100, 67));   // 66.67 made integral

    EXPECT_TRUE(qj_resizedImageWithContentMode(wide, ImageContentMode::ScaleToFill, QSizeF(10, 10),
                                               InterpolationQuality::High)
                    .isNull());
    // Reading the last line of an empty list is not allowed, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(logged.lines().isEmpty());
    EXPECT_TRUE(logged.lines().last().contains("Unsupported content mode: 0"));
}

TEST_F(ImageHelpers, ContextDrawnCopiesAndRoundImages) {
    onScreenScale(2);
    // 40 x 20 points at scale 2 give 80 x 40 pixels. The corner check would reveal a picture drawn
    // upside down or mirrored.
    const QImage copy = qj_imageWithImage(quadrants(10, 10), QSizeF(40, 20));
    EXPECT_EQ(copy.size(), QSize(80, 40));
    EXPECT_EQ(cornersOf(copy), kUpright);

    // A square target gives a circle with a radius of 40 pixels. The middle of pixel (8, 8) is
    // about 44.5 from the centre, so it must be clear.
    const QImage round = qj_imageWithCorner(filled(8, 8, Qt::red), QSizeF(40, 40));
    ASSERT_EQ(round.size(), QSize(80, 80));
    EXPECT_EQ(qAlpha(round.pixel(4, 4)), 0);
    EXPECT_EQ(qAlpha(round.pixel(40, 1)), 255);    // the top of the circle
    EXPECT_EQ(qAlpha(round.pixel(40, 40)), 255);
    EXPECT_EQ(qAlpha(round.pixel(8, 8)), 0);       // outside the circle near the corner

    // In an oblong target the radius is half the shorter side, 40 of the 160 x 80 pixels, which
    // leaves the top edge straight from 40 to 120.
    const QImage capsule = qj_imageWithCorner(filled(8, 8, Qt::red), QSizeF(80, 40));
    ASSERT_EQ(capsule.size(), QSize(160, 80));
    EXPECT_EQ(qAlpha(capsule.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(capsule.pixel(80, 2)), 255);   // a straight top edge
    EXPECT_EQ(qAlpha(capsule.pixel(2, 40)), 255);   // the round end's middle
}

TEST_F(ImageHelpers, ResizeHonoursTheOrientation) {
    // The bitmap as stored; each orientation says how it is shown.
    const QImage q = quadrants(40, 20);
    struct Case {
        UIImageOrientation orientation;
        Corners shown;
    };
    // A quarter turn clockwise: the stored bottom left colour moves to the top left, and the top
    // left one to the top right.
    const Corners rotatedRight{kBottomLeft & 0xffffff, kTopLeft & 0xffffff, kBottomRight & 0xffffff,
                               kTopRight & 0xffffff};
    // A quarter turn anticlockwise: the stored top right colour moves to the top left.
    const Corners rotatedLeft{kTopRight & 0xffffff, kBottomRight & 0xffffff, kTopLeft & 0xffffff,
                              kBottomLeft & 0xffffff};
    const Case cases[] = {
        {UIImageOrientation::Up, kUpright},
        {UIImageOrientation::Down, {kUpright.bottomRight, kUpright.bottomLeft, kUpright.topRight, kUpright.topLeft}},
        {UIImageOrientation::UpMirrored, {kUpright.topRight, kUpright.topLeft, kUpright.bottomRight, kUpright.bottomLeft}},
        {UIImageOrientation::DownMirrored,
         {kUpright.bottomLeft, kUpright.bottomRight, kUpright.topLeft, kUpright.topRight}},
        {UIImageOrientation::Right, rotatedRight},
        {UIImageOrientation::Left, rotatedLeft},
        // Mirrored along the diagonals: left mirrored transposes, right mirrored the other way.
        {UIImageOrientation::LeftMirrored, {kUpright.topLeft, kUpright.bottomLeft, kUpright.topRight, kUpright.bottomRight}},
        {UIImageOrientation::RightMirrored,
         {kUpright.bottomRight, kUpright.topRight, kUpright.bottomLeft, kUpright.topLeft}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.orientation));
        // Quarter turns and diagonal mirrorings swap width and height.
        const bool transposed = isTransposed(c.orientation);
        // Both redraws give the upright picture.
        const QImage resized = qj_resizedImage(q, transposed ? QSizeF(10, 20) : QSizeF(20, 10),
                                               InterpolationQuality::None, c.orientation);
        EXPECT_EQ(resized.size(), transposed ? QSize(10, 20) : QSize(20, 10));
        EXPECT_EQ(cornersOf(resized), c.shown);

        // This helper takes the size in the stored bitmap's terms and swaps it itself, so 20 x 10
        // becomes 10 x 20 when transposed. The call above had to be given the swapped size.
        const QImage drawn = ocn_resizedImageToSize(q, QSizeF(20, 10), c.orientation);
        EXPECT_EQ(drawn.size(), transposed ? QSize(10, 20) : QSize(20, 10));
        EXPECT_EQ(cornersOf(drawn), c.shown);
    }
}

TEST_F(ImageHelpers, OrientationAwareResizeEdges) {
    QImage image = filled(100, 50, Qt::red, QImage::Format_RGB32);
    EXPECT_EQ(ocn_resizedImageToSize(image, QSizeF(100, 50)).cacheKey(), image.cacheKey());   // the very image
    // False forbids enlarging, and an image that already fits keeps its size. With true, the next
    // line scales by the smaller of 200 / 100 and 200 / 50.
    EXPECT_EQ(ocn_resizedImageToFitInSize(image, QSizeF(200, 200), false).size(), QSize(100, 50));
    EXPECT_EQ(ocn_resizedImageToFitInSize(image, QSizeF(200, 200), true).size(), QSize(200, 100));
    // Shrinking happens even with false: the width needs 60 / 100, and the height follows from 50
    // to 30.
    EXPECT_EQ(ocn_resizedImageToFitInSize(image, QSizeF(60, 60), false).size(), QSize(60, 30));
    // Transposed orientations fit the swapped bounds.
    EXPECT_EQ(ocn_resizedImageToFitInSize(image, QSizeF(30, 300), true, UIImageOrientation::Right).size(),
              QSize(30, 60));

    // At the image's scale: points become pixels times it.
    image.setDevicePixelRatio(2);
    const QImage half = ocn_resizedImageToSize(image, QSizeF(20, 10));
    EXPECT_EQ(half.size(), QSize(40, 20));
    EXPECT_EQ(half.devicePixelRatio(), 2);

    // 9 is cast in as a value outside the known orientations. This helper refuses it with a null
    // image and a log line.
    EXPECT_TRUE(ocn_resizedImageToSize(image, QSizeF(20, 10), UIImageOrientation(9)).isNull());
    ASSERT_FALSE(logged.lines().isEmpty());
    EXPECT_TRUE(logged.lines().last().contains("Invalid image orientation"));
    // The other redraw takes an unknown orientation as up.
    EXPECT_EQ(cornersOf(qj_resizedImageToSize(quadrants(40, 20), QSizeF(20, 10), UIImageOrientation(9))), kUpright);
}

TEST_F(ImageHelpers, ChangeColourAndReadPixels) {
    // The quadrants are RGB32, without an alpha channel, which the colour change requires.
    QImage image = quadrants(4, 4);
    image.setDevicePixelRatio(2);
    const QImage changed = qj_imageWithChangingColor(image, QColor(kTopLeft), QColor(0x22, 0xb7, 0x59));
    ASSERT_FALSE(changed.isNull());
    EXPECT_EQ(changed.devicePixelRatio(), 2);
    EXPECT_EQ(changed.pixel(0, 0) & 0xffffff, qRgb(0x22, 0xb7, 0x59) & 0xffffff);
    EXPECT_EQ(changed.pixel(3, 0) & 0xffffff, kTopRight & 0xffffff);   // other colours stay
    // Colours from hex texts match exactly.
    const QImage green = filled(2, 2, QColor(0x22, 0xb7, 0x59), QImage::Format_RGB32);
    EXPECT_EQ(qj_imageWithChangingColor(green, QColor("#22b759"), Qt::white).pixel(1, 1), qRgb(255, 255, 255));
    // Bitmaps with alpha cannot be colour-masked.
    EXPECT_TRUE(qj_imageWithChangingColor(filled(2, 2, Qt::red), Qt::red, Qt::blue).isNull());

    QImage pixels(3, 1, QImage::Format_ARGB32);
    pixels.setPixel(0, 0, qRgba(0, 0, 0, 0));
    pixels.setPixel(1, 0, qRgba(200, 100, 50, 255));
    pixels.setPixel(2, 0, qRgba(255, 0, 0, 128));
    EXPECT_EQ(colorAtPixel(pixels, QPointF(0, 0)), QColor(Qt::transparent));
    // Fractions are cut off, not rounded: (1.7, 0.9) reads pixel (1, 0).
    EXPECT_EQ(colorAtPixel(pixels, QPointF(1.7, 0.9)).rgb(), qRgb(200, 100, 50));
    const QColor half = colorAtPixel(pixels, QPointF(2, 0));
    EXPECT_NEAR(half.alphaF(), 128 / 255.0, 1e-3);
    EXPECT_EQ(half.red(), 255);   // premultiplication undone
    // Valid x runs from 0 up to but not including the width of 3; outside it the result is an
    // invalid colour, unlike the transparent one read at (0, 0).
    EXPECT_FALSE(colorAtPixel(pixels, QPointF(3, 0)).isValid());   // x equal to W
    EXPECT_FALSE(colorAtPixel(pixels, QPointF(0, 1)).isValid());
    // Cutting off the fraction would turn -0.5 into 0, so the range has to be checked on the point
    // itself.
    EXPECT_FALSE(colorAtPixel(pixels, QPointF(-0.5, 0)).isValid());
}
