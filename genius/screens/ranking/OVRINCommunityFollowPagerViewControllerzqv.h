#pragma once

// The copy-trading page of the Community tab: the top-three strip of the genius ranking
// above the feed of published orders. The strip shows the chosen period's live ranking
// (RankingsByPeriod), the first one under the loading overlay: read each time the page comes
// into sight and when the app returns to the front, and changed as the server tells while
// the page is open (a ranked genius's closed deal, a new period).

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>

#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"

class LiveBinding;

class OVRINCommunityFollowPagerViewControllerzqv : public OVRINNestPagerListRefreshViewControllerzqv,
                                                   public PagerViewListViewDelegate {
    Q_OBJECT
public:
    OVRINCommunityFollowPagerViewControllerzqv();

    OVRINCommunityRankHeaderViewzqv* rankHeader() const { return m_rankHeader; }
    // Reads the chosen period's ranking again (with the loading overlay over the page).
    void ovrin_requestRanking(bool overlay);

    // As a page of the Community tab.
    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;
    // The main table's scrolls go on to the Community tab's pager.
    void pagerMainTableDidScroll(PagerView& pager, platform::ScrollView& scrollView) override;

    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

protected:
    void viewDidLoad() override;
    void handlePagerDatas() override;
    void setupHeader() override;

private:
    // The chosen period's ranking from now on.
    void showRanking();
    void drawRanking();

    QPointer<OVRINCommunityRankHeaderViewzqv> m_rankHeader;
    ScrollCallback m_scrollCallback;
    LiveBinding* m_live = nullptr;
};
