#pragma once

// The base of the time-sharing chart: it hosts the chart's drawing layers and recycles
// them. Every redraw (drawChart) hands the layers of the previous draw back to pools and
// the drawing asks for layers again, so a chart redrawn on every tick reuses the same
// layers in the same roles instead of making new ones. Taps and pans reach two hooks
// with the touch location; its recognisers never block others.

#include "platform/chart/CanvasLayer.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <QHash>
#include <QList>

namespace platform {
class PanGestureRecognizer;
class TapGestureRecognizer;
} // namespace platform

class OVRINBaseChartzqv : public platform::View, public platform::GestureRecognizerDelegate {
    Q_OBJECT
public:
    explicit OVRINBaseChartzqv(QWidget* parent = nullptr);
    ~OVRINBaseChartzqv() override;

    // Layers of this view (added with addLayer, which owns them) kept at the chart's full
    // size, and kept square and centred, by key.
    QHash<QString, platform::Layer*>& lineLayerDictionary() { return m_lineLayers; }
    QHash<QString, platform::Layer*>& pieLayerDictionary() { return m_pieLayers; }
    // The layers handed out since the last recycle, in hand-out order, and those waiting.
    const QList<platform::ShapeLayer*>& visibleLayers() const { return m_visibleLayers; }
    const QList<platform::ShapeLayer*>& idleLayers() const { return m_idleLayers; }
    const QList<platform::chart::CanvasLayer*>& visibleStaticLayers() const { return m_visibleStatic; }
    const QList<platform::chart::CanvasLayer*>& idleStaticLayers() const { return m_idleStatic; }

    // Hands every layer of the previous draw back to its pool; subclasses call it first
    // and then draw.
    virtual void drawChart();
    // The first idle layer, or a new one; not placed.
    platform::ShapeLayer* makeOrGetShapeCanvas();
    platform::chart::CanvasLayer* makeOrGetStaticCanvas();
    // A layer placed on the chart: as large as the chart, or a square of the shorter side
    // (centred for shape layers, at the top-left corner for canvas layers).
    platform::ShapeLayer* getGGCanvasEqualFrame();
    platform::ShapeLayer* getGGCanvasSquareFrame();
    platform::chart::CanvasLayer* getGGStaticCanvasEqualFrame();
    platform::chart::CanvasLayer* getGGStaticCanvasSquareFrame();

    bool gestureShouldBegin(platform::GestureRecognizer&) override { return true; }
    bool gestureShouldRecognizeSimultaneously(platform::GestureRecognizer&, platform::GestureRecognizer&) override {
        return true;
    }

protected:
    // A tap, and every step of a pan (begin, moves, end), with the location in the chart.
    virtual void onTapView(const QPointF& point) { Q_UNUSED(point); }
    virtual void onPanView(const QPointF& point) { Q_UNUSED(point); }
    void resizeEvent(QResizeEvent* event) override;

private:
    double squareSide() const;
    template <class L>
    static void recycle(platform::View& view, QList<L*>& visible, QList<L*>& idle);

    QHash<QString, platform::Layer*> m_lineLayers;
    QHash<QString, platform::Layer*> m_pieLayers;
    QList<platform::ShapeLayer*> m_visibleLayers;
    QList<platform::ShapeLayer*> m_idleLayers;
    QList<platform::chart::CanvasLayer*> m_visibleStatic;
    QList<platform::chart::CanvasLayer*> m_idleStatic;
    platform::TapGestureRecognizer* m_tap = nullptr;
    platform::PanGestureRecognizer* m_pan = nullptr;
};
