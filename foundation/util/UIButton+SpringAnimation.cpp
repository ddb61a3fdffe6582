/*
 * Gives a button a press effect: touch down springs its transform to a smaller scale, and touch up
 * springs it back. All state lives in properties on the button itself, namely the four settings
 * and the ids of the added actions. The handlers read the settings when a touch arrives, so a
 * changed setting takes effect at the next press. Both directions end in one animation routine,
 * which resets the transform once the spring is over.
 */
#include "foundation/util/UIButton+SpringAnimation.h"

#include "platform/ui/view/Animator.h"

#include <QPointer>
#include <cmath>

using platform::Button;
using platform::ControlEvent;

namespace {
// The ids of the three actions the effect added, kept on the button.
constexpr const char* kSpringActionsKey = "kOCNSpringAnimationActions";

// A missing property or a null button gives the fallback. The trip through float narrows the
// value: a stored 0.4 comes back as about 0.400000006.
double stored(const Button* button, const char* key, double fallback) {
    const QVariant value = button ? button->property(key) : QVariant();
    return value.isValid() ? double(float(value.toDouble())) : fallback;
}

void store(Button* button, const char* key, double value) {
    if (button)
        button->setProperty(key, value);
}
} // namespace

void qj_addTouchUpSpringAnimation(Button* button) { qj_addTouchUpSpringAnimation(button, 1.0, 0.4, 20.0); }

void qj_addTouchUpSpringAnimation(Button* button, double duration, double dampingRatio, double velocity) {
    if (!button)
        return;
    setK_duration(button, duration);
    setK_dampingRatio(button, dampingRatio);
    setK_velocity(button, velocity);
    setK_transformScale(button, 0.8);
    // The settings were stored above, so a repeated call still changes them; only the adding of
    // actions is skipped.
    if (button->property(kSpringActionsKey).isValid())
        return;   // the same three actions are added once
    QVariantList ids;
    ids << button->addAction(ControlEvent::TouchDown, [button] { qj_didButtonTouchDown(button); });
    ids << button->addAction(ControlEvent::TouchUpOutside, [button] { qj_didButtonTouchUpOutSide(button); });
    ids << button->addAction(ControlEvent::TouchUpInside, [button] { qj_didButtonTouchUpInside(button); });
    button->setProperty(kSpringActionsKey, ids);
}

void qj_removeTouchUpSpringAnimation(Button* button) {
    if (!button)
        return;
    for (const QVariant& id : button->property(kSpringActionsKey).toList())
        button->removeAction(id.toInt());
    // An invalid QVariant removes the property, so a later add passes its check again. The
    // settings stay.
    button->setProperty(kSpringActionsKey, QVariant());
}

void qj_didButtonTouchDown(Button* button) { qj_beginSpringAnimation(button); }
void qj_didButtonTouchUpOutSide(Button* button) { qj_endSpringAnimationWithDelay(button, 0); }
void qj_didButtonTouchUpInside(Button* button) { qj_endSpringAnimationWithDelay(button, 0.2); }

void qj_beginSpringAnimation(Button* button) {
    const double scale = k_transformScale(button);
    qj_animationWithDuration(button, k_duration(button), 0, k_dampingRatio(button), k_velocity(button), 0,
                             QTransform::fromScale(scale, scale));
}

void qj_endSpringAnimationWithDelay(Button* button, double delay) {
    qj_animationWithDuration(button, k_duration(button), delay, k_dampingRatio(button), k_velocity(button), 0,
                             QTransform());
}

void qj_animationWithDuration(Button* button, double duration, double delay, double dampingRatio, double velocity,
                              unsigned, const QTransform& transform) {
    if (!button)
        return;
    // The QPointer turns null if the button is destroyed before the completion runs, which then
    // does nothing.
    QPointer<Button> guard(button);
    // Seconds become whole milliseconds. Rounding matters because settings come back as floats:
    // 0.35 s is read as about 0.349999994, which lround makes 350 where a plain cast would give
    // 349.
    platform::Animator::with(int(std::lround(duration * 1000)))
        .delay(int(std::lround(delay * 1000)))
        .spring(dampingRatio, velocity)
        .transform(button, transform)
        .completion([guard](bool) {
            if (guard)
                guard->setTransform(QTransform());
        })
        .start();
}

double k_duration(const Button* button) { return stored(button, kOCNSpringAnimationDuration, 1.0); }
void setK_duration(Button* button, double duration) { store(button, kOCNSpringAnimationDuration, duration); }
// The fallbacks 0.6 and 5.0 differ from the 0.4 and 20 that the one-argument add stores. They
// count only while nothing is stored, as when a spring is started directly on a button.
double k_dampingRatio(const Button* button) { return stored(button, kOCNSpringAnimationDamping, 0.6); }
void setK_dampingRatio(Button* button, double dampingRatio) { store(button, kOCNSpringAnimationDamping, dampingRatio); }
double k_velocity(const Button* button) { return stored(button, kOCNSpringAnimationVelocity, 5.0); }
void setK_velocity(Button* button, double velocity) { store(button, kOCNSpringAnimationVelocity, velocity); }
double k_transformScale(const Button* button) { return stored(button, kOCNSpringAnimationTransformScale, 0.8); }
void setK_transformScale(Button* button, double transformScale) {
    store(button, kOCNSpringAnimationTransformScale, transformScale);
}
