#include "ui/helpers/UIView+Border.h"

#include <QPainterPath>

platform::ShapeLayer* makeDashBorder(platform::View* view, const QColor& borderColor, const QColor& fillColor,
                                     double cornerRadius, double borderWidth, const QList<double>& lineDashPattern) {
    if (!view)
        return nullptr;
    const QRectF bounds(view->bounds());
    auto* layer = new platform::ShapeLayer;
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), bounds.size()), cornerRadius, cornerRadius);
    layer->setPath(path);
    layer->setStrokeColor(borderColor);
    layer->setFillColor(fillColor);
    layer->setLineWidth(borderWidth);
    layer->setLineDashPattern(lineDashPattern);
    layer->setFrame(bounds);
    view->insertLayer(layer, 0);
    return layer;
}
