#pragma once

#include "charts/core/scale/OVRINDLineScalerzqv.h"

// A line scaler that also makes one bar per element, from the value's y to the
// reference line, `barWidth` wide and centred on the point's x.
class OVRINDBarScalerzqv : public OVRINDLineScalerzqv {
public:
    using Consumer = std::function<void(const QRectF* rects, qint64 count)>;

    double barWidth() const { return m_barWidth; }
    void setBarWidth(double width) { m_barWidth = width; }
    const std::vector<QRectF>& barRects() const { return m_bars; }

    void updateScalerWithRange(platform::chart::Range range) override;
    qint64 indexOfPoint(const QPointF& point) const override;

    // Hands the consumer the bars of the range: a value of 0 or more gives its bar, any
    // other an empty bar on the reference line (getPositiveData); the other way round for
    // getNegativeData. The rectangles live only during the call.
    void getPositiveData(const Consumer& consumer, platform::chart::Range range) const;
    void getNegativeData(const Consumer& consumer, platform::chart::Range range) const;

protected:
    void buffersSized() override { m_bars.resize(size_t(m_pointSize)); }

private:
    void fillBars(platform::chart::Range range);
    void handOut(const Consumer& consumer, platform::chart::Range range, bool positive) const;

    double m_barWidth = 0;
    std::vector<QRectF> m_bars;
    mutable std::vector<QRectF> m_scratch;
};
