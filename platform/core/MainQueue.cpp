#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace platform {

bool MainQueue::isMainThread() {
    const auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void MainQueue::run(std::function<void()> work) {
    if (isMainThread())
        work();
    else
        async(std::move(work));
}

void MainQueue::async(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void MainQueue::after(std::chrono::milliseconds delay, std::function<void()> work, const QObject* context) {
    auto guarded = [ctx = QPointer<const QObject>(context), hasContext = context != nullptr,
                    work = std::move(work)] {
        if (hasContext && !ctx)
            return;
        work();
    };
    auto schedule = [delay, guarded = std::move(guarded)]() mutable {
        QTimer::singleShot(std::max(std::chrono::milliseconds::zero(), delay), QCoreApplication::instance(),
                           std::move(guarded));
    };
    run(std::move(schedule));
}

} // namespace platform
