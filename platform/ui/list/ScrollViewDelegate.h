#pragma once

#include <QPointF>

namespace platform {

class ScrollView;

// What a scroll view reports while it moves. Every method has an empty default.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // The content offset changed, for any reason (finger, wheel, deceleration, code).
    virtual void scrollViewDidScroll(ScrollView& scrollView) { Q_UNUSED(scrollView); }
    // A drag has started moving the content.
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) { Q_UNUSED(scrollView); }
    // The finger lifted; when willDecelerate the content goes on moving (a fling, a
    // bounce back from beyond an edge, or paging to a page) and
    // scrollViewDidEndDecelerating follows once it rests.
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
        Q_UNUSED(scrollView);
        Q_UNUSED(willDecelerate);
    }
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) { Q_UNUSED(scrollView); }
    // An animated setContentOffset (or scroll to a row or item) has arrived.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) { Q_UNUSED(scrollView); }
};

} // namespace platform
