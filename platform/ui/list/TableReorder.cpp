/*
 * Drives the dragging of a row from long press to drop. The press recognizer reports to onPress,
 * which records the row and the finger; follow then works out the target row, and a timer keeps
 * calling it while the finger rests near an edge. Nothing in the data changes during the drag:
 * adjustedRect merely shifts the rectangles of the affected rows, and finish commits the move at
 * the end. A valid m_source is what marks a drag as running.
 */
#include "platform/ui/list/TableReorder.h"

#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"

namespace platform {

namespace {
constexpr double kEdgeZone = 44;      // points from an edge where the list scrolls by itself
constexpr double kEdgeSpeed = 8;      // points per tick at the very edge
}

TableReorder::TableReorder(TableView* table) : QObject(table), m_table(table) {
    m_press = new LongPressGestureRecognizer(table);
    // The table is the recognizer's delegate; owns() tells this press apart from other gestures.
    m_press->setDelegate(table);
    connect(m_press, &GestureRecognizer::action, this, &TableReorder::onPress);
    m_scroller.setInterval(16);
    connect(&m_scroller, &QTimer::timeout, this, &TableReorder::autoScroll);
}

bool TableReorder::owns(const GestureRecognizer& gesture) const {
    return &gesture == m_press;
}

bool TableReorder::shouldBegin() {
    TableViewDataSource* ds = m_table->dataSource();
    if (!ds || m_table->isDragging() || m_table->swipedRow().isValid())
        return false;
    // The press is located in the view, while rows are looked up in content coordinates, so the
    // content offset is added.
    const IndexPath path = m_table->indexPathForRow(m_press->locationInView(m_table) + m_table->contentOffset());
    return path.isValid() && m_table->cellForRow(path) && ds->canMoveRow(*m_table, path);
}

void TableReorder::onPress() {
    switch (m_press->state()) {
    case GestureRecognizer::State::Began: {
        const QPointF at = m_press->locationInView(m_table);
        const IndexPath path = m_table->indexPathForRow(at + m_table->contentOffset());
        TableViewCell* cell = m_table->cellForRow(path);
        // Without a cell m_source stays invalid, and the later states of this press then move
        // nothing.
        if (!cell)
            return;
        m_table->stopScrolling();
        m_source = path;
        m_target = path.row;
        m_cell = cell;
        const QRectF r = m_table->rectForRow(path);
        m_rowHeight = r.height();
        // Keeps the row from jumping under the finger. With the finger at 70, an offset of 150 and
        // a row top of 200, the grab is 20, and adjustedRect gets back 70 + 150 - 20 = 200.
        m_grab = at.y() + m_table->contentOffset().y() - r.top();
        m_fingerY = at.y();
        cell->setHighlighted(false);
        Shadow lifted;
        lifted.color = Qt::black;
        lifted.opacity = 0.25;
        lifted.offset = QPointF(0, 2);
        lifted.radius = 8;
        cell->setShadow(lifted);
        // Draws the lifted cell above its siblings, which it will overlap as it moves.
        cell->raise();
        m_table->updateContent();
        break;
    }
    case GestureRecognizer::State::Changed:
        // The drag may have been cancelled while the finger is still down.
        if (!m_source.isValid())
            return;
        m_fingerY = m_press->locationInView(m_table).y();
        follow();
        break;
    case GestureRecognizer::State::Ended:
        finish(true);
        break;
    case GestureRecognizer::State::Cancelled:
        finish(false);
        break;
    default:
        break;
    }
}

void TableReorder::follow() {
    const int rows = m_table->numberOfRows(m_source.section);
    if (rows <= 0)
        return;
    // The row whose slot the dragged row's centre is over, in the section's layout.
    const double centre = m_fingerY + m_table->contentOffset().y() - m_grab + m_rowHeight / 2;
    const QRectF first = m_table->rectForRow(IndexPath(m_source.section, 0));
    const QRectF last = m_table->rectForRow(IndexPath(m_source.section, rows - 1));
    // Keeps the centre within the section's rows, however far the finger goes. The small margin
    // keeps it inside the last row, as a point right on its bottom edge no longer counts as part
    // of that row.
    const double y = std::clamp(centre, first.top(), last.bottom() - 0.01);
    const IndexPath over = m_table->indexPathForRow(QPointF(0, y));
    // A lookup that finds no row, or one in another section, leaves the previous target in place.
    m_target = over.isValid() && over.section == m_source.section ? over.row : m_target;
    const bool nearEdge = m_fingerY < kEdgeZone || m_fingerY > m_table->height() - kEdgeZone;
    if (nearEdge && !m_scroller.isActive())
        m_scroller.start();
    else if (!nearEdge)
        m_scroller.stop();
    m_table->updateContent();
}

void TableReorder::autoScroll() {
    if (!m_source.isValid()) {
        m_scroller.stop();
        return;
    }
    // The speed grows evenly from 0 at the zone's border to the full 8 at the edge: a finger 11
    // points from the top gives 8 * (1 - 11 / 44) = 6 points a tick upwards. Beyond the edge it
    // does not grow further.
    double step = 0;
    if (m_fingerY < kEdgeZone)
        step = -kEdgeSpeed * (1 - std::max(0.0, m_fingerY) / kEdgeZone);
    else if (m_fingerY > m_table->height() - kEdgeZone)
        step = kEdgeSpeed * (1 - std::max(0.0, m_table->height() - m_fingerY) / kEdgeZone);
    const QPointF o = m_table->contentOffset();
    const double y = std::clamp(o.y() + step, m_table->minimumContentOffset().y(), m_table->maximumContentOffset().y());
    // The list has reached its end or there is no step to take. A later finger move near an edge
    // starts the timer again through follow.
    if (y == o.y()) {
        m_scroller.stop();
        return;
    }
    m_table->setContentOffset(QPointF(o.x(), y));
    // The content has moved under a resting finger, so the target row must be found anew.
    follow();
}

QRectF TableReorder::adjustedRect(const IndexPath& path, const QRectF& rect) const {
    if (!m_source.isValid() || path.section != m_source.section)
        return rect;
    if (path == m_source) {
        QRectF r = rect;
        r.moveTop(m_fingerY + m_table->contentOffset().y() - m_grab);
        return r;
    }
    // Rows between the old and the new place close the gap by the dragged row's height. Dragging
    // row 2 to 5 moves rows 3, 4 and 5 up; dragging row 5 to 2 moves rows 2, 3 and 4 down.
    if (path.row > m_source.row && path.row <= m_target)
        return rect.translated(0, -m_rowHeight);
    if (path.row < m_source.row && path.row >= m_target)
        return rect.translated(0, m_rowHeight);
    return rect;
}

void TableReorder::cancel() {
    if (m_source.isValid())
        finish(false);
}

void TableReorder::finish(bool commit) {
    m_scroller.stop();
    // The state is copied and cleared before the move is committed, so that row() is already
    // invalid and adjustedRect returns plain rectangles while the table handles it.
    const IndexPath from = m_source;
    const int to = m_target;
    if (m_cell)
        m_cell->setShadow(Shadow{});
    m_source = {};
    m_target = -1;
    m_cell = nullptr;
    if (!from.isValid())
        return;
    // A row dropped on its own place is not reported as a move.
    if (commit && to >= 0 && to != from.row)
        m_table->commitMove(from, IndexPath(from.section, to));
    m_table->updateContent();
}

} // namespace platform
