/*
 * Builds small round dots and pins them with constraints to a corner of another view. Both public
 * functions get their dot from the same private helper, so colour, shape and hidden start are the
 * same, and they differ only in how the centre is placed.
 */
#include "user/screens/me/ReminderDot.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/me/MeMetrics.h"

#include <QFontMetricsF>

namespace me_dots {

namespace {

// Half the side as corner radius turns the square into a circle; the callers' constraints must
// keep the size at kDot for that to hold.
platform::View* makeDot(QWidget* parent) {
    auto* dot = new platform::View(parent);
    dot->setObjectName(QStringLiteral("reminderDot"));
    dot->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().redColor);
    dot->setCornerRadius(me_metrics::kDot / 2.0);
    dot->setHidden(true);
    return dot;
}

} // namespace

platform::View* addDot(QWidget* label, double titleFontSize) {
    using namespace me_metrics;
    Q_ASSERT(label && label->parentWidget());
    platform::View* dot = makeDot(label->parentWidget());
    // Measured from the font, not from the label's height: a 20-point line puts the centre 10
    // below the label's top, even when the text wraps.
    const double halfLine = QFontMetricsF(platform::Fonts::system(titleFontSize)).height() / 2;
    ovrin_makeLayouts(dot, [label, halfLine](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kDot, kDot));
        make.centerX().equalTo(platform::anchors(label).right).offset(kDotRight);
        make.centerY().equalTo(platform::anchors(label).top).offset(halfLine);
    });
    return dot;
}

platform::View* addCornerDot(QWidget* view, const QPointF& offset) {
    using namespace me_metrics;
    Q_ASSERT(view && view->parentWidget());
    platform::View* dot = makeDot(view->parentWidget());
    ovrin_makeLayouts(dot, [view, offset](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kDot, kDot));
        make.centerX().equalTo(platform::anchors(view).right).offset(offset.x());
        make.centerY().equalTo(platform::anchors(view).top).offset(offset.y());
    });
    return dot;
}

} // namespace me_dots
