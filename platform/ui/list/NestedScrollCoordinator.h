#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace platform {

class ScrollView;

// Makes an outer vertical list and the vertical lists inside it scroll as one piece, as
// a screen with a header, a bar pinned under it and pages of lists below does:
// moving the content up first moves the outer list until it reaches the pinned offset
// (the header has scrolled away), then the inner list under the finger; moving it down
// first brings the inner list back to its top, then moves the outer list.
//
// The finger drives both lists at once (their pans are recognised together); after
// every change of either offset the coordinator holds back the one that must not move.
// A fling hands its remaining speed over the same way. With the outer list at its top,
// pulling further down moves nothing, unless the inner lists may be pulled down there
// (to show their own refresh controls under the pinned bar) or nothing lies above the bar
// (the outer list pins at its top): the inner list is then pulled as a list of its own.
//
// Coordinators chain: when the outer list of one is an inner list of another (a pager
// that is a page of an outer pager), its inner lists move only once the enclosing outer
// list is pinned too, and they come back to their top before the enclosing one moves down.
//
// The coordinator is a child of the outer list unless given another parent.
class NestedScrollCoordinator : public QObject {
    Q_OBJECT
public:
    explicit NestedScrollCoordinator(ScrollView* outer, QObject* parent = nullptr);
    ~NestedScrollCoordinator() override;

    ScrollView* outer() const { return m_outer; }
    // The outer list's vertical offset at which the inner lists take over.
    double pinnedOffset() const { return m_pinned; }
    void setPinnedOffset(double offset);

    void addInner(ScrollView* inner);
    void removeInner(ScrollView* inner);
    QList<ScrollView*> inners() const;
    // The inner list that keeps the outer one pinned while it is scrolled (the page on
    // screen). The first added, until set; a list being dragged becomes the current one.
    ScrollView* currentInner() const { return m_current; }
    void setCurrentInner(ScrollView* inner);
    // Whether an inner list may be pulled down beyond its top once the outer list is at
    // its own top. Off by default.
    bool innerPullsDownAtTop() const { return m_innerPullsDownAtTop; }
    void setInnerPullsDownAtTop(bool pulls) { m_innerPullsDownAtTop = pulls; }

private:
    void outerScrolled();
    void innerScrolled(ScrollView* inner);
    static bool isScrolledDown(const ScrollView* inner);
    // The coordinator that holds this one's outer list as an inner list, if any.
    NestedScrollCoordinator* enclosing() const;
    // The outer list is pinned, and so is every enclosing one.
    bool outerPinned() const;
    // The outer list is at its top, and so is every enclosing one.
    bool outerAtTop() const;
    static void setOffsetY(ScrollView* view, double y);

    QPointer<ScrollView> m_outer;
    QList<QPointer<ScrollView>> m_inners;
    QPointer<ScrollView> m_current;
    double m_pinned = 0;
    bool m_innerPullsDownAtTop = false;
    bool m_adjusting = false;
};

} // namespace platform
