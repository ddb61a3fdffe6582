#include "ui/helpers/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

void runMainThreadWithBlock(const std::function<void()>& block) {
    if (!block)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        block();
        return;
    }
    QMetaObject::invokeMethod(app, [&block] { block(); }, Qt::BlockingQueuedConnection);
}
