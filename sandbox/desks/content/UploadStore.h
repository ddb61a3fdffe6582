#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The files users uploaded: each stored file (a name in the upload folder) with who sent
// it and for what. A field that takes an upload accepts only the address of one of this
// server's files whose owner is the user asking; see isPublicType() for who sees a file.
class UploadStore {
public:
    struct Upload {
        QString name; // the file's name in the upload folder
        QString userId;
        QString uploadType;
        qint64 size = 0;
        qint64 createdAt = 0;
    };

    // What one user's uploads may add up to.
    static constexpr qint64 kUserQuotaBytes = 64LL * 1024 * 1024;

    explicit UploadStore(SandboxDatabase& db);

    bool add(const Upload& upload);
    // What the user's uploads add up to, in bytes.
    qint64 bytesOf(const QString& userId);
    std::optional<Upload> find(const QString& name);
    // The file name of an address of this server's upload folder: one of the bases
    // ("http://host:port") followed by "/uploads/<name>" and nothing else; empty otherwise.
    static QString nameOf(const QString& address, const QStringList& bases);
    // The file name an address's path ends with when it has the shape of this server's
    // uploads, whatever the host and whatever follows the path; empty otherwise. What a
    // message names, to be looked up as an upload by its name.
    static QString fileNameIn(const QString& address);
    // Whether the address is one of this server's uploads sent by that user.
    bool ownedBy(const QString& address, const QStringList& bases, const QString& userId);
    // Whether files of the upload type are for everyone to see (profile pictures and
    // posts); every other upload (identity photos, payment vouchers and feedback pictures,
    // chat pictures and voice notes) is served only to its owner, to the members of a
    // conversation it was sent in, and to the back office (the control side).
    static bool isPublicType(const QString& uploadType);

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
