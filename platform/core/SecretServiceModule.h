#pragma once

// The desktop secret service is reached through QtKeychain in a module of its own
// (ovrin_keychain, platform/qtkeychain), loaded with the keychain's first job: QtKeychain
// and the secret service's client libraries behind it stay out of the app's start. This
// interface is all the keychain and the module know of each other; the module answers
// ovrinSecretServiceModule() below with its one SecretServiceModule.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// One job of the secret service: the item `key` of the namespace `service`.
struct SecretJob {
    enum class Kind { Read, WriteText, WriteBinary, Remove };
    Kind kind = Kind::Read;
    QString service{};
    QString key{};
    QByteArray secret{}; // written; text is UTF-8
};

// How the service answered a job; a read's secret in `data` (text as UTF-8).
struct SecretAnswer {
    enum class Outcome { Done, NotFound, Failed };
    Outcome outcome = Outcome::Failed;
    QString errorText{}; // what failed
    QByteArray data{};
};

class SecretServiceModule {
public:
    using Done = std::function<void(const SecretAnswer& answer)>;

    virtual ~SecretServiceModule() = default;
    // Starts the job on the calling thread, which must run an event loop, and answers it
    // there once the service did: a job the service never answers is never answered.
    virtual void start(const SecretJob& job, Done done) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded. Any thread.
SecretServiceModule* secretServiceModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::SecretServiceModule* ovrinSecretServiceModule();
