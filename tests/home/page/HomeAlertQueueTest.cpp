// The home alert queue against the back end: the update, reminder, genius and profit
// checks in their order, one pop-up at a time, each shown once per result, and a queue
// that goes on behind a check whose pop-up could not show.

#include "home/screens/alert/HomeAlertScreensPresenter.h"
#include "home/screens/alert/OVRINGeniusBecomeAlertzqv.h"
#include "home/screens/alert/OVRINProfitBecomeAlertzqv.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "home/core/queue/OVRINHomeAlertManagerzqv.h"
#include "platform/sdk/LocalNotifier.h"
#include "tests/genius/GeniusTestSupport.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINAlertViewzqv.h"

namespace {

// Records each pop-up and keeps its "closed" so the test decides when it goes.
class RecordingPresenter : public HomeAlertPresenter {
public:
    // Keeps `closed` instead of calling it, so the pop-up counts as open until closeLast runs the
    // callback. Returning true reports the pop-up as shown.
    bool showVersionAlert(platform::ViewController*, const OVRINVersionModelzqv& model, bool disableClose,
                          std::function<void()> closed) override {
        // Kind and version go into one string: with currentVersion 2.1.0, disableClose gives
        // "forced 2.1.0" and otherwise "update 2.1.0". A single comparison therefore tells which
        // of the two pop-ups came.
        shown.append(disableClose ? QStringLiteral("forced ") + model.currentVersion : QStringLiteral("update ") + model.currentVersion);
        pending.append(std::move(closed));
        return true;
    }
    // The answer callback takes a ReminderAnswer, so it cannot go into `pending`, whose functions
    // take no argument. Tests run it through `reminder` with the answer they need.
    bool showNotificationReminder(platform::ViewController*, std::function<void(ReminderAnswer)> answered) override {
        shown.append(QStringLiteral("reminder"));
        reminder = std::move(answered);
        // The empty entry keeps `pending` in step with `shown`, one entry per pop-up. closeLast
        // checks for it, so calling closeLast after a reminder does nothing.
        pending.append(nullptr);
        return true;
    }
    bool showGeniusAlert(platform::ViewController*, const GeniusAlertContent& content, std::function<void()> closed) override {
        shown.append(QStringLiteral("genius"));
        // Copied because the reference may not outlive the call, while the test reads the content
        // later. A second genius pop-up would overwrite it.
        genius = content;
        pending.append(std::move(closed));
        return true;
    }
    bool showProfitAlert(platform::ViewController*, const OVRINProfitBecomeModelzqv& model, std::function<void()> closed) override {
        // A refusal leaves before anything is recorded and drops `closed` without calling it. The
        // false result is then the only sign the queue gets that this turn is over.
        if (refuse)
            return false;
        shown.append(QStringLiteral("profit ") + model.ranking);
        pending.append(std::move(closed));
        return true;
    }
    // Runs the newest pop-up's callback but leaves it in the list, so call it once per pop-up: a
    // second call with nothing new shown would run the same callback again.
    void closeLast() {
        if (!pending.isEmpty() && pending.last())
            pending.last()();
    }

    // Grows for the whole test and is not cleared between steps, so the counts add up:
    // waitShown(2) means two pop-ups since SetUp, not two more.
    QStringList shown;
    QList<std::function<void()>> pending;
    std::function<void(ReminderAnswer)> reminder;
    GeniusAlertContent genius;
    bool refuse = false;
};

class HomeAlertQueue : public geniustest::GeniusScreenSuite {
protected:
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        ovrin_registerHomeClasses();
        // One test ends on purpose with operations still in both queues, so each test begins with
        // a manager that was reset.
        OVRINHomeAlertManagerzqv::resetSharedManager();
        recorder = std::make_shared<RecordingPresenter>();
        HomeAlertPresenter::install(recorder);
        OVRINHomeAlertManagerzqv::setAppVersion(QStringLiteral("1.0.0"));
        // The app and the back end start on equal versions, so an update check shows nothing until
        // a test raises the server's numbers.
        setVersion(QStringLiteral("1.0.0"), QStringLiteral("1.0.0"));
        // A reminder record left in the defaults could hold back a reminder that a test expects at
        // once.
        platform::UserDefaults::standard().remove(kNotificationInfoKey);
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    }
    // The version is put back on the server too, because setVersion changes the back end's state
    // and not an object that goes with the fixture.
    void TearDown() override {
        setVersion(QStringLiteral("1.0.0"), QStringLiteral("1.0.0"));
        OVRINHomeAlertManagerzqv::setAppVersion(QString());
        HomeAlertPresenter::install(nullptr);
        OVRINHomeAlertManagerzqv::resetSharedManager();
        GeniusScreenSuite::TearDown();
    }
    static void setVersion(const QString& current, const QString& minimum) {
        sandbox().control("POST", "api/version", {{"currentVersion", current}, {"minVersion", minimum}, {"info", "Fixes"}});
    }
    static OVRINHomeAlertManagerzqv& alerts() { return OVRINHomeAlertManagerzqv::sharedManager(); }
    // Looks at the queue of checks only. Pop-ups wait in a queue of their own, so an idle result
    // does not mean that none is still to come; tests that expect no pop-up also wait for
    // answersIn.
    static bool idle() { return alerts().checkQueue().operationCount() == 0; }
    // Satisfied by `count` or more pop-ups. To rule out an extra one, a test has to compare the
    // list or its size afterwards.
    bool waitShown(int count) {
        return testing_support::spinUntil([&] { return recorder->shown.size() >= count; }, 10000);
    }

    std::shared_ptr<RecordingPresenter> recorder;
};

TEST_F(HomeAlertQueue, AnAppBelowBothVersionsQueuesTheForcedPopUpFirstAndNothingGetsPastIt) {
    // The minimum 1.10 is chosen to catch a comparison by text. Part by part, 10 is greater than
    // 2, so app 1.2 lies below it; as text "1.10" would sort before "1.2" and the forced pop-up
    // would be missed.
    setVersion(QStringLiteral("2.1.0"), QStringLiteral("1.10"));
    OVRINHomeAlertManagerzqv::setAppVersion(QStringLiteral("1.2"));
    alerts().checkAll();
    ASSERT_TRUE(waitShown(1));
    ASSERT_TRUE(testing_support::answersIn());
    // The forced pop-up carries the current version 2.1.0, not the minimum 1.10 that made it
    // forced.
    EXPECT_EQ(recorder->shown, QStringList{QStringLiteral("forced 2.1.0")});
    // The optional pop-up and the reminder's step wait behind the forced one, which never
    // ends; the reminder's check ends only when its step starts, so the checks wait too.
    EXPECT_EQ(alerts().queue().operationCount(), 3);
    // Of the four checks only the update check has finished. The reminder, genius and profit
    // checks are the three left.
    EXPECT_EQ(alerts().checkQueue().operationCount(), 3);
}

TEST_F(HomeAlertQueue, TheSameVersionShowsNoPopUpAndALowerOneOnlyTheOptional) {
    alerts().check(HomeAlertCheck::Update);
    // The order matters: the check has to finish and its answers arrive before an empty list
    // proves anything, since the list is also empty before the check has run.
    ASSERT_TRUE(testing_support::spinUntil(idle, 10000));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_TRUE(recorder->shown.isEmpty());

    // The app is 1.0.0. It lies below 1.0.1, which brings the optional pop-up, but not below the
    // minimum 1.0, so the shorter number does not force the update.
    setVersion(QStringLiteral("1.0.1"), QStringLiteral("1.0"));
    alerts().check(HomeAlertCheck::Update);
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(recorder->shown, QStringList{QStringLiteral("update 1.0.1")});
    recorder->closeLast();
    // The step ends with the pop-up's callback and not with its showing, so the queue can empty
    // only after closeLast.
    EXPECT_TRUE(testing_support::spinUntil([] { return alerts().queue().operationCount() == 0; }, 5000));
}

TEST_F(HomeAlertQueue, TheReminderWaitsTwiceAsLongAfterEachCancel) {
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Denied);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // With the clock frozen, the stored time and the later waits can be compared to the second,
    // however long the test itself takes.
    platform::Clock::freeze(start);
    alerts().check(HomeAlertCheck::Notification);
    ASSERT_TRUE(waitShown(1));
    ASSERT_TRUE(recorder->reminder);
    recorder->reminder(ReminderAnswer::Cancel);
    const QVariantMap record = platform::UserDefaults::standard().map(kNotificationInfoKey);
    EXPECT_EQ(record.value("count").toString(), "1");
    // The record holds seconds with a fraction, written as text, while `start` is in milliseconds;
    // hence the division by 1000 and a tolerance of one millisecond.
    EXPECT_NEAR(record.value("timeStamp").toString().toDouble(), start.toMSecsSinceEpoch() / 1000.0, 0.001);

    struct Case {
        qint64 seconds;
        bool due;
    };
    // After one cancel the wait is 120 seconds and has to be exceeded: at exactly 120 no reminder
    // comes, at 121 it does. Both offsets count from `start`, the time of the cancel.
    for (const Case& c : {Case{120, false}, Case{121, true}}) {
        const qsizetype before = recorder->shown.size();
        platform::Clock::freeze(start.addSecs(c.seconds));
        alerts().check(HomeAlertCheck::Notification);
        ASSERT_TRUE(testing_support::spinUntil(idle, 5000));
        if (c.due) {
            ASSERT_TRUE(testing_support::spinUntil([&] { return recorder->shown.size() == before + 1; }, 5000)) << c.seconds;
            // The reminder has to be answered here, or its step would stay open ahead of the check
            // at the end of the test.
            recorder->reminder(ReminderAnswer::Dismissed);
        } else {
            ASSERT_TRUE(testing_support::answersIn());
            EXPECT_EQ(recorder->shown.size(), before) << c.seconds;
        }
    }
    EXPECT_EQ(recorder->shown.size(), 2) << "the first reminder and the one due after twice the wait, no other";
    // A dismissal leaves the record; allowed notifications remove it.
    EXPECT_EQ(platform::UserDefaults::standard().map(kNotificationInfoKey).value("count").toString(), "1");
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    // At 1000 seconds the wait is long over, so the permission, and not the time, is what keeps
    // the reminder away and clears the record.
    platform::Clock::freeze(start.addSecs(1000));
    alerts().check(HomeAlertCheck::Notification);
    EXPECT_TRUE(testing_support::spinUntil(
        [] { return !platform::UserDefaults::standard().contains(kNotificationInfoKey); }, 5000));
}

TEST_F(HomeAlertQueue, GeniusAndProfitResultsShowOneAtATimeAndOnlyOnce) {
    // Signed out: neither is asked.
    alerts().check(HomeAlertCheck::Genius);
    alerts().check(HomeAlertCheck::Profit);
    ASSERT_TRUE(testing_support::spinUntil(idle, 5000));
    // An empty pop-up list would show only that nothing appeared; the request log shows that this
    // path was not even asked.
    EXPECT_TRUE(requestsTo(QStringLiteral("/follow/master/masterEject")).isEmpty());

    const QString user = signInTrader();
    // Both rankings are set with different values so that the choice is visible: rank "3" comes
    // from the month, while "1" would mean the weekly ranking won.
    sandbox().control("POST", "home/genius", {{"userId", user}, {"monthRanking", 3}, {"weekRanking", 1}, {"volume", "20"}});
    sandbox().control("POST", "home/profit", {{"userId", user}, {"ranking", "5"}});
    alerts().check(HomeAlertCheck::Genius);
    alerts().check(HomeAlertCheck::Profit);
    ASSERT_TRUE(waitShown(1));
    ASSERT_TRUE(testing_support::spinUntil(idle, 10000));
    ASSERT_TRUE(testing_support::answersIn());
    // Monthly wins; the profit pop-up waits while the genius one is open.
    EXPECT_EQ(recorder->shown, QStringList{QStringLiteral("genius")});
    EXPECT_TRUE(recorder->genius.monthly);
    EXPECT_EQ(recorder->genius.rank, "3");
    EXPECT_EQ(recorder->genius.limitLots, "20");
    // A monthly period starts on the first day of the month, so its text has to open with "1st ".
    EXPECT_TRUE(recorder->genius.period.startsWith(QStringLiteral("1st ")));
    EXPECT_TRUE(recorder->genius.period.contains(QStringLiteral(" - ")));
    recorder->closeLast();
    // Closing the genius pop-up frees the turn for the profit one. The count is 2 because the
    // genius pop-up is still in the list.
    ASSERT_TRUE(waitShown(2));
    EXPECT_EQ(recorder->shown.last(), "profit 5");
    recorder->closeLast();

    // The same results again: no pop-up.
    alerts().check(HomeAlertCheck::Genius);
    alerts().check(HomeAlertCheck::Profit);
    ASSERT_TRUE(testing_support::spinUntil(idle, 10000));
    ASSERT_TRUE(testing_support::answersIn());
    // The size stays at 2: a repeated result for the same trader adds no entry, although both
    // checks ran to their end.
    EXPECT_EQ(recorder->shown.size(), 2);
}

TEST_F(HomeAlertQueue, APopUpThatCannotShowEndsItsTurnAndTheNextStillComes) {
    const QString user = signInTrader();
    sandbox().control("POST", "home/profit", {{"userId", user}, {"ranking", "2"}});
    recorder->refuse = true;
    setVersion(QStringLiteral("1.0.1"), QStringLiteral("1.0"));
    // Profit is queued ahead of Update so that the refused pop-up has the first turn and the
    // update can show only if the queue moves on.
    alerts().check(HomeAlertCheck::Profit);
    alerts().check(HomeAlertCheck::Update);
    // A refused pop-up leaves no entry, so the first one recorded is already the one behind it.
    ASSERT_TRUE(waitShown(1));
    EXPECT_EQ(recorder->shown, QStringList{QStringLiteral("update 1.0.1")});
}

TEST_F(HomeAlertQueue, TheScreensShowTheUpdatePopUpAsAnAlertThatLaterCloses) {
    // Takes the place of the recorder from SetUp. From here `recorder` sees nothing, and the test
    // looks for real views instead.
    HomeAlertPresenter::install(std::make_shared<HomeAlertScreensPresenter>());
    alerts().setParentViewController(nav.get());
    setVersion(QStringLiteral("1.3.0"), QStringLiteral("1.0"));
    alerts().check(HomeAlertCheck::Update);
    OVRINAlertViewzqv* alert = nullptr;
    // The predicate also assigns `alert`, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(testing_support::spinUntil([&] { return (alert = shownPopup<OVRINAlertViewzqv>()) != nullptr; }, 10000));
    settleScreens();
    EXPECT_TRUE(showsText(QStringLiteral("Version V1.3.0")));
    EXPECT_TRUE(showsText(QStringLiteral("Fixes")));
    render(QStringLiteral("home_update_alert.png"));
    platform::Button* later = nullptr;
    for (platform::Button* button : alert->findChildren<platform::Button*>())
        if (button->currentTitle() == QLatin1String("Later"))
            later = button;
    // The button is found by its title, so a renamed one stops the test here, before a null
    // pointer is tapped.
    ASSERT_TRUE(later);
    tap(later);
    EXPECT_TRUE(testing_support::spinUntil([] { return alerts().queue().operationCount() == 0; }, 5000));
}

TEST_F(HomeAlertQueue, TheScreensShowTheGeniusAndProfitCongratulationsOneAfterTheOther) {
    HomeAlertPresenter::install(std::make_shared<HomeAlertScreensPresenter>());
    alerts().setParentViewController(nav.get());
    // A day of its own, so that no earlier pop-up of the same trader counts as shown.
    const QString user = signInTrader();
    // Only the weekly ranking is sent, which leads to the weekly title checked below; with a
    // monthly ranking as well, the monthly one would win.
    sandbox().control("POST", "home/genius", {{"userId", user}, {"weekRanking", 2}, {"volume", "10"}});
    sandbox().control("POST", "home/profit", {{"userId", user}, {"ranking", "4"}, {"profit", "1234.5"}, {"reward", "25"}, {"date", "2026-01-02"}});
    alerts().check(HomeAlertCheck::Genius);
    alerts().check(HomeAlertCheck::Profit);
    OVRINGeniusBecomeAlertzqv* genius = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (genius = shownPopup<OVRINGeniusBecomeAlertzqv>()) != nullptr; }, 10000));
    settleScreens();
    EXPECT_EQ(genius->width(), 280);
    EXPECT_TRUE(genius->titleLabel()->text().endsWith(NSLocalizedString(QStringLiteral("Genius_Become_Week"))));
    EXPECT_TRUE(genius->tipsLabel()->text().contains(QStringLiteral("10"))) << "the limit in lots";
    EXPECT_TRUE(genius->checkButton()->isSelected()) << "publishing is ticked at start";
    EXPECT_FALSE(shownPopup<OVRINProfitBecomeAlertzqv>()) << "one pop-up at a time";
    render(QStringLiteral("home_genius_congratulation.png"));
    tap(genius->confirmButton());
    // The ticked box turns both switches on.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const QJsonObject kept = sandbox().control("GET", QStringLiteral("config/switches?user=") + user).toObject();
        return kept.value("AUTO_FOLLOW_ORDER").toString() == "ENABLE" && kept.value("TRADE_DATA").toString() == "ENABLE";
    }, 10000));

    OVRINProfitBecomeAlertzqv* profit = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (profit = shownPopup<OVRINProfitBecomeAlertzqv>()) != nullptr; }, 10000));
    settleScreens();
    EXPECT_EQ(profit->width(), 312);
    EXPECT_TRUE(profit->rankLabel()->text().contains(QStringLiteral("4")));
    // The amount 1234.5 is written with a thousands separator. `contains` leaves room for further
    // decimals and the text around it.
    EXPECT_TRUE(profit->profitLabel()->text().contains(QStringLiteral("1,234.5"))) << profit->profitLabel()->text().toStdString();
    EXPECT_FALSE(profit->bonusLabel()->isHidden());
    EXPECT_TRUE(profit->bonusLabel()->text().contains(QStringLiteral("25")));
    render(QStringLiteral("home_profit_congratulation.png"));
    tap(profit->closeButton());
    EXPECT_TRUE(testing_support::spinUntil([] { return alerts().queue().operationCount() == 0; }, 5000));
}

} // namespace
