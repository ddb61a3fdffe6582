/*
 * Carries the two screens of a transition and reports its end once. Container and controllers are
 * held weakly, so the getters give null for one that has been deleted.
 */
#include "platform/ui/controller/Transition.h"

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

namespace platform {

TransitionContext::TransitionContext(View* container, ViewController* from, ViewController* to, bool animated,
                                     std::function<void(bool)> done)
    : m_container(container), m_from(from), m_to(to), m_animated(animated), m_done(std::move(done)) {}

QWidget* TransitionContext::fromView() const {
    return m_from ? m_from->viewIfLoaded() : nullptr;
}

QWidget* TransitionContext::toView() const {
    return m_to ? m_to->viewIfLoaded() : nullptr;
}

QRect TransitionContext::finalFrame(const ViewController*) const {
    return m_container ? m_container->rect() : QRect();
}

void TransitionContext::completeTransition(bool finished) {
    if (m_completed)
        return;
    m_completed = true;
    if (m_done) {
        // Taken out of the member before the call, since the callback may destroy this context;
        // nothing here touches a member afterwards.
        const auto done = std::move(m_done);
        m_done = nullptr;
        done(finished);
    }
}

} // namespace platform
