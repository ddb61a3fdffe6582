#include "platform/network/StompParser.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Header lines are short: a 16-byte scan for the few bytes that matter beats calling
// memchr once per byte kind.
inline const char* findEither(const char* p, const char* end, char a, char b) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)));
        if (m)
            return p + __builtin_ctz(static_cast<unsigned>(m));
        p += 16;
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b)
            return p;
    return end;
}

inline const char* findAnyOf3(const char* p, const char* end, char a, char b, char c) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    while (end - p >= 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                         _mm_cmpeq_epi8(x, vc));
        const int m = _mm_movemask_epi8(hit);
        if (m)
            return p + __builtin_ctz(static_cast<unsigned>(m));
        p += 16;
    }
#endif
    for (; p < end; ++p)
        if (*p == a || *p == b || *p == c)
            return p;
    return end;
}

inline const char* find(const char* p, const char* end, char c) {
    const void* hit = std::memchr(p, c, static_cast<size_t>(end - p));
    return hit ? static_cast<const char*>(hit) : nullptr;
}

bool parseContentLength(QByteArrayView text, qsizetype limit, qsizetype& out) {
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    qsizetype value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > limit)
            return false;
    }
    out = value;
    return true;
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
        if (slash + 1 == end)
            return false;
        switch (slash[1]) {
        case 'r': out.push_back('\r'); break;
        case 'n': out.push_back('\n'); break;
        case 'c': out.push_back(':'); break;
        case '\\': out.push_back('\\'); break;
        default: return false;
        }
        p = slash + 2;
    }
    return true;
}

} // namespace

QByteArrayView StompFrameView::header(QByteArrayView name) const {
    for (const StompHeaderView& h : *this)
        if (h.name == name)
            return h.value;
    return {};
}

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
    m_headers.reserve(16);
}

void StompParser::reset() {
    m_buffer.clear();
    m_error.clear();
}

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
        if (used < 0)
            return false;
        if (used < data.size()) {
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
        m_buffer.remove(0, used);
    } else {
        // Heart-beats waiting in front of nothing else are done with.
        const char* b = m_buffer.constData();
        qsizetype skip = 0;
        const qsizetype n = m_buffer.size();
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
        const char* nl = find(p, end, '\n');
        if (!nl)
            return frameStart - data;
        const char* commandEnd = nl[-1] == '\r' ? nl - 1 : nl;
        const QByteArrayView command(p, commandEnd - p);
        const bool escapes = StompFrame::escapesHeaders(command);
        p = nl + 1;

        m_headers.clear();
        m_escaped.clear();
        m_unescaped.clear();
        qsizetype contentLength = -1;

        for (;;) {
            if (p >= end)
                return frameStart - data;
            if (*p == '\n') {
                ++p;
                break;
            }
            if (*p == '\r') {
                if (p + 1 >= end)
                    return frameStart - data;
                if (p[1] == '\n') {
                    p += 2;
                    break;
                }
            }

            QByteArrayView name, value;
            const char* lineFeed = nullptr;
            bool plain = false;
            if (escapes) {
                // Fast path: a line with nothing to unescape.
                const char* hit = findAnyOf3(p, end, ':', '\n', '\\');
                if (hit == end)
                    return frameStart - data;
                if (*hit == '\n')
                    return fail(QStringLiteral("header line without a colon")), -1;
                if (*hit == ':') {
                    const char* v = hit + 1;
                    const char* stop = findEither(v, end, '\n', '\\');
                    if (stop == end)
                        return frameStart - data;
                    if (*stop == '\n') {
                        plain = true;
                        lineFeed = stop;
                        const char* valueEnd = (stop > v && stop[-1] == '\r') ? stop - 1 : stop;
                        name = QByteArrayView(p, hit - p);
                        value = QByteArrayView(v, valueEnd - v);
                    }
                }
            }
            if (!plain) {
                lineFeed = find(p, end, '\n');
                if (!lineFeed)
                    return frameStart - data;
                const char* lineEnd = lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
                const char* colon = find(p, lineEnd, ':');
                if (!colon)
                    return fail(QStringLiteral("header line without a colon")), -1;
                name = QByteArrayView(p, colon - p);
                value = QByteArrayView(colon + 1, lineEnd - colon - 1);
                if (escapes) {
                    Escaped e{qsizetype(m_headers.size()), qsizetype(m_unescaped.size()), 0, 0, 0};
                    if (!unescapeInto(name, m_unescaped))
                        return fail(QStringLiteral("undefined escape sequence in a header")), -1;
                    e.nameSize = qsizetype(m_unescaped.size()) - e.nameOffset;
                    e.valueOffset = qsizetype(m_unescaped.size());
                    if (!unescapeInto(value, m_unescaped))
                        return fail(QStringLiteral("undefined escape sequence in a header")), -1;
                    e.valueSize = qsizetype(m_unescaped.size()) - e.valueOffset;
                    m_escaped.push_back(e);
                    // Views into the scratch text are set once the header block is complete,
                    // as it may still move; these hold for the checks below.
                    name = QByteArrayView(m_unescaped.data() + e.nameOffset, e.nameSize);
                    value = QByteArrayView(m_unescaped.data() + e.valueOffset, e.valueSize);
                }
            }
            if (name.isEmpty())
                return fail(QStringLiteral("header without a name")), -1;
            if (contentLength < 0 && name == "content-length" &&
                !parseContentLength(value, m_maxFrameSize, contentLength))
                return fail(QStringLiteral("invalid content-length")), -1;
            m_headers.push_back({name, value});
            p = lineFeed + 1;
        }
        for (const Escaped& e : m_escaped)
            m_headers[size_t(e.header)] = {QByteArrayView(m_unescaped.data() + e.nameOffset, e.nameSize),
                                           QByteArrayView(m_unescaped.data() + e.valueOffset, e.valueSize)};

        const char* bodyEnd;
        if (contentLength >= 0) {
            if (contentLength > m_maxFrameSize - (p - frameStart))
                return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize)), -1;
            if (end - p <= contentLength)
                return frameStart - data;
            bodyEnd = p + contentLength;
            if (*bodyEnd != '\0')
                return fail(QStringLiteral("frame body not ended by NUL after its content-length")), -1;
        } else {
            bodyEnd = find(p, end, '\0');
            if (!bodyEnd)
                return frameStart - data;
        }
        const QByteArrayView body(p, bodyEnd - p);
        p = bodyEnd + 1;
        if (p - frameStart > m_maxFrameSize)
            return fail(QStringLiteral("frame larger than %1 bytes").arg(m_maxFrameSize)), -1;

        const StompFrameView frame{command, m_headers.data(), qsizetype(m_headers.size()), body};
        sink(context, frame);
    }
}

} // namespace platform
