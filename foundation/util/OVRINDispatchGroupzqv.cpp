#include "foundation/util/OVRINDispatchGroupzqv.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

void DispatchGroup::enter() {
    std::lock_guard lock(m_mutex);
    ++m_count;
}

void DispatchGroup::leave() {
    QList<std::function<void()>> ready;
    {
        std::lock_guard lock(m_mutex);
        if (m_count == 0) {
            platform::Log::warn(QStringLiteral("dispatch"), QStringLiteral("leave without a matching enter ignored"));
            return;
        }
        if (--m_count == 0)
            ready.swap(m_blocks);
    }
    for (auto& block : ready)
        platform::MainQueue::async(std::move(block));
}

void DispatchGroup::notify(std::function<void()> block) {
    if (!block)
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_count > 0) {
            m_blocks.append(std::move(block));
            return;
        }
    }
    platform::MainQueue::async(std::move(block));
}

int DispatchGroup::outstanding() const {
    std::lock_guard lock(m_mutex);
    return m_count;
}

OVRINDispatchGroupzqv::OVRINDispatchGroupzqv() : m_group(std::make_shared<DispatchGroup>()) {}

void OVRINDispatchGroupzqv::enter() {
    if (m_group)
        m_group->enter();
}

void OVRINDispatchGroupzqv::leave() {
    if (m_group)
        m_group->leave();
}

void OVRINDispatchGroupzqv::notify(std::function<void()> block) {
    if (m_group)
        m_group->notify(std::move(block));
}
