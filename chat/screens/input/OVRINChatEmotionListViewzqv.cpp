/*
 * Splits one emotion set into page views placed side by side in a paging scroll view. setEmotions
 * builds the pages and asks for a layout, and layoutSubviews then gives them their places.
 * Scrolling comes back through scrollViewDidScroll, which moves the page indicator. The pages
 * share one actions object with this view, so taps go from a page straight to its handlers.
 */
#include "chat/screens/input/OVRINChatEmotionListViewzqv.h"

#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatEmotionPageViewzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/PageControl.h"

#include <cmath>

using namespace chat_input_metrics;

OVRINChatEmotionListViewzqv::OVRINChatEmotionListViewzqv(std::shared_ptr<ChatEmotionActions> actions)
    : m_actions(std::move(actions)) {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    m_topLine = new platform::View;
    m_topLine->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.inputPanelLine);
    addSubview(m_topLine);
    m_scrollView = new platform::ScrollView;
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setDelegate(this);
    addSubview(m_scrollView);
    m_pageControl = new platform::PageControl;
    m_pageControl->setCurrentPageIndicatorTintColor(OVRINThemeManagerzqv::sharedManager().chat.emojiPageCurrent);
    m_pageControl->setPageIndicatorTintColor(OVRINThemeManagerzqv::sharedManager().chat.emojiPageOther);
    // The dots take no touches: they follow the swipe and don't steer it.
    m_pageControl->setUserInteractionEnabled(false);
    addSubview(m_pageControl);
}

void OVRINChatEmotionListViewzqv::setEmotions(const QList<OVRINEmotionzqv>& emotions) {
    m_emotions = emotions;
    qDeleteAll(m_pages);
    m_pages.clear();
    // Rounds up so that a partly filled last page counts: with 20 to a page, 45 emotions give (45
    // + 19) / 20 = 3 pages of 20, 20 and 5. An empty list gives no page.
    const int count = int((emotions.size() + kEmotionsPerPage - 1) / kEmotionsPerPage);
    for (int i = 0; i < count; ++i) {
        auto* page = new OVRINChatEmotionPageViewzqv(m_actions);
        page->setEmotions(emotions.mid(qsizetype(i) * kEmotionsPerPage, kEmotionsPerPage));
        m_scrollView->contentView()->addSubview(page);
        m_pages.append(page);
    }
    m_pageControl->setNumberOfPages(count);
    setNeedsLayout();
}

int OVRINChatEmotionListViewzqv::pageForOffset(double offset, double width) {
    if (width <= 0)
        return 0;
    // Adding a half before rounding down switches the page at the middle: at width 320, offset 159
    // is still page 0 and offset 160 is page 1.
    return int(std::floor(offset / width + 0.5));
}

void OVRINChatEmotionListViewzqv::scrollViewDidScroll(platform::ScrollView& scrollView) {
    m_pageControl->setCurrentPage(pageForOffset(scrollView.contentOffset().x(), width()));
}

void OVRINChatEmotionListViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    m_topLine->setGeometry(0, 0, width(), 1);
    const int controlTop = height() - int(kPageControlBottom);
    m_pageControl->setGeometry(0, controlTop, width(), int(kPageControlHeight));
    // A view lower than the indicator's strip would give a negative height, hence the floor of 0.
    // The pages below take their size from the scroll view, so it must be placed before them.
    m_scrollView->setGeometry(0, 0, width(), std::max(0, controlTop));
    const QSize pageSize = m_scrollView->size();
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setGeometry(i * pageSize.width(), 0, pageSize.width(), pageSize.height());
    m_scrollView->setContentSize(QSizeF(double(pageSize.width()) * m_pages.size(), pageSize.height()));
}
