// Reads arbitrary bytes as a downloaded picture (PNG, JPEG, GIF, WebP, SVG and the other
// formats Qt reads), as the image loader hands them to Images::decode: it never fails
// hard, gives no frame without its duration, draws every frame at the pixel ratio asked
// (vector pictures at least at that of a 2x screen), keeps the shortest frames of an
// animation on screen long enough to be seen, and decodes the same bytes the same way.
// The first byte chooses the pixel ratio.
#include "fuzz/FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/ui/image/Images.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzz::check;
using platform::AnimatedImage;
using platform::Images;

void quietLog(const QString&) {}
void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

bool looksLikeSvg(const QByteArray& data) {
    const QByteArray head = data.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && data.left(2048).contains("<svg"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Log::setSink(&quietLog);
    qInstallMessageHandler(&quietQt);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const double scale = 1 + data[0] % 3;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const AnimatedImage image = Images::decode(bytes, scale);
    if (bytes.isEmpty())
        check(image.isNull());
    if (image.isNull())
        return 0;
    check(image.frames.size() == image.durationsMs.size());
    check(image.loopCount >= 0);
    const double ratio = looksLikeSvg(bytes) ? std::max(scale, 2.0) : scale;
    for (const QImage& frame : image.frames) {
        check(!frame.isNull());
        check(frame.devicePixelRatio() == ratio);
    }
    if (image.isAnimated()) {
        for (const int delay : image.durationsMs)
            check(delay >= 11);
    } else {
        check(image.durationsMs == QList<int>{0});
    }

    const AnimatedImage again = Images::decode(bytes, scale);
    check(again.frames.size() == image.frames.size());
    check(again.durationsMs == image.durationsMs);
    check(again.firstFrame() == image.firstFrame());
    return 0;
}
