#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The identity data users sent for review, one record per user (a new submission after a
// rejection replaces the old one), in the sandbox database. The review's outcome is the
// user's identity status, which the trading server keeps (TradeStore::identity).
class IdentityStore {
public:
    struct Submission {
        QString userId;
        QString name;
        QString birthday; // "yyyy-MM-dd"
        QString documentType;
        QString documentNo;
        QString region;
        QStringList photos; // addresses of the uploaded pictures, front and back first
        qint64 submittedAt = 0; // ms since 1970
    };

    // Creates its tables on first use; false when the database refuses them.
    explicit IdentityStore(SandboxDatabase& db);
    bool isReady() const { return m_ready; }

    std::optional<Submission> submission(const QString& userId);
    [[nodiscard]] bool save(const Submission& submission);
    // Another user whose submission carries the same document (type and number), or empty.
    QString otherHolderOf(const QString& documentType, const QString& documentNo, const QString& userId);

    SandboxDatabase& database() { return m_db; }

private:
    SandboxDatabase& m_db;
    bool m_ready = false;
};

} // namespace sandbox
