#pragma once

#include "sandbox/storage/SandboxDatabase.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

namespace sandbox {

// A record's columns declared once: each column's name beside the field it fills, so that
// the columns a SELECT names and the reading of its rows are one list and cannot drift
// apart (a reader that numbered its columns by hand read the wrong one as soon as a column
// was added in the middle):
//
//   const RecordColumns<Watch> kWatchColumns{
//       {"user_id", &Watch::userId}, {"code", &Watch::code}, {"position", &Watch::position},
//       {"price", &Watch::price, decimalOf}};
//   sqlRows(db.query("SELECT " + kWatchColumns.names() + " FROM watch_symbols"), kWatchColumns.reader());
template <class Record>
class RecordColumns {
public:
    class Column {
    public:
        Column(const char* name, QString Record::*field)
            : m_name(QString::fromLatin1(name)), m_read([field](Record& r, const SqlStatement& row, int at) {
                  r.*field = row.text(at);
              }) {}
        Column(const char* name, qint64 Record::*field)
            : m_name(QString::fromLatin1(name)), m_read([field](Record& r, const SqlStatement& row, int at) {
                  r.*field = row.integer(at);
              }) {}
        Column(const char* name, int Record::*field)
            : m_name(QString::fromLatin1(name)), m_read([field](Record& r, const SqlStatement& row, int at) {
                  r.*field = int(row.integer(at));
              }) {}
        Column(const char* name, bool Record::*field)
            : m_name(QString::fromLatin1(name)), m_read([field](Record& r, const SqlStatement& row, int at) {
                  r.*field = row.integer(at) != 0;
              }) {}
        // A field of another kind, made from the column's text.
        template <class Field, class FromText>
            requires std::invocable<FromText, const QString&>
        Column(const char* name, Field Record::*field, FromText fromText)
            : m_name(QString::fromLatin1(name)), m_read([field, fromText](Record& r, const SqlStatement& row, int at) {
                  r.*field = fromText(row.text(at));
              }) {}

        // A field read from the row's column by a reader of its own.
        template <class Field, class ReadColumn>
            requires std::invocable<ReadColumn, const SqlStatement&, int>
        Column(const char* name, Field Record::*field, ReadColumn readColumn)
            : m_name(QString::fromLatin1(name)), m_read([field, readColumn](Record& r, const SqlStatement& row, int at) {
                  r.*field = readColumn(row, at);
              }) {}

        const QString& name() const { return m_name; }
        void read(Record& record, const SqlStatement& row, int at) const { m_read(record, row, at); }

    private:
        QString m_name;
        std::function<void(Record&, const SqlStatement&, int)> m_read;
    };

    RecordColumns(std::initializer_list<Column> columns) : m_columns(columns) {
        QStringList names;
        for (const Column& column : m_columns)
            names << column.name();
        m_names = names.join(QStringLiteral(", "));
    }

    // "id, order_no, ...", for the SELECT.
    const QString& names() const { return m_names; }
    // The same names, each with the table's alias in front, for a SELECT over a join.
    QString namesOf(const QString& alias) const {
        QStringList names;
        for (const Column& column : m_columns)
            names << alias + QLatin1Char('.') + column.name();
        return names.join(QStringLiteral(", "));
    }

    // The record a row holds, its columns in the order declared from `first` on.
    Record read(const SqlStatement& row, int first = 0) const {
        Record record;
        for (int i = 0; i < int(m_columns.size()); ++i)
            m_columns[size_t(i)].read(record, row, first + i);
        return record;
    }
    auto reader() const {
        return [this](const SqlStatement& row) { return read(row); };
    }
    int size() const { return int(m_columns.size()); }

private:
    std::vector<Column> m_columns;
    QString m_names;
};

} // namespace sandbox
