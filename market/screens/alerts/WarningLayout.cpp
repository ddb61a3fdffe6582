/*
 * Slides a bar open or shut by rewriting its height constraint step by step, and props a view to a
 * fixed height with an empty strut.
 */
#include "market/screens/alerts/WarningLayout.h"

#include "market/screens/alerts/AlertsMetrics.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/View.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace warning_layout {

void animateHeight(QWidget* bar, double from, double to) {
    if (!bar)
        return;
    // The bar may be destroyed during the slide, so each step checks this pointer first.
    QPointer<QWidget> target(bar);
    const auto place = [target](double height) {
        if (!target)
            return;
        ovrin_updateLayouts(target, [height](platform::ConstraintMaker& make) { make.height().equalTo(height); });
        if (auto* parent = qobject_cast<platform::View*>(target->parentWidget()))
            parent->layoutIfNeeded();
    };
    platform::Animator::with(int(alerts_metrics::kLayoutSeconds * 1000))
        .curve(QEasingCurve::InQuad)
        .progress(bar, [place, from, to](double t) { place(from + (to - from) * t); })
        .completion([place, to](bool) { place(to); })
        .start();
}

void holdHeight(QWidget* view, int height) {
    // The view owns the strut as its Qt parent.
    auto* strut = new platform::View(view);
    strut->setAttribute(Qt::WA_TransparentForMouseEvents);
    ovrin_makeLayouts(strut, [view, height](platform::ConstraintMaker& make) {
        make.top().left().bottom().equalTo(view);
        make.width().equalTo(0);
        make.height().equalTo(height);
    });
}

} // namespace warning_layout
