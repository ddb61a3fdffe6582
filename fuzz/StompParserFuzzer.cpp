// Two checks per input.
// 1. The bytes as a stream: parsed whole and cut into pieces, both give the same frames;
//    bodies match their content-length; no frame keeps a NUL in its command or headers (a
//    NUL there means a frame was cut short); a parsed frame survives being encoded and
//    parsed again.
// 2. The bytes as the parts of one frame with a binary body (NULs and bytes that are not
//    UTF-8 included) and headers that may hold NULs and line breaks: encoded and parsed,
//    whole and in pieces, it comes back as the one frame the encoder promises.
#include "platform/network/StompParser.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using platform::StompFrame;
using platform::StompHeader;
using platform::StompParser;

constexpr qsizetype kMaxFrame = 4096;

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool tooLarge(const StompParser& parser) {
    return parser.errorString().startsWith(QLatin1String("frame larger"));
}

// The frames of the bytes fed in pieces of `step`; false when the parser failed.
bool parseInPieces(QByteArrayView input, qsizetype step, qsizetype maxFrame, QList<StompFrame>& frames) {
    StompParser parser(maxFrame);
    bool ok = true;
    for (qsizetype at = 0; at < input.size() && ok; at += step)
        ok = parser.feed(input.sliced(at, std::min<qsizetype>(step, input.size() - at)), frames);
    return ok;
}

void checkStream(QByteArrayView input, qsizetype step) {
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
        check(!frame.command.contains('\0'));
        for (const StompHeader& h : frame.headers)
            check(!h.name.contains('\0') && !h.value.contains('\0'));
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
}

// What the encoder writes of a header text: NULs never; in CONNECT and CONNECTED also no
// line breaks, and no colons in names.
QByteArray writable(QByteArray text, bool literal, bool isName) {
    text.removeIf([&](char c) { return c == '\0' || (literal && (c == '\r' || c == '\n' || (isName && c == ':'))); });
    return text;
}

void checkBinaryFrame(quint8 choice, QByteArrayView input, qsizetype step) {
    static constexpr std::array<const char*, 5> kCommands{"SEND", "MESSAGE", "ERROR", "CONNECT", "CONNECTED"};
    const QByteArray command = kCommands[choice % kCommands.size()];
    const bool literal = !StompFrame::escapesHeaders(command);

    // The body first, then names and values, split at 0xFF bytes.
    const QList<QByteArray> parts = input.toByteArray().split('\xff');
    StompFrame sent(command, {}, parts.first());
    sent.headers.append({"content-length", QByteArray::number(sent.body.size())});
    StompFrame expected = sent;
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
        sent.headers.append({parts[i], parts[i + 1]});
        const QByteArray name = writable(parts[i], literal, true);
        if (name.isEmpty()) {
            sent.headers.removeLast(); // a header without a name cannot be written
            continue;
        }
        expected.headers.append({name, writable(parts[i + 1], literal, false)});
    }

    const QByteArray wire = sent.encode();
    for (const qsizetype piece : {wire.size(), step}) {
        QList<StompFrame> frames;
        check(parseInPieces(wire, std::max<qsizetype>(piece, 1), wire.size(), frames));
        check(frames.size() == 1);
        check(frames.first() == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses how the rest is cut into pieces, and the command of check 2.
    const unsigned step = 1 + data[0] % 61;
    const QByteArrayView input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    checkStream(input, step);
    checkBinaryFrame(quint8(data[0] / 61), input, step);
    return 0;
}
