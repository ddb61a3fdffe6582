/*
 * Runs the top-level surface of the app: the root controller's view at the bottom, one container
 * per presented controller above it, then overlay, input layer and status bar. Presenting and
 * dismissing share one shape: links and layers are updated, begin is called on the controllers
 * that change, an animator starts, and the context's callback calls end, settles visibility and
 * closes the transition. While m_transition is set, a new presentation is refused and a dismissal
 * waits in m_queued. Status bar and orientation are worked out from the controllers on show.
 */
#include "platform/ui/controller/Window.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Transition.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Font.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QChildEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <xcb/xcb.h>

namespace platform {

namespace {

// The weak pointer empties itself when the key window is destroyed. The constructor tests for
// that, so the next Window built becomes the key window.
QPointer<Window>& keyWindowRef() {
    static QPointer<Window> key;
    return key;
}

// A top-level window that another X client destroys (a tool, or a window manager that
// goes away) closes as if its user had closed it, so that the app does not run on with
// no window: no close request comes in that case, only the window's destruction.
class DestroyedFromOutside : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by a client through SendEvent. It is
        // masked out, so that 0x91 and 0x11 both count as a destroy notice.
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // The id may belong to a child window or to no widget at all, hence both tests. The close
        // is queued because this runs in the middle of event dispatch; returning false lets Qt
        // handle the notice as well.
        if (QWidget* widget = QWidget::find(WId(destroyed->window)); widget && widget->isWindow())
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
};

QMargins rounded(const QMarginsF& m) {
    return QMargins(qRound(m.left()), qRound(m.top()), qRound(m.right()), qRound(m.bottom()));
}

// The phone's status bar: the time on the left, signal and battery on the right.
class StatusBarView : public QWidget {
public:
    explicit StatusBarView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("statusBar"));
        // The bar lies above every screen, so without this it would swallow taps meant for the
        // view under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The time turns when the minute does, as a phone's clock does.
        m_clock.setSingleShot(true);
        m_clock.setTimerType(Qt::PreciseTimer);
        // Each timeout starts a new single shot measured from the wall clock, so small delays do
        // not add up over the hours.
        connect(&m_clock, &QTimer::timeout, this, [this] {
            update();
            scheduleNextMinute();
        });
        scheduleNextMinute();
    }
    QColor color = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(color);
        // The system font, as every text of the app has it.
        p.setFont(Fonts::system(16, FontWeight::Semibold));
        // Content is centred a little below the middle. The time's box is 1.1 times the height,
        // which puts its centre on the same line: for a height of 40 both give 22.
        const double cy = height() * 0.55;
        p.drawText(QRectF(0, 0, width() * 0.34, height() * 1.1), Qt::AlignCenter,
                   QDateTime::currentDateTime().toString(QStringLiteral("H:mm")));
        // Battery.
        const double right = width() - 26;
        // Everything on the right is placed back from one margin. For a width of 390, right is
        // 364: the body spans 339 to 362, the signal bars start at 298 and the arcs centre on 327.
        const QRectF body(right - 25, cy - 6, 23, 12);
        p.setPen(QPen(color, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // A fixed fill, not a reading of the charge: 23 less 2 on the left and 6 on the right
        // leaves 15.
        p.drawRoundedRect(body.adjusted(2, 2, -6, -2), 1.5, 1.5);
        p.drawRoundedRect(QRectF(body.right() + 1, cy - 2, 1.5, 4), 0.7, 0.7);
        // Signal bars.
        const double sx = right - 66;
        for (int i = 0; i < 4; ++i) {
            // Heights are 4, 6.5, 9 and 11.5. Taking h off the common foot at cy + 5 makes the
            // bars grow upwards.
            const double h = 4 + i * 2.5;
            p.drawRoundedRect(QRectF(sx + i * 5, cy + 5 - h, 3, h), 1, 1);
        }
        // Wi-Fi arcs.
        QPen arc(color, 2);
        arc.setCapStyle(Qt::RoundCap);
        p.setPen(arc);
        p.setBrush(Qt::NoBrush);
        const QPointF c(right - 37, cy + 5);
        for (int i = 1; i <= 3; ++i) {
            const double r = i * 3.5;
            // Qt counts arc angles in sixteenths of a degree: the arc starts at 45 degrees and
            // sweeps 90, a quarter circle facing up.
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
        }
    }

private:
    void scheduleNextMinute() {
        // At 45 seconds past the minute the remainder is 45000, so the wait is 15000 + 20 ms. The
        // extra 20 lands just after the turn, when the repaint already reads the new minute.
        const qint64 intoMinute = QDateTime::currentMSecsSinceEpoch() % 60000;
        m_clock.start(int(60000 - intoMinute) + 20);
    }

    QTimer m_clock{this};
};

// The standard presentation transitions: the new screen rises from the bottom edge, or
// fades in; dismissal reverses them.
class StandardPresentationAnimator : public TransitionAnimator {
public:
    StandardPresentationAnimator(ModalTransitionStyle style, bool presenting)
        : m_style(style), m_presenting(presenting) {}

    int transitionDuration(const TransitionContext&) const override { return m_presenting ? 400 : 350; }

    void animateTransition(TransitionContext& context) override {
        // The arriving view moves in a presentation, the leaving one in a dismissal; the other
        // stays put. With nothing to move the context is completed all the same, because the
        // window closes its transition from that callback.
        QWidget* moving = m_presenting ? context.toView() : context.fromView();
        if (!moving) {
            context.completeTransition(true);
            return;
        }
        const QRect rest = moving->geometry();
        const int height = context.containerView() ? context.containerView()->height() : rest.height();
        auto* view = qobject_cast<View*>(moving);
        const bool cover = m_style == ModalTransitionStyle::CoverVertical;
        // The view may be destroyed while the animation runs, hence the guard. ctx is a bare
        // pointer and relies on the window's m_transition, which holds the context until the
        // callback has run.
        QPointer<QWidget> guard(moving);
        TransitionContext* ctx = &context;
        const bool presenting = m_presenting;
        runTransition(
            context.containerView(), transitionDuration(context),
            QEasingCurve(presenting ? QEasingCurve::OutCubic : QEasingCurve::InOutCubic),
            [=](double t) {
                if (!guard)
                    return;
                // shown is the part of the way in. A dismissal at t = 0.25 gives 0.75, so with a
                // height of 800 a covering view sits 200 below its resting place.
                const double shown = presenting ? t : 1 - t;
                if (cover)
                    guard->move(rest.x(), rest.y() + qRound((1 - shown) * height));
                else if (view)
                    view->setAlpha(shown);
            },
            [=] {
                // A dismissed view is put back at its resting place and full alpha, so that its
                // controller can be presented again.
                if (guard && !presenting) {
                    guard->move(rest.topLeft());
                    if (view)
                        view->setAlpha(1);
                }
                ctx->completeTransition(true);
            });
    }

private:
    ModalTransitionStyle m_style;
    bool m_presenting;
};

} // namespace

// A presentation or dismissal in progress.
struct Window::Transition {
    // Both are held for the length of the transition. The animator is null when the change is not
    // animated.
    std::shared_ptr<TransitionContext> context;
    std::shared_ptr<TransitionAnimator> animator;
};

Window::Window(QWidget* parent) : View(parent) {
    // One filter serves all windows: the statics are initialised once, so the comma expression
    // installs it with the first Window and is skipped for later ones.
    static DestroyedFromOutside destroyedFromOutside;
    static const bool filtering = (qApp->installNativeEventFilter(&destroyedFromOutside), true);
    Q_UNUSED(filtering);
    setObjectName(QStringLiteral("window"));
    setBackgroundColor(Qt::black);
    setWindowTitle(DeviceProfile::current().appName);
    m_statusBar = new StatusBarView(this);
    m_overlay = new OverlayLayer(this);
    m_overlay->setObjectName(QStringLiteral("overlayLayer"));
    m_inputLayer = new OverlayLayer(this);
    m_inputLayer->setObjectName(QStringLiteral("inputViewLayer"));
    raiseTopLayers();
    m_orientation = DeviceProfile::current().landscape ? InterfaceOrientation::LandscapeRight
                                                       : InterfaceOrientation::Portrait;
    applyProfileSize();
    if (!keyWindowRef())
        keyWindowRef() = this;
}

Window::~Window() {
    // The keyboard hears of it first, while the screens still stand. The transition goes next,
    // ahead of the controllers its context was built with.
    Keyboard::shared().windowClosing(this);
    m_transition.reset();
    // Presented controllers first, then the root, while their views still exist.
    if (m_root) {
        ViewController::Ptr presented = std::exchange(m_root->m_presented, nullptr);
        presented.reset();
    }
    m_root.reset();
}

Window* Window::keyWindow() { return keyWindowRef(); }

void Window::makeKey() { keyWindowRef() = this; }

void Window::makeKeyAndVisible() {
    makeKey();
    show();
    activateWindow();
}

void Window::applyProfileSize() {
    const DeviceProfile& profile = DeviceProfile::current();
    setFixedSize(profile.screenSize.toSize());
    setSafeAreaInsets(rounded(profile.safeArea));
    // Layout is done at once, not on a later turn, so that the screens already have the new size
    // when the call returns.
    setNeedsLayout();
    layoutIfNeeded();
}

QWidget* Window::statusBarView() const { return m_statusBar; }

bool Window::isStatusBarHidden() const {
    return m_statusBar->isHidden();
}

void Window::raiseTopLayers() {
    // Each raise goes above the one before, so this list is the stacking order from low to high.
    // The null test covers calls made while the constructor is still creating the layers.
    for (QWidget* top : {static_cast<QWidget*>(m_overlay), static_cast<QWidget*>(m_inputLayer), m_statusBar}) {
        if (top)
            top->raise();
    }
}

bool Window::event(QEvent* event) {
    // Qt stacks a new child above its siblings, so a presentation container would cover the
    // overlay and the status bar until they are raised again.
    if (event->type() == QEvent::ChildAdded && m_statusBar) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child != m_statusBar && child != m_overlay && child != m_inputLayer)
            raiseTopLayers();
    }
    return View::event(event);
}

// Finds the screen whose view holds the widget. The view itself counts too and needs its own
// comparison, since isAncestorOf is false for a widget and itself. A widget in the overlay or
// input layer belongs to no screen and gives null.
View* Window::screenViewOf(const QWidget* widget) const {
    if (!widget || !isAncestorOf(widget))
        return nullptr;
    if (m_root && m_root->viewIfLoaded() && m_root->viewIfLoaded()->isAncestorOf(widget))
        return m_root->viewIfLoaded();
    if (m_root && m_root->viewIfLoaded() == widget)
        return m_root->viewIfLoaded();
    for (const Layer& layer : m_layers) {
        if (!layer.presented)
            continue;
        View* v = layer.presented->viewIfLoaded();
        if (v && (v == widget || v->isAncestorOf(widget)))
            return v;
    }
    return nullptr;
}

void Window::layoutSubviews() {
    const QRect all = rect();
    // A screen lifted out of the way of an input view stays lifted.
    const Keyboard& keyboard = Keyboard::shared();
    if (m_root && m_root->isViewLoaded() && m_root->viewIfLoaded()->parentWidget() == this) {
        View* rootView = m_root->viewIfLoaded();
        // The view is moved, not resized: a lift of 120 puts its top at -120. The parent test
        // above leaves a root view alone while it sits in some other widget.
        rootView->setGeometry(all.translated(0, -keyboard.liftOf(rootView)));
    }
    for (const Layer& layer : std::as_const(m_layers)) {
        if (!layer.container)
            continue;
        layer.container->setGeometry(all);
        // A presented view rests filling its layer (a transition may be moving it).
        if (!m_transition && layer.presented && layer.presented->viewIfLoaded()) {
            View* presentedView = layer.presented->viewIfLoaded();
            presentedView->setGeometry(layer.container->rect().translated(0, -keyboard.liftOf(presentedView)));
        }
    }
    m_overlay->setGeometry(all);
    m_inputLayer->setGeometry(all);
    const int statusHeight = qRound(DeviceProfile::current().statusBarHeight);
    m_statusBar->setGeometry(0, 0, width(), statusHeight);
    raiseTopLayers();
}

void Window::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // A root set before the window was visible gets its appearance hooks here, since
    // setRootViewController sends them just for a visible window. For a root that has already
    // appeared both calls do nothing.
    if (m_root) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
    updateStatusBarAppearance();
}

void Window::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (m_root) {
        m_root->beginAppearanceTransition(false, false);
        m_root->endAppearanceTransition();
    }
}

// ---- root --------------------------------------------------------------------------------

void Window::setRootViewController(const ViewController::Ptr& controller) {
    if (m_root == controller)
        return;
    // This reference keeps the old root alive until its last hook has run, after m_root has moved
    // on.
    ViewController::Ptr old = m_root;
    if (old) {
        // What the old root presented goes away without animation, top first.
        QList<ViewController*> chain;
        for (ViewController* c = old->m_presented.get(); c; c = c->m_presented.get())
            chain.prepend(c);
        for (ViewController* c : std::as_const(chain)) {
            c->beginAppearanceTransition(false, false);
            c->endAppearanceTransition();
        }
        while (!m_layers.isEmpty())
            removeLayer(int(m_layers.size()) - 1);
        if (old->m_presented) {
            old->m_presented->m_presenting = nullptr;
            old->m_presented.reset();
        }
        if (isVisible())
            old->beginAppearanceTransition(false, false);
    }
    // On a visible window both begin calls come before both end calls. The hooks run as old
    // will-disappear, new will-appear, old did-disappear, new did-appear, with the views exchanged
    // in between.
    m_root = controller;
    if (controller) {
        View* v = controller->view();
        insertSubview(v, 0);
        v->setGeometry(rect());
        v->show();
        if (isVisible())
            controller->beginAppearanceTransition(true, false);
    }
    if (old) {
        // The view is detached because a child widget is deleted with its parent, while the old
        // controller may be held elsewhere and shown again with this view.
        if (View* v = old->viewIfLoaded(); v && v->parentWidget() == this) {
            v->hide();
            v->setParent(nullptr);
        }
        old->endAppearanceTransition();
    }
    if (controller && isVisible()) {
        controller->endAppearanceTransition();
        orientFor(controller.get());
    }
    raiseTopLayers();
    updateStatusBarAppearance();
}

ViewController* Window::topPresentedViewController() const {
    ViewController* c = m_root.get();
    while (c && c->m_presented)
        c = c->m_presented.get();
    return c;
}

// Offers the back to the top presented screen first, then to the navigation controller around the
// top-most screen, which needs at least two controllers to have something to pop. False means
// nobody took it, also during a transition, and keyPressEvent then passes the key on.
bool Window::performBack() {
    if (isPresentationTransitioning())
        return false;
    if (ViewController* presented = topPresentedViewController(); presented && presented != m_root.get()
        && presented->handleBackPress())
        return true;
    ViewController* top = topMostViewController();
    NavigationController* navigation = top ? top->navigationController() : nullptr;
    if (!navigation || navigation->viewControllers().size() < 2)
        return false;
    navigation->backButtonTapped();
    return true;
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    // Arrow keys can carry the keypad modifier, so it is left out of the comparison; other extra
    // modifiers still rule the shortcut out.
    const bool altLeft = event->key() == Qt::Key_Left && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if ((escape || altLeft) && performBack()) {
        event->accept();
        return;
    }
    View::keyPressEvent(event);
}

// Goes down through containers to the screen in front. Say the root is a tab bar controller
// holding a navigation controller with A on top, and the root presents P: the walk reaches A,
// whose presentedViewController() climbs to the root and finds P, and the walk goes on from there.
// A container with nothing selected ends it with null.
ViewController* Window::topMostViewController() const {
    ViewController* c = m_root.get();
    while (c) {
        if (auto* tab = qobject_cast<TabBarController*>(c)) {
            c = tab->selectedViewController();
            continue;
        }
        if (auto* nav = qobject_cast<NavigationController*>(c)) {
            c = nav->topViewController();
            continue;
        }
        if (ViewController* presented = c->presentedViewController()) {
            c = presented;
            continue;
        }
        break;
    }
    return c;
}

// ---- orientation and status bar --------------------------------------------------------------

void Window::setInterfaceOrientation(InterfaceOrientation orientation) {
    if (orientation == InterfaceOrientation::Unknown || orientation == m_orientation)
        return;
    // Only a change between portrait and landscape swaps the screen's sides. From LandscapeLeft to
    // LandscapeRight the size stays, and just the status bar and the signal follow.
    const bool turn = isLandscape(orientation) != isLandscape(m_orientation);
    m_orientation = orientation;
    if (turn) {
        DeviceProfile::setCurrent(DeviceProfile::current().rotated());
        applyProfileSize();
    }
    updateStatusBarAppearance();
    emit orientationChanged(orientation);
}

void Window::orientFor(ViewController* controller) {
    if (!controller)
        return;
    // Does nothing if the current orientation is allowed. If the preferred one is outside the
    // mask, the first allowed one in the list is taken: with LandscapeLeft alone allowed and
    // Portrait preferred, the loop passes Portrait and LandscapeRight and stops at LandscapeLeft.
    // An empty mask leaves the window as it is.
    const int mask = controller->supportedInterfaceOrientations();
    if (mask & orientationMaskOf(m_orientation))
        return;
    InterfaceOrientation wanted = controller->preferredInterfaceOrientationForPresentation();
    if (!(mask & orientationMaskOf(wanted))) {
        for (InterfaceOrientation o : {InterfaceOrientation::Portrait, InterfaceOrientation::LandscapeRight,
                                       InterfaceOrientation::LandscapeLeft, InterfaceOrientation::PortraitUpsideDown}) {
            if (mask & orientationMaskOf(o)) {
                wanted = o;
                break;
            }
        }
    }
    if (mask & orientationMaskOf(wanted))
        setInterfaceOrientation(wanted);
}

ViewController* Window::statusBarController() const {
    ViewController* c = m_root.get();
    if (!c)
        return nullptr;
    // The top-most presented screen that covers the screen, or captures the status bar.
    for (ViewController* p = c->m_presented.get(); p; p = p->m_presented.get()) {
        // A screen on its way out no longer decides, so the bar takes the look of the screen below
        // as the dismissal starts. A see-through screen is merely skipped, as one above it may
        // still decide.
        if (p->m_beingDismissed)
            break;
        if (p->modalPresentationStyle() == ModalPresentationStyle::FullScreen
            || p->modalPresentationCapturesStatusBarAppearance())
            c = p;
    }
    // Containers pass the question down until a controller names no child.
    while (ViewController* child = c->childViewControllerForStatusBarStyle())
        c = child;
    return c;
}

void Window::updateStatusBarAppearance() {
    ViewController* c = statusBarController();
    const StatusBarStyle style = c ? c->preferredStatusBarStyle() : StatusBarStyle::Default;
    const bool hiddenByScreen = c && c->prefersStatusBarHidden();
    m_statusBarStyle = style;
    m_statusBarHiddenByScreen = hiddenByScreen;
    // The cast holds because the constructor stores a StatusBarView here.
    auto* bar = static_cast<StatusBarView*>(m_statusBar);
    bar->color = style == StatusBarStyle::LightContent ? Qt::white : Qt::black;
    // The screen's wish and the view's are kept apart, so that lifting one does not undo the
    // other. A profile with a bar height of 0 shows no bar at all.
    bar->setVisible(!hiddenByScreen && !m_statusBarHiddenByView && DeviceProfile::current().statusBarHeight > 0);
    bar->update();
    raiseTopLayers();
}

void Window::setStatusBarHiddenByView(bool hidden) {
    m_statusBarHiddenByView = hidden;
    updateStatusBarAppearance();
}

// ---- presentation ------------------------------------------------------------------------------

int Window::layerIndexOf(const ViewController* presented) const {
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i).presented == presented)
            return i;
    }
    return -1;
}

void Window::updateLayerVisibility() {
    // Finds the highest covering layer and hides what lies below it. With the flags true, false,
    // true, false it is 2: layers 2 and 3 are shown, layers 0 and 1 and the root are hidden.
    // Without a covering layer it stays -1 and everything is shown.
    int covering = -1;
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i).covering)
            covering = i;
    }
    if (m_root && m_root->viewIfLoaded())
        m_root->viewIfLoaded()->setVisible(covering < 0);
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i).container)
            m_layers.at(i).container->setVisible(i >= covering);
    }
}

void Window::removeLayer(int index) {
    // The layer is copied out of the list before its widgets are touched. Its view is detached so
    // that it does not die with the container; the controller disposes of it.
    Layer layer = m_layers.takeAt(index);
    if (layer.presented) {
        if (View* v = layer.presented->viewIfLoaded(); v && layer.container && layer.container->isAncestorOf(v)) {
            v->hide();
            v->setParent(nullptr);
        }
    }
    if (layer.container) {
        layer.container->hide();
        layer.container->deleteLater();
    }
}

std::shared_ptr<TransitionAnimator> Window::standardAnimator(ModalTransitionStyle style, bool presenting) const {
    return std::make_shared<StandardPresentationAnimator>(style, presenting);
}

bool Window::present(ViewController* presenter, const ViewController::Ptr& controller, bool animated,
                     std::function<void()> completion) {
    const QString names = QStringLiteral("%1 on %2").arg(controller->metaObject()->className(),
                                                         presenter->metaObject()->className());
    // The checks come before any change, so a refusal leaves links and layers as they were and
    // does not run the completion.
    if (m_transition) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Attempt to present %1 while a presentation is in progress").arg(names));
        return false;
    }
    if (presenter->m_presented) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Attempt to present %1 which is already presenting %3")
                                            .arg(names, presenter->m_presented->metaObject()->className()));
        return false;
    }
    // The presenter must be the root or own a layer here; the root is tested apart because it has
    // no layer.
    if (presenter != m_root.get() && layerIndexOf(presenter) < 0) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Attempt to present %1 whose view is not on screen").arg(names));
        return false;
    }
    if (controller->m_presenting || controller->m_parent || controller.get() == presenter
        || controller == m_root) {
        Log::warn(QStringLiteral("ui"), QStringLiteral("Attempt to present %1, which is already shown").arg(names));
        return false;
    }

    // The presenter holds the new screen from here on, and the way back is weak. The window turns
    // before the container is made, so rect() below already has the new size.
    presenter->m_presented = controller;
    controller->m_presenting = presenter;
    orientFor(controller.get());

    Layer layer;
    layer.container = new View(this);
    layer.container->setObjectName(QStringLiteral("presentationLayer"));
    layer.container->setGeometry(rect());
    layer.container->show();
    layer.presented = controller.get();
    layer.presenter = presenter;
    layer.style = controller->modalPresentationStyle();
    m_layers.append(layer);
    raiseTopLayers();

    View* v = controller->view();
    layer.container->addSubview(v);
    v->setGeometry(layer.container->rect());
    v->show();

    // The covering flag is set in done, not here: the screen below has to stay visible until the
    // new one has come in over it.
    const bool covers = layer.style == ModalPresentationStyle::FullScreen;
    controller->m_beingPresented = true;
    QPointer<ViewController> presented(controller.get());
    QPointer<ViewController> below(presenter);
    // The screen below is told it will disappear only if it gets covered; under a see-through one
    // it stays appeared and gets no hooks.
    if (covers && below)
        below->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);

    auto done = [this, presented, below, covers, completion = std::move(completion)](bool) {
        if (presented) {
            // Still being presented while its did-appear hook runs.
            presented->endAppearanceTransition();
            presented->m_beingPresented = false;
            // The index is looked up after the hook, which may have changed the layers. The flag
            // goes through m_layers, because the local layer is just a copy.
            const int index = layerIndexOf(presented);
            if (index >= 0)
                m_layers[index].covering = covers;
        }
        if (covers && below)
            below->endAppearanceTransition();
        updateLayerVisibility();
        updateStatusBarAppearance();
        // The transition is closed before the completion runs, so the completion may present again
        // unless a queued dismissal has just begun.
        finishTransition();
        if (completion)
            completion();
    };

    std::shared_ptr<TransitionAnimator> animator;
    if (animated) {
        if (TransitioningDelegate* d = controller->transitioningDelegate())
            animator = d->animatorForPresenting(controller.get(), presenter);
        if (!animator)
            animator = standardAnimator(controller->modalTransitionStyle(), true);
    }
    // m_transition has to be in place before the animator starts, because without animation done
    // runs inside the calls below and closes it.
    m_transition = std::make_unique<Transition>();
    m_transition->animator = animator;
    m_transition->context = std::make_shared<TransitionContext>(layer.container, presenter, controller.get(),
                                                                animated, done);
    updateStatusBarAppearance();
    if (animator)
        animator->animateTransition(*m_transition->context);
    else
        m_transition->context->completeTransition(true);
    return true;
}

bool Window::dismiss(ViewController* presenter, bool animated, std::function<void()> completion) {
    if (m_transition) {
        // One modal transition at a time: this one follows the running one.
        QPointer<ViewController> guard(presenter);
        // True here means accepted, not finished. The presenter is held weakly while it waits; if
        // it is gone by then, the action does nothing and its completion is not run.
        m_queued.append([this, guard, animated, completion]() mutable {
            if (guard)
                dismiss(guard, animated, std::move(completion));
        });
        return true;
    }
    if (!presenter->m_presented)
        return false;
    // If A presents B and B presents C, dismissing from A gives the chain B, C. C is the top, the
    // one that is animated away, and the transition leads straight back to A.
    QList<ViewController*> chain;
    for (ViewController* c = presenter->m_presented.get(); c; c = c->m_presented.get())
        chain.append(c);
    ViewController* top = chain.last();
    const int topIndex = layerIndexOf(top);

    // Screens between the presenter and the top leave at once, without animation; those
    // still on screen (under a see-through top) disappear with it.
    QList<QPointer<ViewController>> between;
    for (ViewController* c : std::as_const(chain)) {
        const int index = layerIndexOf(c);
        if (index >= 0) {
            // The chain stops covering before the animation, so that the presenter's view is
            // already visible behind the leaving screen.
            m_layers[index].covering = false;
            if (c != top && m_layers[index].container)
                m_layers[index].container->hide();
        }
        if (c != top && (c->appearance() == ViewController::Appearance::Appeared
                         || c->appearance() == ViewController::Appearance::Appearing)) {
            c->m_beingDismissed = true;
            between.append(c);
        }
    }
    top->m_beingDismissed = true;
    QPointer<ViewController> leaving(top);
    QPointer<ViewController> back(presenter);
    // A presenter that was covered has disappeared and must appear again. One under a see-through
    // screen never left, so it gets no hooks.
    const bool reappears = presenter->appearance() == ViewController::Appearance::Disappeared
                        || presenter->appearance() == ViewController::Appearance::Disappearing;
    top->beginAppearanceTransition(false, animated);
    for (const auto& c : std::as_const(between)) {
        if (c)
            c->beginAppearanceTransition(false, false);
    }
    if (reappears)
        presenter->beginAppearanceTransition(true, animated);
    updateLayerVisibility();
    // The window turns back for the top-most parent of the presenter before the animation starts,
    // not after it.
    orientFor(presenter->presentationContext());
    updateStatusBarAppearance();

    auto done = [this, leaving, back, reappears, between, completion = std::move(completion)](bool) {
        // The chain above the presenter leaves: layers removed, links cut. The screens
        // are released only after the completion has run.
        QList<ViewController::Ptr> released;
        if (back) {
            // Each link is taken out as the walk goes up, so no controller is left owning the
            // next. The list released holds them instead, which lets their last hooks and the
            // completion still use them.
            ViewController::Ptr next = std::exchange(back->m_presented, nullptr);
            while (next) {
                const int index = layerIndexOf(next.get());
                if (index >= 0)
                    removeLayer(index);
                next->m_presenting = nullptr;
                released.append(next);
                next = std::exchange(next->m_presented, nullptr);
            }
        }
        // The presenter's did-appear comes before the did-disappear of the leaving screens.
        if (reappears && back)
            back->endAppearanceTransition();
        for (const auto& c : between) {
            if (c) {
                c->endAppearanceTransition();
                c->m_beingDismissed = false;
            }
        }
        if (leaving) {
            // Still being dismissed while its did-disappear hook runs.
            leaving->endAppearanceTransition();
            leaving->m_beingDismissed = false;
        }
        updateLayerVisibility();
        updateStatusBarAppearance();
        finishTransition();
        if (completion)
            completion();
        released.clear();
    };

    std::shared_ptr<TransitionAnimator> animator;
    if (animated) {
        // The leaving top screen chooses the animation, through its delegate or its own transition
        // style; the presenter has no say.
        if (TransitioningDelegate* d = top->transitioningDelegate())
            animator = d->animatorForDismissing(top);
        if (!animator)
            animator = standardAnimator(top->modalTransitionStyle(), false);
    }
    // Read from the list and not kept from earlier, as the hooks above have run since. Without a
    // layer the context gets a null container.
    View* container = topIndex >= 0 ? m_layers[topIndex].container.data() : nullptr;
    m_transition = std::make_unique<Transition>();
    m_transition->animator = animator;
    m_transition->context = std::make_shared<TransitionContext>(container, top, presenter, animated, done);
    if (animator)
        animator->animateTransition(*m_transition->context);
    else
        m_transition->context->completeTransition(true);
    return true;
}

void Window::finishTransition() {
    if (!m_transition)
        return;
    // The context may still be on the animator's stack; let it go on the next turn.
    auto finished = std::shared_ptr<Transition>(m_transition.release());
    QTimer::singleShot(0, this, [finished] {});
    // The list is taken out before it is walked: if the first action starts a transition, a second
    // one finds it running and queues itself in the fresh m_queued for the next round.
    const auto queued = std::exchange(m_queued, {});
    for (const auto& action : queued)
        action();
}

} // namespace platform
