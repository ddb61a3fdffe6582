#pragma once

#include "platform/ui/view/Layer.h"

// The candles of one colour: a shape layer whose path is upright rectangles (bodies and
// wicks), filled with an opaque colour without smoothing. Such a path is filled rectangle by
// rectangle in device pixels, on the pixels the path's own fill covers, without the path's
// scan conversion; any other path, colour, stroke, opacity or transform is drawn as a shape
// layer draws it.
class KLineCandleLayer : public platform::ShapeLayer {
public:
    using platform::ShapeLayer::ShapeLayer;

    void draw(QPainter& painter) const override;
};
