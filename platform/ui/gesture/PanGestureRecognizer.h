#pragma once

#include "platform/ui/gesture/GestureRecognizer.h"

#include <QList>

namespace platform {

// A finger dragged across the view. Begins once the finger has moved a few points;
// reports how far it has moved since the touch went down and how fast it moves.
class PanGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit PanGestureRecognizer(QWidget* view = nullptr);

    // Distance the finger has moved, in points (the view's coordinates are not scaled).
    QPointF translation() const;
    void setTranslation(const QPointF& translation);
    // Points per second over the last few moves.
    QPointF velocity() const;

    QString kind() const override { return QStringLiteral("pan"); }

    // Movement needed before the pan begins.
    static constexpr double kHysteresis = 10;

protected:
    void touchBegan(const QPointF& global, quint64 time) override;
    void touchMoved(const QPointF& global, quint64 time) override;
    void touchEnded(const QPointF& global, quint64 time) override;
    void touchCancelled() override;
    void reset() override;

private:
    struct Sample {
        QPointF point;
        quint64 time;
    };
    void addSample(const QPointF& point, quint64 time);

    QPointF m_origin;
    QPointF m_current;
    QList<Sample> m_samples;
};

} // namespace platform
