/*
 * Drives a step function from 0 to 1 over a given time, then calls done. With animations off or no
 * positive duration, both run before runTransition() returns.
 */
#include "platform/ui/controller/TransitionRunner.h"

#include "platform/ui/controller/Animations.h"

#include <QPointer>
#include <QVariantAnimation>

namespace platform {

int effectiveDuration(int durationMs) {
    return Animations::enabled() ? std::max(0, durationMs) : 0;
}

void runTransition(QObject* owner, int durationMs, const QEasingCurve& curve,
                   std::function<void(double)> step, std::function<void()> done) {
    const int duration = effectiveDuration(durationMs);
    if (duration <= 0) {
        if (step)
            step(1.0);
        if (done)
            done();
        return;
    }
    // The owner deletes the animation with itself; done is not called in that case.
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(duration);
    animation->setEasingCurve(curve);
    // Curves that overshoot can pass values outside 0 to 1 to step.
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation, [step](const QVariant& v) {
        if (step)
            step(v.toDouble());
    });
    QObject::connect(animation, &QVariantAnimation::finished, animation, [animation, step, done] {
        // Ends on exactly 1.0, whatever value the curve gave last.
        if (step)
            step(1.0);
        animation->deleteLater();
        if (done)
            done();
    });
    if (step)
        step(0.0);
    animation->start();
}

} // namespace platform
