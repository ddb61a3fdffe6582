#pragma once

class QPainter;

namespace platform::chart {

// Something a canvas layer draws: text, a line, an axis, a grid, a circle. A canvas
// keeps its renderers in order and draws them in that order on every redraw, in the
// canvas layer's own coordinates.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawInContext(QPainter& painter) const = 0;
};

} // namespace platform::chart
