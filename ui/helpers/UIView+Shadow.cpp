#include "ui/helpers/UIView+Shadow.h"

#include <QPainterPath>

void ovrin_makeShadowWithColor(platform::View* view, const QColor& color, double radius, const QPointF& offset,
                               double opacity) {
    if (!view)
        return;
    view->setClipsToBounds(false);
    platform::Shadow shadow;
    shadow.color = color;
    shadow.opacity = opacity;
    shadow.radius = radius;
    shadow.offset = offset;
    QPainterPath path;
    path.addRect(QRectF(view->bounds()));
    shadow.path = path;
    view->setShadow(shadow);
}

void ovrin_makeShadowWithShadowColor(platform::View* view, const QColor& color, double cornerRadius,
                                     const QPointF& offset, double opacity) {
    ovrin_makeShadowWithColor(view, color, cornerRadius, offset, opacity);
}

platform::View* ovrin_makeBottomShadowWithColor(platform::View* view, const QColor& color, double radius,
                                                const QPointF& offset, double opacity) {
    if (!view)
        return nullptr;
    auto* shadowView = new platform::View;
    shadowView->setFrame(view->frame());
    shadowView->setBackgroundColor(view->backgroundColor());
    shadowView->setCornerRadius(radius);
    shadowView->setClipsToBounds(false);
    platform::Shadow shadow;
    shadow.color = color;
    shadow.opacity = opacity;
    shadow.radius = radius;
    shadow.offset = offset;
    shadowView->setShadow(shadow);
    if (auto* superview = qobject_cast<platform::View*>(view->parentWidget())) {
        superview->insertSubviewBelow(shadowView, view);
    } else if (QWidget* parent = view->parentWidget()) {
        shadowView->setParent(parent);
        shadowView->stackUnder(view);
        shadowView->show();
    }
    return shadowView;
}
