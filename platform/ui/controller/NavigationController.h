#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/controller/NavigationControllerDelegate.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"

#include <QList>
#include <QPointer>
#include <concepts>
#include <functional>
#include <memory>

namespace platform {

class NavigationBar;
class TransitionAnimator;
class TransitionContext;

// The back swipe of a navigation controller: a rightward pan that may start anywhere
// on the screen and pops the top screen, following the finger.
class BackSwipeGestureRecognizer : public PanGestureRecognizer {
    Q_OBJECT
public:
    using PanGestureRecognizer::PanGestureRecognizer;
    QString kind() const override { return QStringLiteral("back-swipe"); }
};

// A stack of screens with a navigation bar: push slides a screen in from the right,
// pop slides it out; the back button and the back swipe pop. Only the top screen's view
// is in the view hierarchy once a transition is over.
class NavigationController : public ViewController, public GestureRecognizerDelegate {
    Q_OBJECT
public:
    explicit NavigationController(const Ptr& root = nullptr);
    ~NavigationController() override;

    QList<Ptr> viewControllers() const { return m_stack; }
    ViewController* topViewController() const;
    // The top screen, or what it presents.
    ViewController* visibleViewController() const;

    // Ignored (with a log line) for a controller already in a stack or presented.
    virtual void pushViewController(const Ptr& controller, bool animated);
    // Returns the popped screen (none when only the root is left).
    virtual Ptr popViewController(bool animated);
    // Pops every screen above the given one; returns them, bottom first.
    virtual QList<Ptr> popToViewController(ViewController* controller, bool animated);
    virtual QList<Ptr> popToRootViewController(bool animated);
    // Pops to the first screen of the type, from the root up; nothing when there is none.
    template <class T>
    QList<Ptr> popToViewControllerOfType(bool animated) {
        for (const Ptr& c : m_stack) {
            if (qobject_cast<T*>(c.get()))
                return popToViewController(c.get(), animated);
        }
        return {};
    }
    // Replaces the whole stack; animated like a push or a pop when the top changes.
    virtual void setViewControllers(const QList<Ptr>& controllers, bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);
    // When on (the default), each screen's prefersNavigationBarHidden decides whether the
    // bar shows while it is on top.
    bool usesScreenBarPreference() const { return m_screenBarPreference; }
    void setUsesScreenBarPreference(bool uses) { m_screenBarPreference = uses; }

    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, NavigationControllerDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    NavigationControllerDelegate* delegate() const { return m_delegate.get(); }

    BackSwipeGestureRecognizer* interactivePopGestureRecognizer();
    bool isTransitioning() const { return m_transitioning; }

    // The back button's tap: asks the top screen (navigationShouldPopOnBackButton) and
    // pops it, animated, on the next turn of the loop when it agrees; when it refuses,
    // the refusal handler runs.
    virtual void backButtonTapped();
    // Whether a stack hides the tab bar: a screen above its root was pushed with
    // hidesBottomBarWhenPushed.
    static bool stackHidesBottomBar(const QList<Ptr>& stack);
    // Runs for every navigation controller after its top screen refused a back-button
    // pop; none by default. Replaces an earlier handler.
    static void setBackButtonRefusalHandler(std::function<void(NavigationController&)> handler);

    ViewController* childViewControllerForStatusBarStyle() const override;

    // Back swipe rules.
    bool gestureShouldBegin(GestureRecognizer& gesture) override;
    bool gestureShouldRecognizeSimultaneously(GestureRecognizer& gesture, GestureRecognizer& other) override;

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    friend class TabBarController;

    void transition(const QList<Ptr>& stack, NavigationOperation operation, bool animated);
    void finishTransition(const QList<Ptr>& oldStack, const QList<Ptr>& newStack, ViewController* from,
                          ViewController* to, bool finished, bool animated);
    void runQueued();
    void layoutContent();
    void applyBarFraction(double fraction);
    void updateBarItems();
    void notifyTabBar(bool animated);
    void onBackSwipe();
    static bool yieldsToScrolling(QWidget* touched, QWidget* upTo);

    QList<Ptr> m_stack;
    NavigationBar* m_bar = nullptr;
    QPointer<View> m_container;  // goes with the view, which a window may delete first
    bool m_barHidden = false;
    double m_barFraction = 1;   // 1 shown, 0 hidden; animated between
    bool m_screenBarPreference = true;
    bool m_transitioning = false;
    QList<std::function<void()>> m_queued;
    std::shared_ptr<TransitionContext> m_context;
    std::shared_ptr<TransitionAnimator> m_animator;
    WeakDelegate<NavigationControllerDelegate> m_delegate;
    BackSwipeGestureRecognizer* m_backSwipe = nullptr;

    // The interactive pop in progress.
    struct Interactive {
        QPointer<ViewController> from;
        QPointer<ViewController> to;
        bool active = false;
    } m_interactive;
};

} // namespace platform
