/*
 * Turns received bytes into frame views, scanning them in place where it can. feedImpl gives the
 * caller's bytes straight to parse when nothing is held over, and otherwise joins them to m_buffer
 * first. parse passes each complete frame to the sink and reports how many bytes it used, so the
 * unfinished rest waits for the next call and is scanned again from its start. Header views and
 * unescaped text live in member storage reused for each frame, so a view must not outlive its
 * callback. Malformed input ends in fail, after which feeding returns false until reset.
 */
#include "platform/network/StompParser.h"

#include <QtAlgorithms>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Where the line feeds, colons, backslashes and NULs of a 64-byte block are, one bit per
// byte: a frame's lines are found by walking these bits rather than by a search per line.
// A NUL ends a frame, so one among the command and headers means the frame was cut short.
constexpr int kBlock = 64;

inline quint64 structuralBits(const char* p) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), colon = _mm_set1_epi8(':'), slash = _mm_set1_epi8('\\');
    const __m128i nul = _mm_setzero_si128();
    auto mask = [&](int i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, colon)),
                                         _mm_or_si128(_mm_cmpeq_epi8(x, slash), _mm_cmpeq_epi8(x, nul)));
        return quint64(quint32(_mm_movemask_epi8(hit)));
    };
    // Each mask holds 16 bits, one per byte, so shifting by 16, 32 and 48 lines them up with the
    // byte positions: a hit at byte 20 is bit 4 of mask(1) and ends up as bit 20. The loads are
    // unaligned because a frame can start at any address.
    return mask(0) | mask(1) << 16 | mask(2) << 32 | mask(3) << 48;
#else
    quint64 bits = 0;
    for (int i = 0; i < kBlock; ++i)
        bits |= (p[i] == '\n' || p[i] == ':' || p[i] == '\\' || p[i] == '\0') ? quint64(1) << i : 0;
    return bits;
#endif
}

// The same for the last, shorter stretch of the bytes; nothing past `end` is read, and
// nothing past it counts.
inline quint64 structuralBits(const char* p, const char* end) {
    if (Q_LIKELY(end - p >= kBlock))
        return structuralBits(p);
    alignas(16) char tail[kBlock];
    // The filler must be none of the four characters looked for. Zeros, for instance, would show
    // up as NULs after the real bytes and make an unfinished header look cut short.
    std::memset(tail, 'x', sizeof tail);
    std::memcpy(tail, p, size_t(end - p));
    return structuralBits(tail);
}

inline const char* find(const char* p, const char* end, char c) {
    const void* hit = std::memchr(p, c, static_cast<size_t>(end - p));
    return hit ? static_cast<const char*>(hit) : nullptr;
}

// Spaces around the number are allowed, but an empty value, a sign or any other character is not.
// The limit is tested after each digit, which stops a long number before it can overflow: with a
// limit of 16777216, a run of nines is refused at its eighth digit. On failure `out` keeps its old
// value.
bool parseContentLength(QByteArrayView text, qsizetype limit, qsizetype& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    while (end > p && end[-1] == ' ')
        --end;
    if (p == end)
        return false;
    qsizetype value = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        if (value > limit)
            return false;
    }
    out = value;
    return true;
}

inline bool isContentLength(QByteArrayView name) {
    return name.size() == 14 && std::memcmp(name.data(), "content-length", 14) == 0;
}

// Appends the unescaped text; false on an escape the protocol does not define.
bool unescapeInto(QByteArrayView in, std::string& out) {
    const char* p = in.data();
    const char* const end = p + in.size();
    while (p < end) {
        const char* slash = find(p, end, '\\');
        if (!slash) {
            out.append(p, static_cast<size_t>(end - p));
            return true;
        }
        out.append(p, static_cast<size_t>(slash - p));
        // A backslash at the very end has no second character to read. Text already appended stays
        // in `out`, which does no harm as the caller fails the whole parser.
        if (slash + 1 == end)
            return false;
        switch (slash[1]) {
        case 'r': out.push_back('\r'); break;
        case 'n': out.push_back('\n'); break;
        case 'c': out.push_back(':'); break;
        case '\\': out.push_back('\\'); break;
        default: return false;
        }
        // Both characters of the escape are consumed, so "a\\cb" gives "a", then a colon, then
        // "b", and the second half of an escaped backslash is not taken for a new escape.
        p = slash + 2;
    }
    return true;
}

} // namespace

// A header with an empty value still gives a non-null view, as it points just behind the colon or
// into the unescaped text. hasHeader depends on that to tell empty from absent.
QByteArrayView StompFrameView::header(QByteArrayView name) const {
    for (const StompHeaderView& h : *this)
        if (sameBytes(h.name, name))
            return h.value;
    return {};
}

QMap<QString, QString> StompFrameView::headerMap() const { return stompHeaderMap(*this); }

// Copies every byte, so the result may outlive the callback; the feed overload filling a list
// relies on this.
StompFrame StompFrameView::toFrame() const {
    StompFrame frame;
    frame.command = command.toByteArray();
    frame.headers.reserve(headerCount);
    for (const StompHeaderView& h : *this)
        frame.headers.append({h.name.toByteArray(), h.value.toByteArray()});
    frame.body = body.toByteArray();
    return frame;
}

StompParser::StompParser(qsizetype maxFrameSize) : m_maxFrameSize(maxFrameSize) {
    // A starting capacity, not a limit on the number of headers. Clearing the vector between
    // frames keeps its storage.
    m_headers.reserve(16);
}

void StompParser::reset() {
    m_buffer.clear();
    m_error.clear();
}

// Dropping the buffer frees the bytes parse may be working on, so parse has to return at once
// after calling this. The false result serves the bool callers; parse itself returns -1 through
// the comma operator.
bool StompParser::fail(const QString& error) {
    m_error = error;
    m_buffer.clear();
    return false;
}

bool StompParser::feed(QByteArrayView data, QList<StompFrame>& out) {
    return feed(data, [&out](const StompFrameView& frame) { out.append(frame.toFrame()); });
}

bool StompParser::feedImpl(QByteArrayView data, void* context, Sink sink) {
    if (hasError())
        return false;
    if (data.isEmpty())
        return true;
    if (m_buffer.isEmpty()) {
        // Common case: whole frames straight from the caller's bytes, no copy.
        const qsizetype used = parse(data.data(), data.size(), context, sink);
        // Frames in front of the malformed one have already reached the sink by now.
        if (used < 0)
            return false;
        if (used < data.size()) {
            // Checked before copying, so an oversized rest is never stored.
            if (data.size() - used > m_maxFrameSize)
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
            m_buffer.append(data.data() + used, data.size() - used);
        }
        return true;
    }
    // Every frame ends with a NUL, so bytes without one cannot complete anything.
    const bool mayComplete = std::memchr(data.data(), 0, static_cast<size_t>(data.size())) != nullptr;
    m_buffer.append(data.data(), data.size());
    if (mayComplete) {
        const qsizetype used = parse(m_buffer.constData(), m_buffer.size(), context, sink);
        if (used < 0)
            return false;
        // Runs after the sink calls have returned, as moving the bytes would break the views
        // handed out. With no complete frame, `used` covers at most the heart-beats in front.
        m_buffer.remove(0, used);
    } else {
        // Heart-beats waiting in front of nothing else are done with.
        const char* b = m_buffer.constData();
        qsizetype skip = 0;
        const qsizetype n = m_buffer.size();
        // A carriage return at the very end stays, since its line feed may come with the next
        // bytes.
        while (skip < n && (b[skip] == '\n' || (b[skip] == '\r' && skip + 1 < n && b[skip + 1] == '\n')))
            skip += b[skip] == '\r' ? 2 : 1;
        m_buffer.remove(0, skip);
    }
    if (m_buffer.size() > m_maxFrameSize)
        return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize));
    return true;
}

qsizetype StompParser::parse(const char* data, qsizetype size, void* context, Sink sink) {
    const char* const end = data + size;
    const char* p = data;
    for (;;) {
        // Line feeds between frames are heart-beats.
        while (p < end && (*p == '\n' || *p == '\r')) {
            if (*p == '\r') {
                // This may be half of a CR LF split between two messages, so it is kept rather
                // than refused.
                if (p + 1 == end)
                    return p - data;
                if (p[1] != '\n')
                    return fail(QStringLiteral("carriage return without line feed between frames")), -1;
                ++p;
            }
            ++p;
        }
        if (p == end)
            return size;

        const char* const frameStart = p;
        m_headers.clear();
        m_escaped.clear();
        m_unescaped.clear();
        QByteArrayView command;
        bool escapes = true;
        qsizetype contentLength = -1;

        // Walk the lines of the command and the headers up to the blank line, a block of
        // bytes at a time; a line may run on into the next block.
        const char* lineStart = p;
        const char* colon = nullptr;
        bool hasBackslash = false;
        const char* bodyStart = nullptr;
        for (const char* block = p; !bodyStart; block += kBlock) {
            // The blank line has not arrived yet. Returning the frame's own start makes the caller
            // keep it whole, command included.
            if (block >= end)
                return frameStart - data;
            quint64 bits = structuralBits(block, end);
            while (bits) {
                // The lowest set bit is the earliest byte, and the next line clears it: binary
                // 10100 gives position 2, then 4.
                const char* at = block + qCountTrailingZeroBits(bits);
                bits &= bits - 1;
                if (*at == ':') {
                    // Only the first colon separates; "host:a:80" has the name "host" and the
                    // value "a:80".
                    colon = colon ? colon : at;
                    continue;
                }
                if (Q_UNLIKELY(*at == '\\')) {
                    hasBackslash = true;
                    continue;
                }
                if (Q_UNLIKELY(*at == '\0'))
                    return fail(QStringLiteral("NUL in a frame's command or headers")), -1;
                // One carriage return before the line feed belongs to the line ending. The
                // comparison with lineStart keeps the look-back within the current line.
                const char* lineEnd = (at > lineStart && at[-1] == '\r') ? at - 1 : at;
                // A null command marks the first line. It cannot be empty, as line breaks in front
                // were skipped, and it must come first because it decides whether backslashes in
                // the headers mean anything.
                if (Q_UNLIKELY(command.isNull())) {
                    command = QByteArrayView(lineStart, lineEnd - lineStart);
                    escapes = StompFrame::escapesHeaders(command);
                } else if (lineEnd == lineStart) {
                    // The remaining bits of this block belong to the body and are left unread, so
                    // colons and NULs there have no effect.
                    bodyStart = at + 1;
                    break;
                } else if (Q_LIKELY(colon && colon < lineEnd && colon > lineStart && !(escapes && hasBackslash))) {
                    // The quick path for a well-formed line with nothing to unescape: both views
                    // point into the received bytes. Everything else goes to addHeader, which also
                    // finds the exact error.
                    const QByteArrayView name(lineStart, colon - lineStart);
                    const QByteArrayView value(colon + 1, lineEnd - colon - 1);
                    // Only the first content-length counts, in line with the rule for repeated
                    // headers; later ones are stored but not parsed.
                    if (name.size() == 14 && contentLength < 0 && isContentLength(name) &&
                        !parseContentLength(value, m_maxFrameSize, contentLength))
                        return fail(QStringLiteral("invalid content-length")), -1;
                    m_headers.push_back({name, value});
                } else if (!addHeader(lineStart, lineEnd, colon, escapes && hasBackslash, contentLength)) {
                    return -1;
                }
                lineStart = at + 1;
                colon = nullptr;
                hasBackslash = false;
            }
        }
        // No more text is added for this frame, so pointers into m_unescaped now hold until the
        // next frame clears it. Each entry overwrites the header at its own index, which keeps the
        // order.
        for (const Escaped& e : m_escaped)
            m_headers[size_t(e.header)] = {QByteArrayView(m_unescaped.data() + e.nameOffset, e.nameSize),
                                           QByteArrayView(m_unescaped.data() + e.valueOffset, e.valueSize)};

        p = bodyStart;
        const char* bodyEnd;
        if (contentLength >= 0) {
            // Refuses an oversized frame from its headers alone, without waiting for the body.
            // With a limit of 100 and 30 bytes up to the body, a length of 71 fails here.
            if (contentLength > m_maxFrameSize - (p - frameStart))
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize)), -1;
            // Equality is not enough, as the NUL behind the body must have arrived too: a length
            // of 5 needs six bytes.
            if (end - p <= contentLength)
                return frameStart - data;
            bodyEnd = p + contentLength;
            if (*bodyEnd != '\0')
                return fail(QStringLiteral("frame body not ended by NUL after its content-length")), -1;
        } else {
            // Without a content-length the first NUL ends the body.
            bodyEnd = find(p, end, '\0');
            if (!bodyEnd)
                return frameStart - data;
        }
        const QByteArrayView body(p, bodyEnd - p);
        p = bodyEnd + 1;
        // Counts the closing NUL as well: with a limit of 100, 30 bytes of headers and a body of
        // 70 pass the earlier test but make 101 here.
        if (p - frameStart > m_maxFrameSize)
            return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize)), -1;

        const StompFrameView frame{command, m_headers.data(), qsizetype(m_headers.size()), body};
        sink(context, frame);
    }
}

bool StompParser::addHeader(const char* line, const char* lineEnd, const char* colon, bool unescape,
                            qsizetype& contentLength) {
    if (!colon || colon >= lineEnd)
        return fail(QStringLiteral("header line without a colon"));
    if (colon == line)
        return fail(QStringLiteral("header without a name"));
    QByteArrayView name(line, colon - line);
    QByteArrayView value(colon + 1, lineEnd - colon - 1);
    if (unescape) {
        // Holds offsets instead of pointers, because appending later headers may reallocate the
        // text. The index is the place this header takes when it is pushed below.
        Escaped e{qsizetype(m_headers.size()), qsizetype(m_unescaped.size()), 0, 0, 0};
        if (!unescapeInto(name, m_unescaped))
            return fail(QStringLiteral("undefined escape sequence in a header"));
        e.nameSize = qsizetype(m_unescaped.size()) - e.nameOffset;
        e.valueOffset = qsizetype(m_unescaped.size());
        if (!unescapeInto(value, m_unescaped))
            return fail(QStringLiteral("undefined escape sequence in a header"));
        e.valueSize = qsizetype(m_unescaped.size()) - e.valueOffset;
        m_escaped.push_back(e);
        // Views into the scratch text are set once the header block is complete, as it
        // may still move; these hold for the check below.
        name = QByteArrayView(m_unescaped.data() + e.nameOffset, e.nameSize);
        value = QByteArrayView(m_unescaped.data() + e.valueOffset, e.valueSize);
    }
    // An escape in the first content-length's value always fails here, as no escape yields a digit
    // or a space.
    if (contentLength < 0 && isContentLength(name) &&
        !parseContentLength(value, m_maxFrameSize, contentLength))
        return fail(QStringLiteral("invalid content-length"));
    m_headers.push_back({name, value});
    return true;
}

} // namespace platform
