/*
 * Draws QR codes, reads the modules back from the pixels and compares them with the matrix
 * libqrencode gives for the same text. modulesOf supplies the expected matrix and its width,
 * makeCode runs the completion-style call and hands the image back as a value, and readBack needs
 * that width to find the cells. finderAt and errorCorrectionBits then judge the read-back grid by
 * the rules of the QR standard, without asking the encoder. The remaining tests cover the edge
 * limits, the colours, the grey threshold, the centre picture, input that cannot be encoded, and a
 * rounded copy whose size depends on the current device profile.
 */
#include "foundation/util/UIImage+NEAQRCode.h"
#include "platform/core/DeviceProfile.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <qrencode.h>

namespace {
// The module matrix libqrencode makes for the text (level M, smallest version, bytes).
struct Modules {
    // Modules along one side, without the quiet zone; 0 means that the text could not be encoded.
    int width = 0;
    std::vector<bool> dark;
    // Rows are stored one after another, so with a width of 21 module (2, 1) is entry 23. There is
    // no range check: x and y must lie below width.
    bool at(int x, int y) const { return dark[std::size_t(y) * width + x]; }
};
Modules modulesOf(const QByteArray& text) {
    // The library allocates the code, so the pointer carries QRcode_free as its deleter and the
    // early return below frees nothing by hand.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    Modules m;
    if (!code)
        return m;
    m.width = code->width;
    // libqrencode keeps one byte per module; bit 0 is the colour and the higher bits describe the
    // module's role, so they are masked off.
    for (int i = 0; i < code->width * code->width; ++i)
        m.dark.push_back(code->data[i] & 1);
    return m;
}

QImage makeCode(double size, const QColor& color, const QColor& bg, const QString& text,
                const QImage& centre = QImage()) {
    QImage result;
    int calls = 0;
    // The lambda writes to locals by reference, which works because the completion runs before the
    // call returns.
    gd_QRCodeImageWithQRCodeImageSize(size, color, bg, centre, text, [&](const QImage& image) {
        ++calls;
        result = image;
    });
    EXPECT_EQ(calls, 1);   // delivered once, before the call returns
    return result;
}

// Reads the code back: the module grid is the image divided into width + 2 equal cells
// (one quiet module around it); a module is dark when its centre pixel is darker than mid grey.
Modules readBack(const QImage& image, int modules) {
    // ARGB32 gives greyscale and coloured images one pixel layout, with an alpha that can be
    // tested.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    // Kept as a fraction, because the edge need not be a multiple of the grid: 21 modules in 256
    // pixels give 256 / 23, about 11.13 pixels a cell. A rounded cell would drift further off with
    // every module.
    const double cell = double(rgb.width()) / (modules + 2);
    Modules m;
    m.width = modules;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x) {
            // The 1.5 is one quiet module plus half a cell to reach the centre: with cells of
            // 11.13 pixels, module 0 is sampled at pixel 16.
            const QRgb p = rgb.pixel(int((x + 1.5) * cell), int((y + 1.5) * cell));
            // A fully transparent pixel can have grey 0 and would otherwise count as dark.
            m.dark.push_back(qGray(p) < 128 && qAlpha(p) > 0);
        }
    return m;
}

// The format information of a read-back code: both copies agree, carry a valid BCH code and
// name the error-correction level (0 is M).
int errorCorrectionBits(const Modules& m) {
    // Appends one module as the lowest bit, so the module read first ends up as the highest of the
    // fifteen.
    auto bit = [&](int x, int y, int bits) { return (bits << 1) | (m.at(x, y) ? 1 : 0); };
    // The first copy bends around the top left finder. Row 6 and column 6 are left out because the
    // timing patterns run there, which gives 6 + 1 + 1 + 1 + 6 = 15 bits.
    int first = 0;
    for (int i = 0; i < 6; ++i)
        first = bit(i, 8, first);
    first = bit(7, 8, first);
    first = bit(8, 8, first);
    first = bit(8, 7, first);
    for (int j = 5; j >= 0; --j)
        first = bit(8, j, first);
    // The second copy is split: seven modules up column 8 from the bottom edge, then eight along
    // row 8 to the right edge.
    int second = 0;
    for (int j = m.width - 1; j >= m.width - 7; --j)
        second = bit(8, j, second);
    for (int i = m.width - 8; i < m.width; ++i)
        second = bit(i, 8, second);
    EXPECT_EQ(first, second);
    // The standard stores the format bits XORed with this fixed pattern, so the same XOR restores
    // them.
    const int unmasked = first ^ 0x5412;
    // The top five bits are data, two for the level and three for the mask pattern; the ten below
    // them are check bits.
    const int data = unmasked >> 10;
    int remainder = data << 10;
    // Binary long division by the generator 0x537. Each step clears the highest bit still set,
    // from 14 down to 10, and leaves a ten-bit remainder that has to equal the check bits.
    for (int i = 14; i >= 10; --i)
        if (remainder & (1 << i))
            remainder ^= 0x537 << (i - 10);
    EXPECT_EQ(unmasked, (data << 10) | remainder) << "not a valid format code";
    // Drops the three mask pattern bits: data 00101 is level 0 with mask pattern 5.
    return data >> 3;
}

// Compares a 7 x 7 area with the finder pattern: a dark outer ring, a light ring inside it and a
// dark 3 x 3 core. A light module in the wrong place fails as well as a dark one. The whole area
// must lie inside the grid.
bool finderAt(const Modules& m, int x0, int y0) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
            const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            if (m.at(x0 + x, y0 + y) != (ring || core))
                return false;
        }
    return true;
}

// Returns the first column in row y that differs from the background, or -1 when the row has none.
// Alpha takes part in the comparison, so the background must be given with the alpha the image's
// pixels have.
int firstEdge(const QImage& image, int y, QRgb background) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != background)
            return x;
    return -1;
}
} // namespace

TEST(QRCode, ReadsBackAsTheEncodedModules) {
    const QString link = "https://ovrin.example/invite?code=QX7K2";
    const Modules expected = modulesOf(link.toUtf8());
    // The smallest QR symbol has 21 modules a side, so this also stops the test when encoding
    // failed and the width is 0.
    ASSERT_GT(expected.width, 20);
    const QImage image = makeCode(300, Qt::black, Qt::white, link);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), image.height());
    const Modules read = readBack(image, expected.width);
    EXPECT_EQ(read.dark, expected.dark);
    // Read without the encoder: three finder patterns and level M in the format bits.
    EXPECT_TRUE(finderAt(read, 0, 0));
    EXPECT_TRUE(finderAt(read, read.width - 7, 0));
    EXPECT_TRUE(finderAt(read, 0, read.width - 7));
    EXPECT_EQ(errorCorrectionBits(read), 0);
    // The quiet module around the symbol is light.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Rounded down, so half of it still lies within the quiet module. The 39 bytes of the link
    // need 29 modules, which makes a cell about 9 pixels; the step of 7 below is shorter, so no
    // cell along the edge is skipped.
    const int cell = image.width() / (expected.width + 2);
    for (int i = 0; i < image.width(); i += 7) {
        EXPECT_GT(qGray(grey.pixel(i, cell / 2)), 128);
        EXPECT_GT(qGray(grey.pixel(cell / 2, i)), 128);
    }
    // Non-ASCII text is encoded as its UTF-8 bytes.
    const QString chinese = QString::fromUtf8("邀请码 QX7K2");
    const Modules utf8 = modulesOf(chinese.toUtf8());
    EXPECT_EQ(readBack(makeCode(256, Qt::black, Qt::white, chinese), utf8.width).dark, utf8.dark);
}

TEST(QRCode, EdgeLimitsAndSharpModules) {
    struct Case {
        double requested;
        // The side expected in pixels: requests below 256 are raised to it and those above 800 are
        // lowered to it.
        int edge;
    };
    for (const Case& c : {Case{45, 256}, Case{256, 256}, Case{300, 300}, Case{799, 799}, Case{1000, 800}}) {
        SCOPED_TRACE(c.requested);
        const QImage image = makeCode(c.requested, Qt::black, Qt::white, "ovrin");
        // Together these two checks accept the expected edge or one pixel less, such as 299 or 300
        // for a request of 300.
        EXPECT_LE(image.width(), c.edge);
        EXPECT_GT(image.width(), c.edge - 2);
        EXPECT_EQ(image.devicePixelRatio(), 1);
    }
    // A raw code of 33 x 33 units enlarged to 256: exactly 256, every pixel black or white.
    QImage raw(33, 33, QImage::Format_Grayscale8);
    raw.fill(255);
    // Single black pixels on a diagonal have an edge on all sides, and 256 / 33 is not a whole
    // number, so any smoothing while enlarging would show up as grey.
    for (int i = 0; i < 33; i += 2)
        raw.setPixel(i, i, qRgb(0, 0, 0));
    QImage sharp;
    createNonInterpolatedUIImageFormCIImage(raw, 256, Qt::black, Qt::white, QImage(),
                                            [&](const QImage& image) { sharp = image; });
    ASSERT_EQ(sharp.size(), QSize(256, 256));
    const QImage grey = sharp.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int v = qGray(grey.pixel(x, y));
            // An assertion stops at the first bad pixel instead of reporting up to 65536 of them.
            ASSERT_TRUE(v == 0 || v == 255) << x << "," << y;
        }
}

TEST(QRCode, Colours) {
    // Black on white: the greyscale code itself.
    const QImage plain = makeCode(256, Qt::black, Qt::white, "ovrin");
    EXPECT_EQ(plain.format(), QImage::Format_Grayscale8);

    const QColor theme(0x22, 0xb7, 0x59);
    struct Case {
        const char* name;
        QColor code, background;
    };
    const Case cases[] = {
        {"theme on white", theme, Qt::white},
        {"transparent ground", Qt::black, QColor(255, 255, 255, 0)},
        {"white on black", Qt::white, Qt::black},
        {"defaults for invalid colours", QColor(), QColor()},
    };
    const Modules expected = modulesOf("ovrin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = makeCode(256, c.code, c.background, "ovrin").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        // An invalid colour stands for the default: black modules on a white ground.
        const QColor code = c.code.isValid() ? c.code : QColor(Qt::black);
        const QColor ground = c.background.isValid() ? c.background : QColor(Qt::white);
        const double cell = double(image.width()) / (expected.width + 2);
        int seen = 0;
        for (int y = 0; y < expected.width; ++y)
            for (int x = 0; x < expected.width; ++x) {
                const QRgb p = image.pixel(int((x + 1.5) * cell), int((y + 1.5) * cell));
                const QColor want = expected.at(x, y) ? code : ground;
                // The comparison is exact and includes alpha. The transparent ground has to come
                // back as 0x00ffffff; premultiplied storage would have turned it into 0.
                ASSERT_EQ(p, want.rgba()) << x << "," << y;
                ++seen;
            }
        EXPECT_EQ(seen, expected.width * expected.width);
    }
}

TEST(QRCode, GreyLevelsSplitAt153) {
    // Column v holds grey level v, so a failing column names the level directly.
    QImage levels(256, 1, QImage::Format_Grayscale8);
    for (int v = 0; v < 256; ++v)
        levels.setPixel(v, 0, qRgb(v, v, v));
    QImage out;
    imageBlackToTransparent(levels, QColor(255, 0, 0), QColor(0, 0, 255), QImage(),
                            [&](const QImage& image) { out = image.convertToFormat(QImage::Format_ARGB32); });
    ASSERT_EQ(out.size(), QSize(256, 1));
    // Level 152 is the last to take the code colour and 153 the first to take the ground colour.
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(out.pixel(v, 0), v <= 152 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << v;
}

TEST(QRCode, CentrePicture) {
    const QImage logo = [] {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0));
        return image;
    }();
    const QImage withLogo = makeCode(256, Qt::black, Qt::white, "ovrin", logo).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(withLogo.size(), QSize(256, 256));
    EXPECT_EQ(withLogo.pixel(128, 128), qRgb(255, 0, 0));
    EXPECT_EQ(withLogo.pixel(2, 2), qRgb(255, 255, 255));   // the quiet zone
    const QImage plain = makeCode(256, Qt::black, Qt::white, "ovrin").convertToFormat(QImage::Format_ARGB32);
    // With cells of about 11.13 pixels, pixel 20 is in the second cell, which is module 0. A
    // 40-pixel logo in the middle spans 108 to 147 and stays well clear of it.
    EXPECT_EQ(withLogo.pixel(20, 20), plain.pixel(20, 20));   // a finder module untouched

    // Drawn at its own size, placed by integer halves.
    QImage ground(256, 256, QImage::Format_RGB32);
    ground.fill(Qt::white);
    // An even and an odd size show how the halves are rounded: 60 starts at 196 / 2 = 98, while 61
    // starts at 195 / 2 = 97 and ends at 157, with the spare pixel on the right.
    for (int size : {60, 61}) {
        SCOPED_TRACE(size);
        QImage square(size, size, QImage::Format_RGB32);
        square.fill(Qt::black);
        QImage out;
        addSubImage(ground, square, [&](const QImage& image) { out = image.convertToFormat(QImage::Format_RGB32); });
        const int start = (256 - size) / 2;
        EXPECT_EQ(firstEdge(out, 128, qRgb(255, 255, 255)), start);
        EXPECT_EQ(out.pixel(start + size - 1, 128), qRgb(0, 0, 0));
        EXPECT_EQ(out.pixel(start + size, 128), qRgb(255, 255, 255));
    }
}

TEST(QRCode, NothingToEncodeStillCompletes) {
    int calls = 0;
    // Starts as a real image, so the null check below proves that a null image was delivered and
    // not that the variable was left alone.
    QImage delivered(1, 1, QImage::Format_RGB32);
    gd_QRCodeImageWithQRCodeImageSize(256, Qt::black, Qt::white, QImage(), "", [&](const QImage& image) {
        ++calls;
        delivered = image;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(delivered.isNull());
    // Beyond the largest symbol's capacity.
    calls = 0;
    // The largest symbol holds 2331 bytes at level M, so 4000 cannot fit.
    gd_QRCodeImageWithQRCodeImageSize(256, Qt::black, Qt::white, QImage(), QString(4000, 'x'),
                                      [&](const QImage& image) {
                                          ++calls;
                                          EXPECT_TRUE(image.isNull());
                                      });
    EXPECT_EQ(calls, 1);
    // Without a completion the image is made and dropped.
    gd_QRCodeImageWithQRCodeImageSize(256, Qt::red, Qt::white, QImage(), "ovrin", nullptr);
}

TEST(QRCode, RoundedCopy) {
    platform::DeviceProfile device;
    // At two pixels per point the 100 x 60 image becomes 200 x 120, and the radii below double as
    // well.
    device.scale = 2;
    platform::DeviceProfile::setCurrent(device);
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::black);

    // A negative radius counts as none, so the corner pixel stays opaque.
    const QImage square = roundedCornerImageWithCornerRadius(image, -5);
    ASSERT_EQ(square.size(), QSize(200, 120));
    EXPECT_EQ(square.devicePixelRatio(), 2);
    EXPECT_EQ(qAlpha(square.pixel(0, 0)), 255);

    // 10 points are 20 pixels. The middle of pixel (1, 1) is about 26 pixels from the arc's centre
    // at (20, 20) and is cut off.
    const QImage rounded = roundedCornerImageWithCornerRadius(image, 10);
    EXPECT_EQ(qAlpha(rounded.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(rounded.pixel(30, 30)), 255);
    EXPECT_EQ(qAlpha(rounded.pixel(100, 0)), 255);

    // The largest radius that fits is half the height, 60 pixels. Pixel (20, 10) is then about 63
    // pixels from the round end's centre, just outside the curve.
    const QImage capsule = roundedCornerImageWithCornerRadius(image, 500);
    EXPECT_EQ(qAlpha(capsule.pixel(20, 10)), 0);     // well inside the round end's corner
    EXPECT_EQ(qAlpha(capsule.pixel(100, 1)), 255);   // the straight edge
    EXPECT_EQ(qAlpha(capsule.pixel(1, 60)), 255);    // the round end's middle
}
