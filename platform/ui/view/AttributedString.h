#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

namespace platform {

enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

struct ParagraphStyle {
    Qt::Alignment alignment = Qt::AlignLeft;
    double lineSpacing = 0;          // extra space between lines
    double paragraphSpacing = 0;     // extra space after each paragraph
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;    // 0: no maximum
    double lineHeightMultiple = 0;   // 0: natural
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    bool operator==(const ParagraphStyle&) const = default;
};

// An image that stands in the text as one character; bounds.y is measured up from the
// baseline (negative values go below it), bounds' size is the drawn size.
struct TextAttachment {
    QImage image;
    QRectF bounds;
    bool operator==(const TextAttachment& o) const { return image.cacheKey() == o.image.cacheKey() && bounds == o.bounds; }
};

// The attributes of a run of text; unset ones come from the label or from defaults.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<QColor> foregroundColor;
    std::optional<QColor> backgroundColor;
    std::optional<ParagraphStyle> paragraphStyle;
    std::optional<double> kern;             // extra space after each character
    std::optional<bool> underline;
    std::optional<QColor> underlineColor;
    std::optional<bool> strikethrough;
    std::optional<QColor> strikethroughColor;
    std::optional<double> baselineOffset;   // up from the baseline
    std::optional<QString> link;
    std::optional<TextAttachment> attachment;

    // The attributes of `other` that are set win.
    void merge(const TextAttributes& other);
    bool operator==(const TextAttributes&) const = default;

    TextAttributes& withFont(const QFont& f) { font = f; return *this; }
    TextAttributes& withColor(const QColor& c) { foregroundColor = c; return *this; }
    TextAttributes& withParagraph(const ParagraphStyle& p) { paragraphStyle = p; return *this; }
    TextAttributes& withLink(const QString& l) { link = l; return *this; }
};

// Text with attributes over ranges (UTF-16 positions, as the app counts text).
class AttributedString {
public:
    struct Run {
        int start = 0;
        int length = 0;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    AttributedString(const QString& text, const TextAttributes& attributes = {});
    // One object-replacement character carrying the image.
    static AttributedString attachment(const QImage& image, const QRectF& bounds);

    const QString& string() const { return m_text; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }

    void append(const AttributedString& other);
    void append(const QString& text, const TextAttributes& attributes = {});
    // Merges the attributes into the range; set / remove replace them.
    void addAttributes(const TextAttributes& attributes, int start, int length);
    void setAttributes(const TextAttributes& attributes, int start, int length);
    void replaceCharacters(int start, int length, const QString& text);
    void insert(const AttributedString& other, int at);
    AttributedString mid(int start, int length = -1) const;

    // The attributes at a position; runs are contiguous, cover the text and never empty.
    TextAttributes attributesAt(int position) const;
    const QList<Run>& runs() const { return m_runs; }
    bool hasAttachments() const;
    // The first paragraph style found, if any.
    std::optional<ParagraphStyle> paragraphStyle() const;

    bool operator==(const AttributedString&) const = default;

private:
    void split(int position);
    void normalise();
    // Applies the change to the attributes of every run within the range, split at its ends.
    template <class Change>
    void changeRuns(int start, int length, Change change);

    QString m_text;
    QList<Run> m_runs;
};

} // namespace platform
