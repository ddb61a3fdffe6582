#include "ui/input/UIView+Shake.h"

#include "platform/ui/view/Animator.h"

#include <QPointer>
#include <cmath>

namespace {

void shakeStep(QPointer<platform::View> view, int step, int moves, double distance, int ms) {
    if (!view)
        return;
    // Right on even steps, left on odd ones; the last step returns to rest.
    const double dx = step < moves ? (step % 2 == 0 ? distance : -distance) : 0;
    platform::Animator::with(ms)
        .transform(view, QTransform::fromTranslate(dx, 0))
        .completion([view, step, moves, distance, ms](bool) {
            if (step < moves)
                shakeStep(view, step + 1, moves, distance, ms);
        })
        .start();
}

} // namespace

void ovrin_shake(platform::View* view, int times, double distance, double secondsPerMove) {
    if (!view)
        return;
    shakeStep(QPointer<platform::View>(view), 0, std::max(0, times) + 1, distance,
              int(std::lround(secondsPerMove * 1000)));
}
