#pragma once

#include "platform/ui/view/Layer.h"

// The chart's grid: a shape layer whose path is upright and level lines, stroked smooth
// with a pen no wider than a device pixel. Such lines are drawn as rows and columns of
// pixels filled with the share of the line each covers, the pixels and shares a smooth
// thin pen gives them, without walking the line pixel by pixel; any other path, pen, fill
// or transform is drawn as a shape layer draws it.
class KLineGridLayer : public platform::ShapeLayer {
public:
    using platform::ShapeLayer::ShapeLayer;

    void draw(QPainter& painter) const override;
};
