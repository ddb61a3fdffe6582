#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QInputEvent;
class QMouseEvent;
class QWidget;

namespace platform {

// Delivers the touches of the whole application to the recognizers of the touched view
// and its ancestors, and arbitrates between them. One instance, installed as an event
// filter on the application when the first recognizer gets a view.
class GestureDispatcher : public QObject {
    Q_OBJECT
public:
    static GestureDispatcher& shared();

    void attach(GestureRecognizer* recognizer, QWidget* view);
    void detach(GestureRecognizer* recognizer, QWidget* view);
    QList<GestureRecognizer*> recognizersOf(const QWidget* view) const;

    // The recognizers taking part in the touch sequence in progress (empty when none).
    QList<GestureRecognizer*> activeRecognizers() const;
    // The widget the current touch sequence went down on.
    QWidget* touchedWidget() const { return m_target; }

    // Whether the widget reacts to taps by itself (buttons, switches, text fields ...).
    static bool isControl(const QWidget* widget);
    // A monotonic clock in milliseconds, used for input events that carry no time.
    static quint64 now();

    // Called by GestureRecognizer::setState.
    void requestState(GestureRecognizer* recognizer, GestureRecognizer::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GestureDispatcher();
    bool mousePress(QWidget* target, QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    bool mouseRelease(QMouseEvent* event);
    // Tells each recognizer of the sequence that has not finished or failed where the touch is.
    void touchStillTracked(const QPointF& global, const std::function<void(GestureRecognizer*)>& touch);
    bool accept(GestureRecognizer* recognizer, GestureRecognizer::State state);
    void fail(GestureRecognizer* recognizer);
    void finish(GestureRecognizer* recognizer);
    void resolveWaiting();
    void endSequence();
    void cancelTouchedWidget();
    QList<GestureRecognizer*> competitors(const GestureRecognizer* recognizer) const;
    static bool simultaneous(GestureRecognizer* a, GestureRecognizer* b);
    static bool isActive(const GestureRecognizer* r);
    static quint64 timeOf(const QInputEvent* event);

    QHash<const QWidget*, QList<QPointer<GestureRecognizer>>> m_byView;
    bool m_installed = false;

    // The touch sequence in progress.
    bool m_active = false;
    QPointer<QWidget> m_target;
    QList<QPointer<GestureRecognizer>> m_participants;
    bool m_swallowing = false;
    bool m_cancellingTarget = false;
    QPointF m_lastGlobal;
    quint64 m_lastTime = 0;
    quint64 m_lastWheelTime = 0;
    QPointF m_lastWheelGlobal;
    double m_lastWheelDelta = 0;

    // Recognizers between two sequences: waiting for more taps or for another to fail.
    QList<QPointer<GestureRecognizer>> m_waiting;
};

} // namespace platform
