#pragma once

#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace platform {

// What the text takes where its attributes say nothing.
struct TextStyle {
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    int maxLines = 1;  // 0: as many as needed
    LineBreakMode lineBreakMode = LineBreakMode::TruncateTail;
    double fontScale = 1.0;  // fonts drawn smaller to fit
};

// Attributed text broken into lines for a width: measures it, draws it, finds the
// character or link under a point. Lines past maxLines are dropped and the last one is
// truncated as the line-break mode says. Inline images take the room their bounds give.
class TextLayout {
public:
    // width <= 0: no width limit (one line per paragraph).
    TextLayout(const AttributedString& text, const TextStyle& style, double width);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The size of the lines kept, rounded up to whole points.
    QSizeF size() const { return m_size; }
    int lineCount() const;
    // The text of each line kept, as laid out (before any truncation).
    QStringList lineTexts() const;
    bool isTruncated() const { return m_truncated; }
    double width() const { return m_width; }
    // Whether the same text and style laid out in `width` come out as these lines: one
    // line per paragraph (maxLines 1, or no width), nothing truncated, no right-to-left
    // paragraph, and every line within `width` (a width <= 0 has no limit).
    bool fitsWidth(double width) const;

    // Draws the lines with the first line's top at rect's top; the alignment places each
    // line within rect's width.
    void draw(QPainter& painter, const QRectF& rect) const;
    // The character under the point (rect as given to draw), -1 when none.
    int characterIndexAt(const QPointF& point, const QRectF& rect) const;
    QString linkAt(const QPointF& point, const QRectF& rect) const;

    static QSizeF measure(const AttributedString& text, const TextStyle& style, double width);
    // The largest scale of a font of `size` points, in whole points from `startPoints` down
    // (at most one point under `size`) and not below `minimumScale`, at which `fits` holds;
    // the smallest when none does. A text drawn smaller to fit its room takes this scale.
    static double shrinkScale(double size, double minimumScale, double startPoints,
                              const std::function<bool(double scale)>& fits);

private:
    struct Paragraph;
    struct Line;
    void build();
    std::unique_ptr<QTextLayout> elidedLine(const Paragraph& p, int from) const;
    double lineX(const Line& line, double rectWidth) const;

    AttributedString m_text;
    TextStyle m_style;
    double m_width;
    std::vector<std::unique_ptr<Paragraph>> m_paragraphs;
    std::vector<Line> m_lines;
    QSizeF m_size;
    bool m_truncated = false;
};

} // namespace platform
