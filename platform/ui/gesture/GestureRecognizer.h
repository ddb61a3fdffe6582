#pragma once

#include "platform/core/WeakDelegate.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <concepts>

namespace platform {

class GestureRecognizer;

// Optional answers a screen gives about one recognizer. Every answer has a default.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    // Asked when the recognizer is about to leave the possible state; false makes it fail.
    virtual bool gestureShouldBegin(GestureRecognizer&) { return true; }
    // Asked for every new touch sequence; false keeps the recognizer out of it.
    virtual bool gestureShouldReceiveTouch(GestureRecognizer&, QWidget* touched) {
        Q_UNUSED(touched);
        return true;
    }
    // Whether both may be recognised at the same time; either side saying yes is enough.
    virtual bool gestureShouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer& other) {
        Q_UNUSED(other);
        return false;
    }
};

// Recognises one gesture from the touches that land on its view or the view's subviews.
// The mouse stands in for a single finger (left button). A recognizer belongs to its view
// and is destroyed with it.
//
// Discrete gestures (tap, swipe) go Possible -> Ended (or Failed); continuous ones (pan,
// long press, pinch) go Possible -> Began -> Changed ... -> Ended or Cancelled. `action`
// is emitted on every state reached except Possible and Failed. Once a recognizer
// begins, the touched widget's press is cancelled (unless cancelsTouchesInView is off)
// and the rest of the touch sequence goes to recognizers only; other recognizers of the
// sequence fail unless one of the two delegates allows them to run together.
class GestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    enum class ZoomPhase { Begin, Update, End };

    explicit GestureRecognizer(QWidget* view = nullptr);
    ~GestureRecognizer() override;

    QWidget* view() const { return m_view; }
    // Moves the recognizer to another view (or none).
    void setView(QWidget* view);

    State state() const { return m_state; }
    bool isEnabled() const { return m_enabled; }
    // Disabling a recognizer in the middle of a gesture cancels it.
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return m_cancelsTouches; }
    void setCancelsTouchesInView(bool cancels) { m_cancelsTouches = cancels; }

    // The delegate is not owned; it is forgotten when its object is destroyed.
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, GestureRecognizerDelegate>
    void setDelegate(D* delegate) { m_delegate.set(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate.set(nullptr); }
    GestureRecognizerDelegate* delegate() const { return m_delegate.get(); }

    // This recognizer recognises only once `other` has failed.
    void requireToFail(GestureRecognizer* other);

    // Where the touch is (the centroid for a pinch), in the given widget's coordinates
    // (the recognizer's view when null).
    QPointF locationInView(const QWidget* widget = nullptr) const;
    int numberOfTouches() const { return m_touching ? 1 : 0; }

    // A short name for logs and tests ("tap", "pan", ...).
    virtual QString kind() const = 0;

signals:
    void action();

protected:
    // Touch input, positions in window (global) coordinates, times in milliseconds.
    virtual void touchBegan(const QPointF& global, quint64 time) = 0;
    virtual void touchMoved(const QPointF& global, quint64 time) = 0;
    virtual void touchEnded(const QPointF& global, quint64 time) = 0;
    virtual void touchCancelled();
    // Wheel input; true when the recognizer used the event.
    virtual bool wheel(const QPointF& global, double angleDelta, Qt::KeyboardModifiers modifiers,
                       quint64 time);
    // Zoom from a touchpad; true when used.
    virtual bool zoom(const QPointF& global, double delta, ZoomPhase phase, quint64 time);
    // Back to the possible state, clearing what the gesture collected. Overrides call
    // the base.
    virtual void reset();
    // True while the gesture needs a further touch sequence (the second tap of a double
    // tap); such a recognizer stays possible when the touches end.
    virtual bool awaitsMoreTouches() const { return false; }
    // Taps on a control inside the view are left to the control.
    virtual bool yieldsToControls() const { return false; }

    // Asks to move to `state`. Leaving Possible goes through the arbitration with the
    // other recognizers and the delegate, and may be refused (the state becomes Failed)
    // or deferred until recognizers this one requires to fail have failed.
    void setState(State state);
    void setLocation(const QPointF& global) { m_location = global; }
    bool isTouching() const { return m_touching; }
    // A recognizer that waits for another one to fail (a single tap waiting for a double
    // tap) keeps its place in the arbitration after the touches have ended.
    bool isWaitingToRecognize() const { return m_pendingState != State::Possible; }

private:
    friend class GestureDispatcher;

    QPointer<QWidget> m_view;
    State m_state = State::Possible;
    State m_pendingState = State::Possible;
    bool m_enabled = true;
    bool m_cancelsTouches = true;
    bool m_touching = false;
    QPointF m_location;
    WeakDelegate<GestureRecognizerDelegate> m_delegate;
    QList<QPointer<GestureRecognizer>> m_requiredToFail;
};

} // namespace platform
