/*
 * Records uploaded files in a database table and decides whether an address belongs to a given
 * user. An address is first cut down to a bare file name of a fixed shape, that name is looked up
 * as the primary key, and the stored user id is then compared. The constructor sets up the table
 * the other queries rely on. The database is held by reference, so it must outlive the store.
 */
#include "sandbox/desks/content/UploadStore.h"

#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

namespace sandbox {
namespace {

// Supplies both the column list and the row reader of find(), so the selected order and the order
// of reading cannot drift apart.
const RecordColumns<UploadStore::Upload> kUploadColumns{
    {"name", &UploadStore::Upload::name},
    {"user_id", &UploadStore::Upload::userId},
    {"upload_type", &UploadStore::Upload::uploadType},
    {"size", &UploadStore::Upload::size},
    {"created_at", &UploadStore::Upload::createdAt},
};

// The names the upload folder gives its files: a UUID and an extension.
const QRegularExpression& uploadFileName() {
    // One dot, no slash, lower-case extension: "a1-b2.png" fits, while "../x.png", "a.tar.gz" and
    // "a.PNG" do not.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]{1,64}\\.[a-z0-9]{2,5}$"));
    return shape;
}

} // namespace

UploadStore::UploadStore(SandboxDatabase& db) : m_db(db) {
    const bool ready = m_db.migrate(QStringLiteral("uploads"), {{1, "CREATE TABLE uploads ("
                                                                     " name TEXT PRIMARY KEY,"
                                                                     " user_id TEXT NOT NULL,"
                                                                     " upload_type TEXT NOT NULL,"
                                                                     " size INTEGER NOT NULL,"
                                                                     " created_at INTEGER NOT NULL)"}});
    Q_UNUSED(ready);
}

// A createdAt of 0 means unset and is stored as the current time in milliseconds. The primary key
// refuses a second row with the same name.
bool UploadStore::add(const Upload& upload) {
    return m_db
        .query(QStringLiteral("INSERT INTO uploads (name, user_id, upload_type, size, created_at) VALUES (?, ?, ?, ?, ?)"),
               upload.name, upload.userId, upload.uploadType, upload.size,
               upload.createdAt ? upload.createdAt : QDateTime::currentMSecsSinceEpoch())
        .run();
}

qint64 UploadStore::bytesOf(const QString& userId) {
    // SUM over no rows is SQL null, which COALESCE turns into 0. Files of 100 and 250 bytes give
    // 350.
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT COALESCE(SUM(size), 0) FROM uploads WHERE user_id = ?"), userId),
                       [](const SqlStatement& row) { return row.integer(0); })
        .value_or(0);
}

std::optional<UploadStore::Upload> UploadStore::find(const QString& name) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM uploads WHERE name = ?").arg(kUploadColumns.names()), name),
                       kUploadColumns.reader());
}

QString UploadStore::nameOf(const QString& address, const QStringList& bases) {
    for (const QString& base : bases) {
        // The slash is added here, so a base must come without a trailing one.
        const QString prefix = base + QStringLiteral("/uploads/");
        if (!address.startsWith(prefix))
            continue;
        const QString name = address.mid(prefix.size());
        if (uploadFileName().match(name).hasMatch())
            return name;
    }
    return QString();
}

QString UploadStore::fileNameIn(const QString& address) {
    // QUrl's path leaves out query and fragment: an address ending in "/a1.png?x=1" gives
    // "a1.png".
    const QString last = QUrl(address).path().section(QLatin1Char('/'), -1);
    return uploadFileName().match(last).hasMatch() ? last : QString();
}

bool UploadStore::ownedBy(const QString& address, const QStringList& bases, const QString& userId) {
    const QString name = nameOf(address, bases);
    // Stops before the query when the address is not an upload here or no user is known.
    if (name.isEmpty() || userId.isEmpty())
        return false;
    const std::optional<Upload> upload = find(name);
    return upload && upload->userId == userId;
}

bool UploadStore::isPublicType(const QString& uploadType) {
    // Compared exactly, case included; a type not listed here counts as private.
    static const QStringList types{QStringLiteral("PROFILE_PHOTO"), QStringLiteral("AVATAR"),
                                   QStringLiteral("IM_PROFILE_PHOTO"), QStringLiteral("MOMENTS")};
    return types.contains(uploadType);
}

} // namespace sandbox
