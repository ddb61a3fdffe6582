/*
 * Draws a dashed line as a single stroked shape layer whose line width is the view's whole
 * thickness. The factory and the setters only store values. The layer is built from them in
 * layoutSubviews when the size no longer matches, or at once by the redraw method. Both paths drop
 * the old layer first and keep the new one in m_shapeLayer.
 */
#include "ui/controls/OVRINDashLineViewzqv.h"

#include <QPainterPath>

OVRINDashLineViewzqv::OVRINDashLineViewzqv(QWidget* parent) : View(parent) {}

OVRINDashLineViewzqv* OVRINDashLineViewzqv::dashLineViewWithPqdSettleLineLength(int lineLength, int lineSpacing,
                                                                               const QColor& storkColor,
                                                                               const QColor& fillColor,
                                                                               bool horizontal) {
    auto* view = new OVRINDashLineViewzqv;
    view->setFrame(QRect());
    view->m_lineLength = lineLength;
    view->m_lineSpacing = lineSpacing;
    view->m_storkColor = storkColor;
    view->m_fillColor = fillColor;
    view->m_horizontal = horizontal;
    return view;
}

void OVRINDashLineViewzqv::redrawWithPqdSettleLineLength(int lineLength, int lineSpacing, const QColor& storkColor,
                                                         const QColor& fillColor) {
    m_lineLength = lineLength;
    m_lineSpacing = lineSpacing;
    m_storkColor = storkColor;
    m_fillColor = fillColor;
    dropShapeLayer();
    m_shapeLayer = drawDashLineByCAShapeLayerWithPqdSettleLineLength(m_lineLength, m_lineSpacing, m_storkColor,
                                                                     m_fillColor, m_horizontal);
}

// Works from its arguments and the current bounds, not from the stored values. The new layer is
// not recorded here: the callers in this class put it in m_shapeLayer, which is how dropShapeLayer
// finds it later.
platform::ShapeLayer* OVRINDashLineViewzqv::drawDashLineByCAShapeLayerWithPqdSettleLineLength(
    int lineLength, int lineSpacing, const QColor& lineColor, const QColor& fillColor, bool horizontal) {
    const double w = bounds().width();
    const double h = bounds().height();
    auto* layer = new platform::ShapeLayer;
    QPainterPath path;
    path.moveTo(0, 0);
    // The path runs along the middle of the view; the stroke fills the view across.
    if (horizontal) {
        // Only the origin moves; the size stays that of the bounds, which layoutSubviews relies on
        // for its comparison. In a 100 by 2 view the layer starts at y = 1, and a stroke 2 wide
        // covers 0 to 2.
        layer->setFrame(QRectF(0, h / 2, w, h));
        path.lineTo(w, 0);
        layer->setLineWidth(h);
    } else {
        layer->setFrame(QRectF(w / 2, 0, w, h));
        path.lineTo(0, h);
        layer->setLineWidth(w);
    }
    layer->setPath(path);
    layer->setFillColor(fillColor);
    layer->setStrokeColor(lineColor);
    layer->setLineJoin(Qt::RoundJoin);
    // Flat caps keep dashes at their exact length. Square or round ones would add half the line
    // width at both ends and could close the gaps.
    layer->setLineCap(Qt::FlatCap);
    layer->setLineDashPattern({double(lineLength), double(lineSpacing)});
    addLayer(layer);
    return layer;
}

void OVRINDashLineViewzqv::layoutSubviews() {
    View::layoutSubviews();
    if (!m_shapeLayer || m_shapeLayer->frame().size() != QSizeF(bounds().size()))
        dropShapeLayer();
    // An empty view gets no layer, so shrinking to nothing leaves m_shapeLayer null until a later
    // layout with a real size.
    if (!m_shapeLayer && !bounds().isEmpty())
        m_shapeLayer = drawDashLineByCAShapeLayerWithPqdSettleLineLength(m_lineLength, m_lineSpacing, m_storkColor,
                                                                         m_fillColor, m_horizontal);
}

void OVRINDashLineViewzqv::dropShapeLayer() {
    if (!m_shapeLayer)
        return;
    removeLayer(m_shapeLayer);
    m_shapeLayer = nullptr;
}
