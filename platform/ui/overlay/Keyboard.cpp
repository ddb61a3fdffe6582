#include "platform/ui/overlay/Keyboard.h"

#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/TransitionRunner.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

namespace {

int heightOf(const QWidget* view) {
    if (view->testAttribute(Qt::WA_Resized) && view->height() > 0)
        return view->height();
    return std::max(0, view->sizeHint().height());
}

bool contains(const QWidget* outer, const QWidget* inner) {
    return outer && inner && (outer == inner || outer->isAncestorOf(inner));
}

bool takesText(const QWidget* widget) {
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// Qt moves an opaque widget by copying its pixels to the new place and repainting only the
// strip it uncovers; in the input view layer, whose mask follows the view, that strip kept
// copies of the keys while the view slid down. The view is painted afresh while it slides
// (slides may overlap: the view's own state comes back when the last one ends).
constexpr char kSlidesProperty[] = "ovrinKeyboardSlides";
constexpr char kOpaqueProperty[] = "ovrinKeyboardOpaque";

struct SlidePainting {
    QPointer<QWidget> view;
    explicit SlidePainting(QWidget* sliding) : view(sliding) {
        const int slides = sliding->property(kSlidesProperty).toInt();
        if (slides == 0)
            sliding->setProperty(kOpaqueProperty, sliding->testAttribute(Qt::WA_OpaquePaintEvent));
        sliding->setProperty(kSlidesProperty, slides + 1);
        sliding->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    void end() const {
        if (!view)
            return;
        const int slides = view->property(kSlidesProperty).toInt() - 1;
        view->setProperty(kSlidesProperty, std::max(0, slides));
        if (slides <= 0)
            view->setAttribute(Qt::WA_OpaquePaintEvent, view->property(kOpaqueProperty).toBool());
    }
};

} // namespace

Keyboard& Keyboard::shared() {
    static Keyboard* keyboard = new Keyboard;
    return *keyboard;
}

Keyboard::Keyboard() {
    connect(qApp, &QApplication::focusChanged, this, &Keyboard::focusChanged);
}

// ---- input views ----------------------------------------------------------------------

void Keyboard::setInputView(QWidget* responder, QWidget* inputView) {
    if (!responder)
        return;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.responder != responder)
            continue;
        if (e.inputView == inputView)
            return;
        QPointer<QWidget> old = e.inputView;
        if (inputView)
            e.inputView = inputView;
        else
            m_entries.removeAt(i);
        if (old) {
            if (old == m_shownView)
                release(old);
            delete old.data();
        }
        if (responder->hasFocus())
            focusChanged(nullptr, responder);
        return;
    }
    if (!inputView)
        return;
    inputView->hide();
    m_entries.append(Entry{responder, responder, inputView});
    connect(responder, &QObject::destroyed, this, [this](QObject* gone) {
        // The input view goes with its responder.
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).key != gone)
                continue;
            QPointer<QWidget> view = m_entries.at(i).inputView;
            m_entries.removeAt(i);
            if (view && view == m_shownView)
                hide();
            if (view) {
                release(view);
                delete view.data();
            }
        }
    });
    if (responder->hasFocus())
        focusChanged(nullptr, responder);
}

QWidget* Keyboard::inputViewOf(const QWidget* responder) const {
    for (const Entry& e : m_entries) {
        if (e.responder == responder)
            return e.inputView;
    }
    return nullptr;
}

void Keyboard::focusChanged(QWidget*, QWidget* now) {
    // Keys of the input view do not take the focus from the input they type into.
    if (now && m_shownView && contains(m_shownView, now)) {
        if (m_responder)
            m_responder->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* inputView = now ? inputViewOf(now) : nullptr;
    auto* window = now ? qobject_cast<Window*>(now->window()) : nullptr;
    if (inputView && window)
        show(now, inputView, window);
    else if (m_shownView)
        hide();
}

// ---- showing and hiding ------------------------------------------------------------------

void Keyboard::post(const QString& name, const QRect& begin, const QRect& end) {
    NotificationCenter::defaultCenter().post(name, this,
                                             {{kKeyboardFrameBeginUserInfoKey, begin},
                                              {kKeyboardFrameEndUserInfoKey, end},
                                              {kKeyboardAnimationDurationUserInfoKey,
                                               effectiveDuration(kAnimationMs) / 1000.0}});
}

void Keyboard::release(QWidget* inputView) {
    if (!inputView || !inputView->parentWidget())
        return;
    inputView->hide();
    inputView->setParent(nullptr);
}

void Keyboard::show(QWidget* responder, QWidget* inputView, Window* window) {
    m_responder = responder;
    if (m_shownView == inputView && m_window == window) {
        avoid();
        return;
    }
    const bool wasShown = m_shownView != nullptr;
    if (m_shownView && m_shownView != inputView)
        release(m_shownView);
    if (m_window && m_window != window && m_lifted) {
        liftTo(m_lifted, 0);
    }
    m_window = window;
    m_shownView = inputView;
    const int generation = ++m_generation;

    const int w = window->width();
    const int h = heightOf(inputView);
    const QRect hidden(0, window->height(), w, h);
    const QRect begin = wasShown ? m_frame : hidden;
    const QRect end(0, window->height() - h, w, h);
    m_frame = end;

    OverlayLayer* layer = window->inputViewLayer();
    inputView->setParent(layer);
    inputView->setGeometry(wasShown ? end : hidden);
    inputView->show();

    post(kKeyboardWillChangeFrameNotification, begin, end);
    post(kKeyboardWillShowNotification, begin, end);
    avoid();

    QPointer<QWidget> view(inputView);
    const int from = inputView->y();
    const SlidePainting painting(inputView);
    runTransition(
        inputView, wasShown ? 0 : kAnimationMs, QEasingCurve(QEasingCurve::OutCubic),
        [this, view, from, end, generation](double t) {
            if (view && generation == m_generation)
                view->move(end.x(), qRound(from + (end.y() - from) * t));
        },
        [this, generation, begin, end, painting] {
            painting.end();
            if (generation != m_generation)
                return;
            post(kKeyboardDidChangeFrameNotification, begin, end);
            post(kKeyboardDidShowNotification, begin, end);
        });
}

void Keyboard::hide() {
    QPointer<QWidget> view = m_shownView;
    if (!view)
        return;
    const QRect begin = m_frame;
    const int bottom = m_window ? m_window->height() : begin.bottom() + 1;
    const QRect end(begin.x(), bottom, begin.width(), begin.height());
    m_shownView = nullptr;
    m_responder = nullptr;
    m_frame = QRect();
    const int generation = ++m_generation;

    post(kKeyboardWillChangeFrameNotification, begin, end);
    post(kKeyboardWillHideNotification, begin, end);
    if (m_lifted)
        liftTo(m_lifted, 0);

    const int from = view->y();
    const SlidePainting painting(view);
    runTransition(
        view, kAnimationMs, QEasingCurve(QEasingCurve::InOutCubic),
        [this, view, from, end, generation](double t) {
            if (view && generation == m_generation)
                view->move(end.x(), qRound(from + (end.y() - from) * t));
        },
        [this, view, generation, begin, end, painting] {
            painting.end();
            if (view && view != m_shownView)
                release(view);
            if (generation != m_generation)
                return;
            post(kKeyboardDidChangeFrameNotification, begin, end);
            post(kKeyboardDidHideNotification, begin, end);
        });
}

void Keyboard::windowClosing(Window* window) {
    if (!window || window != m_window)
        return;
    if (m_shownView)
        release(m_shownView);
    m_shownView = nullptr;
    m_responder = nullptr;
    m_frame = QRect();
    m_lifted = nullptr;
    m_lift = 0;
    m_window = nullptr;
    ++m_generation;
}

// ---- avoidance ------------------------------------------------------------------------------

void Keyboard::setAvoidanceEnabled(bool enabled) {
    m_avoidance = enabled;
    avoid();
}

void Keyboard::setDistanceFromKeyboard(int points) {
    m_distance = std::max(0, points);
    avoid();
}

void Keyboard::excludeFromAvoidance(QWidget* screenView) {
    m_excluded.removeAll(nullptr);
    if (screenView && !m_excluded.contains(screenView))
        m_excluded.append(screenView);
}

bool Keyboard::isExcludedFromAvoidance(const QWidget* screenView) const {
    for (const auto& w : m_excluded) {
        if (w == screenView)
            return true;
    }
    return false;
}

void Keyboard::avoid() {
    QWidget* screen = nullptr;
    int lift = 0;
    if (m_avoidance && m_responder && m_window && m_shownView) {
        screen = m_window->screenViewOf(m_responder);
        if (screen && !isExcludedFromAvoidance(screen)) {
            // Where the input lies with the screen at rest.
            const int top = m_responder->mapTo(m_window, QPoint(0, 0)).y() - screen->y();
            const int bottom = top + m_responder->height();
            const int needed = bottom + m_distance - m_frame.top();
            const int ceiling = std::max(0, top - m_window->safeAreaInsets().top());
            lift = std::clamp(needed, 0, ceiling);
        } else {
            screen = nullptr;
        }
    }
    if (m_lifted && m_lifted != screen)
        liftTo(m_lifted, 0);
    if (screen)
        liftTo(screen, lift);
}

void Keyboard::liftTo(QWidget* screenView, int lift) {
    if (!screenView)
        return;
    m_lifted = lift > 0 ? screenView : nullptr;
    m_lift = lift;
    const int generation = ++m_liftGeneration;
    QPointer<QWidget> view(screenView);
    const int from = screenView->y();
    const int to = -lift;
    if (from == to)
        return;
    // A newer lift takes over from one still running.
    runTransition(view, kAnimationMs, QEasingCurve(QEasingCurve::OutCubic), [this, view, from, to, generation](double t) {
        if (view && generation == m_liftGeneration)
            view->move(view->x(), qRound(from + (to - from) * t));
    }, {});
}

// ---- touches outside --------------------------------------------------------------------------

void Keyboard::setResignsOnTouchOutside(bool resigns) {
    if (m_resignOutside == resigns)
        return;
    m_resignOutside = resigns;
    if (resigns)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return false;
    QWidget* focus = QApplication::focusWidget();
    auto* target = static_cast<QWidget*>(watched);
    if (!takesText(focus) || contains(focus, target) || contains(m_shownView, target))
        return false;
    // A touch on another input moves the editing there instead.
    if (takesText(target) || takesText(target->focusProxy()))
        return false;
    // As on the phone, a touch on a control (a button, a switch) is no touch outside: the
    // control acts and the editing goes on (an emoji button swaps the field's keyboard).
    for (const QWidget* up = target; up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const Control*>(up))
            return false;
    }
    focus->clearFocus();
    return false;
}

} // namespace platform
