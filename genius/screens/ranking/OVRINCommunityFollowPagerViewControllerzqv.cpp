#include "genius/screens/ranking/OVRINCommunityFollowPagerViewControllerzqv.h"

#include "app/services/cache/OVRINCacheManager.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/core/rankdata/RankingCaches.h"
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+PageLoad.h"

OVRINCommunityFollowPagerViewControllerzqv::OVRINCommunityFollowPagerViewControllerzqv() = default;

void OVRINCommunityFollowPagerViewControllerzqv::viewDidLoad() {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (CategoryTitleView* bar = categoryView())
        bar->setHidden(true);
    ovrin_requestRanking(true);
    // Back at the front, the strip asks again what the ranking is now.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) {
            if (isVisible())
                ovrin_requestRanking(false);
        });
}

void OVRINCommunityFollowPagerViewControllerzqv::viewWillAppear(bool animated) {
    OVRINNestPagerListRefreshViewControllerzqv::viewWillAppear(animated);
    // The first sight comes with the load of viewDidLoad; every later one asks again.
    if (m_appeared)
        ovrin_requestRanking(false);
    m_appeared = true;
}

void OVRINCommunityFollowPagerViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerListRefreshViewControllerzqv::handlePagerDatas();
    auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
    feed->setCommunityFlag(true);
    feed->setWeakSuperVC(this);
    titleArray = {QString()};
    childArray = {feed};
}

void OVRINCommunityFollowPagerViewControllerzqv::setupHeader() {
    m_rankHeader = new OVRINCommunityRankHeaderViewzqv;
    m_rankHeader->setObjectName(QStringLiteral("communityRankHeader"));
    QPointer<OVRINCommunityFollowPagerViewControllerzqv> self(this);
    m_rankHeader->periodBlock = [self](bool) {
        if (self)
            self->ovrin_requestRanking(false);
    };
    setHeader(m_rankHeader);
}

QWidget* OVRINCommunityFollowPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) { return nullptr; }

double OVRINCommunityFollowPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return 0; }

void OVRINCommunityFollowPagerViewControllerzqv::ovrin_requestRanking(bool overlay) {
    if (overlay)
        ovrin_displayLoadingView(view());
    const platform::LatestRequest::Ticket ticket = m_latest.next();
    const bool month = m_rankHeader && m_rankHeader->isMonth();
    QPointer<OVRINCommunityFollowPagerViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusRankingList(
        OVRINModelClass::of<OVRINGeniusRankModelzqv>(), month ? QStringLiteral("MONTH") : QStringLiteral("WEEK"),
        [self, ticket, overlay, month](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            if (overlay)
                ovrin_dismissLoadingView(self->view());
            // An older period's late answer leaves the strip as it is.
            if (!ticket.isCurrent() || !self->m_rankHeader)
                return;
            const auto* ranking = result.responseDataAs<OVRINGeniusRankModelzqv>();
            if (!result.isSuccess() || !ranking)
                return;
            // Only the weekly ranking is kept for the next start, never a monthly one.
            if (!month)
                OVRINCacheManager::sharedManager().set(kDiscoverGeniusRankingCache,
                                                       std::make_shared<OVRINGeniusRankModelzqv>(*ranking));
            self->m_rankHeader->setModel(*ranking);
        });
}

QWidget* OVRINCommunityFollowPagerViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINCommunityFollowPagerViewControllerzqv::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

void OVRINCommunityFollowPagerViewControllerzqv::pagerMainTableDidScroll(PagerView&, platform::ScrollView& scrollView) {
    if (m_scrollCallback)
        m_scrollCallback(scrollView);
}

void OVRINCommunityFollowPagerViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    m_scrollCallback = std::move(callback);
}
