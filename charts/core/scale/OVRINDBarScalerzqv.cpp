#include "charts/core/scale/OVRINDBarScalerzqv.h"

#include <cmath>

void OVRINDBarScalerzqv::updateScalerWithRange(platform::chart::Range range) {
    OVRINDLineScalerzqv::updateScalerWithRange(range);
    fillBars(range);
}

void OVRINDBarScalerzqv::fillBars(platform::chart::Range range) {
    const platform::chart::Range r = range.clipped(std::min<qint64>(m_pointSize, qint64(m_bars.size())));
    const double zero = aroundY();
    for (qint64 i = r.location; i < r.end(); ++i) {
        const QPointF p = m_points[size_t(i)];
        // An index without a value has no bar: an empty one on the reference line.
        const double x = platform::chart::isNoValuePoint(p) ? m_axis(i) : p.x();
        const double y = platform::chart::isNoValuePoint(p) ? zero : p.y();
        m_bars[size_t(i)] = QRectF(x - m_barWidth / 2, std::min(y, zero), m_barWidth, std::abs(y - zero));
    }
}

qint64 OVRINDBarScalerzqv::indexOfPoint(const QPointF& point) const {
    return slotIndexFor(point.x() + m_barWidth / 2);
}

void OVRINDBarScalerzqv::handOut(const Consumer& consumer, platform::chart::Range range, bool positive) const {
    const platform::chart::Range r = range.clipped(std::min<qint64>(m_pointSize, qint64(m_bars.size())));
    m_scratch.resize(size_t(r.length));
    const double zero = aroundY();
    for (qint64 i = r.location; i < r.end(); ++i) {
        const bool isPositive = float(valueAt(i)) >= 0;
        if (isPositive == positive) {
            m_scratch[size_t(i - r.location)] = m_bars[size_t(i)];
        } else {
            const double x = m_bars[size_t(i)].center().x();
            m_scratch[size_t(i - r.location)] = QRectF(x - m_barWidth / 2, zero, m_barWidth, 0);
        }
    }
    consumer(m_scratch.data(), r.length);
}

void OVRINDBarScalerzqv::getPositiveData(const Consumer& consumer, platform::chart::Range range) const { handOut(consumer, range, true); }

void OVRINDBarScalerzqv::getNegativeData(const Consumer& consumer, platform::chart::Range range) const {
    handOut(consumer, range, false);
}
