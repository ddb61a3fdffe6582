#include "genius/screens/ranking/OVRINCommunityFollowPagerViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "platform/core/Guarded.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/core/rankdata/RankingCaches.h"
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"
#include "genius/core/service/RankingsByPeriod.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Font.h"
#include "ui/base/LiveBinding.h"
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
    if (CategoryTitleView* bar = categoryView())
        bar->setHidden(true);
    // The first ranking under the loading overlay.
    if (!RankingsByPeriod::shared().geniuses(false).isKnown())
        ovrin_displayLoadingView(view());
    showRanking();
}

void OVRINCommunityFollowPagerViewControllerzqv::showRanking() {
    if (!m_rankHeader)
        return;
    RankingsByPeriod::Ranking& shown = RankingsByPeriod::shared().geniuses(m_rankHeader->isMonth());
    // The strip shows the chosen period's ranking from now on: read each time the page
    // appears and on the return to the front, changed as the server tells (a ranked
    // genius's deal, a new period).
    delete m_live;
    m_live = new LiveBinding(*this);
    m_live->show(shown, [this] { drawRanking(); });
    // A page a pager shows may come in sight with no appearance of its own.
    shown.refresh(RefreshCause::Shown);
}

void OVRINCommunityFollowPagerViewControllerzqv::drawRanking() {
    if (!m_rankHeader)
        return;
    const bool month = m_rankHeader->isMonth();
    const RankingsByPeriod::Ranking& shown = RankingsByPeriod::shared().geniuses(month);
    if (!shown.value()) {
        // Nothing to show yet (never read, nothing kept): once the read failed, the
        // network-error overlay, whose retry reads again; a ranking shown stays as it is.
        if (shown.status() == LiveStatus::Failed && !shown.isReading() && !m_rankHeader->model())
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] {
                                         ovrin_requestRanking(true);
                                     })));
        else if (shown.status() == LiveStatus::Failed)
            ovrin_dismissLoadingView(view());
        return;
    }
    // The loading overlay, or an error overlay of an earlier failed read, goes with the ranking.
    ovrin_dismissLoadingView(view());
    // Only the weekly ranking is kept for the next start, never a monthly one.
    if (!month)
        OVRINCacheManager::sharedManager().set(kDiscoverGeniusRankingCache, std::make_shared<OVRINGeniusRankModelzqv>(*shown.value()));
    m_rankHeader->setModel(*shown.value());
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
            self->showRanking();
    };
    setHeader(m_rankHeader);
}

QWidget* OVRINCommunityFollowPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView& pager) {
    // The feed's heading, pinned in place of a tab row.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* heading = new platform::View;
    heading->setObjectName(QStringLiteral("communityFeedHeading"));
    heading->setFrame(QRect(0, 0, int(qj_shorterSide()), int(heightForPinSectionHeaderInPagerView(pager))));
    heading->setBackgroundColor(theme.backgroundColor);
    OVRINLabelzqv* title = OVRINLabelzqv::labelWithInset(
        QMarginsF(15, 0, 15, 0), NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")), theme.titleColor,
        platform::Fonts::bold(kFeedHeadingFont), Qt::AlignLeft | Qt::AlignVCenter);
    title->setObjectName(QStringLiteral("communityFeedTitle"));
    ovrin_add(heading, title);
    ovrin_makeLayouts(title, [heading](platform::ConstraintMaker& make) { make.left().right().bottom().equalTo(heading); });
    return heading;
}

double OVRINCommunityFollowPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    return kFeedHeadingHeight;
}

void OVRINCommunityFollowPagerViewControllerzqv::ovrin_requestRanking(bool overlay) {
    if (!m_rankHeader)
        return;
    if (overlay)
        ovrin_displayLoadingView(view());
    RankingsByPeriod::shared().geniuses(m_rankHeader->isMonth()).refresh(RefreshCause::OwnAction,
                                                                        platform::guarded(this, [this](bool) { drawRanking(); }));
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
