/*
 * Turns a list of decimal texts into a line and a faint area under it, each held in its own shape
 * layer. Symbol closes and plain values both end up in m_values, and redraw() rebuilds points,
 * colour and layers from there. A layout pass calls it again only when something is drawn and the
 * size has changed.
 */
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"

#include "charts/core/model/PriceValue.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/model/MarketStyle.h"
#include "platform/ui/view/Layer.h"

#include <QPainterPath>
#include <algorithm>

OVRINQuotationLineViewzqv::OVRINQuotationLineViewzqv(const QRect& frame, QWidget* parent) : platform::View(parent) {
    using namespace market_style;
    // A frame without size still keeps its position; only the size is replaced.
    setFrame(frame.isEmpty() ? QRect(frame.topLeft(), QSize(int(kLineWidth), int(kLineHeight))) : frame);
}

void OVRINQuotationLineViewzqv::setModel(const OVRINSymbolModelPtr& model) {
    m_model = model;
    if (!model || model->u_selectKlineCache.isEmpty())
        return;
    QStringList closes;
    closes.reserve(model->u_selectKlineCache.size());
    for (const OVRINMinuteModelzqv& point : model->u_selectKlineCache)
        closes.append(point.c);
    m_values = closes;
    redraw();
}

void OVRINQuotationLineViewzqv::setValues(const QStringList& values) {
    m_values = values;
    if (!values.isEmpty())
        redraw();
}

void OVRINQuotationLineViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // The drawing depends on the size only: a layout at the same size keeps it.
    if (!m_points.isEmpty() && size() != m_drawnSize)
        redraw();
}

void OVRINQuotationLineViewzqv::redraw() {
    using namespace market_style;
    // Both layers are made anew on each drawing, so the old pair has to go first or the new one
    // would pile up on it.
    if (m_line)
        removeLayer(m_line);
    if (m_fill)
        removeLayer(m_fill);
    m_points.clear();
    if (m_values.isEmpty())
        return;

    QList<double> numbers;
    numbers.reserve(m_values.size());
    for (const QString& value : std::as_const(m_values))
        numbers.append(chart_price::toDouble(value));
    // Dereferencing the two results needs at least one number, which the return on an empty list
    // above ensures.
    const auto [low, high] = std::minmax_element(numbers.cbegin(), numbers.cend());
    m_drawnSize = size();
    const double width = this->width();
    const double height = this->height();
    const double range = *high - *low;
    const double count = double(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // The highest value gets the smallest y because y grows downwards. With a height of 27 and
        // an inset of 2, the value 11 between 10 and 12 lands at 2 + 0.5 * 23 = 13.5. Equal values
        // have a range of 0 and skip the division.
        const double y = range > 0 ? kLineInset + (*high - numbers.at(i)) / range * (height - 2 * kLineInset) : kLineInset;
        // The step is width / count: four values over 58 lie at 0, 14.5, 29 and 43.5. A single
        // value lies at 0.
        m_points.append(QPointF(double(i) * width / count, y));
    }

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Without a model, or with equal prices, the rise colour is used.
    const bool falling = m_model && market::compareDecimals(m_model->bid, m_model->yc) < 0;
    m_color = falling ? theme.decreasePriceColor : theme.increasePriceColor;

    QPainterPath line(m_points.first());
    for (qsizetype i = 1; i < m_points.size(); ++i)
        line.lineTo(m_points.at(i));
    // The area is a copy closed along the bottom edge; the line itself stays open, so the stroke
    // doesn't run round the fill.
    QPainterPath area = line;
    area.lineTo(m_points.last().x(), height);
    area.lineTo(m_points.first().x(), height);
    area.closeSubpath();

    auto* fill = new platform::ShapeLayer;
    fill->setFrame(QRectF(0, 0, width, height));
    fill->setPath(area);
    QColor faint = m_color;
    faint.setAlphaF(kLineFillAlpha);
    fill->setFillColor(faint);
    auto* stroke = new platform::ShapeLayer;
    stroke->setFrame(QRectF(0, 0, width, height));
    stroke->setPath(line);
    stroke->setStrokeColor(m_color);
    stroke->setLineWidth(kLineStroke);
    stroke->setLineCap(Qt::RoundCap);
    stroke->setLineJoin(Qt::RoundJoin);
    // The fill is added before the stroke so that the line lies over it.
    m_fill = static_cast<platform::ShapeLayer*>(addLayer(fill));
    m_line = static_cast<platform::ShapeLayer*>(addLayer(stroke));
}
