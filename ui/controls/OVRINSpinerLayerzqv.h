#pragma once

#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Layer.h"

#include <QPointer>

// The spinning arc of a busy button: 40 % of a circle of a quarter of the height in
// radius, in a square as tall as the given rectangle, turning once every 0.4 s while
// animating and hidden otherwise.
class OVRINSpinerLayerzqv : public platform::ShapeLayer {
    Q_OBJECT
public:
    // The square sits at the left edge: only the rectangle's height is used.
    explicit OVRINSpinerLayerzqv(const QRectF& frame, QObject* parent = nullptr);
    ~OVRINSpinerLayerzqv() override;

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_turn != nullptr; }
    // The present turn, 0 to 2 pi.
    double rotation() const { return m_rotation; }

    void draw(QPainter& painter) const override;

private:
    double m_rotation = 0;
    QPointer<platform::Animator> m_turn;
};
