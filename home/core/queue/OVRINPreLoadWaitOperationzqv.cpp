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
