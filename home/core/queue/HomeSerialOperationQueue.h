#pragma once

#include "home/core/queue/OVRINPreLoadWaitOperationzqv.h"

#include <QList>
#include <memory>

// Runs its steps one after another, in the order they were added: a step starts once the
// one before it has finished. Main thread.
class HomeSerialOperationQueue {
public:
    HomeSerialOperationQueue() = default;
    HomeSerialOperationQueue(const HomeSerialOperationQueue&) = delete;
    HomeSerialOperationQueue& operator=(const HomeSerialOperationQueue&) = delete;

    void addOperation(std::shared_ptr<OVRINPreLoadWaitOperationzqv> operation);
    // Steps waiting behind the running one, and the running one.
    int operationCount() const { return int(m_waiting.size()) + (m_running ? 1 : 0); }
    const std::shared_ptr<OVRINPreLoadWaitOperationzqv>& running() const { return m_running; }

private:
    void startNext();

    QList<std::shared_ptr<OVRINPreLoadWaitOperationzqv>> m_waiting;
    std::shared_ptr<OVRINPreLoadWaitOperationzqv> m_running;
    // A step can end after the queue is gone: what it calls back looks here first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
