/*
 * Checks the sheet that warns a demo-only trader of the approaching expiry and offers an
 * extension. The fixture sets the expiry on the server and then syncs the manager; that sync is
 * what brings the sheet up, and the tests wait for it. The reminders already shown are kept in the
 * user defaults by account id, so they are cleared beforehand and read back to see what the app
 * recorded. The last test needs no screen and checks only the wording of the time left.
 */
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/accountcards/DemoExpiryText.h"
#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"

#include <QDateTime>

using tradetest::TradeScreenSuite;

namespace {

constexpr double kSheetDayMs = 86'400'000;

} // namespace

// A trader with only a demo account, four days before its end, on a page of the app.
class ExpirySheet : public TradeScreenSuite {
protected:
    // The order matters: the expiry has to be on the server, a page on screen and the old
    // reminders gone before the sync, since the sync decides whether the sheet appears.
    void SetUp() override {
        TradeScreenSuite::SetUp();
        signInTrader();
        demoId = openAccountOnServer(QStringLiteral("DEMO"));
        // The extra hour keeps the days left at 4 after rounding down, although some time passes
        // before the sheet is read.
        expireTime = double(platform::Clock::nowMs()) + 4 * kSheetDayMs + 3'600'000;
        sandbox().control("POST", "trade/account", {{"accountId", demoId}, {"expireTime", qint64(expireTime)}});
        auto page = std::make_shared<platform::ViewController>();
        page->setTitle(QStringLiteral("Markets"));
        show(page);
        platform::UserDefaults::standard().remove(kDemoAccountExpiredKey);
        syncManager();
    }
    // Null while no sheet is up, so waits check the pointer before asking whether it is visible.
    OVRINDemoAccountExpiredSheetView* shownSheet() const {
        const auto sheets = expirySheets();
        return sheets.isEmpty() ? nullptr : sheets.first();
    }

    QString demoId;
    // Milliseconds since the epoch as first set on the server; the extension test measures the new
    // term against it.
    double expireTime = 0;
};

TEST_F(ExpirySheet, TheFiveDayBandShowsTheSheetWithTheDaysLeft) {
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet() && shownSheet()->isVisible(); }));
    OVRINDemoAccountExpiredSheetView* sheet = shownSheet();
    EXPECT_EQ(sheet->width(), int(qj_shorterSide())) << "as wide as the screen";
    EXPECT_EQ(sheet->expiredLabel()->text(),
              NSLocalizedString("Demo_Account_Expire_In_Days").replace("%@", QStringLiteral("4")));
    EXPECT_TRUE(showsText(NSLocalizedString("Extend_Duration")));
    EXPECT_TRUE(showsText(NSLocalizedString("AccountList_OpenLiveTitle")));
    // Four days left fall into the five-day band, and that band is noted under this account's id.
    EXPECT_EQ(platform::UserDefaults::standard().map(kDemoAccountExpiredKey).value(demoId).toMap(),
              (QVariantMap{{"ex_day_5", "1"}}));
    render(QStringLiteral("trade_expiry_sheet.png"));

    syncManager();
    // Time for a second sheet to appear, since the following line checks that none did.
    settle();
    EXPECT_EQ(expirySheets().size(), 1) << "the same band shows once";
}

TEST_F(ExpirySheet, AFailedExtensionSaysSoAndKeepsTheSheetAndTheReminders) {
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet() && shownSheet()->isVisible(); }));
    // The extension request alone is answered with 503; other requests still work.
    sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/trade/account/expireTime/demo/reset"}});
    tap(shownSheet()->addTimeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString("Net_Error")); }));
    sandbox().clearHttpFaults();
    EXPECT_TRUE(shownSheet() && shownSheet()->isVisible()) << "the sheet stays open";
    EXPECT_FALSE(showsText(NSLocalizedString("Load_Loading"))) << "the loading indicator is gone";
    // The record is unchanged: a failed extension must not make the same reminder due again.
    EXPECT_EQ(platform::UserDefaults::standard().map(kDemoAccountExpiredKey).value(demoId).toMap(),
              (QVariantMap{{"ex_day_5", "1"}}));
}

TEST_F(ExpirySheet, ASuccessfulExtensionClosesTheSheetAndBringsTheNewTerm) {
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet() && shownSheet()->isVisible(); }));
    tap(shownSheet()->addTimeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // At least twenty days beyond the old end, read from the manager's account, so the sheet
        // closing is not enough: the new term must have been fetched too.
        return expirySheets().isEmpty() && manager().demoAccount()
               && manager().demoAccount()->expireTime > expireTime + 20 * kSheetDayMs;
    }, 10000));
    EXPECT_TRUE(platform::UserDefaults::standard().map(kDemoAccountExpiredKey).value(demoId).toMap().isEmpty())
        << "the new term's reminders start afresh";
}

// A plain test without the suite's set-up, so it freezes the clock itself.
TEST(DemoExpiryText, TheSheetsFormsCountDaysThenHours) {
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC));
    const double now = 1'800'000'000'000;
    const auto days = [](int n) { return NSLocalizedString("Demo_Account_Expire_In_Days").replace("%@", QString::number(n)); };
    const auto hours = [](int n) { return NSLocalizedString("Demo_Account_Expire_In_Hours").replace("%@", QString::number(n)); };
    EXPECT_EQ(demo_expiry::expiryText(now + 5 * kSheetDayMs, false), days(5));
    // 3.2 days round down to 3. Exactly five days count as 5, and 20 hours are below the two-day
    // change to hours.
    EXPECT_EQ(demo_expiry::expiryText(now + 3.2 * kSheetDayMs, false), days(3));
    EXPECT_EQ(demo_expiry::expiryText(now + 20 * 3'600'000, false), hours(20));
    EXPECT_EQ(demo_expiry::expiryText(now + 59 * 60'000, false), hours(1)) << "under an hour reads as one";
    EXPECT_EQ(demo_expiry::expiryText(now - 1, false), NSLocalizedString("Demo_Account_Expired"));
    // The clock is shared by the whole program; left frozen, it would stop time for the tests that
    // run after this one.
    platform::Clock::reset();
}
