#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The rows an item shows in the crosshair's query box: titles and values in order, and
// the colour of each title and of each value text.
class QueryViewAbstract {
public:
    using Row = QPair<QString, QString>;   // title, value

    virtual ~QueryViewAbstract() = default;
    virtual QHash<QString, QColor> queryKeyForColor() const = 0;
    virtual QHash<QString, QColor> queryValueForColor() const = 0;
    virtual QList<Row> valueForKeyArray() const = 0;
};
