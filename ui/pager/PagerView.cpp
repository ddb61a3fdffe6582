/*
 * Builds a vertical main table whose single row holds a horizontal paging container, and fills the
 * container with pages fetched from the delegate. reloadData reads the count, heights and views,
 * loadPage fetches a page once, and settle makes a page current for the scroll coordinator and
 * reports it. Moving the container loads the pages coming into sight and settles when it rests;
 * moving the main table updates the list indicators and is passed on to the delegate. While pages
 * wait, the first load is held back until the table asks for its header or row.
 */
#include "ui/pager/PagerView.h"

#include "platform/ui/list/NestedScrollCoordinator.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/pager/PagerViewDelegate.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kContainerCellIdentifier = QStringLiteral("PagerListContainerCell");
// In points: how far the container may be from a page's exact offset and still count as resting on
// it.
constexpr double kSettleTolerance = 0.5;
} // namespace

PagerView::PagerView(PagerViewDelegate* delegate, QWidget* parent) : PagerView(delegate, false, parent) {}

PagerView::PagerView(PagerViewDelegate* delegate, bool listPullsDownAtTop, QWidget* parent)
    : platform::View(parent) {
    // Set before build, which already asks the delegate for a container.
    m_delegate.setIfObject(delegate);
    build(listPullsDownAtTop);
}

PagerView::~PagerView() = default;

void PagerView::build(bool listPullsDownAtTop) {
    m_mainTable = new platform::TableView(platform::TableView::Style::Plain, this);
    m_mainTable->setObjectName(QStringLiteral("pagerMainTable"));
    m_mainTable->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_mainTable->setShowsVerticalScrollIndicator(false);
    m_mainTable->setShowsHorizontalScrollIndicator(false);
    m_mainTable->setAllowsSelection(false);
    // The header and the bar lie where the screen puts them; no bar insets are added.
    m_mainTable->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_mainTable->registerCell(kContainerCellIdentifier, [] {
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, kContainerCellIdentifier);
    });
    if (listPullsDownAtTop)
        m_mainTable->setBounces(false);

    platform::ScrollView* container = nullptr;
    // The delegate is asked while the pager is still being built: the main table exists, but the
    // container and the coordinator do not yet, so the answer must not rely on them.
    if (PagerViewDelegate* d = delegate())
        container = d->scrollViewInListContainer(*this);
    m_container = container ? container : new platform::ScrollView;
    m_container->setObjectName(QStringLiteral("pagerListContainer"));
    m_container->setPagingEnabled(true);
    m_container->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_container->setBounces(false);
    m_container->setShowsHorizontalScrollIndicator(false);
    m_container->setShowsVerticalScrollIndicator(false);
    // Kept here and hidden until cellForRow moves it into the table's cell.
    m_container->setParent(this);
    m_container->hide();
    m_container->setDelegate(this);

    m_coordinator = new platform::NestedScrollCoordinator(m_mainTable);
    m_coordinator->setInnerPullsDownAtTop(listPullsDownAtTop);

    // Connected last, so that the table's questions find the container and the coordinator in
    // place.
    m_mainTable->setDataSource(this);
    m_mainTable->setDelegate(this);
}

QMap<int, PagerViewListViewDelegate*> PagerView::validListDict() const { return m_lists; }

void PagerView::setAutomaticallyDisplayListVerticalScrollIndicator(bool on) {
    m_autoIndicator = on;
    // Turning the option off leaves the lists' indicators as they were last set, because the
    // update returns early.
    updateListIndicators();
}

// Rounded down, so a header 200.6 high counts as scrolled away from offset 200.
double PagerView::pinnedOffset() const { return std::floor(m_headerHeight); }

// ---- data ---------------------------------------------------------------------------------

void PagerView::reloadData() {
    // The lists leave the coordinator first, while m_lists still leads to them.
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        if (platform::ScrollView* list = it.value()->listScrollView())
            m_coordinator->removeInner(list);
    }
    for (const QPointer<QWidget>& view : std::as_const(m_listViews)) {
        // Views are detached, not deleted. One that is already gone or has moved to another parent
        // is passed over.
        if (view && view->parentWidget() == m_container->contentView()) {
            view->hide();
            view->setParent(nullptr);
        }
    }
    m_lists.clear();
    m_listViews.clear();
    m_asked.clear();

    PagerViewDelegate* d = delegate();
    // Negative counts and heights become 0, and without a delegate the pager is empty.
    m_count = d ? std::max(0, d->numberOfListsInPagerView(*this)) : 0;
    m_headerHeight = d ? std::max(0.0, d->tableHeaderViewHeightInPagerView(*this)) : 0;
    m_pinnedHeight = d ? std::max(0.0, d->heightForPinSectionHeaderInPagerView(*this)) : 0;
    // Waiting pages keep the pinned view waiting too: it is asked for with them.
    m_pinned = d && !m_pagesWait ? d->viewForPinSectionHeaderInPagerView(*this) : nullptr;
    QWidget* header = d ? d->tableHeaderViewInPagerView(*this) : nullptr;
    // Before the first layout the pager may have no width; the header then keeps its own until
    // layoutSubviews widens it.
    if (header)
        header->resize(width() > 0 ? width() : header->width(), int(std::lround(m_headerHeight)));
    m_header = header;
    m_mainTable->setTableHeaderView(header);
    m_coordinator->setPinnedOffset(pinnedOffset());

    // Going from 5 pages to 3 turns index 4 into 2. The inner max keeps the upper bound from
    // falling below 0 when there are no pages, which std::clamp does not allow.
    m_currentIndex = std::clamp(m_currentIndex, 0, std::max(0, m_count - 1));
    layoutPages();
    // Fewer pages than before: the container comes back to a page that exists.
    const QPointF shown(m_currentIndex * m_container->width(), 0);
    if (m_container->contentOffset() != shown)
        m_container->setContentOffset(shown);
    m_mainTable->reloadData();
    // While the pages wait, this step is left to showPages.
    if (m_count > 0 && !m_pagesWait) {
        loadPage(m_currentIndex);
        settle(m_currentIndex);
    }
}

void PagerView::setPagesWaitUntilShown(bool wait) {
    if (wait)
        m_pagesWait = true;
    else
        showPages();
}

void PagerView::showPages() {
    // The table's callbacks call this repeatedly; it acts only when a wait is on.
    if (!m_pagesWait)
        return;
    // Cleared before the delegate is called, so a call that comes back here returns at once.
    m_pagesWait = false;
    if (PagerViewDelegate* d = delegate(); d && !m_pinned)
        m_pinned = d->viewForPinSectionHeaderInPagerView(*this);
    if (m_count > 0) {
        loadPage(m_currentIndex);
        settle(m_currentIndex);
    }
}

void PagerView::loadPage(int index) {
    if (index < 0 || index >= m_count || m_asked.contains(index))
        return;
    // Marked before the delegate is asked, so a nested call does not ask again. A page answered
    // with null stays marked too and is not asked for again until reloadData.
    m_asked.insert(index);
    PagerViewDelegate* d = delegate();
    PagerViewListViewDelegate* page = d ? d->initListAtIndex(*this, index) : nullptr;
    if (!page)
        return;
    m_lists.insert(index, page);
    // A page that outlives the pager can still call back; the guard is null by then and the call
    // does nothing.
    QPointer<PagerView> guard(this);
    page->listViewDidScrollCallback([guard](platform::ScrollView& list) {
        if (guard)
            guard->listScrolled(list);
    });
    if (QWidget* view = page->listView()) {
        m_listViews.insert(index, view);
        m_container->contentView()->addSubview(view);
        view->show();
    }
    if (platform::ScrollView* list = page->listScrollView())
        m_coordinator->addInner(list);
    // Gives the view just added its place, and the line below brings the new list's indicator in
    // step with the others.
    layoutPages();
    updateListIndicators();
}

void PagerView::loadPagesInSight() {
    const double w = m_container->width();
    if (w <= 0 || m_count == 0)
        return;
    const double x = m_container->contentOffset().x();
    // With three pages, width 400 and offset 600, first is 1 and last is ceil(2.5) - 1 = 2, so
    // both pages partly in sight load. At rest on offset 400 both are 1, and the neighbour is not
    // loaded.
    const int first = std::max(0, int(std::floor(x / w)));
    const int last = std::min(m_count - 1, int(std::ceil((x + w) / w)) - 1);
    for (int i = first; i <= last; ++i)
        loadPage(i);
}

void PagerView::didClickSelectedItemAtIndex(int index, bool animated) {
    if (index < 0 || index >= m_count)
        return;
    // Loaded before the move, so the page is there when the slide begins. The current index
    // changes only in settle.
    loadPage(index);
    m_container->setContentOffset(QPointF(index * m_container->width(), 0), animated);
}

void PagerView::settle(int index) {
    if (index < 0 || index >= m_count)
        return;
    // Runs in full even when the index is already current, so listDidAppear, pagerDidScrollToIndex
    // and pageSettled can come more than once for the same page.
    m_currentIndex = index;
    loadPage(index);
    if (PagerViewListViewDelegate* page = m_lists.value(index)) {
        // The coordinator switches to this list before the page and the delegate are told, so they
        // find it already current.
        if (platform::ScrollView* list = page->listScrollView())
            m_coordinator->setCurrentInner(list);
        page->listDidAppear();
    }
    if (PagerViewDelegate* d = delegate())
        d->pagerDidScrollToIndex(*this, index);
    emit pageSettled(index);
}

void PagerView::listScrolled(platform::ScrollView& list) {
    Q_UNUSED(list);
    updateListIndicators();
}

void PagerView::updateListIndicators() {
    if (!m_autoIndicator)
        return;
    // Half a point of slack: a header 200.6 high counts as gone from offset 199.5.
    const bool pinned = m_mainTable->contentOffset().y() >= pinnedOffset() - 0.5;
    for (PagerViewListViewDelegate* page : std::as_const(m_lists)) {
        if (platform::ScrollView* list = page->listScrollView())
            list->setShowsVerticalScrollIndicator(pinned);
    }
}

// ---- layout ---------------------------------------------------------------------------------

void PagerView::layoutSubviews() {
    platform::View::layoutSubviews();
    const QSize before = m_mainTable->size();
    m_mainTable->setGeometry(rect());
    // The row height follows the pager's height, so a changed size needs a reload; an unchanged
    // one skips it.
    if (before != size()) {
        if (m_header && m_header->width() != width()) {
            m_header->resize(width(), m_header->height());
            m_mainTable->setTableHeaderView(m_header);
        }
        m_mainTable->reloadData();
    }
    layoutPages();
}

void PagerView::layoutPages() {
    const int w = width();
    const int h = std::max(0, int(std::lround(height() - m_pinnedHeight)));
    const int oldWidth = m_container->width();
    // Worked out from the old width before the resize: offset 800 at width 400 is page 2, which at
    // width 500 belongs at 1000. With no width yet, the current index stands in.
    const double page = oldWidth > 0 ? m_container->contentOffset().x() / oldWidth : m_currentIndex;
    if (m_container->size() != QSize(w, h))
        m_container->resize(w, h);
    m_container->setContentSize(QSizeF(double(w) * m_count, h));
    for (auto it = m_listViews.cbegin(); it != m_listViews.cend(); ++it) {
        if (it.value())
            it.value()->setGeometry(it.key() * w, 0, w, h);
    }
    // A new width keeps the same page in sight.
    if (oldWidth != w && !m_container->isDragging() && !m_container->isDecelerating())
        m_container->setContentOffset(QPointF(std::round(page) * w, 0));
}

// ---- main table -------------------------------------------------------------------------------

int PagerView::numberOfSections(platform::TableView&) { return 1; }

int PagerView::numberOfRows(platform::TableView&, int) { return 1; }

platform::TableViewCell* PagerView::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kContainerCellIdentifier, path);
    // There is one container, moved into whichever cell the table hands out, so the pages and
    // their offset survive a reload.
    if (m_container->parentWidget() != cell->contentView()) {
        m_container->setParent(cell->contentView());
        m_container->move(0, 0);
    }
    // Needed after build hid it, and because changing a widget's parent hides it as well.
    m_container->show();
    // The page area is in sight.
    showPages();
    return cell;
}

double PagerView::heightForRow(platform::TableView&, const platform::IndexPath&) {
    // With the pinned view the row fills the pager: 800 high less a pinned 44 leaves 756. The
    // table can then scroll by just the header's height.
    return std::max(0.0, height() - m_pinnedHeight);
}

double PagerView::heightForHeader(platform::TableView&, int) { return m_pinnedHeight; }

QWidget* PagerView::viewForHeader(platform::TableView&, int) {
    // The pinned view is in sight, and the pages just below it.
    showPages();
    return m_pinned;
}

void PagerView::scrollViewDidScroll(platform::ScrollView& scrollView) {
    if (&scrollView == m_mainTable) {
        updateListIndicators();
        if (PagerViewDelegate* d = delegate())
            d->pagerMainTableDidScroll(*this, scrollView);
        return;
    }
    if (&scrollView != m_container)
        return;
    loadPagesInSight();
    const double w = m_container->width();
    // Without a width there is no page position to compute.
    if (w <= 0)
        return;
    const double position = m_container->contentOffset().x() / w;
    emit listContainerScrolled(position);
    const bool moving = m_container->isDragging() || m_container->isDecelerating() || m_container->isScrollAnimating();
    // Settles moves with no drag, deceleration or animation behind them; the two callbacks below
    // settle the others. At width 400, offset 800.3 counts as page 2, while 801 is still between
    // pages.
    if (!moving && std::abs(position * w - std::round(position) * w) < kSettleTolerance)
        settle(int(std::round(position)));
}

void PagerView::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    // Calls from the main table are ignored, and the nearest page is taken.
    if (&scrollView == m_container && m_container->width() > 0)
        settle(int(std::round(m_container->contentOffset().x() / m_container->width())));
}

void PagerView::scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) {
    // A slide started by didClickSelectedItemAtIndex settles in the same way as a swipe.
    scrollViewDidEndDecelerating(scrollView);
}
