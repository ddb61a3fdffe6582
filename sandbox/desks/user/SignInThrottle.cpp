#include "sandbox/desks/user/SignInThrottle.h"

#include <QDateTime>
#include <algorithm>

namespace sandbox {

SignInThrottle::SignInThrottle(std::function<qint64()> clock) : m_clock(std::move(clock)) {}

qint64 SignInThrottle::now() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

QString SignInThrottle::sourceOf(const QString& address, const QString& device) {
    return address + QChar(u'\n') + device;
}

qint64 SignInThrottle::waitMs(const QString& address, const QString& device) {
    const qint64 nowMs = now();
    forgetQuiet(nowMs);
    qint64 until = 0;
    if (const auto source = m_sources.constFind(sourceOf(address, device)); source != m_sources.cend())
        until = source->waitUntilMs;
    if (const auto whole = m_addresses.constFind(address); whole != m_addresses.cend())
        until = std::max(until, whole->waitUntilMs);
    return std::max<qint64>(0, until - nowMs);
}

void SignInThrottle::count(Count& entry, int freeTries, qint64 nowMs) {
    ++entry.failures;
    entry.lastMs = nowMs;
    const int over = entry.failures - freeTries + 1;
    if (over <= 0)
        return;
    qint64 wait = kFirstWaitMs;
    for (int i = 1; i < over && wait < kLongestWaitMs; ++i)
        wait *= 2;
    entry.waitUntilMs = nowMs + std::min(wait, kLongestWaitMs);
}

void SignInThrottle::failed(const QString& address, const QString& device) {
    const qint64 nowMs = now();
    count(m_sources[sourceOf(address, device)], kSourceTries, nowMs);
    count(m_addresses[address], kAddressTries, nowMs);
}

void SignInThrottle::succeeded(const QString& address, const QString& device) {
    m_sources.remove(sourceOf(address, device));
}

void SignInThrottle::forgetQuiet(qint64 nowMs) {
    const auto quiet = [nowMs](const Count& c) { return c.waitUntilMs <= nowMs && nowMs - c.lastMs >= kForgetMs; };
    m_sources.removeIf([&](const auto& it) { return quiet(it.value()); });
    m_addresses.removeIf([&](const auto& it) { return quiet(it.value()); });
}

} // namespace sandbox
