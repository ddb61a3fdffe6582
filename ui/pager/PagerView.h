#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QMap>
#include <QPointer>
#include <QSet>

class PagerViewDelegate;
class PagerViewListViewDelegate;

namespace platform {
class NestedScrollCoordinator;
}

// A tabbed page: a vertical main table holding a header, below it a view that stays
// pinned at the top once the header has scrolled away, and below that a horizontal page
// container with one page per index, each page usually a vertical list.
//
// The screen scrolls vertically as one piece: moving the content up first moves the
// header out of sight, then the current page's list scrolls under the pinned view;
// moving it down first brings that list back to its top, then the header. Pages are
// asked for when first shown and kept from then on.
class PagerView : public platform::View, public platform::TableViewDataSource, public platform::TableViewDelegate {
    Q_OBJECT
public:
    // The delegate (a QObject) answers the pager's questions; it is not owned.
    explicit PagerView(PagerViewDelegate* delegate, QWidget* parent = nullptr);
    ~PagerView() override;

    platform::TableView* mainTableView() const { return m_mainTable; }
    // The horizontal scroll view the pages are swiped in.
    platform::ScrollView* listContainerScrollView() const { return m_container; }
    platform::NestedScrollCoordinator* scrollCoordinator() const { return m_coordinator; }
    // The pages asked for so far, by index.
    QMap<int, PagerViewListViewDelegate*> validListDict() const;
    // The page the container rests on (0 before anything moved it).
    int currentIndex() const { return m_currentIndex; }

    // When on (the default), a page's list shows its vertical scroll indicator only
    // while the header is out of sight.
    bool automaticallyDisplayListVerticalScrollIndicator() const { return m_autoIndicator; }
    void setAutomaticallyDisplayListVerticalScrollIndicator(bool on);

    // Asks the delegate again for the header, the pinned view and the number of pages;
    // pages asked for before are dropped.
    void reloadData();
    // Turns the page container to the page, sliding there as after a tap on its title,
    // or at once.
    void didClickSelectedItemAtIndex(int index, bool animated = true);
    // While on, neither the current page nor the pinned view is asked for until either
    // comes into sight or showPages() is called: a screen whose first frame shows only
    // the header makes them after that frame. Off by default.
    void setPagesWaitUntilShown(bool wait);
    bool pagesWait() const { return m_pagesWait; }
    // Ends the wait: the pinned view and the current page are asked for, and the page
    // settled on, now.
    void showPages();

    // Main table.
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    // Main table and page container.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) override;

signals:
    // The page container moved; position is the fractional index of the page at its left.
    void listContainerScrolled(double position);
    // The page container came to rest on the page.
    void pageSettled(int index);

protected:
    // The list-refresh variant lets a page's list be pulled down under the pinned view.
    PagerView(PagerViewDelegate* delegate, bool listPullsDownAtTop, QWidget* parent);
    void layoutSubviews() override;

private:
    PagerViewDelegate* delegate() const { return m_delegate.get(); }
    void build(bool listPullsDownAtTop);
    void layoutPages();
    void loadPagesInSight();
    void loadPage(int index);
    void settle(int index);
    void listScrolled(platform::ScrollView& list);
    void updateListIndicators();
    double pinnedOffset() const;

    platform::WeakDelegate<PagerViewDelegate> m_delegate;
    platform::TableView* m_mainTable = nullptr;
    platform::ScrollView* m_container = nullptr;
    platform::NestedScrollCoordinator* m_coordinator = nullptr;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_pinned;
    double m_headerHeight = 0;
    double m_pinnedHeight = 0;
    int m_count = 0;
    int m_currentIndex = 0;
    bool m_autoIndicator = true;
    bool m_pagesWait = false;
    QSet<int> m_asked;
    QMap<int, PagerViewListViewDelegate*> m_lists;
    QMap<int, QPointer<QWidget>> m_listViews;
};
