// The secret service module: jobs run by QtKeychain (see platform/core/SecretServiceModule.h).

#include "platform/core/SecretServiceModule.h"

#include <QObject>
#include <qt6keychain/keychain.h>

namespace platform {
namespace {

// The job's secret is bytes. As text it is read as UTF-8, which would replace bytes that are not
// valid UTF-8, so such secrets need WriteBinary.
QKeychain::Job* jobFor(const SecretJob& job) {
    switch (job.kind) {
    case SecretJob::Kind::Read:
        return new QKeychain::ReadPasswordJob(job.service);
    case SecretJob::Kind::WriteText: {
        auto* write = new QKeychain::WritePasswordJob(job.service);
        write->setTextData(QString::fromUtf8(job.secret));
        return write;
    }
    case SecretJob::Kind::WriteBinary: {
        auto* write = new QKeychain::WritePasswordJob(job.service);
        write->setBinaryData(job.secret);
        return write;
    }
    case SecretJob::Kind::Remove:
        return new QKeychain::DeletePasswordJob(job.service);
    }
    return nullptr;
}

// Sorts the job's end into three outcomes, so a secret that was never stored is told apart from a
// store that failed.
SecretAnswer answerOf(const QKeychain::Job& done) {
    switch (done.error()) {
    case QKeychain::NoError: {
        // The cast is null for a write or a remove, which then answer Done with empty data; only a
        // read carries bytes.
        const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(&done);
        return {.outcome = SecretAnswer::Outcome::Done, .data = read ? read->binaryData() : QByteArray()};
    }
    case QKeychain::EntryNotFound:
        return {.outcome = SecretAnswer::Outcome::NotFound};
    default:
        return {.outcome = SecretAnswer::Outcome::Failed, .errorText = done.errorString()};
    }
}

class QtKeychainModule : public SecretServiceModule {
public:
    // The job deletes itself once it finished; one that never finishes is left to the service.
    void start(const SecretJob& job, Done done) override {
        QKeychain::Job* const started = jobFor(job);
        started->setKey(job.key);
        // Without a secure store the job fails and comes back as Failed, rather than keeping the
        // secret in plain text.
        started->setInsecureFallback(false);
        started->setAutoDelete(true);
        // Connected before start(), so the end cannot be missed. The job holds the captured
        // callback until it is deleted.
        QObject::connect(started, &QKeychain::Job::finished, started,
                         [done = std::move(done)](QKeychain::Job* finished) { done(answerOf(*finished)); });
        started->start();
    }
};

} // namespace
} // namespace platform

// The caller gets a pointer to a static object and must not delete it.
extern "C" Q_DECL_EXPORT platform::SecretServiceModule* ovrinSecretServiceModule() {
    static platform::QtKeychainModule module;
    return &module;
}
