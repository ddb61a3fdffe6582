#include "platform/core/Keychain.h"

#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Reachability.h"
#include "platform/core/SecretServiceModule.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QStringDecoder>

namespace platform {
namespace {

// True when the secret reads as UTF-8 text without a NUL: the service can keep it as text.
bool isKeychainText(const QByteArray& secret) {
    if (secret.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(secret);
    return !decoder.hasError() && text.toUtf8() == secret;
}

// Starts the job on the secret service's module and calls `done` with its answer; a module
// that cannot be loaded fails it.
void startSecretJob(const SecretJob& job, SecretServiceModule::Done done) {
    if (SecretServiceModule* module = secretServiceModule()) {
        module->start(job, std::move(done));
        return;
    }
    done({.outcome = SecretAnswer::Outcome::Failed,
          .errorText = QStringLiteral("the secret service's module cannot be loaded")});
}

} // namespace

// The secret service's jobs, one at a time in the order they were asked: of jobs running
// side by side a later one could overtake an earlier one (a read answered with what a write
// asked before it had not yet stored). Used on the keychain's thread.
class Keychain::JobLine : public std::enable_shared_from_this<JobLine> {
public:
    // A step starts its job and calls next once the job finished.
    using Step = std::function<void(std::function<void()> next)>;

    void append(Step step) {
        m_steps.append(std::move(step));
        if (!m_busy)
            startNext();
    }

private:
    void startNext() {
        if (m_steps.isEmpty()) {
            m_busy = false;
            return;
        }
        m_busy = true;
        const Step step = m_steps.takeFirst();
        step([line = shared_from_this()] { line->startNext(); });
    }

    QList<Step> m_steps;
    bool m_busy = false;
};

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
        m_line = std::make_shared<JobLine>();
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
    keychain.m_line.reset();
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
    m_pending.append(call);
    // Calls made while others wait for the first screen keep their place behind them.
    if (AppState::shared().isAwaitingFirstFrame() || m_waitingForFirstFrame) {
        m_deferred.append(std::move(call));
        if (!m_waitingForFirstFrame) {
            m_waitingForFirstFrame = true;
            AppState::shared().afterFirstFrame([this] { sendDeferred(); });
            QTimer::singleShot(kFirstFrameWait, &m_context, [this] { sendDeferred(); });
        }
        return;
    }
    send(call);
}

void Keychain::sendDeferred() {
    if (!m_waitingForFirstFrame)
        return;
    m_waitingForFirstFrame = false;
    for (const auto& call : std::exchange(m_deferred, {}))
        if (!call->answered)
            send(call);
}

void Keychain::send(const std::shared_ptr<Call>& call) {
    // The secret service's first job starts the system's D-Bus libraries on the keychain's
    // thread: the network information starts them on this one first, never at the same time.
    Reachability::shared().followBeforeOtherThreads();
    const QString service = AppPaths::keychainNamespace();
    QObject* const thread = jobs();
    QMetaObject::invokeMethod(thread, [this, call, service, line = m_line] {
        // On the keychain's thread. A secret that is not text goes in as binary data, which
        // the service keeps under another item type than text; the item of the other type is
        // removed first, so that a key never holds a text item that a read would find before
        // it (reads look for a text item first, so text needs one look-up).
        const bool text = call->operation == Call::Operation::Write && isKeychainText(call->secret);
        if (call->operation == Call::Operation::Write && !text)
            line->append([service, key = call->key](std::function<void()> next) {
                startSecretJob({.kind = SecretJob::Kind::Remove, .service = service, .key = key},
                               [next = std::move(next)](const SecretAnswer&) { next(); });
            });
        line->append([this, call, service, text](std::function<void()> next) {
            SecretJob job{.service = service, .key = call->key};
            switch (call->operation) {
            case Call::Operation::Read:
                job.kind = SecretJob::Kind::Read;
                break;
            case Call::Operation::Write:
                job.kind = text ? SecretJob::Kind::WriteText : SecretJob::Kind::WriteBinary;
                job.secret = call->secret;
                break;
            case Call::Operation::Remove:
                job.kind = SecretJob::Kind::Remove;
                break;
            }
            startSecretJob(job, [this, call, next = std::move(next)](const SecretAnswer& answer) {
                QMetaObject::invokeMethod(&m_context, [this, call, answer] { finished(call, answer); });
                next();
            });
        });
    });
    QTimer::singleShot(kTimeLimit, &m_context, [this, call] {
        if (!call->answered)
            fallBackToMemory(QStringLiteral("the secret service did not answer within %1 ms").arg(kTimeLimit.count()));
    });
}

void Keychain::finished(const std::shared_ptr<Call>& call, const SecretAnswer& answer) {
    if (call->answered)
        return;
    if (answer.outcome == SecretAnswer::Outcome::Failed) {
        // Answers this call from memory with every other one still waiting.
        fallBackToMemory(answer.errorText);
        return;
    }
    m_pending.removeOne(call);
    call->answered = true;
    if (call->operation == Call::Operation::Read) {
        const bool found = answer.outcome == SecretAnswer::Outcome::Done;
        // Kept for a later fall back, unless this run changed a secret since the read began.
        if (found && call->changesAtStart == m_changes)
            m_memory.insert(call->scopedKey, answer.data);
        if (call->onRead)
            call->onRead(found ? std::optional<QByteArray>(answer.data) : std::nullopt);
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
