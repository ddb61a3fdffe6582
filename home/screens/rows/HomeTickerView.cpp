/*
 * Shows one page at a time and slides to the next on a timer, reusing two views however many pages
 * there are. The front view holds the current page; for a step, the back view is filled with the
 * next one, both slide up, and the two swap roles. m_placed records what was last laid out, so
 * that layout and reappearing can skip needless work.
 */
#include "home/screens/rows/HomeTickerView.h"

#include "home/screens/rows/HomeRowsMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Animator.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"

#include <QPointer>
#include <utility>

HomeTickerView::HomeTickerView(MakePage make, ConfigurePage configure, QWidget* parent)
    : platform::View(parent), m_make(std::move(make)), m_configure(std::move(configure)) {
    setClipsToBounds(true);
    for (platform::View*& page : m_pages) {
        page = m_make ? m_make() : new platform::View;
        page->setParent(this);
        page->setHidden(true);
    }
    m_timer.setInterval(home_rows::kTickerInterval);
    connect(&m_timer, &QTimer::timeout, this, &HomeTickerView::scrollToNextPage);
    QPointer<HomeTickerView> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        // The index is 0 even when there are no pages, so the count has to be checked too.
        if (self && self->m_count > 0 && self->onTap)
            self->onTap(self->m_index);
    });
}

void HomeTickerView::setPageCount(int count) {
    m_count = std::max(0, count);
    // The current page is kept if it still exists: at index 4, a count of 5 keeps it and a count
    // of 3 goes back to 0.
    if (m_index >= m_count)
        m_index = 0;
    platform::Animator::removeAnimations(m_pages[0]);
    platform::Animator::removeAnimations(m_pages[1]);
    m_sliding = false;
    placePages();
    restartTimer();
}

void HomeTickerView::setInterval(std::chrono::milliseconds interval) {
    m_timer.setInterval(interval);
    restartTimer();
}

void HomeTickerView::restartTimer() {
    // Stopping first makes the next page wait a full interval; with one page or none the timer
    // stays off.
    m_timer.stop();
    if (m_count > 1)
        m_timer.start();
}

void HomeTickerView::placePages() {
    const QRect whole = bounds();
    platform::View* front = m_pages[m_front];
    platform::View* back = m_pages[1 - m_front];
    back->setHidden(true);
    front->setHidden(m_count == 0);
    front->setGeometry(whole);
    if (m_count > 0 && m_configure)
        m_configure(front, m_index);
    m_placed = Placed{m_front, m_index, m_count, whole};
}

void HomeTickerView::scrollToNextPage() {
    if (m_count == 0 || m_sliding)
        return;
    // A single page has nowhere to slide, so it is just filled again.
    if (m_count == 1) {
        placePages();
        return;
    }
    // Wraps round at the end: with 3 pages, index 2 gives (2 + 1) % 3 = 0.
    const int next = (m_index + 1) % m_count;
    const QRect whole = bounds();
    platform::View* front = m_pages[m_front];
    platform::View* back = m_pages[1 - m_front];
    if (m_configure)
        m_configure(back, next);
    back->setGeometry(whole.translated(0, whole.height()));
    back->setHidden(false);
    m_sliding = true;
    // Index and front change before the slide starts, so a tap during it reports the incoming page
    // and the completion places that same page.
    m_index = next;
    m_front = 1 - m_front;
    platform::Animator::with(home_rows::kTickerSlideMs)
        .frame(front, whole.translated(0, -whole.height()))
        .frame(back, whole)
        .completion(platform::guarded(this, [this](bool) {
            m_sliding = false;
            placePages();
        }))
        .start();
}

void HomeTickerView::adjustWhenViewWillAppear() {
    const bool wasSliding = std::exchange(m_sliding, false);
    platform::Animator::removeAnimations(m_pages[0]);
    platform::Animator::removeAnimations(m_pages[1]);
    // A slide cut short leaves both views between positions, so they are placed again.
    if (wasSliding || m_placed != Placed{m_front, m_index, m_count, bounds()})
        placePages();
    restartTimer();
}

// A size change during a slide waits for the completion, which places the page with the bounds of
// that moment.
void HomeTickerView::layoutSubviews() {
    platform::View::layoutSubviews();
    // A layout that leaves the page and the size as they were keeps the page as it is.
    if (!m_sliding && m_placed != Placed{m_front, m_index, m_count, bounds()})
        placePages();
}
