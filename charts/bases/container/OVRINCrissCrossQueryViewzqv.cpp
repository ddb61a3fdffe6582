/*
 * Draws crosshair lines and labels through renderers on one canvas layer, and shows the query box
 * as a child view over the same area. The constructor builds the renderers, and setVisible decides
 * which of them are on the canvas. setCenterPoint then moves lines and labels and passes the same
 * point on to updateQueryLayerWithCenter, which picks the side for the box. A flag shared by
 * setVisible and that method decides whether the box slides or jumps.
 */
#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"

#include "charts/bases/container/ContainerMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

namespace {

constexpr int kQueryBoxPushMs = 350;
constexpr double kRatioLabelInset = 33;

} // namespace

OVRINCrissCrossQueryViewzqv::OVRINCrissCrossQueryViewzqv(QWidget* parent) : platform::View(parent) {
    setUserInteractionEnabled(false);
    // Clipping also hides the query box while its slide starts beyond the edge of the view.
    setClipsToBounds(true);
    m_canvas = new platform::chart::CanvasLayer;
    m_canvas->setFrame(QRectF(QPointF(0, 0), QSizeF(size())));
    // Must be set before the renderers below, because each of them is given this font as it is
    // made.
    m_labelFont = platform::Fonts::system(charts_container_metrics::kCrissCrossQueryViewLabelFont);

    const QColor labelFill = OVRINThemeManagerzqv::sharedManager().charts.crosshairLabelFill;
    m_xLabel = std::make_shared<platform::chart::StringRenderer>();
    m_xLabel->setFont(m_labelFont);
    m_xLabel->setColor(m_labelColor);
    m_xLabel->setFillColor(labelFill);
    m_xLabel->setOffSetRatio(QPointF(0, 1));
    m_xLabel->setEdgeInsets(QMarginsF(4, 2, 4, 2));
    m_yLabel = std::make_shared<platform::chart::StringRenderer>();
    m_yLabel->setFont(m_labelFont);
    m_yLabel->setColor(m_labelColor);
    m_yLabel->setFillColor(labelFill);
    m_yLabel->setOffSetRatio(QPointF(1, 0));
    m_yLabel->setEdgeInsets(QMarginsF(4, 2, 4, 2));
    m_ratioLabel = std::make_shared<platform::chart::StringRenderer>();
    m_ratioLabel->setFont(m_labelFont);
    m_ratioLabel->setColor(m_labelColor);
    m_ratioLabel->setFillColor(Qt::white);
    m_ratioLabel->setOffSetRatio(QPointF(1, 0));
    m_ratioLabel->setEdgeInsets(QMarginsF(2, 2, 2, 2));
    for (auto* line : {&m_xLine, &m_yLine}) {
        *line = std::make_shared<platform::chart::LineRenderer>();
        (*line)->setWidth(m_lineWidth);
        (*line)->setColor(m_lineColor);
        (*line)->setDashPattern({4, 2});
    }
    addLayer(m_canvas);

    m_queryView = new OVRINQueryViewzqv;
    m_queryView->setGeometry(QRect());
    setOvrin_background(m_queryView, Qt::white);
    // Half the crosshair's line width: 0.25 with the default of 0.5.
    m_queryView->setBorder(m_lineWidth / 2, m_lineColor);
    ovrin_add(this, m_queryView);

    // Only the two lines go on now; the labels join them on the first setVisible(true).
    m_canvas->addRenderer(m_xLine);
    m_canvas->addRenderer(m_yLine);
}

void OVRINCrissCrossQueryViewzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // setCenterPoint measures against the canvas frame, so a stale frame would clamp and end the
    // lines at the old size.
    m_canvas->setFrame(QRectF(QPointF(0, 0), QSizeF(size())));
}

void OVRINCrissCrossQueryViewzqv::setVisible(bool visible) {
    platform::View::setVisible(visible);
    // Removes renderers added by the host too, so a host has to add its ratio label and dots again
    // after every call, including a repeated setVisible(true).
    m_canvas->removeAllRenderers();
    if (visible) {
        m_canvas->addRenderer(m_xLine);
        m_canvas->addRenderer(m_yLine);
        m_canvas->addRenderer(m_xLabel);
        m_canvas->addRenderer(m_yLabel);
    } else {
        // The next box placement after hiding is then set directly instead of sliding in. Where
        // the box last stood is kept.
        m_needAnimation = false;
    }
    m_canvas->setNeedsDisplay();
}

void OVRINCrissCrossQueryViewzqv::setYString(const QString& yString, const QString& xString) {
    if (!yString.isEmpty())
        m_yLabel->setString(yString);
    if (!xString.isEmpty())
        m_xLabel->setString(xString);
}

void OVRINCrissCrossQueryViewzqv::setYString(const QString& yString, const QString& xString,
                                            const QString& ratioString) {
    setYString(yString, xString);
    if (!ratioString.isEmpty())
        m_ratioLabel->setString(ratioString);
}

void OVRINCrissCrossQueryViewzqv::setCenterPoint(const QPointF& point) {
    const QRectF canvas(QPointF(0, 0), m_canvas->frame().size());
    // Only the vertical line is clamped: on a canvas 300 wide, a point at x 320 draws it at 300,
    // while the labels and the box still get the raw point.
    const double x = std::clamp(point.x(), canvas.left(), canvas.right());
    m_xLine->setLine(QLineF(x, canvas.top(), x, canvas.bottom()));
    m_yLine->setLine(QLineF(0, point.y(), width() - m_rightPadding, point.y()));
    m_canvas->setNeedsDisplay();
    m_yLabel->setPoint(QPointF(0, point.y()));
    m_xLabel->setPoint(QPointF(point.x() + m_lineWidth, m_xAxisOffsetY));
    if (!m_ratioLabel->string().isEmpty())
        m_ratioLabel->setPoint(QPointF(canvas.width() - kRatioLabelInset, point.y()));
    updateQueryLayerWithCenter(point);
}

void OVRINCrissCrossQueryViewzqv::updateQueryLayerWithCenter(const QPointF& point) {
    // With the view at x 0, 300 wide, and a box 100 wide: a point at 50 puts the box at 200, a
    // point at 250 puts it at 0, and a point at 150 leaves it where it is, or at 0 if it was never
    // placed.
    const double left = x(), right = x() + width();
    m_xLabel->setRange(right, left);
    const double boxWidth = m_queryView->boxWidth();
    const QSizeF size = m_queryView->size();
    QRectF target;
    bool toLeft = false;
    if (point.x() < left + boxWidth) {
        target = QRectF(QPointF(right - boxWidth, 0), size);
    } else if (point.x() >= right - boxWidth) {
        target = QRectF(QPointF(0, 0), size);
        toLeft = true;
    } else if (!m_boxPlaced) {
        target = QRectF(QPointF(0, 0), size);
    } else {
        target = QRectF(m_queryView->geometry());
    }
    // Rounded to whole pixels so that it can be compared with the widget's integer geometry. An
    // unchanged frame returns early and leaves the animation flag as it was.
    const QRect frame = target.toRect();
    if (m_boxPlaced && m_queryView->geometry() == frame)
        return;
    m_boxPlaced = true;
    if (m_needAnimation) {
        // A push: the box comes in from the side it moves away from.
        const int shift = toLeft ? -frame.width() : frame.width();
        // In that example a move to the right side starts at 300 and ends at 200, and a move to
        // the left side starts at -100 and ends at 0.
        m_queryView->setGeometry(frame.translated(shift, 0));
        platform::Animator::with(kQueryBoxPushMs).frame(m_queryView, frame).start();
    } else {
        m_queryView->setGeometry(frame);
    }
    m_needAnimation = true;
}
