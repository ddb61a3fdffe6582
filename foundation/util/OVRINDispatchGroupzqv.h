#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <mutex>

// A count of outstanding tasks with blocks to run on the main queue once it is back at
// zero; enter and leave may be called on any thread.
class DispatchGroup {
public:
    DispatchGroup() = default;
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    void enter();
    // A leave without a matching enter is ignored (and logged).
    void leave();
    // Runs `block` on a later turn of the main loop once every enter has been matched
    // by a leave; when nothing is outstanding, on the next turn.
    void notify(std::function<void()> block);
    int outstanding() const;

private:
    mutable std::mutex m_mutex;
    int m_count = 0;
    QList<std::function<void()>> m_blocks;
};

// Joins parallel requests: enter before each, leave in each completion, and notify runs
// once all have answered. Copies share the same group, so a completion may hold one.
class OVRINDispatchGroupzqv {
public:
    OVRINDispatchGroupzqv();

    void enter();
    void leave();
    void notify(std::function<void()> block);

    std::shared_ptr<DispatchGroup> group() const { return m_group; }
    void setGroup(std::shared_ptr<DispatchGroup> group) { m_group = std::move(group); }

private:
    std::shared_ptr<DispatchGroup> m_group;
};
