#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// Each user's watch list in the sandbox database, in the user's order. Someone who never
// saved one (or nobody signed in) watches the default list.
class WatchListStore {
public:
    explicit WatchListStore(SandboxDatabase& database);

    QStringList of(const QString& userId) const;
    // The list the user saved; none when the user never saved one.
    std::optional<QStringList> stored(const QString& userId) const;
    // Replaces the user's list in one transaction; false when it could not be stored.
    bool save(const QString& userId, const QStringList& codes);

private:
    SandboxDatabase& m_database;
};

} // namespace sandbox
