#pragma once

#include <QEasingCurve>
#include <functional>

class QObject;

namespace platform {

// Drives the containers' own transitions (push and pop slides, presentation covers,
// bar slides): calls step with the progress 0..1 over the duration, then done. With a
// duration of 0 or animations switched off it runs step(1) and done at once, so that a
// transition finishes inside the call that started it. Stops without calling done when
// the owner is destroyed.
void runTransition(QObject* owner, int durationMs, const QEasingCurve& curve,
                   std::function<void(double progress)> step, std::function<void()> done);

// Milliseconds a transition of the given length really takes (0 with animations off).
int effectiveDuration(int durationMs);

} // namespace platform
