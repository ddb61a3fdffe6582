#pragma once

#include "chat/screens/input/QZRChatBoxMoreViewDelegate.h"
#include "platform/ui/list/ScrollViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>

class OVRINChatBoxMoreViewItemzqv;
namespace platform {
class PageControl;
class ScrollView;
} // namespace platform

// The panel of large icon buttons below the input bar for sending other content: pages of
// two rows of four items, a page control when there is more than one page.
class OVRINChatBoxMoreViewzqv : public platform::View, public platform::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit OVRINChatBoxMoreViewzqv(const QRect& frame);

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, QZRChatBoxMoreViewDelegate>
    void setDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }

    // Takes the items (the panel owns them) and lays them out in pages.
    void setItems(const QList<OVRINChatBoxMoreViewItemzqv*>& items);
    const QList<OVRINChatBoxMoreViewItemzqv*>& items() const { return m_items; }
    int pageCount() const;

    platform::View* topLine() const { return m_topLine; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    platform::PageControl* pageControl() const { return m_pageControl; }

    void didSelectItem(int index);
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

private:
    void pageControlClicked();

    QList<OVRINChatBoxMoreViewItemzqv*> m_items;
    platform::View* m_topLine = nullptr;
    platform::ScrollView* m_scrollView = nullptr;
    platform::PageControl* m_pageControl = nullptr;
    QPointer<QObject> m_delegateObject;
    QZRChatBoxMoreViewDelegate* m_delegate = nullptr;
};
