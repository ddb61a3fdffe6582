/*
 * Keeps the live page's three lists in members and redraws from them. viewDidLoad fills the
 * members from the caches and draws at once. Each ovrin_request then sends three loads in one
 * dispatch group; every answer writes its member and its cache, and handleViews runs after the
 * last one if none failed. handleViews passes the lists to the banner and the two list pages, so
 * those pages must exist by then. The other methods give the pager its header and pinned strip and
 * pass its scrolling on to an outer pager.
 */
#include "live/screens/list/OVRINLivingPagerViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/list/OVRINLivingListViewControllerzqv.h"
#include "live/core/service/LiveCaches.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/TableView.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/state/UIView+PageLoad.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The header: 15 above the banner, 20 below it with an 8-high band at the bottom.
constexpr int kPagerBannerTop = 15, kPagerBannerBottom = 20, kPagerBand = 8;
// The strip takes 40 of the 46, and the hairline lies along the bottom of the 6 left under it.
constexpr int kPagerPinHeight = 46, kPagerStripHeight = 40, kPagerHairlineInset = 15;

} // namespace

OVRINLivingPagerViewControllerzqv::OVRINLivingPagerViewControllerzqv() {
    m_timer.setInterval(kRefreshInterval);
    // The timer is only wired here. viewDidLoad starts it, so no tick asks for data before the
    // views exist.
    connect(&m_timer, &QTimer::timeout, this, [this] { ovrin_request(false); });
}

// Undoes what viewDidLoad registered under this pointer, so neither the notification center nor
// the account manager keeps an entry for a destroyed page.
OVRINLivingPagerViewControllerzqv::~OVRINLivingPagerViewControllerzqv() {
    m_timer.stop();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// Builds the banner on first use, whether or not the header exists yet. Until setupHeader runs,
// m_ownedBanner owns it; m_banner is a QPointer, so it stays valid across that handover and reads
// null once the widget is deleted.
OVRINLivingBannerViewzqv* OVRINLivingPagerViewControllerzqv::banner() {
    if (!m_banner) {
        m_ownedBanner = std::make_unique<OVRINLivingBannerViewzqv>();
        m_banner = m_ownedBanner.get();
    }
    return m_banner;
}

// Titles and pages are matched by position, so the two lists must keep the same order. handleViews
// uses both pages without a null check and therefore relies on this having run.
void OVRINLivingPagerViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerListRefreshViewControllerzqv::handlePagerDatas();
    m_notice = std::make_shared<OVRINLivingListViewControllerzqv>();
    m_notice->isBroadcast = true;
    m_playback = std::make_shared<OVRINLivingListViewControllerzqv>();
    titleArray = {NSLocalizedString(QStringLiteral("Living_Live_Boradcast")),
                  NSLocalizedString(QStringLiteral("Living_Live_Playback"))};
    childArray = {m_notice, m_playback};
}

// The height is the banner plus 35: 15 above and 20 below, of which the last 8 are the band and 12
// stay plain. tableHeaderViewHeightInPagerView reports the same sum to the pager, so change both
// together.
void OVRINLivingPagerViewControllerzqv::setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* header = new platform::View;
    header->setBackgroundColor(theme.backgroundColor);
    header->setFrame(QRect(0, 0, width, OVRINLivingBannerViewzqv::bannerHeight() + kPagerBannerTop + kPagerBannerBottom));
    OVRINLivingBannerViewzqv* carousel = banner();
    // Without the release, both the unique_ptr and the parent view would delete the banner.
    m_ownedBanner.release(); // the header holds it from now on
    header->addSubview(carousel);
    carousel->setGeometry(0, kPagerBannerTop, width, OVRINLivingBannerViewzqv::bannerHeight());
    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    band->setGeometry(0, header->height() - kPagerBand, width, kPagerBand);
    header->addSubview(band);
    setHeader(header);
}

void OVRINLivingPagerViewControllerzqv::viewDidLoad() {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidLoad();
    // The cache holds the lists but not whether more recordings follow, so m_playbacksHaveNext is
    // still false when the cached recordings are shown.
    m_livingList = OVRINCacheManager::sharedManager().get(kDiscoverLivesCache);
    m_broadcasts = OVRINCacheManager::sharedManager().get(kDiscoverPreviewsCache);
    m_playbacks = OVRINCacheManager::sharedManager().get(kDiscoverPlaybacksCache);
    ovrin_setupViews();
    // Draws the cached lists before the first request goes out, so the page has content while that
    // request is on its way.
    handleViews();
    ovrin_request(true);
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    m_timer.start();
    // Rooms that went on or off air while the app was away.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification, [this](const platform::Notification&) { ovrin_request(false); });
}

void OVRINLivingPagerViewControllerzqv::viewDidAppear(bool animated) {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidAppear(animated);
    // std::exchange returns the old value: false on the first appearance, when viewDidLoad has
    // already asked, and true on every later one.
    if (std::exchange(m_appeared, true))
        ovrin_request(false);
}

void OVRINLivingPagerViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (CategoryTitleView* strip = categoryView())
        strip->setBackgroundColor(theme.backgroundColor);
    if (!pager())
        return;
    platform::TableView* main = pager()->mainTableView();
    main->setBounces(true);
    ovrin_addPullDownResreshHandler(main, platform::guarded(this, [this] { ovrin_request(false); }));
    // The pinned header draws its own hairline, so the inherited line is hidden.
    if (line())
        line()->setHidden(true);
}

// Shows the current members and loads nothing. The banner takes one kind of record at a time: with
// three live rooms it gets those three, with none live and two previews it gets the two previews,
// which also fill the first tab.
void OVRINLivingPagerViewControllerzqv::handleViews() {
    QList<OVRINLivingBannerViewzqv::Record> records;
    if (!m_livingList.isEmpty())
        for (const OVRINLivingListModelzqv& live : std::as_const(m_livingList))
            records.append(live);
    else
        for (const OVRINLivingBroadcastModelPtr& preview : std::as_const(m_broadcasts))
            records.append(preview);
    banner()->setDatasource(records);
    m_notice->setBroadcasts(m_broadcasts);
    m_playback->setFirstPlaybackPage(m_playbacks, m_playbacksHaveNext);
    for (OVRINLivingListViewControllerzqv* page : {m_notice.get(), m_playback.get()}) {
        // Both pages have their records by now; one whose view is not loaded yet only skips the
        // empty state and the table reload.
        if (!page->isViewLoaded())
            continue;
        if (page->recordCount() == 0)
            ovrin_displayPageLoading(page->view(), OVRINPageLoadConfigzqv::emptyConfig());
        else
            ovrin_dismissLoadingView(page->view());
        page->tableView()->reloadData();
    }
}

// Several refreshes may overlap, for instance a timer tick during a pull-down. Each has its own
// group and failure flag, so a failed load in one does not stop another from drawing.
void OVRINLivingPagerViewControllerzqv::ovrin_request(bool showLoading) {
    if (showLoading)
        ovrin_displayLoadingView(view());
    m_netError = false;
    // Each refresh knows whether one of its own loads failed.
    auto failed = std::make_shared<bool>(false);
    OVRINDispatchGroupzqv group;
    ovrin_requestLivingList(group, failed);
    ovrin_requestBroadcastList(group, failed);
    ovrin_requestPlaybackListWithGroup(group, failed);
    // Set after the three loads have entered the group, so that it waits for all of them and not
    // for an empty group.
    group.notify(platform::guarded(this, [this, showLoading, failed] {
        if (showLoading)
            ovrin_dismissLoadingView(view());
        if (pager())
            ovrin_stopPullDownRefresh(pager()->mainTableView());
        // A good refresh does not clear an error left by an overlapping one; the flag goes back to
        // false when the next ovrin_request starts.
        m_netError = m_netError || *failed;
        // After a failure nothing is redrawn, though the loads that succeeded have already updated
        // their members and caches. Those lists appear with the next handleViews.
        if (!*failed) {
            handleViews();
            return;
        }
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this, showLoading] {
            // The retry may run with showLoading false and then puts up no state of its own, so
            // the error state is taken down here first.
            ovrin_dismissLoadingView(view());
            ovrin_request(showLoading);
        })));
    }));
}

void OVRINLivingPagerViewControllerzqv::ovrin_requestLivingList(OVRINDispatchGroupzqv& group,
                                                               const std::shared_ptr<bool>& failed) {
    // Each enter needs exactly one leave. The callback leaves on success, on failure and when the
    // page is gone; a path without it would keep the group's notify from ever running.
    group.enter();
    OVRINLivingNetServicezqv::ovrin_livingListWithModelClass<OVRINLivingListModelzqv>(
        [self = QPointer<OVRINLivingPagerViewControllerzqv>(this), group, failed](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINLivingListModelzqv>>();
                // A success without a list of the expected type counts as an empty list, and the
                // cache is emptied with it.
                self->m_livingList = list ? *list : QList<OVRINLivingListModelzqv>();
                OVRINCacheManager::sharedManager().set(kDiscoverLivesCache, self->m_livingList);
            } else if (!result.isSuccess()) {
                *failed = true;
            }
            // A captured copy is const inside the lambda, so leave is called on a fresh copy. This
            // relies on all copies of the group sharing one count.
            OVRINDispatchGroupzqv(group).leave();
        });
}

// Follows the same enter, store and leave pattern as ovrin_requestLivingList, for the announced
// broadcasts.
void OVRINLivingPagerViewControllerzqv::ovrin_requestBroadcastList(OVRINDispatchGroupzqv& group,
                                                                  const std::shared_ptr<bool>& failed) {
    group.enter();
    OVRINLivingNetServicezqv::ovrin_broadcastWithModelClass<OVRINLivingBroadcastModelPtr>(
        [self = QPointer<OVRINLivingPagerViewControllerzqv>(this), group, failed](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINLivingBroadcastModelPtr>>();
                self->m_broadcasts = list ? *list : QList<OVRINLivingBroadcastModelPtr>();
                OVRINCacheManager::sharedManager().set(kDiscoverPreviewsCache, self->m_broadcasts);
            } else if (!result.isSuccess()) {
                *failed = true;
            }
            OVRINDispatchGroupzqv(group).leave();
        });
}

// Loads page 1 only; the list page asks for the later ones itself. Its kPageSize and
// kPlaybackPageSize must stay equal: with 20 here, its page 2 has to begin at record 21, or
// records would repeat or go missing.
void OVRINLivingPagerViewControllerzqv::ovrin_requestPlaybackListWithGroup(OVRINDispatchGroupzqv& group,
                                                                          const std::shared_ptr<bool>& failed) {
    group.enter();
    OVRINLivingNetServicezqv::ovrin_playbackListWithModelClass<OVRINLivingPlaybackModelPtr>(
        1, kPlaybackPageSize, QString(),
        [self = QPointer<OVRINLivingPagerViewControllerzqv>(this), group, failed](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINLivingPlaybackModelPtr>>();
                self->m_playbacks = list ? *list : QList<OVRINLivingPlaybackModelPtr>();
                self->m_playbacksHaveNext = result.haveNext;
                OVRINCacheManager::sharedManager().set(kDiscoverPlaybacksCache, self->m_playbacks);
            } else if (!result.isSuccess()) {
                *failed = true;
            }
            OVRINDispatchGroupzqv(group).leave();
        });
}

void OVRINLivingPagerViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { ovrin_request(false); }

QWidget* OVRINLivingPagerViewControllerzqv::tableHeaderViewInPagerView(PagerView& pager) {
    return OVRINNestPagerListRefreshViewControllerzqv::tableHeaderViewInPagerView(pager);
}

// Must equal the height set in setupHeader: a banner 160 high gives 195 in both.
double OVRINLivingPagerViewControllerzqv::tableHeaderViewHeightInPagerView(PagerView&) {
    return OVRINLivingBannerViewzqv::bannerHeight() + kPagerBannerTop + kPagerBannerBottom;
}

double OVRINLivingPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return kPagerPinHeight; }

QWidget* OVRINLivingPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    // The strip view is moved into this header, so the header is built once and handed out again.
    // The QPointer turns null if the widget is deleted, and the next call then builds a new one.
    if (m_pinHeader)
        return m_pinHeader;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* pin = new platform::View;
    pin->setBackgroundColor(theme.backgroundColor);
    pin->setFrame(QRect(0, 0, width, kPagerPinHeight));
    if (CategoryTitleView* strip = categoryView()) {
        pin->addSubview(strip);
        strip->setFrame(QRect(0, 0, width, kPagerStripHeight));
    }
    // The thickness of one device pixel: 0.5 at a ratio of 2, and 1 when there is no primary
    // screen.
    const double pixel = 1.0 / (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(theme.separatorColor);
    // toAlignedRect grows the rectangle to whole units. At a ratio of 2 the line spans 45.5 to 46
    // and becomes y 45 with height 1, still inside the 46.
    hairline->setGeometry(QRectF(kPagerHairlineInset, kPagerPinHeight - pixel, width - 2 * kPagerHairlineInset, pixel).toAlignedRect());
    pin->addSubview(hairline);
    m_pinHeader = pin;
    return pin;
}

QWidget* OVRINLivingPagerViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINLivingPagerViewControllerzqv::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

void OVRINLivingPagerViewControllerzqv::pagerMainTableDidScroll(PagerView&, platform::ScrollView& scrollView) {
    // The callback is empty until an outer pager registers one through listViewDidScrollCallback.
    if (scrollCallback)
        scrollCallback(scrollView);
}

void OVRINLivingPagerViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    scrollCallback = std::move(callback);
}

void OVRINLivingPagerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINNestPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    const int top = safeAreaInsets().top();
    // Layout passes are frequent and remaking constraints can cause another, so the work is done
    // only when the top inset changes. m_pagerTop starts at 0, so a page without an inset keeps
    // its first constraints.
    if (!pager() || top == m_pagerTop)
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.top().equalTo(view()).offset(top);
        make.left().right().bottom().equalTo(view()).inset(0);
    });
}
