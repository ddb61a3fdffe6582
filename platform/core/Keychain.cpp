#include "platform/core/Keychain.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace platform {
namespace {
// Runs one keychain job to its end on a local event loop.
void runJob(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}
bool backendMissing(QKeychain::Error error) {
    return error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError ||
           error == QKeychain::AccessDenied;
}
} // namespace

Keychain& Keychain::shared() {
    static Keychain keychain;
    return keychain;
}

QString Keychain::service() const { return AppPaths::keychainNamespace(); }

void Keychain::fallBackToMemory() {
    if (m_persistent)
        Log::warn(QStringLiteral("keychain"), QStringLiteral("no secret service; secrets kept in memory for this run"));
    m_persistent = false;
}

std::optional<QByteArray> Keychain::read(const QString& key) {
    if (m_persistent) {
        QKeychain::ReadPasswordJob job(service());
        job.setAutoDelete(false);
        job.setKey(key);
        runJob(job);
        if (job.error() == QKeychain::NoError)
            return job.binaryData();
        if (job.error() == QKeychain::EntryNotFound)
            return std::nullopt;
        if (!backendMissing(job.error()))
            return std::nullopt;
        fallBackToMemory();
    }
    const QString scoped = service() + QLatin1Char('/') + key;
    if (!m_memory.contains(scoped))
        return std::nullopt;
    return m_memory.value(scoped);
}

bool Keychain::write(const QString& key, const QByteArray& secret) {
    if (m_persistent) {
        QKeychain::WritePasswordJob job(service());
        job.setAutoDelete(false);
        job.setKey(key);
        job.setBinaryData(secret);
        runJob(job);
        if (job.error() == QKeychain::NoError)
            return true;
        if (!backendMissing(job.error()))
            return false;
        fallBackToMemory();
    }
    m_memory.insert(service() + QLatin1Char('/') + key, secret);
    return true;
}

bool Keychain::remove(const QString& key) {
    if (m_persistent) {
        QKeychain::DeletePasswordJob job(service());
        job.setAutoDelete(false);
        job.setKey(key);
        runJob(job);
        if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
            return true;
        if (!backendMissing(job.error()))
            return false;
        fallBackToMemory();
    }
    m_memory.remove(service() + QLatin1Char('/') + key);
    return true;
}

} // namespace platform
