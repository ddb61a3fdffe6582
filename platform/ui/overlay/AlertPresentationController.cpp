/*
 * Shows a pop-up widget over the current screen, working out its place, its transitions and its
 * dismissal. loadView() puts the backdrop and the widget under one root view, and restingFrame()
 * gives the place that layout, transitions and keyboard moves all start from. The presenter is its
 * own transitioning delegate and hands out an Animator for each direction. While a transition
 * runs, m_animating keeps layout and keyboard handling from moving the widget; the keyboard lift
 * is still recorded and is applied once a presentation ends. Back presses and backdrop taps act
 * only when the presenter has fully appeared and is not being dismissed.
 */
#include "platform/ui/overlay/AlertPresentationController.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/View.h"

namespace platform {

namespace {

// The presenter's own view, which knows its presenter.
class AlertRootView : public View {
public:
    explicit AlertRootView(AlertPresentationController* owner) : m_owner(owner) {
        setObjectName(QStringLiteral("alertPresentationView"));
    }
    AlertPresentationController* owner() const { return m_owner; }

private:
    // Null once the presenter is destroyed, so owner() can return null while the view still
    // exists.
    QPointer<AlertPresentationController> m_owner;
};

QTransform scaled(double s) {
    return QTransform::fromScale(s, s);
}

} // namespace

// The presenter's transitions (see the class comment for their shapes).
class AlertPresentationController::Animator : public TransitionAnimator {
public:
    Animator(AlertPresentationController* presenter, bool presenting)
        : m_presenter(presenter), m_presenting(presenting) {}

    // The fade figures must equal the steps run below: 250 + 200 = 450 ms to present, 250 ms to
    // dismiss. Scale-fade takes 300 ms both ways.
    int transitionDuration(const TransitionContext&) const override {
        if (!m_presenter || m_presenter->m_transition == TransitionStyle::ScaleFade)
            return 300;
        return m_presenting ? 450 : 250;
    }

    void animateTransition(TransitionContext& context) override {
        QPointer<AlertPresentationController> p = m_presenter;
        TransitionContext* ctx = &context;
        // With nothing to animate the transition still has to be completed, or it would stay open.
        if (!p || !p->m_alertView) {
            context.completeTransition(true);
            return;
        }
        // From here until finish, placeAlertView() returns at once and moveLift() only records its
        // target, so neither fights the animation over the position.
        p->m_animating = true;
        QPointer<QWidget> alert = p->m_alertView.data();
        // Null when the pop-up is a plain widget. Such a widget gets no alpha or scale, so in the
        // centred styles only the backdrop visibly fades.
        QPointer<View> view = qobject_cast<View*>(alert.data());
        QPointer<View> backdrop = p->m_backdrop;
        const QRect rest = p->restingFrame();
        // The values the steps need are copied into locals, so the lambdas capture these and not
        // the animator. The context is held by plain pointer and must stay alive until finish has
        // run.
        const bool presenting = m_presenting;
        const bool sheet = p->m_style == Style::ActionSheet;
        const bool scaleFade = p->m_transition == TransitionStyle::ScaleFade;
        alert->setGeometry(rest);

        auto fade = [backdrop](double shown) {
            if (backdrop)
                backdrop->setAlpha(shown);
        };
        // Ends every path: sets the exact final alpha and an identity transform, so no rounding
        // from the last step remains. m_animating is cleared before placeAlertView(), which would
        // otherwise do nothing; that call brings in a lift recorded during the transition. A
        // dismissed view is not placed again, so a sheet stays below the edge.
        auto finish = [p, alert, view, backdrop, rest, presenting, ctx] {
            if (view) {
                view->setTransform(QTransform());
                view->setAlpha(presenting ? 1.0 : 0.0);
            }
            if (backdrop)
                backdrop->setAlpha(presenting ? 1.0 : 0.0);
            if (p) {
                p->m_animating = false;
                if (presenting)
                    p->placeAlertView();
            }
            ctx->completeTransition(true);
        };

        if (scaleFade) {
            runTransition(alert, 300, QEasingCurve(QEasingCurve::OutCubic),
                          [=](double t) {
                              // One formula serves both directions, with shown running 0 to 1 or 1
                              // to 0. Halfway, the scale is 0.1 + 0.9 * 0.5 = 0.55 either way.
                              const double shown = presenting ? t : 1 - t;
                              fade(shown);
                              if (view) {
                                  view->setAlpha(shown);
                                  view->setTransform(scaled(0.1 + 0.9 * shown));
                              }
                          },
                          finish);
            return;
        }
        if (sheet) {
            const int h = rest.height();
            if (presenting) {
                // With a resting y of 600 and a height of 200, y runs from 800 to 590, ten points
                // too high. The second run starts at that same 590 and brings it down to 600, so
                // the two join without a jump.
                runTransition(alert, 250, QEasingCurve(QEasingCurve::OutCubic),
                              [=](double t) {
                                  fade(t);
                                  if (alert)
                                      alert->move(rest.x(), qRound(rest.y() + h - (h + 10) * t));
                              },
                              [=] {
                                  runTransition(alert, 200, QEasingCurve(QEasingCurve::InOutQuad),
                                                [=](double t) {
                                                    if (alert)
                                                        alert->move(rest.x(), qRound(rest.y() - 10 + 10 * t));
                                                },
                                                finish);
                              });
            } else {
                runTransition(alert, 250, QEasingCurve(QEasingCurve::InCubic),
                              [=](double t) {
                                  fade(1 - t);
                                  if (alert)
                                      alert->move(rest.x(), qRound(rest.y() + h * t));
                              },
                              finish);
            }
            return;
        }
        if (presenting) {
            // The scale ends at 0.5 + 0.55 = 1.05, which is where the settling run begins before
            // it shrinks to 1. The fade is complete after the first run.
            runTransition(alert, 250, QEasingCurve(QEasingCurve::OutCubic),
                          [=](double t) {
                              fade(t);
                              if (view) {
                                  view->setAlpha(t);
                                  view->setTransform(scaled(0.5 + 0.55 * t));
                              }
                          },
                          [=] {
                              runTransition(alert, 200, QEasingCurve(QEasingCurve::InOutQuad),
                                            [=](double t) {
                                                if (view)
                                                    view->setTransform(scaled(1.05 - 0.05 * t));
                                            },
                                            finish);
                          });
        } else {
            runTransition(alert, 250, QEasingCurve(QEasingCurve::InCubic),
                          [=](double t) {
                              fade(1 - t);
                              if (view) {
                                  view->setAlpha(1 - t);
                                  view->setTransform(scaled(1 - 0.1 * t));
                              }
                          },
                          finish);
        }
    }

private:
    QPointer<AlertPresentationController> m_presenter;
    bool m_presenting;
};

// The widget gets no parent here; until loadView() adopts it, the destructor is what frees it.
AlertPresentationController::AlertPresentationController(QWidget* alertView, Style style, TransitionStyle transition)
    : m_alertView(alertView), m_style(style), m_transition(transition) {
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setTransitioningDelegate(this);
}

AlertPresentationController::~AlertPresentationController() {
    // A view never shown (or taken out and left without a parent) is still ours; one its
    // owner took back under a parent of its own is the owner's.
    if (m_alertView && !m_alertView->parentWidget())
        delete m_alertView.data();
}

// Starts at the widget itself and climbs its parents, so the nearest enclosing presenter wins; a
// null widget gives null. The cast is dynamic_cast because AlertRootView has no Q_OBJECT macro for
// qobject_cast to use.
AlertPresentationController* AlertPresentationController::containing(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* root = dynamic_cast<const AlertRootView*>(w))
            return root->owner();
    }
    return nullptr;
}

void AlertPresentationController::setBackgroundColor(const QColor& color) {
    m_backdropColor = color;
    if (m_backdrop)
        m_backdrop->setBackgroundColor(color);
}

void AlertPresentationController::setHorizontalMargin(int margin) {
    m_margin = std::max(0, margin);
    if (View* v = viewIfLoaded())
        v->setNeedsLayout();
}

void AlertPresentationController::loadView() {
    auto* root = new AlertRootView(this);
    // Created before the widget is put under the root, so it stacks beneath it.
    m_backdrop = new View(root);
    m_backdrop->setObjectName(QStringLiteral("alertBackdrop"));
    m_backdrop->setBackgroundColor(m_backdropColor);
    auto* tap = new TapGestureRecognizer(m_backdrop);
    // Connected whatever the tap setting is; backdropTapped() checks it at each tap, so it can be
    // switched at any time.
    connect(tap, &GestureRecognizer::action, this, [this] { backdropTapped(); });
    if (m_alertView) {
        // A widget nobody has sized still reports a default size, which must not pass for a frame.
        // This is read before show(), which may adjust the size of such a widget. A frame of 280
        // by 0 fixes the width and leaves the height to the layout.
        const bool sized = m_alertView->testAttribute(Qt::WA_Resized);
        m_fixedWidth = sized ? m_alertView->width() : 0;
        m_fixedHeight = sized ? m_alertView->height() : 0;
        m_alertView->setParent(root);
        // setParent() hides a widget, so it has to be shown again.
        m_alertView->show();
    }
    setView(root);
    // Decided once, when the view loads. A sheet that does not rise registers no observers, so its
    // m_keyboardLift stays 0.
    if (m_style == Style::Alert || m_risesAboveKeyboard) {
        // The alert (or a sheet that rises) moves itself out of the input view's way.
        Keyboard::shared().excludeFromAvoidance(root);
        NotificationCenter& center = NotificationCenter::defaultCenter();
        center.addObserver(this, kKeyboardWillShowNotification, [this](const Notification& n) {
            keyboardWillShow(n.userInfo.value(kKeyboardFrameEndUserInfoKey).toRect(),
                             n.userInfo.value(kKeyboardAnimationDurationUserInfoKey).toDouble());
        });
        center.addObserver(this, kKeyboardWillHideNotification, [this](const Notification& n) {
            keyboardWillHide(n.userInfo.value(kKeyboardAnimationDurationUserInfoKey).toDouble());
        });
    }
}

// ---- placement -----------------------------------------------------------------------------

int AlertPresentationController::fittingHeight(int width) const {
    QWidget* w = m_alertView;
    if (!w)
        return 0;
    if (auto* v = qobject_cast<View*>(w)) {
        if (AutoLayout::hasConstrainedSubviews(v))
            return AutoLayout::fittingSize(v, width, std::nullopt).height();
        return v->sizeThatFits(QSize(width, QWIDGETSIZE_MAX)).height();
    }
    if (w->hasHeightForWidth())
        return w->heightForWidth(width);
    return std::max(0, w->sizeHint().height());
}

// Leaves out the keyboard lift, which callers subtract themselves; empty before the view loads. A
// sheet takes its width from the margins and ignores the frame's: in a 390 by 800 area with margin
// 10 and height 200 it rests at (10, 600), 370 wide. An alert with a fixed width of 270 there
// starts at x = 60, and the margins do not limit that width.
QRect AlertPresentationController::restingFrame() const {
    View* root = viewIfLoaded();
    if (!root)
        return {};
    const int areaW = root->width();
    const int areaH = root->height();
    if (m_style == Style::ActionSheet) {
        const int w = std::max(0, areaW - 2 * m_margin);
        const int h = m_fixedHeight > 0 ? m_fixedHeight : fittingHeight(w);
        return QRect(m_margin, areaH - h, w, h);
    }
    const int room = std::max(0, areaW - 2 * m_margin);
    int w = m_fixedWidth;
    if (w <= 0) {
        // A view that was given no frame takes its natural width, within the margins.
        const int natural = m_alertView ? m_alertView->sizeHint().width() : 0;
        w = natural > 0 ? std::min(natural, room) : room;
    }
    const int h = m_fixedHeight > 0 ? m_fixedHeight : fittingHeight(w);
    return QRect((areaW - w) / 2, (areaH - h) / 2, w, h);
}

void AlertPresentationController::placeAlertView() {
    if (!m_alertView || m_animating)
        return;
    m_alertView->setGeometry(restingFrame().translated(0, -m_keyboardLift));
}

// The resting frame depends on the root's size, so each layout pass places the widget again.
void AlertPresentationController::viewDidLayoutSubviews() {
    if (View* root = viewIfLoaded(); root && m_backdrop)
        m_backdrop->setGeometry(root->rect());
    placeAlertView();
}

// ---- keyboard ------------------------------------------------------------------------------------

void AlertPresentationController::keyboardWillShow(const QRect& frame, double seconds) {
    View* root = viewIfLoaded();
    if (!root || !m_alertView || appearance() == Appearance::Disappeared)
        return;
    // The keyboard's top is converted from window coordinates to the root's, the ones
    // restingFrame() uses.
    const int keyboardTop = root->mapFrom(root->window(), QPoint(0, frame.top())).y();
    const QRect rest = restingFrame();
    // Measured from the resting frame, not the current position, so repeated notifications do not
    // add up. With the bottom edge at 550, the keyboard at 500 and a 24 point status bar, an alert
    // is lifted 50 + 24 = 74. If nothing is covered the lift is 0, which also lowers a widget
    // raised earlier.
    const int covered = rest.y() + rest.height() - keyboardTop;
    // A sheet rests on the input view; an alert keeps a status bar's height above it.
    const int gap = m_style == Style::Alert ? qRound(DeviceProfile::current().statusBarHeight) : 0;
    const int lift = covered > 0 ? covered + gap : 0;
    moveLift(lift, qRound(seconds * 1000));
}

void AlertPresentationController::keyboardWillHide(double seconds) {
    if (m_keyboardLift != 0)
        moveLift(0, qRound(seconds * 1000));
}

void AlertPresentationController::moveLift(int lift, int durationMs) {
    // Stored before the early return, so a lift that arrives during a transition is not lost.
    m_keyboardLift = lift;
    // Each call makes the steps of earlier runs do nothing, so two overlapping keyboard moves do
    // not pull the widget both ways. The new run starts from the current y and so continues
    // smoothly from a half-finished one.
    const int generation = ++m_liftGeneration;
    if (m_animating || !m_alertView)
        return;
    QPointer<QWidget> alert = m_alertView.data();
    const int from = alert->y();
    const int to = restingFrame().y() - lift;
    QPointer<AlertPresentationController> self(this);
    runTransition(alert, durationMs, QEasingCurve(QEasingCurve::OutCubic), [=](double t) {
        if (alert && self && generation == self->m_liftGeneration)
            alert->move(alert->x(), qRound(from + (to - from) * t));
    }, {});
}

// ---- dismissal and life cycle ----------------------------------------------------------------------

void AlertPresentationController::dismiss(bool animated) {
    ViewController* below = presentingViewController();
    if (!below)
        return;
    QPointer<AlertPresentationController> self(this);
    below->dismissViewController(animated, [self] {
        if (self && self->m_dismissComplete) {
            // Runs a copy, so the handler may replace itself or delete the presenter without
            // destroying the function being executed.
            const auto complete = self->m_dismissComplete;
            complete();
        }
    });
}

bool AlertPresentationController::handleBackPress() {
    // During a transition the press is swallowed, so it cannot start a second dismissal.
    if (appearance() != Appearance::Appeared || isBeingDismissed())
        return true;
    if (auto* own = dynamic_cast<BackCancellable*>(m_alertView.data())) {
        own->cancelOnBack();
        return true;
    }
    // When tapCancel() returns false, the press falls through to the backdrop rule below.
    if (auto* stock = qobject_cast<AlertView*>(m_alertView.data()); stock && stock->tapCancel())
        return true;
    if (m_tapDismiss)
        dismiss(true);
    return true;
}

void AlertPresentationController::backdropTapped() {
    if (m_tapDismiss && appearance() == Appearance::Appeared && !isBeingDismissed())
        dismiss(true);
}

void AlertPresentationController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Limited to a real presentation: appearing again for another reason does not call the
    // handler. The three methods below follow the same rule for their own phase.
    if (isBeingPresented() && m_willShow)
        m_willShow(m_alertView);
}

void AlertPresentationController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (isBeingPresented() && m_didShow)
        m_didShow(m_alertView);
}

void AlertPresentationController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (isBeingDismissed() && m_willHide)
        m_willHide(m_alertView);
}

void AlertPresentationController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (isBeingDismissed() && m_didHide)
        m_didHide(m_alertView);
}

// Each transition gets a fresh animator that differs only in its direction flag; style and resting
// frame are read from the presenter when it runs.
std::shared_ptr<TransitionAnimator> AlertPresentationController::animatorForPresenting(ViewController*,
                                                                                       ViewController*) {
    return std::make_shared<Animator>(this, true);
}

std::shared_ptr<TransitionAnimator> AlertPresentationController::animatorForDismissing(ViewController*) {
    return std::make_shared<Animator>(this, false);
}

} // namespace platform
