#include "home/core/queue/OVRINPreLoadWaitOperationzqv.h"

#include "platform/core/MainQueue.h"

OVRINPreLoadWaitOperationzqv::OVRINPreLoadWaitOperationzqv(Block block) : m_block(std::move(block)) {
    Q_ASSERT(m_block);
}

void OVRINPreLoadWaitOperationzqv::start() {
    if (m_executing || m_finished)
        return;
    if (m_cancelled) {
        done();
        return;
    }
    m_executing = true;
    m_finished = false;
    auto self = shared_from_this();
    platform::MainQueue::async([self] {
        if (self->m_cancelled) {
            self->done();
            return;
        }
        std::weak_ptr<OVRINPreLoadWaitOperationzqv> weak = self;
        self->m_block([weak] {
            if (auto operation = weak.lock())
                operation->done();
        });
    });
}

void OVRINPreLoadWaitOperationzqv::done() {
    if (m_finished)
        return;
    m_executing = false;
    m_finished = true;
    if (auto finished = std::move(onFinished)) {
        onFinished = nullptr;
        finished();
    }
}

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
