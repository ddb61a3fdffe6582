#include "home/core/queue/HomeSerialOperationQueue.h"

#include "platform/core/MainQueue.h"

void HomeSerialOperationQueue::addOperation(std::shared_ptr<OVRINPreLoadWaitOperationzqv> operation) {
    m_waiting.append(std::move(operation));
    if (!m_running)
        startNext();
}

void HomeSerialOperationQueue::startNext() {
    if (m_running || m_waiting.isEmpty())
        return;
    m_running = m_waiting.takeFirst();
    const std::shared_ptr<OVRINPreLoadWaitOperationzqv> current = m_running;
    const std::weak_ptr<bool> alive = m_alive;
    current->onFinished = [this, alive, current] {
        if (alive.expired() || m_running != current)
            return;
        // The next step starts on a later turn, never inside the finished step's callback.
        platform::MainQueue::async([this, alive, current] {
            if (!alive.expired() && m_running == current) {
                m_running.reset();
                startNext();
            }
        });
    };
    current->start();
}
