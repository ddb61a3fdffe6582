#pragma once

#include "platform/chart/CanvasLayer.h"
#include "platform/ui/view/View.h"

namespace platform::chart {

// A view that shows one canvas layer over its whole bounds, for text and lines that lie
// above other views. It takes no touches: they go to the views beneath.
class CanvasView : public View {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent = nullptr);

    CanvasLayer* canvas() const { return m_canvas; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CanvasLayer* m_canvas = nullptr;
};

} // namespace platform::chart
