#include "foundation/util/UIView+ZQHShadowView.h"

#include "platform/ui/view/Constraint.h"

using platform::View;

void qj_setCornerAndShadow(View* view, const QColor& color) { qj_setCornerAndShadow(view, color, 1.0); }

void qj_setCornerAndShadow(View* view, const QColor& color, double opacity) {
    if (!view || !view->parentWidget() || !color.isValid() || view->backgroundColor().alpha() == 0)
        return;
    QWidget* superview = view->parentWidget();
    auto* companion = new View(superview);
    companion->setBackgroundColor(view->backgroundColor());
    companion->setCornerRadius(view->cornerRadius());
    companion->setClipsToBounds(false);
    platform::Shadow shadow;
    shadow.color = color;
    shadow.opacity = opacity;
    shadow.offset = QPointF(0, 3);
    shadow.radius = 5;
    companion->setShadow(shadow);
    if (auto* container = qobject_cast<View*>(superview)) {
        container->insertSubviewBelow(companion, view);
    } else {
        companion->stackUnder(view);
        companion->show();
    }
    platform::makeConstraints(companion, [view](platform::ConstraintMaker& make) { make.edges().equalTo(view); });
}
