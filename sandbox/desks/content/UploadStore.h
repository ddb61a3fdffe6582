#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The files users uploaded: each stored file (a name in the upload folder) with who sent
// it and for what. A field that takes an upload accepts only the address of one of this
// server's files whose owner is the user asking; identity photos are shown only to their
// owner (and to the reviewer, on the control side).
class UploadStore {
public:
    struct Upload {
        QString name; // the file's name in the upload folder
        QString userId;
        QString uploadType;
        qint64 size = 0;
        qint64 createdAt = 0;
    };

    explicit UploadStore(SandboxDatabase& db);

    bool add(const Upload& upload);
    std::optional<Upload> find(const QString& name);
    // The file name of an address of this server's upload folder: one of the bases
    // ("http://host:port") followed by "/uploads/<name>" and nothing else; empty otherwise.
    static QString nameOf(const QString& address, const QStringList& bases);
    // Whether the address is one of this server's uploads sent by that user.
    bool ownedBy(const QString& address, const QStringList& bases, const QString& userId);
    // Whether the upload type is kept from everyone but its owner.
    static bool isPrivateType(const QString& uploadType);

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
