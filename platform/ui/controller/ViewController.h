#pragma once

#include "platform/ui/controller/Orientation.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <concepts>
#include <functional>
#include <memory>

namespace platform {

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;
class TransitioningDelegate;
class Window;

// How a presented screen covers the one it is presented from.
enum class ModalPresentationStyle {
    FullScreen,       // covers it; the screen below disappears
    OverFullScreen,   // over it; the screen below stays visible and does not disappear
};
// The standard presentation transitions.
enum class ModalTransitionStyle { CoverVertical, CrossDissolve };

// One screen: owns a view, loaded on first use, and goes through the usual life cycle:
//   loadView -> viewDidLoad, then viewWillAppear / viewDidAppear and viewWillDisappear /
//   viewDidDisappear each time it comes on or leaves the screen, then destruction.
// Controllers are shared: containers, presenters and callers hold them by shared_ptr,
// and a controller nobody holds is destroyed (its view is deleted on the next turn of
// the loop, so a screen may pop itself from inside its own event handlers).
class ViewController : public QObject, public std::enable_shared_from_this<ViewController> {
    Q_OBJECT
public:
    using Ptr = std::shared_ptr<ViewController>;

    ViewController();
    ~ViewController() override;

    // ---- view --------------------------------------------------------------------
    // The root view, loaded (loadView, then viewDidLoad) on first call.
    View* view();
    View* viewIfLoaded() const { return m_view; }
    bool isViewLoaded() const { return m_view != nullptr; }
    void loadViewIfNeeded() { view(); }
    // The view's safe area: the part of it not under the status bar, bars or home indicator.
    QMargins safeAreaInsets() const;
    // The window the view is in, if any.
    Window* window() const;

    // ---- hierarchy -----------------------------------------------------------------
    ViewController* parentViewController() const { return m_parent; }
    QList<Ptr> childViewControllers() const { return m_children; }
    // Adopts a child; the caller adds the child's view into this view. Calls the child's
    // willMoveToParentViewController(this); the caller calls didMoveToParentViewController.
    void addChildViewController(const Ptr& child);
    // Calls didMoveToParentViewController(nullptr) after leaving the parent; the caller
    // calls willMoveToParentViewController(nullptr) before, as usual.
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(ViewController* parent) { Q_UNUSED(parent); }
    virtual void didMoveToParentViewController(ViewController* parent) { Q_UNUSED(parent); }
    // The nearest navigation / tab bar controller above this controller.
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // This controller as a shared pointer (for code handed only a raw pointer).
    Ptr sharedFromThis() { return shared_from_this(); }

    // ---- title and bars ------------------------------------------------------------
    QString title() const { return m_title; }
    // Also the title of the navigation item and of the tab bar item.
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    TabBarItem* tabBarItem();
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBar = hides; }
    // The navigation bar is hidden while this screen is on top (applied after its
    // viewWillAppear, animated with the transition).
    bool prefersNavigationBarHidden() const { return m_prefersBarHidden; }
    void setPrefersNavigationBarHidden(bool hidden) { m_prefersBarHidden = hidden; }
    // The back swipe does not start while this screen is on top.
    bool interactivePopDisabled() const { return m_popDisabled; }
    void setInteractivePopDisabled(bool disabled) { m_popDisabled = disabled; }
    // Asked when the back button is tapped while this screen is on top; false keeps it.
    virtual bool navigationShouldPopOnBackButton() { return true; }
    // Asked once when a back swipe is about to start while this screen is on top; false
    // keeps it (the screen may then offer its own way out).
    virtual bool navigationShouldBeginBackSwipe() { return true; }
    // The phone's back while this screen is the top-most one presented over the window's
    // root: true when the screen took it (a pop-up closes as its cancel would); false lets
    // the navigation below go back.
    virtual bool handleBackPress() { return false; }

    // ---- status bar and orientation -----------------------------------------------
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual bool prefersStatusBarHidden() const { return false; }
    // A container names the child that decides the status bar instead of itself.
    virtual ViewController* childViewControllerForStatusBarStyle() const { return nullptr; }
    // Asks the window to read the status bar answers again.
    void setNeedsStatusBarAppearanceUpdate();
    virtual bool shouldAutorotate() const { return false; }
    // An OrientationMask value.
    virtual int supportedInterfaceOrientations() const { return OrientationMask::Portrait; }
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
        return InterfaceOrientation::Portrait;
    }

    // ---- presentation ------------------------------------------------------------------
    // Presents over the screen. Refused (with a log line, and no completion) while the
    // screen already presents another or a transition runs, and when it is not on screen.
    void presentViewController(const Ptr& controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller presents (and everything above it); when it
    // presents nothing, it is dismissed itself by its presenter.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    // The controller presented by this one or by one of its ancestors.
    ViewController* presentedViewController() const;
    // The controller that presented this one (or one of its ancestors).
    ViewController* presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { m_transitionStyle = style; }
    // A presented controller that does not cover the screen decides the status bar only
    // with this set.
    bool modalPresentationCapturesStatusBarAppearance() const { return m_capturesStatusBar; }
    void setModalPresentationCapturesStatusBarAppearance(bool captures) { m_capturesStatusBar = captures; }
    // Custom presentation and dismissal animations. Not owned; forgotten when destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, TransitioningDelegate>
    void setTransitioningDelegate(D* delegate) {
        m_transitioningDelegate = delegate;
        m_transitioningDelegateObject = delegate;
    }
    void setTransitioningDelegate(std::nullptr_t) {
        m_transitioningDelegate = nullptr;
        m_transitioningDelegateObject = nullptr;
    }
    TransitioningDelegate* transitioningDelegate() const {
        return m_transitioningDelegateObject ? m_transitioningDelegate : nullptr;
    }
    bool isBeingPresented() const { return m_beingPresented; }
    bool isBeingDismissed() const { return m_beingDismissed; }

    // ---- appearance ------------------------------------------------------------------
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    Appearance appearance() const { return m_appearance; }
    // On screen: appeared and not leaving yet.
    bool isVisible() const { return m_appearance == Appearance::Appeared; }
    // Containers call these around a change of what is shown; the hooks of this
    // controller and of the children it shows follow. Repeated calls are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

signals:
    void titleChanged(const QString& title);
    // The controller is coming on screen: sent after viewWillAppear, each time.
    void willAppear();

protected:
    // Creates the root view; the default is an empty View. Overrides set it with setView.
    virtual void loadView();
    void setView(View* view);
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    // After each layout pass of the view.
    virtual void viewDidLayoutSubviews() {}
    // The children that appear and disappear with this controller; by default the
    // children whose views are shown inside this view. Containers name the one they show.
    virtual QList<ViewController*> childrenForAppearance() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;

    void forwardAppearance(bool begin, bool appearing, bool animated);
    ViewController* presentationContext();

    QPointer<View> m_view;
    bool m_loading = false;
    QPointer<ViewController> m_parent;
    QList<Ptr> m_children;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    TabBarItem* m_tabBarItem = nullptr;
    bool m_hidesBottomBar = false;
    bool m_prefersBarHidden = false;
    bool m_popDisabled = false;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_appearanceAnimated = false;
    QList<QPointer<ViewController>> m_appearanceChildren;

    // Presentation: the presenter owns what it presents.
    Ptr m_presented;
    QPointer<ViewController> m_presenting;
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle m_transitionStyle = ModalTransitionStyle::CoverVertical;
    bool m_capturesStatusBar = false;
    TransitioningDelegate* m_transitioningDelegate = nullptr;
    QPointer<QObject> m_transitioningDelegateObject;
    bool m_beingPresented = false;
    bool m_beingDismissed = false;
};

} // namespace platform
