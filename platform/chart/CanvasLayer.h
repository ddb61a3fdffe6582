#pragma once

#include "platform/chart/Renderer.h"
#include "platform/ui/view/Layer.h"

#include <QList>
#include <memory>

namespace platform::chart {

// A layer that holds an ordered list of renderers and draws them in order whenever its
// view repaints, then its sublayers in order on top, each at its frame. A redraw never
// animates. Renderers are shared: whoever made one keeps it and may put it on several
// canvases or take it off and on again; sublayers belong to the canvas.
class CanvasLayer : public Layer {
    Q_OBJECT
public:
    explicit CanvasLayer(QObject* parent = nullptr) : Layer(parent) {}
    ~CanvasLayer() override;

    const QList<std::shared_ptr<Renderer>>& renderers() const { return m_renderers; }
    void addRenderer(std::shared_ptr<Renderer> renderer);
    // Takes the renderer off the list; nothing when it is not there.
    void removeRenderer(const Renderer* renderer);
    void removeAllRenderers();
    bool containsRenderer(const Renderer* renderer) const;

    // Sublayers are owned by the canvas and drawn after its renderers, later ones on top.
    QList<Layer*> sublayers() const { return m_sublayers; }
    Layer* addSublayer(Layer* layer);
    // Takes the layer off and deletes it.
    void removeSublayer(Layer* layer);

    void draw(QPainter& painter) const override;

private:
    QList<std::shared_ptr<Renderer>> m_renderers;
    QList<Layer*> m_sublayers;
};

// Takes a layer out of the view or canvas layer that holds it and deletes it; a layer
// that nothing holds is only deleted.
void removeFromSuperlayer(Layer* layer);

// Draws one layer as a view would: at its frame, with its opacity, unless hidden.
void drawLayer(QPainter& painter, const Layer& layer);

} // namespace platform::chart
