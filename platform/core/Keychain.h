#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace platform {

// Generic secrets by key, kept by the desktop secret service. Calls are synchronous.
// When no secret service answers, secrets live in memory for this run only and are
// never written to a plain file.
class Keychain {
public:
    static Keychain& shared();

    std::optional<QByteArray> read(const QString& key);
    bool write(const QString& key, const QByteArray& secret);
    bool remove(const QString& key);

    // True while secrets are kept by the secret service, false on the in-memory fallback.
    bool isPersistent() const { return m_persistent; }

private:
    Keychain() = default;
    QString service() const;
    void fallBackToMemory();

    bool m_persistent = true;
    QHash<QString, QByteArray> m_memory;
};

} // namespace platform
