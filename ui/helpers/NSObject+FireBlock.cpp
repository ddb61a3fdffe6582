#include "ui/helpers/NSObject+FireBlock.h"

#include <QTimer>
#include <cmath>

void performAfterDelay(double delay, std::function<void()> block) {
    if (!block)
        return;
    const int ms = delay > 0 ? int(std::lround(delay * 1000)) : 0;
    QTimer::singleShot(ms, [block = std::move(block)] { fireBlockAfterDelay(block); });
}

void fireBlockAfterDelay(const std::function<void()>& block) {
    if (block)
        block();
}
