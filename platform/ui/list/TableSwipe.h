#pragma once

#include "platform/ui/list/IndexPath.h"
#include "platform/ui/list/SwipeAction.h"

#include <QObject>
#include <QPointer>

class QVariantAnimation;

namespace platform {

class GestureRecognizer;
class PanGestureRecognizer;
class TableView;
class TableViewCell;

// A table's swipe actions: a leftward drag on a row that has actions slides the row
// open over its buttons; past half their width (or with a quick flick) it stays open.
// A tap on a button closes the row and runs the action; a tap anywhere else, or
// scrolling, closes it.
class TableSwipe : public QObject {
    Q_OBJECT
public:
    explicit TableSwipe(TableView* table);

    bool owns(const GestureRecognizer& gesture) const;
    bool shouldBegin();
    // The row whose buttons show (fully open or being dragged).
    IndexPath openRow() const { return m_row; }
    bool isOpen() const { return m_row.isValid(); }
    void close(bool animated);
    // Forgets the row at once, after the table's rows changed.
    void reset();
    void cellRetired(TableViewCell* cell);

private:
    void onPan();
    void setReveal(double reveal);
    void animateTo(double reveal);
    void trigger(int index);
    void clear();
    TableViewCell* cell() const;

    TableView* m_table;
    PanGestureRecognizer* m_pan;
    IndexPath m_row;
    QPointer<TableViewCell> m_cell;
    QList<SwipeAction> m_actions;
    double m_reveal = 0;
    double m_base = 0;
    int m_fullWidth = 0;
    QVariantAnimation* m_animation;
};

} // namespace platform
