/*
 * Shows the part of a data source's items that is in view, using as few cells as that part needs.
 * Counts are loaded once by ensureLoaded(), prepareLayout() has the layout place everything, and
 * layoutContent() compares the elements in view with the cells it holds, retires those that left
 * and asks for the missing ones. Retired views go to pools, from which the dequeue methods hand
 * them out again. Lookups load and prepare on demand. Delegate calls may change the view, so its
 * state is settled before they are made.
 */
#include "platform/ui/list/CollectionView.h"

#include "platform/core/Log.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionReusableView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/ScrollPhysics.h"

#include <QMouseEvent>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The kind is part of the key, so a header and a footer registered under the same identifier keep
// separate factories and waiting views: "header/title" and "footer/title".
QString viewKey(const QString& kind, const QString& identifier) {
    return kind + QLatin1Char('/') + identifier;
}
} // namespace

// ---- delegate defaults: the flow layout's own settings ---------------------------------

QSizeF CollectionViewDelegate::sizeForItem(CollectionView&, CollectionFlowLayout& layout, const IndexPath&) {
    return layout.itemSize();
}
QMarginsF CollectionViewDelegate::insetForSection(CollectionView&, CollectionFlowLayout& layout, int) {
    return layout.sectionInset();
}
double CollectionViewDelegate::minimumLineSpacingForSection(CollectionView&, CollectionFlowLayout& layout, int) {
    return layout.minimumLineSpacing();
}
double CollectionViewDelegate::minimumInteritemSpacingForSection(CollectionView&, CollectionFlowLayout& layout, int) {
    return layout.minimumInteritemSpacing();
}
QSizeF CollectionViewDelegate::referenceSizeForHeader(CollectionView&, CollectionFlowLayout& layout, int) {
    return layout.headerReferenceSize();
}
QSizeF CollectionViewDelegate::referenceSizeForFooter(CollectionView&, CollectionFlowLayout& layout, int) {
    return layout.footerReferenceSize();
}

// ---- set-up ------------------------------------------------------------------------------

CollectionView::CollectionView(CollectionViewLayout* layout, QWidget* parent) : ScrollView(parent) {
    setBackgroundColor(Qt::white);
    setLayout(layout ? layout : new CollectionFlowLayout);
}

// setLayout() takes the layout out of the QObject tree, so no parent deletes it and the view has
// to.
CollectionView::~CollectionView() {
    delete m_layout;
}

// The view takes ownership, and the previous layout is deleted here, so pointers to it must not be
// kept. Null is ignored and leaves the current layout in place.
void CollectionView::setLayout(CollectionViewLayout* layout) {
    if (!layout || layout == m_layout)
        return;
    delete m_layout;
    m_layout = layout;
    layout->setParent(nullptr);
    // The layout reaches the counts and the delegate through this pointer; without it prepare()
    // would place nothing.
    layout->m_collectionView = this;
    layoutInvalidated();
}

// Lets callers ask without checking for a delegate. The fallback is one object shared by all
// collection views, which works because its answers come from the layout passed in.
CollectionViewDelegate& CollectionView::delegateOrDefault() const {
    static CollectionViewDelegate defaults;
    CollectionViewDelegate* d = delegate();
    return d ? *d : defaults;
}

// Marks the layout without computing anything, so several settings changed in a row cost one
// prepare(), unless a lookup in between needs positions.
void CollectionView::layoutInvalidated() {
    m_layoutValid = false;
    setNeedsLayout();
}

void CollectionView::setAllowsSelection(bool allows) {
    m_allowsSelection = allows;
    if (!allows)
        setSelectedItem({});
}

// ---- reuse -------------------------------------------------------------------------------

void CollectionView::registerCell(const QString& identifier, CellFactory factory) {
    m_cellPool.registerFactory(identifier, std::move(factory));
}

bool CollectionView::registerCellClass(const QString& className, const QString& identifier) {
    return m_cellPool.registerClass(className, identifier);
}

void CollectionView::registerSupplementaryView(const QString& kind, const QString& identifier, ViewFactory factory) {
    m_viewPool.registerFactory(viewKey(kind, identifier), std::move(factory));
}

// An identifier that yields no cell is reported and answered with a plain cell, so a data source
// gets something it can return. Adopting it under the identifier puts it under the pool's care
// like the others.
CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, const IndexPath& path) {
    if (CollectionViewCell* cell = m_cellPool.dequeue(identifier, this))
        return cell;
    reportMissingReusable(QStringLiteral("CollectionView"), QStringLiteral("cell"), identifier,
                    QStringLiteral("item %1 of section %2").arg(path.row).arg(path.section));
    return m_cellPool.adopt(new CollectionViewCell, identifier, this);
}

CollectionReusableView* CollectionView::dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                                         const IndexPath& path) {
    const QString key = viewKey(kind, identifier);
    if (CollectionReusableView* view = m_viewPool.dequeue(key, this))
        return view;
    reportMissingReusable(QStringLiteral("CollectionView"), kind + QStringLiteral(" view"), identifier,
                    QStringLiteral("section %1").arg(path.section));
    return m_viewPool.adopt(new CollectionReusableView, key, this);
}

// ---- data ----------------------------------------------------------------------------------

void CollectionView::ensureLoaded() {
    if (m_loaded)
        return;
    // Set before the data source is asked: if it calls numberOfSections() or numberOfItems() while
    // answering, it gets the counts known so far instead of starting the load again.
    m_loaded = true;
    m_itemCounts.clear();
    if (CollectionViewDataSource* ds = dataSource()) {
        const int sections = std::max(0, ds->numberOfSections(*this));
        m_itemCounts.resize(sections);
        // Negative counts are taken as zero, so the layout can size its tables by them.
        for (int s = 0; s < sections; ++s)
            m_itemCounts[s] = std::max(0, ds->numberOfItems(*this, s));
    }
    m_layoutValid = false;
}

int CollectionView::numberOfSections() const {
    const_cast<CollectionView*>(this)->ensureLoaded();
    return int(m_itemCounts.size());
}

// A section out of range has no items. selectItem() relies on this to turn away such paths.
int CollectionView::numberOfItems(int section) const {
    const_cast<CollectionView*>(this)->ensureLoaded();
    return section >= 0 && section < int(m_itemCounts.size()) ? m_itemCounts[section] : 0;
}

// Cells are retired first, while their paths still refer to the old data. Selection and press are
// dropped because the same path may now mean another item. The new layout must come before the
// clamp, which needs the new content size, and the clamp before updateContent(), so that cells are
// made for the offset that stays.
void CollectionView::reloadData() {
    retireAll();
    m_selected = {};
    m_pressed = {};
    m_loaded = false;
    m_layoutValid = false;
    ensureLoaded();
    prepareLayout();
    clampContentOffset();
    updateContent();
}

// Takes the cells away so that the next layout pass asks for new ones; paths without a cell are
// passed over. The layout is invalidated because sizes may have changed. The counts are not read
// again, so added or removed items need reloadData(). The selection stays.
void CollectionView::reloadItems(const QList<IndexPath>& paths) {
    ensureLoaded();
    for (const IndexPath& p : paths) {
        if (CollectionViewCell* cell = m_cells.take(p))
            retireCell(cell, p);
    }
    m_layoutValid = false;
    updateContent();
}

void CollectionView::prepareLayout() {
    ensureLoaded();
    if (!m_layout)
        return;
    m_layout->prepare();
    // Marked valid before setContentSize(), so that whatever the new size sets off does not
    // prepare the layout a second time.
    m_layoutValid = true;
    m_preparedSize = size();
    setContentSize(m_layout->contentSize());
}

// ---- placing ------------------------------------------------------------------------------

QRect CollectionView::toViewport(const QRectF& r) const {
    // Rounds the edges, not the sizes, so neighbours that share an edge meet without gap or
    // overlap. At offset 0, cells from 0 to 33.5 and 33.5 to 67 become 0 to 34 and 34 to 67;
    // rounding the second width by itself would give 34 and end at 68.
    const QPointF o = contentOffset();
    const int left = qRound(r.left() - o.x()), right = qRound(r.right() - o.x());
    const int top = qRound(r.top() - o.y()), bottom = qRound(r.bottom() - o.y());
    return QRect(left, top, right - left, bottom - top);
}

// Needs a data source; layoutContent() returns early without one. A missing cell is replaced by an
// empty one, which is stored like any other, so the data source is not asked again on each pass.
CollectionViewCell* CollectionView::makeCell(const IndexPath& path) {
    CollectionViewCell* cell = dataSource()->cellForItem(*this, path);
    if (!cell) {
        Log::warn(QStringLiteral("CollectionView"),
                  QStringLiteral("the data source gave no cell for item %1 of section %2").arg(path.row).arg(path.section));
        cell = new CollectionViewCell;
    }
    if (cell->parentWidget() != this)
        cell->setParent(this);
    m_cells.insert(path, cell);
    // A reused cell may still carry the state of its former item, so the state is set either way.
    cell->setSelected(path == m_selected);
    // New cells go to the bottom and new supplementary views to the top, which keeps headers and
    // footers above the cells.
    cell->lower();
    return cell;
}

// The caller has already taken the cell out of m_cells, so a delegate that calls back into the
// view no longer finds it there. The delegate is told before the pool gets the cell, which could
// otherwise be handed out again. A cell the pool refuses is deleted later, not at once, as code
// further up the call stack may still be using it.
void CollectionView::retireCell(CollectionViewCell* cell, const IndexPath& path) {
    cell->hide();
    cell->setHighlighted(false);
    delegateOrDefault().didEndDisplayingCell(*this, *cell, path);
    if (!m_cellPool.put(cell))
        cell->deleteLater();
}

void CollectionView::retireSupplementary(CollectionReusableView* view) {
    view->hide();
    if (!m_viewPool.put(view))
        view->deleteLater();
}

void CollectionView::retireAll() {
    // Emptying the maps before the loops keeps the iteration sound when a delegate call changes
    // them.
    const auto cells = std::exchange(m_cells, {});
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        retireCell(it.value(), it.key());
    const auto views = std::exchange(m_supplementary, {});
    for (CollectionReusableView* view : views)
        retireSupplementary(view);
}

void CollectionView::layoutContent() {
    // Without a data source nothing can be shown, so what is left on screen is put away.
    if (!dataSource() || !m_layout) {
        if (!m_cells.isEmpty() || !m_supplementary.isEmpty())
            retireAll();
        return;
    }
    ensureLoaded();
    // A view shrunk to nothing keeps its prepared layout, so collapsing it does not lay out all
    // items for a width of zero.
    if (!m_layoutValid || (m_layout->shouldInvalidateForSizeChange(m_preparedSize, size()) && !size().isEmpty()))
        prepareLayout();
    if (width() <= 0 || height() <= 0)
        return;

    const QRectF visible(contentOffset(), QSizeF(size()));
    const QList<CollectionLayoutAttributes> elements = m_layout->layoutAttributesForElements(visible);
    QSet<IndexPath> wantedCells;
    QSet<SupplementaryKey> wantedViews;
    for (const CollectionLayoutAttributes& a : elements) {
        if (a.isCell())
            wantedCells.insert(a.indexPath);
        else
            wantedViews.insert({a.kind, a.indexPath});
    }
    // Cells are first taken out of the map and retired afterwards: retireCell() calls the
    // delegate, which could change m_cells and break the iterator.
    QList<std::pair<IndexPath, CollectionViewCell*>> leaving;
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!wantedCells.contains(it.key())) {
            leaving.append({it.key(), it.value()});
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [path, cell] : leaving)
        retireCell(cell, path);
    // Supplementary views can be retired inside the loop, since no delegate is called for them.
    for (auto it = m_supplementary.begin(); it != m_supplementary.end();) {
        if (!wantedViews.contains(it.key())) {
            retireSupplementary(it.value());
            it = m_supplementary.erase(it);
        } else {
            ++it;
        }
    }

    QList<std::pair<IndexPath, CollectionViewCell*>> appeared;
    for (const CollectionLayoutAttributes& a : elements) {
        QWidget* widget = nullptr;
        if (a.isCell()) {
            // The elements were collected before the delegate heard of the retired cells. If it
            // reloaded with fewer items, some paths no longer exist and must not reach the data
            // source.
            if (a.indexPath.section >= int(m_itemCounts.size()) || a.indexPath.row >= m_itemCounts[a.indexPath.section])
                continue;
            CollectionViewCell* cell = m_cells.value(a.indexPath);
            if (!cell) {
                cell = makeCell(a.indexPath);
                appeared.append({a.indexPath, cell});
            }
            widget = cell;
        } else {
            const SupplementaryKey key{a.kind, a.indexPath};
            CollectionReusableView* view = m_supplementary.value(key);
            if (!view) {
                view = dataSource()->supplementaryView(*this, a.kind, a.indexPath);
                // A section may go without its view. Nothing is stored then, so the data source is
                // asked again on the next pass.
                if (!view)
                    continue;
                if (view->parentWidget() != this)
                    view->setParent(this);
                m_supplementary.insert(key, view);
                view->raise();
            }
            widget = view;
        }
        const QRect r = toViewport(a.frame);
        if (widget->geometry() != r)
            widget->setGeometry(r);
        // Needed for new and reused views alike: setParent() and retiring both leave a widget
        // hidden.
        if (widget->isHidden())
            widget->show();
    }
    // Told once all views are placed and shown. An earlier call in this loop may have removed or
    // replaced a later cell, so each is checked to be still the one in use.
    for (const auto& [path, cell] : appeared) {
        if (m_cells.value(path) == cell)
            delegateOrDefault().willDisplayCell(*this, *cell, path);
    }
}

// ---- what is where ------------------------------------------------------------------------

std::optional<CollectionLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath& path) const {
    // Also answers for items out of view, which have no cell; scrollToItem() depends on that.
    auto* self = const_cast<CollectionView*>(this);
    if (!m_layout)
        return std::nullopt;
    if (!m_layoutValid)
        self->prepareLayout();
    return m_layout->layoutAttributesForItem(path);
}

IndexPath CollectionView::indexPathForItem(const QPointF& point) const {
    auto* self = const_cast<CollectionView*>(this);
    if (!m_layout)
        return {};
    if (!m_layoutValid)
        self->prepareLayout();
    // The point is in content coordinates. It is asked for as a square of 1 by 1, as an empty
    // rectangle would intersect nothing. Going backwards, the later element wins where two frames
    // overlap.
    const QList<CollectionLayoutAttributes> elements = m_layout->layoutAttributesForElements(QRectF(point, QSizeF(1, 1)));
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        if (it->isCell() && it->frame.contains(point))
            return it->indexPath;
    }
    return {};
}

IndexPath CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return {};
}

// Sorted by path, so the order does not depend on how the map keeps its keys. visibleCells() goes
// by this list, and the two match entry by entry.
QList<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    QList<IndexPath> paths = m_cells.keys();
    std::sort(paths.begin(), paths.end());
    return paths;
}

QList<CollectionViewCell*> CollectionView::visibleCells() const {
    QList<CollectionViewCell*> cells;
    for (const IndexPath& p : indexPathsForVisibleItems())
        cells.append(m_cells.value(p));
    return cells;
}

// Finds views now in use; for a section whose header or footer is out of view the answer is null.
CollectionReusableView* CollectionView::supplementaryView(const QString& kind, const IndexPath& path) const {
    return m_supplementary.value({kind, path});
}

void CollectionView::scrollToItem(const IndexPath& path, ScrollPosition position, bool animated) {
    const auto attributes = layoutAttributesForItem(path);
    if (!attributes) {
        Log::warn(QStringLiteral("CollectionView"),
                  QStringLiteral("scroll to item %1 of section %2, which does not exist").arg(path.row).arg(path.section));
        return;
    }
    const QRectF f = attributes->frame;
    const QMarginsF in = adjustedContentInset();
    QPointF target = contentOffset();
    const double visibleW = width() - in.left() - in.right();
    const double visibleH = height() - in.top() - in.bottom();
    switch (position) {
    // Scrolls no further than needed. With a height of 400, no insets and an offset of 100, the
    // view shows 100 to 500; an item from 480 to 530 moves the offset to 530 - 400 = 130, and one
    // already in full view moves nothing.
    case ScrollPosition::None: {
        const QRectF visible(target.x() + in.left(), target.y() + in.top(), visibleW, visibleH);
        if (f.left() < visible.left())
            target.setX(f.left() - in.left());
        else if (f.right() > visible.right())
            target.setX(f.right() - in.left() - visibleW);
        if (f.top() < visible.top())
            target.setY(f.top() - in.top());
        else if (f.bottom() > visible.bottom())
            target.setY(f.bottom() - in.top() - visibleH);
        break;
    }
    // Positions count from the inside of the insets: an item at 300 under a top inset of 50 gives
    // an offset of 250, so its top shows just below the inset. Each of these cases changes one
    // axis and leaves the other.
    case ScrollPosition::Top:
        target.setY(f.top() - in.top());
        break;
    case ScrollPosition::CenteredVertically:
        target.setY(f.center().y() - in.top() - visibleH / 2);
        break;
    case ScrollPosition::Bottom:
        target.setY(f.bottom() - in.top() - visibleH);
        break;
    case ScrollPosition::Left:
        target.setX(f.left() - in.left());
        break;
    case ScrollPosition::CenteredHorizontally:
        target.setX(f.center().x() - in.left() - visibleW / 2);
        break;
    case ScrollPosition::Right:
        target.setX(f.right() - in.left() - visibleW);
        break;
    }
    // An item near the end may not be able to reach the wanted place: if the largest offset is
    // 500, asking for 800 scrolls to 500.
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    target = QPointF(std::clamp(target.x(), lo.x(), hi.x()), std::clamp(target.y(), lo.y(), hi.y()));
    setContentOffset(target, animated);
}

// ---- selection -------------------------------------------------------------------------------

void CollectionView::setSelectedItem(const IndexPath& path) {
    if (CollectionViewCell* old = m_cells.value(m_selected))
        old->setSelected(false);
    m_selected = path;
    if (CollectionViewCell* cell = m_cells.value(path))
        cell->setSelected(true);
}

void CollectionView::selectItem(const IndexPath& path, bool animated, ScrollPosition position) {
    if (!m_allowsSelection)
        return;
    // A path that does not exist clears the selection instead of leaving the old one.
    if (!path.isValid() || path.row >= numberOfItems(path.section)) {
        setSelectedItem({});
        return;
    }
    setSelectedItem(path);
    // None means no scrolling here, whereas scrollToItem() takes it as the shortest way into view.
    if (position != ScrollPosition::None)
        scrollToItem(path, position, animated);
}

// Ignored unless the path is the selected one. The second argument has no effect.
void CollectionView::deselectItem(const IndexPath& path, bool) {
    if (path == m_selected)
        setSelectedItem({});
}

// The old item is deselected and reported before the new one is selected. Tapping the selected
// item again reports didSelectItem() again, without a deselection.
void CollectionView::selectByTap(const IndexPath& path) {
    // The delegate may delete the view in didDeselectItem(), and no member may be touched after
    // that. The call to didSelectItem() needs no such check because nothing follows it.
    QPointer<CollectionView> guard(this);
    const IndexPath old = m_selected;
    if (old.isValid() && old != path) {
        setSelectedItem({});
        delegateOrDefault().didDeselectItem(*this, old);
        if (!guard)
            return;
    }
    setSelectedItem(path);
    delegateOrDefault().didSelectItem(*this, path);
}

void CollectionView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_pressed = {};
    // A touch that stopped a running scroll is not a press on the item that happened to be under
    // it.
    if (event->button() != Qt::LeftButton || touchStoppedScrolling() || !m_allowsSelection)
        return;
    // The event gives a point in the view; the layout works in content coordinates, so the offset
    // is added.
    const IndexPath path = indexPathForItem(event->position() + contentOffset());
    if (CollectionViewCell* cell = m_cells.value(path)) {
        m_pressed = path;
        m_pressPoint = event->position();
        cell->setHighlighted(true);
    }
}

void CollectionView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Cleared before the delegate can be called, so the press is used up whatever happens there.
    // The cell is looked up again because it may have been retired since the press.
    const IndexPath path = std::exchange(m_pressed, {});
    CollectionViewCell* cell = m_cells.value(path);
    if (!path.isValid() || !cell)
        return;
    cell->setHighlighted(false);
    // A touch that wandered off is not a tap, even when nothing took it as a drag.
    const QPointF moved = event->position() - m_pressPoint;
    // Both tests are needed: a large cell can contain a long movement, and a short one can leave a
    // cell at its edge. Moving 3 across and 4 down counts as 5 against the limit.
    if (cell->geometry().contains(event->position().toPoint()) && std::hypot(moved.x(), moved.y()) <= scroll_physics::kTapSlop)
        selectByTap(path);
}

} // namespace platform
