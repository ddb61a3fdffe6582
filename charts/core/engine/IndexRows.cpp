/*
 * Converts between a script's list of dictionaries and one column of numbers per key, a key's
 * position in m_keys being its column's position in m_columns. Reads find the column by key and
 * fall back to no value, while writers call resize() first and then fill the columns in place.
 */
#include "charts/core/engine/IndexRows.h"

IndexRows::IndexRows(QStringList keys, QList<QList<double>> columns)
    : m_keys(std::move(keys)), m_columns(std::move(columns)) {
    Q_ASSERT(m_keys.size() == m_columns.size());
    m_count = m_columns.isEmpty() ? 0 : m_columns.first().size();
    for (const QList<double>& c : m_columns)
        Q_ASSERT(c.size() == m_count);
}

IndexRows IndexRows::fromRows(const QVariantList& rows) {
    QStringList keys;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // Collecting all keys before filling gives each column an entry for every row, even
            // when a key first appears in a late row.
            if (!keys.contains(it.key()))
                keys.append(it.key());
        }
    }
    QList<QList<double>> columns(keys.size());
    for (QList<double>& column : columns)
        column.reserve(rows.size());
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const auto it = map.constFind(keys.at(k));
            columns[k].append(it == map.constEnd() ? kIndexNoValue : it->toDouble());
        }
    }
    IndexRows result(keys, columns);
    // The constructor takes the count from the first column, so rows without any key would count
    // as 0; three empty dictionaries must still give 3.
    result.m_count = rows.size();
    return result;
}

QList<double> IndexRows::column(const QString& key) const {
    const qsizetype k = m_keys.indexOf(key);
    return k < 0 ? QList<double>() : m_columns.at(k);
}

double IndexRows::value(qsizetype row, const QString& key) const {
    const qsizetype k = m_keys.indexOf(key);
    if (k < 0 || row < 0 || row >= m_count)
        return kIndexNoValue;
    return m_columns.at(k).at(row);
}

QVariantMap IndexRows::row(qsizetype index) const {
    QVariantMap map;
    if (index < 0 || index >= m_count)
        return map;
    for (qsizetype k = 0; k < m_keys.size(); ++k)
        map.insert(m_keys.at(k), m_columns.at(k).at(index));
    return map;
}

QVariantList IndexRows::toRows() const {
    QVariantList rows;
    rows.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        rows.append(row(i));
    return rows;
}

void IndexRows::resize(qsizetype count) {
    // Restores one column per key before the lengths are set, as columnData() indexes by key
    // position.
    if (m_columns.size() != m_keys.size())
        m_columns.resize(m_keys.size());
    for (QList<double>& column : m_columns)
        column.resize(count);
    m_count = count;
}
