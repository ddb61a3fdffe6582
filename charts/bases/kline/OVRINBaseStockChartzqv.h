#pragma once

// The base of the K-line chart: a scrolling content area (scrollView) whose layers hold
// what scrolls with the bars, a second scroll view behind it (backScrollView) that
// follows its offset without bouncing and holds the grid, a text canvas above both
// (stringLayer), and the sub area's volume layers and scaler.

#include "charts/core/model/OVRINKLineDatazqv.h"
#include "charts/core/scale/OVRINDBarScalerzqv.h"
#include "platform/chart/CanvasView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Layer.h"
#include "platform/ui/view/View.h"

#include <memory>

class OVRINBaseStockChartzqv : public platform::View, public platform::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit OVRINBaseStockChartzqv(QWidget* parent = nullptr);
    ~OVRINBaseStockChartzqv() override;

    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::ScrollView* backScrollView() const { return m_backScrollView; }
    // The view of the text canvas; its layer is stringLayer().
    platform::chart::CanvasView* stringLayerView() const { return m_stringView; }
    platform::chart::CanvasLayer* stringLayer() const { return m_stringView->canvas(); }
    // The two layers of the sub area, in the scroll content. Both always carry the sub
    // area's frame, which the rest of the chart reads as the sub area.
    platform::ShapeLayer* redVolumLayer() const { return m_redVolumLayer; }
    platform::ShapeLayer* greenVolumLayer() const { return m_greenVolumLayer; }
    OVRINDBarScalerzqv& volumScaler();
    // Replaces the sub area's scaler by a new one.
    void resetVolumScaler();

    // Gives both sub-area layers the rectangle.
    void setVolumRect(const QRectF& rect);
    // Keeps backScrollView at scrollView's offset, held inside the content so that the grid
    // never shows the bounce.
    virtual void scrollViewContentSizeDidChange();
    // The volume bars of the range: each bar of the sub-area scaler into the rising or the
    // falling layer.
    void updateVolumLayer(const KLineBars& bars, platform::chart::Range range);
    virtual bool volumIsRed(const OVRINKLineDatazqv& bar) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::ScrollView* m_scrollView = nullptr;
    platform::ScrollView* m_backScrollView = nullptr;
    platform::chart::CanvasView* m_stringView = nullptr;
    platform::ShapeLayer* m_redVolumLayer = nullptr;
    platform::ShapeLayer* m_greenVolumLayer = nullptr;
    std::unique_ptr<OVRINDBarScalerzqv> m_volumScaler;
};
