#pragma once

// The live page of the Community tab: a banner of the rooms live now (or, when none is,
// of the announced broadcasts), then a pinned strip with two tabs over two list pages:
// the announced broadcasts and the recordings. It shows the first-screen caches at once,
// then loads the three lists together: on opening, on pull-down, every 30 seconds and when
// the current trading account changes. A failed load covers the page with the
// network-error state and its retry.

#include "live/screens/list/OVRINLivingBannerViewzqv.h"
#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "live/core/model/OVRINLivingPlaybackModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"
#include "ui/pager/PagerViewListViewDelegate.h"

#include <QTimer>
#include <memory>

class OVRINDispatchGroupzqv;
class OVRINLivingListViewControllerzqv;

class OVRINLivingPagerViewControllerzqv : public OVRINNestPagerListRefreshViewControllerzqv,
                                          public PagerViewListViewDelegate,
                                          public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRefreshInterval{30000};
    static constexpr qint64 kPlaybackPageSize = 20;

    OVRINLivingPagerViewControllerzqv();
    ~OVRINLivingPagerViewControllerzqv() override;

    OVRINLivingBannerViewzqv* banner();
    OVRINLivingListViewControllerzqv* notice() const { return m_notice.get(); }
    OVRINLivingListViewControllerzqv* playback() const { return m_playback.get(); }
    const QList<OVRINLivingListModelzqv>& livingList() const { return m_livingList; }
    const QList<OVRINLivingBroadcastModelPtr>& broadcasts() const { return m_broadcasts; }
    const QList<OVRINLivingPlaybackModelPtr>& playbacks() const { return m_playbacks; }
    bool netError() const { return m_netError; }

    void handlePagerDatas() override;
    void setupHeader() override;
    void ovrin_setupViews();
    void handleViews();
    // One refresh of the three lists; with `showLoading` the page shows its loading state.
    void ovrin_request(bool showLoading);
    void ovrin_requestLivingList(OVRINDispatchGroupzqv& group, const std::shared_ptr<bool>& failed);
    void ovrin_requestBroadcastList(OVRINDispatchGroupzqv& group, const std::shared_ptr<bool>& failed);
    void ovrin_requestPlaybackListWithGroup(OVRINDispatchGroupzqv& group, const std::shared_ptr<bool>& failed);

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    QWidget* tableHeaderViewInPagerView(PagerView& pager) override;
    double tableHeaderViewHeightInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;

    // As one page of the Community tab's pager.
    QWidget* listView() override;
    platform::ScrollView* listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override;
    // The main table's scrolls go on to the Community tab's pager.
    void pagerMainTableDidScroll(PagerView& pager, platform::ScrollView& scrollView) override;
    void listDidAppear() override {}
    ScrollCallback scrollCallback;

protected:
    void viewDidLoad() override;
    // Shown again (back from a room, its Community page chosen again): the lists are asked
    // again, so a record gone on air has left the previews.
    void viewDidAppear(bool animated) override;
    // Keeps the pager clear of a navigation bar laid over the page (when it is pushed on
    // its own rather than shown as a page of the Community tab).
    void viewDidLayoutSubviews() override;

private:
    std::unique_ptr<OVRINLivingBannerViewzqv> m_ownedBanner;
    QPointer<OVRINLivingBannerViewzqv> m_banner;
    std::shared_ptr<OVRINLivingListViewControllerzqv> m_notice;
    std::shared_ptr<OVRINLivingListViewControllerzqv> m_playback;
    QList<OVRINLivingListModelzqv> m_livingList;
    QList<OVRINLivingBroadcastModelPtr> m_broadcasts;
    QList<OVRINLivingPlaybackModelPtr> m_playbacks;
    bool m_playbacksHaveNext = false;
    bool m_netError = false;
    QTimer m_timer;
    bool m_appeared = false;
    QPointer<platform::View> m_pinHeader;
    int m_pagerTop = 0;
};
