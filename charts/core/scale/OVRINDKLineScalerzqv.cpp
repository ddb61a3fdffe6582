#include "charts/core/scale/OVRINDKLineScalerzqv.h"
#include "charts/core/model/PriceValue.h"

#include "platform/core/Log.h"

#include <cmath>

void OVRINDKLineScalerzqv::setMin(const QString& min) {
    m_min = min;
    m_minDecimal = DecimalNumber::fromString(min);
}

void OVRINDKLineScalerzqv::setObjArray(const KLineBars& bars) {
    if (bars.isEmpty()) {
        platform::Log::debug(QStringLiteral("chart"), QStringLiteral("array is empty"));
        return;
    }
    m_bars = bars;
    m_xMaxCount = bars.size();
    m_shapes.resize(size_t(m_xMaxCount));
}

QSizeF OVRINDKLineScalerzqv::contentSize() const {
    return QSizeF((m_shapeInterval + m_shapeWidth) * double(m_xMaxCount), m_rect.height());
}

void OVRINDKLineScalerzqv::updateScalerWithRange(platform::chart::Range range) {
    m_fig = chart_scale::kLineScaler(chart_price::toFloat(m_max), chart_price::toFloat(m_min), m_rect);
    m_hasFig = true;
    const platform::chart::Range r = range.clipped(m_xMaxCount);
    const float minValue = chart_price::toFloat(m_min);
    for (qint64 i = r.location; i < r.end(); ++i) {
        const OVRINKLineDatazqv& bar = *m_bars.at(i);
        const double x = (double(i) + 0.5) * m_shapeInterval + (double(i) + 0.5) * m_shapeWidth;
        const float open = chart_price::toFloat(bar.ggOpen());
        const float close = chart_price::toFloat(bar.ggClose());
        const float low = chart_price::toFloat(bar.ggLow());
        const float high = chart_price::toFloat(bar.ggHigh());
        const double yOpen = m_fig(open), yClose = m_fig(close);
        if (low + 1 < minValue)
            platform::Log::debug(QStringLiteral("chart"), QStringLiteral("K线绘图，LowPoint超出范围"));
        const double top = std::min(yOpen, yClose);
        m_shapes[size_t(i)] = {QPointF(x, m_fig(high)),
                               QRectF(x - m_shapeWidth / 2, top, m_shapeWidth, std::abs(yOpen - yClose)),
                               QPointF(x, m_fig(low))};
    }
}

double OVRINDKLineScalerzqv::getPointYWithPrice(double price) const { return m_hasFig ? m_fig(price) : 0; }

QString OVRINDKLineScalerzqv::getPriceWithPoint(const QPointF& point) const {
    const double height = m_rect.height();
    const double ratio = height != 0 ? (m_max.toDouble() - m_min.toDouble()) / height : 0;
    const double offset = (m_rect.top() + height - point.y()) * ratio;
    const DecimalNumber sum = m_minDecimal.add(DecimalNumber::fromString(QString::number(offset, 'g', 17)));
    return sum.toString(int(m_digits), DecimalNumber::Plain);
}
