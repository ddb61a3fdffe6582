#pragma once

// The copy-trading page of the Community tab: the top-three strip of the genius ranking
// above the feed of published orders. The strip's ranking loads at start with the loading
// overlay, and again without it when its period changes, each time the page comes into
// sight again and when the app returns to the front while it is in sight; only the newest
// answer is shown.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QPointer>

#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"

class OVRINCommunityFollowPagerViewControllerzqv : public OVRINNestPagerListRefreshViewControllerzqv,
                                                   public PagerViewListViewDelegate {
    Q_OBJECT
public:
    OVRINCommunityFollowPagerViewControllerzqv();

    OVRINCommunityRankHeaderViewzqv* rankHeader() const { return m_rankHeader; }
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
    void viewWillAppear(bool animated) override;
    void handlePagerDatas() override;
    void setupHeader() override;

private:
    QPointer<OVRINCommunityRankHeaderViewzqv> m_rankHeader;
    ScrollCallback m_scrollCallback;
    platform::LatestRequest m_latest;
    bool m_appeared = false;
};
