#include "platform/core/Keychain.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace platform {

struct Keychain::Call {
    enum class Operation { Read, Write, Remove };
    Operation operation = Operation::Read;
    QString key{};        // as the caller named it
    QString scopedKey{};  // in this data folder's namespace
    QByteArray secret{};  // written
    ReadHandler onRead{};
    WriteHandler onWrite{};
    // A read's answer should the service fail: what memory held when it was asked.
    std::optional<QByteArray> remembered{};
    quint64 changesAtStart = 0;
    bool answered = false;
};

Keychain& Keychain::shared() {
    static Keychain keychain;
    return keychain;
}

QObject* Keychain::jobs() {
    if (!m_jobs) {
        m_jobThread = new QThread;
        m_jobThread->setObjectName(QStringLiteral("keychain"));
        m_jobs = new QObject;
        m_jobs->moveToThread(m_jobThread);
        QObject::connect(m_jobThread, &QThread::finished, m_jobs, &QObject::deleteLater);
        m_jobThread->start();
        qAddPostRoutine(stopJobs);
    }
    return m_jobs;
}

void Keychain::stopJobs() {
    Keychain& keychain = shared();
    QThread* thread = std::exchange(keychain.m_jobThread, nullptr);
    keychain.m_jobs = nullptr;
    if (!thread)
        return;
    thread->quit();
    // A service that never answers keeps its job, and the thread, to the end of the process.
    constexpr unsigned long kStopWaitMs = 1000;
    if (thread->wait(kStopWaitMs))
        delete thread;
}

QString Keychain::scoped(const QString& key) const { return AppPaths::keychainNamespace() + QLatin1Char('/') + key; }

void Keychain::read(const QString& key, ReadHandler done) {
    Q_ASSERT(MainQueue::isMainThread());
    auto call = std::make_shared<Call>(
        Call{.operation = Call::Operation::Read, .key = key, .scopedKey = scoped(key), .onRead = std::move(done)});
    if (const auto it = m_memory.constFind(call->scopedKey); it != m_memory.cend())
        call->remembered = *it;
    submit(std::move(call));
}

void Keychain::write(const QString& key, const QByteArray& secret, WriteHandler done) {
    Q_ASSERT(MainQueue::isMainThread());
    auto call = std::make_shared<Call>(Call{.operation = Call::Operation::Write,
                                            .key = key,
                                            .scopedKey = scoped(key),
                                            .secret = secret,
                                            .onWrite = std::move(done)});
    m_memory.insert(call->scopedKey, secret);
    ++m_changes;
    submit(std::move(call));
}

void Keychain::remove(const QString& key, WriteHandler done) {
    Q_ASSERT(MainQueue::isMainThread());
    auto call = std::make_shared<Call>(
        Call{.operation = Call::Operation::Remove, .key = key, .scopedKey = scoped(key), .onWrite = std::move(done)});
    m_memory.remove(call->scopedKey);
    ++m_changes;
    submit(std::move(call));
}

void Keychain::submit(std::shared_ptr<Call> call) {
    call->changesAtStart = m_changes;
    if (!m_persistent) {
        MainQueue::async([this, call] { answerFromMemory(*call); });
        return;
    }
    const QString service = AppPaths::keychainNamespace();
    QMetaObject::invokeMethod(jobs(), [this, call, service] {
        // On the keychain's thread.
        QKeychain::Job* job = nullptr;
        switch (call->operation) {
        case Call::Operation::Read:
            job = new QKeychain::ReadPasswordJob(service);
            break;
        case Call::Operation::Write: {
            auto* write = new QKeychain::WritePasswordJob(service);
            write->setBinaryData(call->secret);
            job = write;
            break;
        }
        case Call::Operation::Remove:
            job = new QKeychain::DeletePasswordJob(service);
            break;
        }
        job->setKey(call->key);
        job->setInsecureFallback(false);
        // The job deletes itself once it finished; one that never finishes is left to the service.
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished, job, [this, call](QKeychain::Job* done) {
            const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
            const QByteArray data = read ? read->binaryData() : QByteArray();
            QMetaObject::invokeMethod(&m_context, [this, call, error = int(done->error()),
                                                   text = done->errorString(), data] {
                finished(call, error, text, data);
            });
        });
        job->start();
    });
    QTimer::singleShot(kTimeLimit, &m_context, [this, call] {
        if (!call->answered)
            fallBackToMemory(QStringLiteral("the secret service did not answer within %1 ms").arg(kTimeLimit.count()));
    });
    m_pending.append(call);
}

void Keychain::finished(const std::shared_ptr<Call>& call, int error, const QString& errorText, const QByteArray& data) {
    if (call->answered)
        return;
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
        // Answers this call from memory with every other one still waiting.
        fallBackToMemory(errorText);
        return;
    }
    m_pending.removeOne(call);
    call->answered = true;
    if (call->operation == Call::Operation::Read) {
        const bool found = error == QKeychain::NoError;
        // Kept for a later fall back, unless this run changed a secret since the read began.
        if (found && call->changesAtStart == m_changes)
            m_memory.insert(call->scopedKey, data);
        if (call->onRead)
            call->onRead(found ? std::optional<QByteArray>(data) : std::nullopt);
    } else if (call->onWrite) {
        call->onWrite(true);
    }
}

void Keychain::fallBackToMemory(const QString& reason) {
    if (m_persistent) {
        m_persistent = false;
        Log::warn(QStringLiteral("keychain"),
                  QStringLiteral("no usable secret service (%1); secrets kept in memory for this run").arg(reason));
    }
    // Every call still waiting for the service is answered from memory, oldest first.
    const QList<std::shared_ptr<Call>> pending = std::exchange(m_pending, {});
    for (const auto& call : pending)
        answerFromMemory(*call);
}

void Keychain::answerFromMemory(Call& call) {
    if (call.answered)
        return;
    call.answered = true;
    if (call.operation == Call::Operation::Read) {
        if (call.onRead)
            call.onRead(call.remembered);
    } else if (call.onWrite) {
        call.onWrite(false);
    }
}

} // namespace platform
