#pragma once

#include "market/screens/quotes/QuotationTabPage.h"
#include "market/bases/categorypager/OVRINMarketCategoryPagerzqv.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class OVRINSymbolListViewControllerzqv;

// The "Markets" page of the quote tab: one live symbol list per market category of the
// quotation manager, under a bar of the category names. It is itself a pager inside the
// quote tab's pager; a swipe past its first or last category turns the outer pager.
//
// The categories are the manager's as they stand when the page is built; when there are
// none yet (a first run without network, or right after a language change) the page
// shows the loading overlay, asks the manager for them and builds its pages when they
// arrive, trying again on every appearance while it has none. The pages, once built,
// stay as they are. Each appearance also fetches the trading accounts again.
class OVRINMarketsViewControllerzqv : public OVRINMarketCategoryPagerzqv,
                                      public QuotationTabPage {
    Q_OBJECT
public:
    OVRINMarketsViewControllerzqv();
    ~OVRINMarketsViewControllerzqv() override;

    // Brings the stock category ("SHARE") forward, once the categories are there.
    void selectShare();
    bool shouldSelectShare() const { return m_shouldSelectShare; }
    // Selects the page; an index beyond the titles is tried again every half second for a
    // bounded time, in case the titles are on their way.
    void selectTab(int index) override;

    // Whether the quote tab shows this page (so far as the tab knows: on by default). Only
    // the category page in sight redraws its rows on ticks.
    void setPageInSight(bool inSight);
    bool pageInSight() const { return m_inSight; }
    void pagerDidScrollToIndex(PagerView& pager, int index) override;

    std::shared_ptr<OVRINSymbolListViewControllerzqv> categoryPage(int index) const;

    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    // As a page of the quote tab's pager.
    void listDidAppear() override;
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

protected:
    void viewWillAppear(bool animated) override;
    platform::ViewController::Ptr makeCategoryPage(const QString& categoryCode) override;
    // A stock selection asked before the categories came.
    void categoriesApplied() override;

private:
    // On every appearance: the trading accounts are fetched again, the pages built when
    // the categories are missing.
    void comeIntoSight();
    void trySelectTab(int index, quint64 request, int attemptsLeft);
    void reportCategoryVisibility();

    bool m_shouldSelectShare = false;
    bool m_inSight = true;
    QPointer<platform::View> m_pinnedHeader;
    quint64 m_selectRequest = 0;
};
