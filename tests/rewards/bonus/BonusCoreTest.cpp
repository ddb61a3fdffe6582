// The bonus and coupon models' derived values, and the welcome-bonus and introducer
// managers and the bonus service against the local back end.

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "rewards/core/bonus/OVRINBonusTaskModelzqv.h"
#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/records/OVRINCouponsModelzqv.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Status = OVRINCouponsModelzqv::StatusType;
using TaskStatus = OVRINBonusTaskModelzqv::StatusType;

// Sets only the two fields that the badge is derived from. The reward of 5 is what appears as
// "+$5" for an open task.
OVRINBonusTaskModelzqv taskWith(const QString& status, const QString& reward = QStringLiteral("5")) {
    OVRINBonusTaskModelzqv task;
    task.status = status;
    task.reward = reward;
    return task;
}

// A strip that records what the manager hands it.
class RecordingStrip : public QObject, public OVRINIntroducerStrip {
public:
    void setIntroducerModel(const OVRINCommonIntroducerModelzqv* model) override {
        // Copies the model, so the list does not depend on how long the manager keeps its own. A
        // null becomes an empty entry, which tells "there is no step" from "nothing was
        // announced".
        received.append(model ? std::optional(*model) : std::nullopt);
    }
    QList<std::optional<OVRINCommonIntroducerModelzqv>> received;
};

// The managers are shared objects that live as long as the process, so every test starts and ends
// by throwing them away; otherwise a model or a registered strip from one test would show up in
// the next.
class BonusManagers : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the sandbox is available whenever
        // faults are cleared and the managers are reset while their surroundings still exist.
        TradeSandboxSuite::SetUp();
        OVRINCommonIntroducerManagerzqv::resetShared();
        OVRINBonusInfoManagerzqv::resetSharedManager();
        sandbox().clearHttpFaults();
    }
    void TearDown() override {
        // A test that stops early can leave a fault unused, and it would then hit the next test's
        // first matching request.
        sandbox().clearHttpFaults();
        OVRINCommonIntroducerManagerzqv::resetShared();
        OVRINBonusInfoManagerzqv::resetSharedManager();
        TradeSandboxSuite::TearDown();
    }
    static OVRINBonusInfoManagerzqv& bonusInfo() { return OVRINBonusInfoManagerzqv::sharedManager(); }
    static void fetchBonusInfo() {
        bool done = false;
        // The completion also runs when the fetch fails, which the test with the 503 answer
        // depends on; a failed fetch is therefore not seen here but in the model.
        bonusInfo().ovrin_getBonusWithCompletion([&done] { done = true; });
        ASSERT_TRUE(testing_support::spinUntil([&done] { return done; }, 10000));
    }
    // Waits until the introducer has posted the number of updates.
    static bool waitForUpdates(const int& updates, int count) {
        // At least the count, not exactly: several updates may be posted before the spin looks
        // again. Callers give a running total, not a number of further updates.
        return testing_support::spinUntil([&] { return updates >= count; }, 10000);
    }
    // Waits until the back end has seen the number of welcome-information requests.
    static bool waitForWelcomeRequests(qsizetype count) {
        // Counts the requests in the back end's log, so a test that has already fetched has to
        // empty the log first or the wait ends at once.
        return testing_support::spinUntil(
            [count] { return requestsTo(QStringLiteral("/activity/welcome/bonusInfo")).size() >= count; }, 10000);
    }
    // The stale answer is held back this long; the checks that nothing changes when it
    // lands wait a little longer (there is no event for an answer that is dropped).
    static constexpr int kStaleDelayMs = 600;
};

} // namespace

TEST(BonusModels, ATasksStatusGivesItsBadge) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    struct Case {
        QString status;
        TaskStatus type;
        QString text;
        QColor background;
    };
    const QString received = NSLocalizedString(QStringLiteral("Coupons_Status_Received"));
    // The status is compared exactly, upper case included: "init" is as unknown as "DONE" or no
    // status at all. Unknown tasks show no text but keep the background of an open one.
    const QList<Case> cases{
        {"INIT", TaskStatus::Open, "+$5", theme.themeMainColor},
        {"FINISH", TaskStatus::Finished, received, theme.disableColor},
        {"init", TaskStatus::Unknown, "", theme.themeMainColor},
        {"DONE", TaskStatus::Unknown, "", theme.themeMainColor},
        {QString(), TaskStatus::Unknown, "", theme.themeMainColor},
    };
    for (const Case& c : cases) {
        const OVRINBonusTaskModelzqv task = taskWith(c.status);
        EXPECT_EQ(task.statusType(), c.type) << c.status.toStdString();
        EXPECT_EQ(task.statusText(), c.text) << c.status.toStdString();
        EXPECT_EQ(task.statusBackgroudColor(), c.background) << c.status.toStdString();
        EXPECT_EQ(task.statusTextColor(), theme.themeTextColor);
    }
    // If the lookup merely handed back its key, the table above would still agree with itself;
    // this line rules that out.
    EXPECT_NE(received, "Coupons_Status_Received") << "the text comes from the tables";
}

// The two models differ on lists that are too long. The first needs seven texts and ignores the
// rest, so nine give a to g; the friends' model needs exactly three and stays empty with four as
// well as with two. A list that is too short fills nothing, not even the texts it has.
TEST(BonusModels, RuleTextsFillOnlyFromAFullList) {
    const QStringList nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    const OVRINBonusRuleModelzqv full(nine.mid(0, 7));
    EXPECT_EQ(full.contents(), nine.mid(0, 7));
    EXPECT_EQ(OVRINBonusRuleModelzqv(nine).contents(), nine.mid(0, 7));
    const OVRINBonusRuleModelzqv six(nine.mid(0, 6));
    for (const QString& text : six.contents())
        EXPECT_TRUE(text.isNull());
    EXPECT_EQ(OVRINBonusFriendsRuleModelzqv(nine.mid(0, 3)).content3, "c");
    EXPECT_TRUE(OVRINBonusFriendsRuleModelzqv(nine.mid(0, 4)).content1.isNull());
    EXPECT_TRUE(OVRINBonusFriendsRuleModelzqv(nine.mid(0, 2)).content1.isNull());
}

TEST(BonusModels, ACouponsStatusDecidesItsAction) {
    struct Case {
        QString status;
        Status type;
        bool enabled;
        const char* titleKey;
    };
    // Four statuses leave the button enabled: INIT, CAN_RECEIVE, LOSS_PROTECTION_CAN_RECEIVE and
    // TO_USE. A null key stands for an empty title, expected for unknown statuses, and "used" in
    // lower case is one of them.
    const QList<Case> cases{
        {"INIT", Status::Init, true, "Coupons_Status_Init"},
        {"CAN_RECEIVE", Status::CanReceive, true, "Coupons_Status_Receive"},
        {"RECEIVED", Status::Received, false, "Coupons_Status_Received"},
        {"TIMEOUT", Status::Timeout, false, "Coupons_Status_Timeout"},
        {"INCOMPLETE", Status::Incomplete, false, "Deposit_H5_Undone"},
        {"LOSS_PROTECTION_CAN_RECEIVE", Status::LossProtectionCanReceive, true, "Coupons_Status_Receive"},
        {"TO_USE", Status::ToUse, true, "Vouchers_Use"},
        {"USED", Status::Used, false, "Used"},
        {"used", Status::Unknown, false, nullptr},
        {"EXPIRED", Status::Unknown, false, nullptr},
    };
    for (const Case& c : cases) {
        OVRINCouponsModelzqv coupon;
        coupon.status = c.status;
        EXPECT_EQ(coupon.statusType(), c.type) << c.status.toStdString();
        EXPECT_EQ(coupon.u_isEnabled(), c.enabled) << c.status.toStdString();
        EXPECT_EQ(coupon.u_titleForStatus(), c.titleKey ? NSLocalizedString(QString::fromLatin1(c.titleKey)) : QString())
            << c.status.toStdString();
    }
    // A claim writes the status; everything derived follows it.
    OVRINCouponsModelzqv coupon = platform::modelFromJson<OVRINCouponsModelzqv>(
        QJsonDocument::fromJson(R"({"id":"R1","status":"CAN_RECEIVE","receiveType":"DEMO_ACCOUNT_BONUS",
                                    "applicableUserType":"new_user","expireTime":1700000000000})")
            .object());
    // The JSON calls this field id, so the value only gets here through the model's own key
    // mapping.
    EXPECT_EQ(coupon.redPackageId, "R1");
    // The number is compared as a double, which holds whole numbers of this size exactly.
    EXPECT_EQ(coupon.expireTime, 1700000000000.0);
    // The lower-case new_user of the JSON does not count as a new user.
    EXPECT_FALSE(coupon.u_isNewUser());
    EXPECT_EQ(coupon.u_receiveTypeDesc(), NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    // Only the field is written and nothing is refreshed, so the checks below hold only if status
    // type and enabled state are worked out on each read instead of being stored.
    coupon.status = QStringLiteral("RECEIVED");
    EXPECT_EQ(coupon.statusType(), Status::Received);
    EXPECT_FALSE(coupon.u_isEnabled());
    coupon.receiveType = QStringLiteral("OTHER");
    EXPECT_TRUE(coupon.u_receiveTypeDesc().isEmpty());
}

TEST_F(BonusManagers, OnlyTheNewestAnswerIsAppliedAndAFailureKeepsTheLastGood) {
    fetchBonusInfo();
    ASSERT_TRUE(bonusInfo().bonusInfoModel());
    // This is the back end's regular value. The stale answer below carries "1" instead, so the two
    // can be told apart.
    EXPECT_EQ(bonusInfo().bonusInfoModel()->demoBonus, "100000");

    // A failed fetch keeps what was known.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/activity/welcome/bonusInfo"}, {"count", 1}}));
    // The fault counts for one request, so only this fetch gets the 503.
    fetchBonusInfo();
    ASSERT_TRUE(bonusInfo().bonusInfoModel());
    EXPECT_EQ(bonusInfo().bonusInfoModel()->demoBonus, "100000");

    // An older fetch answering last does not replace the newer answer; both callers run
    // once the newest has answered.
    const QByteArray stale = R"({"code":200,"msg":"","data":{"demoBonus":"1"}})";
    // Empties the request log; with the earlier fetches still in it, the wait for one request
    // would end before the older fetch was sent.
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"body", QString::fromLatin1(stale)}, {"delayMs", kStaleDelayMs},
                                        {"path", "/activity/welcome/bonusInfo"}, {"count", 1}}));
    QStringList finished;
    bonusInfo().ovrin_getBonusWithCompletion([&finished] {
        finished << QStringLiteral("older:") + OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel()->demoBonus;
    });
    // The older fetch has to reach the back end before the newer one starts. Otherwise the newer
    // one could use up the single fault and receive the delayed body itself.
    ASSERT_TRUE(waitForWelcomeRequests(1));
    bonusInfo().ovrin_getBonusWithCompletion([&finished] {
        finished << QStringLiteral("newer:") + OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel()->demoBonus;
    });
    ASSERT_TRUE(testing_support::spinUntil([&finished] { return finished.size() == 2; }, 10000));
    // The older caller also sees 100000 although its own answer has not come yet: its completion
    // is held until the newest fetch has answered, and the callers then run in the order they
    // asked.
    EXPECT_EQ(finished, (QStringList{"older:100000", "newer:100000"}));
    // The check below only means something once the stale answer has landed, since before that
    // there is nothing to drop.
    ASSERT_TRUE(testing_support::answersIn()); // the stale answer
    EXPECT_EQ(bonusInfo().bonusInfoModel()->demoBonus, "100000") << "the stale answer came last and was dropped";
}

TEST_F(BonusManagers, SigningOutForgetsTheUsersProgress) {
    const QString user = signInTrader();
    approveIdentity(user);
    fetchBonusInfo();
    ASSERT_TRUE(bonusInfo().bonusInfoModel());
    // Approved identity marks the model as this user's. The model fetched after signing out has
    // kyc false, which is how the end of the test tells them apart.
    EXPECT_TRUE(bonusInfo().bonusInfoModel()->kyc);
    // A fetch that is still out when the user signs out belongs to the old user.
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", kStaleDelayMs}, {"path", "/activity/welcome/bonusInfo"}, {"count", 1}}));
    bonusInfo().ovrin_getBonusWithCompletion();
    // Waits until the request is out with the user still signed in. Signing out earlier would not
    // leave an old answer on its way.
    ASSERT_TRUE(waitForWelcomeRequests(1));
    session().logout();
    EXPECT_FALSE(bonusInfo().bonusInfoModel()) << "cleared at once";
    // The test asks for nothing here: signing out starts a fetch of its own. The delay was used up
    // by the earlier request, so the new answer comes before the late one.
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel().has_value(); }, 10000));
    ASSERT_TRUE(testing_support::answersIn()); // the late answer
    EXPECT_FALSE(bonusInfo().bonusInfoModel()->kyc) << "the signed-in user's late answer is dropped";
}

TEST_F(BonusManagers, TheIntroducerPointsToTheNextStep) {
    int updates = 0;
    QObject observer;
    // Observed before the strip is added, so that the first update cannot slip by uncounted.
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kIntroducerUpdateNotification,
                                                              [&updates](const platform::Notification&) { ++updates; });
    RecordingStrip strip;
    // Adding a strip is enough to have a step fetched and announced; no request is made by the
    // test.
    OVRINCommonIntroducerManagerzqv::addView(&strip);
    ASSERT_TRUE(waitForUpdates(updates, 1));
    ASSERT_FALSE(strip.received.isEmpty());
    ASSERT_TRUE(strip.received.last());
    // With nobody signed in, the step is to register. The bonus that the back end gives as 100000
    // appears in the text grouped, as 100,000 USD.
    EXPECT_EQ(strip.received.last()->type, OVRINCommonIntroducerModelzqv::Step::Register);
    EXPECT_TRUE(strip.received.last()->content.contains(QStringLiteral("100,000 USD")))
        << strip.received.last()->content.toStdString();

    // Signed in without a deposit: the deposit comes before the identity check.
    const QString user = signInTrader();
    // Signing in makes the manager refresh by itself. The last entry may be empty or still the old
    // step for a while, so the wait checks for a model before it reads the type.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return strip.received.last() && strip.received.last()->type == OVRINCommonIntroducerModelzqv::Step::FirstDeposit;
    }, 10000));
    EXPECT_TRUE(strip.received.last()->content.contains(QStringLiteral("500 USD")));

    // Deposit made, identity still open: the identity step with its bonus.
    const QString live = openAccountOnServer(QStringLiteral("LIVE"));
    deposit(live, QStringLiteral("100"));
    sandbox().control("POST", "trade/identity", {{"userId", user}, {"status", "REJECTED"}, {"rejectReason", "blurred"}});
    // Deposit and identity were changed on the back end, so the test asks for a new step itself.
    OVRINCommonIntroducerManagerzqv::shared().requestModel();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return strip.received.last() && strip.received.last()->type == OVRINCommonIntroducerModelzqv::Step::Identity;
    }, 10000));
    EXPECT_TRUE(strip.received.last()->content.contains(QStringLiteral("30 USD")));

    // Both done and no deposit activity running: no step, still announced.
    approveIdentity(user);
    // The number of updates so far depends on the steps above, so the waits from here on count
    // from this value.
    const int before = updates;
    OVRINCommonIntroducerManagerzqv::shared().requestModel();
    ASSERT_TRUE(waitForUpdates(updates, before + 1));
    // The strip is told that there is no step, by an empty entry, so it can clear what it showed
    // before.
    EXPECT_FALSE(strip.received.last());
    EXPECT_FALSE(OVRINCommonIntroducerManagerzqv::shared().model());

    // After a reset, strips registered before it hear nothing more.
    const qsizetype heard = strip.received.size();
    // The reset posts one more update, the second after the saved count, but the strip's list does
    // not grow. Waiting for that update first makes sure the comparison is not made too early.
    OVRINCommonIntroducerManagerzqv::reset();
    ASSERT_TRUE(waitForUpdates(updates, before + 2));
    EXPECT_EQ(strip.received.size(), heard);
}

TEST_F(BonusManagers, TwoExchangesInFlightCreditTheAccountOnce) {
    const QString user = signInTrader();
    const QString live = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(user);
    deposit(live, QStringLiteral("1000"));
    syncManager();
    // The price is set before the position is opened, so the order meets a known bid.
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));

    // Reads the balance from the back end, not from the client's own copy, so it shows what was
    // really credited. An account that is not found gives an empty string, which the assertion
    // below catches.
    const auto balanceOf = [&user, &live] {
        for (const QJsonValue& account : sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + user).toArray())
            if (account.toObject().value("accountId").toString() == live)
                return account.toObject().value("capital").toObject().value("balance").toString();
        return QString();
    };
    const QString before = balanceOf();
    ASSERT_FALSE(before.isEmpty());
    QList<qint64> codes;
    // Both requests are sent before the event loop runs again, so the second cannot wait for the
    // outcome of the first.
    for (int i = 0; i < 2; ++i)
        OVRINUserBonusNetServicezqv::ovrin_exchangeBonusWithModelClass(
            OVRINModelClass::of<OVRINUserBonusModelzqv>(),
            [&codes](const OVRINResponseResultzqv& result) { codes.append(result.responseCode); });
    ASSERT_TRUE(testing_support::spinUntil([&codes] { return codes.size() == 2; }, 10000));
    // Either request may win, and the answers may come in either order. Sorting leaves one
    // expected result: one accepted with 200 and one refused with 400.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (QList<qint64>{200, 400}));

    // The amounts are text and are subtracted as decimals, so the difference is exactly 10 with no
    // binary rounding.
    EXPECT_EQ(decimal::subtract(balanceOf(), before), "10") << "one exchange of 10 reached the account";
    const OVRINResponseResultzqv summary = await([](auto done) {
        OVRINUserBonusNetServicezqv::ovrin_getBonusInfoWithModelClass(OVRINModelClass::of<OVRINUserBonusModelzqv>(), done);
    });
    const auto* model = summary.responseDataAs<OVRINUserBonusModelzqv>();
    ASSERT_TRUE(model);
    // The summary has to agree with the account: one exchange of 10.00, where a second one counted
    // by mistake would make it 20.00.
    EXPECT_EQ(model->withdrawBonus, "10.00");
    EXPECT_EQ(model->exchangeRestCount, "2");
}
