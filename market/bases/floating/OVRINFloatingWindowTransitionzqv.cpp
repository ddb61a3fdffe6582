/*
 * Animates a page growing out of its floating window or shrinking back into it, by changing a
 * rounded mask on the page over a black dimming layer. Both kinds start in animateTransition(),
 * which blocks input on the two pages, and end in ovrin_transitionCompletion(), which restores it,
 * cleans up and reports to the context. Growing hides the window at the start; shrinking shows it
 * again in a short settling step after the main animation. The context is held as a plain pointer,
 * so it must outlive the whole run, settling included.
 */
#include "market/bases/floating/OVRINFloatingWindowTransitionzqv.h"

#include "market/bases/floating/FloatingWindowMetrics.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/View.h"

#include <QEasingCurve>
#include <QPainterPath>

namespace {

QPainterPath roundedRectPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QRectF lerpRect(const QRectF& a, const QRectF& b, double t) {
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t, a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

// The key times split each run into a part that changes the size and a part that changes the
// corners: growing ends with the corners, shrinking begins with them.
constexpr double kSpreadKeyTime = 0.8;
constexpr double kShrinkKeyTime = 0.2;
constexpr double kSquareRadius = 0.1;

} // namespace

std::shared_ptr<OVRINFloatingWindowTransitionzqv> OVRINFloatingWindowTransitionzqv::ovrin_spreadTransitionWithFloatingWindowView(
    OVRINFloatingWindowViewzqv* windowView) {
    auto transition = std::make_shared<OVRINFloatingWindowTransitionzqv>(Type::Spread);
    transition->m_windowView = windowView;
    return transition;
}

std::shared_ptr<OVRINFloatingWindowTransitionzqv> OVRINFloatingWindowTransitionzqv::ovrin_shrinkTransitionWithFloatingWindowView(
    OVRINFloatingWindowViewzqv* windowView) {
    auto transition = std::make_shared<OVRINFloatingWindowTransitionzqv>(Type::Shrink);
    transition->m_windowView = windowView;
    return transition;
}

int OVRINFloatingWindowTransitionzqv::transitionDuration(const platform::TransitionContext&) const {
    return int(floating_metrics::kTransition.count());
}

QPainterPath OVRINFloatingWindowTransitionzqv::spreadMask(const QRectF& window, const QRectF& bounds, double progress) {
    const double circle = window.width() * 0.5;
    // For a window 60 wide the radius stays 30 up to 0.8; at progress 0.4 the eased t is 0.75, so
    // the mask is three quarters of the way to the full page. At 0.9 the mask has the page's size
    // and the radius is halfway down, at 15.05.
    if (progress <= kSpreadKeyTime) {
        const double t = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress / kSpreadKeyTime);
        return roundedRectPath(lerpRect(window, bounds, t), circle);
    }
    const double t = (progress - kSpreadKeyTime) / (1 - kSpreadKeyTime);
    return roundedRectPath(bounds, circle + (kSquareRadius - circle) * t);
}

QPainterPath OVRINFloatingWindowTransitionzqv::shrinkMask(const QRectF& window, const QRectF& bounds, double progress) {
    const double circle = window.width() * 0.5;
    // The reverse of spreadMask(): for a window 60 wide, progress 0.1 gives the full page with
    // radius 15.05, and progress 0.6 a mask three quarters of the way to the window with radius
    // 30.
    if (progress <= kShrinkKeyTime)
        return roundedRectPath(bounds, kSquareRadius + (circle - kSquareRadius) * (progress / kShrinkKeyTime));
    const double t = QEasingCurve(QEasingCurve::OutQuad).valueForProgress((progress - kShrinkKeyTime) / (1 - kShrinkKeyTime));
    return roundedRectPath(lerpRect(bounds, window, t), circle);
}

QRectF OVRINFloatingWindowTransitionzqv::windowFrameIn(const QWidget* page) const {
    if (!m_windowView || !page || !m_windowView->parentWidget())
        return QRectF();
    // The window and the page have different parents, so the position goes through global
    // coordinates. pos() is relative to the window's parent, which is why the parent does the
    // first mapping.
    const QPoint topLeft = page->mapFromGlobal(m_windowView->parentWidget()->mapToGlobal(m_windowView->pos()));
    return QRectF(topLeft, QSizeF(m_windowView->size()));
}

void OVRINFloatingWindowTransitionzqv::animateTransition(platform::TransitionContext& context) {
    m_transitionContext = &context;
    m_containerView = context.containerView();
    m_fromView = qobject_cast<platform::View*>(context.fromView());
    m_toView = qobject_cast<platform::View*>(context.toView());
    if (m_fromView) {
        // The old setting is saved before input is blocked, so a page that had input off
        // beforehand does not get it switched on at the end.
        m_fromViewOriginEnabled = m_fromView->isUserInteractionEnabled();
        m_fromView->setUserInteractionEnabled(false);
    }
    if (m_toView) {
        m_toViewOriginEnabled = m_toView->isUserInteractionEnabled();
        m_toView->setUserInteractionEnabled(false);
    }
    if (m_transitionType == Type::Spread)
        spreadAnimation();
    else
        shrinkAnimation();
}

void OVRINFloatingWindowTransitionzqv::spreadAnimation() {
    // Even with nothing to animate the completion has to run, or the context would never hear that
    // the transition ended.
    if (!m_containerView || !m_toView) {
        ovrin_transitionCompletion();
        return;
    }
    const QRectF start = windowFrameIn(m_toView);
    const QRectF bounds = QRectF(m_toView->rect());
    if (m_windowView)
        m_windowView->setAlpha(0);
    // Set before the first animation step, so the page is not seen at full size for a moment.
    m_toView->setMaskPath(spreadMask(start, bounds, 0));

    auto* dim = new platform::View(m_containerView);
    dim->setObjectName(QStringLiteral("floatingTransitionDim"));
    dim->setGeometry(m_containerView->rect());
    dim->setBackgroundColor(Qt::black);
    dim->setAlpha(0);
    // The dimming layer goes between the pages: it darkens the old one and leaves the growing one
    // clear.
    m_containerView->insertSubviewBelow(dim, m_toView);
    m_bgView = dim;

    QPointer<platform::View> to = m_toView;
    // The curve is linear because spreadMask() does its own easing; a second one would shift the
    // point where the corners begin to change.
    platform::Animator::with(int(floating_metrics::kTransition.count()))
        .curve(QEasingCurve::Linear)
        .progress(to, [to, start, bounds](double progress) {
            if (to)
                to->setMaskPath(spreadMask(start, bounds, progress));
        })
        .start();
    // This animation, not the mask's, ends the transition. The dimming layer is a child of the
    // container, so `alive` is checked before `this` is touched.
    platform::Animator::with(int(floating_metrics::kTransition.count()))
        .curve(QEasingCurve::OutQuad)
        .alpha(dim, 1)
        .completion([this, alive = QPointer<platform::View>(dim)](bool) {
            // Gone with its navigation controller, which ended the transition.
            if (alive)
                ovrin_transitionCompletion();
        })
        .start();
}

void OVRINFloatingWindowTransitionzqv::shrinkAnimation() {
    if (!m_containerView || !m_fromView) {
        ovrin_transitionCompletion();
        return;
    }
    auto* dim = new platform::View(m_containerView);
    dim->setObjectName(QStringLiteral("floatingTransitionDim"));
    dim->setGeometry(m_containerView->rect());
    dim->setBackgroundColor(Qt::black);
    dim->setAlpha(1);
    m_bgView = dim;
    // The order matters: the second call puts the shrinking page above the dimming layer, which
    // itself lies over the page being returned to.
    m_containerView->bringSubviewToFront(dim);
    m_containerView->bringSubviewToFront(m_fromView);

    // The page shrinks only into the manager's current window. Otherwise it gets no mask, the
    // dimming layer alone fades, and the completion leaves the page's alpha as it is.
    m_isCurrSuspensionView = m_windowView && m_windowView == OVRINFloatingWindowManagerzqv::sharedManager().currentFloatingWindowView();
    if (m_isCurrSuspensionView) {
        const QRectF end = windowFrameIn(m_fromView);
        const QRectF bounds = QRectF(m_fromView->rect());
        m_fromView->setMaskPath(shrinkMask(end, bounds, 0));
        QPointer<platform::View> from = m_fromView;
        platform::Animator::with(int(floating_metrics::kTransition.count()))
            .curve(QEasingCurve::Linear)
            .progress(from, [from, end, bounds](double progress) {
                if (from)
                    from->setMaskPath(shrinkMask(end, bounds, progress));
            })
            .start();
    }
    platform::Animator::with(int(floating_metrics::kTransition.count()))
        .curve(QEasingCurve::Linear)
        .alpha(dim, 0)
        .completion([this, alive = QPointer<platform::View>(dim)](bool) {
            if (alive)
                ovrin_transitionCompletion();
        })
        .start();
}

void OVRINFloatingWindowTransitionzqv::ovrin_transitionCompletion() {
    // The flag lets the clean-up and the report to the context happen only once per transition.
    if (m_isTransitionCompletion)
        return;
    m_isTransitionCompletion = true;
    if (m_fromView)
        m_fromView->setUserInteractionEnabled(m_fromViewOriginEnabled);
    if (m_toView)
        m_toView->setUserInteractionEnabled(m_toViewOriginEnabled);
    // Copied to a local, like the guarded pointers below, so that the settling callback does not
    // depend on this object still existing.
    platform::TransitionContext* context = m_transitionContext;

    if (m_transitionType == Type::Spread) {
        // The dimming layer and the mask go before the report, so the page is in its final state
        // when the context hears of it.
        delete m_bgView.data();
        if (m_toView) {
            m_toView->raise();
            m_toView->setMaskPath(QPainterPath());
        }
        if (context)
            context->completeTransition(true);
        return;
    }
    // The window shows again and the page fades into it; then the page is let go.
    auto& settle = platform::Animator::with(int(floating_metrics::kShrinkSettle.count()));
    if (m_windowView)
        settle.alpha(m_windowView, 1);
    if (m_isCurrSuspensionView && m_fromView)
        settle.alpha(m_fromView, 0);
    QPointer<platform::View> from = m_fromView;
    QPointer<platform::View> dim = m_bgView;
    QPointer<platform::View> container = m_containerView;
    settle.completion([context, from, dim, container](bool) {
              if (!container)
                  return;   // its navigation controller went, and the transition with it
              delete dim.data();
              // The page may be parked in the window and opened again, so its alpha and mask are
              // reset after the fade.
              if (from) {
                  from->setAlpha(1);
                  from->setMaskPath(QPainterPath());
              }
              if (context)
                  context->completeTransition(true);
          })
        .start();
}
