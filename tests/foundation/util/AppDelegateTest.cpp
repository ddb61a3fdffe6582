/*
 * Drives an AppDelegate through granted and refused tracking, older system versions and direct
 * identifier changes, and counts the prompts shown and the change notices posted. The fixture
 * turns both advertiser flags off and removes the prompt before each test, then registers its
 * observer, so the counts cover only what the test body does. Scripted answers mostly come from a
 * worker thread, so tests wait for an identifier or a flag to change before checking the rest.
 */
#include "foundation/util/AppDelegate.h"
#include "foundation/util/AppEventsAdvertiserSettings.h"
#include "foundation/util/TrackingConsent.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"

#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {
const QString kZero = "00000000-0000-0000-0000-000000000000";

// Checks the shape only, upper-case hex in groups of 8-4-4-4-12, so tests that need a real
// identifier also compare with kZero.
bool isUuidText(const QString& text) {
    static const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    return form.match(text).hasMatch();
}

class Identifiers : public ::testing::Test {
protected:
    void SetUp() override {
        TrackingConsent::setPrompt(nullptr);
        AppEventsAdvertiserSettings::setAdvertiserTrackingEnabled(false);
        AppEventsAdvertiserSettings::setAdvertiserIDCollectionEnabled(false);
        platform::NotificationCenter::defaultCenter().addObserver(&owner, kIDFADidChangeNotification,
                                                                  [this](const platform::Notification&) { ++notices; });
    }
    // The prompt set by answerWith captures the fixture, so it has to be gone before the fixture
    // is destroyed.
    void TearDown() override { TrackingConsent::setPrompt(nullptr); }
    // Answers the prompt from a worker thread, as the system does.
    void answerWith(TrackingConsent::Status status) {
        TrackingConsent::setPrompt([this, status](std::function<void(TrackingConsent::Status)> answer) {
            ++prompts;
            // The answer and status are copied into the thread, because the prompt call returns
            // while the thread may still be running.
            QThread* t = QThread::create([answer, status] { answer(status); });
            // Nobody waits for this thread, so it deletes itself once finished.
            QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
            t->start();
        });
    }
    // Replaces the whole current profile, so everything but the version goes back to its default.
    void onSystem(const char* version) {
        platform::DeviceProfile device;
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
    }

    QObject owner;
    AppDelegate delegate;
    // A plain int with no lock: it relies on notices being delivered on the main thread, which
    // AttributionDeviceIdChanges checks.
    int notices = 0;
    int prompts = 0;
};
} // namespace

TEST_F(Identifiers, TheFirstDelegateIsTheApplicationDelegate) {
    EXPECT_EQ(AppDelegate::shared(), &delegate);
    {
        // A later delegate must neither take over shared() while it lives nor clear it when it is
        // destroyed.
        AppDelegate second;
        EXPECT_EQ(AppDelegate::shared(), &delegate);
    }
    EXPECT_EQ(AppDelegate::shared(), &delegate);
    EXPECT_TRUE(delegate.idfa().isNull());
    EXPECT_TRUE(delegate.idfv().isNull());
}

TEST_F(Identifiers, AuthorisedTrackingGivesTheAdvertisingIdentifierAndFlagsOn) {
    answerWith(TrackingConsent::Status::Authorized);
    delegate.requestTracking();
    // Checked without waiting: idfv does not depend on the answer to the prompt, while idfa stays
    // null until that answer arrives.
    EXPECT_TRUE(isUuidText(delegate.idfv()));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !delegate.idfa().isNull(); }));
    EXPECT_TRUE(isUuidText(delegate.idfa()));
    EXPECT_NE(delegate.idfa(), kZero);
    // No further wait here, so the flags and the notice have to be in place by the time idfa is
    // seen as set.
    EXPECT_TRUE(AppEventsAdvertiserSettings::isAdvertiserTrackingEnabled());
    EXPECT_TRUE(AppEventsAdvertiserSettings::isAdvertiserIDCollectionEnabled());
    EXPECT_EQ(notices, 1);

    // Becoming active again: the same identifiers, no second notice, no second prompt.
    const QString idfa = delegate.idfa(), idfv = delegate.idfv();
    delegate.requestTracking();
    // Leaves time for a wrong second answer or notice to arrive; without it the counts below could
    // pass too early.
    testing_support::spinFor(100);
    EXPECT_EQ(delegate.idfa(), idfa);
    EXPECT_EQ(delegate.idfv(), idfv);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(prompts, 1);
}

TEST_F(Identifiers, RefusedTrackingStillGivesTheZeroIdentifierWithFlagsOff) {
    // Switched on first, so that finding it off at the end proves the refusal cleared it.
    AppEventsAdvertiserSettings::setAdvertiserTrackingEnabled(true);
    answerWith(TrackingConsent::Status::Denied);
    delegate.requestTracking();
    // Null means no answer yet, so a refusal can also be waited for: it sets a non-null value.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !delegate.idfa().isNull(); }));
    EXPECT_EQ(delegate.idfa(), kZero);
    EXPECT_FALSE(AppEventsAdvertiserSettings::isAdvertiserTrackingEnabled());
    EXPECT_FALSE(AppEventsAdvertiserSettings::isAdvertiserIDCollectionEnabled());
    EXPECT_EQ(notices, 1);
}

TEST_F(Identifiers, TheAnswerArrivesOnAWorkerThread) {
    Qt::HANDLE answeredOn = nullptr;
    answerWith(TrackingConsent::Status::Authorized);
    bool done = false;
    TrackingConsent::requestTrackingAuthorization([&](TrackingConsent::Status status, const QString& id) {
        answeredOn = QThread::currentThreadId();
        EXPECT_EQ(status, TrackingConsent::Status::Authorized);
        EXPECT_TRUE(isUuidText(id));
        // Setting the flag through the main queue keeps it on the thread that polls it, and after
        // answeredOn is written.
        platform::MainQueue::run([&] { done = true; });
    });
    ASSERT_TRUE(testing_support::spinUntil([&] { return done; }));
    EXPECT_NE(answeredOn, QThread::currentThreadId());
    // Remembered: asking again does not prompt.
    EXPECT_EQ(TrackingConsent::status(), TrackingConsent::Status::Authorized);
}

TEST_F(Identifiers, OlderSystemsReadTheIdentifierOnlyWhenTrackingIsEnabled) {
    onSystem("14.4");
    answerWith(TrackingConsent::Status::Authorized);
    delegate.requestTracking();
    EXPECT_EQ(prompts, 0);   // no consent prompt before 14.5
    // No waiting between the request and this check: without a prompt the identifier is read
    // during the call itself.
    EXPECT_TRUE(isUuidText(delegate.idfa()));   // not refused: the identifier without a prompt
    EXPECT_NE(delegate.idfa(), kZero);
    EXPECT_TRUE(AppEventsAdvertiserSettings::isAdvertiserTrackingEnabled());
    EXPECT_EQ(notices, 1);

    AppDelegate other(nullptr);
    AppEventsAdvertiserSettings::setAdvertiserTrackingEnabled(false);
    TrackingConsent::setPrompt([](std::function<void(TrackingConsent::Status)> answer) {
        answer(TrackingConsent::Status::Denied);
    });
    // A refusal can only be recorded where the prompt exists, so the version goes up to 17.0 for
    // the answer and then down to 13.7 to see it respected.
    onSystem("17.0");
    bool answered = false;
    TrackingConsent::requestTrackingAuthorization([&](TrackingConsent::Status, const QString&) {
        platform::MainQueue::run([&] { answered = true; });
    });
    ASSERT_TRUE(testing_support::spinUntil([&] { return answered; }));
    onSystem("13.7");
    other.requestTracking();   // tracking refused: nothing read
    // Null here, unlike the zero identifier that a refusal gives where the prompt exists; idfv is
    // still filled in.
    EXPECT_TRUE(other.idfa().isNull());
    EXPECT_FALSE(AppEventsAdvertiserSettings::isAdvertiserTrackingEnabled());
    EXPECT_FALSE(other.idfv().isNull());
}

// Null to "A" posts once, "A" to "A" posts nothing, "A" to "B" posts again, each in time for the
// check right after the call.
TEST_F(Identifiers, SettingTheSameIdentifierPostsNothing) {
    delegate.setIdfa("A");
    delegate.setIdfa("A");
    EXPECT_EQ(notices, 1);
    delegate.setIdfa("B");
    EXPECT_EQ(notices, 2);
}

TEST_F(Identifiers, AttributionDeviceIdChanges) {
    delegate.attributionChanged("adid-1");   // the first report of a run posts
    EXPECT_EQ(notices, 1);
    delegate.attributionChanged("adid-1");
    EXPECT_EQ(notices, 1);
    delegate.attributionChanged("adid-2");
    EXPECT_EQ(notices, 2);

    // Set from another thread, the notice reaches observers on the main thread.
    Qt::HANDLE seenOn = nullptr;
    // Added beside the fixture's observer for the same owner and name; both must run, as the count
    // still has to reach 3.
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, kIDFADidChangeNotification, [&](const platform::Notification&) { seenOn = QThread::currentThreadId(); });
    QThread* worker = QThread::create([this] { delegate.setIdfa("C"); });
    worker->start();
    // Blocks the main thread without running its events, so setIdfa must not wait for the main
    // thread, or this would hang.
    worker->wait();
    delete worker;
    ASSERT_TRUE(testing_support::spinUntil([&] { return notices == 3; }));
    EXPECT_EQ(seenOn, QThread::currentThreadId());
}
