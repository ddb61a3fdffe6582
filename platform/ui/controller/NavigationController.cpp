#include "platform/ui/controller/NavigationController.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Transition.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/view/View.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollBar>

namespace platform {

namespace {

constexpr int kSlideMs = 350;
constexpr int kBarSlideMs = 250;
constexpr double kParallax = 0.3;
constexpr double kFinishVelocity = 500;   // points per second

// The standard push and pop: the arriving screen slides in from the right over the
// leaving one, which moves a little to the left; a pop reverses it.
class SlideAnimator : public TransitionAnimator {
public:
    explicit SlideAnimator(bool push) : m_push(push) {}
    int transitionDuration(const TransitionContext&) const override { return kSlideMs; }
    void animateTransition(TransitionContext& context) override {
        QPointer<QWidget> from = context.fromView();
        QPointer<QWidget> to = context.toView();
        const int w = context.containerView() ? context.containerView()->width() : 0;
        const bool push = m_push;
        TransitionContext* ctx = &context;
        runTransition(
            context.containerView(), kSlideMs, QEasingCurve(QEasingCurve::OutCubic),
            [=](double t) {
                if (push) {
                    if (to)
                        to->move(qRound((1 - t) * w), to->y());
                    if (from)
                        from->move(-qRound(t * kParallax * w), from->y());
                } else {
                    if (from)
                        from->move(qRound(t * w), from->y());
                    if (to)
                        to->move(-qRound((1 - t) * kParallax * w), to->y());
                }
            },
            [=] { ctx->completeTransition(true); });
    }

private:
    bool m_push;
};

std::function<void(NavigationController&)>& backButtonRefusalHandler() {
    static std::function<void(NavigationController&)> handler;
    return handler;
}

int indexOf(const QList<ViewController::Ptr>& list, const ViewController* c) {
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).get() == c)
            return i;
    }
    return -1;
}

} // namespace

NavigationController::NavigationController(const Ptr& root) {
    if (root)
        setViewControllers({root}, false);
}

NavigationController::~NavigationController() {
    m_context.reset();
    for (const Ptr& c : std::as_const(m_stack)) {
        if (View* v = c->viewIfLoaded(); v && m_container && m_container->isAncestorOf(v)) {
            v->hide();
            v->setParent(nullptr);
        }
    }
}

ViewController* NavigationController::topViewController() const {
    return m_stack.isEmpty() ? nullptr : m_stack.last().get();
}

ViewController* NavigationController::visibleViewController() const {
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    ViewController* presented = presentedViewController();
    return presented ? presented : top;
}

NavigationBar* NavigationController::navigationBar() {
    view();
    return m_bar;
}

BackSwipeGestureRecognizer* NavigationController::interactivePopGestureRecognizer() {
    view();
    return m_backSwipe;
}

void NavigationController::loadView() {
    auto* root = new View;
    root->setObjectName(QStringLiteral("navigationView"));
    root->setBackgroundColor(Qt::white);
    root->setClipsToBounds(true);
    m_container = new View(root);
    m_container->setObjectName(QStringLiteral("navigationContent"));
    m_bar = new NavigationBar(root);
    connect(m_bar, &NavigationBar::backButtonTapped, this, &NavigationController::backButtonTapped);
    m_backSwipe = new BackSwipeGestureRecognizer(root);
    m_backSwipe->setDelegate(this);
    connect(m_backSwipe, &GestureRecognizer::action, this, &NavigationController::onBackSwipe);
    setView(root);
    // Screens pushed before the view existed: show the top one.
    if (ViewController* top = topViewController()) {
        m_container->addSubview(top->view());
        if (m_screenBarPreference)
            m_barHidden = top->prefersNavigationBarHidden();
        m_barFraction = m_barHidden ? 0 : 1;
    }
    updateBarItems();
    layoutContent();
}

QList<ViewController*> NavigationController::childrenForAppearance() const {
    ViewController* top = topViewController();
    if (m_interactive.active && m_interactive.from)
        top = m_interactive.from;
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

ViewController* NavigationController::childViewControllerForStatusBarStyle() const {
    return m_barHidden ? topViewController() : nullptr;
}

// ---- layout -----------------------------------------------------------------------------

void NavigationController::viewDidLayoutSubviews() {
    layoutContent();
    ViewController::viewDidLayoutSubviews();
}

void NavigationController::layoutContent() {
    View* root = viewIfLoaded();
    if (!root || !m_bar)
        return;
    const QMargins inherited = root->safeAreaInsets();
    const int w = root->width();
    const int h = root->height();
    const int barHeight = inherited.top() + NavigationBar::kHeight;
    const double f = m_barFraction;
    m_bar->setTopInset(inherited.top());
    m_bar->setGeometry(0, -qRound((1 - f) * barHeight), w, barHeight);
    m_bar->setVisible(f > 0);
    // The bar covers the screens, not what was put over the whole controller (menus, overlays).
    m_container->stackUnder(m_bar);
    const bool opaque = !m_bar->isTranslucent();
    const int contentTop = opaque ? qRound(f * barHeight) : 0;
    m_container->setGeometry(0, contentTop, w, h - contentTop);
    if (!opaque && f > 0)
        m_container->setSafeAreaInsets(QMargins(inherited.left(), std::max(inherited.top(), qRound(f * barHeight)),
                                                inherited.right(), inherited.bottom()));
    else
        m_container->clearSafeAreaInsets();
    if (!m_transitioning && !m_interactive.active) {
        if (ViewController* top = topViewController(); top && top->viewIfLoaded())
            top->viewIfLoaded()->setGeometry(m_container->rect());
    }
}

void NavigationController::applyBarFraction(double fraction) {
    m_barFraction = fraction;
    layoutContent();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (m_barHidden == hidden && (m_barFraction == (hidden ? 0.0 : 1.0)))
        return;
    m_barHidden = hidden;
    if (!isViewLoaded())
        return;
    const double from = m_barFraction;
    const double to = hidden ? 0.0 : 1.0;
    if (!animated) {
        applyBarFraction(to);
        setNeedsStatusBarAppearanceUpdate();
        return;
    }
    QPointer<NavigationController> guard(this);
    runTransition(
        this, kBarSlideMs, QEasingCurve(QEasingCurve::InOutCubic),
        [guard, from, to](double t) {
            if (guard && guard->m_barHidden == (to == 0.0))
                guard->applyBarFraction(from + (to - from) * t);
        },
        [guard] {
            if (guard)
                guard->setNeedsStatusBarAppearanceUpdate();
        });
}

void NavigationController::updateBarItems() {
    if (!m_bar)
        return;
    ViewController* top = topViewController();
    ViewController* below = m_stack.size() > 1 ? m_stack.at(m_stack.size() - 2).get() : nullptr;
    m_bar->setItems(top ? top->navigationItem() : nullptr, below ? below->navigationItem() : nullptr);
}

bool NavigationController::stackHidesBottomBar(const QList<Ptr>& stack) {
    for (qsizetype i = 1; i < stack.size(); ++i) {
        if (stack.at(i)->hidesBottomBarWhenPushed())
            return true;
    }
    return false;
}

void NavigationController::notifyTabBar(bool animated) {
    if (TabBarController* tab = tabBarController())
        tab->updateTabBarVisibility(animated);
}

// ---- stack operations ---------------------------------------------------------------------

void NavigationController::pushViewController(const Ptr& controller, bool animated) {
    if (!controller)
        return;
    if (m_transitioning) {
        m_queued.append([this, controller, animated] { pushViewController(controller, animated); });
        return;
    }
    if (indexOf(m_stack, controller.get()) >= 0 || controller->parentViewController() || controller->presentingViewController()
        || controller.get() == this) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Cannot push %1: it is already shown elsewhere")
                                            .arg(controller->metaObject()->className()));
        return;
    }
    QList<Ptr> stack = m_stack;
    stack.append(controller);
    transition(stack, NavigationOperation::Push, animated);
}

ViewController::Ptr NavigationController::popViewController(bool animated) {
    if (m_transitioning) {
        if (m_stack.size() < 2)
            return nullptr;
        m_queued.append([this, animated] { popViewController(animated); });
        return nullptr;
    }
    if (m_stack.size() < 2)
        return nullptr;
    Ptr popped = m_stack.last();
    transition(m_stack.mid(0, m_stack.size() - 1), NavigationOperation::Pop, animated);
    return popped;
}

QList<ViewController::Ptr> NavigationController::popToViewController(ViewController* controller, bool animated) {
    if (m_transitioning) {
        QPointer<ViewController> target(controller);
        m_queued.append([this, target, animated] {
            if (target)
                popToViewController(target, animated);
        });
        return {};
    }
    const int index = indexOf(m_stack, controller);
    if (index < 0 || index == m_stack.size() - 1)
        return {};
    const QList<Ptr> popped = m_stack.mid(index + 1);
    transition(m_stack.mid(0, index + 1), NavigationOperation::Pop, animated);
    return popped;
}

QList<ViewController::Ptr> NavigationController::popToRootViewController(bool animated) {
    if (m_stack.isEmpty())
        return {};
    return popToViewController(m_stack.first().get(), animated);
}

void NavigationController::setViewControllers(const QList<Ptr>& controllers, bool animated) {
    if (m_transitioning) {
        m_queued.append([this, controllers, animated] { setViewControllers(controllers, animated); });
        return;
    }
    QList<Ptr> stack;
    for (const Ptr& c : controllers) {
        if (!c || indexOf(stack, c.get()) >= 0)
            continue;
        if ((c->parentViewController() && c->parentViewController() != this) || c->presentingViewController()) {
            Log::warn(QStringLiteral("ui"), QStringLiteral("Cannot put %1 into a navigation stack: it is shown elsewhere")
                                                .arg(c->metaObject()->className()));
            continue;
        }
        stack.append(c);
    }
    ViewController* oldTop = topViewController();
    NavigationOperation op = NavigationOperation::None;
    if (!stack.isEmpty() && stack.last().get() != oldTop)
        op = indexOf(m_stack, stack.last().get()) >= 0 ? NavigationOperation::Pop : NavigationOperation::Push;
    transition(stack, op, animated);
}

void NavigationController::transition(const QList<Ptr>& newStack, NavigationOperation operation, bool animated) {
    const QList<Ptr> oldStack = m_stack;
    Ptr from = oldStack.isEmpty() ? nullptr : oldStack.last();
    Ptr to = newStack.isEmpty() ? nullptr : newStack.last();

    for (const Ptr& c : newStack) {
        if (indexOf(oldStack, c.get()) < 0)
            addChildViewController(c);
    }
    m_stack = newStack;

    View* root = viewIfLoaded();
    const bool onScreen = root && appearance() != Appearance::Disappeared;
    if (!root || from == to) {
        finishTransition(oldStack, newStack, nullptr, nullptr, true, false);
        if (root)
            updateBarItems();
        return;
    }
    animated = animated && onScreen && from && to && operation != NavigationOperation::None;
    m_transitioning = true;

    if (to)
        to->view();
    if (from && onScreen)
        from->beginAppearanceTransition(false, animated);
    if (to) {
        if (onScreen)
            to->beginAppearanceTransition(true, animated);
        View* toView = to->view();
        if (operation == NavigationOperation::Pop && from && from->viewIfLoaded())
            m_container->insertSubviewBelow(toView, from->viewIfLoaded());
        else
            m_container->addSubview(toView);
        toView->setGeometry(m_container->rect());
        toView->show();
    }
    if (to && m_screenBarPreference)
        setNavigationBarHidden(to->prefersNavigationBarHidden(), animated);
    updateBarItems();
    TabBarController* tabs = animated ? tabBarController() : nullptr;
    const bool barWasHidden = tabs && tabs->isTabBarHidden();
    notifyTabBar(animated);
    if (tabs && tabs->selectedViewController() == this && tabs->isTabBarHidden() != barWasHidden) {
        // The bar leaves with the screen that shows it, or arrives with it.
        ViewController* owner = barWasHidden ? to.get() : from.get();
        tabs->slideTabBarWith(owner ? owner->viewIfLoaded() : nullptr);
    }
    if (NavigationControllerDelegate* d = delegate(); d && to)
        d->navigationControllerWillShow(*this, to.get(), animated);

    std::shared_ptr<TransitionAnimator> animator;
    if (animated) {
        if (NavigationControllerDelegate* d = delegate())
            animator = d->animatorForOperation(*this, operation, from.get(), to.get());
        if (!animator)
            animator = std::make_shared<SlideAnimator>(operation == NavigationOperation::Push);
    }
    QPointer<NavigationController> guard(this);
    m_animator = animator;
    m_context = std::make_shared<TransitionContext>(
        m_container, from.get(), to.get(), animated,
        [guard, oldStack, newStack, from, to, animated](bool finished) {
            if (guard)
                guard->finishTransition(oldStack, newStack, from.get(), to.get(), finished, animated);
        });
    if (animator)
        animator->animateTransition(*m_context);
    else
        m_context->completeTransition(true);
}

void NavigationController::finishTransition(const QList<Ptr>& oldStack, const QList<Ptr>& newStack,
                                            ViewController* from, ViewController* to, bool finished, bool animated) {
    QPointer<NavigationController> guard(this);
    if (!finished) {
        // A cancelled transition: the old stack stays.
        m_stack = oldStack;
        for (const Ptr& c : newStack) {
            if (indexOf(oldStack, c.get()) < 0)
                c->removeFromParentViewController();
        }
    }
    const QList<Ptr>& kept = finished ? newStack : oldStack;
    ViewController* top = kept.isEmpty() ? nullptr : kept.last().get();
    // Only the top screen's view stays in the hierarchy.
    for (const Ptr& c : oldStack + newStack) {
        View* v = c->viewIfLoaded();
        if (!v || c.get() == top || !m_container || !m_container->isAncestorOf(v))
            continue;
        v->hide();
        v->setParent(nullptr);
    }
    if (top && top->viewIfLoaded() && m_container) {
        top->viewIfLoaded()->setGeometry(m_container->rect());
        top->viewIfLoaded()->show();
    }
    QList<Ptr> removed;
    for (const Ptr& c : oldStack) {
        if (indexOf(kept, c.get()) < 0)
            removed.append(c);
    }
    for (const Ptr& c : std::as_const(removed)) {
        c->willMoveToParentViewController(nullptr);
        c->removeFromParentViewController();
    }
    if (!finished) {
        m_stack = oldStack;
        updateBarItems();
        if (m_screenBarPreference && top)
            setNavigationBarHidden(top->prefersNavigationBarHidden(), false);
    }
    m_context.reset();
    m_animator.reset();
    m_transitioning = false;
    if (TabBarController* tabs = tabBarController(); tabs && tabs->isTabBarSliding()
                                                      && tabs->tabBar()->parentWidget() == m_container)
        tabs->endTabBarSlide();
    layoutContent();

    if (finished) {
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    } else {
        // The screens go back: the arriving one disappears again, the leaving one stays.
        if (to) {
            to->beginAppearanceTransition(false, animated);
            to->endAppearanceTransition();
        }
        if (from) {
            from->beginAppearanceTransition(true, animated);
            from->endAppearanceTransition();
        }
    }
    if (!guard)
        return;
    for (const Ptr& c : newStack) {
        if (finished && indexOf(oldStack, c.get()) < 0)
            c->didMoveToParentViewController(this);
    }
    if (NavigationControllerDelegate* d = delegate(); d && top && finished && (from || to))
        d->navigationControllerDidShow(*this, top, animated);
    if (!finished)
        notifyTabBar(false);
    setNeedsStatusBarAppearanceUpdate();
    // Removed screens are released here, after their last hooks ran.
    removed.clear();
    runQueued();
}

void NavigationController::runQueued() {
    while (!m_queued.isEmpty() && !m_transitioning) {
        auto action = m_queued.takeFirst();
        action();
    }
}

// ---- back button and back swipe --------------------------------------------------------------

void NavigationController::setBackButtonRefusalHandler(std::function<void(NavigationController&)> handler) {
    backButtonRefusalHandler() = std::move(handler);
}

void NavigationController::backButtonTapped() {
    if (m_stack.size() < 2 || m_transitioning)
        return;
    ViewController* top = topViewController();
    if (!top->navigationShouldPopOnBackButton()) {
        if (const auto refused = backButtonRefusalHandler())
            refused(*this);
        return;
    }
    QPointer<NavigationController> guard(this);
    MainQueue::async([guard] {
        if (guard)
            guard->popViewController(true);
    });
}

bool NavigationController::yieldsToScrolling(QWidget* touched, QWidget* upTo) {
    for (QWidget* w = touched; w && w != upTo; w = w->parentWidget()) {
        if (auto* view = qobject_cast<View*>(w); view && view->claimsHorizontalPan())
            return true;
        if (qobject_cast<QAbstractSlider*>(w))
            return true;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            const QScrollBar* bar = area->horizontalScrollBar();
            if (bar && bar->maximum() > bar->minimum() && bar->value() > bar->minimum())
                return true;
        }
    }
    return false;
}

bool NavigationController::gestureShouldBegin(GestureRecognizer& gesture) {
    if (&gesture != m_backSwipe)
        return true;
    ViewController* top = topViewController();
    if (m_stack.size() < 2 || m_transitioning || !top || top->interactivePopDisabled() || !isVisible())
        return false;
    if (presentedViewController())
        return false;
    const QPointF t = m_backSwipe->translation();
    if (t.x() <= 0 || std::abs(t.x()) < std::abs(t.y()))
        return false;
    if (yieldsToScrolling(GestureDispatcher::shared().touchedWidget(), viewIfLoaded()))
        return false;
    return top->navigationShouldBeginBackSwipe();
}

bool NavigationController::gestureShouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) {
    return false;
}

void NavigationController::onBackSwipe() {
    View* root = viewIfLoaded();
    if (!root)
        return;
    const int w = std::max(1, m_container->width());
    switch (m_backSwipe->state()) {
    case GestureRecognizer::State::Began: {
        if (m_transitioning || m_stack.size() < 2)
            return;
        Ptr from = m_stack.last();
        Ptr to = m_stack.at(m_stack.size() - 2);
        // A custom pop transition is not driven by the finger: the swipe starts it.
        if (NavigationControllerDelegate* d = delegate()) {
            if (d->animatorForOperation(*this, NavigationOperation::Pop, from.get(), to.get())) {
                popViewController(true);
                return;
            }
        }
        m_interactive.from = from.get();
        m_interactive.to = to.get();
        m_interactive.active = true;
        m_transitioning = true;
        View* toView = to->view();
        from->beginAppearanceTransition(false, true);
        to->beginAppearanceTransition(true, true);
        m_container->insertSubviewBelow(toView, from->view());
        toView->setGeometry(m_container->rect().translated(-qRound(kParallax * w), 0));
        toView->show();
        // A pop that brings the tab bar back brings it in with the screen below.
        if (TabBarController* tabs = tabBarController(); tabs && tabs->selectedViewController() == this
                                                          && stackHidesBottomBar(m_stack)
                                                          && !stackHidesBottomBar(m_stack.first(m_stack.size() - 1)))
            tabs->slideTabBarWith(toView);
        return;
    }
    case GestureRecognizer::State::Changed: {
        if (!m_interactive.active || !m_interactive.from || !m_interactive.to)
            return;
        const double p = std::clamp(m_backSwipe->translation().x() / w, 0.0, 1.0);
        m_interactive.from->view()->move(qRound(p * w), 0);
        m_interactive.to->view()->move(-qRound((1 - p) * kParallax * w), 0);
        return;
    }
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled: {
        if (!m_interactive.active)
            return;
        QPointer<ViewController> from = m_interactive.from;
        QPointer<ViewController> to = m_interactive.to;
        const double p = std::clamp(m_backSwipe->translation().x() / w, 0.0, 1.0);
        const double vx = m_backSwipe->velocity().x();
        const bool finish = m_backSwipe->state() == GestureRecognizer::State::Ended
                         && from && to && (vx > kFinishVelocity || (p > 0.5 && vx > -kFinishVelocity));
        const double start = p;
        const double end = finish ? 1.0 : 0.0;
        const int duration = qRound(kSlideMs * std::abs(end - start));
        QPointer<NavigationController> guard(this);
        runTransition(
            this, duration, QEasingCurve(QEasingCurve::OutCubic),
            [=](double t) {
                const double q = start + (end - start) * t;
                if (from && from->viewIfLoaded())
                    from->viewIfLoaded()->move(qRound(q * w), 0);
                if (to && to->viewIfLoaded())
                    to->viewIfLoaded()->move(-qRound((1 - q) * kParallax * w), 0);
            },
            [=] {
                if (!guard)
                    return;
                guard->m_interactive = {};
                const QList<Ptr> oldStack = guard->m_stack;
                QList<Ptr> newStack = oldStack;
                if (finish) {
                    newStack.removeLast();
                    guard->m_stack = newStack;
                    if (guard->m_screenBarPreference && to)
                        guard->setNavigationBarHidden(to->prefersNavigationBarHidden(), true);
                    guard->updateBarItems();
                    guard->notifyTabBar(true);
                    if (NavigationControllerDelegate* d = guard->delegate(); d && to)
                        d->navigationControllerWillShow(*guard, to, true);
                }
                guard->finishTransition(finish ? oldStack : oldStack, finish ? newStack : oldStack, from, to, finish,
                                        true);
            });
        return;
    }
    default:
        return;
    }
}

} // namespace platform
