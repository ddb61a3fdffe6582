/*
 * Hands out drawing layers for one redraw at a time and collects them again at the next. Each kind
 * of layer has a visible list and an idle list: the getters move a layer from idle to visible and
 * add it to the view, and drawChart moves all of them back. A subclass therefore calls drawChart
 * before it asks for layers. Layers in the two dictionaries stay outside this cycle and are only
 * resized.
 */
#include "charts/bases/minute/OVRINBaseChartzqv.h"

#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"

OVRINBaseChartzqv::OVRINBaseChartzqv(QWidget* parent) : platform::View(parent) {
    m_tap = new platform::TapGestureRecognizer(this);
    m_tap->setDelegate(this);
    connect(m_tap, &platform::GestureRecognizer::action, this, [this] { onTapView(m_tap->locationInView(this)); });
    m_pan = new platform::PanGestureRecognizer(this);
    m_pan->setDelegate(this);
    // The pan only watches, so touches still reach the view while it is recognised.
    m_pan->setCancelsTouchesInView(false);
    connect(m_pan, &platform::GestureRecognizer::action, this, [this] { onPanView(m_pan->locationInView(this)); });
}

OVRINBaseChartzqv::~OVRINBaseChartzqv() {
    // Idle layers are held by the pools only; handed-out ones go with the view.
    qDeleteAll(m_idleLayers);
    qDeleteAll(m_idleStatic);
}

// Layers join the back of the idle list and are taken from its front, so asking in the same order
// at each draw returns the same layer for the same role.
template <class L>
void OVRINBaseChartzqv::recycle(platform::View& view, QList<L*>& visible, QList<L*>& idle) {
    for (L* layer : visible) {
        view.takeLayer(layer);
        idle.append(layer);
    }
    // A layer must be in one list only: the view owns the visible ones, the destructor deletes the
    // idle ones.
    visible.clear();
}

void OVRINBaseChartzqv::drawChart() {
    recycle(*this, m_visibleLayers, m_idleLayers);
    recycle(*this, m_visibleStatic, m_idleStatic);
}

// A reused layer is not reset here, so the caller sets whatever may differ from its last use.
platform::ShapeLayer* OVRINBaseChartzqv::makeOrGetShapeCanvas() {
    return m_idleLayers.isEmpty() ? new platform::ShapeLayer : m_idleLayers.takeFirst();
}

platform::chart::CanvasLayer* OVRINBaseChartzqv::makeOrGetStaticCanvas() {
    return m_idleStatic.isEmpty() ? new platform::chart::CanvasLayer : m_idleStatic.takeFirst();
}

double OVRINBaseChartzqv::squareSide() const { return height() < width() ? height() : width(); }

platform::ShapeLayer* OVRINBaseChartzqv::getGGCanvasEqualFrame() {
    platform::ShapeLayer* layer = makeOrGetShapeCanvas();
    layer->setFrame(QRectF(0, 0, width(), height()));
    addLayer(layer);
    m_visibleLayers.append(layer);
    return layer;
}

platform::ShapeLayer* OVRINBaseChartzqv::getGGCanvasSquareFrame() {
    platform::ShapeLayer* layer = makeOrGetShapeCanvas();
    const double s = squareSide();
    // A chart of 300 by 200 gives a square of 200 placed at x 50, y 0.
    layer->setFrame(QRectF((width() - s) / 2, (height() - s) / 2, s, s));
    addLayer(layer);
    m_visibleLayers.append(layer);
    return layer;
}

platform::chart::CanvasLayer* OVRINBaseChartzqv::getGGStaticCanvasEqualFrame() {
    platform::chart::CanvasLayer* layer = makeOrGetStaticCanvas();
    layer->setFrame(QRectF(0, 0, width(), height()));
    addLayer(layer);
    m_visibleStatic.append(layer);
    return layer;
}

platform::chart::CanvasLayer* OVRINBaseChartzqv::getGGStaticCanvasSquareFrame() {
    platform::chart::CanvasLayer* layer = makeOrGetStaticCanvas();
    const double s = squareSide();
    layer->setFrame(QRectF(0, 0, s, s));
    addLayer(layer);
    m_visibleStatic.append(layer);
    return layer;
}

void OVRINBaseChartzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    // Layers handed out by the getters keep their old frame until the next draw; only the keyed
    // ones follow at once.
    const double s = squareSide();
    for (platform::Layer* layer : std::as_const(m_lineLayers))
        layer->setFrame(QRectF(0, 0, width(), height()));
    for (platform::Layer* layer : std::as_const(m_pieLayers))
        layer->setFrame(QRectF((width() - s) / 2, (height() - s) / 2, s, s));
}
