#pragma once

#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "platform/ui/controller/Transition.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <QRectF>
#include <memory>

// The move between a floating window and the page parked in it. Spread (a push): the page
// grows out of the window's circle to the whole screen while the page below darkens.
// Shrink (a pop): the page keeps its size for the first fifth of the time while its
// corners round, then closes onto the window's circle while the page below brightens; the
// window then shows again. Both take 0.35 s and always complete; both pages take touches
// again afterwards exactly as before. The navigation controller moves its own bars.
class OVRINFloatingWindowTransitionzqv : public platform::TransitionAnimator {
public:
    enum class Type { Spread = 0, Shrink = 1 };

    explicit OVRINFloatingWindowTransitionzqv(Type type) : m_transitionType(type) {}

    static std::shared_ptr<OVRINFloatingWindowTransitionzqv> ovrin_spreadTransitionWithFloatingWindowView(
        OVRINFloatingWindowViewzqv* windowView);
    static std::shared_ptr<OVRINFloatingWindowTransitionzqv> ovrin_shrinkTransitionWithFloatingWindowView(
        OVRINFloatingWindowViewzqv* windowView);

    Type transitionType() const { return m_transitionType; }
    OVRINFloatingWindowViewzqv* windowView() const { return m_windowView; }

    int transitionDuration(const platform::TransitionContext& context) const override;
    void animateTransition(platform::TransitionContext& context) override;

    // The mask of the moving page at a point of the animation (0 to 1).
    static QPainterPath spreadMask(const QRectF& window, const QRectF& bounds, double progress);
    static QPainterPath shrinkMask(const QRectF& window, const QRectF& bounds, double progress);

private:
    void spreadAnimation();
    void shrinkAnimation();
    void ovrin_transitionCompletion();
    // The window's frame in the coordinates of the page's view; an empty rectangle when
    // the window is gone.
    QRectF windowFrameIn(const QWidget* page) const;

    Type m_transitionType;
    QPointer<OVRINFloatingWindowViewzqv> m_windowView;
    platform::TransitionContext* m_transitionContext = nullptr;
    QPointer<platform::View> m_containerView;
    QPointer<platform::View> m_fromView;
    QPointer<platform::View> m_toView;
    QPointer<platform::View> m_bgView;
    bool m_isTransitionCompletion = false;
    bool m_fromViewOriginEnabled = true;
    bool m_toViewOriginEnabled = true;
    bool m_isCurrSuspensionView = false;
};
