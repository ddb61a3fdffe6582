/*
 * Looks up, edits and encodes owned STOMP frames, and works out heart-beat intervals. Headers stay
 * an ordered list, so lookups and replacements scan from the front and stop at the first match.
 * Encoding appends the whole frame to one buffer, with the command deciding whether its headers
 * are escaped or written literally. The heart-beat part parses "cx,cy" into two numbers and
 * combines both sides' numbers into one interval per direction.
 */
#include "platform/network/StompFrame.h"

#include <algorithm>

namespace platform {

bool StompFrame::hasHeader(QByteArrayView name) const {
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&](const StompHeader& h) { return h.name == name; });
}

QByteArray StompFrame::header(QByteArrayView name, const QByteArray& fallback) const {
    for (const StompHeader& h : headers)
        if (h.name == name)
            return h.value;
    return fallback;
}

// Later headers of the same name stay in the list, shadowed by the first; removeHeader takes out
// all of them.
void StompFrame::setHeader(const QByteArray& name, const QByteArray& value) {
    for (StompHeader& h : headers) {
        if (h.name == name) {
            h.value = value;
            return;
        }
    }
    headers.append({name, value});
}

void StompFrame::removeHeader(QByteArrayView name) {
    headers.removeIf([&](const StompHeader& h) { return h.name == name; });
}

QMap<QString, QString> StompFrame::headerMap() const {
    QMap<QString, QString> map;
    for (const StompHeader& h : headers) {
        const QString key = QString::fromUtf8(h.name);
        // QMap::insert would overwrite, so the check is what keeps the first occurrence.
        if (!map.contains(key))
            map.insert(key, QString::fromUtf8(h.value));
    }
    return map;
}

// A NUL would end the frame in the middle of its headers and has no escape, so it is left out.
static void appendEscaped(QByteArray& out, QByteArrayView text) {
    for (char c : text) {
        switch (c) {
        case '\\': out.append("\\\\", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\n': out.append("\\n", 2); break;
        case ':': out.append("\\c", 2); break;
        case '\0': break;
        default: out.append(c);
        }
    }
}

// CONNECT and CONNECTED carry their headers literally; a line break or, in a name, a colon
// would start another header, and a NUL would end the frame, so they are left out.
static void appendLiteral(QByteArray& out, QByteArrayView text, bool isName) {
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0' || (isName && c == ':'))
            continue;
        out.append(c);
    }
}

QByteArray StompFrame::escape(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

void StompFrame::encodeTo(QByteArray& out) const {
    // The 3 covers the command's line feed, the blank line and the NUL; each header adds 2 for its
    // colon and line feed. Escapes can need more, and then the array simply grows.
    qsizetype size = command.size() + body.size() + 3;
    for (const StompHeader& h : headers)
        size += h.name.size() + h.value.size() + 2;
    out.reserve(out.size() + size);

    appendLiteral(out, command, true);
    out.append('\n');
    const bool escaped = escapesHeaders(command);
    for (const StompHeader& h : headers) {
        if (escaped) {
            appendEscaped(out, h.name);
            out.append(':');
            appendEscaped(out, h.value);
        } else {
            appendLiteral(out, h.name, true);
            out.append(':');
            appendLiteral(out, h.value, false);
        }
        out.append('\n');
    }
    out.append('\n');
    out.append(body);
    out.append('\0');
}

QByteArray StompFrame::encode() const {
    QByteArray out;
    encodeTo(out);
    return out;
}

// ---- heart-beat -----------------------------------------------------------------

static bool parseMs(QByteArrayView text, int& out) {
    text = text.trimmed();
    // Nine digits give at most 999999999, which fits an int, so the loop below cannot overflow.
    // Signs are refused there as non-digits.
    if (text.isEmpty() || text.size() > 9)
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

StompHeartBeat StompHeartBeat::parse(QByteArrayView header) {
    const qsizetype comma = header.indexOf(',');
    StompHeartBeat hb;
    // The first half may already be stored when the second fails, hence the fresh 0,0: "5000,x"
    // must not leave 5000 behind. In "1,2,3" the second half is "2,3", which is refused.
    if (comma < 0 || !parseMs(header.first(comma), hb.sendMs) ||
        !parseMs(header.sliced(comma + 1), hb.receiveMs))
        return {};
    return hb;
}

QByteArray StompHeartBeat::toHeader() const {
    return QByteArray::number(sendMs) + ',' + QByteArray::number(receiveMs);
}

int StompHeartBeat::sendInterval(StompHeartBeat ours, StompHeartBeat theirs) {
    if (ours.sendMs <= 0 || theirs.receiveMs <= 0)
        return 0;
    // The slower wish wins: if we can send every 5000 ms and the peer wants 8000, we send every
    // 8000.
    return std::max(ours.sendMs, theirs.receiveMs);
}

int StompHeartBeat::receiveInterval(StompHeartBeat ours, StompHeartBeat theirs) {
    if (ours.receiveMs <= 0 || theirs.sendMs <= 0)
        return 0;
    return std::max(ours.receiveMs, theirs.sendMs);
}

} // namespace platform
