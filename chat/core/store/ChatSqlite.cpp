#include "chat/core/store/ChatSqlite.h"

#include "platform/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace chat_store {

ChatStatement::ChatStatement(sqlite3* db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        platform::Log::error(QStringLiteral("chat"), QString::fromUtf8(sqlite3_errmsg(db)));
        m_statement = nullptr;
    }
}

ChatStatement::~ChatStatement() { sqlite3_finalize(m_statement); }

ChatStatement& ChatStatement::bind(int index, const QString& text) {
    if (!m_statement)
        return *this;
    if (text.isNull()) {
        sqlite3_bind_null(m_statement, index);
    } else {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

ChatStatement& ChatStatement::bindStatic(int index, const QString& text) {
    if (!m_statement)
        return *this;
    if (text.isNull())
        sqlite3_bind_null(m_statement, index);
    else
        sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_STATIC);
    return *this;
}

ChatStatement& ChatStatement::bind(int index, qint64 value) {
    if (m_statement)
        sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

ChatStatement& ChatStatement::bind(int index, double value) {
    if (m_statement)
        sqlite3_bind_double(m_statement, index, value);
    return *this;
}

bool ChatStatement::next() { return m_statement && sqlite3_step(m_statement) == SQLITE_ROW; }

bool ChatStatement::run() {
    if (!m_statement)
        return false;
    int step;
    while ((step = sqlite3_step(m_statement)) == SQLITE_ROW) {
    }
    const bool ok = step == SQLITE_DONE;
    if (!ok)
        platform::Log::error(QStringLiteral("chat"), QString::fromUtf8(sqlite3_errmsg(m_db)));
    reset();
    return ok;
}

void ChatStatement::reset() {
    if (!m_statement)
        return;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

QString ChatStatement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!bytes)
        return QString();
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

qint64 ChatStatement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }
double ChatStatement::real(int column) const { return sqlite3_column_double(m_statement, column); }

std::shared_ptr<ChatDatabase> ChatDatabase::open(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return nullptr;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        platform::Log::error(QStringLiteral("chat"), QStringLiteral("cannot open the message store"));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    auto database = std::shared_ptr<ChatDatabase>(new ChatDatabase(db, path));
    if (!database->execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; PRAGMA cache_size=-16384;"))
        return nullptr;
    return database;
}

ChatDatabase::~ChatDatabase() { sqlite3_close(m_db); }

bool ChatDatabase::execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        platform::Log::error(QStringLiteral("chat"), QString::fromUtf8(error ? error : "sqlite error"));
        sqlite3_free(error);
        return false;
    }
    return true;
}

} // namespace chat_store
