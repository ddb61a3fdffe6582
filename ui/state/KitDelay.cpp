#include "ui/state/KitDelay.h"

#include "platform/core/MainQueue.h"

#include <QPointer>

namespace {
KitDelay::Scheduler& scheduler() {
    static KitDelay::Scheduler shared;
    return shared;
}
} // namespace

void KitDelay::after(std::chrono::milliseconds delay, std::function<void()> work, const QObject* context) {
    if (!work)
        return;
    if (scheduler()) {
        QPointer<const QObject> guard(context);
        const bool guarded = context != nullptr;
        scheduler()(delay, [guard, guarded, work = std::move(work)] {
            if (!guarded || guard)
                work();
        }, context);
        return;
    }
    platform::MainQueue::after(delay, std::move(work), context);
}

void KitDelay::setScheduler(Scheduler scheduler) { ::scheduler() = std::move(scheduler); }
