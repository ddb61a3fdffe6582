#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

#include <QTimer>

namespace platform {

// A finger held still for a while; begins when the time has passed, then follows the
// finger until it lifts.
class LongPressGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit LongPressGestureRecognizer(QWidget* view = nullptr);

    int minimumPressDurationMs() const { return m_duration; }
    void setMinimumPressDurationMs(int ms) { m_duration = std::max(0, ms); }
    double allowableMovement() const { return m_allowable; }
    void setAllowableMovement(double points) { m_allowable = points; }

    QString kind() const override { return QStringLiteral("long-press"); }

protected:
    void touchBegan(const QPointF& global, quint64 time) override;
    void touchMoved(const QPointF& global, quint64 time) override;
    void touchEnded(const QPointF& global, quint64 time) override;
    void touchCancelled() override;
    void reset() override;

private:
    int m_duration = 500;
    double m_allowable = 10;
    QPointF m_start;
    QPointF m_last;
    QTimer m_timer;
};

} // namespace platform
