#pragma once

#include "platform/ui/list/IndexPath.h"

#include <QString>

namespace platform {

class TableView;
class TableViewCell;

// What a table view shows: its sections, their rows and a cell for each visible row.
// Cells are dequeued from the table (dequeueReusableCell) and filled here.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView& table) {
        Q_UNUSED(table);
        return 1;
    }
    virtual int numberOfRows(TableView& table, int section) = 0;
    virtual TableViewCell* cellForRow(TableView& table, const IndexPath& path) = 0;

    // Titles shown by the standard section header and footer when the delegate gives
    // no view of its own.
    virtual QString titleForHeader(TableView& table, int section) {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return QString();
    }
    virtual QString titleForFooter(TableView& table, int section) {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return QString();
    }

    // Reordering: rows that may be lifted by a long press and dragged within their
    // section, and the move once dropped (the data follows it here; the table has
    // already moved the row).
    virtual bool canMoveRow(TableView& table, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return false;
    }
    virtual void moveRow(TableView& table, const IndexPath& from, const IndexPath& to) {
        Q_UNUSED(table);
        Q_UNUSED(from);
        Q_UNUSED(to);
    }
};

} // namespace platform
