#include "home/screens/page/OVRINHomeViewControllerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/core/articles/OVRINIntelligenceNetServicezqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "home/screens/page/HomePageMetrics.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"
#include "home/core/queue/OVRINHomeAlertManagerzqv.h"
#include "home/screens/rows/OVRINHomeActivityCellzqv.h"
#include "home/screens/rows/OVRINHomeFunctionCellzqv.h"
#include "home/screens/rows/OVRINHomeHotTradeCell.h"
#include "home/screens/rows/OVRINHomeNoticeTableViewCellzqv.h"
#include "home/screens/rows/OVRINHomeTranscationTableViewCellzqv.h"
#include "home/core/service/HomeCaches.h"
#include "home/core/service/OVRINHomeNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/introducer/OVRINCommonIntroducerViewzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/FirstPageReceiver.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/PagerView.h"
#include "ui/pager/PagerViewListViewDelegate.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <algorithm>

using namespace home_page;

namespace {

const QString kFeedClassName = QStringLiteral("OVRINGeniusFollowViewControllerzqv");

platform::View* redDot(platform::Button* owner) {
    auto* dot = new platform::View(owner);
    dot->setObjectName(QStringLiteral("redDot"));
    dot->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().redColor);
    dot->setCornerRadius(kDot / 2.0);
    dot->setGeometry(kBarButton - kDot, 0, kDot, kDot);
    dot->setHidden(true);
    return dot;
}

} // namespace

OVRINHomeViewControllerzqv::OVRINHomeViewControllerzqv() = default;

OVRINHomeViewControllerzqv::~OVRINHomeViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    OVRINUserManagerzqv::sharedManager().removeDelegate(this);
}

void OVRINHomeViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    OVRINUserManagerzqv::sharedManager().addDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { ovrin_loginout(); });
    // Under the launch advertisement the first frame shows none of the page: it is made
    // from its caches right after that frame.
    platform::AppState& app = platform::AppState::shared();
    if (app.isFirstFrameCovered())
        app.afterFirstFrame(platform::guarded(this, [this] { ovrin_loadFromCaches(); }));
    else
        ovrin_loadFromCaches();
}

void OVRINHomeViewControllerzqv::ovrin_loadFromCaches() {
    config();
    const bool complete = !m_follows.isEmpty() && !m_banners.isEmpty() && !m_menus.isEmpty();
    if (complete) {
        ovrin_setupViews();
    } else {
        m_firstFlag = true;
    }
    armReachability(!complete);
}

void OVRINHomeViewControllerzqv::config() {
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    m_banners = caches.get(kHomeBannerCache);
    m_notices = caches.get(kHomeNoticeCache);
    m_profits = caches.get(kHomeProfitPostCache);
    m_follows = caches.get(kHomeFollowListCache);
    m_hotTrades = caches.get(kHomeHotTradesCache);
    m_menus = OVRINCommonMenuManagerzqv::sharedManager().indexMenus();
}

// ---- start at the first reachable network ------------------------------------------------

void OVRINHomeViewControllerzqv::armReachability(bool buildFirst) {
    m_buildAtReachable = buildFirst;
    m_reachabilityArmed = true;
    platform::Reachability& monitor = platform::Reachability::shared();
    monitor.start();
    if (monitor.isReachable()) {
        reachable();
        return;
    }
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kReachabilityChangedNotification, [this](const platform::Notification&) {
            if (platform::Reachability::shared().isReachable())
                reachable();
        });
}

void OVRINHomeViewControllerzqv::reachable() {
    // Once: the first report that the network can be reached.
    if (!m_reachabilityArmed)
        return;
    m_reachabilityArmed = false;
    platform::NotificationCenter::defaultCenter().removeObserver(this, platform::kReachabilityChangedNotification);
    if (m_buildAtReachable)
        ovrin_setupViews();
    ovrin_request();
    ovrin_checkAlert();
}

void OVRINHomeViewControllerzqv::ovrin_checkAlert() { OVRINHomeAlertManagerzqv::sharedManager().checkAll(); }

// ---- appearance --------------------------------------------------------------------------

void OVRINHomeViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillAppear(animated);
    OVRINUserManagerzqv::sharedManager().ovrin_checkHasUnReadMessageAndNotice();
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    if (m_showRedpacketOrGeniusAlert) {
        m_showRedpacketOrGeniusAlert = false;
        OVRINHomeAlertManagerzqv::sharedManager().check(HomeAlertCheck::Genius);
    }
    if (m_noticeCell)
        m_noticeCell->ovrin_adjustWhenControllerViewWillAppera();
    if (m_transcationCell)
        m_transcationCell->ovrin_adjustWhenControllerViewWillAppera();
}

void OVRINHomeViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { ovrin_request(); }

void OVRINHomeViewControllerzqv::ovrin_loginout() { m_showRedpacketOrGeniusAlert = true; }

void OVRINHomeViewControllerzqv::ovrin_userManagerOnUnReadMessageCountChanged() {
    const OVRINUserManagerzqv& user = OVRINUserManagerzqv::sharedManager();
    if (m_messageDot)
        m_messageDot->setHidden(user.unReadNoticeCount() + user.unReadMessageCount() + user.unReadImMessageCount() == 0);
    if (m_redpackageDot)
        m_redpackageDot->setHidden(user.unReceivedCouponsCount() == 0);
}

// ---- building ----------------------------------------------------------------------------

void OVRINHomeViewControllerzqv::ovrin_setupViews() {
    if (m_built)
        return;
    m_built = true;
    ovrin_setupNavigation();
    ovrin_setupTopTableView();
    ovrin_setupPagerView();
    // The next step that earns a bonus, over the foot of the page.
    m_introducer = OVRINCommonIntroducerViewzqv::placeOn(view(), false, OVRINCommonIntroducerViewzqv::kSideInset);
    ovrin_userManagerOnUnReadMessageCountChanged();
}

void OVRINHomeViewControllerzqv::ovrin_setupNavigation() {
    auto* logo = new platform::Button;
    logo->setObjectName(QStringLiteral("homeLogo"));
    logo->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_logo")));
    logo->setFixedSize(kLogoWidth, kLogoHeight);
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(logo));

    auto* items = new platform::View;
    items->setObjectName(QStringLiteral("homeRightItems"));
    items->setFixedSize(kRightItemsWidth, kBarButton);
    auto* redpackage = new platform::Button(items);
    redpackage->setObjectName(QStringLiteral("homeRedpackage"));
    redpackage->setImage(platform::Images::named(QStringLiteral("home_redpackage")));
    redpackage->setGeometry(0, 0, kBarButton, kBarButton);
    auto* message = new platform::Button(items);
    message->setObjectName(QStringLiteral("homeMessage"));
    message->setImage(platform::Images::named(QStringLiteral("ovrin_image_message_home")));
    message->setGeometry(kMessageButtonX, 0, kBarButton, kBarButton);
    m_redpackageDot = redDot(redpackage);
    m_messageDot = redDot(message);
    m_redpackageB = redpackage;
    m_messageB = message;
    QPointer<OVRINHomeViewControllerzqv> self(this);
    redpackage->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_redpackageAction();
    });
    message->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_messageAction();
    });
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(items));
}

void OVRINHomeViewControllerzqv::ovrin_redpackageAction() {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/account/redpackage")),
        this);
}

void OVRINHomeViewControllerzqv::ovrin_messageAction() {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/message/center")),
        this);
}

void OVRINHomeViewControllerzqv::ovrin_setupTopTableView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_topTableView = new platform::TableView(platform::TableView::Style::Plain);
    m_topTableView->setObjectName(QStringLiteral("homeRows"));
    m_topTableView->setBackgroundColor(theme.backgroundColor);
    m_topTableView->setScrollEnabled(false);
    // The block is a header inside the pager's list: no room for the bars of its own.
    m_topTableView->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_topTableView->setBounces(false);
    m_topTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINHomeNoticeTableViewCellzqv>(m_topTableView);
    ovrin_registeCellWithClass<OVRINHomeFunctionCellzqv>(m_topTableView);
    ovrin_registeCellWithClass<OVRINHomeActivityCellzqv>(m_topTableView);
    ovrin_registeCellWithClass<OVRINHomeTranscationTableViewCellzqv>(m_topTableView);
    ovrin_registeCellWithClass<OVRINHomeHotTradeCell>(m_topTableView);
    SkeletonPlaceholder::configure(m_topTableView,
                                   SkeletonConfiguration{.rowCount = 2,
                                                         .rowHeights = {double(home_rows::kFunctionLineHeight),
                                                                        OVRINHomeActivityCellzqv::rowHeight()}});
    m_topTableView->setDataSource(this);
    m_topTableView->setDelegate(this);
    ovrin_handleDataSource();
}

platform::ViewController::Ptr OVRINHomeViewControllerzqv::makeFollow() {
    if (m_follow)
        return m_follow;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kFeedClassName);
    if (!made)
        return nullptr;
    platform::ViewController::Ptr feed(made.release());
    if (auto* maker = dynamic_cast<QZRRouterInstanceCreateProtocol*>(feed.get()))
        feed = maker->instanceWithParms({});
    m_follow = feed;
    return m_follow;
}

void OVRINHomeViewControllerzqv::ovrin_setupPagerView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleArray = {NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin"))};
    m_childArray.clear();
    if (const platform::ViewController::Ptr feed = makeFollow())
        m_childArray.append(feed);
    auto* pager = new PagerView(this);
    pager->setObjectName(QStringLiteral("homePager"));
    pager->setBackgroundColor(theme.backgroundColor);
    pager->mainTableView()->setBackgroundColor(theme.backgroundColor);
    pager->mainTableView()->setGestureDelegate(this);
    pager->setAutomaticallyDisplayListVerticalScrollIndicator(false);
    m_pagerView = pager;
    // The feed lies below the rows of the first screen: while the app's first frame is on
    // its way, the feed is made after it, or as it comes into sight.
    platform::AppState& app = platform::AppState::shared();
    if (app.isAwaitingFirstFrame()) {
        pager->setPagesWaitUntilShown(true);
        app.afterFirstFrame(platform::guarded(this, [this] {
            if (m_pagerView)
                m_pagerView->showPages();
        }));
    }
    ovrin_addPullDownResreshHandler(pager->mainTableView(), platform::guarded(this, [this] { ovrin_request(); }));
    ovrin_add(view(), pager);
    // The page runs under the navigation bar: the rows start below it.
    ovrin_makeLayouts(pager, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
    });
    view()->layoutIfNeeded();
    pager->reloadData();
}

void OVRINHomeViewControllerzqv::pagerDidScrollToIndex(PagerView&, int) {
    // The feed's list is there now: the first time, it shows the cached first page.
    if (m_feedShown)
        return;
    m_feedShown = true;
    showFollowsInFeed();
}

void OVRINHomeViewControllerzqv::showFollowsInFeed() {
    auto* list = dynamic_cast<FirstPageReceiver*>(m_follow.get());
    // A page asked with another filter than the feed's (changed meanwhile) is not handed on.
    if (!list || !m_follow->isViewLoaded() || list->firstPageFilter() != m_followsFilter)
        return;
    QList<std::any> rows;
    for (const OVRINGeniusFollowListModelPtr& order : std::as_const(m_follows))
        rows.append(order);
    list->takeFirstPage(rows);
}

// ---- refresh -----------------------------------------------------------------------------

void OVRINHomeViewControllerzqv::ovrin_request() {
    // The placeholders wait for the page: a refresh before it is built keeps the flag.
    if (m_firstFlag && m_built) {
        showSkeleton();
        m_firstFlag = false;
    }
    OVRINDispatchGroupzqv group;
    ovrin_getMenus(group);
    ovrin_requestNotice(group);
    ovrin_requestBanner(group);
    ovrin_requestTransactionMessages(group);
    ovrin_requestFollowList(group);
    ovrin_requestHotTrades(group);
    group.notify(platform::guarded(this, [this] {
        if (m_pagerView)
            ovrin_stopPullDownRefresh(m_pagerView->mainTableView());
        ovrin_handleDataSource();
        hiddenSkeleton();
        showFollowsInFeed();
        if (auto* list = dynamic_cast<OVRINBaseViewControllerzqv*>(m_follow.get()); list && list->isViewLoaded())
            list->hiddenSkeleton();
    }));
}

void OVRINHomeViewControllerzqv::ovrin_getMenus(OVRINDispatchGroupzqv group) {
    group.enter();
    OVRINCommonMenuManagerzqv::sharedManager().request([self = QPointer(this), group]() mutable {
        if (self) {
            self->m_menus = OVRINCommonMenuManagerzqv::sharedManager().indexMenus();
            if (!self->m_menus.isEmpty())
                OVRINCacheManager::sharedManager().set(kHomeMenuCache, self->m_menus);
        }
        group.leave();
    });
}

void OVRINHomeViewControllerzqv::ovrin_requestNotice(OVRINDispatchGroupzqv group) {
    group.enter();
    OVRINHomeNetServicezqv::ovrin_getNoticeListWithModelClass<OVRINHomeNoticeModelzqv>(
        [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            const auto* list = result.responseDataAs<QList<OVRINHomeNoticeModelzqv>>();
            if (self && result.isSuccess() && list) {
                self->m_notices = *list;
                OVRINCacheManager::sharedManager().set(kHomeNoticeCache, *list);
            }
            group.leave();
        });
}

void OVRINHomeViewControllerzqv::ovrin_requestBanner(OVRINDispatchGroupzqv group) {
    group.enter();
    OVRINCommonNetService::requestBannerWithType<OVRINBannerModelzqv>(
        QStringLiteral("INDEX"), [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            const auto* list = result.responseDataAs<QList<OVRINBannerModelzqv>>();
            if (self && result.isSuccess() && list) {
                self->m_banners = *list;
                OVRINCacheManager::sharedManager().set(kHomeBannerCache, *list);
            }
            group.leave();
        });
}

void OVRINHomeViewControllerzqv::ovrin_requestTransactionMessages(OVRINDispatchGroupzqv group) {
    group.enter();
    // The home page shows the first page of deals; the deals page pages through the rest.
    OVRINCommonNetService::profitPostList<OVRINProfitPostModelzqv>(
        1, kPostPageSize, [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            const auto* list = result.responseDataAs<QList<OVRINProfitPostModelzqv>>();
            if (self && result.isSuccess() && list) {
                self->m_profits = *list;
                OVRINCacheManager::sharedManager().set(kHomeProfitPostCache, *list);
            }
            group.leave();
        });
}

void OVRINHomeViewControllerzqv::ovrin_requestFollowList(OVRINDispatchGroupzqv group) {
    group.enter();
    // The feed's first page is asked with the feed's own filter (every category by score
    // until the user picks another), so that it is filtered as the feed's later pages are.
    // Only that unfiltered page is kept for the next start, which opens unfiltered.
    const auto* list = dynamic_cast<const FirstPageReceiver*>(m_follow.get());
    const QVariantMap filter = list ? list->firstPageFilter() : QVariantMap();
    const QString category = filter.value(QStringLiteral("category")).toString();
    const QString order = filter.value(QStringLiteral("orderCondition"), QStringLiteral("SCORE")).toString();
    OVRINGeniusNetServicezqv::followListWithModelClass(
        OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(), category, order, 1, kFeedPageSize,
        [self = QPointer(this), group, filter](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINGeniusFollowListModelPtr>>();
                self->m_follows = list ? *list : QList<OVRINGeniusFollowListModelPtr>();
                self->m_followsFilter = filter;
                if (filter.isEmpty())
                    OVRINCacheManager::sharedManager().set(kHomeFollowListCache, self->m_follows);
            }
            group.leave();
        });
}

void OVRINHomeViewControllerzqv::ovrin_requestHotTrades(OVRINDispatchGroupzqv group) {
    group.enter();
    OVRINIntelligenceNetServicezqv::getHotTradeWithOpenTradeSentiment<OVRINHotTradeSymbolModelPtr>(
        false, [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINHotTradeSymbolModelPtr>>();
                self->m_hotTrades = list ? *list : QList<OVRINHotTradeSymbolModelPtr>();
                OVRINCacheManager::sharedManager().set(kHomeHotTradesCache, self->m_hotTrades);
            }
            group.leave();
        });
}

// ---- rows --------------------------------------------------------------------------------

QList<OVRINHomeViewControllerzqv::RowType> OVRINHomeViewControllerzqv::rowTypes() const {
    QList<RowType> rows;
    for (const OVRINRowItemzqv& item : m_dataSourceArray)
        rows.append(item.kind<RowType>());
    return rows;
}

int OVRINHomeViewControllerzqv::headerHeight(const QList<RowType>& rows, qsizetype menuCount) {
    int height = 0;
    for (RowType row : rows) {
        switch (row) {
        case RowType::Notice:
            height += int(OVRINHomeNoticeTableViewCellzqv::rowHeight()) + kRowGap;
            break;
        case RowType::Function:
            height += OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(menuCount);
            break;
        case RowType::Activity:
            height += int(OVRINHomeActivityCellzqv::rowHeight()) + kRowGap;
            break;
        case RowType::Transcation:
            height += int(OVRINHomeTranscationTableViewCellzqv::rowHeight());
            break;
        case RowType::HotTrades:
            height += int(OVRINHomeHotTradeCell::rowHeight());
            break;
        }
    }
    return height;
}

void OVRINHomeViewControllerzqv::ovrin_handleDataSource() {
    m_dataSourceArray.clear();
    if (!m_notices.isEmpty())
        m_dataSourceArray.append(OVRINRowItemzqv(RowType::Notice, cellID<OVRINHomeNoticeTableViewCellzqv>()));
    m_dataSourceArray.append(OVRINRowItemzqv(RowType::Function, cellID<OVRINHomeFunctionCellzqv>()));
    m_dataSourceArray.append(OVRINRowItemzqv(RowType::Activity, cellID<OVRINHomeActivityCellzqv>()));
    if (!m_profits.isEmpty())
        m_dataSourceArray.append(OVRINRowItemzqv(RowType::Transcation, cellID<OVRINHomeTranscationTableViewCellzqv>()));
    if (!m_hotTrades.isEmpty())
        m_dataSourceArray.append(OVRINRowItemzqv(RowType::HotTrades, cellID<OVRINHomeHotTradeCell>()));
    if (!m_topTableView)
        return;
    const int height = headerHeight(rowTypes(), m_menus.size());
    m_topTableView->setGeometry(0, 0, int(qj_shorterSide()), height);
    m_topTableView->reloadData();
    if (m_pagerView)
        m_pagerView->reloadData();
}

OVRINHomeViewControllerzqv::RowType OVRINHomeViewControllerzqv::rowTypeAt(int section) const {
    return m_dataSourceArray.at(section).kind<RowType>();
}

int OVRINHomeViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_dataSourceArray.size()); }

int OVRINHomeViewControllerzqv::numberOfRows(platform::TableView&, int) { return 1; }

double OVRINHomeViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    switch (rowTypeAt(path.section)) {
    case RowType::Notice:
        return OVRINHomeNoticeTableViewCellzqv::rowHeight();
    case RowType::Function:
        return OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(m_menus.size());
    case RowType::Activity:
        return OVRINHomeActivityCellzqv::rowHeight();
    case RowType::Transcation:
        return OVRINHomeTranscationTableViewCellzqv::rowHeight();
    case RowType::HotTrades:
        return OVRINHomeHotTradeCell::rowHeight();
    }
    return 0;
}

double OVRINHomeViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return rowTypeAt(section) == RowType::Activity && m_notices.isEmpty() ? kRowGap : 0;
}

QWidget* OVRINHomeViewControllerzqv::viewForFooter(platform::TableView&, int) {
    auto* footer = new platform::View;
    footer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    return footer;
}

platform::TableViewCell* OVRINHomeViewControllerzqv::cellForRow(platform::TableView& table,
                                                                const platform::IndexPath& path) {
    const OVRINRowItemzqv& item = m_dataSourceArray.at(path.section);
    platform::TableViewCell* cell = table.dequeueReusableCell(item.cellClassName, path);
    switch (item.kind<RowType>()) {
    case RowType::Notice:
        if (auto* notice = qobject_cast<OVRINHomeNoticeTableViewCellzqv*>(cell)) {
            notice->setNotices(m_notices);
            m_noticeCell = notice;
        }
        break;
    case RowType::Function:
        if (auto* grid = qobject_cast<OVRINHomeFunctionCellzqv*>(cell))
            grid->setDatas(m_menus);
        break;
    case RowType::Activity:
        if (auto* strip = qobject_cast<OVRINHomeActivityCellzqv*>(cell))
            strip->setBanners(m_banners);
        break;
    case RowType::Transcation:
        if (auto* ticker = qobject_cast<OVRINHomeTranscationTableViewCellzqv*>(cell)) {
            ticker->setProfits(m_profits);
            ticker->setBlock(platform::guarded(this, [this](int) {
                if (platform::NavigationController* navigation = navigationController()) {
                    auto deals = std::make_shared<OVRINHomeTranscationViewControllerzqv>();
                    deals->setHidesBottomBarWhenPushed(true);
                    navigation->pushViewController(deals, true);
                }
            }));
            m_transcationCell = ticker;
        }
        break;
    case RowType::HotTrades:
        if (auto* hot = qobject_cast<OVRINHomeHotTradeCell*>(cell))
            hot->setDatas(m_hotTrades);
        break;
    }
    return cell;
}

void OVRINHomeViewControllerzqv::showSkeleton() {
    if (m_topTableView)
        SkeletonPlaceholder::show(m_topTableView);
    if (auto* list = dynamic_cast<OVRINBaseViewControllerzqv*>(m_follow.get()); list && list->isViewLoaded())
        list->showSkeleton();
}

void OVRINHomeViewControllerzqv::hiddenSkeleton() {
    if (m_topTableView)
        SkeletonPlaceholder::hide(m_topTableView);
}

void OVRINHomeViewControllerzqv::ovrin_scrollToCopyMasterTop() {
    if (m_pagerView && m_topTableView)
        m_pagerView->mainTableView()->setContentOffset(QPointF(0, m_topTableView->height()), false);
}

// ---- pager -------------------------------------------------------------------------------

QWidget* OVRINHomeViewControllerzqv::tableHeaderViewInPagerView(PagerView&) { return m_topTableView; }

double OVRINHomeViewControllerzqv::tableHeaderViewHeightInPagerView(PagerView&) {
    return m_topTableView ? m_topTableView->height() : 0;
}

QWidget* OVRINHomeViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* pinned = new platform::View;
    pinned->setObjectName(QStringLiteral("homeFeedTitle"));
    pinned->setBackgroundColor(theme.backgroundColor);
    pinned->setGeometry(0, 0, int(qj_shorterSide()), kPinnedHeight);
    auto* inner = new platform::View(pinned);
    inner->setBackgroundColor(theme.backgroundColor);
    ovrin_makeLayouts(inner, [pinned](platform::ConstraintMaker& make) { make.edges().equalTo(pinned); });
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")),
                                            platform::Fonts::bold(kPinnedTitleFont), theme.titleColor,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(inner, title);
    ovrin_makeLayouts(title, [inner](platform::ConstraintMaker& make) {
        make.left().equalTo(inner).offset(kPinnedTitleLeft);
        make.top().equalTo(inner).offset(kPinnedTitleTop);
        make.height().equalTo(kPinnedTitleHeight);
    });
    return pinned;
}

double OVRINHomeViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return kPinnedHeight; }

int OVRINHomeViewControllerzqv::numberOfListsInPagerView(PagerView&) { return int(m_childArray.size()); }

PagerViewListViewDelegate* OVRINHomeViewControllerzqv::initListAtIndex(PagerView&, int index) {
    const platform::ViewController::Ptr page = m_childArray.value(index);
    auto* list = dynamic_cast<PagerViewListViewDelegate*>(page.get());
    if (!list)
        return nullptr;
    if (page->parentViewController() != this) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return list;
}

bool OVRINHomeViewControllerzqv::gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                                                     platform::GestureRecognizer& other) {
    if (m_pagerView) {
        const auto pages = m_pagerView->validListDict();
        for (PagerViewListViewDelegate* page : pages) {
            const platform::ScrollView* nested = page->ovrin_nestContentScrollView();
            if (nested && (nested == gesture.view() || nested == other.view()))
                return false;
        }
    }
    return qobject_cast<platform::PanGestureRecognizer*>(&gesture) && qobject_cast<platform::PanGestureRecognizer*>(&other);
}
