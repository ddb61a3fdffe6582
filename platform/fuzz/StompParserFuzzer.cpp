// Feeds arbitrary bytes to the STOMP parser, whole and cut into pieces, and checks that
// both give the same frames, that bodies match their content-length, and that a parsed
// frame survives being encoded and parsed again.
#include "platform/network/StompParser.h"

#include <cstdint>
#include <cstdlib>

using namespace platform;

namespace {

constexpr qsizetype kMaxFrame = 4096;

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool tooLarge(const StompParser& parser) {
    return parser.errorString().startsWith(QLatin1String("frame larger"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses how the rest is cut into pieces.
    const unsigned step = 1 + data[0] % 61;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    StompParser whole(kMaxFrame);
    QList<StompFrame> wholeFrames;
    const bool wholeOk = whole.feed(input, wholeFrames);

    StompParser pieces(kMaxFrame);
    QList<StompFrame> pieceFrames;
    bool piecesOk = true;
    for (qsizetype at = 0; at < input.size() && piecesOk; at += step)
        piecesOk = pieces.feed(input.sliced(at, std::min<qsizetype>(step, input.size() - at)), pieceFrames);

    if (tooLarge(whole) || tooLarge(pieces)) {
        // The limit may trip at slightly different points; what came before must agree.
        const qsizetype n = std::min(wholeFrames.size(), pieceFrames.size());
        for (qsizetype i = 0; i < n; ++i)
            check(wholeFrames[i] == pieceFrames[i]);
    } else if (wholeOk) {
        // A piece never fails where the whole stream does not.
        check(piecesOk);
        check(wholeFrames == pieceFrames);
    } else {
        // Pieces may not have seen the fault yet, but their frames are the same ones.
        check(pieceFrames.size() <= wholeFrames.size());
        for (qsizetype i = 0; i < pieceFrames.size(); ++i)
            check(wholeFrames[i] == pieceFrames[i]);
    }

    for (const StompFrame& frame : wholeFrames) {
        check(!frame.command.isEmpty());
        const QByteArray length = frame.header("content-length");
        if (frame.hasHeader("content-length"))
            check(length.trimmed().toLongLong() == frame.body.size());
        else
            check(!frame.body.contains('\0'));

        // Literal headers of CONNECT and CONNECTED lose line breaks when written; commands
        // with line breaks or colons cannot be written at all.
        if (frame.command.contains('\r') || frame.command.contains(':') ||
            !StompFrame::escapesHeaders(frame.command))
            continue;
        StompParser again(kMaxFrame * 4);
        QList<StompFrame> reparsed;
        check(again.feed(frame.encode(), reparsed));
        check(reparsed.size() == 1);
        check(reparsed.first() == frame);
    }
    return 0;
}
