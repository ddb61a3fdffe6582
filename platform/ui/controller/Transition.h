#pragma once

#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

class View;
class ViewController;

// What a transition between two screens animates. The arriving view is already in the
// container at its final frame (on top of the leaving view) when the animator starts;
// the animator moves, fades or masks the views and calls completeTransition once.
class TransitionContext {
public:
    TransitionContext(View* container, ViewController* from, ViewController* to, bool animated,
                      std::function<void(bool finished)> done);

    View* containerView() const { return m_container; }
    ViewController* fromViewController() const { return m_from; }
    ViewController* toViewController() const { return m_to; }
    // The views of the two controllers (none for a side without a controller).
    QWidget* fromView() const;
    QWidget* toView() const;
    // Where a controller's view rests when the transition is over (container coordinates).
    QRect finalFrame(const ViewController* controller) const;
    bool isAnimated() const { return m_animated; }
    bool isCompleted() const { return m_completed; }
    // Ends the transition; false means it was cancelled and the leaving screen stays.
    void completeTransition(bool finished);

private:
    QPointer<View> m_container;
    QPointer<ViewController> m_from;
    QPointer<ViewController> m_to;
    bool m_animated;
    bool m_completed = false;
    std::function<void(bool)> m_done;
};

// A custom transition: how long it takes and how it moves the views.
class TransitionAnimator {
public:
    virtual ~TransitionAnimator() = default;
    // Length in milliseconds.
    virtual int transitionDuration(const TransitionContext& context) const = 0;
    virtual void animateTransition(TransitionContext& context) = 0;
    // Called after completeTransition, with its answer.
    virtual void animationEnded(bool completed) { Q_UNUSED(completed); }
};

// Supplies the animators for presenting and dismissing a controller; none means the
// standard transition. Set on the presented controller.
class TransitioningDelegate {
public:
    virtual ~TransitioningDelegate() = default;
    virtual std::shared_ptr<TransitionAnimator> animatorForPresenting(ViewController* presented,
                                                                     ViewController* presenting) {
        Q_UNUSED(presented);
        Q_UNUSED(presenting);
        return nullptr;
    }
    virtual std::shared_ptr<TransitionAnimator> animatorForDismissing(ViewController* dismissed) {
        Q_UNUSED(dismissed);
        return nullptr;
    }
};

} // namespace platform
