#pragma once

// The result rows of an indicator script: one row per bar, in bar order, from result key
// ("MA5", "DIFF", "dir") to number. They are kept by column, one list of numbers per key,
// so that a line is drawn straight from its column and a live bar changes only the end of
// each column.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Marks a bar without a value under a key: the smallest positive normal single-precision
// number.
inline constexpr double kIndexNoValue = 1.1754943508222875e-38;

class IndexRows {
public:
    IndexRows() = default;
    IndexRows(QStringList keys, QList<QList<double>> columns);

    // The rows a script returned (dictionaries of numbers); keys in the order first seen.
    // A row without a key has no value under it.
    static IndexRows fromRows(const QVariantList& rows);

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    const QStringList& keys() const { return m_keys; }
    // The column of a key; empty for a key the rows do not carry.
    QList<double> column(const QString& key) const;
    // The value of a row under a key; no value for a key the rows do not carry or a row
    // out of range.
    double value(qsizetype row, const QString& key) const;
    // A row as a dictionary, and all rows in the script's form.
    QVariantMap row(qsizetype index) const;
    QVariantList toRows() const;

    // Sets the number of rows; rows added are zero until the indicator manager writes
    // them through columnData().
    void resize(qsizetype count);
    double* columnData(qsizetype keyIndex) { return m_columns[keyIndex].data(); }

private:
    QStringList m_keys;
    QList<QList<double>> m_columns;
    qsizetype m_count = 0;
};
