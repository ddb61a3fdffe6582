#pragma once

// A banner carousel: one page per entry of its list, shown one at a time across its
// width, moving on by itself after an interval and by a sideways swipe, round from the
// last page to the first. The delegate makes the page cells (the carousel keeps two and
// refills them by index as they come into view) and hears of taps by index. A finger on
// it holds it: it does not move on by itself while touched, and a tap names the page the
// finger went down on.

#include "platform/ui/view/View.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <chrono>

namespace platform {

class CycleScrollView;
class PageControl;

class CycleScrollViewDelegate {
public:
    virtual ~CycleScrollViewDelegate() = default;
    // A new, empty page cell (the carousel owns it).
    virtual View* customCellForCycleScrollView(CycleScrollView& view) = 0;
    virtual void setupCustomCell(View* cell, int index, CycleScrollView& view) = 0;
    virtual void cycleScrollViewDidSelectItemAtIndex(CycleScrollView& view, int index) {
        Q_UNUSED(view);
        Q_UNUSED(index);
    }
    // The carousel has started moving to the page at index.
    virtual void cycleScrollViewDidScrollToIndex(CycleScrollView& view, int index) {
        Q_UNUSED(view);
        Q_UNUSED(index);
    }
};

class CycleScrollView : public View {
    Q_OBJECT
public:
    static constexpr int kPageAnimationMs = 300;

    CycleScrollView(const QRect& frame, CycleScrollViewDelegate* delegate, const QImage& placeholder = QImage());

    // One page per entry; the texts themselves are the pages' picture addresses, which a
    // custom cell may ignore.
    void setImageURLStringsGroup(const QStringList& addresses);
    int pageCount() const { return int(m_addresses.size()); }
    int currentIndex() const { return m_index; }

    void setAutoScrollTimeInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds autoScrollTimeInterval() const { return m_interval; }
    bool showsPageControl() const { return m_showPageControl; }
    void setShowPageControl(bool show);

    // Moves to the next page (round to the first), animated.
    void scrollToNextPage();
    void scrollToPreviousPage();
    // Moves to the page at index, animated, the short way round the list.
    void scrollToIndex(int index);
    // The cell showing the current page (none without pages).
    View* currentCell() const;

    // Page flow: the current page is pageWidth wide and centred; its neighbours sit beside it,
    // shrunk by sideInsetX on the left and right and sideInsetY at top and bottom. A pageWidth
    // of 0 (the default) shows one page across the whole width.
    void setPageFlow(int pageWidth, int sideInsetX, int sideInsetY);
    bool isPageFlow() const { return m_flowPageWidth > 0; }
    // The frame of the page at offset from the current one (-1 left, 0 current, 1 right).
    QRect pageFrame(int offset) const;
    // In page flow with two or more pages: the cell showing the left (-1) or right (1) neighbour.
    View* sideCell(int side) const;

protected:
    void layoutSubviews() override;

private:
    void showPage(int index, int direction);
    // The index of the page shown at the point (the current one when none is there).
    int indexAt(const QPointF& point) const;
    void fingerDown(const QPointF& global);
    void fingerUp();
    void restartTimer();
    View* cell(int slot);
    View* makeSideCell(int slot);
    void placeSidePages();

    CycleScrollViewDelegate* m_delegate;
    QImage m_placeholder;
    QStringList m_addresses;
    int m_index = 0;
    View* m_cells[2] = {nullptr, nullptr};
    int m_cellIndex[2] = {0, 0}; // the page each slot shows
    int m_front = 0; // the slot showing the current page
    int m_pressedIndex = -1; // the page under the finger while one is down
    QTimer m_timer;
    std::chrono::milliseconds m_interval{2000};
    bool m_showPageControl = true;
    PageControl* m_pageControl = nullptr;
    bool m_animating = false;
    int m_flowPageWidth = 0;
    int m_flowInsetX = 0;
    int m_flowInsetY = 0;
    View* m_sides[2] = {nullptr, nullptr}; // left and right neighbours in page flow
};

} // namespace platform
