#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace sandbox {

// Slows down the sources of wrong secrets (passwords, verification codes), never the
// account they are tried on: a source (a client address with the device it names) that has
// sent kSourceTries wrong ones waits, kFirstWaitMs at first and twice as long with each one
// more, up to kLongestWaitMs. A client address as a whole (all its devices) waits the same
// way after kAddressTries. While a source waits its tries are refused before the secret is
// read; the owner tries from any other source, or another way, all the same. A right secret
// clears its source; counts of a source that stays quiet for kForgetMs are forgotten.
//
// An address is shared (a mobile network's, an office's): an account that was signed in
// from it within kKnownMs is not held by the address's wait, so that its owner is never
// shut out by others behind the same address. Its wrong tries from the address count on
// their own instead (the account on that address is slowed like a source), so that the
// address's other devices do not guess it freely either.
class SignInThrottle {
public:
    static constexpr int kSourceTries = 5;
    static constexpr int kAddressTries = 20;
    static constexpr qint64 kFirstWaitMs = 30 * 1000;
    static constexpr qint64 kLongestWaitMs = 15 * 60 * 1000;
    static constexpr qint64 kForgetMs = 60 * 60 * 1000;
    static constexpr qint64 kKnownMs = 30LL * 24 * 60 * 60 * 1000;

    // The clock (milliseconds); the wall clock when none is given.
    explicit SignInThrottle(std::function<qint64()> clock = {});

    // How long the source must still wait before a try on the account (empty: none named)
    // is heard, 0 when it may try.
    qint64 waitMs(const QString& address, const QString& device, const QString& account = QString());
    void failed(const QString& address, const QString& device, const QString& account = QString());
    // A right secret: clears the source, and the account is known on the address from now on.
    void succeeded(const QString& address, const QString& device, const QString& account = QString());

private:
    struct Count {
        int failures = 0;
        qint64 lastMs = 0;
        qint64 waitUntilMs = 0;
    };
    qint64 now() const;
    void count(Count& entry, int freeTries, qint64 nowMs);
    void forgetQuiet(qint64 nowMs);
    bool isKnown(const QString& address, const QString& account, qint64 nowMs) const;
    static QString keyOf(const QString& address, const QString& second);

    std::function<qint64()> m_clock;
    QHash<QString, Count> m_sources;
    QHash<QString, Count> m_addresses;
    QHash<QString, Count> m_knownAccounts; // wrong tries on a known account, per address
    QHash<QString, qint64> m_known;        // address and account: the last right secret
};

} // namespace sandbox
