#pragma once

// The markers the line chart draws over a highlighted point: a plain image kept inside the
// chart, and a filled balloon with an arrow at the point and a text of several lines.
// Coordinates are the chart view's own, in points, y downwards.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTextOption>

class QPainter;
class QWidget;

namespace genius_charts {

// One point of a data set.
struct ChartDataEntry {
    double x = 0;
    double y = 0;
};

// A highlighted point: its values, its data set and where it stands in the view.
struct ChartHighlight {
    double x = 0;
    double y = 0;
    int dataSetIndex = 0;
    QPointF drawPosition;
};

} // namespace genius_charts

namespace Ovrin {

// What the chart asks of a marker.
class AMarker {
public:
    virtual ~AMarker() = default;
    virtual QPointF offset() const = 0;
    virtual QPointF offsetForDrawing(const QPointF& point) = 0;
    virtual void refreshContent(const genius_charts::ChartDataEntry& entry, const genius_charts::ChartHighlight& highlight) = 0;
    virtual void draw(QPainter& context, const QPointF& point) = 0;
};

// An image whose top-left corner goes to the point plus the offset, kept inside the chart.
class AMarkerImage : public AMarker {
public:
    AMarkerImage() = default;

    QImage image;
    // The chart drawn on; only its bounds are read. The chart owns the marker.
    QPointer<QWidget> chartView;
    // A zero width or height falls back to the image's.
    QSizeF size;

    QPointF offset() const override { return m_offset; }
    void setOffset(const QPointF& offset) { m_offset = offset; }
    QPointF offsetForDrawing(const QPointF& point) override;
    void refreshContent(const genius_charts::ChartDataEntry&, const genius_charts::ChartHighlight&) override {}
    void draw(QPainter& context, const QPointF& point) override;

protected:
    // `size` with the image's fallback.
    QSizeF drawnSize() const;

private:
    QPointF m_offset;
};

// A filled balloon centred above the point (below it when there is no room), 8 points
// inside the chart, with the text set by setLabel.
class BalloonMarker : public AMarkerImage {
public:
    BalloonMarker(const QColor& color, const QFont& font, const QColor& textColor, const QMarginsF& insets);

    QColor color;
    // Width of the arrow's base and its height.
    QSizeF arrowSize;
    QFont font;
    QColor textColor;
    // Space between the balloon's edges and the text (left, top, right, bottom).
    QMarginsF insets;
    QSizeF minimumSize;

    // Sets the text and sizes the balloon to it plus the insets, at least minimumSize.
    void setLabel(const QString& label);
    QString label() const { return m_label; }
    QSizeF labelSize() const { return m_labelSize; }

    QPointF offsetForDrawing(const QPointF& point) override;
    void refreshContent(const genius_charts::ChartDataEntry&, const genius_charts::ChartHighlight&) override {}
    void draw(QPainter& context, const QPointF& point) override;

    static constexpr double kLineSpacing = 3;
    static constexpr double kEdge = 8;

private:
    QString m_label;
    bool m_hasLabel = false;
    QSizeF m_labelSize;
};

} // namespace Ovrin
