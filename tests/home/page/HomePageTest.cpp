// The Home tab against the back end: its rows from the server and from the first-screen
// caches, the start at the first reachable network, the rows' data and taps, the hot
// symbols' live prices, the profit-post ticker and the recent deals page.

#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/QZRUserManagerDelegate.h"
#include "home/screens/page/OVRINHomeViewControllerzqv.h"
#include "home/screens/page/OVRINTranscationTableViewCellzqv.h"
#include "home/core/queue/OVRINHomeAlertManagerzqv.h"
#include "home/screens/rows/HomeTickerView.h"
#include "home/screens/rows/OVRINHomeActivityCellzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/rows/OVRINHomeFunctionCellzqv.h"
#include "home/screens/rows/OVRINHomeFunctionViewzqv.h"
#include "home/screens/rows/OVRINHomeHotTradeCell.h"
#include "home/screens/rows/OVRINHomeHotTradeSymbolCell.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "home/screens/rows/OVRINHomeNoticeTableViewCellzqv.h"
#include "home/screens/rows/OVRINHomeTranscationTableViewCellzqv.h"
#include "home/core/service/HomeCaches.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Reachability.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/StarRatingView.h"
#include "tests/genius/GeniusTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/pager/PagerView.h"

#include <QDateTime>

namespace {

using RowType = OVRINHomeViewControllerzqv::RowType;

class HomePage : public geniustest::GeniusScreenSuite {
protected:
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        ovrin_registerHomeClasses();
        OVRINHomeAlertManagerzqv::resetSharedManager();
        // The pop-ups of the start have tests of their own.
        HomeAlertPresenter::install(nullptr);
        // A new menu manager holds no menu from an earlier test, so the grid has to come from the
        // back end or the caches.
        OVRINCommonMenuManagerzqv::replaceSharedManager();
    }
    void TearDown() override {
        // The simulated network state belongs to a shared object; left in place, an offline test
        // would take the network from the next one.
        platform::Reachability::shared().clearSimulation();
        // The page is let go before the base fixture's teardown, so this pointer does not keep it
        // alive past that.
        home.reset();
        GeniusScreenSuite::TearDown();
    }
    // The home page as the root of the window's navigation stack.
    std::shared_ptr<OVRINHomeViewControllerzqv> showHome() {
        auto page = std::make_shared<OVRINHomeViewControllerzqv>();
        // Replaces the whole stack instead of pushing, so the page is the root and later tests can
        // count the pushed pages from one.
        nav->setViewControllers({page}, false);
        settleScreens();
        return page;
    }
    // A start with the network fills the caches; then the page goes, and what the caches
    // and the menu manager held in memory with it, as at the next launch.
    void fillTheCachesAndLeave() {
        home = showHome();
        // The caches are complete only when each source has answered. Leaving earlier would make
        // the next start begin with a partial set.
        ASSERT_TRUE(testing_support::spinUntil([&] { return filled(*home); }, 20000));
        home.reset();
        // Resetting `home` drops only the test's own pointer. The navigation stack holds the page
        // as well, so a plain controller has to take its place there.
        nav->setViewControllers({std::make_shared<platform::ViewController>()}, false);
        settleScreens();
        // Without this the next page could read values still held in memory, and the test would
        // not show that they were stored.
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINCommonMenuManagerzqv::replaceSharedManager();
    }
    // True when all six sources have delivered something and the five rows exist. The followed
    // orders are the sixth source but have no row in this block: they fill the feed below it.
    static bool filled(const OVRINHomeViewControllerzqv& page) {
        return !page.notices().isEmpty() && !page.banners().isEmpty() && !page.menus().isEmpty() &&
               !page.profits().isEmpty() && !page.hotTrades().isEmpty() && !page.follows().isEmpty() &&
               page.rowTypes().size() == 5;
    }
    // Returns the first visible row of the wanted type, or null when there is none. The page must
    // be built already, since topTableView is null before that; the callers that poll test
    // `filled` first for this reason.
    template <class Cell>
    static Cell* rowOf(OVRINHomeViewControllerzqv& page) {
        for (platform::TableViewCell* cell : page.topTableView()->visibleCells())
            if (auto* found = qobject_cast<Cell*>(cell))
                return found;
        return nullptr;
    }
    // Bid and ask start out equal. `yc` is the previous close that the change is measured against,
    // so a bid above it counts as a rise and one below it as a fall.
    static OVRINHotTradeSymbolModelPtr hotSymbol(const QString& code, const QString& bid, const QString& yc, qint64 heat) {
        auto symbol = std::make_shared<OVRINHotTradeSymbolModel>();
        symbol->symbolCode = code;
        symbol->desc = code + QStringLiteral(" desc");
        symbol->bid = bid;
        symbol->ask = bid;
        symbol->yc = yc;
        symbol->priceScale = 5;
        symbol->hotLevel = heat;
        return symbol;
    }
    // Direction and profit are parameters because the tests vary them, down to empty strings; the
    // other fields are fixed so that whole label texts can be compared.
    static OVRINProfitPostModelzqv post(const QString& direction, const QString& profit) {
        OVRINProfitPostModelzqv model;
        model.nickname = QStringLiteral("Mia");
        model.symbol = QStringLiteral("EURUSD");
        model.openDirection = direction;
        model.volume = QStringLiteral("0.10");
        model.openPrice = QStringLiteral("1.08000");
        model.closePrice = QStringLiteral("1.09000");
        model.profit = profit;
        // Three hours back in milliseconds, 3 * 3600 * 1000 = 10,800,000, taken from the
        // platform's clock. The deal cell's test expects the text for 3 hours from it.
        model.closeTime = QString::number(platform::Clock::nowMs() - 3 * 3600 * 1000);
        return model;
    }

    std::shared_ptr<OVRINHomeViewControllerzqv> home;
};

namespace {
// Counts the session's reports that its unread counters were looked up again.
class UnreadReports : public QObject, public QZRUserManagerDelegate {
public:
    int reports = 0;
    // Counts reports whether or not the number of messages changed, so tests wait for a higher
    // count and not for a particular value.
    void ovrin_userManagerOnUnReadMessageCountChanged() override { ++reports; }
};
} // namespace

TEST_F(HomePage, TheMessageIconCarriesADotWhileAMessageWaitsUnread) {
    const QString userId = signInTrader();
    UnreadReports unread;
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    // Registered before the page appears, so that the report of the page's first look-up is
    // counted too.
    session.addDelegate(&unread);
    auto page = showHome();
    ASSERT_TRUE(page->messageDot());
    // The dot could be hidden merely because nothing was looked up yet. Waiting for a report makes
    // the check below mean that the answer was "nothing unread".
    waitFor([&] { return unread.reports > 0; }, "the unread check of the page's appearance");
    EXPECT_TRUE(page->messageDot()->isHidden()) << "a new user has nothing unread";

    sandbox().control("POST", "message/add",
                      {{"userId", userId}, {"type", "SYSTEM"}, {"title", "Account verified"}, {"content", "You may now deposit."}});
    // The look-up every appearance of the page starts. One still running from before the
    // message answers without it (a check asked meanwhile joins it); the next one sees it.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        // Read anew in every round, so the inner wait ends on a report that came after this round
        // began and not on an older one.
        const int before = unread.reports;
        session.ovrin_checkHasUnReadMessageAndNotice();
        waitFor([&] { return unread.reports > before; }, "the next unread check");
        return !page->messageDot()->isHidden();
    })) << "a message waits unread";
    render(QStringLiteral("home-message-dot.png"));
    // The delegate is a local variable while the session is shared and outlives the test, so it
    // has to be taken off before it goes out of scope.
    session.removeDelegate(&unread);
}

// Checks the height as a plain calculation, without a page. The grid takes 100 for each started
// line of four entries, the activities 205 plus a gap of 8, and the other rows fixed amounts.
TEST_F(HomePage, TheHeaderBlockAddsUpItsRowsWithTheGapsOfNoticesAndActivities) {
    struct Case {
        QList<RowType> rows;
        qsizetype menus;
        int height;
    };
    // Five entries start a second line: 200 + 213 = 413. Nine start a third: 300 + 213 = 513. With
    // all five rows and eight entries the sum is 44 + 200 + 213 + 32 + 263 = 752. No entries at
    // all still take one line.
    const Case cases[] = {
        {{RowType::Function, RowType::Activity}, 0, 100 + 205 + 8},
        {{RowType::Function, RowType::Activity}, 4, 100 + 213},
        {{RowType::Function, RowType::Activity}, 5, 200 + 213},
        {{RowType::Function, RowType::Activity}, 9, 300 + 213},
        {{RowType::Notice, RowType::Function, RowType::Activity}, 6, 44 + 200 + 213},
        {{RowType::Notice, RowType::Function, RowType::Activity, RowType::Transcation, RowType::HotTrades}, 8,
         44 + 200 + 213 + 32 + 263},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINHomeViewControllerzqv::headerHeight(c.rows, c.menus), c.height) << c.menus;
    EXPECT_EQ(OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(0), 100);
    EXPECT_EQ(OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(1), 100);
    // Eight entries fill two lines exactly and must not open a third, which a plain "count / 4 +
    // 1" would do.
    EXPECT_EQ(OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(8), 200);
}

TEST_F(HomePage, TheTabFillsEverySectionFromTheBackEndAndKeepsThemForTheNextStart) {
    home = showHome();
    // Every source answered and the rows were drawn from them.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // Data that has arrived is not yet drawn, so the wait also asks for one grid view per menu
        // entry. Testing `filled` first keeps rowOf away from a page that is not built.
        const auto* grid = filled(*home) ? rowOf<OVRINHomeFunctionCellzqv>(*home) : nullptr;
        return grid && grid->functionViews().size() == home->menus().size();
    }, 20000));
    settleScreens();
    EXPECT_EQ(home->rowTypes(), (QList<RowType>{RowType::Notice, RowType::Function, RowType::Activity,
                                                RowType::Transcation, RowType::HotTrades}));
    // Ties the table's real height to the calculation tested on its own above, using the menu
    // count the server sent.
    EXPECT_EQ(home->topTableView()->height(),
              OVRINHomeViewControllerzqv::headerHeight(home->rowTypes(), home->menus().size()));
    // The notice ticker, the grid of the server's menu, the banners, the posts and the hot symbols.
    auto* notice = rowOf<OVRINHomeNoticeTableViewCellzqv>(*home);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(showsText(home->notices().first().title));
    auto* grid = rowOf<OVRINHomeFunctionCellzqv>(*home);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->functionViews().size(), home->menus().size());
    EXPECT_TRUE(showsText(home->menus().first().menuName));
    auto* activities = rowOf<OVRINHomeActivityCellzqv>(*home);
    ASSERT_TRUE(activities);
    // At most three activities are on screen at once; with fewer banners there are only as many
    // cells as banners.
    EXPECT_EQ(activities->collection()->visibleCells().size(), std::min<qsizetype>(3, home->banners().size()));
    EXPECT_TRUE(showsText(QStringLiteral("Popular activities")));
    EXPECT_TRUE(showsText(QStringLiteral("Hot trades")));
    EXPECT_TRUE(showsText(QStringLiteral("Copy trading")) || showsText(NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin"))));
    auto* hot = rowOf<OVRINHomeHotTradeCell>(*home);
    ASSERT_TRUE(hot);
    EXPECT_TRUE(showsText(home->hotTrades().first()->symbolCode));
    // A symbol's name keeps its descenders: its label is as tall as the font's line.
    const QList<OVRINHomeHotTradeSymbolCell*> symbols = hot->findChildren<OVRINHomeHotTradeSymbolCell*>();
    ASSERT_FALSE(symbols.isEmpty());
    for (OVRINHomeHotTradeSymbolCell* symbol : symbols) {
        EXPECT_GE(symbol->descLabel()->height(), QFontMetrics(symbol->descLabel()->font()).height());
        // Each hears the ticks of the symbol it shows, and only those.
        if (symbol->model())
            EXPECT_EQ(OVRINQuotationSocketzqv::sharedInstance().followedSymbol(symbol), symbol->model()->symbolCode);
    }
    // The feed under the pinned title shows the first page.
    auto* feed = dynamic_cast<OVRINBaseTableViewControllerzqv*>(home->follow());
    ASSERT_TRUE(feed);
    // The feed has no loading of its own to wait for here: it already holds the page of orders
    // that Home received.
    EXPECT_EQ(feed->dataSourceArray().size(), home->follows().size());
    // The rows start below the navigation bar; every menu title shows whole, inside its entry.
    platform::NavigationBar* bar = nav->navigationBar();
    // Both points are mapped to window coordinates first, because the row and the bar have
    // different parents. The row's top may touch the bar's lower edge but not lie above it.
    EXPECT_GE(notice->mapTo(notice->window(), QPoint()).y(), bar->mapTo(bar->window(), QPoint(0, bar->height())).y());
    for (OVRINHomeFunctionViewzqv* entry : grid->functionViews()) {
        EXPECT_FALSE(entry->titleL()->isTruncated()) << entry->titleL()->text().toStdString();
        // QRect::bottom() names the last row inside the rectangle, so the lowest value allowed in
        // an entry of height 100 is 99.
        EXPECT_LE(entry->titleL()->geometry().bottom(), entry->height() - 1) << entry->titleL()->text().toStdString();
    }
    // The activity pictures arrive from the back end.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        // A cell that is no banner or has no picture yet keeps the wait going, so it ends only
        // when the picture of each visible cell is there.
        for (platform::CollectionViewCell* cell : activities->collection()->visibleCells())
            if (auto* banner = qobject_cast<OVRINHomeActivityCollectionCellzqv*>(cell); !banner || banner->imageView()->image().isNull())
                return false;
        return true;
    }, 10000));
    render(QStringLiteral("home_tab.png"));
    // The rows start at the block's top and fill it.
    const QList<platform::TableViewCell*> shown = home->topTableView()->visibleCells();
    ASSERT_EQ(shown.size(), 5);
    int bottom = 0;
    // The 1 turns QRect's inclusive bottom into the edge below the row, which can be compared with
    // a height.
    for (platform::TableViewCell* cell : shown)
        bottom = std::max(bottom, cell->geometry().bottom() + 1);
    // The rows end 16 above the block's lower edge: for a block 752 high the last row has to end
    // at 736.
    EXPECT_EQ(bottom, home->topTableView()->height() - 16);

    // Every source went to its first-screen cache.
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    // Empties the values held in memory, so the sizes below are read from what was stored.
    caches.dropHeldValues();
    EXPECT_EQ(caches.get(kHomeNoticeCache).size(), home->notices().size());
    EXPECT_EQ(caches.get(kHomeBannerCache).size(), home->banners().size());
    EXPECT_EQ(caches.get(kHomeMenuCache).size(), home->menus().size());
    EXPECT_EQ(caches.get(kHomeProfitPostCache).size(), home->profits().size());
    EXPECT_EQ(caches.get(kHomeHotTradesCache).size(), home->hotTrades().size());
    EXPECT_EQ(caches.get(kHomeFollowListCache).size(), home->follows().size());
    // The ticker's posts are asked for twenty at a time; the last request is the one whose
    // parameters count.
    EXPECT_EQ(requestsTo(QStringLiteral("/front/common/profitPost")).last().value("pageSize").toString(), "20");
    // A parameter that is missing reads as false here too, so the request may leave it out or send
    // false.
    EXPECT_FALSE(requestsTo(QStringLiteral("/market/tradeIntelligence")).last().value("openTradeSentiment").toVariant().toBool());
}

TEST_F(HomePage, CompleteCachesShowAtOnceOfflineAndTheRefreshWaitsForTheNetwork) {
    // A start with the network: the caches fill.
    ASSERT_NO_FATAL_FAILURE(fillTheCachesAndLeave());
    // Clears the server's request log. Otherwise the update request of the first start would still
    // be listed and the offline check below would fail.
    sandbox().control("DELETE", "api/requests");

    // Set before the page is made, because the page looks at the network and the caches when it
    // starts.
    platform::Reachability::shared().simulate(false);
    home = showHome();
    // Checked directly and without a wait: with complete caches the page has to be built by the
    // time showHome returns.
    EXPECT_TRUE(home->isBuilt());
    EXPECT_FALSE(home->firstFlag());
    EXPECT_FALSE(home->banners().isEmpty());
    EXPECT_FALSE(home->follows().isEmpty());
    EXPECT_TRUE(showsText(QStringLiteral("Popular activities")));
    // The start-up pop-up checks wait for the network.
    ASSERT_TRUE(testing_support::answersIn());
    // An empty log means something only after the pause for answers, which gives a request sent
    // too early the time to be listed.
    EXPECT_TRUE(requestsTo(QStringLiteral("/front/common/update")).isEmpty());

    platform::Reachability::shared().simulate(true);
    EXPECT_TRUE(testing_support::spinUntil(
        [&] { return !requestsTo(QStringLiteral("/front/common/update")).isEmpty(); }, 10000));
    // The page's own refresh was held back as well: the notices are asked for again although the
    // cached ones are already on screen.
    EXPECT_FALSE(requestsTo(QStringLiteral("/front/message/notice/index")).isEmpty());
}

TEST_F(HomePage, WhileTheFirstFrameIsAwaitedTheFeedBelowTheRowsIsMadeAfterItAndTheScreenLooksTheSame) {
    // A start with the network: the caches fill.
    ASSERT_NO_FATAL_FAILURE(fillTheCachesAndLeave());

    // The shell's start: a first frame is on its way.
    platform::AppState& app = platform::AppState::shared();
    // The app's state is shared, so this makes sure no first frame has been recorded yet. If one
    // had been, the page would have no reason to put off the feed.
    ASSERT_FALSE(app.hasShownFirstFrame());
    // Has to come before the page is made: the page must find a first frame awaited when it builds
    // its rows, or it would make the feed at once.
    app.awaitFirstFrame();
    // Offline, the rows come from the caches alone, so no late answer can change the screen
    // between the two pictures compared below.
    platform::Reachability::shared().simulate(false);
    // As in the app: the first tab's root above the tab bar, the bar opaque.
    home = std::make_shared<OVRINHomeViewControllerzqv>();
    // Replaces the fixture's navigation controller, so `nav` means the one inside the tab bar from
    // here on.
    nav = std::make_shared<platform::NavigationController>(home);
    auto tabs = std::make_shared<platform::TabBarController>();
    tabs->setViewControllers({nav});
    tabs->tabBar()->setTranslucent(false);
    showRoot(tabs);
    ASSERT_TRUE(home->isBuilt());
    ASSERT_TRUE(home->follow());
    // Every row of the first screen is there; the feed below them is not made yet.
    EXPECT_EQ(home->rowTypes().size(), 5);
    EXPECT_TRUE(rowOf<OVRINHomeHotTradeCell>(*home));
    // The feed's controller exists already, but the pager has no list, the controller has not
    // loaded its view and the pinned title is missing. Together these show that the work was put
    // off and not merely hidden.
    EXPECT_TRUE(home->pagerView()->validListDict().isEmpty());
    EXPECT_FALSE(home->follow()->isViewLoaded());
    EXPECT_FALSE(home->view()->findChild<QWidget*>(QStringLiteral("homeFeedTitle")));
    render(QStringLiteral("home_first_screen.png"));
    // The foot of the screen, from the hot trades down, where the feed would come in (its
    // pictures come from nowhere else than the app's own files).
    auto* hot = rowOf<OVRINHomeHotTradeCell>(*home);
    ASSERT_TRUE(hot);
    const int hotTop = hot->mapTo(window.get(), QPoint()).y();
    // If the hot trades began below the window, the cut-out would have no height and comparing the
    // two pictures would prove nothing.
    ASSERT_LT(hotTop, window->height());
    auto foot = [&] {
        // Drawn at scale 1, so that picture rows equal window coordinates and hotTop can be used
        // for the cut without converting.
        const QImage shot = platform::ScreenRender::render(window.get(), 1.0);
        return shot.copy(0, hotTop, shot.width(), shot.height() - hotTop);
    };
    const QImage before = foot();

    // This signal lets the page make the feed. Nothing else changes between the pictures: the
    // network stays off and nobody scrolls.
    app.firstFrameShown();
    auto* feed = dynamic_cast<OVRINBaseTableViewControllerzqv*>(home->follow());
    ASSERT_TRUE(feed);
    // Waits for the rows as well as the view, because a loaded but empty feed could not show
    // whether its content spills into the first screen.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return feed->isViewLoaded() && feed->dataSourceArray().size() == home->follows().size();
    }, 5000));
    EXPECT_EQ(home->pagerView()->validListDict().size(), 1);
    settleScreens();
    // Checks the position on its own, since both pictures are cut at the old hotTop; a shifted row
    // is easier to tell from this failure than from two unequal images.
    EXPECT_EQ(hot->mapTo(window.get(), QPoint()).y(), hotTop);
    EXPECT_EQ(foot(), before) << "the feed lies below the first screen";
    // Scrolled down to it, the feed shows under its pinned title.
    home->ovrin_scrollToCopyMasterTop();
    settleScreens();
    EXPECT_TRUE(home->view()->findChild<QWidget*>(QStringLiteral("homeFeedTitle")));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin"))));
    // A table made but not yet put into the pager would have another window, so this shows that
    // the feed is part of the visible page.
    EXPECT_EQ(feed->tableView()->window(), window.get());
    EXPECT_FALSE(feed->tableView()->visibleCells().isEmpty());
}

TEST_F(HomePage, WithoutCachesThePageStaysBlankUntilTheNetworkThenFills) {
    platform::Reachability::shared().simulate(false);
    home = showHome();
    // Gives the page time in which it could wrongly build itself before the checks that it is
    // still blank.
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_FALSE(home->isBuilt());
    EXPECT_TRUE(home->firstFlag());
    // Until the page is built there is no table at all, so code that may run this early has to
    // expect a null pointer here.
    EXPECT_FALSE(home->topTableView());
    platform::Reachability::shared().simulate(true);
    // Building needs only the network, filling needs the answers of all sources; the two are
    // waited for separately, the second with more time.
    ASSERT_TRUE(testing_support::spinUntil([&] { return home->isBuilt(); }, 5000));
    EXPECT_FALSE(home->firstFlag());
    EXPECT_TRUE(testing_support::spinUntil([&] { return filled(*home); }, 20000));
}

TEST_F(HomePage, ANoticeOpensItsLinkAndOneWithoutALinkDoesNothing) {
    home = showHome();
    ASSERT_TRUE(testing_support::spinUntil([&] { return filled(*home); }, 20000));
    settleScreens();
    auto* notice = rowOf<OVRINHomeNoticeTableViewCellzqv>(*home);
    ASSERT_TRUE(notice);
    OVRINHomeNoticeModelzqv plain;
    plain.title = QStringLiteral("Without a link");
    OVRINHomeNoticeModelzqv linked;
    linked.title = QStringLiteral("Recent deals");
    linked.link = QStringLiteral("ovrin://qvx/app/master/follow");
    // The test sets its own two notices, so the result does not depend on which of the server's
    // notices carry links.
    notice->setNotices({plain, linked});
    const auto before = nav->viewControllers().size();
    notice->selectNoticeAt(0);
    settleScreens();
    // Compared after the screens have settled, so a page pushed with a delay would be counted too.
    EXPECT_EQ(nav->viewControllers().size(), before);
    notice->selectNoticeAt(1);
    // The link has to go through the router to a real page; one more controller on the stack is
    // the proof.
    EXPECT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == before + 1; }, 5000));
}

// Two quick taps on a grid entry open its page once: the second lands while the first
// page is coming in.
TEST_F(HomePage, ADoubleTapOnAGridEntryOpensItsPageOnce) {
    // The calendar's area is not part of these tests: a plain page stands in for its screen.
    OVRINRouterzqv::registerClass<platform::ViewController>(QStringLiteral("OVRINFinancialCalendarViewControllerzqv"));
    home = showHome();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const auto* grid = filled(*home) ? rowOf<OVRINHomeFunctionCellzqv>(*home) : nullptr;
        return grid && grid->functionViews().size() == home->menus().size();
    }, 20000));
    settleScreens();
    OVRINHomeFunctionViewzqv* entry = nullptr;
    for (OVRINHomeFunctionViewzqv* view : rowOf<OVRINHomeFunctionCellzqv>(*home)->functionViews())
        if (view->titleL()->text() == QLatin1String("Calendar"))
            entry = view;
    // The entry is looked up by its title in the server's menu, so its place in the grid does not
    // matter, but the title has to be there.
    ASSERT_TRUE(entry);
    // Without animation the first page would be in place at once, and the second tap would not
    // land during a transition, which is the case tested here.
    platform::Animations::setEnabled(true);
    driver->tap(entry);
    driver->tap(entry);
    // Asks for more than one page and not for exactly two, so that a page opened twice ends the
    // wait and is reported by the count below instead of by a timeout.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning() && nav->viewControllers().size() > 1; }, 5000));
    settleScreens();
    // A second push would bring a transition of its own; waiting again lets it finish before the
    // pages are counted.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !nav->isTransitioning(); }, 5000));
    platform::Animations::setEnabled(false);
    EXPECT_EQ(nav->viewControllers().size(), 2) << "the page opened twice";
    nav->popToRootViewController(false);
    settleScreens();
}

TEST_F(HomePage, TheFunctionGridPlacesFourALineAndReplacesEveryEarlierEntry) {
    auto* grid = OVRINBaseTableViewCellzqv::make<OVRINHomeFunctionCellzqv>();
    // The cell is made without a parent, so the test owns it and frees it at the end of the scope.
    std::unique_ptr<OVRINHomeFunctionCellzqv> owner(grid);
    QList<OVRINCommonMenuModelzqv> six;
    for (int i = 0; i < 6; ++i) {
        OVRINCommonMenuModelzqv entry;
        entry.menuName = QStringLiteral("Entry %1").arg(i + 1);
        six.append(entry);
    }
    grid->setDatas(six);
    settleScreens();
    QList<OVRINHomeFunctionViewzqv*> views = grid->functionViews();
    ASSERT_EQ(views.size(), 6);
    // A quarter of the screen's shorter side, cut to whole pixels: 390 / 4 = 97.5 would give
    // columns of 97.
    const int column = int(qj_shorterSide() / 4);
    // The views come in no promised order, so they are sorted by line and then from left to right.
    // Index 4 is then the fifth entry, the first of the second line, at (0, 100).
    std::sort(views.begin(), views.end(), [](auto* a, auto* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    EXPECT_EQ(views.at(4)->geometry(), QRect(0, 100, column, 100));
    EXPECT_EQ(views.at(5)->geometry(), QRect(column, 100, column, 100));
    grid->setDatas({});
    settleScreens();
    EXPECT_TRUE(grid->functionViews().isEmpty());
    // Looks at the cell's direct children and not at its own list, so a view that was forgotten
    // but not removed would be found.
    EXPECT_TRUE(grid->contentView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

TEST_F(HomePage, HotSymbolsPageByThreeAndFollowTheirOwnTicksOnly) {
    auto* section = OVRINBaseTableViewCellzqv::make<OVRINHomeHotTradeCell>();
    std::unique_ptr<OVRINHomeHotTradeCell> owner(section);
    section->resize(390, 263);
    QList<OVRINHotTradeSymbolModelPtr> symbols;
    for (int i = 0; i < 7; ++i)
        symbols.append(hotSymbol(QStringLiteral("SYM%1").arg(i), QStringLiteral("1.10000"), QStringLiteral("1.00000"), i % 4));
    section->setDatas(symbols);
    // Seven symbols at three a page make pages of 3, 3 and 1, so the last page holds only SYM6.
    EXPECT_EQ(section->pageCount(), 3);
    EXPECT_EQ(section->pageDatas(0).size(), 3);
    EXPECT_EQ(section->pageDatas(2).size(), 1);
    EXPECT_EQ(section->pageDatas(2).first()->symbolCode, "SYM6");
    section->setDatas({});
    // An empty list gives no page at all, not one blank page, and takes the earlier seven symbols
    // away.
    EXPECT_EQ(section->pageCount(), 0);

    auto* line = OVRINBaseTableViewCellzqv::make<OVRINHomeHotTradeSymbolCell>();
    std::unique_ptr<OVRINHomeHotTradeSymbolCell> lineOwner(line);
    const OVRINHotTradeSymbolModelPtr euro = hotSymbol(QStringLiteral("EURUSD"), QStringLiteral("1.10000"),
                                                       QStringLiteral("1.10000"), 2);
    // The line and the test share this record through the pointer, which is how the test can later
    // see the tick's price in `euro`.
    line->setModel(euro);
    EXPECT_EQ(line->priceLabel()->text(), "1.10000");
    // A heat of 2 lights two stars; the value is a floating-point number and is therefore compared
    // with a tolerance.
    EXPECT_NEAR(line->ratingView()->litStars(), 2.0, 1e-9);
    // Unchanged against the previous close: the title colour.
    EXPECT_EQ(line->volatilityLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);

    OVRINLatestQuotationModelzqv other;
    other.s = QStringLiteral("GBPUSD");
    other.a = QStringLiteral("1.30010");
    other.b = QStringLiteral("1.30000");
    // The tick is handed to the line directly, past the socket's choice of receivers, so the line
    // itself has to compare the symbol and ignore GBPUSD.
    line->ovrin_socket_onReceivedLatestQuotation(other);
    EXPECT_EQ(line->priceLabel()->text(), "1.10000");

    OVRINLatestQuotationModelzqv tick;
    tick.s = QStringLiteral("EURUSD");
    tick.a = QStringLiteral("1.12010");
    tick.b = QStringLiteral("1.12000");
    line->ovrin_socket_onReceivedLatestQuotation(tick);
    // The label shows the bid 1.12000 and not the ask 1.12010, which is why the two differ in the
    // tick.
    EXPECT_EQ(line->priceLabel()->text(), "1.12000");
    // The shared record took the tick, and the change turned to the rise colour.
    EXPECT_EQ(euro->bid, "1.12000");
    EXPECT_EQ(line->volatilityLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    EXPECT_EQ(line->volatilityLabel()->text(), euro->u_amplitude());

    tick.b = QStringLiteral("1.09000");
    line->ovrin_socket_onReceivedLatestQuotation(tick);
    // The bid 1.09000 lies below the previous close 1.10000, so the change is negative and the
    // colour turns from rise to fall.
    EXPECT_EQ(line->volatilityLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
}

TEST_F(HomePage, TheProfitTickerWritesSideSymbolLotsAndSignedProfitAndOpensTheRecentDeals) {
    auto* ticker = OVRINBaseTableViewCellzqv::make<OVRINHomeTranscationTableViewCellzqv>();
    std::unique_ptr<OVRINHomeTranscationTableViewCellzqv> owner(ticker);
    ticker->resize(390, 32);
    // The posts cover a gain, a loss and a post with neither side nor profit, in the order in
    // which the ticker is stepped through below.
    ticker->setProfits({post(QStringLiteral("BUY"), QStringLiteral("1234.5")), post(QStringLiteral("SELL"), QStringLiteral("-3")),
                        post(QString(), QString())});
    settleScreens();
    HomeTickerView* cycle = ticker->cycle();
    ASSERT_EQ(cycle->pageCount(), 3);
    // Fetches the page again on each call, since the ticker may show another view after a scroll
    // and a kept pointer could be out of date.
    auto page = [&] { return qobject_cast<OVRINHomeTranscationCollectionViewCellzqv*>(cycle->currentPage()); };
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->contentLabel()->text(), "Buy EURUSD 0.10 lots");
    // 1234.5 gets a plus sign, a thousands separator and two decimals; the loss of -3 further down
    // keeps its minus and becomes -3.00.
    EXPECT_EQ(page()->amountL()->text(), "+1,234.50 USD");
    cycle->scrollToNextPage();
    settleScreens();
    EXPECT_EQ(cycle->currentIndex(), 1);
    EXPECT_EQ(page()->contentLabel()->text(), "Sell EURUSD 0.10 lots");
    EXPECT_EQ(page()->amountL()->text(), "-3.00 USD");
    cycle->scrollToNextPage();
    settleScreens();
    // An empty side is written as Sell, and an empty profit as two dashes without a sign or
    // currency.
    EXPECT_EQ(page()->contentLabel()->text(), "Sell EURUSD 0.10 lots");
    EXPECT_EQ(page()->amountL()->text(), "--");
    cycle->scrollToNextPage();
    settleScreens();
    // From the last page, index 2, the next step leads back to the first.
    EXPECT_EQ(cycle->currentIndex(), 0);
    // An empty list leaves the ticker as it was.
    ticker->setProfits({});
    EXPECT_EQ(cycle->pageCount(), 3);

    // On the page: a tap on the ticker opens the recent deals page over the tab.
    home = showHome();
    ASSERT_TRUE(testing_support::spinUntil([&] { return filled(*home); }, 20000));
    settleScreens();
    auto* row = rowOf<OVRINHomeTranscationTableViewCellzqv>(*home);
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->profits().isEmpty());
    // Taken before the tap, while the ticker's index still tells which deal is on show.
    const OVRINProfitPostModelzqv shown = row->profits().value(row->cycle()->currentIndex());
    tap(row->cycle());
    // Read straight after the tap without a wait, so the push has to happen while the tap is
    // handled.
    auto* deals = qobject_cast<OVRINHomeTranscationViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(deals);
    EXPECT_TRUE(deals->hidesBottomBarWhenPushed());
    // The deal the ticker showed is among the recent deals, as the ledger dates it.
    const auto same = [&shown](const OVRINProfitPostModelzqv& post) {
        return post.nickname == shown.nickname && post.symbol == shown.symbol && post.closeTime == shown.closeTime
               && post.profit == shown.profit;
    };
    ASSERT_TRUE(testing_support::spinUntil([&] {
        for (int i = 0; i < int(deals->dataSourceArray().size()); ++i)
            if (same(deals->postAt(i)))
                return true;
        return false;
    })) << "the ticker's deal of " << shown.nickname.toStdString() << " is not among the recent deals";
    const qint64 closed = shown.closeTime.toLongLong();
    EXPECT_LE(closed, QDateTime::currentMSecsSinceEpoch());
    // The closing time is in milliseconds and has to lie within the last 24 hours, 86,400,000 ms,
    // by the system's clock.
    EXPECT_GT(closed, QDateTime::currentMSecsSinceEpoch() - 24LL * 3600 * 1000) << "dated by today's clock";
}

TEST_F(HomePage, ATickerFillsItsPageAgainOnlyForANewPageCountOrSize) {
    QList<int> fills;
    // The ticker gets two functions, one that makes a page view and one that fills it for an
    // index. The second only notes the index, so `fills` is a record of each time a page was
    // filled.
    auto* ticker = new HomeTickerView([] { return new platform::View; },
                                      [&](platform::View*, int index) { fills.append(index); }, nav->view());
    // The size is set before the page count, so the first fill happens once at the final size and
    // no resize adds another.
    ticker->setGeometry(0, 200, 300, 32);
    ticker->show();
    ticker->setPageCount(2);
    // Only the page in sight is filled; the second of the two pages waits for its turn.
    EXPECT_EQ(fills, QList<int>{0});
    // Layouts that keep the page and the size, and an appearance at rest, keep what it shows.
    settleScreens();
    ticker->setNeedsLayout();
    ticker->layoutIfNeeded();
    ticker->adjustWhenViewWillAppear();
    EXPECT_EQ(fills, QList<int>{0});
    // A new size fills the page again, and so does a new list (the count may stay).
    ticker->resize(320, 32);
    settleScreens();
    EXPECT_EQ(fills, (QList<int>{0, 0}));
    // The page view itself has to take the ticker's new size, not just be filled again.
    EXPECT_EQ(ticker->currentPage()->geometry(), QRect(0, 0, 320, 32));
    ticker->setPageCount(2);
    // The count is still 2, yet the page is filled once more: the ticker sees only a number and
    // cannot tell whether the list behind it changed.
    EXPECT_EQ(fills, (QList<int>{0, 0, 0}));
    // Its parent lives on after the test, while the fill function refers to the local `fills`; the
    // ticker therefore has to go first.
    delete ticker;
}

TEST_F(HomePage, RecentDealsPageTwentyAtATimeAndFadeTheirBarIn) {
    auto deals = std::make_shared<OVRINHomeTranscationViewControllerzqv>();
    nav->pushViewController(deals, false);
    settleScreens();
    // Twenty rows are one full page, so reaching exactly that number shows that the first page
    // arrived and no second one was asked for yet.
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->dataSourceArray().size() == 20; }, 10000));
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/front/common/profitPost")).last().value("pageNo").toString(), "1");
    EXPECT_TRUE(showsText(QStringLiteral("Recent deals")));
    EXPECT_TRUE(showsText(deals->postAt(0).nickname));
    render(QStringLiteral("home_recent_deals.png"));

    // The ratio is the scroll offset divided by 106, held between 0 and 1: 53 gives 0.5, a
    // pull-down to -10 stays at 0 and 400 stays at 1.
    EXPECT_DOUBLE_EQ(OVRINHomeTranscationViewControllerzqv::barRatio(-10), 0);
    EXPECT_DOUBLE_EQ(OVRINHomeTranscationViewControllerzqv::barRatio(53), 0.5);
    EXPECT_DOUBLE_EQ(OVRINHomeTranscationViewControllerzqv::barRatio(106), 1);
    EXPECT_DOUBLE_EQ(OVRINHomeTranscationViewControllerzqv::barRatio(400), 1);
    deals->tableView()->setContentOffset(QPointF(0, 53));
    settleScreens();
    EXPECT_DOUBLE_EQ(deals->navigationView()->alpha(), 0.5);
    // Halfway through the fade the title is already black; it turns white again once the list is
    // back at its top.
    EXPECT_EQ(deals->titleLabel()->textColor(), QColor(Qt::black));
    deals->tableView()->setContentOffset(QPointF(0, 0));
    settleScreens();
    EXPECT_EQ(deals->titleLabel()->textColor(), QColor(Qt::white));

    // The next page is asked for by number.
    ovrin_startInfiniteScrolling(deals->tableView());
    // Any growth past twenty is enough, since the second page need not be full.
    ASSERT_TRUE(testing_support::spinUntil([&] { return deals->dataSourceArray().size() > 20; }, 10000));
    EXPECT_EQ(requestsTo(QStringLiteral("/front/common/profitPost")).last().value("pageNo").toString(), "2");

    // Signed out, a tap on a deal says why the sign-in comes before the symbol.
    OVRINUserManagerzqv::sharedManager().logout();
    // Calls the table's selection handler directly with the first row of the first section, so the
    // sign-in tip does not depend on where a touch lands.
    deals->didSelectRow(*deals->tableView(), {0, 0});
    EXPECT_TRUE(testing_support::spinUntil(
        [&] { return showsText(NSLocalizedString(QStringLiteral("Home_Profit_Login_Tip"))); }, 5000));
}

TEST_F(HomePage, ADealWritesItsFiguresAndFollowOpensItsSymbol) {
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINTranscationTableViewCellzqv>();
    std::unique_ptr<OVRINTranscationTableViewCellzqv> owner(cell);
    cell->setModel(post(QStringLiteral("SELL"), QStringLiteral("88")));
    EXPECT_EQ(cell->contentLabel()->text(), "EURUSD 0.10 lots");
    EXPECT_EQ(cell->typeLabel()->text(), "Sell");
    // A sale takes the colour of a falling price even though this deal made a profit: the colour
    // follows the side, not the result.
    EXPECT_EQ(cell->typeLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
    EXPECT_EQ(cell->profitAmountLabel()->text(), "+88.00 USD");
    // The expected text is built from the localized pattern by putting 3 in place of "%@", which
    // matches the closing time three hours back set in `post`.
    EXPECT_EQ(cell->timeLabel()->text(), NSLocalizedString(QStringLiteral("Transcation_Message_Hour")).replace("%@", "3"));
    EXPECT_EQ(cell->priceLabel()->text(), "Open price: 1.08000\nClose price: 1.09000");
    int followed = 0;
    cell->followBlock = [&] { ++followed; };
    // The cell opens nothing itself but calls the block it was given; the counter shows that one
    // action runs it exactly once.
    cell->ovrin_followAction();
    EXPECT_EQ(followed, 1);
}

} // namespace

// The feed keeps the filter the user picked when Home is pulled: the first page Home asks
// for carries the feed's sort and category, and the feed shows that page, as its later pages
// are; only the unfiltered page is kept for the next start.
TEST_F(HomePage, APullKeepsTheFeedsOwnFilterOnItsFirstPage) {
    home = showHome();
    ASSERT_TRUE(testing_support::spinUntil([&] { return filled(*home); }, 20000));
    // Publishing adds an order newer than the ones on the page. The test can then recognise the
    // page sorted by time by its first id.
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("GBPUSD", "BUY", "0.5");
    auto* feed = dynamic_cast<OVRINGeniusFollowViewControllerzqv*>(home->follow());
    ASSERT_TRUE(feed);
    // The feed's view can be made later than the rows, so each round lets the screens settle
    // before it looks again.
    ASSERT_TRUE(testing_support::spinUntil([&] { settleScreens(); return feed->isViewLoaded(); }, 10000));
    const auto shownIds = [&] {
        QStringList ids;
        // Places without an order are skipped, so the list holds the ids of real orders in the
        // order shown.
        for (int i = 0; i < feed->dataSourceArray().size(); ++i)
            if (const OVRINGeniusFollowListModelPtr order = feed->orderAt(i))
                ids.append(order->followOrderId);
        return ids;
    };
    // The ids stored by the unfiltered start, read before the sort is chosen; the last check
    // compares the cache with them.
    const QStringList cached = [] {
        QStringList ids;
        for (const OVRINGeniusFollowListModelPtr& order :
             OVRINCacheManager::sharedManager().get(kHomeFollowListCache))
            ids.append(order->followOrderId);
        return ids;
    }();
    // The newest first: the order just published leads.
    feed->ovrin_sortBy(QStringLiteral("TIME"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->orderAt(0) && feed->orderAt(0)->followOrderId == published; }, 10000));
    // The feed's own sorted result, kept as the pattern that the page brought by Home's request
    // has to match.
    const QStringList byTime = shownIds();

    const QString list = QStringLiteral("/follow/order/orderList");
    // The feed's own sorting already asked this path with the same sort. Only a request beyond
    // this count can be the one Home sends.
    const qsizetype before = requestsTo(list).size();
    home->ovrin_request();
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo(list).size() > before; }, 10000));
    EXPECT_EQ(requestsTo(list).last().value("orderCondition").toString(), "TIME") << "Home asks with the feed's sort";
    EXPECT_EQ(requestsTo(list).last().value("pageNum").toVariant().toInt(), 1);
    // Waits for Home's own list to begin with the new order, which shows that the answer was taken
    // over and not only that the request went out.
    ASSERT_TRUE(testing_support::spinUntil([&] { settleScreens(); return !home->follows().isEmpty() && home->follows().first()->followOrderId == published; }, 10000));
    settleScreens();
    // Compares all ids and their order, so a page with the right first order but another sort
    // behind it would fail.
    EXPECT_EQ(shownIds(), byTime) << "the feed's first page is the sorted one";
    QStringList kept;
    for (const OVRINGeniusFollowListModelPtr& order : OVRINCacheManager::sharedManager().get(kHomeFollowListCache))
        kept.append(order->followOrderId);
    // If the sorted page had been stored, its first id would be the new order, which the list read
    // earlier does not begin with.
    EXPECT_EQ(kept, cached) << "the sorted page is not kept for the next start";
}
