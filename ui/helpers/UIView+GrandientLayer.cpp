#include "ui/helpers/UIView+GrandientLayer.h"

platform::GradientLayer* addGradientLayerWithFrame(platform::View* view, const QRectF& frame, qint64 style,
                                                   const QColor& color1, const QColor& color2) {
    return addGradientLayerWithFrame(view, frame, style, {0.0, 1.0}, {color1, color2});
}

platform::GradientLayer* addGradientLayerWithFrame(platform::View* view, const QRectF& frame, qint64 style,
                                                   const QList<double>& locations, const QList<QColor>& colors) {
    if (!view)
        return nullptr;
    auto* layer = new platform::GradientLayer;
    layer->setFrame(frame);
    layer->setColors(colors);
    layer->setLocations(locations);
    layer->setStartPoint(QPointF(0, 0));
    layer->setEndPoint(style == 1 ? QPointF(0, 1) : style == 2 ? QPointF(1, 1) : QPointF(1, 0));
    view->insertLayer(layer, 0);
    return layer;
}
