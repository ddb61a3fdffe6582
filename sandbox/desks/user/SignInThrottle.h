#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace sandbox {

// Slows down the sources of wrong passwords, never the account they are tried on: a source
// (a client address with the device it names) that has sent kSourceTries wrong passwords
// waits, kFirstWaitMs at first and twice as long with each one more, up to kLongestWaitMs.
// A client address as a whole (all its devices) waits the same way after kAddressTries. While a source waits its sign-ins are refused before the password is read; the
// owner signs in from any other source, or with a code, all the same. A right password
// clears its source; counts of a source that stays quiet for kForgetMs are forgotten.
class SignInThrottle {
public:
    static constexpr int kSourceTries = 5;
    static constexpr int kAddressTries = 20;
    static constexpr qint64 kFirstWaitMs = 30 * 1000;
    static constexpr qint64 kLongestWaitMs = 15 * 60 * 1000;
    static constexpr qint64 kForgetMs = 60 * 60 * 1000;

    // The clock (milliseconds); the wall clock when none is given.
    explicit SignInThrottle(std::function<qint64()> clock = {});

    // How long the source must still wait before a sign-in is heard, 0 when it may try.
    qint64 waitMs(const QString& address, const QString& device);
    void failed(const QString& address, const QString& device);
    void succeeded(const QString& address, const QString& device);

private:
    struct Count {
        int failures = 0;
        qint64 lastMs = 0;
        qint64 waitUntilMs = 0;
    };
    qint64 now() const;
    void count(Count& entry, int freeTries, qint64 nowMs);
    void forgetQuiet(qint64 nowMs);
    static QString sourceOf(const QString& address, const QString& device);

    std::function<qint64()> m_clock;
    QHash<QString, Count> m_sources;
    QHash<QString, Count> m_addresses;
};

} // namespace sandbox
