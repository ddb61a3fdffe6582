#pragma once

// A springy shrink while a button is pressed: it shrinks to k_transformScale on touch
// down and springs back on touch up (0.2 s later when lifted inside). When a spring ends,
// finished or not, the button returns to its full size at once.

#include "platform/ui/view/Button.h"

#include <QTransform>

// The settings kept on each button with the effect, under these marker keys.
inline constexpr const char* kOCNSpringAnimationDuration = "kOCNSpringAnimationDuration";
inline constexpr const char* kOCNSpringAnimationDamping = "kOCNSpringAnimationDamping";
inline constexpr const char* kOCNSpringAnimationVelocity = "kOCNSpringAnimationVelocity";
inline constexpr const char* kOCNSpringAnimationTransformScale = "kOCNSpringAnimationTransformScale";

// Duration 1.0 s, damping 0.4, velocity 20.
void qj_addTouchUpSpringAnimation(platform::Button* button);
// Stores the settings, the pressed scale 0.8, and follows the button's touch down, touch
// up outside and touch up inside (once, however often added).
void qj_addTouchUpSpringAnimation(platform::Button* button, double duration, double dampingRatio, double velocity);
// Stops following those three events; nothing happens on a button without the effect.
void qj_removeTouchUpSpringAnimation(platform::Button* button);

void qj_didButtonTouchDown(platform::Button* button);
void qj_didButtonTouchUpOutSide(platform::Button* button);
void qj_didButtonTouchUpInside(platform::Button* button);
void qj_beginSpringAnimation(platform::Button* button);
void qj_endSpringAnimationWithDelay(platform::Button* button, double delay);
// Springs the button's transform to `transform`; `options` are not used here.
void qj_animationWithDuration(platform::Button* button, double duration, double delay, double dampingRatio,
                              double velocity, unsigned options, const QTransform& transform);

// The settings, read back in single precision; defaults 1.0 s, 0.6, 5.0 and 0.8.
double k_duration(const platform::Button* button);
void setK_duration(platform::Button* button, double duration);
double k_dampingRatio(const platform::Button* button);
void setK_dampingRatio(platform::Button* button, double dampingRatio);
double k_velocity(const platform::Button* button);
void setK_velocity(platform::Button* button, double velocity);
double k_transformScale(const platform::Button* button);
void setK_transformScale(platform::Button* button, double transformScale);
