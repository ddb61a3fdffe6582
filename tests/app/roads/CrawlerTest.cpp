// Every control within one tap of the tabs, tapped once, signed out and signed in with a
// demo account: none does nothing unless it stands on one of the lists below.

#include "tests/app/roads/Crawler.h"
#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using roads::Crawler;
using roads::CrawlRecord;
using roads::DeadControl;
using roads::RoadApp;

namespace {

// The whole crawl of one launch stays within this; it runs in CI.
constexpr int kCrawlBudgetMs = 120000;

// Known defects being mended: these controls do nothing today; each comes off the list
// with its mend.
const QList<DeadControl> kKnownDefects = {
    // Found by this crawler, not yet taken up by a mend.
    {"OVRINHomeViewControllerzqv", "button (platform::Button)", "Home's top picture button does nothing"},
    {"OVRINCommunityViewControllerzqv", "cell \"*\"", "a sort or filter tab of the feed does not change the list"},
    {"OVRINCommunityViewControllerzqv", "row \"* / 0\"", "a feed row opens the order only now and then"},
    {"OVRINGeniusInfoViewControllerzqv", "button (platform::Button)", "a picture button of the genius page does nothing"},
    {"OVRINGeniusInfoViewControllerzqv", "row \"0% / Profit rate\"", "the genius page's figures row does nothing"},
    {"OVRINHomeNewsViewControllerzqv", "button \"*\"", "a news row's like count does nothing"},
    {"OVRINHomeNewsViewControllerzqv", "row \"*\"", "a news row opens nothing"},
    {"OVRINHomeNewsViewControllerzqv", "cell \"*\"", "a news category tab does not change the list"},
    {"OVRINHomeViewControllerzqv", "cell (OVRINHomeActivityCollectionCellzqv)", "an activity without a link"},
    {"OVRINUserViewControllerzqv", "view (platform::CycleScrollView)", "the Me banner carousel outside its pictures"},
    {"OVRINRankPagerViewControllerzqv", "row \"* / *%\"", "a ranking row opens nothing"},
    {"OVRINCouponsViewControllerzqv", "row*", "a coupon row opens nothing"},
    {"OVRINUserViewControllerzqv", "row \"Invite friends\"", "the Me list's Invite friends row does nothing"},
    {"OVRINUserViewControllerzqv", "row (OVRINUserInviteCellzqv)", "the Me invite banner row does nothing"},
    {"OVRINUserViewControllerzqv", "row \"Customer service / Feedback\"", "the service grid's row outside its items"},
    {"OVRINUserViewControllerzqv", "view (platform::ImageView)", "a picture on the Me page does nothing"},
    {"OVRINFeedbackViewControllerzqv", "cell (OVRINFeedbackImagCellzqv)", "adding a picture opens no picker offscreen"},
    // (The message centre's bar holds two picture buttons of this name: read-all and more.)
    {"OVRINMessagePagerViewControllerzqv", "button (platform::Button)",
     "read-all with nothing unread shows nothing, not even a toast"},
    {"OVRINGeniusFollowViewControllerzqv", "cell \"*\"", "a sort or filter tab of the feed does not change the list"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"<span*", "a rise/fall colour row shows no change when tapped"},
};

// Controls that do nothing by design, with the reason.
const QList<DeadControl> kInert = {
    {"OVRINSettingViewControllerzqv", "row \"Keep the screen on\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINUserInfoViewControllerzqv", "row \"User ID / *\"", "the user id is shown, not changed"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Description\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Update time\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Price flash\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Open positions in the watch list\"",
     "the row holds a switch; the row itself does nothing"},
    // A pager's tab that is already the one shown.
    {"OVRINQuotationViewControllerzqv", "cell \"Watchlist\"", "the tab shown already"},
    {"OVRINTradeViewControllerzqv", "cell \"Positions\"", "the tab shown already"},
    {"OVRINCouponsViewControllerzqv", "cell \"Available\"", "the tab shown already"},
    {"OVRINQuotationDetailPagerControllerzqv", "cell \"Chart\"", "the tab shown already"},
    {"OVRINVashelHistoryViewControllerzqv", "cell \"Deposit\"", "the tab shown already"},
};

void crawlAndCheck(RoadApp& app, const QString& mode) {
    // Home loaded: its function menu shows.
    app.tapTab(0);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Customer service")));
    Crawler crawler(app, testing_support::renderPath(QStringLiteral("crawl-%1.txt").arg(mode)));
    crawler.crawl(kCrawlBudgetMs);
    std::printf("crawl %s: %lld screens, %lld controls: %s\n", qPrintable(mode),
                static_cast<long long>(crawler.screensVisited().size()), static_cast<long long>(crawler.records().size()),
                qPrintable(Crawler::summary(crawler.records())));
    for (const QString& screen : crawler.screensVisited())
        std::printf("  screen %s\n", qPrintable(screen));
    for (const CrawlRecord& record : crawler.records()) {
        if (record.outcome == QLatin1String("nothing"))
            std::printf("  dead %s | %s %s\n", qPrintable(record.screen), qPrintable(record.control), qPrintable(record.detail));
    }
    for (const QString& alive : crawler.listedButAlive(kKnownDefects))
        std::printf("  mended (take it off the known defects): %s\n", qPrintable(alive));
    // Bounded for CI: on a slow machine the crawl stops at its time and says so.
    if (crawler.ranOutOfTime())
        std::printf("  the crawl's time was spent before every screen was crawled\n");
    EXPECT_GE(crawler.screensVisited().size(), 6);
    QList<DeadControl> lists = kKnownDefects;
    lists.append(kInert);
    for (const CrawlRecord& dead : crawler.unlistedDead(lists))
        ADD_FAILURE() << "nothing follows a tap on " << dead.control.toStdString() << " on " << dead.screen.toStdString()
                      << " " << dead.detail.toStdString();
}

} // namespace

ROAD_LAUNCH(Crawler_signedOut) {
    RoadApp app;
    ASSERT_TRUE(app.launch());
    // The known state: the Markets tab's first-visit guide seen and closed.
    app.tapTab(1);
    roads::closeTheMarketsGuide(app);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    crawlAndCheck(app, QStringLiteral("signed-out"));
}

ROAD_LAUNCH(Crawler_demo) {
    RoadApp app;
    roads::RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    roads::registerByEmail(app, sandbox, roads::newEmail());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    roads::openTheDemoAccount(app);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    crawlAndCheck(app, QStringLiteral("demo"));
}

// Both crawls at once, each against a back end of its own. Which controls a crawl reaches
// within its time, and whether a slow answer counts as "nothing", still differ from run to
// run, so the crawl is run by hand (--gtest_also_run_disabled_tests) and its report read,
// not left to decide a build.
TEST(Crawler, DISABLED_EveryControlSignedOutAndWithADemoAccountDoesSomething) {
    roads::RoadStory signedOut{QStringList{QStringLiteral("--no-market")}};
    roads::RoadStory demo{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(signedOut.start());
    ASSERT_TRUE(demo.start());
    roads::RoadStory::runTogether({{&signedOut, QStringLiteral("Crawler_signedOut")}, {&demo, QStringLiteral("Crawler_demo")}},
                                  180000);
}
