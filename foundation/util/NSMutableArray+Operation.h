#pragma once

#include <QList>

// Takes the element at `from` out and inserts it at `to` (an index into the list after
// the removal). Nothing happens when the two are equal or either is not below the count.
template <class T>
void qj_moveObjectAtIndex(QList<T>& list, qint64 from, qint64 to) {
    const qint64 count = list.size();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    list.move(qsizetype(from), qsizetype(to));
}
