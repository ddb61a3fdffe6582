#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace sandbox {

// One prepared statement of the sandbox database. Values bind by position (from 1); a
// null QString binds SQL NULL. Rows are read with next() and the column getters. A
// statement holds its read until it has run to its end or is destroyed: keep it no longer
// than the rows are needed.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&&) = delete;
    SqlStatement(const SqlStatement&) = delete;

    bool isValid() const { return m_statement != nullptr; }

    SqlStatement& bind(int index, const QString& text);
    SqlStatement& bind(int index, const char* text) { return bind(index, QString::fromUtf8(text)); }
    SqlStatement& bind(int index, qint64 value);
    SqlStatement& bind(int index, int value) { return bind(index, qint64(value)); }
    SqlStatement& bind(int index, bool value) { return bind(index, qint64(value ? 1 : 0)); }
    SqlStatement& bind(int index, std::nullopt_t);

    // The next row; false at the end or on an error (see failed()).
    [[nodiscard]] bool next();
    // Runs the statement to its end; false on an error.
    [[nodiscard]] bool run();
    bool failed() const { return m_failed; }

    QString text(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
    bool m_done = false;
};

// Every row of a statement read into a value, in order:
//   QList<Watch> watches = sqlRows(db.query("SELECT ..."), [](const SqlStatement& row) { return Watch{row.text(0)}; });
template <class Read>
auto sqlRows(SqlStatement statement, Read read) -> QList<std::invoke_result_t<Read&, const SqlStatement&>> {
    QList<std::invoke_result_t<Read&, const SqlStatement&>> rows;
    while (statement.next())
        rows.append(read(std::as_const(statement)));
    return rows;
}

// The first row of a statement read into a value; none when it has no row.
template <class Read>
auto sqlFirstRow(SqlStatement statement, Read read) -> std::optional<std::invoke_result_t<Read&, const SqlStatement&>> {
    if (!statement.next())
        return std::nullopt;
    return read(std::as_const(statement));
}

// The sandbox's own SQLite database (one file, write-ahead log, foreign keys on). Each
// area of the back end keeps its tables here: it declares them as numbered migrations,
// which migrate() applies once, in order, each in its own transaction, so a file made by
// an older sandbox is brought up to date on start:
//
//   db.migrate(QStringLiteral("watchlist"), {
//       {1, "CREATE TABLE watch_symbols (user_id TEXT NOT NULL, code TEXT NOT NULL, ...)"},
//       {2, "ALTER TABLE watch_symbols ADD COLUMN position INTEGER NOT NULL DEFAULT 0"},
//   });
//
// An operation that writes runs as one transaction:
//
//   const bool ok = db.transaction([&] {
//       return db.query("UPDATE users SET nickname = ? WHERE id = ?", nickname, id).run()
//           && db.query("INSERT INTO audit (user_id, what) VALUES (?, ?)", id, "nickname").run();
//   });
//
// Transactions nest (savepoints). One thread, the sandbox's.
class SandboxDatabase {
public:
    struct Migration {
        int version;
        const char* sql; // one or more statements
    };

    // Opens (creating) the file; none and the reason when it cannot be used.
    static std::unique_ptr<SandboxDatabase> open(const QString& path, QString* error = nullptr);
    ~SandboxDatabase();
    SandboxDatabase(const SandboxDatabase&) = delete;
    SandboxDatabase& operator=(const SandboxDatabase&) = delete;

    QString path() const { return m_path; }

    // Applies the area's migrations above its recorded version; false (and nothing of
    // the failing step kept) on an error.
    [[nodiscard]] bool migrate(const QString& area, const QList<Migration>& migrations);
    // The highest migration applied for the area, 0 for none.
    int version(const QString& area);

    // Runs `work` as one transaction: kept when it returns true, undone otherwise (also
    // when it throws: the exception goes on to the caller).
    bool transaction(const std::function<bool()>& work);
    // Runs `work` once the transaction open now is kept (after the outermost commit), or at
    // once outside a transaction; dropped with a transaction, or a nested step, undone. Works
    // of one key run once per commit (the first one given), in the order given.
    void afterCommit(const QString& key, std::function<void()> work);
    // The same for a work that runs each time it is given (a message that tells of a change).
    void afterCommit(std::function<void()> work);

    SqlStatement prepare(const QString& sql);
    // A statement with its values bound in order.
    template <class... Values>
    SqlStatement query(const QString& sql, const Values&... values) {
        SqlStatement statement = prepare(sql);
        int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }
    // Statements without results; false on an error.
    [[nodiscard]] bool execute(const QString& sql);

    qint64 lastInsertId() const;
    int changes() const;
    QString lastError() const;

private:
    SandboxDatabase(sqlite3* db, QString path);

    sqlite3* m_db;
    QString m_path;
    int m_depth = 0;
    // The works waiting for a commit: one list per open level, the outermost first.
    struct AfterCommit {
        QString key;
        std::function<void()> work;
    };
    QList<QList<AfterCommit>> m_afterCommit;
};

} // namespace sandbox
