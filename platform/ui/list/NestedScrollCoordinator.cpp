#include "platform/ui/list/NestedScrollCoordinator.h"

#include "platform/ui/list/ScrollView.h"

namespace platform {

namespace {
constexpr double kOffsetEpsilon = 0.5;
}

NestedScrollCoordinator::NestedScrollCoordinator(ScrollView* outer, QObject* parent)
    : QObject(parent ? parent : outer), m_outer(outer) {
    if (!outer)
        return;
    outer->m_nested = this;
    outer->m_outerOf = this;
    connect(outer, &ScrollView::contentOffsetChanged, this, &NestedScrollCoordinator::outerScrolled);
}

// The lists hold the coordinator by a guarded pointer: nothing to undo on either side,
// also while the outer list is being destroyed with the coordinator as its child.
NestedScrollCoordinator::~NestedScrollCoordinator() = default;

void NestedScrollCoordinator::setPinnedOffset(double offset) {
    m_pinned = offset;
    outerScrolled();
}

void NestedScrollCoordinator::addInner(ScrollView* inner) {
    if (!inner || inner == m_outer || inners().contains(inner))
        return;
    m_inners.append(inner);
    inner->m_nested = this;
    connect(inner, &ScrollView::contentOffsetChanged, this, [this, inner] { innerScrolled(inner); });
    if (!m_current)
        m_current = inner;
    innerScrolled(inner);
}

void NestedScrollCoordinator::removeInner(ScrollView* inner) {
    if (!inner)
        return;
    m_inners.removeAll(inner);
    disconnect(inner, nullptr, this, nullptr);
    if (inner->m_nested == this)
        inner->m_nested = inner->m_outerOf;
    if (m_current == inner)
        m_current = m_inners.isEmpty() ? nullptr : m_inners.first();
}

QList<ScrollView*> NestedScrollCoordinator::inners() const {
    QList<ScrollView*> result;
    for (const auto& inner : m_inners) {
        if (inner)
            result.append(inner);
    }
    return result;
}

void NestedScrollCoordinator::setCurrentInner(ScrollView* inner) {
    if (inner && !inners().contains(inner))
        return;
    m_current = inner;
    outerScrolled();
}

bool NestedScrollCoordinator::isScrolledDown(const ScrollView* inner) {
    if (inner->contentOffset().y() > inner->minimumContentOffset().y() + kOffsetEpsilon)
        return true;
    // An inner list that is the outer list of a further coordinator counts as scrolled
    // while the list its coordinator keeps pinned is.
    const NestedScrollCoordinator* below = inner->m_outerOf;
    return below && below->m_current && below->m_current != inner && isScrolledDown(below->m_current);
}

NestedScrollCoordinator* NestedScrollCoordinator::enclosing() const {
    NestedScrollCoordinator* above = m_outer ? m_outer->m_nested.data() : nullptr;
    return above && above != this && above->m_inners.contains(m_outer) ? above : nullptr;
}

bool NestedScrollCoordinator::outerPinned() const {
    if (!m_outer || m_outer->contentOffset().y() < m_pinned - kOffsetEpsilon)
        return false;
    const NestedScrollCoordinator* above = enclosing();
    return !above || above->outerPinned();
}

bool NestedScrollCoordinator::outerAtTop() const {
    if (!m_outer || m_outer->contentOffset().y() > m_outer->minimumContentOffset().y() + kOffsetEpsilon)
        return false;
    const NestedScrollCoordinator* above = enclosing();
    return !above || above->outerAtTop();
}

void NestedScrollCoordinator::setOffsetY(ScrollView* view, double y) {
    view->setContentOffset(QPointF(view->contentOffset().x(), y));
}

void NestedScrollCoordinator::outerScrolled() {
    if (m_adjusting || !m_outer)
        return;
    m_adjusting = true;
    const double y = m_outer->contentOffset().y();
    if (m_current && isScrolledDown(m_current)) {
        // The page's list is scrolled: the outer list stays pinned.
        if (std::abs(y - m_pinned) > 0.01)
            setOffsetY(m_outer, m_pinned);
    } else if (y > m_pinned) {
        setOffsetY(m_outer, m_pinned);
    }
    // With the header in sight every inner list shows its top.
    if (!outerPinned()) {
        for (ScrollView* inner : inners()) {
            if (inner->contentOffset().y() > inner->minimumContentOffset().y() + kOffsetEpsilon)
                setOffsetY(inner, inner->minimumContentOffset().y());
        }
    }
    m_adjusting = false;
    // Inner lists that are outer lists themselves pass it on to theirs.
    for (ScrollView* inner : inners()) {
        if (NestedScrollCoordinator* below = inner->m_outerOf; below && below != this)
            below->outerScrolled();
    }
}

void NestedScrollCoordinator::innerScrolled(ScrollView* inner) {
    if (m_adjusting || !m_outer || !inner)
        return;
    if (inner->isTracking() || inner->isDragging())
        m_current = inner;
    m_adjusting = true;
    const double top = inner->minimumContentOffset().y();
    const double y = inner->contentOffset().y();
    if (y > top && !outerPinned()) {
        // The header is still in sight: the outer list takes the upward movement.
        setOffsetY(inner, top);
    } else if (y < top && !(outerAtTop() && (m_innerPullsDownAtTop || outerPinned()))) {
        // Pulled down: the outer list takes it while it can still go down; at its top
        // the inner list stays put unless it may be pulled (to refresh), or unless the
        // outer list's top is where it pins (no header above the bar): the pull is then
        // the inner list's alone, as on a list of its own.
        setOffsetY(inner, top);
    }
    m_adjusting = false;
}

} // namespace platform
