#pragma once

#include "platform/ui/list/IndexPath.h"
#include "platform/ui/list/ScrollViewDelegate.h"
#include "platform/ui/list/SwipeAction.h"

#include <QList>

class QWidget;

namespace platform {

class TableView;
class TableViewCell;

// How a table view lays out and what it reports. Every method has a default: sizes
// answer the table's own settings, views none, events nothing.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Heights; TableView::AutomaticDimension lets the row, header or footer size itself
    // (rows start at their estimated height until their cell is measured).
    virtual double heightForRow(TableView& table, const IndexPath& path);
    virtual double estimatedHeightForRow(TableView& table, const IndexPath& path);
    virtual double heightForHeader(TableView& table, int section);
    virtual double heightForFooter(TableView& table, int section);

    // Section header and footer views. A TableHeaderFooterView with a reuse identifier
    // is reused like a cell; any other view stays with the table and is asked for again
    // when its section comes back into sight.
    virtual QWidget* viewForHeader(TableView& table, int section) {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return nullptr;
    }
    virtual QWidget* viewForFooter(TableView& table, int section) {
        Q_UNUSED(table);
        Q_UNUSED(section);
        return nullptr;
    }

    virtual void willDisplayCell(TableView& table, TableViewCell& cell, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(cell);
        Q_UNUSED(path);
    }
    virtual void didEndDisplayingCell(TableView& table, TableViewCell& cell, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(cell);
        Q_UNUSED(path);
    }

    // A tap selected / another tap's selection deselected the row.
    virtual void didSelectRow(TableView& table, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }
    virtual void didDeselectRow(TableView& table, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(path);
    }

    // The buttons a leftward swipe reveals on the row; none: the row does not swipe.
    virtual QList<SwipeAction> trailingSwipeActions(TableView& table, const IndexPath& path) {
        Q_UNUSED(table);
        Q_UNUSED(path);
        return {};
    }
};

} // namespace platform
