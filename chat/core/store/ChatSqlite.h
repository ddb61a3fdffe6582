#pragma once

#include <QString>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace chat_store {

// One prepared statement; values bind by position from 1, always as bound parameters.
class ChatStatement {
public:
    ChatStatement(sqlite3* db, const char* sql);
    ~ChatStatement();
    ChatStatement(const ChatStatement&) = delete;
    ChatStatement& operator=(const ChatStatement&) = delete;

    bool isValid() const { return m_statement != nullptr; }
    ChatStatement& bind(int index, const QString& text); // a null text binds NULL
    // The same without a copy: the text must live until the statement has run.
    ChatStatement& bindStatic(int index, const QString& text);
    ChatStatement& bind(int index, qint64 value);
    ChatStatement& bind(int index, double value);
    // The next row; false at the end or on an error.
    bool next();
    // Runs to the end; false on an error. The statement can then be bound and run again.
    bool run();
    void reset();

    QString text(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// One SQLite file in write-ahead-log mode. Every use takes the lock, so the connection is
// one serial queue whatever thread asks.
class ChatDatabase {
public:
    // Opens (creating) the file and its folder; none when it cannot be used.
    static std::shared_ptr<ChatDatabase> open(const QString& path);
    ~ChatDatabase();
    ChatDatabase(const ChatDatabase&) = delete;
    ChatDatabase& operator=(const ChatDatabase&) = delete;

    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }
    std::mutex& lock() { return m_lock; }
    // Statements without results; false on an error. Call with the lock held.
    bool execute(const char* sql);

private:
    ChatDatabase(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}

    sqlite3* m_db;
    QString m_path;
    std::mutex m_lock;
};

} // namespace chat_store
