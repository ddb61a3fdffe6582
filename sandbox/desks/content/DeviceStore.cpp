/*
 * Keeps push tokens and survey answers in two SQLite tables, which the constructor sets up through
 * the database's migrations so that the other methods can query them. A holder has one token row,
 * overwritten at each registration, while surveys only pile up. Both leave as JSON: the tokens as
 * one object, the surveys as an array parsed back from their stored text.
 */
#include "sandbox/desks/content/DeviceStore.h"

#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QJsonDocument>

namespace sandbox {
namespace {

// The push token a device (or user) last registered.
struct PushToken {
    QString holder;
    QString token;
};

// The SELECT list and the row reader both come from this table, so the columns read stay in step
// with the columns asked for.
const RecordColumns<PushToken> kPushTokenColumns{
    {"holder", &PushToken::holder},
    {"token", &PushToken::token},
};

} // namespace

DeviceStore::DeviceStore(SandboxDatabase& db) : m_db(db) {
    const bool ready = m_db.migrate(QStringLiteral("devices"), {{1, "CREATE TABLE push_tokens ("
                                                                     " holder TEXT PRIMARY KEY,"
                                                                     " token TEXT NOT NULL,"
                                                                     " updated_at INTEGER NOT NULL);"
                                                                     "CREATE TABLE surveys ("
                                                                     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                                                     " user_id TEXT NOT NULL,"
                                                                     " answers TEXT NOT NULL,"
                                                                     " created_at INTEGER NOT NULL)"}});
    Q_UNUSED(ready);
}

bool DeviceStore::setPushToken(const QString& holder, const QString& token) {
    // The holder is the primary key, so registering "d1" with "a" and then "b" leaves one row
    // holding "b" and the later time.
    return m_db
        .query(QStringLiteral("INSERT INTO push_tokens (holder, token, updated_at) VALUES (?, ?, ?)"
                              " ON CONFLICT(holder) DO UPDATE SET token = excluded.token, updated_at = excluded.updated_at"),
               holder, token, QDateTime::currentMSecsSinceEpoch())
        .run();
}

QJsonObject DeviceStore::pushTokens() {
    QJsonObject tokens;
    for (const PushToken& held :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM push_tokens ORDER BY holder").arg(kPushTokenColumns.names())),
                 kPushTokenColumns.reader()))
        tokens.insert(held.holder, held.token);
    return tokens;
}

bool DeviceStore::addSurvey(const QJsonObject& answers) {
    // The user id gets a column of its own, yet the whole object is stored too, so surveys()
    // returns "userId" without reading that column.
    return m_db
        .query(QStringLiteral("INSERT INTO surveys (user_id, answers, created_at) VALUES (?, ?, ?)"),
               answers.value(QStringLiteral("userId")).toString(),
               QString::fromUtf8(QJsonDocument(answers).toJson(QJsonDocument::Compact)), QDateTime::currentMSecsSinceEpoch())
        .run();
}

QJsonArray DeviceStore::surveys() {
    QJsonArray all;
    SqlStatement rows = m_db.query(QStringLiteral("SELECT answers FROM surveys ORDER BY id"));
    // Text that does not parse to a JSON object comes out as an empty object, so the array keeps
    // one entry a row.
    while (rows.next())
        all.append(QJsonDocument::fromJson(rows.text(0).toUtf8()).object());
    return all;
}

} // namespace sandbox
