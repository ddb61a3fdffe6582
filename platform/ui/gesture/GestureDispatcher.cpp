/*
 * Filters the application's mouse, wheel and native gesture events, offers them to the recognizers
 * on the widget hit and its ancestors, and decides which gestures may run. A left press opens a
 * sequence whose participants receive the moves and the release, until endSequence() resets them,
 * fails them or parks them in m_waiting. State requests enter through requestState() and end in
 * accept() or fail(), both of which run resolveWaiting() for requests held back by another
 * recognizer. Signals and delegates may destroy recognizers, hence the QPointer guards and list
 * copies.
 */
#include "platform/ui/gesture/GestureDispatcher.h"

#include "platform/ui/view/Control.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>

namespace platform {

using State = GestureRecognizer::State;

GestureDispatcher& GestureDispatcher::shared() {
    // Allocated once and never deleted, so it can still be reached while other static objects are
    // destroyed at exit.
    static GestureDispatcher* dispatcher = new GestureDispatcher;
    return *dispatcher;
}

GestureDispatcher::GestureDispatcher() = default;

quint64 GestureDispatcher::now() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Never zero, so that a time of 0 can mean "none given".
    return quint64(clock.elapsed()) + 1;
}

quint64 GestureDispatcher::timeOf(const QInputEvent* event) {
    return event->timestamp() ? event->timestamp() : now();
}

void GestureDispatcher::attach(GestureRecognizer* recognizer, QWidget* view) {
    // Without an application object the recognizer is still registered, and a later attach()
    // installs the filter.
    if (!m_installed && qApp) {
        qApp->installEventFilter(this);
        m_installed = true;
    }
    auto& list = m_byView[view];
    if (!list.contains(recognizer))
        list.append(recognizer);
}

void GestureDispatcher::detach(GestureRecognizer* recognizer, QWidget* view) {
    auto it = m_byView.find(view);
    if (it != m_byView.end()) {
        it->removeAll(recognizer);
        // Also drops entries whose recognizer has been destroyed, so that the view's key can go
        // once no live one is left.
        it->removeAll(nullptr);
        if (it->isEmpty())
            m_byView.erase(it);
    }
    m_participants.removeAll(recognizer);
    m_waiting.removeAll(recognizer);
}

QList<GestureRecognizer*> GestureDispatcher::recognizersOf(const QWidget* view) const {
    QList<GestureRecognizer*> result;
    // value() returns an empty list for an unknown view without adding an entry to the map.
    for (const auto& r : m_byView.value(view)) {
        if (r)
            result.append(r);
    }
    return result;
}

QList<GestureRecognizer*> GestureDispatcher::activeRecognizers() const {
    QList<GestureRecognizer*> result;
    if (!m_active)
        return result;
    for (const auto& r : m_participants) {
        if (r)
            result.append(r);
    }
    return result;
}

bool GestureDispatcher::isControl(const QWidget* widget) {
    // Our buttons, switches and text inputs all derive from Control.
    return qobject_cast<const Control*>(widget) || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}

void GestureDispatcher::touchStillTracked(const QPointF& global, const std::function<void(GestureRecognizer*)>& touch) {
    // A copy: a recognizer may end the sequence or be destroyed while it is told.
    const QList<QPointer<GestureRecognizer>> participants = m_participants;
    for (const auto& r : participants) {
        // A recognizer whose request is held is still Possible, so it goes on receiving touches.
        if (!r || r->m_state == State::Failed || r->m_state == State::Ended || r->m_state == State::Cancelled)
            continue;
        r->m_location = global;
        touch(r);
    }
}

bool GestureDispatcher::isActive(const GestureRecognizer* r) {
    return r->m_state == State::Began || r->m_state == State::Changed;
}

// One delegate's consent is enough; each is asked with its own recognizer as the first argument.
bool GestureDispatcher::simultaneous(GestureRecognizer* a, GestureRecognizer* b) {
    GestureRecognizerDelegate* da = a->delegate();
    GestureRecognizerDelegate* db = b->delegate();
    return (da && da->gestureShouldRecognizeSimultaneously(*a, *b))
        || (db && db->gestureShouldRecognizeSimultaneously(*b, *a));
}

// The waiting list counts even during a sequence, since it can hold recognizers left from earlier
// touches. One that is in both lists is returned once.
QList<GestureRecognizer*> GestureDispatcher::competitors(const GestureRecognizer* recognizer) const {
    QList<GestureRecognizer*> result;
    auto add = [&](const QList<QPointer<GestureRecognizer>>& list) {
        for (const auto& r : list) {
            if (r && r != recognizer && !result.contains(r.data()))
                result.append(r);
        }
    };
    if (m_active)
        add(m_participants);
    add(m_waiting);
    return result;
}

// ---- state changes -----------------------------------------------------------------

void GestureDispatcher::requestState(GestureRecognizer* r, State state) {
    QPointer<GestureRecognizer> guard(r);
    switch (state) {
    case State::Possible:
        r->reset();
        return;
    case State::Failed:
        fail(r);
        return;
    case State::Began:
    case State::Ended:
        if (r->m_state == State::Possible) {
            // A request already held keeps its place; asking again changes nothing.
            if (!r->m_enabled || r->m_pendingState != State::Possible)
                return;
            // Waits while a recognizer it requires to fail may still recognise.
            bool waiting = false;
            for (const auto& other : std::as_const(r->m_requiredToFail)) {
                if (!other)
                    continue;
                if (isActive(other) || other->m_state == State::Ended) {
                    fail(r);
                    return;
                }
                // An idle recognizer is Possible too, but with no touch to decide on it would
                // never fail, so it must not hold others back. For instance, a single tap that
                // requires a double tap to fail is held after the first release, as the double tap
                // is then still tracked.
                const bool tracked = (m_active && m_participants.contains(other)) || m_waiting.contains(other);
                if (other->m_state == State::Possible && tracked)
                    waiting = true;
            }
            if (waiting) {
                r->m_pendingState = state;
                if (!m_waiting.contains(r))
                    m_waiting.append(r);
                return;
            }
            accept(r, state);
            return;
        }
        // An active gesture ends directly: the delegate and the competitors were already consulted
        // when it began.
        if (state == State::Ended && isActive(r)) {
            r->m_state = State::Ended;
            emit r->action();
            if (guard)
                finish(r);
        }
        return;
    case State::Changed:
        // Ignored before the gesture has begun, so a held recognizer reports no changes.
        if (isActive(r)) {
            r->m_state = State::Changed;
            emit r->action();
        }
        return;
    case State::Cancelled:
        if (isActive(r)) {
            r->m_state = State::Cancelled;
            emit r->action();
            if (guard)
                finish(r);
        } else if (r->m_state == State::Possible) {
            // Nothing was reported yet, so this becomes a plain failure without an action signal.
            fail(r);
        }
        return;
    }
}

// Returns false when the delegate refuses, a competitor has already won or the recognizer is
// destroyed on the way. State must be Began or Ended.
bool GestureDispatcher::accept(GestureRecognizer* r, State state) {
    QPointer<GestureRecognizer> guard(r);
    if (GestureRecognizerDelegate* d = r->delegate(); d && !d->gestureShouldBegin(*r)) {
        if (guard)
            fail(r);
        return false;
    }
    if (!guard)
        return false;
    const QList<GestureRecognizer*> others = competitors(r);
    for (GestureRecognizer* other : others) {
        // The first one recognised wins; an Ended competitor still counts because its state is
        // kept until the sequence is over.
        if ((isActive(other) || other->m_state == State::Ended) && !simultaneous(r, other)) {
            fail(r);
            return false;
        }
    }
    r->m_pendingState = State::Possible;
    m_waiting.removeAll(r);
    // Set before the others are failed: each fail() runs resolveWaiting(), which must already see
    // this one as recognised, or a recognizer requiring it to fail could be accepted.
    r->m_state = state;
    // Those that cannot run together with it give up.
    QList<QPointer<GestureRecognizer>> excluded;
    for (GestureRecognizer* other : others) {
        if (other->m_state == State::Possible && !simultaneous(r, other))
            excluded.append(other);
    }
    for (const auto& other : excluded) {
        if (other)
            fail(other);
    }
    if (!guard)
        return false;
    // A held gesture accepted after its sequence has ended leaves the widget alone. Within the
    // sequence, the widget's press is ended before the action handlers run.
    if (r->m_cancelsTouches && m_active && m_participants.contains(r))
        cancelTouchedWidget();
    emit r->action();
    if (guard && state == State::Ended)
        finish(r);
    resolveWaiting();
    return true;
}

void GestureDispatcher::fail(GestureRecognizer* r) {
    if (isActive(r)) {
        // An active gesture that cannot go on is cancelled.
        r->m_state = State::Cancelled;
        emit r->action();
    }
    // A repeated failure stops here, which also keeps fail() and resolveWaiting() from calling
    // each other endlessly over the same recognizer.
    if (!m_waiting.contains(r) && r->m_state == State::Failed)
        return;
    r->m_state = State::Failed;
    r->m_pendingState = State::Possible;
    m_waiting.removeAll(r);
    // During a sequence the Failed state stays, so that touchStillTracked() skips the recognizer
    // for the rest of the touch; endSequence() resets it.
    if (!(m_active && m_participants.contains(r)))
        r->reset();
    resolveWaiting();
}

// Within a sequence the final state is left in place for competitors and dependents to see;
// endSequence() does the reset then.
void GestureDispatcher::finish(GestureRecognizer* r) {
    if (!(m_active && m_participants.contains(r)))
        r->reset();
}

void GestureDispatcher::resolveWaiting() {
    static bool resolving = false;
    static bool again = false;
    // accept() and fail() call back into this method. A nested call just asks the outer loop for
    // another round, so the list is worked through at one level.
    if (resolving) {
        again = true;
        return;
    }
    resolving = true;
    do {
        again = false;
        const QList<QPointer<GestureRecognizer>> waiting = m_waiting;
        for (const auto& w : waiting) {
            // Entries without a pending state hold no request; they are parked between touches,
            // like a double tap after its first tap.
            if (!w || w->m_pendingState == State::Possible)
                continue;
            bool recognized = false, pending = false;
            for (const auto& other : std::as_const(w->m_requiredToFail)) {
                if (!other)
                    continue;
                if (isActive(other) || other->m_state == State::Ended)
                    recognized = true;
                else if (other->m_state == State::Possible
                         && ((m_active && m_participants.contains(other)) || m_waiting.contains(other)))
                    pending = true;
            }
            if (recognized) {
                fail(w);
                // The failure may have changed the list and other states, so the snapshot is
                // dropped and the scan starts over.
                again = true;
                break;
            }
            if (!pending) {
                const State state = w->m_pendingState;
                // Cleared before accept() so that the request is no longer held while delegates
                // and handlers run.
                w->m_pendingState = State::Possible;
                m_waiting.removeAll(w);
                accept(w, state);
                again = true;
                break;
            }
        }
    } while (again);
    resolving = false;
}

// ---- touch sequences ---------------------------------------------------------------

bool GestureDispatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::NativeGesture:
        break;
    default:
        return false;
    }
    // The release made up by cancelTouchedWidget() must reach its widget; handled here, it would
    // end the running sequence.
    if (m_cancellingTarget || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (m_active)
            return m_swallowing;   // the same press passed on to a parent, or another button
        if (me->button() != Qt::LeftButton)
            return false;
        return mousePress(widget, me);
    }
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_active || me->button() != Qt::LeftButton)
            return false;
        return mouseRelease(me);
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        const quint64 time = timeOf(we);
        // Vertical scrolling takes precedence; the horizontal delta is used when the vertical one
        // is 0.
        const double delta = we->angleDelta().y() ? we->angleDelta().y() : we->angleDelta().x();
        // Qt passes an unaccepted wheel event on to the parents and the filter sees it again,
        // although the loop below has already walked all ancestors.
        if (time == m_lastWheelTime && we->globalPosition() == m_lastWheelGlobal && delta == m_lastWheelDelta)
            return false;   // already offered when it reached the first widget
        m_lastWheelTime = time;
        m_lastWheelGlobal = we->globalPosition();
        m_lastWheelDelta = delta;
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            for (GestureRecognizer* r : recognizersOf(w)) {
                if (r->m_enabled && r->wheel(we->globalPosition(), delta, we->modifiers(), time))
                    return true;
            }
        }
        return false;
    }
    case QEvent::NativeGesture: {
        auto* ge = static_cast<QNativeGestureEvent*>(event);
        GestureRecognizer::ZoomPhase phase;
        switch (ge->gestureType()) {
        case Qt::BeginNativeGesture: phase = GestureRecognizer::ZoomPhase::Begin; break;
        case Qt::ZoomNativeGesture: phase = GestureRecognizer::ZoomPhase::Update; break;
        case Qt::EndNativeGesture: phase = GestureRecognizer::ZoomPhase::End; break;
        default: return false;
        }
        // The innermost widget's recognizers come first, and the first to take the event consumes
        // it.
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            for (GestureRecognizer* r : recognizersOf(w)) {
                if (r->m_enabled && r->zoom(ge->globalPosition(), ge->value(), phase, timeOf(ge)))
                    return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

bool GestureDispatcher::mousePress(QWidget* target, QMouseEvent* event) {
    const QPointF global = event->globalPosition();
    const quint64 time = timeOf(event);

    QList<GestureRecognizer*> candidates;
    for (QWidget* w = target; w; w = w->parentWidget()) {
        for (GestureRecognizer* r : recognizersOf(w)) {
            if (r->m_enabled && w->isVisible())
                candidates.append(r);
        }
    }
    // A multiple tap whose next touch lands elsewhere has failed.
    const QList<QPointer<GestureRecognizer>> waiting = m_waiting;
    for (const auto& w : waiting) {
        if (w && w->m_pendingState == State::Possible && !candidates.contains(w.data()))
            fail(w);
    }

    m_active = true;
    m_target = target;
    m_swallowing = false;
    m_participants.clear();
    m_lastGlobal = global;
    m_lastTime = time;
    for (GestureRecognizer* r : std::as_const(candidates)) {
        // A recognizer with a held request, or not back in Possible, sits this touch out.
        if (r->m_pendingState != State::Possible || r->m_state != State::Possible)
            continue;
        if (r->yieldsToControls()) {
            bool onControl = false;
            // The walk stops below the recognizer's own view: one attached to a button still gets
            // touches on that button, while one on a row yields to a switch inside it.
            for (QWidget* w = target; w && w != r->view(); w = w->parentWidget())
                onControl = onControl || isControl(w);
            if (onControl)
                continue;
        }
        if (GestureRecognizerDelegate* d = r->delegate(); d && !d->gestureShouldReceiveTouch(*r, target))
            continue;
        m_participants.append(r);
        // A parked recognizer, such as a double tap at its second touch, moves from waiting to
        // taking part.
        m_waiting.removeAll(r);
    }
    const QList<QPointer<GestureRecognizer>> participants = m_participants;
    for (const auto& r : participants) {
        // An earlier participant's touchBegan() may have failed or destroyed this one.
        if (!r || r->m_state == State::Failed)
            continue;
        r->m_touching = true;
        r->m_location = global;
        r->touchBegan(global, time);
    }
    return m_swallowing;
}

bool GestureDispatcher::mouseMove(QMouseEvent* event) {
    if (!m_active)
        return false;
    const QPointF global = event->globalPosition();
    const quint64 time = timeOf(event);
    if (global == m_lastGlobal && time == m_lastTime)
        return m_swallowing;   // the same move passed on to a parent
    m_lastGlobal = global;
    m_lastTime = time;
    touchStillTracked(global, [&](GestureRecognizer* r) { r->touchMoved(global, time); });
    return m_swallowing;
}

bool GestureDispatcher::mouseRelease(QMouseEvent* event) {
    const QPointF global = event->globalPosition();
    const quint64 time = timeOf(event);
    m_lastGlobal = global;
    m_lastTime = time;
    touchStillTracked(global, [&](GestureRecognizer* r) { r->touchEnded(global, time); });
    // Read before endSequence() clears it; a release whose press was cancelled must not reach the
    // widget as well.
    const bool swallow = m_swallowing;
    endSequence();
    return swallow;
}

// Sorts the participants while their states are intact, then closes the sequence, so that the
// failures below reset at once instead of waiting for an end that has passed.
void GestureDispatcher::endSequence() {
    const QList<QPointer<GestureRecognizer>> participants = m_participants;
    QList<QPointer<GestureRecognizer>> unfinished;
    for (const auto& r : participants) {
        if (!r)
            continue;
        r->m_touching = false;
        if (r->m_state == State::Possible && r->m_pendingState == State::Possible && !r->awaitsMoreTouches())
            unfinished.append(r);
    }
    m_active = false;
    m_participants.clear();
    m_target = nullptr;
    m_swallowing = false;
    for (const auto& r : participants) {
        if (!r)
            continue;
        if (r->m_state == State::Ended || r->m_state == State::Cancelled || r->m_state == State::Failed)
            r->reset();
        else if (r->m_state == State::Possible && !unfinished.contains(r) && !m_waiting.contains(r))
            m_waiting.append(r);
    }
    // Failed last, when m_waiting is complete: each failure can release a request, and the check
    // must find every recognizer that is still undecided.
    for (const auto& r : unfinished) {
        if (r)
            fail(r);
    }
    // Needed even if nothing failed, because the resets above also change what held requests
    // depend on.
    resolveWaiting();
}

// Takes effect once per sequence: from here on the filter withholds its moves and its release from
// the widgets.
void GestureDispatcher::cancelTouchedWidget() {
    if (m_swallowing)
        return;
    m_swallowing = true;
    if (!m_target)
        return;
    // A release far outside ends the widget's press without a click.
    const QPointF far(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, far, far, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(m_lastTime);
    // sendEvent() delivers before it returns, so the flag covers exactly this one event.
    m_cancellingTarget = true;
    QCoreApplication::sendEvent(m_target, &release);
    m_cancellingTarget = false;
}

} // namespace platform
