#pragma once

#include <QPointF>
#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

// Drives a screen as a finger and a keyboard would: touches (the left mouse button),
// wheel turns, pinches and typing, delivered to whatever widget lies under the point,
// through the same path as real input (gesture recognizers included; a touch gives the
// focus to what takes it on a click; a wheel turn goes up to the first widget that takes
// it). Points are in the coordinates of the root given to the driver, normally the window.
//
// Moves carry their own timestamps, so a swipe of 100 ms takes no real time; only a
// long press waits for real.
class ScreenDriver {
public:
    explicit ScreenDriver(QWidget* root);

    QWidget* root() const { return m_root; }
    // The widget a touch at the point would reach (the root when nothing else).
    QWidget* widgetAt(const QPointF& point) const;
    // The centre of a widget in the root's coordinates.
    QPointF centerOf(const QWidget* widget) const;

    void tap(const QPointF& point);
    void tap(const QWidget* widget);
    void doubleTap(const QPointF& point);
    void doubleTap(const QWidget* widget);
    void longPress(const QPointF& point, int holdMs = 600);
    void longPress(const QWidget* widget, int holdMs = 600);
    // Press, a straight move in steps over the given time, release. holdMs keeps the
    // finger still at the end before lifting (a slow drag ends with no velocity).
    void swipe(const QPointF& from, const QPointF& to, int durationMs = 120, int steps = 8,
               int holdMs = 0);
    void swipe(const QWidget* widget, const QPointF& by, int durationMs = 120);

    // Step by step: press, move (time advances by the given milliseconds), release.
    void press(const QPointF& point);
    void moveTo(const QPointF& point, int afterMs = 16);
    void release(int afterMs = 16);
    bool isPressed() const { return m_pressed; }

    // Wheel scrolling by points (positive y scrolls the content up, as a finger moving up).
    void scroll(const QWidget* widget, const QPointF& by);
    // A pinch from the wheel with Control held; scale > 1 zooms in.
    void pinch(const QWidget* widget, double scale);

    // Gives the widget focus and types the text, one key at a time.
    void type(QWidget* widget, const QString& text);
    void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    void sendMouse(int type, const QPointF& point);
    static void giveClickFocus(QWidget* target, const QPointF& local);
    QWidget* topLevel() const;
    QPointF toTop(const QPointF& point) const;

    QPointer<QWidget> m_root;
    QPointer<QWidget> m_pressTarget;
    QPointF m_last;
    quint64 m_time = 0;
    bool m_pressed = false;
};

} // namespace platform
