/*
 * Shows the genius ranking strip as the header above a feed with a pinned heading, and keeps the
 * strip up to date. The first load, a later appearance, the app's return to the front and a change
 * of period all lead to ovrin_requestRanking. That method reads the period from the strip, and a
 * ticket lets the answer to the latest request alone reach it. The page is itself a list inside an
 * outer pager and passes its main table's scrolls on through a stored callback.
 */
#include "genius/screens/ranking/OVRINCommunityFollowPagerViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/core/rankdata/RankingCaches.h"
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/PagerView.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

namespace {
constexpr double kFeedHeadingHeight = 35;
constexpr double kFeedHeadingFont = 18;
} // namespace

OVRINCommunityFollowPagerViewControllerzqv::OVRINCommunityFollowPagerViewControllerzqv() = default;

void OVRINCommunityFollowPagerViewControllerzqv::viewDidLoad() {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    // With a single child there is nothing to choose between, so the bar is hidden. The pointer is
    // tested because there may be no bar.
    if (CategoryTitleView* bar = categoryView())
        bar->setHidden(true);
    ovrin_requestRanking(true);
    // Back at the front, the strip asks again what the ranking is now.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) {
            // The notification also arrives while the page is out of sight. Nothing is asked then,
            // since viewWillAppear asks when the page comes back.
            if (isVisible())
                ovrin_requestRanking(false);
        });
}

void OVRINCommunityFollowPagerViewControllerzqv::viewWillAppear(bool animated) {
    OVRINNestPagerListRefreshViewControllerzqv::viewWillAppear(animated);
    // The first sight comes with the load of viewDidLoad; every later one asks again.
    if (m_appeared)
        ovrin_requestRanking(false);
    // Set after the test, so the first call passes without a request and the second one makes it.
    m_appeared = true;
}

void OVRINCommunityFollowPagerViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerListRefreshViewControllerzqv::handlePagerDatas();
    auto feed = std::make_shared<OVRINGeniusFollowViewControllerzqv>();
    feed->setCommunityFlag(true);
    feed->setWeakSuperVC(this);
    // One title for one child: the two lists must keep the same length.
    titleArray = {QString()};
    childArray = {feed};
}

void OVRINCommunityFollowPagerViewControllerzqv::setupHeader() {
    m_rankHeader = new OVRINCommunityRankHeaderViewzqv;
    m_rankHeader->setObjectName(QStringLiteral("communityRankHeader"));
    // The strip stores the block, which could run after the page is gone; the QPointer is null by
    // then and the call does nothing.
    QPointer<OVRINCommunityFollowPagerViewControllerzqv> self(this);
    // The flag can be ignored: the strip stores the new period before it calls the block, and
    // ovrin_requestRanking reads it from there.
    m_rankHeader->periodBlock = [self](bool) {
        if (self)
            self->ovrin_requestRanking(false);
    };
    setHeader(m_rankHeader);
}

QWidget* OVRINCommunityFollowPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView& pager) {
    // The feed's heading, pinned in place of a tab row.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* heading = new platform::View;
    heading->setObjectName(QStringLiteral("communityFeedHeading"));
    // The height comes from the method the pager also asks, so the view and the room reserved for
    // it agree.
    heading->setFrame(QRect(0, 0, int(qj_shorterSide()), int(heightForPinSectionHeaderInPagerView(pager))));
    heading->setBackgroundColor(theme.backgroundColor);
    OVRINLabelzqv* title = OVRINLabelzqv::labelWithInset(
        QMarginsF(15, 0, 15, 0), NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")), theme.titleColor,
        platform::Fonts::bold(kFeedHeadingFont), Qt::AlignLeft | Qt::AlignVCenter);
    title->setObjectName(QStringLiteral("communityFeedTitle"));
    ovrin_add(heading, title);
    // No top is set: the title keeps its own height and sits on the heading's lower edge.
    ovrin_makeLayouts(title, [heading](platform::ConstraintMaker& make) { make.left().right().bottom().equalTo(heading); });
    return heading;
}

double OVRINCommunityFollowPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    return kFeedHeadingHeight;
}

void OVRINCommunityFollowPagerViewControllerzqv::ovrin_requestRanking(bool overlay) {
    if (overlay)
        ovrin_displayLoadingView(view());
    // Each request takes a new ticket before it is sent. If the user picks the month while the
    // week is still loading, the week's ticket is no longer current and its answer is dropped.
    const platform::LatestRequest::Ticket ticket = m_latest.next();
    // Fixed here for the whole request: the answer is cached or not by the period that was asked
    // for, whatever the strip shows by then. Without a strip the week is asked.
    const bool month = m_rankHeader && m_rankHeader->isMonth();
    QPointer<OVRINCommunityFollowPagerViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusRankingList(
        OVRINModelClass::of<OVRINGeniusRankModelzqv>(), month ? QStringLiteral("MONTH") : QStringLiteral("WEEK"),
        [self, ticket, overlay, month](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            // Comes before the ticket test, so that an outdated request still removes the overlay
            // it put up.
            if (overlay)
                ovrin_dismissLoadingView(self->view());
            // An older period's late answer leaves the strip as it is.
            if (!ticket.isCurrent() || !self->m_rankHeader)
                return;
            const auto* ranking = result.responseDataAs<OVRINGeniusRankModelzqv>();
            // The strip may already hold a ranking from the cache, put there by its constructor;
            // then even a failed first load shows no error overlay.
            if (!result.isSuccess()) {
                // Nothing to show yet (no earlier answer, nothing kept): the network-error
                // overlay, whose retry asks again; a ranking shown stays as it is.
                if (!self->m_rankHeader->model())
                    ovrin_displayPageLoading(self->view(), OVRINPageLoadConfigzqv::netErrorConfig([self, overlay] {
                                                 if (self)
                                                     self->ovrin_requestRanking(overlay);
                                             }));
                return;
            }
            // A successful answer without a ranking changes neither the strip nor the cache.
            if (!ranking)
                return;
            // An error overlay of an earlier failed load goes with the ranking.
            ovrin_dismissLoadingView(self->view());
            // Only the weekly ranking is kept for the next start, never a monthly one.
            if (!month)
                OVRINCacheManager::sharedManager().set(kDiscoverGeniusRankingCache,
                                                       std::make_shared<OVRINGeniusRankModelzqv>(*ranking));
            self->m_rankHeader->setModel(*ranking);
        });
}

QWidget* OVRINCommunityFollowPagerViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINCommunityFollowPagerViewControllerzqv::listScrollView() {
    // Null as long as there is no pager, so callers have to test it.
    return pager() ? pager()->mainTableView() : nullptr;
}

void OVRINCommunityFollowPagerViewControllerzqv::pagerMainTableDidScroll(PagerView&, platform::ScrollView& scrollView) {
    // A scroll that comes before a callback is registered is dropped.
    if (m_scrollCallback)
        m_scrollCallback(scrollView);
}

void OVRINCommunityFollowPagerViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    // There is room for one callback; a later one replaces the earlier.
    m_scrollCallback = std::move(callback);
}
