// Every control a user can reach from the tabs, tapped once from a known state, signed out,
// with a demo account and with an approved live account: none does nothing unless it stands
// on one of the lists below. Each mode is a test of its own; each crawl runs over as many
// launches of the app as it needs (Crawler.h), and its report goes to crawl-<mode>.txt.
// OVRIN_CRAWL_TABS names the tabs a run crawls ("Markets Community"; every tab without it):
// ctest runs each mode as entries of a few tabs each, side by side, and each entry's report
// goes to crawl-<mode>-<tabs>.txt.

#include "platform/core/AppPaths.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/Crawler.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

using roads::Crawler;
using roads::CrawlProgress;
using roads::CrawlRecord;
using roads::DeadControl;
using roads::RoadApp;

namespace {

// A crawl needs a fresh launch after each tap that changed a tab's root page; it is done
// within this many.
constexpr int kCrawlLaunches = 150;
constexpr int kCrawlLaunchMs = 300000;

const QString kCrawlStateFile = QStringLiteral("/crawl-state.json");

// The tabs this run crawls, as OVRIN_CRAWL_TABS names them.
QString crawledTabs() {
    return qEnvironmentVariable("OVRIN_CRAWL_TABS").simplified();
}

// Known defects: these controls do nothing today; each comes off the list with its mend.
const QList<DeadControl> kKnownDefects = {};

// Controls that do nothing by design, with the reason.
const QList<DeadControl> kInert = {
    {"OVRINSettingViewControllerzqv", "row \"Keep the screen on\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINUserInfoViewControllerzqv", "row \"User ID / *\"", "the user id is shown, not changed"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Description\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Update time\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Price flash\"", "the row holds a switch; the row itself does nothing"},
    {"OVRINQuotationSettingViewControllerzqv", "row \"Open positions in the watch list\"",
     "the row holds a switch; the row itself does nothing"},
    {"OVRINUserViewControllerzqv", "row \"Deposit / Withdraw\"", "the row holds the Deposit and Withdraw items; the row itself does nothing"},
    {"OVRINTradeViewControllerzqv", "row \"No data yet / Open a position\"", "the empty list's row; its button opens order entry"},
    {"OVRINGeniusMyFollowedViewControllerzqv", "row \"No data yet\"", "the empty list's row"},
    {"OVRINCommunityViewControllerzqv", "button \"0\"", "a feed row's copier count is shown, not tapped"},
    {"OVRINGeniusFollowViewControllerzqv", "button \"0\"", "a feed row's copier count is shown, not tapped"},
    {"OVRINGeniusInfoViewControllerzqv", "row \"*% / Profit rate\"", "the row holds the profit chart; the row itself does nothing"},
    {"OVRINGeniusInfoViewControllerzqv", "row \"Profit rate / *%\"", "the row holds the trading figures; the row itself does nothing"},
    {"OVRINGeniusInfoViewControllerzqv", "button \"30Days\"",
     "the period of a genius who holds one period only, or of a section below the first: shown, not chosen"},
    {"OVRINGeniusInfoViewControllerzqv", "button (platform::Button)",
     "signed out, the share button has no invitation link to put on the card: it shows nothing"},
    {"OVRINGeniusRecordViewControllerzqv", "row \"Closed trades / * trades\"", "a period's progress figures, shown not tapped"},
    {"OVRINGeniusTranscationDataViewControllerzqv", "row \"Closed trades / * trades\"", "a period's progress figures, shown not tapped"},
    // Signed out, the user's own records and orders cannot be had: the lists show the
    // network error, whose button has no action there.
    {"OVRINGeniusRecordViewControllerzqv", "row \"Network unavailable, please check your connection / Retry\"",
     "the failed list's row"},
    {"OVRINGeniusMyFollowedViewControllerzqv", "row \"Network unavailable, please check your connection / Retry\"",
     "the failed list's row"},
    {"OVRINGeniusRecordViewControllerzqv", "button \"Retry\"", "the failed list's button has no action"},
    {"OVRINGeniusMyFollowedViewControllerzqv", "button \"Retry\"", "the failed list's button has no action"},
    {"OVRINUserBonusViewControllerzqv", "cell \"* / Received\"", "a task whose reward has been received"},
    {"OVRINOpenAccountFlowViewControllerzqv", "cell \"1:100\"", "the leverage chosen already"},
    {"OVRINFirstDepositViewControllerzqv", "view \"Visa / Mastercard / *\"", "the only channel, chosen already"},
    {"OVRINFirstDepositViewControllerzqv", "view \"100 USD / *\"", "the amount chosen already"},
    {"OVRINQuotationDetailPagerControllerzqv", "view \"*\"", "the time chart calls back on a tap only for a caller that asks, and the page asks none"},
    {"OVRINHomeViewControllerzqv", "button (platform::Button)",
     "the logo at the left of the navigation bar takes no action (the bar's other picture buttons share its name)"},
    {"OVRINHomeNewsViewControllerzqv", "button \"*\"",
     "a news row's view count only shows the number of views (the like count beside it shares its name)"},
    {"OVRINFeedbackViewControllerzqv", "cell (OVRINFeedbackImagCellzqv)",
     "only the add slot of the picture grid takes a tap; the blank slots after it do nothing"},
    // A pager's tab that is already the one shown.
    {"OVRINQuotationViewControllerzqv", "cell \"Watchlist\"", "the tab shown already"},
    {"OVRINTradeViewControllerzqv", "cell \"Positions\"", "the tab shown already"},
    {"OVRINCouponsViewControllerzqv", "cell \"Available\"", "the tab shown already"},
    {"OVRINQuotationDetailPagerControllerzqv", "cell \"Chart\"", "the tab shown already"},
    {"OVRINVashelHistoryViewControllerzqv", "cell \"Deposit\"", "the tab shown already"},
    {"OVRINGeniusInfoViewControllerzqv", "cell \"Performance\"", "the tab shown already"},
    {"OVRINGeniusRecordViewControllerzqv", "cell \"Weekly\"", "the tab shown already"},
    {"OVRINGeniusMyFollowedViewControllerzqv", "cell \"Copied\"", "the tab shown already"},
    {"OVRINRankPagerViewControllerzqv", "cell \"Genius ranking\"", "the tab shown already"},
    {"OVRINCommunityViewControllerzqv", "cell \"Copy trading\"", "the tab shown already"},
};

// The crawl of the mode: the launch that puts the app in the mode, then as many launches of
// the crawl as it takes; the report is written, then read against the lists.
void crawlTheMode(const QString& setUp, const QString& mode) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    // The back end's geniuses trade only when told: their pages stay as the crawl found them.
    ASSERT_FALSE(story.sandbox().control("POST", QStringLiteral("genius/activity"), {{QStringLiteral("intervalMs"), 0}}).isUndefined());
    ASSERT_TRUE(story.run(setUp));
    // The launches name their pictures by the mode and its tabs (they inherit this process's
    // environment, OVRIN_CRAWL_TABS too).
    const QString tabs = crawledTabs().toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString part = tabs.isEmpty() ? mode : mode + QLatin1Char('-') + tabs;
    qputenv("OVRIN_CRAWL_MODE", part.toUtf8());
    const QString statePath = story.dataDir() + kCrawlStateFile;
    CrawlProgress progress;
    for (int launch = 0; launch < kCrawlLaunches && !progress.finished; ++launch) {
        const bool ran = story.run(QStringLiteral("Crawler_step"), kCrawlLaunchMs);
        progress = CrawlProgress::read(statePath);
        if (!ran)
            break;
    }
    QFile report(testing_support::renderPath(QStringLiteral("crawl-%1.txt").arg(part)));
    if (report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        report.write(progress.report().toUtf8());
    std::printf("crawl %s: %lld screens, %lld controls, %d launches: %s\n", qPrintable(part),
                static_cast<long long>(progress.visited.size()), static_cast<long long>(progress.records.size()),
                progress.launches, qPrintable(progress.summary()));
    for (const QString& alive : progress.listedButAlive(kKnownDefects))
        std::printf("  mended (take it off the known defects): %s\n", qPrintable(alive));
    ASSERT_TRUE(progress.finished) << "the crawl did not end within " << kCrawlLaunches << " launches";
    EXPECT_GE(progress.visited.size(), 10);
    QList<DeadControl> lists = kKnownDefects;
    lists.append(kInert);
    for (const CrawlRecord& dead : progress.unlistedDead(lists))
        ADD_FAILURE() << "nothing follows a tap on " << dead.control.toStdString() << " on " << dead.screen.toStdString()
                      << " " << dead.detail.toStdString();
    // Every screen the crawl saw has its controls tapped: one it could not open again leaves
    // them untried.
    for (const CrawlRecord& record : progress.records) {
        if (record.outcome == QLatin1String("unreached"))
            ADD_FAILURE() << "unreached " << record.screen.toStdString() << " | " << record.control.toStdString() << ": "
                          << record.detail.toStdString();
    }
}

} // namespace

ROAD_LAUNCH(Crawler_signedOut) {
    RoadApp app;
    ASSERT_TRUE(app.launch());
    // The Markets tab's first-visit guide seen and closed.
    app.tapTab(1);
    roads::closeTheMarketsGuide(app);
}

ROAD_LAUNCH(Crawler_demo) {
    RoadApp app;
    roads::RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    roads::registerByEmail(app, sandbox, roads::newEmail());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    roads::openTheDemoAccount(app);
}

ROAD_LAUNCH(Crawler_live) {
    RoadApp app;
    roads::RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const QString email = roads::newEmail();
    roads::registerByEmail(app, sandbox, email);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const QString userId = roads::userIdOf(sandbox, email);
    ASSERT_FALSE(userId.isEmpty());
    roads::openALiveAccount(app);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    roads::approveTheIdentity(sandbox, userId);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Total equity")));
}

// One launch of a crawl: the app as a user finds it (the launch advertisement skipped), the
// crawl taken up where the last launch left it.
ROAD_LAUNCH(Crawler_step) {
    RoadApp app;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    Crawler crawler(app, platform::AppPaths::dataDir() + kCrawlStateFile, Crawler::tabsNamed(crawledTabs()));
    crawler.crawl();
}

TEST(Crawler, EveryControlSignedOutDoesSomething) {
    crawlTheMode(QStringLiteral("Crawler_signedOut"), QStringLiteral("signed-out"));
}

TEST(Crawler, EveryControlWithADemoAccountDoesSomething) {
    crawlTheMode(QStringLiteral("Crawler_demo"), QStringLiteral("demo"));
}

TEST(Crawler, EveryControlWithAnApprovedLiveAccountDoesSomething) {
    crawlTheMode(QStringLiteral("Crawler_live"), QStringLiteral("live"));
}
