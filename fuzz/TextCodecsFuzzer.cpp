// Reads arbitrary text as the app reads outside text with its codecs: Base64, percent
// encoding (the web bridge's values, app links) and hex colours from server texts. The
// decoders never fail hard; what the encoders write decodes back to the text; a colour
// the parser takes writes as hex that parses back to the same colour.
#include "fuzz/FuzzCheck.h"
#include "foundation/util/NSString+Base64.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

// The colour parser's format hints are expected for the bad texts fed here.
void quietLog(const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink(&quietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // Decoders of outside text.
    (void)qj_base64DecodedData(text);
    (void)qj_base64DecodedString(text);
    const QString decoded = qj_stringByURLDecode(text);
    if (!decoded.isNull())
        check(qj_stringByURLDecode(qj_stringByURLEncode(decoded)) == decoded);

    // What the encoders write decodes back.
    if (!text.isEmpty()) {
        check(qj_base64DecodedString(qj_base64EncodedString(text)) == text);
        const QString encoded = qj_stringByURLEncode(text);
        for (const QChar c : encoded)
            check(c.unicode() < 0x80 && c != u' ' && c != u'&' && c != u'=' && c != u'#');
        check(qj_stringByURLDecode(encoded) == text);
    }

    // Colours: what parses writes as hex that parses to the same colour.
    const QColor colour = colorWithHexString(text);
    if (colour.isValid()) {
        const QString hex = hexStringFromColor(colour);
        check(hex.size() == 7 && hex.startsWith(u'#'));
        const QColor again = colorWithHexString(hex);
        check(again.isValid() && again.rgb() == colour.rgb());
    }
    const QColor withAlpha = colorWithHexString(text, 0.5);
    if (withAlpha.isValid())
        check(withAlpha.alphaF() >= 0 && withAlpha.alphaF() <= 1);
    (void)hx_hexValueToUnsigned(text);
    return 0;
}
