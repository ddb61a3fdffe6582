#pragma once

#include "platform/ui/view/View.h"

#include <QFlags>
#include <functional>
#include <vector>

namespace platform {

// The states a control shows; Normal is none of the others.
enum class ControlState : unsigned {
    Normal = 0,
    Highlighted = 1,
    Disabled = 2,
    Selected = 4,
};
Q_DECLARE_FLAGS(ControlStates, ControlState)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlStates)

// What happens to a control, for the actions attached to it.
enum class ControlEvent : unsigned {
    TouchDown = 1u << 0,
    TouchDownRepeat = 1u << 1,  // a second touch down in quick succession
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchDragEnter = 1u << 4,
    TouchDragExit = 1u << 5,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    PrimaryActionTriggered = 1u << 13,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,  // the return key
    AllTouchEvents = 0x1ffu,
    AllEditingEvents = 0xf0000u,
    AllEvents = 0xffffffffu,
};
Q_DECLARE_FLAGS(ControlEvents, ControlEvent)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlEvents)

// A view that reacts to touches and reports what happens through actions attached for
// control events. The mouse's left button stands in for the finger.
//
// A touch that goes down on an enabled control is tracked until it lifts: the control
// is highlighted while the touch stays inside (its bounds grown by touchSlop, as a
// finger is imprecise) and reports down, drags, enter and exit, and up inside or up
// outside. A press taken over by a gesture ends with a release far away: up outside.
// Disabled controls (QWidget::setEnabled) get no touches.
class Control : public View {
    Q_OBJECT
public:
    using Action = std::function<void(Control*)>;
    // How far outside its bounds a touch still counts as inside.
    static constexpr double touchSlop = 70;

    explicit Control(QWidget* parent = nullptr);

    ControlStates state() const;
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isTracking() const { return m_touching; }
    bool isTouchInside() const { return m_touchInside; }

    // Runs the action, with this control, each time one of the events happens. Actions
    // run in the order added. Returns an id for removeAction.
    int addAction(ControlEvents events, Action action);
    int addAction(ControlEvents events, std::function<void()> action);
    void removeAction(int id);
    // Removes every action attached for any of the events.
    void removeActions(ControlEvents events);
    bool hasActions(ControlEvents events) const;
    // Runs the actions of the events, as if they had happened.
    void sendActions(ControlEvents events);

signals:
    // Selected, highlighted or enabled changed.
    void stateChanged();

protected:
    // Called as a touch is tracked; subclasses follow the finger here. Returning false
    // from begin or continue stops tracking (no further drag or up events).
    virtual bool beginTracking(const QPointF& point);
    virtual bool continueTracking(const QPointF& point);
    virtual void endTracking(const QPointF& point, bool inside);
    virtual void cancelTracking();
    // The state changed (drawing depends on it).
    virtual void stateDidChange();

    bool isPointInside(const QPointF& point) const;
    void cancelTouch();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void touchDown(const QPointF& point, bool repeat);
    void changed();

    struct Entry {
        int id;
        ControlEvents events;
        Action action;
    };
    std::vector<Entry> m_actions;
    int m_nextId = 1;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_touching = false;   // a press is in progress
    bool m_tracking = false;   // the subclass follows it
    bool m_touchInside = false;
};

} // namespace platform
