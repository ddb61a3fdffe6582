/*
 * Keeps counts of wrong secrets and turns them into waits. The caller asks waitMs() before
 * checking a secret and reports the outcome through failed() or succeeded(). A failure counts
 * twice: on the device, and on either the known account or the whole address. Old entries are
 * swept during waitMs() and failed(), so no timer is needed.
 */
#include "sandbox/desks/user/SignInThrottle.h"

#include <QDateTime>
#include <algorithm>

namespace sandbox {

SignInThrottle::SignInThrottle(std::function<qint64()> clock) : m_clock(std::move(clock)) {}

qint64 SignInThrottle::now() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

// The newline keeps "ab" with "c" apart from "a" with "bc".
QString SignInThrottle::keyOf(const QString& address, const QString& second) { return address + QChar(u'\n') + second; }

bool SignInThrottle::isKnown(const QString& address, const QString& account, qint64 nowMs) const {
    if (account.isEmpty())
        return false;
    const auto known = m_known.constFind(keyOf(address, account));
    return known != m_known.cend() && nowMs - *known < kKnownMs;
}

qint64 SignInThrottle::waitMs(const QString& address, const QString& device, const QString& account) {
    const qint64 nowMs = now();
    forgetQuiet(nowMs);
    qint64 until = 0;
    if (const auto source = m_sources.constFind(keyOf(address, device)); source != m_sources.cend())
        until = source->waitUntilMs;
    // A known account waits on its own count on the address, any other on the address's.
    const bool known = isKnown(address, account, nowMs);
    const QHash<QString, Count>& shared = known ? m_knownAccounts : m_addresses;
    if (const auto whole = shared.constFind(known ? keyOf(address, account) : address); whole != shared.cend())
        until = std::max(until, whole->waitUntilMs);
    return std::max<qint64>(0, until - nowMs);
}

void SignInThrottle::count(Count& entry, int freeTries, qint64 nowMs) {
    ++entry.failures;
    entry.lastMs = nowMs;
    // With 5 free tries the fifth failure already gives over = 1 and a wait of 30 s, the sixth 60
    // s, the seventh 120 s. The tenth would reach 960 s and is cut to 900 s.
    const int over = entry.failures - freeTries + 1;
    if (over <= 0)
        return;
    qint64 wait = kFirstWaitMs;
    for (int i = 1; i < over && wait < kLongestWaitMs; ++i)
        wait *= 2;
    entry.waitUntilMs = nowMs + std::min(wait, kLongestWaitMs);
}

void SignInThrottle::failed(const QString& address, const QString& device, const QString& account) {
    const qint64 nowMs = now();
    forgetQuiet(nowMs);
    count(m_sources[keyOf(address, device)], kSourceTries, nowMs);
    if (isKnown(address, account, nowMs))
        count(m_knownAccounts[keyOf(address, account)], kSourceTries, nowMs);
    else
        count(m_addresses[address], kAddressTries, nowMs);
}

// The address's own count stays, so one right secret does not wipe out the failures of other
// devices there.
void SignInThrottle::succeeded(const QString& address, const QString& device, const QString& account) {
    m_sources.remove(keyOf(address, device));
    if (account.isEmpty())
        return;
    m_known.insert(keyOf(address, account), now());
    m_knownAccounts.remove(keyOf(address, account));
}

void SignInThrottle::forgetQuiet(qint64 nowMs) {
    // An entry that is still waiting is kept however old its last failure is.
    const auto quiet = [nowMs](const Count& c) { return c.waitUntilMs <= nowMs && nowMs - c.lastMs >= kForgetMs; };
    m_sources.removeIf([&](const auto& it) { return quiet(it.value()); });
    m_addresses.removeIf([&](const auto& it) { return quiet(it.value()); });
    m_knownAccounts.removeIf([&](const auto& it) { return quiet(it.value()); });
    m_known.removeIf([&](const auto& it) { return nowMs - it.value() >= kKnownMs; });
}

} // namespace sandbox
