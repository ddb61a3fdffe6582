#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

#include <QTimer>

namespace platform {

// One or more taps in quick succession at about the same place. A tap on a control
// (button, switch, text field ...) inside the view is left to the control.
class TapGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QWidget* view = nullptr);

    int numberOfTapsRequired() const { return m_required; }
    void setNumberOfTapsRequired(int taps) { m_required = std::max(1, taps); }

    QString kind() const override { return QStringLiteral("tap"); }

    // A finger that moves further than this is no longer tapping.
    static constexpr double kAllowableMovement = 10;
    // Longest pause between the taps of a multiple tap.
    static constexpr int kMaximumTapIntervalMs = 350;

protected:
    void touchBegan(const QPointF& global, quint64 time) override;
    void touchMoved(const QPointF& global, quint64 time) override;
    void touchEnded(const QPointF& global, quint64 time) override;
    void reset() override;
    bool yieldsToControls() const override { return true; }
    bool awaitsMoreTouches() const override { return m_taps > 0 && m_taps < m_required; }

private:
    int m_required = 1;
    int m_taps = 0;
    QPointF m_down;
    QPointF m_first;
    quint64 m_lastUp = 0;
    QTimer m_interval;
};

} // namespace platform
