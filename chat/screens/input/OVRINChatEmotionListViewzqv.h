#pragma once

#include "chat/screens/input/ChatEmotionActions.h"
#include "platform/ui/list/ScrollViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <memory>

namespace platform {
class PageControl;
class ScrollView;
}
class OVRINChatEmotionPageViewzqv;

// One emotion set of the emoji panel as pages of 20 that swipe sideways, with a page
// indicator that switches half-way through a swipe.
class OVRINChatEmotionListViewzqv : public platform::View, public platform::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit OVRINChatEmotionListViewzqv(std::shared_ptr<ChatEmotionActions> actions);

    void setEmotions(const QList<OVRINEmotionzqv>& emotions);
    const QList<OVRINEmotionzqv>& emotions() const { return m_emotions; }
    QList<OVRINChatEmotionPageViewzqv*> pages() const { return m_pages; }
    platform::PageControl* pageControl() const { return m_pageControl; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    // The page the indicator shows for a horizontal offset.
    static int pageForOffset(double offset, double width);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ChatEmotionActions> m_actions;
    QList<OVRINEmotionzqv> m_emotions;
    QList<OVRINChatEmotionPageViewzqv*> m_pages;
    platform::View* m_topLine = nullptr;
    platform::ScrollView* m_scrollView = nullptr;
    platform::PageControl* m_pageControl = nullptr;
};
