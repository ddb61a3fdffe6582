/*
 * Builds Qt mouse, wheel and key events by hand and sends them synchronously to widgets in the
 * root's window. Touches all pass through sendMouse, which maps the point from root to window
 * coordinates, picks a target at the press and keeps it until the release. The touch calls share a
 * clock, the last point and a pressed flag, so a move or release without a press does nothing.
 * Wheel turns and pinches advance the same clock, while key events are sent without a timestamp of
 * their own.
 */
#include "platform/ui/testing/ScreenDriver.h"

#include "platform/ui/gesture/GestureDispatcher.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {
// Turns the event loop instead of sleeping, so timers and posted events still run while the time
// passes.
void waitFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
} // namespace

ScreenDriver::ScreenDriver(QWidget* root) : m_root(root) {}

QWidget* ScreenDriver::topLevel() const {
    return m_root ? m_root->window() : nullptr;
}

QPointF ScreenDriver::toTop(const QPointF& point) const {
    QWidget* top = topLevel();
    if (!top || top == m_root)
        return point;
    return m_root->mapTo(top, point);
}

QWidget* ScreenDriver::widgetAt(const QPointF& point) const {
    QWidget* top = topLevel();
    if (!top)
        return nullptr;
    // childAt gives null where no child covers the point, and the window itself then becomes the
    // target.
    QWidget* hit = top->childAt(toTop(point).toPoint());
    return hit ? hit : top;
}

// A widget other than the root must lie below it, because mapTo needs an ancestor. Its centre is
// rounded to whole pixels on the way: a width of 25 gives 12.5, mapped as 13.
QPointF ScreenDriver::centerOf(const QWidget* widget) const {
    if (!widget || !m_root)
        return {};
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    return widget == m_root ? local : QPointF(widget->mapTo(m_root, local.toPoint()));
}

void ScreenDriver::sendMouse(int type, const QPointF& point) {
    QWidget* top = topLevel();
    if (!top)
        return;
    const QPointF inTop = toTop(point);
    // Moves and the release go to the widget that took the press, even when the point has left it,
    // as Qt's own mouse grab does. The pointer is guarded, so a widget deleted in mid-gesture
    // reads as null and the target is looked up again.
    QWidget* target = m_pressTarget;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || !target) {
        target = widgetAt(point);
        m_pressTarget = target;
    }
    // A pressed widget that left the window as the press took effect (its page made way
    // for another) gets no more of the gesture.
    if (target && target != top && !top->isAncestorOf(target)) {
        m_pressTarget = nullptr;
        return;
    }
    if (!target)
        return;
    // mapFrom is given whole pixels, so the fraction is added back afterwards: 10.3 is mapped as
    // 10 and then gets its 0.3 again.
    const QPointF local = target == top ? inTop : QPointF(target->mapFrom(top, inTop.toPoint())) + (inTop - inTop.toPoint());
    const QPointF global = top->mapToGlobal(inTop);
    // Focus moves before the press is delivered, so the handler of the press already sees the new
    // focus.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        giveClickFocus(target, local);
    // Follows Qt's convention: a move names no button but lists the one held, and a release names
    // its button but no longer lists it as held.
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(QEvent::Type(type), local, global, button, buttons, Qt::NoModifier);
    // Code that reads event times sees the driver's clock, not the real moment of sending.
    event.setTimestamp(m_time);
    QApplication::sendEvent(target, &event);
    if (type == QEvent::MouseButtonRelease)
        m_pressTarget = nullptr;
}

void ScreenDriver::giveClickFocus(QWidget* target, const QPointF& local) {
    // As a click does: the first enabled widget from the target up that takes focus on click.
    QPointF at = local;
    for (QWidget* w = target; w; w = w->parentWidget()) {
        // A focus proxy's policy decides, since setFocus on the widget passes the focus on to that
        // proxy.
        QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
        if (w->isEnabled() && w->rect().contains(at.toPoint()) && (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        // The search ends at the window, so a click in a dialog never gives focus to the window
        // that owns it.
        if (w->isWindow())
            return;
        // pos() is relative to the parent, so adding it carries the point up one level: (5, 5) in
        // a child at (20, 30) becomes (25, 35).
        at += w->pos();
    }
}

void ScreenDriver::press(const QPointF& point) {
    // The clock never runs backwards. Simulated moves can put it ahead of real time, in which case
    // it steps on by 1 ms; otherwise it catches up with the dispatcher.
    m_time = std::max(m_time + 1, GestureDispatcher::now());
    m_last = point;
    m_pressed = true;
    sendMouse(QEvent::MouseButtonPress, point);
}

void ScreenDriver::moveTo(const QPointF& point, int afterMs) {
    if (!m_pressed)
        return;
    // At least 1 ms passes, so two events of a gesture never share a timestamp.
    m_time += quint64(std::max(1, afterMs));
    m_last = point;
    sendMouse(QEvent::MouseMove, point);
}

void ScreenDriver::release(int afterMs) {
    if (!m_pressed)
        return;
    m_time += quint64(std::max(1, afterMs));
    // Cleared before the event goes out, so isPressed() is already false in whatever the release
    // triggers. The release lands on the last point, as it takes none itself.
    m_pressed = false;
    sendMouse(QEvent::MouseButtonRelease, m_last);
}

void ScreenDriver::tap(const QPointF& point) {
    press(point);
    release(60);
}

void ScreenDriver::tap(const QWidget* widget) {
    tap(centerOf(widget));
}

// The second press is sent as a double click event, as Qt does, so press() is not used and its
// state is set here. With the first press at 0 ms, the release comes at 60, the double click at
// 140 and the last release at 200.
void ScreenDriver::doubleTap(const QPointF& point) {
    tap(point);
    m_time += 80;
    m_last = point;
    m_pressed = true;
    sendMouse(QEvent::MouseButtonDblClick, point);
    release(60);
}

void ScreenDriver::doubleTap(const QWidget* widget) {
    doubleTap(centerOf(widget));
}

void ScreenDriver::longPress(const QPointF& point, int holdMs) {
    press(point);
    waitFor(holdMs);
    // The real wait may have overrun, so the clock takes the later of the planned hold and the
    // present time.
    m_time = std::max(m_time + quint64(holdMs), GestureDispatcher::now());
    release(1);
}

void ScreenDriver::longPress(const QWidget* widget, int holdMs) {
    longPress(centerOf(widget), holdMs);
}

void ScreenDriver::swipe(const QPointF& from, const QPointF& to, int durationMs, int steps, int holdMs) {
    steps = std::max(1, steps);
    press(from);
    // Whole milliseconds per step: 120 over 8 steps gives 15, while 100 over 8 gives 12 and so 96
    // ms in all.
    const int step = std::max(1, durationMs / steps);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * (double(i) / steps), step);
    // A second move to the same point after the hold shows the recognizers a finger at rest before
    // it lifts.
    if (holdMs > 0)
        moveTo(to, holdMs);
    release(1);
}

void ScreenDriver::swipe(const QWidget* widget, const QPointF& by, int durationMs) {
    const QPointF start = centerOf(widget);
    swipe(start, start + by, durationMs);
}

void ScreenDriver::scroll(const QWidget* widget, const QPointF& by) {
    QWidget* top = topLevel();
    if (!top || !widget)
        return;
    const QPointF at = centerOf(widget);
    const QPointF inTop = toTop(at);
    // Qt's wheel deltas are positive when the content moves down, so the signs are turned: a
    // scroll by (0, 40) sends -40 pixels and, at 40 points to a notch of 120, an angle of -120.
    const QPoint pixels(-int(std::lround(by.x())), -int(std::lround(by.y())));
    m_time = std::max(m_time + 1, GestureDispatcher::now());
    // Passed up from the widget under the point until one takes it, as real wheel input is.
    for (QWidget* target = widgetAt(at); target; target = target->parentWidget()) {
        const QPointF local = target->mapFrom(top, inTop.toPoint());
        QWheelEvent event(local, top->mapToGlobal(inTop), pixels, pixels * 120 / 40, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(m_time);
        QApplication::sendEvent(target, &event);
        if (event.isAccepted() || target->isWindow())
            break;
    }
}

void ScreenDriver::pinch(const QWidget* widget, double scale) {
    QWidget* top = topLevel();
    if (!top || !widget || scale <= 0)
        return;
    const QPointF at = centerOf(widget);
    QWidget* target = widgetAt(at);
    const QPointF inTop = toTop(at);
    const QPointF local = target->mapFrom(top, inTop.toPoint());
    // Each notch of 120 scales by 1.1; the last one takes the remainder.
    double remaining = std::log(scale) / std::log(1.1) * 120.0;
    // A scale of 1.5 is about 510 units, sent as four events of 120 and one of about 30; a scale
    // below 1 gives negative ones. A rest of half a unit or less is dropped, so a scale of 1 sends
    // nothing.
    while (std::abs(remaining) > 0.5) {
        const double delta = std::abs(remaining) > 120 ? std::copysign(120.0, remaining) : remaining;
        remaining -= delta;
        QWheelEvent event(local, top->mapToGlobal(inTop), QPoint(), QPoint(0, int(std::lround(delta))),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // Events lie at least 16 ms apart on the clock, though no real time is spent between them.
        m_time = std::max(m_time + 16, GestureDispatcher::now());
        event.setTimestamp(m_time);
        QApplication::sendEvent(target, &event);
    }
}

void ScreenDriver::type(QWidget* widget, const QString& text) {
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // sendEvent does not follow focus proxies, so the inner widget that really takes the keys is
    // looked up here.
    QWidget* receiver = widget->focusProxy() ? widget->focusProxy() : widget;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond the first plane (an emoji) is one key of two UTF-16 units.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString typed = pair ? text.mid(i, 2) : QString(c);
        if (pair)
            ++i;
        // Qt's key codes for Latin letters are those of the capitals, so "a" is sent with the code
        // of "A" while the text keeps its case. A surrogate pair has no single key and gets code
        // 0.
        const int code = pair ? 0 : c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, typed);
        QApplication::sendEvent(receiver, &down);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, typed);
        QApplication::sendEvent(receiver, &up);
    }
}

// Unlike type(), this leaves the focus where it is and sends no text, so a receiver has only the
// key code and the modifiers to go by.
void ScreenDriver::key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    if (!widget)
        return;
    QWidget* receiver = widget->focusProxy() ? widget->focusProxy() : widget;
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(receiver, &up);
}

} // namespace platform
