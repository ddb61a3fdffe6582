#pragma once

#include "platform/ui/controller/Orientation.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform {

class OverlayLayer;
class TransitionAnimator;
class TransitionContext;

// The phone's screen: one top-level window of the device profile's size, with the
// safe-area insets of the device and a status bar drawn over everything. It shows its
// root controller's view and, above it, whatever is presented, each presentation in a
// layer of its own. Above the screens lie, in this order, the overlay layer (toasts, the
// progress HUD, floating views), the input view layer (the on-screen keyboard) and the
// status bar.
//
// Portrait by default; when a screen that does not support the current orientation is
// presented (or comes back on top), the window turns: its size and insets follow the
// device profile turned on its side.
//
// On a desktop, Escape and Alt+Left act as the back button (performBack), and a window
// that another X client destroys closes as if its user had closed it.
class Window : public View {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The window that receives input and that overlays go to: the last one made key.
    static Window* keyWindow();
    void makeKey();
    void makeKeyAndVisible();
    bool isKeyWindow() const { return keyWindow() == this; }

    ViewController::Ptr rootViewController() const { return m_root; }
    // Replaces the root; what the old root presented goes with it.
    void setRootViewController(const ViewController::Ptr& controller);

    // The visible screen: from the root, a tab bar controller's selected screen, a
    // navigation controller's top screen and a presented screen, as long as there is one.
    ViewController* topMostViewController() const;
    // The last controller of the presentation chain (the root when nothing is presented).
    ViewController* topPresentedViewController() const;
    // The phone's back, as Escape and Alt+Left give it on a desktop: the top presented
    // screen takes it first (a pop-up closes as its cancel would), else the visible
    // screen's navigation stack is asked to pop it (the screen may refuse). False when
    // there is nothing to go back to.
    bool performBack();

    InterfaceOrientation interfaceOrientation() const { return m_orientation; }
    // Turns the window to the orientation (landscape swaps width and height).
    void setInterfaceOrientation(InterfaceOrientation orientation);

    // The layer for views floating above every screen; touches pass through where it
    // holds no view.
    OverlayLayer* overlayLayer() const { return m_overlay; }
    // The layer the on-screen input view is shown in, above the overlays.
    OverlayLayer* inputViewLayer() const { return m_inputLayer; }
    // The view of the screen (the root's or a presented controller's) holding the widget;
    // none for widgets of the overlay layers or of no screen.
    View* screenViewOf(const QWidget* widget) const;

    QWidget* statusBarView() const;
    StatusBarStyle statusBarStyle() const { return m_statusBarStyle; }
    bool isStatusBarHidden() const;
    // Reads the status bar answers of the screen on top again.
    void updateStatusBarAppearance();
    // A view covering the whole window (a video played full screen) hides the status bar
    // while it is shown, whatever the screens answer.
    void setStatusBarHiddenByView(bool hidden);
    bool isStatusBarHiddenByView() const { return m_statusBarHiddenByView; }

    // True while a presentation or dismissal runs.
    bool isPresentationTransitioning() const { return m_transition != nullptr; }

    // Used by ViewController: present over `presenter` (the root or a presented
    // controller), dismiss what `presenter` presents.
    bool present(ViewController* presenter, const ViewController::Ptr& controller, bool animated,
                 std::function<void()> completion);
    bool dismiss(ViewController* presenter, bool animated, std::function<void()> completion);

signals:
    void orientationChanged(platform::InterfaceOrientation orientation);

protected:
    void layoutSubviews() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Layer {
        QPointer<View> container;
        QPointer<ViewController> presented;
        QPointer<ViewController> presenter;
        ModalPresentationStyle style = ModalPresentationStyle::FullScreen;
        bool covering = false;   // presented over the full screen, transition over
    };
    struct Transition;

    void applyProfileSize();
    void updateLayerVisibility();
    void raiseTopLayers();
    int layerIndexOf(const ViewController* presented) const;
    void removeLayer(int index);
    void finishTransition();
    void orientFor(ViewController* controller);
    ViewController* statusBarController() const;
    std::shared_ptr<TransitionAnimator> standardAnimator(ModalTransitionStyle style, bool presenting) const;

    ViewController::Ptr m_root;
    QList<Layer> m_layers;
    QWidget* m_statusBar = nullptr;
    OverlayLayer* m_overlay = nullptr;
    OverlayLayer* m_inputLayer = nullptr;
    StatusBarStyle m_statusBarStyle = StatusBarStyle::Default;
    bool m_statusBarHiddenByScreen = false;
    bool m_statusBarHiddenByView = false;
    InterfaceOrientation m_orientation = InterfaceOrientation::Portrait;
    std::unique_ptr<Transition> m_transition;
    QList<std::function<void()>> m_queued;
};

} // namespace platform
