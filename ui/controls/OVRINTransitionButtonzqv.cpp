/*
 * Turns a button into a busy circle and back by masking it: the widget keeps its size and only the
 * visible width changes. Starting narrows the mask, adds the arc and turns touches off, so one of
 * the two stop methods must follow. Both stops store the completion, animate and end in
 * didStopAnimation, which resets the shape and then calls it. Animation callbacks hold the button
 * weakly, as it may be destroyed before they finish.
 */
#include "ui/controls/OVRINTransitionButtonzqv.h"

#include "platform/ui/view/Animator.h"

#include <QPainterPath>
#include <QPointer>

OVRINTransitionButtonzqv::OVRINTransitionButtonzqv(QWidget* parent) : Button(parent) {
    m_expandCurve = QEasingCurve(QEasingCurve::BezierSpline);
    // Very slow, then sharp: at the curve's midpoint about 86 % of the time has gone and only 15 %
    // of the growth is done.
    m_expandCurve.addCubicBezierSegment(QPointF(0.95, 0.02), QPointF(1, 0.05), QPointF(1, 1));
    setClipsToBounds(true);
}

void OVRINTransitionButtonzqv::layoutSubviews() {
    Button::layoutSubviews();
    // Always a pill with semicircular ends.
    setCornerRadius(height() / 2.0);
    // The mask is built from the current size, so each layout has to rebuild it.
    setShownWidth(m_shownWidth);
}

void OVRINTransitionButtonzqv::drawContent(QPainter& painter) {
    if (!m_titleHidden)
        Button::drawContent(painter);
}

void OVRINTransitionButtonzqv::setSpinerLayerStorkColor(const QColor& color) {
    m_storkColor = color;
    if (m_spinerLayer)
        m_spinerLayer->setStrokeColor(color);
}

OVRINSpinerLayerzqv* OVRINTransitionButtonzqv::spinerLayer() {
    if (!m_spinerLayer) {
        m_spinerLayer = new OVRINSpinerLayerzqv(QRectF(frame()));
        if (m_storkColor)
            m_spinerLayer->setStrokeColor(*m_storkColor);
    }
    return m_spinerLayer;
}

void OVRINTransitionButtonzqv::setShownWidth(double shown) {
    m_shownWidth = shown;
    // A negative width means full. With width 200, height 44 and 44 shown, the mask starts at 78
    // and is a circle.
    if (shown < 0 || shown >= width()) {
        setMaskPath(QPainterPath());
        return;
    }
    // Narrowed about the centre, the ends staying round.
    const double h = height();
    QPainterPath mask;
    mask.addRoundedRect(QRectF((width() - shown) / 2, 0, shown, h), h / 2, h / 2);
    setMaskPath(mask);
}

void OVRINTransitionButtonzqv::animateWidth(double from, double to) {
    // Applied at once, so the starting shape does not wait for the first progress step.
    setShownWidth(from);
    QPointer<OVRINTransitionButtonzqv> self(this);
    platform::Animator::with(int(m_shrinkDuration * 1000))
        .progress(this,
                  [self, from, to](double t) {
                      if (self)
                          self->setShownWidth(from + (to - from) * t);
                  })
        .curve(m_shrinkCurve)
        .start();
}

void OVRINTransitionButtonzqv::ovrin_startBtnAnimation() {
    platform::Animator::with(300).transform(this, QTransform()).spring(0.5, 0).start();
    startAnimation();
    m_originFont = font();
    m_titleHidden = true;
    update();
}

void OVRINTransitionButtonzqv::startAnimation() {
    OVRINSpinerLayerzqv* arc = spinerLayer();
    // The arc's square fills the circle the button narrows into.
    const double h = height();
    arc->setFrame(QRectF((width() - h) / 2, 0, h, h));
    // The same arc serves every request, so it may be attached already.
    if (!layers().contains(arc))
        addLayer(arc);
    animateWidth(width(), h);
    arc->startAnimation();
    setUserInteractionEnabled(false);
}

void OVRINTransitionButtonzqv::ovrin_stopSuccessActionAnimationWithCompletion(Completion completion) {
    m_animationCompletion = std::move(completion);
    if (m_originFont)
        setFont(*m_originFont);
    m_titleHidden = false;
    QPointer<OVRINTransitionButtonzqv> self(this);
    // The circle stays masked while it grows, from 44 points to 48.4, say; the full pill returns
    // in didStopAnimation.
    platform::Animator& grow = platform::Animator::with(250)
                                   .transform(this, QTransform::fromScale(1.1, 1.1))
                                   .curve(m_expandCurve)
                                   .completion([self](bool) {
                                       if (self)
                                           self->didStopAnimation();
                                   });
    spinerLayer()->stopAnimation();
    grow.start();
}

void OVRINTransitionButtonzqv::ovrin_stopFailedActionAnimationWithCompletion(Completion completion) {
    m_animationCompletion = std::move(completion);
    animateWidth(height(), width());
    // Sideways through 0, -10, +10, -10, +10, -10, +10, 0 over half a second.
    static const double offsets[] = {0, -10, 10, -10, 10, -10, 10, 0};
    QPointer<OVRINTransitionButtonzqv> self(this);
    platform::Animator::with(500)
        .progress(this,
                  [self](double t) {
                      if (!self)
                          return;
                      const double at = std::clamp(t, 0.0, 1.0) * 7;
                      // Eight offsets make seven steps. At t 0.25, at is 1.75 and i is 1, so dx is
                      // -10 + 20 * 0.75 = 5. The cap of 6 keeps i + 1 inside the table when t is
                      // 1.
                      const int i = std::min(6, int(at));
                      const double dx = offsets[i] + (offsets[i + 1] - offsets[i]) * (at - i);
                      self->setTransform(QTransform::fromTranslate(dx, 0));
                  })
        .curve(QEasingCurve::InOutQuad)
        .completion([self](bool) {
            if (self)
                self->didStopAnimation();
        })
        .start();
    spinerLayer()->stopAnimation();
    setUserInteractionEnabled(true);
    if (m_originFont)
        setFont(*m_originFont);
    m_titleHidden = false;
    update();
}

void OVRINTransitionButtonzqv::didStopAnimation() {
    setUserInteractionEnabled(true);
    // Taken out first: the completion may start the next request.
    Completion completion = std::move(m_animationCompletion);
    // A moved-from function has no guaranteed state, so it is emptied by hand; a second arrival
    // here then calls nothing.
    m_animationCompletion = nullptr;
    platform::Animator::removeAnimations(this);
    setTransform(QTransform());
    // Back to the negative mark rather than a number, so that a later, wider layout is not masked.
    setShownWidth(-1);
    // Called last, with the shape already reset, so that a new request started by the completion
    // is not undone.
    if (completion)
        completion();
}

void OVRINTransitionButtonzqv::scaleToSmall() {
    // Starts each press from full size, whatever scale an earlier press left.
    setTransform(QTransform());
    platform::Animator::with(300).transform(this, QTransform::fromScale(0.9, 0.9)).spring(0.5, 0).start();
}

void OVRINTransitionButtonzqv::scaleToDefault() {
    platform::Animator::with(300).transform(this, QTransform()).spring(0.5, 0.4).start();
}
