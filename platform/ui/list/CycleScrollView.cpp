#include "platform/ui/list/CycleScrollView.h"

#include "platform/core/Guarded.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/gesture/SwipeGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/PageControl.h"

namespace platform {
namespace {

constexpr int kCyclePageControlHeight = 20;

// The carousel's tap, which also tells when a finger comes down on the carousel and when
// the touch is over, tapped or not.
class CycleTap : public TapGestureRecognizer {
public:
    CycleTap(QWidget* view, std::function<void(const QPointF&)> down, std::function<void()> over)
        : TapGestureRecognizer(view), m_down(std::move(down)), m_over(std::move(over)) {}

protected:
    void touchBegan(const QPointF& global, quint64 time) override {
        m_down(global);
        TapGestureRecognizer::touchBegan(global, time);
    }
    void touchCancelled() override {
        TapGestureRecognizer::touchCancelled();
        m_over();
    }
    void reset() override {
        TapGestureRecognizer::reset();
        m_over();
    }

private:
    std::function<void(const QPointF&)> m_down;
    std::function<void()> m_over;
};

} // namespace

CycleScrollView::CycleScrollView(const QRect& frame, CycleScrollViewDelegate* delegate, const QImage& placeholder)
    : m_delegate(delegate), m_placeholder(placeholder) {
    setGeometry(frame);
    m_pageControl = new PageControl;
    m_pageControl->setHidesForSinglePage(true);
    addSubview(m_pageControl);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (isVisible())
            scrollToNextPage();
    });
    auto* tap = new CycleTap(
        this, [this](const QPointF& global) { fingerDown(global); }, [this] { fingerUp(); });
    connect(tap, &GestureRecognizer::action, this, [this] {
        if (m_delegate && !m_addresses.isEmpty())
            m_delegate->cycleScrollViewDidSelectItemAtIndex(*this, m_pressedIndex >= 0 ? m_pressedIndex : m_index);
    });
    auto* swipe = new SwipeGestureRecognizer(this, SwipeGestureRecognizer::Left | SwipeGestureRecognizer::Right);
    connect(swipe, &GestureRecognizer::action, this, [this, swipe] {
        if (swipe->recognizedDirection() == SwipeGestureRecognizer::Left)
            scrollToNextPage();
        else
            scrollToPreviousPage();
        restartTimer();
    });
}

View* CycleScrollView::cell(int slot) {
    if (!m_cells[slot] && m_delegate) {
        m_cells[slot] = m_delegate->customCellForCycleScrollView(*this);
        if (m_cells[slot]) {
            insertSubview(m_cells[slot], 0);
            m_cells[slot]->setGeometry(rect());
        }
    }
    return m_cells[slot];
}

int CycleScrollView::indexAt(const QPointF& point) const {
    const int count = int(m_addresses.size());
    // The incoming page lies over the outgoing one while they slide.
    for (const int slot : {m_front, 1 - m_front})
        if (const View* page = m_cells[slot]; page && !page->isHidden() && page->geometry().contains(point.toPoint()))
            return m_cellIndex[slot];
    for (int side = 0; side < 2 && count > 0; ++side)
        if (const View* page = m_sides[side]; page && !page->isHidden() && page->geometry().contains(point.toPoint()))
            return (m_index + (side == 0 ? -1 : 1) + count) % count;
    return m_index;
}

void CycleScrollView::fingerDown(const QPointF& global) {
    m_pressedIndex = indexAt(mapFromGlobal(global));
    m_timer.stop();
}

void CycleScrollView::fingerUp() {
    if (m_pressedIndex < 0)
        return;
    m_pressedIndex = -1;
    restartTimer();
}

View* CycleScrollView::makeSideCell(int slot) {
    if (!m_sides[slot] && m_delegate) {
        m_sides[slot] = m_delegate->customCellForCycleScrollView(*this);
        if (m_sides[slot])
            insertSubview(m_sides[slot], 0);
    }
    return m_sides[slot];
}

View* CycleScrollView::sideCell(int side) const {
    View* page = m_sides[side < 0 ? 0 : 1];
    return page && !page->isHidden() ? page : nullptr;
}

QRect CycleScrollView::pageFrame(int offset) const {
    if (m_flowPageWidth <= 0)
        return rect().translated(offset * width(), 0);
    const QRect centre((width() - m_flowPageWidth) / 2, 0, m_flowPageWidth, height());
    if (offset == 0)
        return centre;
    return centre.translated(offset * m_flowPageWidth, 0).adjusted(m_flowInsetX, m_flowInsetY, -m_flowInsetX, -m_flowInsetY);
}

void CycleScrollView::setPageFlow(int pageWidth, int sideInsetX, int sideInsetY) {
    m_flowPageWidth = std::max(0, pageWidth);
    m_flowInsetX = sideInsetX;
    m_flowInsetY = sideInsetY;
    setNeedsLayout();
    if (!m_animating) {
        for (View* page : m_cells)
            if (page)
                page->setGeometry(pageFrame(0));
        placeSidePages();
    }
}

void CycleScrollView::placeSidePages() {
    const int count = int(m_addresses.size());
    for (int slot = 0; slot < 2; ++slot) {
        const int offset = slot == 0 ? -1 : 1;
        if (!isPageFlow() || count < 2 || !m_delegate) {
            if (m_sides[slot])
                m_sides[slot]->setHidden(true);
            continue;
        }
        View* page = makeSideCell(slot);
        if (!page)
            continue;
        m_delegate->setupCustomCell(page, (m_index + offset + count) % count, *this);
        page->setGeometry(pageFrame(offset));
        page->setHidden(false);
    }
}

View* CycleScrollView::currentCell() const { return m_addresses.isEmpty() ? nullptr : m_cells[m_front]; }

void CycleScrollView::setImageURLStringsGroup(const QStringList& addresses) {
    m_addresses = addresses;
    m_index = m_addresses.isEmpty() ? 0 : std::min(m_index, int(m_addresses.size()) - 1);
    m_pageControl->setNumberOfPages(int(m_addresses.size()));
    m_pageControl->setCurrentPage(m_index);
    for (View* page : m_cells)
        if (page)
            page->setHidden(true);
    if (!m_addresses.isEmpty()) {
        View* front = cell(m_front);
        if (front && m_delegate) {
            m_delegate->setupCustomCell(front, m_index, *this);
            m_cellIndex[m_front] = m_index;
            front->setGeometry(pageFrame(0));
            front->setHidden(false);
        }
    }
    placeSidePages();
    restartTimer();
}

void CycleScrollView::setAutoScrollTimeInterval(std::chrono::milliseconds interval) {
    m_interval = interval;
    restartTimer();
}

void CycleScrollView::setShowPageControl(bool show) {
    m_showPageControl = show;
    m_pageControl->setHidden(!show);
}

void CycleScrollView::restartTimer() {
    m_timer.stop();
    // Held by a finger: it moves on once the finger is gone.
    if (m_pressedIndex < 0 && m_addresses.size() > 1 && m_interval.count() > 0)
        m_timer.start(m_interval);
}

void CycleScrollView::scrollToNextPage() {
    if (m_addresses.size() > 1)
        showPage((m_index + 1) % int(m_addresses.size()), 1);
}

void CycleScrollView::scrollToPreviousPage() {
    if (m_addresses.size() > 1)
        showPage((m_index + int(m_addresses.size()) - 1) % int(m_addresses.size()), -1);
}

void CycleScrollView::scrollToIndex(int index) {
    const int count = int(m_addresses.size());
    if (index < 0 || index >= count || index == m_index)
        return;
    const int forward = (index - m_index + count) % count;
    showPage(index, forward <= count - forward ? 1 : -1);
    restartTimer();
}

void CycleScrollView::showPage(int index, int direction) {
    if (m_animating || !m_delegate)
        return;
    const int back = 1 - m_front;
    View* incoming = cell(back);
    View* outgoing = m_cells[m_front];
    if (!incoming)
        return;
    m_delegate->setupCustomCell(incoming, index, *this);
    m_cellIndex[back] = index;
    const QRect centre = pageFrame(0);
    incoming->setGeometry(pageFrame(direction));
    incoming->setHidden(false);
    // The incoming page grows out of the neighbour on its side, which it covers.
    if (View* side = m_sides[direction > 0 ? 1 : 0])
        side->setHidden(true);
    incoming->raise();
    m_pageControl->raise();
    m_index = index;
    m_front = back;
    m_pageControl->setCurrentPage(index);
    m_animating = true;
    m_delegate->cycleScrollViewDidScrollToIndex(*this, index);
    Animator& animator = Animator::with(kPageAnimationMs).frame(incoming, centre);
    if (outgoing)
        animator.frame(outgoing, pageFrame(-direction));
    animator
        .completion(guarded(this, [this, outgoing](bool) {
            m_animating = false;
            placeSidePages();
            if (outgoing && outgoing != m_cells[m_front])
                outgoing->setHidden(true);
        }))
        .start();
}

void CycleScrollView::layoutSubviews() {
    View::layoutSubviews();
    if (!m_animating) {
        for (View* page : m_cells)
            if (page)
                page->setGeometry(pageFrame(0));
        for (int slot = 0; slot < 2; ++slot)
            if (m_sides[slot])
                m_sides[slot]->setGeometry(pageFrame(slot == 0 ? -1 : 1));
    }
    m_pageControl->setGeometry(0, height() - kCyclePageControlHeight, width(), kCyclePageControlHeight);
}

} // namespace platform
