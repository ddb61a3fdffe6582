// The channel row by case: the reward strip with its badge and countdown, the fee, the
// limits, the hot tag and the opening hours; and a reused row, which never keeps the
// countdown of the channel it showed before.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The deadlines are counted from this moment and the clock is frozen at it, so a countdown text
// can be compared to the second.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'750'000'000'000);

// A deadline as the model holds it: milliseconds since the epoch, as text. A negative number of
// seconds lies in the past: -1 gives 1749999999000.
QString msFromNow(qint64 seconds) { return QString::number(kNow.toMSecsSinceEpoch() + seconds * 1000); }

// A channel with fixed name, fee, limits and remark, so that a case differs in its rewards and
// deadlines alone. A test that needs another fee, tag or period sets it on the result.
OVRINChannelModelPtr channel(const QString& cashbonus, const QString& bonusDeadline, const QString& cashback,
                             const QString& backDeadline) {
    auto made = std::make_shared<OVRINChannelModelzqv>();
    made->channelId = 9;
    made->name = QStringLiteral("Online banking");
    made->commission = QStringLiteral("1.5");
    made->limitMinMoney = QStringLiteral("10");
    made->limitMaxMoney = QStringLiteral("5000");
    made->remark = QStringLiteral("Arrives in minutes");
    made->rewardCashbonus = cashbonus;
    made->cashbonusDeadline = bonusDeadline;
    made->rewardCashback = cashback;
    made->cashbackDeadline = backDeadline;
    return made;
}

class ChannelRows : public ::testing::Test {
protected:
    // The expected texts such as "3 days left" are written out in English, so the language is set
    // before a row is made.
    void SetUp() override {
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        platform::Clock::freeze(kNow);
    }
    // The clock is shared, so a frozen time would reach into the tests that follow.
    void TearDown() override { platform::Clock::reset(); }
};

} // namespace

TEST_F(ChannelRows, TheRewardStripFollowsTheRewardAndItsDeadline) {
    const QString bonus = NSLocalizedString(QStringLiteral("Ranking_Bonus"));
    const QString cashback = NSLocalizedString(QStringLiteral("Bonus_CashBack"));
    // The badge is compared where strip is true and the countdown text where countdown is true;
    // elsewhere they stay empty. Two days are 172800 seconds, and the first tick comes at once,
    // hence 47:59:59. At three days the text turns to whole days, and five days and five seconds
    // still read 5 days.
    const struct {
        const char* name;
        OVRINChannelModelPtr channel;
        bool strip;
        QString badge;
        bool countdown; // the countdown part of the strip shows
        QString countdownText;
        bool ticking;
    } cases[] = {
        {"bonus, two days left: a clock", channel("5", msFromNow(2 * 86400), "0", QString()), true, "+5% " + bonus,
         true, "47:59:59", true},
        {"bonus, three days left: whole days", channel("5.50", msFromNow(3 * 86400), "0", QString()), true,
         "+5.5% " + bonus, true, "3 days left", false},
        {"bonus before cashback", channel("5", msFromNow(10), "3", msFromNow(9 * 86400)), true, "+5% " + bonus, true,
         "00:00:09", true},
        {"cashback only, five days", channel("0", QString(), "3", msFromNow(5 * 86400 + 5)), true, "+3% " + cashback,
         true, "5 days left", false},
        {"cashback of 2.50 without a deadline", channel("", QString(), "2.50", QString()), true, "+2.5% " + cashback,
         false, QString(), false},
        {"the deadline has passed", channel("5", msFromNow(-1), "0", QString()), false, QString(), false, QString(),
         false},
        {"the deadline is now", channel("5", msFromNow(0), "0", QString()), false, QString(), false, QString(), false},
        {"no reward at all", channel("0", msFromNow(86400), "0.00", msFromNow(86400)), false, QString(), false,
         QString(), false},
        {"rewards that are no numbers", channel("null", msFromNow(86400), "", QString()), false, QString(), false,
         QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, so nothing is carried over from the one before.
        OVRINDepositChannelListTableViewCellzqv row;
        row.setChannelModel(c.channel);
        EXPECT_EQ(!row.cashContainer()->isHidden(), c.strip);
        EXPECT_EQ(row.titleRaised(), c.strip) << "the title makes room for the strip";
        if (c.strip)
            EXPECT_EQ(row.cashBonusL()->text(), c.badge);
        // The label lies within the strip, so its own state counts only while the strip shows.
        EXPECT_EQ(c.strip && !row.countdownLabel()->isHidden(), c.countdown);
        if (c.countdown)
            EXPECT_EQ(row.countdownLabel()->text(), c.countdownText);
        // Whole days need no timer; the clock does. A strip without a deadline or with a passed
        // one must not leave a timer running either.
        EXPECT_EQ(row.timerRunning(), c.ticking);
    }
}

TEST_F(ChannelRows, FeeLimitsTagAndOpeningHoursByCase) {
    // A fee of 0 and an empty one both read 0.00%, while other fees keep the decimals they came
    // with: 1.5 and 2.50. "HOT" and "hot channel" both bring the hot tag, so neither case nor the
    // words after it matter; "NEW" does not.
    const struct {
        QString commission;
        QString tag;
        QString period;
        QString fee;
        bool hot;
    } cases[] = {
        {"1.5", "HOT", "", "Fee 1.5%", true},
        {"0", "hot channel", "09:00-21:00", "Fee 0.00%", true},
        {"", "", "", "Fee 0.00%", false},
        {"2.50", "NEW", "24h", "Fee 2.50%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commission.toStdString() + " " + c.tag.toStdString());
        // Without rewards the strip stays away and the row shows the plain parts tested here.
        auto model = channel("0", QString(), "0", QString());
        model->commission = c.commission;
        model->tag = c.tag;
        model->showPeriod = c.period;
        OVRINDepositChannelListTableViewCellzqv row;
        row.setChannelModel(model);
        EXPECT_EQ(row.titleLabel()->text(), "Online banking");
        EXPECT_EQ(row.feeLabel()->text(), c.fee);
        EXPECT_EQ(row.limitLabel()->text(), "Limit $10-$5000");
        EXPECT_EQ(row.descriptionLabel()->text(), "Arrives in minutes");
        EXPECT_EQ(!row.tagImageView()->isHidden(), c.hot);
        EXPECT_EQ(!row.openTimeLabel()->isHidden(), !c.period.isEmpty());
        if (!c.period.isEmpty())
            EXPECT_EQ(row.openTimeLabel()->text(), "Open: " + c.period);
    }
}

// Drives the row by hand from three seconds: making it takes the first, two ticks bring it to
// 00:00:00 with the timer still on, and the next tick stops the timer and hides the strip.
TEST_F(ChannelRows, TheClockCountsDownAndTheStripGoesWhenItEnds) {
    OVRINDepositChannelListTableViewCellzqv row;
    row.setChannelModel(channel("5", msFromNow(3), "0", QString()));
    EXPECT_EQ(row.countdownLabel()->text(), "00:00:02") << "the first tick comes at once";
    row.ovrin_handleTimer();
    row.ovrin_handleTimer();
    EXPECT_EQ(row.countdownLabel()->text(), "00:00:00");
    EXPECT_TRUE(row.timerRunning());
    row.ovrin_handleTimer();
    EXPECT_FALSE(row.timerRunning());
    EXPECT_TRUE(row.cashContainer()->isHidden());

    // The timer itself ticks once a second.
    platform::Clock::reset();
    // A second row on the real clock. Its deadline of 100 seconds is far enough off that the
    // countdown cannot end during the wait.
    OVRINDepositChannelListTableViewCellzqv live;
    live.setChannelModel(channel("5", QString::number(platform::Clock::nowMs() + 100'000), "0", QString()));
    // Compared with its own start, since the real clock may have moved on a little before the row
    // counted its seconds.
    const qint64 first = live.seconds();
    EXPECT_TRUE(testing_support::spinUntil([&] { return live.seconds() == first - 1; }, 3000));
}

// One row is given four channels in turn: a clock, no reward, whole days and a clock again. Each
// change must stop or start the timer to suit the new channel, whatever the last one left.
TEST_F(ChannelRows, AReusedRowKeepsNoCountdownOfTheChannelBefore) {
    OVRINDepositChannelListTableViewCellzqv row;
    row.setChannelModel(channel("5", msFromNow(3600), "0", QString()));
    ASSERT_TRUE(row.timerRunning());
    EXPECT_EQ(row.countdownLabel()->text(), "00:59:59");

    row.setChannelModel(channel("0", QString(), "0", QString()));
    EXPECT_FALSE(row.timerRunning());
    EXPECT_TRUE(row.cashContainer()->isHidden());
    // Seconds left over from the first channel would give the stray tick below something to show.
    EXPECT_EQ(row.seconds(), 0);
    row.ovrin_handleTimer();
    EXPECT_TRUE(row.cashContainer()->isHidden()) << "a stray tick shows nothing";

    row.setChannelModel(channel("0", QString(), "3", msFromNow(4 * 86400)));
    EXPECT_FALSE(row.timerRunning());
    EXPECT_EQ(row.countdownLabel()->text(), "4 days left");

    // The timer stopped by the two channels before has to start again here.
    row.setChannelModel(channel("5", msFromNow(20), "0", QString()));
    EXPECT_TRUE(row.timerRunning());
    EXPECT_EQ(row.countdownLabel()->text(), "00:00:19");
}
