/*
 * Declares a recognizer that holds a set of accepted directions and, from the touch's start point
 * and time, reports the one direction that matched.
 */
#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

namespace platform {

// A quick stroke in one of the allowed directions.
class SwipeGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    // Powers of two, so several fit in one int: Right | Left is 3.
    enum Direction { Right = 1, Left = 2, Up = 4, Down = 8 };

    explicit SwipeGestureRecognizer(QWidget* view = nullptr, int directions = Right);

    // The accepted set, which may hold several directions, not the outcome of a stroke.
    int direction() const { return m_directions; }
    void setDirection(int directions) { m_directions = directions; }
    // The direction of the stroke that was recognised.
    Direction recognizedDirection() const { return m_recognized; }

    QString kind() const override { return QStringLiteral("swipe"); }

    // Half of this distance is already enough to fail a wrong heading.
    static constexpr double kMinimumDistance = 40;
    static constexpr int kMaximumDurationMs = 500;

protected:
    void touchBegan(const QPointF& global, quint64 time) override;
    void touchMoved(const QPointF& global, quint64 time) override;
    void touchEnded(const QPointF& global, quint64 time) override;
    void reset() override;

private:
    int m_directions;
    Direction m_recognized = Right;
    QPointF m_start;
    quint64 m_startTime = 0;
};

} // namespace platform
