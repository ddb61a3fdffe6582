#pragma once

// Plain values the chart kit and the charts share: the no-value marker of a series, the
// start of a minimum search, an index range and the geometry of one candle.

#include <QPointF>
#include <QRectF>
#include <QtGlobal>
#include <algorithm>
#include <cfloat>

namespace platform::chart {

// Marks an index without a value in a series: the smallest positive normal float. A
// line scaler maps it to kNoValuePoint, which ends the drawn line there.
inline constexpr double kNoValue = 1.1754943508222875e-38;
// The largest float: where every minimum search starts.
inline constexpr double kFloatMax = 3.4028234663852886e38;

// A value counts as the marker when it reads as the marker in single precision.
inline bool isNoValue(double value) { return float(value) == FLT_MIN; }
inline bool isNoValuePoint(const QPointF& point) { return isNoValue(point.x()) && isNoValue(point.y()); }
inline const QPointF kNoValuePoint{kNoValue, kNoValue};

// Indexes location ... location + length - 1.
struct Range {
    qint64 location = 0;
    qint64 length = 0;
    qint64 end() const { return location + length; }
    bool contains(qint64 index) const { return index >= location && index < end(); }
    // The part of the range inside 0 ... count - 1.
    Range clipped(qint64 count) const {
        const qint64 from = std::clamp<qint64>(location, 0, count);
        const qint64 to = std::clamp<qint64>(end(), from, count);
        return {from, to - from};
    }
    bool operator==(const Range&) const = default;
};

// One candle: the wick's top (the high), the body between open and close, the wick's
// bottom (the low).
struct CandleShape {
    QPointF high;
    QRectF body;
    QPointF low;
};

} // namespace platform::chart
