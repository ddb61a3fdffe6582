#pragma once

// The tabbed screen: an optional header, below it a bar of category titles that stays
// pinned once the header has scrolled away, and below the bar one horizontally swiped
// page per title, each page usually a list. The screen scrolls vertically as one piece.
//
// Screens fill titleArray and childArray in handlePagerDatas (calling the base first),
// build their header in setupHeader, and open on another page with selectTab.

#include "platform/ui/gesture/GestureRecognizer.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/pager/PagerViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class OVRINCommonPagerViewControllerzqv : public OVRINBaseViewControllerzqv,
                                          public PagerViewDelegate,
                                          public platform::GestureRecognizerDelegate {
    Q_OBJECT
public:
    OVRINCommonPagerViewControllerzqv();
    ~OVRINCommonPagerViewControllerzqv() override;

    // One page per title, in title order; each answers PagerViewListViewDelegate.
    QList<platform::ViewController::Ptr> childArray;
    QStringList titleArray;

    PagerView* pager() const { return m_pager; }
    // The pinned bar: a CategoryDotTitleView when isDotStyle answers true.
    CategoryTitleView* categoryView() const { return m_categoryView; }
    // The separator along the bar's bottom edge.
    platform::View* line() const { return m_line; }
    // The view above the bar.
    platform::View* header() const { return m_header; }
    void setHeader(platform::View* header) { m_header = header; }

    // Hooks.
    virtual void handlePagerDatas();
    virtual void setupHeader();
    virtual bool isDotStyle() const { return false; }

    // Switches to the page at the index. An index out of range (a negative one too) is
    // tried again every half second for as long as the screen lives, so a screen may
    // ask for a page before its titles have arrived.
    virtual void selectTab(int index);
    // Lays the tab bar and pages out from the bottom of the navigation bar down, for a
    // page whose view runs under the navigation bar (call after this base's viewDidLoad).
    void placePagerBelowNavigationBar();
    // One flag per title, true showing the title's dot; only on the dot bar.
    void updateDotStates(const QList<bool>& states);
    // Whether a page loaded so far names the view as its nested content scroll view.
    bool checkIsNestContentScrollView(const QWidget* view) const;

    // Pager questions.
    QWidget* tableHeaderViewInPagerView(PagerView& pager) override;
    double tableHeaderViewHeightInPagerView(PagerView& pager) override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    int numberOfListsInPagerView(PagerView& pager) override;
    PagerViewListViewDelegate* initListAtIndex(PagerView& pager, int index) override;
    platform::ScrollView* scrollViewInListContainer(PagerView& pager) override;

    // The main table's gesture runs together with another one when both are pans and
    // neither belongs to a nested content scroll view of a loaded page.
    bool gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                              platform::GestureRecognizer& other) override;

protected:
    void viewDidLoad() override;

    void ovrin_setupPagerView();
    // Creates the pager and puts it on screen.
    virtual void setupPager();
    // The steps after the pager's creation, shared by every variant.
    void installPager(PagerView* pager);

private:
    QPointer<PagerView> m_pager;
    QPointer<CategoryTitleView> m_categoryView;
    QPointer<platform::View> m_line;
    QPointer<platform::View> m_header;
};
