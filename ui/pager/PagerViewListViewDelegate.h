#pragma once

// What a pager asks of each of its pages.

#include <functional>

class QWidget;

namespace platform {
class ScrollView;
}

class PagerViewListViewDelegate {
public:
    using ScrollCallback = std::function<void(platform::ScrollView& scrollView)>;

    virtual ~PagerViewListViewDelegate() = default;

    // The page's view, placed in the pager's page container.
    virtual QWidget* listView() = 0;
    // The vertical list of the page, scrolled together with the pager's main table.
    virtual platform::ScrollView* listScrollView() = 0;
    // The page keeps the callback and calls it whenever its list scrolls.
    virtual void listViewDidScrollCallback(ScrollCallback callback) = 0;
    // The page has come to rest in sight.
    virtual void listDidAppear() {}
    // A scroll view whose gestures the enclosing pager's main table never runs together
    // with (the page container of an outer pager); none by default.
    virtual platform::ScrollView* ovrin_nestContentScrollView() { return nullptr; }
};
