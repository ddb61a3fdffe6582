/*
 * Turns left-button mouse events into touch events and runs the actions attached for them. Presses
 * and double clicks enter through touchDown(), moves and releases carry the touch on, and
 * cancelTouch() ends it when the control is disabled or hidden. m_touching gates moves, releases
 * and cancelling, while m_tracking decides whether the subclass hooks are still called. Changes of
 * state go through changed(), and events go out through sendActions().
 */
#include "platform/ui/view/Control.h"

#include <QMouseEvent>
#include <QPointer>

namespace platform {

Control::Control(QWidget* parent) : View(parent) {}

// Disabled is read from the widget rather than stored, so flags combine freely: a selected,
// disabled control gives 4 | 2 = 6.
ControlStates Control::state() const {
    ControlStates s = ControlState::Normal;
    if (m_highlighted)
        s |= ControlState::Highlighted;
    if (!isEnabled())
        s |= ControlState::Disabled;
    if (m_selected)
        s |= ControlState::Selected;
    return s;
}

void Control::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    changed();
}

void Control::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    changed();
}

// The subclass hook runs before the signal, so listeners of stateChanged() find the subclass
// already up to date.
void Control::changed() {
    stateDidChange();
    update();
    emit stateChanged();
}

void Control::stateDidChange() {}

int Control::addAction(ControlEvents events, Action action) {
    // Ids count up and are not reused when an action is removed, so an old id cannot remove a
    // newer action.
    const int id = m_nextId++;
    m_actions.push_back({id, events, std::move(action)});
    return id;
}

int Control::addAction(ControlEvents events, std::function<void()> action) {
    return addAction(events, Action([action = std::move(action)](Control*) { action(); }));
}

void Control::removeAction(int id) {
    std::erase_if(m_actions, [id](const Entry& e) { return e.id == id; });
}

// An entry goes as a whole: one attached for TouchDown | TouchUpInside is gone for both after
// removeActions(TouchDown).
void Control::removeActions(ControlEvents events) {
    std::erase_if(m_actions, [events](const Entry& e) { return (e.events & events) != 0; });
}

bool Control::hasActions(ControlEvents events) const {
    return std::any_of(m_actions.begin(), m_actions.end(), [events](const Entry& e) { return (e.events & events) != 0; });
}

void Control::sendActions(ControlEvents events) {
    // Actions may remove actions, or close the screen holding this control.
    std::vector<std::pair<int, Action>> due;
    // The matching actions are copied first, so m_actions may change while they run. An action
    // added meanwhile waits for the next send.
    for (const Entry& e : m_actions) {
        if (e.events & events)
            due.emplace_back(e.id, e.action);
    }
    QPointer<Control> self(this);
    for (const auto& [id, action] : due) {
        if (!self)
            return;
        // Skips an action that an earlier one in this same pass has removed.
        const bool stillThere = std::any_of(m_actions.begin(), m_actions.end(), [id](const Entry& e) { return e.id == id; });
        if (stillThere && action)
            action(this);
    }
}

// With a slop of 70, a control of 100 by 40 accepts x from -70 to 170 and y from -70 to 110.
bool Control::isPointInside(const QPointF& point) const {
    return QRectF(rect()).adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop).contains(point);
}

bool Control::beginTracking(const QPointF&) {
    return true;
}

bool Control::continueTracking(const QPointF&) {
    return true;
}

void Control::endTracking(const QPointF&, bool) {}

void Control::cancelTracking() {}

void Control::touchDown(const QPointF& point, bool repeat) {
    m_touching = true;
    m_touchInside = true;
    m_tracking = beginTracking(point);
    setHighlighted(true);
    sendActions(repeat ? ControlEvents(ControlEvent::TouchDown) | ControlEvent::TouchDownRepeat
                       : ControlEvents(ControlEvent::TouchDown));
}

void Control::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    touchDown(event->position(), false);
}

// Qt delivers the second press of a quick pair as a double click. It starts a touch like any
// press, and sends TouchDown along with TouchDownRepeat.
void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    touchDown(event->position(), true);
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    if (!m_touching || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    const QPointF p = event->position();
    const bool inside = isPointInside(p);
    if (m_tracking)
        m_tracking = continueTracking(p);
    // setHighlighted() emits stateChanged(), whose listeners may destroy this control.
    QPointer<Control> self(this);
    ControlEvents events = inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside;
    // A crossing joins the drag event in one send, so an action attached for both runs once.
    if (inside != m_touchInside)
        events |= inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit;
    m_touchInside = inside;
    setHighlighted(inside);
    if (self)
        sendActions(events);
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_touching) {
        event->ignore();
        return;
    }
    event->accept();
    const QPointF p = event->position();
    const bool inside = isPointInside(p);
    // The touch is over before hooks and actions run: if one of them hides the control,
    // cancelTouch() finds no touch and sends no TouchCancel after the lift.
    const bool tracking = std::exchange(m_tracking, false);
    m_touching = false;
    m_touchInside = false;
    QPointer<Control> self(this);
    if (tracking)
        endTracking(p, inside);
    if (!self)
        return;
    setHighlighted(false);
    if (inside)
        sendActions(ControlEvents(ControlEvent::TouchUpInside) | ControlEvent::PrimaryActionTriggered);
    else
        sendActions(ControlEvent::TouchUpOutside);
}

void Control::cancelTouch() {
    if (!m_touching)
        return;
    // Cleared first, so a nested call returns at once and a touch is cancelled a single time.
    m_touching = false;
    const bool tracking = std::exchange(m_tracking, false);
    m_touchInside = false;
    if (tracking)
        cancelTracking();
    setHighlighted(false);
    sendActions(ControlEvent::TouchCancel);
}

void Control::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            cancelTouch();
        // Enabling has no setter here, so this is where its change is reported.
        changed();
    }
    View::changeEvent(event);
}

void Control::hideEvent(QHideEvent* event) {
    cancelTouch();
    View::hideEvent(event);
}

} // namespace platform
