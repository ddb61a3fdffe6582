/*
 * Keeps a text and a list of attribute runs in step, so that the runs stay in order, touch each
 * other and cover the text. Changes of attributes go through changeRuns, which cuts runs at the
 * ends of the range, alters those inside and lets normalise join equal neighbours again. Changes
 * of the text cut the string with mid and rebuild it with append, which shifts the added runs and
 * normalises too.
 */
#include "platform/ui/view/AttributedString.h"

#include <algorithm>

namespace platform {

// A field counts as set even when it holds false or 0, so an underline of false switches off an
// earlier true. A paragraph style is replaced whole, not field by field.
void TextAttributes::merge(const TextAttributes& o) {
    if (o.font) font = o.font;
    if (o.foregroundColor) foregroundColor = o.foregroundColor;
    if (o.backgroundColor) backgroundColor = o.backgroundColor;
    if (o.paragraphStyle) paragraphStyle = o.paragraphStyle;
    if (o.kern) kern = o.kern;
    if (o.underline) underline = o.underline;
    if (o.underlineColor) underlineColor = o.underlineColor;
    if (o.strikethrough) strikethrough = o.strikethrough;
    if (o.strikethroughColor) strikethroughColor = o.strikethroughColor;
    if (o.baselineOffset) baselineOffset = o.baselineOffset;
    if (o.link) link = o.link;
    if (o.attachment) attachment = o.attachment;
}

AttributedString::AttributedString(const QString& text, const TextAttributes& attributes) : m_text(text) {
    // Empty text gets no run, since runs may not be empty; the attributes passed with it are
    // dropped.
    if (!text.isEmpty())
        m_runs.append({0, int(text.size()), attributes});
}

AttributedString AttributedString::attachment(const QImage& image, const QRectF& bounds) {
    TextAttributes a;
    a.attachment = TextAttachment{image, bounds.isEmpty() ? QRectF(QPointF(0, 0), image.deviceIndependentSize()) : bounds};
    return AttributedString(QString(QChar(0xFFFC)), a);
}

void AttributedString::append(const AttributedString& other) {
    // Taken before the text grows, because the appended runs shift by the old length.
    const int base = length();
    m_text += other.m_text;
    for (Run r : other.m_runs) {
        r.start += base;
        m_runs.append(r);
    }
    normalise();
}

void AttributedString::append(const QString& text, const TextAttributes& attributes) {
    append(AttributedString(text, attributes));
}

void AttributedString::split(int position) {
    if (position <= 0 || position >= length())
        return;
    for (int i = 0; i < m_runs.size(); ++i) {
        Run& r = m_runs[i];
        // A position on a border between runs matches neither, so nothing is cut.
        if (position > r.start && position < r.start + r.length) {
            Run tail = r;
            tail.start = position;
            tail.length = r.start + r.length - position;
            r.length = position - r.start;
            m_runs.insert(i + 1, tail);
            return;
        }
    }
}

void AttributedString::normalise() {
    QList<Run> out;
    for (const Run& r : std::as_const(m_runs)) {
        if (r.length <= 0)
            continue;
        // Equal attachments side by side join as well, so a run with an attachment can be longer
        // than one character.
        if (!out.isEmpty() && out.last().attributes == r.attributes && out.last().start + out.last().length == r.start)
            out.last().length += r.length;
        else
            out.append(r);
    }
    m_runs = out;
}

template <class Change>
void AttributedString::changeRuns(int start, int len, Change change) {
    // The end comes from the start as given, before that is clamped: start -2 with length 5 covers
    // characters 0 to 2.
    const int end = std::clamp(start + std::max(0, len), 0, length());
    start = std::clamp(start, 0, length());
    if (end <= start)
        return;
    split(start);
    split(end);
    for (Run& r : m_runs) {
        // After both splits no run straddles an end of the range. One run over six characters,
        // changed at start 2 for length 3, becomes 0-2, 2-5 and 5-6, and only the middle one
        // changes.
        if (r.start >= start && r.start + r.length <= end)
            change(r.attributes);
    }
    normalise();
}

void AttributedString::addAttributes(const TextAttributes& attributes, int start, int len) {
    changeRuns(start, len, [&](TextAttributes& current) { current.merge(attributes); });
}

void AttributedString::setAttributes(const TextAttributes& attributes, int start, int len) {
    changeRuns(start, len, [&](TextAttributes& current) { current = attributes; });
}

void AttributedString::replaceCharacters(int start, int len, const QString& text) {
    int end = std::clamp(start + std::max(0, len), 0, length());
    start = std::clamp(start, 0, length());
    end = std::max(end, start);
    // The new text takes the attributes of the first replaced character (or the one before).
    const TextAttributes attrs = attributesAt(start < length() ? start : std::max(0, start - 1));
    AttributedString head = mid(0, start);
    AttributedString tail = mid(end);
    head.append(AttributedString(text, attrs));
    head.append(tail);
    *this = head;
}

void AttributedString::insert(const AttributedString& other, int at) {
    at = std::clamp(at, 0, length());
    AttributedString head = mid(0, at);
    // The result is built apart from this string, so `other` may be this string itself.
    head.append(other);
    head.append(mid(at));
    *this = head;
}

AttributedString AttributedString::mid(int start, int len) const {
    int end = len < 0 ? length() : std::clamp(start + len, 0, length());
    start = std::clamp(start, 0, length());
    end = std::max(end, start);
    AttributedString out;
    out.m_text = m_text.mid(start, end - start);
    for (const Run& r : m_runs) {
        // Each run is clipped to the range and shifted to count from its start; runs outside it
        // give b <= a and drop out.
        const int a = std::max(r.start, start), b = std::min(r.start + r.length, end);
        if (b > a)
            out.m_runs.append({a - start, b - a, r.attributes});
    }
    return out;
}

TextAttributes AttributedString::attributesAt(int position) const {
    for (const Run& r : m_runs) {
        if (position >= r.start && position < r.start + r.length)
            return r.attributes;
    }
    // A position outside the text, its end included, takes the attributes of the last run.
    return m_runs.isEmpty() ? TextAttributes{} : m_runs.last().attributes;
}

bool AttributedString::hasAttachments() const {
    return std::any_of(m_runs.begin(), m_runs.end(), [](const Run& r) { return r.attributes.attachment.has_value(); });
}

std::optional<ParagraphStyle> AttributedString::paragraphStyle() const {
    for (const Run& r : m_runs) {
        if (r.attributes.paragraphStyle)
            return r.attributes.paragraphStyle;
    }
    return std::nullopt;
}

} // namespace platform
