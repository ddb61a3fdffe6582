/*
 * Lays out a data source's sections and rows as a scrolling column, with cells for the rows in
 * sight. loadData asks for counts and heights and fills m_geometry in content coordinates;
 * layoutContent then walks the rows that cross the viewport, measures those still at an estimate,
 * takes cells from the pool and places them with their section views. m_cells maps index paths to
 * cells and must agree with m_geometry, so a row change renumbers both and compares the counts
 * with the data source, which must already hold the new data. Animated changes take a snapshot of
 * the old rects first, and each layout pass blends from it.
 */
#include "platform/ui/list/TableView.h"

#include "platform/core/Log.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/ScrollPhysics.h"
#include "platform/ui/list/TableHeaderFooterView.h"
#include "platform/ui/list/TableReorder.h"
#include "platform/ui/list/TableSwipe.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AutoLayout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {
// Pool identifier of the view that shows a plain section title. The constructor registers its
// factory before sectionView can ask for one.
const QString kTitleIdentifier = QStringLiteral("platform.TableView.title");
constexpr int kChangeMs = 250;
// These gaps apply in the grouped style to a section side whose height is negative and which has
// neither a view nor a title.
constexpr double kGroupedHeaderGap = 18;
constexpr double kGroupedFooterGap = 8;
// Stands in for an estimate or a measured height that is not positive, so that a self-sized row
// always takes up room and can come into sight.
constexpr double kFallbackRowHeight = 44;

// Gives each section two neighbouring keys in m_keptViews: section 3 has its header at 6 and its
// footer at 7.
int headerSlot(int section, bool header) { return section * 2 + (header ? 0 : 1); }
} // namespace

// ---- delegate defaults ------------------------------------------------------------

double TableViewDelegate::heightForRow(TableView& table, const IndexPath&) { return table.rowHeight(); }
double TableViewDelegate::estimatedHeightForRow(TableView& table, const IndexPath&) { return table.estimatedRowHeight(); }
double TableViewDelegate::heightForHeader(TableView& table, int) { return table.sectionHeaderHeight(); }
double TableViewDelegate::heightForFooter(TableView& table, int) { return table.sectionFooterHeight(); }

// ---- set-up -----------------------------------------------------------------------

TableView::TableView(Style style, QWidget* parent) : ScrollView(parent), m_style(style) {
    setBackgroundColor(style == Style::Grouped ? QColor(0xF2, 0xF2, 0xF7) : QColor(Qt::white));
    // A list can always be pulled, even when its rows do not fill it.
    setAlwaysBounceVertical(true);
    registerHeaderFooter(kTitleIdentifier, [] { return new TableHeaderFooterView; });
    m_swipe = new TableSwipe(this);
    m_reorder = new TableReorder(this);
}

TableView::~TableView() {
    // The animation is a child object, destroyed only by the QObject base after this body. It is
    // stopped while the members its callbacks use still exist.
    if (m_changeAnimation)
        m_changeAnimation->stop();
}

// Callers get a delegate to call whether or not one is set. The fallback is shared by all tables,
// which works because its answers come from the table passed to each call.
TableViewDelegate& TableView::delegateOrDefault() const {
    static TableViewDelegate defaults;
    TableViewDelegate* d = delegate();
    return d ? *d : defaults;
}

// Goes through dataChanged, so on a loaded table it is a full reload: the selection is dropped and
// an open swipe row closes. A negative height reaching rowFor makes the rows self-sized.
void TableView::setRowHeight(double height) {
    m_rowHeight = height;
    dataChanged();
}

void TableView::setEstimatedRowHeight(double height) {
    m_estimatedRowHeight = height;
    dataChanged();
}

void TableView::setSectionHeaderHeight(double height) {
    m_sectionHeaderHeight = height;
    dataChanged();
}

void TableView::setSectionFooterHeight(double height) {
    m_sectionFooterHeight = height;
    dataChanged();
}

// Separators take no part in the geometry, so nothing is reloaded; placeCell hands the current
// style, inset and colour to each cell it places.
void TableView::setSeparatorStyle(SeparatorStyle style) {
    m_separatorStyle = style;
    updateContent();
}

void TableView::setSeparatorColor(const QColor& color) {
    m_separatorColor = color;
    updateContent();
}

void TableView::setSeparatorInset(const QMargins& inset) {
    m_separatorInset = inset;
    updateContent();
}

void TableView::setTableHeaderView(QWidget* view) {
    setTableHeaderFooter(true, view);
}

void TableView::setTableFooterView(QWidget* view) {
    setTableHeaderFooter(false, view);
}

// The table takes over the view as its child and later deletes the one it replaces. Passing the
// current view again deletes nothing and measures it anew, which is how a changed height gets into
// the geometry; null removes the view and its height.
void TableView::setTableHeaderFooter(bool header, QWidget* view) {
    QPointer<QWidget>& current = header ? m_tableHeader : m_tableFooter;
    if (view != current) {
        if (current)
            current->deleteLater();
        current = view;
        if (view) {
            view->setParent(this);
            view->show();
        }
    }
    // A table without a data source never loads: the view is measured now.
    if (m_loaded || !dataSource()) {
        // Without a load to record the width, it is noted here, so that layoutContent measures
        // again only when the width differs from this one.
        if (!dataSource())
            m_loadedWidth = width();
        const double height = view ? measureHeaderFooter(view) : 0;
        if (header)
            m_geometry.setTableHeaderHeight(height);
        else
            m_geometry.setTableFooterHeight(height);
        updateContentSize();
    }
    updateContent();
}

void TableView::setAllowsSelection(bool allows) {
    m_allowsSelection = allows;
    if (!allows)
        setSelectedRow({});
}

// ---- registration and reuse --------------------------------------------------------

void TableView::registerCell(const QString& identifier, CellFactory factory) {
    m_cellPool.registerFactory(identifier, std::move(factory));
}

bool TableView::registerCellClass(const QString& className, const QString& identifier) {
    return m_cellPool.registerClass(className, identifier);
}

void TableView::registerHeaderFooter(const QString& identifier, HeaderFooterFactory factory) {
    m_headerPool.registerFactory(identifier, std::move(factory));
}

bool TableView::registerHeaderFooterClass(const QString& className, const QString& identifier) {
    return m_headerPool.registerClass(className, identifier);
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier) {
    return m_cellPool.dequeue(identifier, this);
}

// An identifier that yields no cell is reported with its row and section, and a plain cell is
// adopted under that identifier, so the data source still has a cell to fill.
TableViewCell* TableView::dequeueReusableCell(const QString& identifier, const IndexPath& path) {
    if (TableViewCell* cell = dequeueReusableCell(identifier))
        return cell;
    reportMissingReusable(QStringLiteral("TableView"), QStringLiteral("cell"), identifier,
                    QStringLiteral("row %1 of section %2").arg(path.row).arg(path.section));
    return m_cellPool.adopt(new TableViewCell, identifier, this);
}

TableHeaderFooterView* TableView::dequeueReusableHeaderFooterView(const QString& identifier) {
    return m_headerPool.dequeue(identifier, this);
}

// ---- data ---------------------------------------------------------------------------

void TableView::dataChanged() {
    // Before the first load there is nothing to redo: that load will read the new values itself.
    if (!m_loaded)
        return;
    reloadData();
}

// Lets counts and rects be asked for before the first layout pass. The const queries cast their
// constness away to call this, so a plain question can run the data source and delegate callbacks.
void TableView::ensureLoaded() {
    if (!m_loaded && dataSource())
        loadData();
}

// Decides how a row gets its height. An answer of 60 is Fixed and final, and 0 is Fixed too, a row
// that gets no cell. A negative answer means self-sized: the estimate holds the place until
// measureRow replaces it, and an estimate of 0 becomes 44.
TableGeometry::Row TableView::rowFor(const IndexPath& path) {
    TableViewDelegate& d = delegateOrDefault();
    const double h = d.heightForRow(*this, path);
    if (h >= 0)
        return {h, TableGeometry::Height::Fixed};
    double estimate = d.estimatedHeightForRow(*this, path);
    if (estimate <= 0)
        estimate = kFallbackRowHeight;
    return {estimate, TableGeometry::Height::Estimated};
}

// A height of zero or more is taken as it is. A negative one is settled by the section's view if
// it has one, else by the style: 18 above and 8 below a grouped section, 0 in a plain one.
double TableView::headerHeightFor(int section, bool header) {
    TableViewDelegate& d = delegateOrDefault();
    const double h = header ? d.heightForHeader(*this, section) : d.heightForFooter(*this, section);
    if (h >= 0)
        return h;
    // Sized by its view, measured once here and put back until its section is in sight.
    if (QWidget* view = sectionView(section, header)) {
        const double measured = measureHeaderFooter(view);
        // The delegate may hand back a view that is on screen at this moment; retiring it would
        // hide it in plain sight.
        if (!m_headers.values().contains(view) && !m_footers.values().contains(view))
            retireSectionView(view);
        return measured;
    }
    if (m_style == Style::Grouped)
        return header ? kGroupedHeaderGap : kGroupedFooterGap;
    return 0;
}

// The order of the tests matters: a library header sizes itself, then constraints decide, then a
// size set on the widget, and only then its own wish. Qt sets WA_Resized when a widget is given a
// size, so that height is kept as it is.
double TableView::measureHeaderFooter(QWidget* view) {
    // The table may not have a width yet; the views are then measured at 1, and layoutContent
    // measures them again once the width is known.
    const int w = std::max(1, width());
    if (auto* hf = qobject_cast<TableHeaderFooterView*>(view))
        return hf->sizeThatFits(QSize(w, QWIDGETSIZE_MAX)).height();
    if (AutoLayout::hasConstrainedSubviews(view))
        return AutoLayout::fittingSize(view, w, std::nullopt).height();
    if (view->testAttribute(Qt::WA_Resized))
        return view->height();
    if (auto* v = qobject_cast<View*>(view))
        return v->sizeThatFits(QSize(w, QWIDGETSIZE_MAX)).height();
    // A plain QWidget without a layout has an invalid size hint, with a height of -1, which counts
    // as no height here.
    return std::max(0, view->sizeHint().height());
}

void TableView::loadData() {
    // Set before the data source is asked anything. A height or header callback may call
    // numberOfRows, whose ensureLoaded would otherwise start a second load inside this one; as it
    // is, such a call sees what m_geometry holds so far.
    m_loaded = true;
    m_loadedWidth = width();
    m_geometry.clear();
    m_geometry.setTableHeaderHeight(m_tableHeader ? measureHeaderFooter(m_tableHeader) : 0);
    m_geometry.setTableFooterHeight(m_tableFooter ? measureHeaderFooter(m_tableFooter) : 0);
    TableViewDataSource* ds = dataSource();
    const int sections = ds ? std::max(0, ds->numberOfSections(*this)) : 0;
    for (int s = 0; s < sections; ++s) {
        // A negative count means no rows. Used as a vector size below, it would turn into a huge
        // unsigned number.
        const int rows = std::max(0, ds->numberOfRows(*this, s));
        std::vector<TableGeometry::Row> heights(rows);
        for (int r = 0; r < rows; ++r)
            heights[r] = rowFor(IndexPath(s, r));
        const double header = headerHeightFor(s, true);
        const double footer = headerHeightFor(s, false);
        m_geometry.setSection(s, header, footer, std::move(heights));
    }
    updateContentSize();
}

void TableView::updateContentSize() {
    setContentSize(QSizeF(width(), m_geometry.contentHeight()));
}

int TableView::numberOfSections() const {
    const_cast<TableView*>(this)->ensureLoaded();
    return m_geometry.sectionCount();
}

int TableView::numberOfRows(int section) const {
    const_cast<TableView*>(this)->ensureLoaded();
    return m_geometry.rowCount(section);
}

// Starts over from the data source. The running change, the swipe and the reorder end first,
// because they refer to rows and cells that are about to go. The selection is dropped without a
// word to the delegate, while didEndDisplayingCell is sent for each cell that was shown.
void TableView::reloadData() {
    finishChangeAnimation();
    m_swipe->reset();
    m_reorder->cancel();
    retireAllCells();
    m_selected = {};
    m_pressed = {};
    m_loaded = false;
    if (dataSource())
        loadData();
    else
        updateContentSize();
    // The new content may be shorter, which would leave the offset beyond its end.
    clampContentOffset();
    updateContent();
}

// ---- geometry ------------------------------------------------------------------------

QRectF TableView::rectForRow(const IndexPath& path) const {
    // The rect is in content coordinates, and null for a path that does not exist. For a row still
    // at its estimate it can change later, when the row is measured.
    const_cast<TableView*>(this)->ensureLoaded();
    if (path.section < 0 || path.section >= m_geometry.sectionCount() || path.row < 0
        || path.row >= m_geometry.rowCount(path.section))
        return {};
    return QRectF(0, m_geometry.rowTop(path), width(), m_geometry.rowHeight(path));
}

QRectF TableView::rectForSection(int section) const {
    const_cast<TableView*>(this)->ensureLoaded();
    if (section < 0 || section >= m_geometry.sectionCount())
        return {};
    return QRectF(0, m_geometry.sectionTop(section), width(), m_geometry.sectionHeight(section));
}

// The header's resting place at the top of its section. In a plain table the view itself may stand
// lower while it is pinned.
QRectF TableView::rectForHeader(int section) const {
    const_cast<TableView*>(this)->ensureLoaded();
    if (section < 0 || section >= m_geometry.sectionCount())
        return {};
    return QRectF(0, m_geometry.sectionTop(section), width(), m_geometry.headerHeight(section));
}

QRectF TableView::rectForFooter(int section) const {
    const_cast<TableView*>(this)->ensureLoaded();
    if (section < 0 || section >= m_geometry.sectionCount())
        return {};
    return QRectF(0, m_geometry.footerTop(section), width(), m_geometry.footerHeight(section));
}

IndexPath TableView::indexPathForRow(const QPointF& point) const {
    const_cast<TableView*>(this)->ensureLoaded();
    const IndexPath path = m_geometry.rowAt(point.y());
    if (!path.isValid())
        return {};
    // The row found is checked against its own extent, since the point may lie in a header, a
    // footer or past the last row. The lower edge belongs to the next row: with rows of 44, y = 44
    // is in the second one. The x position is not looked at.
    const double top = m_geometry.rowTop(path);
    if (point.y() < top || point.y() >= top + m_geometry.rowHeight(path))
        return {};
    return path;
}

// Null for a row that has no cell now; asking never creates one.
TableViewCell* TableView::cellForRow(const IndexPath& path) const {
    return m_cells.value(path);
}

IndexPath TableView::indexPathForCell(const TableViewCell* cell) const {
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return {};
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const {
    // A QHash gives its keys in no particular order, hence the sort.
    QList<IndexPath> paths = m_cells.keys();
    std::sort(paths.begin(), paths.end());
    return paths;
}

QList<TableViewCell*> TableView::visibleCells() const {
    QList<TableViewCell*> cells;
    for (const IndexPath& path : indexPathsForVisibleRows())
        cells.append(m_cells.value(path));
    return cells;
}

// Edges are rounded, not sizes, so that neighbours share an edge. Rows from 0 to 44.4 and from
// 44.4 to 88.8 become 0 to 44 and 44 to 89. Rounding each height to 44 would end the second row at
// 88 and leave a line of one pixel before the next row at 89.
QRect TableView::toViewport(const QRectF& r) const {
    const QPointF o = contentOffset();
    const int left = qRound(r.left() - o.x()), right = qRound(r.right() - o.x());
    const int top = qRound(r.top() - o.y()), bottom = qRound(r.bottom() - o.y());
    return QRect(left, top, right - left, bottom - top);
}

double TableView::visibleTop() const {
    return contentOffset().y();
}

// ---- cells in sight ------------------------------------------------------------------

TableViewCell* TableView::makeCell(const IndexPath& path) {
    TableViewCell* cell = dataSource()->cellForRow(*this, path);
    if (!cell) {
        Log::warn(QStringLiteral("TableView"), QStringLiteral("the data source gave no cell for row %1 of section %2")
                                                   .arg(path.row)
                                                   .arg(path.section));
        cell = new TableViewCell;
    }
    // Changing the parent hides a widget in Qt; placeCell shows it again once it has its geometry.
    if (cell->parentWidget() != this)
        cell->setParent(this);
    // A cell taken from a pool while it was still on screen for another row (the data
    // source kept it) moves here.
    const IndexPath previous = indexPathForCell(cell);
    if (previous.isValid())
        m_cells.remove(previous);
    m_cells.insert(path, cell);
    // A reused cell may still look selected from its last row, so the state is set either way.
    cell->setSelected(path == m_selected);
    // New cells go to the bottom of the stack, below the section views that must cover them while
    // pinned.
    cell->lower();
    return cell;
}

double TableView::measureCell(TableViewCell* cell) {
    const double h = cell->sizeThatFits(QSize(width(), QWIDGETSIZE_MAX)).height();
    return h > 0 ? h : kFallbackRowHeight;
}

// Replaces a row's estimate by the height of its cell. A cell made for this stays in m_cells, so
// the caller must either place it or take it out again.
void TableView::measureRow(const IndexPath& path, double top) {
    TableViewCell* cell = m_cells.value(path);
    if (!cell)
        cell = makeCell(path);
    const double old = m_geometry.rowHeight(path);
    const double rowTop = m_geometry.rowTop(path);
    const double h = measureCell(cell);
    // Marked as Measured, the row is not measured again by later layout passes until its entry is
    // set anew.
    m_geometry.setRow(path, {h, TableGeometry::Height::Measured});
    // A row that starts above the visible top grows or shrinks upwards, so that the
    // rows on screen stay where they are.
    if (h != old && rowTop < top - 0.01)
        shiftContentOffset(QPointF(0, h - old));
}

void TableView::measureRowsAhead(const IndexPath& target) {
    // The rows below the visible area up to the target, a screenful of rows at most (the
    // target's own height counts most), are measured on cells that go back to their pools.
    constexpr int kMeasuredAhead = 32;
    QList<IndexPath> rows;
    // The walk starts at the lower edge of the viewport, so for a target above that edge the list
    // stays empty and nothing is measured.
    for (IndexPath path = m_geometry.rowAt(visibleTop() + height()); path.isValid() && path <= target;
         path = m_geometry.nextRow(path))
        rows.append(path);
    // Keeps the rows nearest the target: of 100 rows ahead, the last 32 are measured and the first
    // 68 stay at their estimates.
    if (rows.size() > kMeasuredAhead)
        rows = rows.mid(rows.size() - kMeasuredAhead);
    for (const IndexPath& path : std::as_const(rows)) {
        if (m_geometry.rowKind(path) != TableGeometry::Height::Estimated)
            continue;
        const bool shown = m_cells.contains(path);
        measureRow(path, visibleTop());
        // A cell made only for measuring leaves without a notice, because willDisplayCell was
        // never sent for it.
        if (!shown)
            if (TableViewCell* cell = m_cells.take(path))
                retireCell(cell, path, false);
    }
    // The glide may go as far as the measured rows reach.
    updateContentSize();
}

// Takes a cell off the screen and makes it ready for another row. Alpha and highlight are reset
// because the cell may come from the middle of a fade or a press. With notify false the delegate
// hears nothing.
void TableView::retireCell(TableViewCell* cell, const IndexPath& path, bool notify) {
    if (!cell)
        return;
    cell->hide();
    cell->setAlpha(1);
    cell->setHighlighted(false);
    // The swipe may be holding this very cell for its open row, so it hears of it before the pool
    // can give the cell to another row.
    m_swipe->cellRetired(cell);
    if (notify)
        delegateOrDefault().didEndDisplayingCell(*this, *cell, path);
    // A cell the pool does not take has no further use. It is destroyed from the event loop, not
    // at once, as callers may still have the pointer at hand.
    if (!m_cellPool.put(cell))
        cell->deleteLater();
}

void TableView::retireAllCells() {
    // Each map is emptied before its widgets retire, so that a delegate asking the table for a
    // cell from within didEndDisplayingCell does not get one on its way to the pool.
    const QHash<IndexPath, TableViewCell*> cells = std::exchange(m_cells, {});
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        retireCell(it.value(), it.key());
    const QHash<int, QWidget*> headers = std::exchange(m_headers, {});
    for (QWidget* view : headers)
        retireSectionView(view);
    const QHash<int, QWidget*> footers = std::exchange(m_footers, {});
    for (QWidget* view : footers)
        retireSectionView(view);
}

// The delegate's view comes first, then the data source's title in a standard pooled view; with
// neither the result is null, and the section has nothing to show on that side. The view returned
// is a child of the table but has not been placed.
QWidget* TableView::sectionView(int section, bool header) {
    TableViewDelegate& d = delegateOrDefault();
    QWidget* view = header ? d.viewForHeader(*this, section) : d.viewForFooter(*this, section);
    if (!view) {
        TableViewDataSource* ds = dataSource();
        const QString title = !ds ? QString()
                              : header ? ds->titleForHeader(*this, section)
                                       : ds->titleForFooter(*this, section);
        if (title.isEmpty())
            return nullptr;
        TableHeaderFooterView* standard = dequeueReusableHeaderFooterView(kTitleIdentifier);
        standard->setGroupedStyle(m_style == Style::Grouped);
        standard->textLabel()->setText(title);
        view = standard;
    }
    if (view->parentWidget() != this)
        view->setParent(this);
    auto* hf = qobject_cast<TableHeaderFooterView*>(view);
    if (!hf || hf->reuseIdentifier().isEmpty()) {
        // A view that is not reused stays with the table; a different view for the same
        // place replaces it.
        const int slot = headerSlot(section, header);
        QPointer<QWidget>& kept = m_keptViews[slot];
        // The old view goes only if it is out of use: the delegate may have given the same widget
        // to another section, where it can be on screen now.
        if (kept && kept != view && kept->isHidden() && !m_headers.values().contains(kept.data())
            && !m_footers.values().contains(kept.data()))
            kept->deleteLater();
        kept = view;
    }
    return view;
}

// A reusable view goes back to its pool. Any other widget is merely hidden, since m_keptViews
// still refers to it and it may be asked for again.
void TableView::retireSectionView(QWidget* view) {
    if (!view)
        return;
    view->hide();
    if (auto* hf = qobject_cast<TableHeaderFooterView*>(view))
        m_headerPool.put(hf);
}

void TableView::configureSeparator(TableViewCell* cell, const IndexPath& path) {
    bool visible = m_separatorStyle == SeparatorStyle::SingleLine;
    // Grouped sections end without a line under their last row.
    if (visible && m_style == Style::Grouped && path.row == m_geometry.rowCount(path.section) - 1)
        visible = false;
    cell->setSeparator(visible, m_separatorInset, m_separatorColor);
}

void TableView::placeCell(TableViewCell* cell, const IndexPath& path, const QRectF& contentRect) {
    // contentRect is where the row belongs; during a change the cell is drawn on its way there
    // from its old rect.
    const QRect r = toViewport(animatedRect(cell, contentRect));
    if (cell->geometry() != r)
        cell->setGeometry(r);
    configureSeparator(cell, path);
    // A cell missing from the snapshot is new on screen and fades in along with the change. One
    // that was there before only moves, and stays opaque.
    if (m_changeProgress < 1 && !m_changeFrom.contains(cell))
        cell->setAlpha(m_changeProgress);
    else if (cell->alpha() != 1)
        cell->setAlpha(1);
    // Shown last, so that the cell does not flash up at the place of its former row.
    if (cell->isHidden())
        cell->show();
}

// layoutContent makes no cells for a table that is not visible inside its parent, so a pass is
// needed once it is shown.
void TableView::showEvent(QShowEvent* event) {
    ScrollView::showEvent(event);
    updateContent();
}

// The layout pass, run again whenever the offset, size or data may have changed. Its order
// matters: heights are settled before rows are chosen, leaving cells are pooled before new ones
// are asked for, and the delegate is told last. Without a data source only the table's own header
// and footer are placed.
void TableView::layoutContent() {
    if (!dataSource()) {
        if (!m_cells.isEmpty() || !m_headers.isEmpty() || !m_footers.isEmpty())
            retireAllCells();
        if ((m_tableHeader || m_tableFooter) && width() > 0 && width() != m_loadedWidth) {
            // Measured at another width (before the table had its own): the header and
            // footer are measured again, and the content is as wide as the table.
            m_loadedWidth = width();
            m_geometry.setTableHeaderHeight(m_tableHeader ? measureHeaderFooter(m_tableHeader) : 0);
            m_geometry.setTableFooterHeight(m_tableFooter ? measureHeaderFooter(m_tableFooter) : 0);
            updateContentSize();
            clampContentOffset();
        }
        placeTableHeaderFooter();
        return;
    }
    if (!m_loaded || (width() != m_loadedWidth && width() > 0)) {
        // A new width changes self-sized heights: sizes are taken again, cells stay.
        const bool reload = m_loaded;
        loadData();
        // Heights taken at another width can make the content shorter than the present offset
        // allows. On a first load there is no earlier position to correct.
        if (reload)
            clampContentOffset();
    }
    // Inside a screen, cells are made once the table is on screen, so that the screen can
    // register its cell classes after its table was built and sized.
    if (width() <= 0 || height() <= 0 || (parentWidget() && !isVisible()))
        return;

    // A cell counts as arriving unless it already showed the same row: a cell that left
    // the screen and came back for another row in this same pass arrives again.
    const QHash<IndexPath, TableViewCell*> before = m_cells;
    QList<IndexPath> wanted;
    double top = visibleTop();
    double bottom = top + height();
    for (IndexPath path = m_geometry.rowAt(top); path.isValid(); path = m_geometry.nextRow(path)) {
        double y = m_geometry.rowTop(path);
        if (y >= bottom)
            break;
        if (m_geometry.rowKind(path) == TableGeometry::Height::Estimated) {
            measureRow(path, top);
            // measureRow may have moved the content offset to keep the rows on screen still. The
            // window is read again, or the rest of the walk would choose rows for the old
            // position.
            top = visibleTop();
            bottom = top + height();
            y = m_geometry.rowTop(path);
            if (y >= bottom)
                break;
        }
        const double h = m_geometry.rowHeight(path);
        // Rows without height, and rows that end at or above the visible top, get no cell. One
        // that was made for measuring such a row is retired below with the others.
        if (h > 0 && y + h > top)
            wanted.append(path);
    }
    // The row being dragged keeps its cell even when its own place has scrolled out of sight;
    // otherwise the cell in the user's hand would go back to the pool.
    const IndexPath dragged = m_reorder->row();
    if (dragged.isValid() && !wanted.contains(dragged))
        wanted.append(dragged);

    // Cells whose rows left the screen go back to their pools.
    QList<std::pair<IndexPath, TableViewCell*>> leaving;
    const QSet<IndexPath> wantedSet(wanted.cbegin(), wanted.cend());
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!wantedSet.contains(it.key())) {
            // Collected first and retired after the loop, because retireCell calls the delegate,
            // which may change m_cells while it is being walked.
            leaving.append({it.key(), it.value()});
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    // Done before the missing cells are made, so that a cell scrolled out at one end can serve the
    // row coming in at the other.
    for (const auto& [path, cell] : leaving)
        retireCell(cell, path);

    QList<std::pair<IndexPath, TableViewCell*>> appeared;
    for (const IndexPath& path : wanted) {
        TableViewCell* cell = m_cells.value(path);
        if (!cell)
            cell = makeCell(path);
        QRectF r(0, m_geometry.rowTop(path), width(), m_geometry.rowHeight(path));
        r = m_reorder->adjustedRect(path, r);
        placeCell(cell, path, r);
        // A cell already measured in this pass is in m_cells but not in the earlier copy, so it
        // still counts as arriving.
        if (before.value(path) != cell)
            appeared.append({path, cell});
    }
    // Fading cells are no longer in m_cells. Their rects are kept in content coordinates, so they
    // scroll along with the list until the fade ends.
    for (const Leaving& l : std::as_const(m_leaving)) {
        if (l.cell)
            l.cell->setGeometry(toViewport(l.rect));
    }
    if (TableViewCell* cell = m_reorder->cell())
        cell->raise();

    placeSectionViews(top, bottom);
    placeTableHeaderFooter();
    // Rows measured in this pass have changed the total height.
    updateContentSize();

    for (const auto& [path, cell] : appeared) {
        // An earlier callback in this loop may have reloaded the table, so each cell is compared
        // with the map before it is used.
        if (m_cells.value(path) == cell)
            delegateOrDefault().willDisplayCell(*this, *cell, path);
    }
}

// Chooses, places and shows the section views that cross the viewport. In the plain style they are
// pinned: a header sticks to the top edge and a footer to the bottom edge while their section is
// in sight, both inside the content insets.
void TableView::placeSectionViews(double top, double bottom) {
    QSet<int> wantedHeaders, wantedFooters;
    const int count = m_geometry.sectionCount();
    const bool pinned = m_style == Style::Plain;
    const QPointF o = contentOffset();
    const double pinTop = o.y() + adjustedContentInset().top();
    const double pinBottom = o.y() + height() - adjustedContentInset().bottom();
    struct Place {
        int section;
        bool header;
        QRectF rect;
    };
    QList<Place> places;
    for (int s = std::max(0, m_geometry.sectionAt(top)); s < count; ++s) {
        const double st = m_geometry.sectionTop(s);
        if (st >= bottom)
            break;
        const double sh = m_geometry.sectionHeight(s);
        if (st + sh <= top)
            continue;
        const double hh = m_geometry.headerHeight(s);
        const double fh = m_geometry.footerHeight(s);
        if (hh > 0) {
            double y = st;
            if (pinned)
                y = std::min(std::max(st, pinTop), m_geometry.footerTop(s) - hh);
            y = std::max(y, st);
            if (y < bottom && y + hh > top)
                places.append({s, true, QRectF(0, y, width(), hh)});
        }
        if (fh > 0) {
            const double natural = m_geometry.footerTop(s);
            double y = natural;
            if (pinned)
                y = std::max(std::min(natural, pinBottom - fh), m_geometry.rowsTop(s));
            if (y < bottom && y + fh > top)
                places.append({s, false, QRectF(0, y, width(), fh)});
        }
    }
    for (const Place& p : std::as_const(places))
        (p.header ? wantedHeaders : wantedFooters).insert(p.section);
    // Runs before any new view is asked for, so that a title view leaving one section can be
    // reused for another in the same pass.
    auto retireUnwanted = [this](QHash<int, QWidget*>& shown, const QSet<int>& wanted) {
        for (auto it = shown.begin(); it != shown.end();) {
            if (!wanted.contains(it.key())) {
                retireSectionView(it.value());
                it = shown.erase(it);
            } else {
                ++it;
            }
        }
    };
    retireUnwanted(m_headers, wantedHeaders);
    retireUnwanted(m_footers, wantedFooters);
    for (const Place& p : std::as_const(places)) {
        QHash<int, QWidget*>& shown = p.header ? m_headers : m_footers;
        QWidget* view = shown.value(p.section);
        if (!view) {
            view = sectionView(p.section, p.header);
            // The section has a height but no view: the space stays empty.
            if (!view)
                continue;
            shown.insert(p.section, view);
            view->raise();
        }
        const QRect r = toViewport(p.rect);
        if (view->geometry() != r)
            view->setGeometry(r);
        if (view->isHidden()) {
            view->show();
            view->raise();
        }
    }
}

void TableView::placeTableHeaderFooter() {
    if (m_tableHeader) {
        const QRect r = toViewport(QRectF(0, 0, width(), m_geometry.tableHeaderHeight()));
        if (m_tableHeader->geometry() != r)
            m_tableHeader->setGeometry(r);
    }
    if (m_tableFooter) {
        // The footer closes the content, whose height includes it: with 1000 in all and a footer
        // of 60 it starts at 940.
        const double h = m_geometry.tableFooterHeight();
        const QRect r = toViewport(QRectF(0, m_geometry.contentHeight() - h, width(), h));
        if (m_tableFooter->geometry() != r)
            m_tableFooter->setGeometry(r);
    }
}

// ---- changes ---------------------------------------------------------------------------

namespace {
// Index paths grouped by section, rows sorted ascending and without repeats.
std::map<int, std::vector<int>> bySection(const QList<IndexPath>& paths) {
    std::map<int, std::vector<int>> groups;
    for (const IndexPath& p : paths) {
        // Invalid paths are dropped. A group comes into being only with its first row, so
        // deleteRows can read rows.back() without a check.
        if (p.isValid())
            groups[p.section].push_back(p.row);
    }
    for (auto& [s, rows] : groups) {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    return groups;
}
} // namespace

// Records where the widgets are drawn now, in content coordinates, so that the positions still
// hold if the offset changes before the animation runs. It has to be taken before m_cells or the
// geometry is touched.
QHash<QWidget*, QRectF> TableView::snapshot() const {
    QHash<QWidget*, QRectF> rects;
    const QPointF o = contentOffset();
    for (TableViewCell* cell : m_cells)
        rects.insert(cell, QRectF(cell->geometry()).translated(o));
    for (QWidget* view : m_headers)
        rects.insert(view, QRectF(view->geometry()).translated(o));
    for (QWidget* view : m_footers)
        rects.insert(view, QRectF(view->geometry()).translated(o));
    return rects;
}

// Called when m_geometry already holds the change, and asks the data source whether it agrees.
// After deleting 2 of 5 rows it must report 3. Row counts are compared only for the sections that
// were touched.
bool TableView::countsMatch(const QList<int>& sections) {
    TableViewDataSource* ds = dataSource();
    if (!ds)
        return false;
    if (ds->numberOfSections(*this) != m_geometry.sectionCount())
        return false;
    for (int s : sections) {
        if (s < 0 || s >= m_geometry.sectionCount() || ds->numberOfRows(*this, s) != m_geometry.rowCount(s))
            return false;
    }
    return true;
}

// Falls back to a full reload, which brings the table back in line with the data source at the
// price of the animation and the selection.
void TableView::reloadAfterMismatch(const char* change) {
    Log::warn(QStringLiteral("TableView"),
              QStringLiteral("%1: the data source's row counts do not match the change; the table is reloaded")
                  .arg(QLatin1String(change)));
    reloadData();
}

// The paths are numbered as before the deletion, and the data source must have removed the rows
// already. A path outside the known rows leads to a full reload.
void TableView::deleteRows(const QList<IndexPath>& paths, bool animated) {
    // Nothing has been read yet; the first load will find the new data.
    if (!m_loaded) {
        updateContent();
        return;
    }
    finishChangeAnimation();
    m_swipe->reset();
    m_reorder->cancel();
    const auto before = snapshot();
    const auto groups = bySection(paths);
    QList<int> sections;
    for (const auto& [s, rows] : groups) {
        if (s >= m_geometry.sectionCount() || rows.back() >= m_geometry.rowCount(s)) {
            reloadAfterMismatch("deleteRows");
            return;
        }
        sections.append(s);
    }
    // Cells of deleted rows leave; the others take their new index paths.
    QHash<IndexPath, TableViewCell*> moved;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const IndexPath p = it.key();
        auto g = groups.find(p.section);
        if (g == groups.end()) {
            moved.insert(p, it.value());
            continue;
        }
        const auto& rows = g->second;
        if (std::binary_search(rows.begin(), rows.end(), p.row)) {
            fadeOut(it.value(), p, before.value(it.value()), animated);
            continue;
        }
        // A cell moves up by the number of deleted rows above it. With rows 1 and 3 deleted, row 2
        // becomes 1 and row 4 becomes 2.
        const int shift = int(std::lower_bound(rows.begin(), rows.end(), p.row) - rows.begin());
        moved.insert(IndexPath(p.section, p.row - shift), it.value());
    }
    m_cells = moved;
    if (m_selected.isValid()) {
        auto g = groups.find(m_selected.section);
        if (g != groups.end()) {
            const auto& rows = g->second;
            if (std::binary_search(rows.begin(), rows.end(), m_selected.row))
                m_selected = {};
            else
                m_selected.row -= int(std::lower_bound(rows.begin(), rows.end(), m_selected.row) - rows.begin());
        }
    }
    // Removed from the last row to the first, as each removal renumbers the rows behind it.
    for (const auto& [s, rows] : groups) {
        for (auto r = rows.rbegin(); r != rows.rend(); ++r)
            m_geometry.removeRow(IndexPath(s, *r));
    }
    if (!countsMatch(sections)) {
        reloadAfterMismatch("deleteRows");
        return;
    }
    updateContentSize();
    // The animation must be set up before the layout pass, which then draws each cell at its old
    // rect instead of jumping to the new one.
    beginChangeAnimation(before, animated);
    clampContentOffset();
    updateContent();
}

// The paths are numbered as after the insertion, and the data source must hold the new rows
// already, since rowFor asks for their heights under those numbers.
void TableView::insertRows(const QList<IndexPath>& paths, bool animated) {
    if (!m_loaded) {
        updateContent();
        return;
    }
    finishChangeAnimation();
    m_swipe->reset();
    m_reorder->cancel();
    const auto before = snapshot();
    const auto groups = bySection(paths);
    QList<int> sections;
    for (const auto& [s, rows] : groups) {
        if (s >= m_geometry.sectionCount()) {
            reloadAfterMismatch("insertRows");
            return;
        }
        sections.append(s);
    }
    auto shifted = [&](const IndexPath& p) {
        auto g = groups.find(p.section);
        if (g == groups.end())
            return p;
        // Each inserted row at or above the current number pushes it down by one, which relies on
        // the ascending order. With rows 1 and 3 inserted, old row 1 becomes 2, and old row 2
        // becomes 3 and then 4.
        int row = p.row;
        for (int inserted : g->second) {
            if (inserted <= row)
                ++row;
        }
        return IndexPath(p.section, row);
    };
    QHash<IndexPath, TableViewCell*> moved;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        moved.insert(shifted(it.key()), it.value());
    m_cells = moved;
    if (m_selected.isValid())
        m_selected = shifted(m_selected);
    for (const auto& [s, rows] : groups) {
        // Going upwards, each number is final when its row goes in. A number equal to the count
        // appends; a larger one would leave a gap, so the table is reloaded.
        for (int r : rows) {
            if (r > m_geometry.rowCount(s)) {
                reloadAfterMismatch("insertRows");
                return;
            }
            m_geometry.insertRow(IndexPath(s, r), rowFor(IndexPath(s, r)));
        }
    }
    if (!countsMatch(sections)) {
        reloadAfterMismatch("insertRows");
        return;
    }
    updateContentSize();
    beginChangeAnimation(before, animated);
    updateContent();
}

// Gets new cells and heights for rows whose number does not change. Paths that do not exist are
// skipped. The selection stays, and makeCell gives it to the new cell.
void TableView::reloadRows(const QList<IndexPath>& paths, bool animated) {
    if (!m_loaded) {
        updateContent();
        return;
    }
    finishChangeAnimation();
    m_swipe->reset();
    const auto before = snapshot();
    for (const IndexPath& p : paths) {
        if (p.section < 0 || p.section >= m_geometry.sectionCount() || p.row < 0 || p.row >= m_geometry.rowCount(p.section))
            continue;
        if (TableViewCell* cell = m_cells.take(p))
            fadeOut(cell, p, before.value(cell), animated);
        // A self-sized row goes back to its estimate, which makes the next layout pass measure it
        // on its new cell.
        m_geometry.setRow(p, rowFor(p));
    }
    updateContentSize();
    beginChangeAnimation(before, animated);
    updateContent();
}

// Measures the cells on screen again without replacing them, for content that has grown or shrunk
// in place. Rows without a cell keep the height they have, and rows of a fixed height are passed
// over.
void TableView::updateRowHeights(bool animated) {
    if (!m_loaded) {
        updateContent();
        return;
    }
    finishChangeAnimation();
    const auto before = snapshot();
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (rowFor(it.key()).kind == TableGeometry::Height::Fixed)
            continue;
        m_geometry.setRow(it.key(), {measureCell(it.value()), TableGeometry::Height::Measured});
    }
    updateContentSize();
    beginChangeAnimation(before, animated);
    updateContent();
}

// Row counts may differ from before, but the number of sections may not: index paths of the other
// sections would no longer fit, so that case becomes a full reload.
void TableView::reloadSections(const QList<int>& sections, bool animated) {
    if (!m_loaded) {
        updateContent();
        return;
    }
    finishChangeAnimation();
    m_swipe->reset();
    m_reorder->cancel();
    TableViewDataSource* ds = dataSource();
    if (!ds || ds->numberOfSections(*this) != m_geometry.sectionCount()) {
        reloadAfterMismatch("reloadSections");
        return;
    }
    const auto before = snapshot();
    for (int s : sections) {
        if (s < 0 || s >= m_geometry.sectionCount())
            continue;
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (it.key().section == s) {
                fadeOut(it.value(), it.key(), before.value(it.value()), animated);
                it = m_cells.erase(it);
            } else {
                ++it;
            }
        }
        if (QWidget* view = m_headers.take(s))
            retireSectionView(view);
        if (QWidget* view = m_footers.take(s))
            retireSectionView(view);
        // The rows may be different ones now, so a selection by number would mean nothing.
        if (m_selected.section == s)
            m_selected = {};
        const int rows = std::max(0, ds->numberOfRows(*this, s));
        std::vector<TableGeometry::Row> heights(rows);
        for (int r = 0; r < rows; ++r)
            heights[r] = rowFor(IndexPath(s, r));
        m_geometry.setSection(s, headerHeightFor(s, true), headerHeightFor(s, false), std::move(heights));
    }
    updateContentSize();
    beginChangeAnimation(before, animated);
    clampContentOffset();
    updateContent();
}

// The caller must also take the cell out of m_cells, so that layout no longer places it by row. A
// null rect means the cell was not in the snapshot, and it retires at once. Otherwise it waits in
// m_leaving and reaches the pool only in finishChangeAnimation.
void TableView::fadeOut(TableViewCell* cell, const IndexPath& path, const QRectF& rect, bool animated) {
    if (!animated || !Animations::enabled() || rect.isNull()) {
        retireCell(cell, path);
        return;
    }
    cell->raise();
    m_leaving.append({cell, path, rect});
}

// Expects the geometry and m_cells in their new state and the snapshot from before. Progress 0
// makes the layout pass that follows draw the old picture. Without animation, what is left of a
// change is settled at once.
void TableView::beginChangeAnimation(const QHash<QWidget*, QRectF>& before, bool animated) {
    if (!animated || !Animations::enabled()) {
        finishChangeAnimation();
        return;
    }
    m_changeFrom = before;
    m_changeProgress = 0;
    if (!m_changeAnimation) {
        m_changeAnimation = new QVariantAnimation(this);
        m_changeAnimation->setDuration(kChangeMs);
        m_changeAnimation->setStartValue(0.0);
        m_changeAnimation->setEndValue(1.0);
        connect(m_changeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            // Progress 1 means that no change is under way, so a late tick must not start the fade
            // again.
            if (m_changeProgress >= 1)
                return;
            // Held below 1, because 1 is the mark of a finished change, which only
            // finishChangeAnimation may set: it also retires the cells that have faded out.
            m_changeProgress = std::min(0.999, v.toDouble());
            for (const Leaving& l : std::as_const(m_leaving)) {
                if (l.cell)
                    l.cell->setAlpha(1 - m_changeProgress);
            }
            updateContent();
        });
        connect(m_changeAnimation, &QVariantAnimation::finished, this, [this] {
            finishChangeAnimation();
            updateContent();
        });
    }
    m_changeAnimation->stop();
    m_changeAnimation->start();
}

// Ends a change at once and can be called when none is running. The methods that change rows call
// it first, so that two changes never overlap and the next snapshot shows settled cells.
void TableView::finishChangeAnimation() {
    if (m_changeAnimation && m_changeAnimation->state() == QAbstractAnimation::Running) {
        // Set before the stop, so that a value signal sent during it is ignored.
        m_changeProgress = 1;
        m_changeAnimation->stop();
    }
    m_changeProgress = 1;
    m_changeFrom.clear();
    // The list is emptied before the cells retire: didEndDisplayingCell may start another change,
    // which comes back here and must not retire the same cells twice.
    const QList<Leaving> leaving = std::exchange(m_leaving, {});
    for (const Leaving& l : leaving) {
        if (l.cell)
            retireCell(l.cell, l.path);
    }
}

// Blends from the old rect to the target, which the caller works out anew on each pass. With t at
// 0.25, a row going from y = 88 to 44 is drawn at 77. A widget without an old rect goes straight
// to its target.
QRectF TableView::animatedRect(QWidget* widget, const QRectF& target) const {
    if (m_changeProgress >= 1)
        return target;
    auto it = m_changeFrom.constFind(widget);
    if (it == m_changeFrom.cend())
        return target;
    const double t = scroll_physics::easeOutCubic(m_changeProgress);
    const QRectF& from = *it;
    return QRectF(from.x() + (target.x() - from.x()) * t, from.y() + (target.y() - from.y()) * t,
                  from.width() + (target.width() - from.width()) * t,
                  from.height() + (target.height() - from.height()) * t);
}

// Moves a row within its section and renumbers the cells and the selection to match; only the row
// of the target is used for the geometry. Moving row 1 to 3 turns rows 2 and 3 into 1 and 2, and
// moving 3 to 1 turns rows 1 and 2 into 2 and 3.
void TableView::commitMove(const IndexPath& from, const IndexPath& to) {
    m_geometry.moveRow(from.section, from.row, to.row);
    auto moved = [&](const IndexPath& p) {
        if (p.section != from.section)
            return p;
        if (p.row == from.row)
            return to;
        if (from.row < to.row && p.row > from.row && p.row <= to.row)
            return IndexPath(p.section, p.row - 1);
        if (from.row > to.row && p.row >= to.row && p.row < from.row)
            return IndexPath(p.section, p.row + 1);
        return p;
    };
    QHash<IndexPath, TableViewCell*> cells;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        cells.insert(moved(it.key()), it.value());
    m_cells = cells;
    if (m_selected.isValid())
        m_selected = moved(m_selected);
    // Told last, so that a data source that asks the table from within the call sees the new
    // order. It has to move its own item likewise, as nothing is reloaded or compared here.
    if (TableViewDataSource* ds = dataSource())
        ds->moveRow(*this, from, to);
}

// ---- scrolling to rows ------------------------------------------------------------------

double TableView::scrollTarget(const IndexPath& path, ScrollPosition position) const {
    // Finds the offset that puts the row in the band left free by the insets and, in a plain
    // table, by the pinned header and footer. With a height of 600, a header of 28 and a row from
    // 1000 to 1044, Top gives 972, Middle 708 and Bottom 444.
    const QRectF r = rectForRow(path);
    const QMarginsF in = adjustedContentInset();
    double top = in.top();
    double bottom = height() - in.bottom();
    if (m_style == Style::Plain) {
        top += m_geometry.headerHeight(path.section);
        bottom -= m_geometry.footerHeight(path.section);
    }
    const double y = contentOffset().y();
    // None asks for the smallest move: a row above the band goes to its top, one below it to its
    // bottom, and one inside it leaves the offset alone.
    if (position == ScrollPosition::None) {
        if (r.top() < y + top)
            position = ScrollPosition::Top;
        else if (r.bottom() > y + bottom)
            position = ScrollPosition::Bottom;
        else
            return y;
    }
    double target = y;
    switch (position) {
    case ScrollPosition::Top:
        target = r.top() - top;
        break;
    case ScrollPosition::Middle:
        target = r.center().y() - (top + (bottom - top) / 2);
        break;
    case ScrollPosition::Bottom:
        target = r.bottom() - bottom;
        break;
    case ScrollPosition::None:
        break;
    }
    // Rows near either end cannot reach the wished place, as the offset stays within the
    // scrollable range.
    return std::clamp(target, minimumContentOffset().y(), maximumContentOffset().y());
}

void TableView::scrollToRow(const IndexPath& path, ScrollPosition position, bool animated) {
    ensureLoaded();
    if (path.section < 0 || path.section >= m_geometry.sectionCount() || path.row < 0
        || path.row >= m_geometry.rowCount(path.section)) {
        Log::warn(QStringLiteral("TableView"),
                  QStringLiteral("scroll to row %1 of section %2, which does not exist").arg(path.row).arg(path.section));
        return;
    }
    const double x = contentOffset().x();
    if (animated && Animations::enabled()) {
        // The glide is aimed at where the row really ends: a self-sized row still at its
        // estimate would land short by what it grows once it comes into sight.
        measureRowsAhead(path);
        setContentOffset(QPointF(x, scrollTarget(path, position)), true);
        return;
    }
    // A glide still under way would go on moving the offset away from the target set here.
    stopScrolling();
    // Rows measured on arrival may move the target a little: settle on it.
    for (int i = 0; i < 4; ++i) {
        const double target = scrollTarget(path, position);
        // Less than half a pixel away counts as arrived; the limit of four rounds ends the loop if
        // the heights keep shifting.
        if (std::abs(target - contentOffset().y()) < 0.5)
            break;
        setContentOffset(QPointF(x, target));
        if (position == ScrollPosition::None)
            break;
    }
}

// ---- selection ------------------------------------------------------------------------

void TableView::setSelectedRow(const IndexPath& path) {
    // Changes the look and the record but does not tell the delegate; only a tap does that. A
    // selected row out of sight has no cell to mark, and makeCell gives it the selected look when
    // it appears. An empty path clears the selection.
    if (TableViewCell* old = m_cells.value(m_selected))
        old->setSelected(false);
    m_selected = path;
    if (TableViewCell* cell = m_cells.value(path))
        cell->setSelected(true);
}

void TableView::selectRow(const IndexPath& path, bool animated, ScrollPosition position) {
    if (!m_allowsSelection)
        return;
    ensureLoaded();
    // A row that does not exist clears the selection instead of leaving the old one.
    if (!path.isValid() || path.section >= m_geometry.sectionCount() || path.row >= m_geometry.rowCount(path.section)) {
        setSelectedRow({});
        return;
    }
    setSelectedRow(path);
    // Here None means no scrolling at all, unlike in scrollToRow, where it means the smallest
    // move.
    if (position != ScrollPosition::None)
        scrollToRow(path, position, animated);
}

void TableView::deselectRow(const IndexPath& path, bool) {
    if (path == m_selected)
        setSelectedRow({});
}

void TableView::selectByTap(const IndexPath& path) {
    if (!m_allowsSelection)
        return;
    // The delegate may destroy the table while it handles the deselection; the guard notices that
    // before a member is touched again.
    QPointer<TableView> guard(this);
    const IndexPath old = m_selected;
    if (old.isValid() && old != path) {
        setSelectedRow({});
        delegateOrDefault().didDeselectRow(*this, old);
        if (!guard)
            return;
    }
    setSelectedRow(path);
    // Sent for a tap on the row already selected as well, without a deselection before it. It
    // comes last, so nothing here depends on the table afterwards.
    delegateOrDefault().didSelectRow(*this, path);
}

void TableView::touchDown(bool) {
    m_pressed = {};
}

void TableView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_pressed = {};
    m_pressSwallowed = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (m_swipe->isOpen()) {
        // A touch anywhere else closes the open row and does nothing more.
        closeSwipeActions(true);
        // m_pressed stays empty too, so the release that follows selects nothing.
        m_pressSwallowed = true;
        return;
    }
    // A touch that halts a gliding list is meant to stop it, not to pick the row that happens to
    // be under it.
    if (touchStoppedScrolling() || !m_allowsSelection || m_reorder->row().isValid())
        return;
    // The event is in viewport coordinates and the rows are in content coordinates: a press at y =
    // 30 with the offset at 500 looks for the row at 530.
    const IndexPath path = indexPathForRow(event->position() + contentOffset());
    TableViewCell* cell = m_cells.value(path);
    if (!cell)
        return;
    m_pressed = path;
    m_pressPoint = event->position();
    cell->setHighlighted(true);
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Taken and cleared in one step, so that one press gives at most one tap, whatever the
    // delegate does in between.
    const IndexPath path = std::exchange(m_pressed, {});
    if (!path.isValid() || m_pressSwallowed)
        return;
    // Looked up anew, because the row may have scrolled out of sight and lost its cell since the
    // press.
    TableViewCell* cell = m_cells.value(path);
    if (!cell)
        return;
    cell->setHighlighted(false);
    // A touch that wandered off is not a tap, even when nothing took it as a drag.
    const QPointF moved = event->position() - m_pressPoint;
    if (cell->geometry().contains(event->position().toPoint()) && std::hypot(moved.x(), moved.y()) <= scroll_physics::kTapSlop)
        selectByTap(path);
}

// ---- swipe and reorder ---------------------------------------------------------------

IndexPath TableView::swipedRow() const {
    return m_swipe->openRow();
}

void TableView::closeSwipeActions(bool animated) {
    m_swipe->close(animated);
}

IndexPath TableView::reorderingRow() const {
    return m_reorder->row();
}

// The swipe and reorder gestures must pass their own test and then the scroll view's.
bool TableView::gestureShouldBegin(GestureRecognizer& gesture) {
    if (m_swipe->owns(gesture)) {
        if (!m_swipe->shouldBegin())
            return false;
    } else if (m_reorder->owns(gesture)) {
        if (!m_reorder->shouldBegin())
            return false;
    } else if (&gesture == panGestureRecognizer()) {
        // Asked before the swipe is touched, so that the open row closes only when scrolling
        // really begins.
        if (!ScrollView::gestureShouldBegin(gesture))
            return false;
        if (m_swipe->isOpen())
            m_swipe->close(true);
        return true;
    }
    return ScrollView::gestureShouldBegin(gesture);
}

} // namespace platform
