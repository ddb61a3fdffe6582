// The Me area's rules and services against the local back end: the one-off VIP tips, the
// nickname rules, the bind reminder, signing out on the server, and the account manager.

#include "platform/core/ModelJson.h"
#include "platform/core/UserDefaults.h"
#include "tests/user/UserTestSupport.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"
#include "user/core/agent/OVRINUserAgentNetServicezqv.h"
#include "user/core/profile/OVRINMeRules.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using me_rules::VipTip;

// One row of the decision table: the marks stored before, the user's present state, then the
// expected tip and the marks to write back.
struct VipCase {
    const char* name;
    bool vipShown;
    // A stage, not a flag: 0 before any trial tip, 1 once the start was shown, 2 once the coming
    // end was shown.
    qint64 trialShown;
    bool vip;
    bool trial;
    bool running;
    // With stage 1 stored, 200000 seconds left gives no tip, while 86400, exactly one day, gives
    // TrialEnding and moves the stage to 2. At stage 2 even 100 seconds gives none.
    double secondsLeft;
    VipTip tip;
    // nullopt means the stored mark is left alone, which is not the same as writing false: when
    // VIP ends, false is written so that a later VIP can be announced again.
    std::optional<bool> vipWritten;
    std::optional<qint64> trialWritten;
};

TEST(MeRules, TheVipTipFollowsTheTable) {
    // Two pairs show what takes precedence. Without VIP but with the shown mark set, a running
    // trial holds back VipEnded. With VIP and nothing shown yet, the trial flag turns BecameVip
    // into TrialStarted, which writes both marks.
    const VipCase cases[] = {
        {"VIP ended, no trial", true, 0, false, false, false, 0, VipTip::VipEnded, false, std::nullopt},
        {"still VIP", true, 0, true, false, false, 0, VipTip::None, std::nullopt, std::nullopt},
        {"shown VIP, trial still running", true, 1, false, true, true, 5000, VipTip::None, std::nullopt, std::nullopt},
        {"became VIP", false, 0, true, false, false, 0, VipTip::BecameVip, true, std::nullopt},
        {"trial, tip already shown", false, 1, true, true, true, 200000, VipTip::None, std::nullopt, std::nullopt},
        {"trial starts", false, 0, true, true, true, 200000, VipTip::TrialStarted, true, 1},
        {"trial ends within a day", false, 1, true, true, true, 86400, VipTip::TrialEnding, true, 2},
        {"trial ending shown", false, 2, true, true, true, 100, VipTip::None, std::nullopt, std::nullopt},
        {"not VIP", false, 0, false, false, false, 0, VipTip::None, std::nullopt, std::nullopt},
    };
    for (const VipCase& c : cases) {
        // The marks go in as arguments and the new ones come back in the decision, so the whole
        // table runs without touching the user defaults.
        const auto decision = me_rules::decideVipTip({c.vipShown, c.trialShown}, c.vip, c.trial, c.running, c.secondsLeft);
        EXPECT_EQ(decision.tip, c.tip) << c.name;
        EXPECT_EQ(decision.vipShown, c.vipWritten) << c.name;
        EXPECT_EQ(decision.trialShown, c.trialWritten) << c.name;
    }
}

TEST(MeRules, NicknamesFollowTheSaveRules) {
    using me_rules::NicknameCheck;
    // Lengths are tried on both sides of the upper limit: 24 passes, 25 does not. An empty text
    // counts as Unchanged, not as too short. The Thai name holds a combining vowel mark, so a rule
    // that let through only letters, digits and spaces would wrongly refuse it.
    const struct {
        QString text;
        NicknameCheck check;
    } cases[] = {
        {QStringLiteral("Trader"), NicknameCheck::Unchanged},
        {QString(), NicknameCheck::Unchanged},
        {QStringLiteral("A"), NicknameCheck::Length},
        {QString(25, QLatin1Char('a')), NicknameCheck::Length},
        {QString(24, QLatin1Char('a')), NicknameCheck::Valid},
        {QStringLiteral("my_name"), NicknameCheck::SpecialCharacters},
        {QStringLiteral("my-name"), NicknameCheck::SpecialCharacters},
        {QStringLiteral("my.name"), NicknameCheck::SpecialCharacters},
        {QStringLiteral("smile \U0001F600"), NicknameCheck::SpecialCharacters},
        {QStringLiteral("交易员"), NicknameCheck::Valid},
        {QStringLiteral("นักเทรด"), NicknameCheck::Valid},
        {QStringLiteral("Gold Trader 9"), NicknameCheck::Valid},
    };
    // "Trader" is the current nickname in each call, which is why the same text in the first case
    // comes back as Unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(me_rules::checkNickname(c.text, QStringLiteral("Trader")), c.check) << c.text.toStdString();
}

TEST(MeRules, TheBindReminderNeedsAMissingPhoneOrEmailUntilTheProfileWasLeft) {
    auto& defaults = platform::UserDefaults::standard();
    // The mark lives in the process-wide defaults, so it is removed here and again at the end; one
    // left behind would silence the reminder in other tests.
    defaults.remove(kSetEmailOrMobileBadgeKey);
    OVRINUserModelzqv both;
    both.mobile = QStringLiteral("44-7700900123");
    both.email = QStringLiteral("a@example.com");
    // A copy with the email cleared, so the missing address is the only difference between the two
    // users.
    OVRINUserModelzqv phoneOnly = both;
    phoneOnly.email.clear();
    EXPECT_FALSE(me_rules::bindReminderDue(&both, true));
    EXPECT_TRUE(me_rules::bindReminderDue(&phoneOnly, true));
    EXPECT_FALSE(me_rules::bindReminderDue(&phoneOnly, false)) << "signed out";
    // The second argument works the opposite way from the one of bindReminderDue: here true holds
    // the reminder back.
    EXPECT_TRUE(me_rules::bindReminderDueFor(&phoneOnly, false));
    EXPECT_FALSE(me_rules::bindReminderDueFor(&phoneOnly, true));
    // With the mark set, the very arguments that gave true above must now give false in both
    // functions.
    defaults.set(kSetEmailOrMobileBadgeKey, true);
    EXPECT_FALSE(me_rules::bindReminderDue(&phoneOnly, true));
    EXPECT_FALSE(me_rules::bindReminderDueFor(&phoneOnly, false));
    defaults.remove(kSetEmailOrMobileBadgeKey);
}

TEST(MeRules, TheManagersChannelsKeepTheKnownTypesInOrder) {
    // Five channels go in and three stay. TELEGRAM is dropped, and so is "agent", because the type
    // is matched with its case. A repeated type and a missing appLink are no reason to drop one,
    // so 1, 3 and 4 remain in their order.
    const QByteArray json = R"({"agentId":"A1","overallRating":4.5,"existEvaluation":true,"contactInfo":[
        {"contactType":"AGENT","info":"1","appLink":"whatsapp://x"},
        {"contactType":"TELEGRAM","info":"2"},
        {"contactType":"OFFICIAL_GROUP","info":"3","appLink":"tg://x"},
        {"contactType":"AGENT","info":"4"},
        {"contactType":"agent","info":"5"}]})";
    OVRINUserAgentInfoModelzqv info;
    platform::readModel(info, QJsonDocument::fromJson(json).object());
    EXPECT_EQ(info.agentId, "A1");
    EXPECT_EQ(info.overallRating, "4.5") << "numbers kept as text";
    EXPECT_TRUE(info.existEvaluation);
    ASSERT_TRUE(info.u_contactInfo());
    QStringList kept;
    for (const OVRINServiceModelzqv& channel : *info.u_contactInfo())
        kept.append(channel.info);
    EXPECT_EQ(kept, (QStringList{"1", "3", "4"}));
    EXPECT_EQ(info.u_contactInfo()->first().u_type, 10);
    // An empty list keeps what was built.
    info.setContactInfo(QJsonArray());
    EXPECT_EQ(info.u_contactInfo()->size(), 3);

    OVRINUserAgentInfoModelzqv none;
    platform::readModel(none, QJsonDocument::fromJson(R"({"agentId":"A2"})").object());
    // A manager whose answer had no contact list has no channels at all, which callers must check
    // before they read the first one.
    EXPECT_FALSE(none.u_contactInfo());
}

TEST(MeRules, OptionalManagerParametersAreLeftOutWhenEmpty) {
    const QVariantMap update = OVRINUserAgentNetServicezqv::evaluationParams({.agentId = QStringLiteral("A1"),
                                                                              .attitudeRating = QStringLiteral("4.0")});
    EXPECT_FALSE(update.contains(QStringLiteral("image")));
    EXPECT_EQ(update.value(QStringLiteral("content")).toString(), QString());
    // value() also gives an empty string for a missing key, so contains() is needed to prove that
    // the empty content is really sent.
    EXPECT_TRUE(update.contains(QStringLiteral("content")));
    const QVariantMap feedback = OVRINUserAgentNetServicezqv::feedbackParams({.agentId = QStringLiteral("A1"),
                                                                             .content = QStringLiteral("slow")});
    // Sent as false though the caller never set it; a missing key would give an invalid variant
    // and fail this comparison.
    EXPECT_EQ(feedback.value(QStringLiteral("applyChangeAgent")), QVariant(false));
    EXPECT_FALSE(feedback.contains(QStringLiteral("verificationCode")));
    EXPECT_FALSE(feedback.contains(QStringLiteral("type")));
}

class MeServices : public usertest::UserSandboxSuite {};

TEST_F(MeServices, SigningOutEndsTheSessionOnTheServerToo) {
    // The token is kept now because signing out clears it from the session, and the check below
    // needs it.
    const QString token = signInNewUser(AccountKind::Phone, newPhone());
    bool done = false;
    me_rules::signOut([&done] { done = true; });
    ASSERT_TRUE(testing_support::spinUntil([&done] { return done; }));
    EXPECT_FALSE(session().isLogin());
    // The old token no longer opens anything.
    session().onUpdateToken(token);
    // The client holds the old token again, so the 401 shows that the server itself ended the
    // session and not merely that the client forgot it.
    const OVRINResponseResultzqv info =
        await([](auto cb) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, cb); });
    EXPECT_EQ(info.responseCode, 401);
}

TEST_F(MeServices, SigningOutHappensHereEvenWhenTheServerCannotBeReached) {
    signInNewUser(AccountKind::Email, newEmail());
    // Stopped after the sign-in, which needs it, and before the sign-out, whose request then gets
    // no answer. The completion must still be called and the local session must still end.
    sandbox().stop();
    bool done = false;
    me_rules::signOut([&done] { done = true; });
    ASSERT_TRUE(testing_support::spinUntil([&done] { return done; }));
    EXPECT_FALSE(session().isLogin());
    // Brought back up before the test ends, so that the tests after it do not meet a stopped back
    // end.
    ASSERT_TRUE(sandbox().start());
    sandbox().useForDeployment();
}

TEST_F(MeServices, TheManagerIsLoadedAndAnEvaluationIsKept) {
    signInNewUser(AccountKind::Phone, newPhone());
    const OVRINResponseResultzqv info = await([](auto cb) {
        OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(OVRINModelClass::of<OVRINUserAgentInfoModelPtr>(), cb);
    });
    ASSERT_EQ(info.responseCode, 200);
    const auto* agent = info.responseDataAs<OVRINUserAgentInfoModelPtr>();
    // The response data is itself a pointer type, so both the outer pointer and the model it leads
    // to are checked before use.
    ASSERT_TRUE(agent && *agent);
    EXPECT_FALSE((*agent)->existEvaluation);
    ASSERT_TRUE((*agent)->u_contactInfo());
    EXPECT_EQ((*agent)->u_contactInfo()->first().contactType, "AGENT");

    const OVRINResponseResultzqv saved = await([&](auto cb) {
        OVRINUserAgentNetServicezqv::ovrin_updateAgentEvaluationWithAgentId(
            {.agentId = (*agent)->agentId, .attitudeRating = QStringLiteral("4.5"), .content = QStringLiteral("Helpful"),
             .responseTimelyRating = QStringLiteral("3.0")},
            cb);
    });
    EXPECT_EQ(saved.responseCode, 200) << saved.responseMessage.toStdString();
    const OVRINResponseResultzqv mine = await([&](auto cb) {
        OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(
            OVRINModelClass::of<OVRINUserAgentEvaluationModelzqv>(), (*agent)->agentId, cb);
    });
    const auto* evaluation = mine.responseDataAs<OVRINUserAgentEvaluationModelzqv>();
    ASSERT_TRUE(evaluation);
    EXPECT_EQ(evaluation->content, "Helpful");
    EXPECT_EQ(evaluation->attitudeRating, "4.5");
    // The manager is loaded anew because the model fetched first still says there is no
    // evaluation; the flag has to come from the server.
    const OVRINResponseResultzqv again = await([](auto cb) {
        OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(OVRINModelClass::of<OVRINUserAgentInfoModelPtr>(), cb);
    });
    EXPECT_TRUE((*again.responseDataAs<OVRINUserAgentInfoModelPtr>())->existEvaluation);

    // An attitude rating of 7 must not be accepted, where 4.5 was above. Only a code other than
    // 200 is asked for, so the test does not depend on which error the back end picks.
    const OVRINResponseResultzqv refused = await([&](auto cb) {
        OVRINUserAgentNetServicezqv::ovrin_updateAgentEvaluationWithAgentId(
            {.agentId = (*agent)->agentId, .attitudeRating = QStringLiteral("7"), .responseTimelyRating = QStringLiteral("3")},
            cb);
    });
    EXPECT_NE(refused.responseCode, 200);
}

} // namespace
