/*
 * Arranges large icon buttons on pages that scroll sideways and keeps the page control in step
 * with them. setItems computes the frames once, from the panel's size at that moment, and ties
 * each button to its index. A swipe updates the dots when it comes to rest, a tap on the dots
 * scrolls to the page, and a tap on a button goes to the delegate.
 */
#include "chat/screens/input/OVRINChatBoxMoreViewzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatBoxMoreViewItemzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/PageControl.h"

#include <cmath>

using namespace chat_input_metrics;

OVRINChatBoxMoreViewzqv::OVRINChatBoxMoreViewzqv(const QRect& frame) {
    setGeometry(frame);
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    m_topLine = new platform::View;
    m_topLine->setBackgroundColor(kMoreTopLineColour);
    m_topLine->setGeometry(0, 0, frame.width(), 1);
    addSubview(m_topLine);
    m_scrollView = new platform::ScrollView;
    m_scrollView->setGeometry(0, int(kMoreTopLine), frame.width(), frame.height() - int(kMorePageControlInset));
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setDelegate(this);
    addSubview(m_scrollView);
    m_pageControl = new platform::PageControl;
    m_pageControl->setGeometry(0, frame.height() - int(kMorePageControlInset), frame.width(), int(kMorePageControlHeight));
    m_pageControl->setHidesForSinglePage(true);
    m_pageControl->setCurrentPageIndicatorTintColor(Qt::white);
    m_pageControl->setPageIndicatorTintColor(Qt::black);
    m_pageControl->addAction(platform::ControlEvent::ValueChanged, [this] { pageControlClicked(); });
    addSubview(m_pageControl);
}

int OVRINChatBoxMoreViewzqv::pageCount() const {
    // Rounds up in doubles, since an integer division would lose a part-filled page: 8 items give
    // 1 page, 9 give 2 and none give 0.
    return int(std::ceil(double(m_items.size()) / double(kMoreItemsPerPage)));
}

void OVRINChatBoxMoreViewzqv::setItems(const QList<OVRINChatBoxMoreViewItemzqv*>& items) {
    // The old items are destroyed here, so the new list must not contain any of them.
    qDeleteAll(m_items);
    m_items = items;
    const double panelWidth = width();
    const double panelHeight = height();
    const int pages = pageCount();
    m_pageControl->setNumberOfPages(pages);
    m_pageControl->setCurrentPage(0);
    m_pageControl->setHidden(pages <= 1);
    m_scrollView->setContentSize(QSizeF(pages * m_scrollView->width(), m_scrollView->height()));
    // Four items and five gaps fill a page exactly: a width of 375 gives w = 71.4 and g = 17.9,
    // and 4 * 71.4 + 5 * 17.9 is about 375. A height of 215 gives h = 79.6.
    const double w = (panelWidth * 20 / 21 / kMoreItemsPerRow) * 0.8;
    const double g = w / 4;
    const double h = (panelHeight - 20 - 2 * g) / 2;
    double x = g;
    double y = g;
    int page = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        OVRINChatBoxMoreViewItemzqv* item = m_items[i];
        item->setTag(i);
        item->button()->addAction(platform::ControlEvent::TouchUpInside, [this, i] { didSelectItem(i); });
        m_scrollView->contentView()->addSubview(item);
        item->setGeometry(QRectF(x, y, w, h).toAlignedRect());
        // From here on the position is that of the next item. After the 4th, x returns to the
        // page's left gap and y moves to the second row; after the 8th, page has already grown, so
        // x starts one panel width further on and y is back at the top.
        const int placed = i + 1;
        if (placed % kMoreItemsPerPage == 0)
            ++page;
        x = placed % kMoreItemsPerRow != 0 ? x + w + g : page * panelWidth + g;
        y = placed % kMoreItemsPerPage >= kMoreItemsPerRow ? h + 1.5 * g : g;
    }
}

void OVRINChatBoxMoreViewzqv::didSelectItem(int index) {
    // The guarded object pointer turns null when the delegate is destroyed, which the plain
    // interface pointer cannot show, so both are tested.
    if (m_delegateObject && m_delegate)
        m_delegate->chatBoxMoreView_didSelectItem(*this, index);
}

void OVRINChatBoxMoreViewzqv::pageControlClicked() {
    const int page = m_pageControl->currentPage();
    m_scrollView->scrollRectToVisible(QRectF(page * width(), 0, width(), m_scrollView->height()), true);
}

void OVRINChatBoxMoreViewzqv::scrollViewDidEndDecelerating(platform::ScrollView& scrollView) {
    // An offset of 375 in a panel 375 wide is page 1; the width check keeps the division from
    // meeting zero.
    if (width() > 0)
        m_pageControl->setCurrentPage(int(scrollView.contentOffset().x() / width()));
}
