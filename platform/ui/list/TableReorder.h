#pragma once

#include "platform/ui/list/IndexPath.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>

namespace platform {

class GestureRecognizer;
class LongPressGestureRecognizer;
class TableView;
class TableViewCell;

// A table's long-press reordering: a long press lifts a row that the data source lets
// move; the row follows the finger within its section while the others make room, the
// list scrolls when the finger nears its top or bottom edge, and on lifting the row
// drops into its new place and the data source is told of the move.
class TableReorder : public QObject {
    Q_OBJECT
public:
    explicit TableReorder(TableView* table);

    bool owns(const GestureRecognizer& gesture) const;
    bool shouldBegin();
    // The row being dragged, under its original index path until it drops.
    IndexPath row() const { return m_source; }
    TableViewCell* cell() const { return m_cell; }
    // Where a row goes while a row is dragged: the dragged one under the finger, the
    // others moved out of its way.
    QRectF adjustedRect(const IndexPath& path, const QRectF& rect) const;
    // Drops the drag without moving anything.
    void cancel();

private:
    void onPress();
    void follow();
    void autoScroll();
    void finish(bool commit);

    TableView* m_table;
    LongPressGestureRecognizer* m_press;
    IndexPath m_source;
    int m_target = -1;
    QPointer<TableViewCell> m_cell;
    double m_grab = 0;          // finger's distance below the row's top
    double m_fingerY = 0;       // in the view's coordinates
    double m_rowHeight = 0;
    QTimer m_scroller;
};

} // namespace platform
