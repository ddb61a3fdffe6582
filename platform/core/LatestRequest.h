#pragma once

#include <QtGlobal>
#include <memory>

namespace platform {

// Tells whether an answer is still the one last asked for. The asker takes a ticket with
// each request and keeps it in the completion; the completion goes on only while its
// ticket is current. A later request, drop() or the end of the LatestRequest (its owner's
// end) makes every earlier ticket stale, so an answer that comes in late never overwrites
// what a newer request shows. Used on the main thread.
class LatestRequest {
public:
    class Ticket {
    public:
        Ticket() = default;
        // True while no newer ticket was taken, drop() was not called and the
        // LatestRequest lives.
        [[nodiscard]] bool isCurrent() const {
            const std::shared_ptr<quint64> latest = m_latest.lock();
            return latest && *latest == m_serial && m_serial != 0;
        }

    private:
        friend class LatestRequest;
        Ticket(const std::shared_ptr<quint64>& latest, quint64 serial) : m_latest(latest), m_serial(serial) {}

        std::weak_ptr<quint64> m_latest;
        quint64 m_serial = 0;
    };

    LatestRequest() = default;
    LatestRequest(const LatestRequest&) = delete;
    LatestRequest& operator=(const LatestRequest&) = delete;

    // A new request: its ticket is the current one from now on.
    [[nodiscard]] Ticket next() { return Ticket(m_latest, ++*m_latest); }
    // No answer asked for so far is wanted any more.
    void drop() { ++*m_latest; }

private:
    std::shared_ptr<quint64> m_latest = std::make_shared<quint64>(0);
};

} // namespace platform
