/*
 * Stores one identity submission per user in SQLite and finds out whether a document is already
 * held by someone else. Photos are a list in the struct and one comma-joined text in the table:
 * save() joins them and the column list splits them again on reading.
 */
#include "sandbox/desks/identity/IdentityStore.h"

#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {
namespace {

using IdentitySubmission = IdentityStore::Submission;
// Photos need their own converter. Skipping empty parts makes an empty text an empty list, not a
// list with one empty name.
const RecordColumns<IdentitySubmission> kSubmissionColumns{
    {"user_id", &IdentitySubmission::userId},
    {"name", &IdentitySubmission::name},
    {"birthday", &IdentitySubmission::birthday},
    {"document_type", &IdentitySubmission::documentType},
    {"document_no", &IdentitySubmission::documentNo},
    {"region", &IdentitySubmission::region},
    {"photos", &IdentitySubmission::photos,
     [](const QString& text) { return text.split(QLatin1Char(','), Qt::SkipEmptyParts); }},
    {"submitted_at", &IdentitySubmission::submittedAt},
};

} // namespace

IdentityStore::IdentityStore(SandboxDatabase& db) : m_db(db) {
    // m_ready keeps whether the migration succeeded. The index serves otherHolderOf() and is not
    // unique, so the table itself accepts the same document for two users.
    m_ready = m_db.migrate(QStringLiteral("identity"),
                           {{1, "CREATE TABLE identity_submissions ("
                                " user_id TEXT PRIMARY KEY,"
                                " name TEXT NOT NULL,"
                                " birthday TEXT NOT NULL,"
                                " document_type TEXT NOT NULL,"
                                " document_no TEXT NOT NULL,"
                                " region TEXT NOT NULL,"
                                " photos TEXT NOT NULL,"
                                " submitted_at INTEGER NOT NULL);"
                                "CREATE INDEX identity_submissions_document ON identity_submissions (document_type, document_no);"}});
}

std::optional<IdentityStore::Submission> IdentityStore::submission(const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kSubmissionColumns.names()
                                      + QStringLiteral(" FROM identity_submissions WHERE user_id = ?"),
                                  userId),
                       kSubmissionColumns.reader());
}

// A new submission overwrites the user's earlier one in all its fields, so the former document no
// longer counts as held by that user. A photo entry must not contain a comma, or it would come
// back as two.
bool IdentityStore::save(const Submission& s) {
    return m_db
        .query(QStringLiteral("INSERT INTO identity_submissions (user_id, name, birthday, document_type, document_no, region,"
                              " photos, submitted_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET"
                              " name = excluded.name, birthday = excluded.birthday, document_type = excluded.document_type,"
                              " document_no = excluded.document_no, region = excluded.region, photos = excluded.photos,"
                              " submitted_at = excluded.submitted_at"),
               s.userId, s.name, s.birthday, s.documentType, s.documentNo, s.region, s.photos.join(QLatin1Char(',')),
               s.submittedAt)
        .run();
}

// The user's own row is left out, so sending the same document again is no clash. An empty result
// means that no other holder was found.
QString IdentityStore::otherHolderOf(const QString& documentType, const QString& documentNo, const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT user_id FROM identity_submissions WHERE document_type = ? AND"
                                                 " document_no = ? AND user_id <> ? LIMIT 1"),
                                  documentType, documentNo, userId),
                       [](const SqlStatement& row) { return row.text(0); })
        .value_or(QString());
}

} // namespace sandbox
