/*
 * Paints a list of shared renderers and then a list of owned sublayers, and asks for a redraw
 * whenever either list changes. Sublayers go through drawLayer, which calls the sublayer's own
 * draw, so canvases can nest. Renderers hold no link back to a canvas: after changing a renderer's
 * values, the caller has to request the redraw. Each sublayer is both a QObject child and an entry
 * in the list, and its destroyed signal keeps the two in agreement.
 */
#include "platform/chart/CanvasLayer.h"

#include "platform/ui/view/View.h"

#include <QPainter>

namespace platform::chart {

CanvasLayer::~CanvasLayer() {
    // The children are deleted later, by the QObject destructor, when m_sublayers no longer
    // exists. Disconnecting here means no destroyed handler can reach the list by then.
    const QList<Layer*> layers = std::exchange(m_sublayers, {});
    for (Layer* layer : layers)
        layer->disconnect(this);
}

void CanvasLayer::addRenderer(std::shared_ptr<Renderer> renderer) {
    if (!renderer)
        return;
    m_renderers.append(std::move(renderer));
    setNeedsDisplay();
}

void CanvasLayer::removeRenderer(const Renderer* renderer) {
    const auto removed = m_renderers.removeIf([renderer](const auto& r) { return r.get() == renderer; });
    if (removed)
        setNeedsDisplay();
}

void CanvasLayer::removeAllRenderers() {
    if (m_renderers.isEmpty())
        return;
    m_renderers.clear();
    setNeedsDisplay();
}

bool CanvasLayer::containsRenderer(const Renderer* renderer) const {
    return std::any_of(m_renderers.cbegin(), m_renderers.cend(), [renderer](const auto& r) { return r.get() == renderer; });
}

Layer* CanvasLayer::addSublayer(Layer* layer) {
    if (!layer)
        return nullptr;
    // Adding a layer again moves it to the top; dropping the old connection avoids a second
    // destroyed handler.
    if (m_sublayers.removeOne(layer))
        layer->disconnect(this);
    layer->setParent(this);
    m_sublayers.append(layer);
    // Covers a layer deleted elsewhere. Only its address is compared, as the object is already
    // being torn down.
    connect(layer, &QObject::destroyed, this, [this, layer] {
        m_sublayers.removeOne(layer);
        setNeedsDisplay();
    });
    setNeedsDisplay();
    return layer;
}

void CanvasLayer::removeSublayer(Layer* layer) {
    if (m_sublayers.removeOne(layer)) {
        // Disconnected before the delete so that the destroyed handler does not run as well.
        layer->disconnect(this);
        delete layer;
        setNeedsDisplay();
    }
}

void CanvasLayer::draw(QPainter& painter) const {
    for (const auto& renderer : m_renderers) {
        painter.save();
        renderer->drawInContext(painter);
        painter.restore();
    }
    for (const Layer* layer : m_sublayers)
        drawLayer(painter, *layer);
}

void removeFromSuperlayer(Layer* layer) {
    if (!layer)
        return;
    if (auto* canvas = qobject_cast<CanvasLayer*>(layer->parent()))
        canvas->removeSublayer(layer);
    else if (auto* view = qobject_cast<View*>(layer->parent()))
        view->removeLayer(layer);
    else
        delete layer;
}

void drawLayer(QPainter& painter, const Layer& layer) {
    if (layer.isHidden() || layer.opacity() <= 0)
        return;
    painter.save();
    painter.translate(layer.frame().topLeft());
    // Opacity multiplies through nesting: a 0.5 layer inside a 0.5 canvas paints at 0.25.
    painter.setOpacity(painter.opacity() * layer.opacity());
    layer.draw(painter);
    painter.restore();
}

} // namespace platform::chart
