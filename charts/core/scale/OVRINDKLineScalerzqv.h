#pragma once

// Candle geometry for a bar series: the x of every bar in the scroll content, the y of
// its open, close, high and low inside the candle layer, and the price at a height.
//
// Calling order: setRect, the shape width and gap, setObjArray (once per series), then
// for every redraw setMax and setMin with the visible range's price texts and
// updateScalerWithRange for the visible bars; read kShapes() of those bars. Only the
// range given is computed, so a scroll step costs the visible bars, never the series.

#include "charts/core/model/OVRINKLineDatazqv.h"
#include "charts/core/scale/OVRINDScalerFunctions.h"
#include "foundation/util/DecimalNumber.h"
#include "platform/chart/ChartValues.h"

#include <QRectF>
#include <QSizeF>
#include <vector>

class OVRINDKLineScalerzqv {
public:
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    QString max() const { return m_max; }
    void setMax(const QString& max) { m_max = max; }
    QString min() const { return m_min; }
    // Also keeps the exact decimal of the text for getPriceWithPoint.
    void setMin(const QString& min);
    qint64 digitalNumber() const { return m_digits; }
    void setDigitalNumber(qint64 digits) { m_digits = digits; }
    double shapeWidth() const { return m_shapeWidth; }
    void setShapeWidth(double width) { m_shapeWidth = width; }
    double shapeInterval() const { return m_shapeInterval; }
    void setShapeInterval(double interval) { m_shapeInterval = interval; }
    // Slot width minus half a candle: the step the chart's grid takes per bar.
    double interval() const { return m_shapeInterval + m_shapeWidth / 2; }
    qint64 xMaxCount() const { return m_xMaxCount; }

    // Takes the bars (their four price getters); an empty list is refused with a log line
    // and changes nothing. The shape buffer follows the bar count.
    void setObjArray(const KLineBars& bars);
    const KLineBars& objArray() const { return m_bars; }
    // Lets go of the bars until the next setObjArray (their owner is about to add one).
    void releaseObjArray() { m_bars = KLineBars(); }
    // One shape per bar; only those of updated ranges hold current values.
    const std::vector<platform::chart::CandleShape>& kShapes() const { return m_shapes; }

    // (gap + candle width) x bar count wide, as high as the rectangle.
    QSizeF contentSize() const;
    // The x of bar i in the scroll content: the middle of its slot.
    double xOfIndex(qint64 index) const { return (double(index) + 0.5) * (m_shapeInterval + m_shapeWidth); }

    // Rebuilds the price mapping from max and min and the shapes of the range.
    void updateScalerWithRange(platform::chart::Range range);
    void updateScaler() { updateScalerWithRange({0, m_xMaxCount}); }
    // y of a price in the candle layer; 0 before the first update.
    double getPointYWithPrice(double price) const;
    // The price at a y of the rectangle's container, rounded plain to digitalNumber
    // decimals and written with exactly that many.
    QString getPriceWithPoint(const QPointF& point) const;

private:
    QRectF m_rect;
    QString m_max;
    QString m_min;
    DecimalNumber m_minDecimal;
    qint64 m_digits = 0;
    double m_shapeWidth = 0;
    double m_shapeInterval = 0;
    qint64 m_xMaxCount = 0;
    KLineBars m_bars;
    std::vector<platform::chart::CandleShape> m_shapes;
    chart_scale::KLineFig m_fig;
    bool m_hasFig = false;
};
