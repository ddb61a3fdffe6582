#pragma once

#include <QObject>
#include <QString>

namespace platform {

// Posted on the main thread with the monitor as sender whenever reachability changes.
inline const QString kReachabilityChangedNotification = QStringLiteral("kNetworkReachabilityChangedNotification");

// General internet reachability, from the system's network information (through the
// network module, loaded when it is first followed). Where the system offers none, the
// network counts as reachable. Tests simulate changes.
class Reachability : public QObject {
    Q_OBJECT
public:
    static Reachability& shared();

    // Follows the system's network information from the first screen on (its backend is
    // loaded then, not on the way there); until it answers the network counts as reachable.
    void start();
    // Called before another thread first uses the system's D-Bus libraries (the keychain's
    // secret service): once started, the network information's backend is loaded now, on
    // this thread, if it was not yet. Those libraries deadlock when two threads register
    // their types at once, and loading that backend is what registers them on this one.
    void followBeforeOtherThreads();
    // The system's answer: whether the outside network can be reached.
    bool isReachable() const;
    // Whether the host can be reached: a host on this machine (loopback) always can,
    // whatever the system says of the outside network; any other host as isReachable().
    bool reaches(const QString& host) const;
    static bool isLoopbackHost(const QString& host);
    // Stands in for the system's answer (tests).
    void simulate(bool reachable);
    // Back to the system's answer.
    void clearSimulation();

private:
    Reachability() = default;
    void changed();
    void followSystem();
    bool systemReachable() const;

    bool m_started = false;
    bool m_followed = false;  // the backend was asked for
    bool m_following = false; // the system's answer is followed
    int m_simulated = -1;   // -1 follow the system, 0 unreachable, 1 reachable
    bool m_last = true;
};

} // namespace platform
