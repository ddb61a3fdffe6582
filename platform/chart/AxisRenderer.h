#pragma once

#include "platform/chart/Renderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform::chart {

// A row of texts along a segment: one tick every `splitSpacing` points from the
// segment's start, as long as it stays on the segment, each with its text from the
// list or from the text callback (index, tick count, tick point), and texts placed
// freely at given points. A text's box is placed at its point moved by `stringOffset`
// with the placement ratio of StringRenderer (offSetRatio); with keepsEndsInside a box
// reaching past either end of the segment (along x) is moved back inside. The segment
// and the ticks (tickLength long, to the right of or below the segment) are drawn only
// when showsLine is on.
class AxisRenderer : public Renderer {
public:
    using TextBlock = std::function<QString(qint64 index, qint64 count, const QPointF& point)>;

    struct Label {
        QString text;
        QRectF box;
        QColor color;
    };

    QLineF axis() const { return m_axis; }
    void setAxis(const QLineF& axis) { m_axis = axis; }
    bool showsLine() const { return m_showsLine; }
    void setShowsLine(bool shows) { m_showsLine = shows; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color) { m_lineColor = color; }
    double tickLength() const { return m_tickLength; }
    void setTickLength(double length) { m_tickLength = length; }
    double splitSpacing() const { return m_spacing; }
    void setSplitSpacing(double spacing) { m_spacing = spacing; }

    QStringList strings() const { return m_strings; }
    void setStrings(const QStringList& strings) { m_strings = strings; }
    void setTextBlock(TextBlock block) { m_block = std::move(block); }
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor stringColor() const { return m_stringColor; }
    void setStringColor(const QColor& color) { m_stringColor = color; }
    // One colour per tick text; ticks past the list take stringColor.
    void setStringColors(const QList<QColor>& colors) { m_stringColors = colors; }
    QPointF offSetRatio() const { return m_ratio; }
    void setOffSetRatio(const QPointF& ratio) { m_ratio = ratio; }
    QPointF stringOffset() const { return m_offset; }
    void setStringOffset(const QPointF& offset) { m_offset = offset; }
    bool keepsEndsInside() const { return m_keepInside; }
    void setKeepsEndsInside(bool keeps) { m_keepInside = keeps; }

    // Free texts, drawn after the tick texts.
    void addString(const QString& text, const QPointF& point);
    void removeAllStrings();

    // The tick points along the segment.
    QList<QPointF> tickPoints() const;
    // Every text drawn (tick texts, then free texts), empty ones left out.
    QList<Label> labels() const;

    void drawInContext(QPainter& painter) const override;

private:
    Label place(const QString& text, const QPointF& point, const QColor& color) const;
    const QFontMetricsF& metrics() const;
    // The text's width in the font, measured once: an axis writes the same few prices and
    // dates on every redraw.
    double advance(const QString& text) const;

    QLineF m_axis;
    bool m_showsLine = true;
    double m_width = 0.5;
    QColor m_lineColor = Qt::gray;
    double m_tickLength = 0;
    double m_spacing = 0;
    QStringList m_strings;
    TextBlock m_block;
    QFont m_font;
    QColor m_stringColor = Qt::black;
    QList<QColor> m_stringColors;
    QPointF m_ratio{1, 1};
    QPointF m_offset;
    bool m_keepInside = false;
    QList<QPair<QString, QPointF>> m_free;
    // The font's metrics, made once per font.
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable QHash<QString, double> m_advances;
};

} // namespace platform::chart
