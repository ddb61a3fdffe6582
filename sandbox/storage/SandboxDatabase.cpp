#include "sandbox/storage/SandboxDatabase.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr int kSandboxDbBusyTimeoutMs = 5000;

void sandboxDbLogError(sqlite3* db, const QString& what) {
    platform::Log::error(QStringLiteral("sandbox-db"),
                         QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        sandboxDbLogError(db, QStringLiteral("cannot prepare \"%1\"").arg(sql));
        m_statement = nullptr;
        m_failed = true;
    }
}

SqlStatement::~SqlStatement() {
    if (m_statement)
        sqlite3_finalize(m_statement);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_db(other.m_db), m_statement(other.m_statement), m_failed(other.m_failed), m_done(other.m_done) {
    other.m_statement = nullptr;
}

SqlStatement& SqlStatement::bind(int index, const QString& text) {
    if (!m_statement)
        return *this;
    if (text.isNull()) {
        sqlite3_bind_null(m_statement, index);
    } else {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

SqlStatement& SqlStatement::bind(int index, qint64 value) {
    if (m_statement)
        sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::nullopt_t) {
    if (m_statement)
        sqlite3_bind_null(m_statement, index);
    return *this;
}

bool SqlStatement::next() {
    if (!m_statement || m_failed || m_done)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // A finished statement lets go of its read, so a transaction can commit around it.
    sqlite3_reset(m_statement);
    m_done = true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        sandboxDbLogError(m_db, QStringLiteral("step of \"%1\"").arg(QString::fromUtf8(sqlite3_sql(m_statement))));
    }
    return false;
}

bool SqlStatement::run() {
    while (next()) {
    }
    return !m_failed;
}

QString SqlStatement::text(int column) const {
    if (!m_statement || sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

qint64 SqlStatement::integer(int column) const {
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

bool SqlStatement::isNull(int column) const {
    return !m_statement || sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::unique_ptr<SandboxDatabase> SandboxDatabase::open(const QString& path, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error)
            *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kSandboxDbBusyTimeoutMs);
    std::unique_ptr<SandboxDatabase> database(new SandboxDatabase(db, path));
    if (sqlite3_db_readonly(db, "main") == 1) {
        if (error)
            *error = QStringLiteral("the database file can only be read");
        return nullptr;
    }
    // A write that is undone at once: a folder where the journal cannot be made fails here
    // rather than at the first order.
    const bool writable = database->execute(QStringLiteral("BEGIN IMMEDIATE; CREATE TABLE sandbox_write_check (x);"));
    const QString writeError = writable ? QString() : database->lastError();
    if (sqlite3_get_autocommit(db) == 0)
        (void)database->execute(QStringLiteral("ROLLBACK"));
    if (!writable
        || !database->execute(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                             "PRAGMA foreign_keys = ON;"))
        || !database->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versions ("
                                             " area TEXT PRIMARY KEY, version INTEGER NOT NULL)"))) {
        if (error)
            *error = writable ? database->lastError() : writeError;
        return nullptr;
    }
    return database;
}

SandboxDatabase::SandboxDatabase(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}

SandboxDatabase::~SandboxDatabase() { sqlite3_close(m_db); }

SqlStatement SandboxDatabase::prepare(const QString& sql) { return SqlStatement(m_db, sql); }

bool SandboxDatabase::execute(const QString& sql) {
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(m_db, text.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        platform::Log::error(QStringLiteral("sandbox-db"), QString::fromUtf8(message ? message : "error"));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SandboxDatabase::transaction(const std::function<bool()>& work) {
    const QString savepoint = QStringLiteral("step%1").arg(m_depth);
    const bool outermost = m_depth == 0;
    if (!execute(outermost ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + savepoint))
        return false;
    ++m_depth;
    m_afterCommit.append(QList<AfterCommit>());
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        // Undone as a refusal would be, then the caller hears of it.
        --m_depth;
        m_afterCommit.removeLast();
        if (outermost) {
            (void)execute(QStringLiteral("ROLLBACK"));
        } else {
            (void)execute(QStringLiteral("ROLLBACK TO ") + savepoint);
            (void)execute(QStringLiteral("RELEASE ") + savepoint);
        }
        throw;
    }
    --m_depth;
    QList<AfterCommit> due = m_afterCommit.takeLast();
    if (outermost) {
        if (ok && execute(QStringLiteral("COMMIT"))) {
            for (const AfterCommit& after : std::as_const(due))
                after.work();
            return true;
        }
        (void)execute(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!ok) {
        (void)execute(QStringLiteral("ROLLBACK TO ") + savepoint);
        (void)execute(QStringLiteral("RELEASE ") + savepoint);
        return false;
    }
    if (!execute(QStringLiteral("RELEASE ") + savepoint))
        return false;
    for (AfterCommit& after : due)
        afterCommit(after.key, std::move(after.work));
    return true;
}

void SandboxDatabase::afterCommit(const QString& key, std::function<void()> work) {
    if (m_afterCommit.isEmpty()) {
        work();
        return;
    }
    QList<AfterCommit>& level = m_afterCommit.last();
    if (!key.isNull())
        for (const QList<AfterCommit>& open : std::as_const(m_afterCommit))
            for (const AfterCommit& waiting : open)
                if (waiting.key == key)
                    return;
    level.append({key, std::move(work)});
}

void SandboxDatabase::afterCommit(std::function<void()> work) { afterCommit(QString(), std::move(work)); }

int SandboxDatabase::version(const QString& area) {
    SqlStatement read = query(QStringLiteral("SELECT version FROM schema_versions WHERE area = ?"), area);
    return read.next() ? int(read.integer(0)) : 0;
}

bool SandboxDatabase::migrate(const QString& area, const QList<Migration>& migrations) {
    int current = version(area);
    QList<Migration> ordered = migrations;
    std::sort(ordered.begin(), ordered.end(), [](const Migration& a, const Migration& b) { return a.version < b.version; });
    for (const Migration& step : ordered) {
        if (step.version <= current)
            continue;
        const bool applied = transaction([&] {
            return execute(QString::fromUtf8(step.sql))
                   && query(QStringLiteral("INSERT INTO schema_versions (area, version) VALUES (?, ?)"
                                           " ON CONFLICT(area) DO UPDATE SET version = excluded.version"),
                            area, step.version)
                          .run();
        });
        if (!applied) {
            platform::Log::error(QStringLiteral("sandbox-db"),
                                 QStringLiteral("migration %1 of %2 failed").arg(step.version).arg(area));
            return false;
        }
        current = step.version;
    }
    return true;
}

qint64 SandboxDatabase::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

int SandboxDatabase::changes() const { return sqlite3_changes(m_db); }

QString SandboxDatabase::lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

} // namespace sandbox
