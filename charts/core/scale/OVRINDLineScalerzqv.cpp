#include "charts/core/scale/OVRINDLineScalerzqv.h"

#include "platform/core/Log.h"

#include <cmath>

void OVRINDLineScalerzqv::logEmpty() { platform::Log::debug(QStringLiteral("chart"), QStringLiteral("array is empty")); }

void OVRINDLineScalerzqv::setMin(double min) {
    m_min = min;
    if (m_around && m_min > *m_around)
        m_min = *m_around;
}

void OVRINDLineScalerzqv::setAroundNumber(std::optional<double> value) {
    m_around = value;
    if (m_around && m_min > *m_around)
        m_min = *m_around;
}

double OVRINDLineScalerzqv::aroundY() const {
    return m_around ? m_fig(double(float(*m_around))) : m_rect.top() + m_rect.height();
}

void OVRINDLineScalerzqv::setReader(qint64 count, Reader reader) {
    if (m_xMaxCount == 0)
        m_xMaxCount = count;
    m_pointSize = count;
    m_objectCount = count;
    m_reader = std::move(reader);
    m_points.resize(size_t(count));
    buffersSized();
}

void OVRINDLineScalerzqv::setDataAry(const QList<double>& values) {
    m_data = values;
    if (m_xMaxCount == 0)
        m_xMaxCount = values.size();
    m_pointSize = values.size();
    // Sized, not cleared: a range is filled before it is read, and a series that grew by a
    // bar costs one point, not all of them again.
    m_points.resize(size_t(m_pointSize));
    buffersSized();
}

double OVRINDLineScalerzqv::valueAt(qint64 index) const {
    if (m_objectCount > 0 && m_reader)
        return m_reader(index);
    return double(float(m_data.value(index)));
}

double OVRINDLineScalerzqv::getPriceWithYPixel(double y) const {
    const double height = m_rect.height();
    if (height == 0)
        return m_min;
    const double d = std::max(0.0, height - (y - m_rect.top()));
    return m_min + d * (m_max - m_min) / height;
}

double OVRINDLineScalerzqv::getPriceWithYPixel(double y, const QLineF& line, double max, double min) {
    const double height = double(float(line.length()));
    if (height == 0)
        return min;
    const double d = std::max(0.0, height - (y - line.y1()));
    return min + d * (max - min) / height;
}

void OVRINDLineScalerzqv::rebuildMappings() {
    m_fig = chart_scale::y_axiScaler(m_max, m_min, m_rect);
    m_axis = chart_scale::x_axiScaler(m_xMaxCount, m_rect, m_xRatio);
}

void OVRINDLineScalerzqv::fillPoints(platform::chart::Range range) {
    const platform::chart::Range r = range.clipped(m_pointSize);
    for (qint64 i = r.location; i < r.end(); ++i) {
        const double value = valueAt(i);
        m_points[size_t(i)] = platform::chart::isNoValue(value) ? platform::chart::kNoValuePoint
                                                                 : QPointF(m_axis(i), m_fig(value));
    }
}

void OVRINDLineScalerzqv::updateScaler() { updateScalerWithRange({0, m_pointSize}); }

void OVRINDLineScalerzqv::updateScalerWithRange(platform::chart::Range range) {
    rebuildMappings();
    fillPoints(range);
}

qint64 OVRINDLineScalerzqv::slotIndexFor(double x) const {
    if (m_pointSize <= 0 || m_xMaxCount <= 0)
        return 0;
    const double step = m_rect.width() / double(m_xMaxCount);
    if (step <= 0)
        return 0;
    const qint64 index = qint64(std::trunc((x - m_rect.left() - step * m_xRatio) / step));
    return std::clamp<qint64>(index, 0, m_pointSize - 1);
}

qint64 OVRINDLineScalerzqv::indexOfPoint(const QPointF& point) const { return slotIndexFor(point.x()); }
