/*
 * Turns hex texts into colours and back, and shifts a colour's brightness. The two parsers share a
 * name but not a rule: the one without an alpha argument reads alpha digits first, the other reads
 * them last, so "80ff3cbb" has alpha 0x80 in one and 0xbb in the other. A wrong length gives an
 * invalid colour, while a wrong digit merely ends the reading of a number.
 */
#include "foundation/util/UIColor+ILHexStringColor.h"

#include "foundation/util/HexDigit.h"
#include "foundation/util/NSString+hx_StringTansformer.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
void formatHint() {
    platform::Log::warn(QStringLiteral("colour"),
                        QStringLiteral("Please give a hex string in the form \"#ff3cbb\" or \"ff3cbb\", "
                                       "case-insensitive."));
}

} // namespace

QColor colorWithHexString(const QString& hex) {
    if (hex.isNull())
        return {};
    const bool ascii = std::all_of(hex.cbegin(), hex.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii || hex.size() < 6 || hex.size() > 9) {
        formatHint();
        return {};
    }
    QByteArray bytes = hex.toLatin1();
    // Seven or nine characters: the first one stands for "#", whatever it is.
    if (bytes.size() == 7 || bytes.size() == 9)
        bytes.remove(0, 1);
    // Read as strtol does: leading blanks, a sign and "0x" are accepted, reading stops at the
    // first non-hex character.
    const qint64 value = std::strtoll(bytes.constData(), nullptr, 16);
    const int red = int((value >> 16) & 0xff);
    const int green = int((value >> 8) & 0xff);
    const int blue = int(value & 0xff);
    // Tested after the leading character is gone: eight digits carry alpha in the top byte, six
    // are opaque.
    const int alpha = bytes.size() == 8 ? int((value >> 24) & 0xff) : 255;
    return QColor::fromRgb(red, green, blue, alpha);
}

QColor colorWithHexString(const QString& hex, double alpha) {
    if (hex.isEmpty())
        return {};
    QString text = hex.startsWith(QLatin1Char('#')) ? hex : QLatin1Char('#') + hex;
    const qsizetype length = text.size();
    // These lengths count the "#", so they stand for 3, 4, 6 and 8 digits.
    if (length != 4 && length != 5 && length != 7 && length != 9)
        return {};
    if (length == 5 || length == 9) {
        // A single alpha digit is doubled: "#f00a" gives "aa", which is 170 / 255 or about 0.67,
        // and leaves "#f00" for the channels.
        QString alphaDigits = length == 5 ? QString(2, text.back()) : text.right(2);
        alpha = hx_hexValueToUnsigned(alphaDigits) / 255.0;
        text.chop(length == 5 ? 1 : 2);
    }
    text = hx_hexStringTransformFromThreeCharacters(text);
    const auto channel = [&](int from) {
        return int(hx_hexValueToUnsigned(QStringLiteral("0x") + text.mid(from, 2)));
    };
    return hx_colorWith8BitRed(channel(1), channel(3), channel(5), alpha);
}

QColor hx_colorWith8BitRed(int red, int green, int blue, double alpha) {
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0), float(alpha));
}

quint32 hx_hexValueToUnsigned(const QString& text) {
    qsizetype i = 0;
    // The prefix is skipped only when a hex digit follows: "0xg" is read as the digit 0 and stops
    // at the x.
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')) && hexDigitValue(text[2]) >= 0)
        i = 2;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            break;
        // Capped at every digit, so the 64-bit product cannot overflow: "100000000" gives
        // 0xffffffff.
        value = std::min<quint64>(value * 16 + quint64(digit), std::numeric_limits<quint32>::max());
    }
    return quint32(value);
}

QString hexStringFromColor(const QColor& color) {
    if (!color.isValid())
        return {};
    // From the 16-bit channels, so that a colour made from bytes gives those bytes back.
    const QRgba64 c = color.toRgb().rgba64();
    // A byte b is held as b x 257, and 255 x 257 is 65535, so 60 becomes 15420 and comes back as
    // 60. Values in between are rounded down.
    const auto byte = [](quint16 v) { return uint(v) * 255u / 65535u; };
    return QString::asprintf("#%02x%02x%02x", byte(c.red()), byte(c.green()), byte(c.blue()));
}

QColor lighterColor(const QColor& color) {
    if (!color.isValid())
        return color;
    const QColor hsv = color.toHsv();
    // Without the cap a value of 0.9 would become 1.17, which fromHsvF rejects with an invalid
    // colour.
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), std::min(hsv.valueF() * 1.3f, 1.0f),
                            hsv.alphaF())
        .toRgb();
}

// Not the inverse of lighterColor: a brightness of 0.8 is capped at 1 there and comes back from
// here as 0.75.
QColor darkerColor(const QColor& color) {
    if (!color.isValid())
        return color;
    const QColor hsv = color.toHsv();
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), hsv.valueF() * 0.75f, hsv.alphaF()).toRgb();
}
