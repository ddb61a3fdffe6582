#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace platform {

struct SecretAnswer;

// Secrets by key, kept by the desktop secret service in a namespace of the data folder.
//
// Every call is asynchronous and is answered once, on the main thread, within kTimeLimit.
// The secret service may be waiting for a person (the password prompt of a locked keyring,
// or of a keyring not yet created), and the app never waits with it. When the service is
// missing, locked, refused, fails or does not answer in time, the keychain keeps secrets in
// memory for the rest of the run (never in a plain file), says so once in the log, and
// answers that call and every later one from memory.
//
//   Keychain::shared().write("session.token", token);   // the handler is optional
//   Keychain::shared().read("session.token", [](const std::optional<QByteArray>& secret) { ... });
//
// Calls are answered in the order they were made, so a read sees every write made before
// it. Main thread only; the secret service's own work runs on a thread of the keychain.
// While the app's first screen is on its way (platform::AppState) that work waits for it,
// or for kFirstFrameWait should it not come, so that loading the service's libraries and
// opening its session keep out of the first frame's way; the time limit counts from then.
class Keychain {
public:
    static constexpr std::chrono::milliseconds kTimeLimit{3000};
    static constexpr std::chrono::milliseconds kFirstFrameWait{1000};

    // The secret, or none when the key holds none.
    using ReadHandler = std::function<void(const std::optional<QByteArray>& secret)>;
    // True when the secret service took the change, false when it lives in memory only.
    using WriteHandler = std::function<void(bool persisted)>;

    static Keychain& shared();

    void read(const QString& key, ReadHandler done);
    void write(const QString& key, const QByteArray& secret, WriteHandler done = {});
    void remove(const QString& key, WriteHandler done = {});

    // True while secrets go to the secret service, false once they are kept in memory.
    bool isPersistent() const { return m_persistent; }

private:
    struct Call;
    class JobLine;

    Keychain() = default;
    QString scoped(const QString& key) const;
    void submit(std::shared_ptr<Call> call);
    void send(const std::shared_ptr<Call>& call);
    void sendDeferred();
    void finished(const std::shared_ptr<Call>& call, const SecretAnswer& answer);
    void fallBackToMemory(const QString& reason);
    void answerFromMemory(Call& call);
    // The object on the keychain's thread that runs the service's jobs, started on first use.
    QObject* jobs();
    static void stopJobs();

    bool m_persistent = true;
    // What this run wrote and read, by namespaced key: the answers once in memory.
    QHash<QString, QByteArray> m_memory;
    // Counts writes and removals, so that a slow read does not overwrite a newer value.
    quint64 m_changes = 0;
    // Calls the secret service has not answered yet, oldest first.
    QList<std::shared_ptr<Call>> m_pending;
    // Time limits and job answers are tied to it.
    QObject m_context;
    QThread* m_jobThread = nullptr;
    QObject* m_jobs = nullptr;
    // The jobs' order on the keychain's thread.
    std::shared_ptr<JobLine> m_line;
    // Calls made while the first screen is on its way, oldest first; sent once it is shown.
    QList<std::shared_ptr<Call>> m_deferred;
    bool m_waitingForFirstFrame = false;
};

} // namespace platform
