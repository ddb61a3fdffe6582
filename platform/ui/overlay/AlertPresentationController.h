#pragma once

#include "platform/ui/controller/Transition.h"
#include "platform/ui/controller/ViewController.h"

#include <QColor>
#include <QPointer>
#include <functional>

namespace platform {

// Presents a pop-up view modally over the current screen: the screen stays visible
// behind a dimmed backdrop, the view sits in the middle (alert style) or along the
// bottom edge (sheet style), and comes and goes with its own transition.
//
// Alert style: centred; the view keeps the width of its frame (a view given no frame
// takes its natural width), and its height too when the frame has one, otherwise it
// takes the height its layout needs for that width. When
// an on-screen input view would cover it, the view is lifted by the covered amount plus
// the status bar's height, and settles back when the input view hides.
// Sheet style: pinned to the bottom edge, inset left and right by the horizontal margin,
// its height fixed to its frame's or taken from its layout; the keyboard avoidance of the
// window lifts it with the screen, unless it rises above the keyboard itself
// (setRisesAboveKeyboard): then its bottom edge rests on the input view's top, so the
// whole sheet, its buttons below the input too, stays in sight.
//
// Transitions: scale-fade grows the view from 10 % while it fades in (0.3 s, reversed to
// dismiss); fade with the alert style grows it from 50 % to 105 % while it fades in
// (0.25 s), then settles (0.2 s), and fades it out shrinking to 90 % (0.25 s); fade with
// the sheet style raises it from one own height below to 10 points above its place
// (0.25 s), then settles (0.2 s), and slides it down (0.25 s). The backdrop fades in and
// out with the view.
// A pop-up view that answers the phone's back itself, as its own cancel would (its Cancel
// or close button, or the backdrop's dismissal); it may also keep itself open.
class BackCancellable {
public:
    virtual ~BackCancellable() = default;
    virtual void cancelOnBack() = 0;
};

class AlertPresentationController : public ViewController, public TransitioningDelegate {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    enum class TransitionStyle { Fade, ScaleFade };
    using ViewHandler = std::function<void(QWidget* alertView)>;

    // The presenter owns the view from now on.
    explicit AlertPresentationController(QWidget* alertView, Style style = Style::Alert,
                                         TransitionStyle transition = TransitionStyle::Fade);
    ~AlertPresentationController() override;

    QWidget* alertView() const { return m_alertView; }
    Style preferredStyle() const { return m_style; }
    TransitionStyle transitionStyle() const { return m_transition; }

    // The backdrop: black at 40 % by default.
    QColor backgroundColor() const { return m_backdropColor; }
    void setBackgroundColor(const QColor& color);
    // Whether a tap on the backdrop dismisses (off by default).
    bool isBackgroundTapDismissalEnabled() const { return m_tapDismiss; }
    void setBackgroundTapDismissalEnabled(bool enabled) { m_tapDismiss = enabled; }
    // Sheet style: the inset from the left and right edges. Alert style: the inset used
    // when the view's frame gives no width.
    int horizontalMargin() const { return m_margin; }
    void setHorizontalMargin(int margin);
    // Sheet style: the whole sheet rises above an on-screen input view (off by default).
    // Set before the presenter shows.
    bool risesAboveKeyboard() const { return m_risesAboveKeyboard; }
    void setRisesAboveKeyboard(bool rises) { m_risesAboveKeyboard = rises; }

    // Each with the pop-up view: it is about to show, has shown, is about to hide, has hidden.
    void setViewWillShowHandler(ViewHandler handler) { m_willShow = std::move(handler); }
    void setViewDidShowHandler(ViewHandler handler) { m_didShow = std::move(handler); }
    void setViewWillHideHandler(ViewHandler handler) { m_willHide = std::move(handler); }
    void setViewDidHideHandler(ViewHandler handler) { m_didHide = std::move(handler); }
    // Run after a dismissal this presenter performs itself: a tap on the backdrop, or dismiss().
    void setDismissCompleteHandler(std::function<void()> handler) { m_dismissComplete = std::move(handler); }
    std::function<void()> dismissCompleteHandler() const { return m_dismissComplete; }

    // Dismisses this presenter (and what it presents), then runs the dismiss-complete handler.
    void dismiss(bool animated = true);

    // The phone's back while the pop-up is on top: a BackCancellable view decides; a stock
    // AlertView taps its Cancel button; any other view is dismissed as a backdrop tap
    // would (only where that tap dismisses). The back is taken in every case, so the
    // screen below never goes back under an open pop-up.
    bool handleBackPress() override;

    // The presenter whose pop-up view holds the widget, if any.
    static AlertPresentationController* containing(const QWidget* widget);

    View* backdropView() const { return m_backdrop; }
    // Where the pop-up view rests, in the presenter's view.
    QRect restingFrame() const;

    // TransitioningDelegate.
    std::shared_ptr<TransitionAnimator> animatorForPresenting(ViewController* presented,
                                                              ViewController* presenting) override;
    std::shared_ptr<TransitionAnimator> animatorForDismissing(ViewController* dismissed) override;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    class Animator;
    void placeAlertView();
    int fittingHeight(int width) const;
    void keyboardWillShow(const QRect& frame, double seconds);
    void keyboardWillHide(double seconds);
    void moveLift(int lift, int durationMs);
    void backdropTapped();

    QPointer<QWidget> m_alertView;
    Style m_style;
    TransitionStyle m_transition;
    QColor m_backdropColor{0, 0, 0, 102};
    bool m_tapDismiss = false;
    int m_margin = 0;
    View* m_backdrop = nullptr;
    // The frame the view came with: a zero height (or width) is left to its layout.
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
    int m_keyboardLift = 0;
    bool m_risesAboveKeyboard = false;
    int m_liftGeneration = 0;
    bool m_animating = false;

    ViewHandler m_willShow, m_didShow, m_willHide, m_didHide;
    std::function<void()> m_dismissComplete;
};

} // namespace platform
