#pragma once

// What a pager asks its screen: the pages, the header above the pinned view, the pinned
// view, and the scroll view its pages are swiped in.

class QWidget;
class PagerView;
class PagerViewListViewDelegate;

namespace platform {
class ScrollView;
}

class PagerViewDelegate {
public:
    virtual ~PagerViewDelegate() = default;

    virtual QWidget* tableHeaderViewInPagerView(PagerView& pager) = 0;
    virtual double tableHeaderViewHeightInPagerView(PagerView& pager) = 0;
    virtual QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) = 0;
    virtual double heightForPinSectionHeaderInPagerView(PagerView& pager) = 0;
    virtual int numberOfListsInPagerView(PagerView& pager) = 0;
    // Asked once per index; the pager keeps what it gets. Null leaves the page empty.
    virtual PagerViewListViewDelegate* initListAtIndex(PagerView& pager, int index) = 0;
    // A new scroll view for the page container; null gives a plain one.
    virtual platform::ScrollView* scrollViewInListContainer(PagerView& pager) {
        (void)pager;
        return nullptr;
    }
    // The page container came to rest on a page.
    virtual void pagerDidScrollToIndex(PagerView& pager, int index) {
        (void)pager;
        (void)index;
    }
    // The pager's main table scrolled (a pager nested in an outer one hands this on).
    virtual void pagerMainTableDidScroll(PagerView& pager, platform::ScrollView& scrollView) {
        (void)pager;
        (void)scrollView;
    }
};
