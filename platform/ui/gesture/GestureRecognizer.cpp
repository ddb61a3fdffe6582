/*
 * Holds the state common to the concrete gestures and asks the dispatcher for every change of it
 * except a reset. Setting a view registers the recognizer there, and changing the view unregisters
 * it from the old one first. Disabling and cancelling end a gesture alike: a running one is asked
 * to become Cancelled, an undecided one Failed, and a finished one is left as it is.
 */
#include "platform/ui/gesture/GestureRecognizer.h"

#include "platform/ui/gesture/GestureDispatcher.h"

#include <QWidget>

namespace platform {

GestureRecognizer::GestureRecognizer(QWidget* view) : QObject(view) {
    if (view)
        setView(view);
}

GestureRecognizer::~GestureRecognizer() {
    if (m_view)
        GestureDispatcher::shared().detach(this, m_view);
}

void GestureRecognizer::setView(QWidget* view) {
    if (m_view == view)
        return;
    // Clears a gesture begun on the old view, so that the new one gets a recognizer in Possible.
    if (m_state != State::Possible)
        reset();
    if (m_view)
        GestureDispatcher::shared().detach(this, m_view);
    m_view = view;
    // Ownership follows the view; with a null view no parent is left to delete the recognizer.
    setParent(view);
    if (view)
        GestureDispatcher::shared().attach(this, view);
}

void GestureRecognizer::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        return;
    if (m_state == State::Began || m_state == State::Changed)
        setState(State::Cancelled);
    else if (m_state == State::Possible)
        setState(State::Failed);
}

// Null, itself and repeats are ignored, since a recognizer waiting for its own failure could never
// recognize.
void GestureRecognizer::requireToFail(GestureRecognizer* other) {
    if (other && other != this && !m_requiredToFail.contains(other))
        m_requiredToFail.append(other);
}

QPointF GestureRecognizer::locationInView(const QWidget* widget) const {
    const QWidget* w = widget ? widget : m_view.data();
    return w ? w->mapFromGlobal(m_location) : m_location;
}

void GestureRecognizer::touchCancelled() {
    if (m_state == State::Began || m_state == State::Changed)
        setState(State::Cancelled);
    else if (m_state == State::Possible)
        setState(State::Failed);
}

bool GestureRecognizer::wheel(const QPointF&, double, Qt::KeyboardModifiers, quint64) {
    return false;
}

bool GestureRecognizer::zoom(const QPointF&, double, ZoomPhase, quint64) {
    return false;
}

void GestureRecognizer::reset() {
    // Written directly rather than through setState, so a reset runs no arbitration.
    m_state = State::Possible;
    m_pendingState = State::Possible;
}

void GestureRecognizer::setState(State state) {
    GestureDispatcher::shared().requestState(this, state);
}

} // namespace platform
