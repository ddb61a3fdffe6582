#pragma once

// Points of a value series in an area: x by index across the area, y from the value
// between max (top edge) and min (bottom edge). Values come from objects through a getter
// (getter mode) or from plain numbers (value mode); the no-value marker maps to the
// marker point, which ends a drawn line. Points are in the area's container's
// coordinates.
//
// Calling order: setRect, the array (once per series), then setMax, setMin (and for bars
// setAroundNumber) and updateScalerWithRange for what is to be drawn.

#include "charts/core/scale/OVRINDScalerFunctions.h"
#include "platform/chart/ChartValues.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chart_scale {
template <class T>
const T& elementOf(const std::shared_ptr<T>& element) {
    return *element;
}
template <class T>
const T& elementOf(const T& element) {
    return element;
}
} // namespace chart_scale

class OVRINDLineScalerzqv {
public:
    using Reader = std::function<double(qint64 index)>;

    virtual ~OVRINDLineScalerzqv() = default;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    double max() const { return m_max; }
    void setMax(double max) { m_max = max; }
    double min() const { return m_min; }
    // A min above the reference value (when one is set) becomes the reference value.
    void setMin(double min);
    std::optional<double> aroundNumber() const { return m_around; }
    void setAroundNumber(std::optional<double> value);
    // The y of the reference value; the bottom of the area when there is none.
    double aroundY() const;
    // 0: the first point on the left edge and the last on the right edge; 0.5 (the
    // default): each point in the middle of its slot.
    double xRatio() const { return m_xRatio; }
    void setXRatio(double ratio) { m_xRatio = ratio; }
    // The number of x slots; the first non-empty array sets it when it is still 0.
    qint64 xMaxCount() const { return m_xMaxCount; }
    void setXMaxCount(qint64 count) { m_xMaxCount = count; }
    qint64 pointSize() const { return m_pointSize; }

    // Getter mode: the value of element i is getter(element i). An empty list is refused
    // with a log line and changes nothing.
    template <class List, class Getter>
    void setObjAry(const List& list, Getter getter) {
        if (list.isEmpty()) {
            logEmpty();
            return;
        }
        setReader(list.size(), [list, getter](qint64 i) { return double(getter(chart_scale::elementOf(list[i]))); });
    }
    // Value mode: plain numbers, read in single precision; an empty list is accepted.
    void setDataAry(const QList<double>& values);
    const QList<double>& dataAry() const { return m_data; }
    // Lets go of the values until the next setDataAry (their owner is about to change them).
    void releaseDataAry() { m_data = QList<double>(); }
    // Lets go of the object mode's list until the next setObjAry.
    void releaseObjAry() { m_reader = Reader(); }

    // The point buffer, one point per element.
    const std::vector<QPointF>& linePoints() const { return m_points; }
    // The value of element i as it is drawn (getter or number).
    double valueAt(qint64 index) const;

    double getYPixelWithData(double value) const { return m_fig(value); }
    double getXPixelWithIndex(qint64 index) const { return m_axis(index); }
    double getPriceWithPoint(const QPointF& point) const { return getPriceWithYPixel(point.y()); }
    // The value at a y: min at the bottom edge and below, max at the top edge.
    double getPriceWithYPixel(double y) const;
    // The same along a vertical segment, its start being the top.
    static double getPriceWithYPixel(double y, const QLineF& line, double max, double min);

    void updateScaler();
    virtual void updateScalerWithRange(platform::chart::Range range);
    // The slot under an x: 0 left of the first, the last one right of the last.
    virtual qint64 indexOfPoint(const QPointF& point) const;

protected:
    void setReader(qint64 count, Reader reader);
    // Called after a new array has sized the point buffer.
    virtual void buffersSized() {}
    static void logEmpty();
    void rebuildMappings();
    void fillPoints(platform::chart::Range range);
    qint64 slotIndexFor(double x) const;

    QRectF m_rect;
    double m_max = 0;
    double m_min = 0;
    std::optional<double> m_around;
    double m_xRatio = 0.5;
    qint64 m_xMaxCount = 0;
    qint64 m_pointSize = 0;
    qint64 m_objectCount = 0;
    Reader m_reader;
    QList<double> m_data;
    std::vector<QPointF> m_points;
    chart_scale::YFig m_fig;
    chart_scale::XFig m_axis;
};
