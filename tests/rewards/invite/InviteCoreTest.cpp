// The referral service and models against the local back end: the requests it sends, the
// broadcast line, and the whole road of an invitation (a second user registers with the
// first user's code, verifies, deposits and trades; the first user is paid once for each).

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/ModelJson.h"
#include "rewards/core/invite/OVRINInviteBindInfoModelzqv.h"
#include "rewards/core/invite/OVRINInviteCashHistoryModelzqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "rewards/core/invite/OVRINInviteRewardFlowModelzqv.h"
#include "rewards/core/invite/OVRINInviteeListModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataMonthModelzqv.h"
#include "tests/trade/TradeTestSupport.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// These tests drive the referral service through real requests and check both what was sent and
// what the back end answers. Each helper waits for its answers before it returns, so a test reads
// as a straight sequence although the service works with completions. The helpers act for
// whichever user is signed in: useToken switches that user, and the same inviterData or invitees
// call then speaks for someone else. Tokens therefore have to be kept before a switch if a test
// wants to come back. liveBalance is the exception, since it takes a user id and asks the back
// end's control interface.
class InviteCore : public tradetest::TradeSandboxSuite {
protected:
    using Completion = OVRINBaseNetServicezqv::Completion;

    // Registers a new phone user with the invite code through "/user/register"; answers
    // the envelope (the token on success).
    static OVRINResponseResultzqv registerWithCode(const QString& code) {
        // The verification code is requested for this very number before the registration is sent,
        // so both fields have to come from the same call. No model class is passed below, so a
        // caller reads the token from the raw JSON of the answer.
        const QString phone = newPhone();
        const QString vcode = sendCode(phone, AccountKind::Phone);
        return await([&](Completion done) {
            OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(QStringLiteral("/user/register")),
                                                     {{QStringLiteral("type"), QStringLiteral("PHONE")},
                                                      {QStringLiteral("dest"), phone},
                                                      {QStringLiteral("code"), vcode},
                                                      {QStringLiteral("password"), QStringLiteral("Secret-123")},
                                                      {QStringLiteral("inviteCode"), code}},
                                                     HttpMethod::Post, OVRINModelClass{}, std::move(done));
        });
    }
    // Registers a new user and signs a fresh session in as that user; answers the id.
    static QString newTrader() { return useToken(registerAccount(AccountKind::Phone, newPhone())); }
    // Switches the signed-in user to the owner of the token and waits up to ten seconds for the
    // user to load. On a timeout the expectation fails but the method still returns, with an empty
    // id, so a caller that depends on the id has to check it.
    static QString useToken(const QString& token) {
        // A fresh session whose user is read again for the token, not kept from before.
        OVRINUserManagerzqv::replaceSharedManager();
        session().onUpdateToken(token);
        bool read = false;
        OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&read](const OVRINUserManagerzqv::UserPtr&, bool) { read = true; });
        // Both conditions are needed: the completion also runs its course without looking at its
        // result, so the flag alone would not prove that a user is there.
        EXPECT_TRUE(testing_support::spinUntil([&] { return read && session().user(); }, 10000));
        return session().user() ? session().user()->userId : QString();
    }
    // Reads the invitation summary of the current user. A failed answer is reported by EXPECT,
    // because ASSERT cannot be used in a function that returns a value; the caller then gets a
    // default model instead of a null pointer.
    static OVRINInviterDataModelzqv inviterData() {
        const OVRINResponseResultzqv answer = await([](Completion done) {
            OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(OVRINModelClass::of<OVRINInviterDataModelzqv>(), done);
        });
        EXPECT_EQ(answer.responseCode, 200) << answer.responseMessage.toStdString();
        const auto* model = answer.responseDataAs<OVRINInviterDataModelzqv>();
        return model ? *model : OVRINInviterDataModelzqv{};
    }
    // An empty type means no filter. Only the first page of 20 is read, which is enough for the
    // single friend these tests create.
    static QList<OVRINInviteeListModelzqv> invitees(const QString& type = {}) {
        const OVRINResponseResultzqv answer = await([&](Completion done) {
            OVRINInviteNetServicezqv::ovrin_getInviteesListWithInviteProgressType(
                type, 1, 20, OVRINModelClass::of<OVRINInviteeListModelzqv>(), done);
        });
        EXPECT_EQ(answer.responseCode, 200) << answer.responseMessage.toStdString();
        const auto* list = answer.responseDataAs<QList<OVRINInviteeListModelzqv>>();
        return list ? *list : QList<OVRINInviteeListModelzqv>{};
    }
    // The response code is not checked here: an answer without a model gives a default one, and
    // the failure shows in the amounts the caller compares.
    static OVRINInviterDataMonthModelzqv monthInfo() {
        const OVRINResponseResultzqv answer = await([](Completion done) {
            OVRINInviteNetServicezqv::ovrin_getInviterDataInCurrentMonthWithModelClass(
                OVRINModelClass::of<OVRINInviterDataMonthModelzqv>(), done);
        });
        const auto* model = answer.responseDataAs<OVRINInviterDataMonthModelzqv>();
        return model ? *model : OVRINInviterDataMonthModelzqv{};
    }
    // Sends the request twice without waiting in between; answers how many were accepted.
    static int acceptedOfTwoAtOnce(const std::function<void(Completion)>& send) {
        // Both counters are captured by reference, so the method must not return before the two
        // completions have run. Waiting for the answered count, not the accepted one, lets a
        // refusal end the wait too: one 200 and one refusal give 2 answered and 1 accepted.
        int answered = 0;
        int accepted = 0;
        for (int i = 0; i < 2; ++i)
            send([&](const OVRINResponseResultzqv& result) {
                ++answered;
                accepted += result.responseCode == 200 ? 1 : 0;
            });
        EXPECT_TRUE(testing_support::spinUntil([&] { return answered == 2; }, 10000));
        return accepted;
    }
    // The balance of the user's live account on the back end.
    static QString liveBalance(const QString& userId) {
        // The first account of type LIVE decides. A user without one gives an empty string, which
        // differs from a balance of "0.00". The amount stays text, so comparisons are exact to the
        // cent.
        for (const QJsonValue& entry : sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
            if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
                return entry.toObject().value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString();
        return QString();
    }
};

} // namespace

TEST_F(InviteCore, TheServiceSendsWhatEachListAsks) {
    newTrader();
    await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getInviteesListWithInviteProgressType(QString(), 1, 20, OVRINModelClass{}, done);
    });
    await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getInviteesListWithInviteProgressType(QStringLiteral("COMPLETED"), 2, 20,
                                                                              OVRINModelClass{}, done);
    });
    const QList<QJsonObject> lists = requestsTo(QStringLiteral("/activity/invite/inviteesList"));
    // Stops the test here if a request is missing, since the lines below index the list directly.
    ASSERT_EQ(lists.size(), 2);
    // QJsonObject returns its keys sorted, so this comparison does not depend on the order in
    // which the service adds them. It also proves that the filter key is left out, not sent empty.
    EXPECT_EQ(lists[0].keys(), (QStringList{"pageNo", "pageSize"})) << "no filter: no inviteProgressType";
    EXPECT_EQ(lists[1].value("inviteProgressType").toString(), "COMPLETED");
    // Going through QVariant accepts the page number as a JSON number or as text.
    EXPECT_EQ(lists[1].value("pageNo").toVariant().toInt(), 2);

    await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getReardFlowDataWithModelClass(OVRINModelClass{}, done);
    });
    await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getReardFlowWithModelClass(OVRINModelClass{}, QStringLiteral("Mar 2024"), done);
    });
    // value(0) gives an empty object when no such request was recorded, so the expectations fail
    // instead of reading past the end of the list.
    const QJsonObject broadcast = requestsTo(QStringLiteral("/activity/invite/rewardFlowBroadcast")).value(0);
    EXPECT_EQ(broadcast.value("pageNo").toVariant().toString(), "1");
    EXPECT_EQ(broadcast.value("pageSize").toVariant().toString(), "20");
    const QJsonObject flow = requestsTo(QStringLiteral("/activity/invite/rewardFlow")).value(0);
    // The caller passes no page size for the payments of a month; the service itself asks for them
    // with this large one, while the broadcast above takes 20.
    EXPECT_EQ(flow.value("pageSize").toVariant().toString(), "10000");
    EXPECT_EQ(flow.value("yearMonth").toString(), "Mar 2024");

    const OVRINResponseResultzqv empty = await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(QString(), done);
    });
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/bindInviter")).value(0).value("inviteCode").toString(), "");
    EXPECT_NE(empty.responseCode, 200) << "an empty code binds nobody";

    // Not bound: the bind information is a 200 with no data, so the page stays unbound.
    const OVRINResponseResultzqv info = await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getInviteBindInfoWithModelClass(OVRINModelClass::of<OVRINInviteBindInfoModelzqv>(), done);
    });
    EXPECT_EQ(info.responseCode, 200);
    // A model class was passed, yet a 200 alone does not mean there is a model: callers have to
    // check for data before using it.
    EXPECT_FALSE(info.hasResponseData());
}

TEST_F(InviteCore, TheBroadcastLineMasksThePhoneAndColoursTheAmount) {
    struct Case {
        const char* nickname;
        const char* mobile;
        const char* money;
        QString line;
    };
    // The first case drops the "44-" prefix and keeps the first three and last four digits of
    // 7712345678, giving 771****5678. The second shows that a six-digit number stays whole and
    // that a missing amount becomes "--" without a currency. The third has no phone and needs the
    // thousands separator.
    const Case cases[] = {
        {"Ann", "44-7712345678", "12.5", QStringLiteral("Ann771****5678 +12.50 USD")},
        {"", "123456", "", QStringLiteral("123456 +--")},
        {"Bo", "", "1000", QStringLiteral("Bo +1,000.00 USD")},
    };
    for (const Case& c : cases) {
        OVRINInviteRewardFlowModelzqv model;
        model.nickname = QString::fromUtf8(c.nickname);
        model.mobile = QString::fromUtf8(c.mobile);
        model.money = QString::fromUtf8(c.money);
        const platform::AttributedString line = model.u_attr();
        EXPECT_EQ(line.string(), c.line);
        // No nickname or phone in the cases contains a plus sign, so the first one marks where the
        // amount begins.
        const int at = int(line.string().indexOf(QLatin1Char('+')));
        EXPECT_EQ(line.attributesAt(at).foregroundColor, QColor(QRgb(0xFFD118))) << c.line.toStdString();
        // Every case has a nickname or a phone, so position 0 always lies before the amount.
        EXPECT_NE(line.attributesAt(0).foregroundColor, QColor(QRgb(0xFFD118))) << "only the amount is coloured";
    }
}

TEST_F(InviteCore, AnInviteeRegistersWithTheCodeAndTheInviterIsPaidOnce) {
    const QString inviter = newTrader();
    // Kept now because registering and signing in the invitee replaces the session; the test
    // returns to the inviter with this token.
    const QString inviterSession = session().token();
    const OVRINInviterDataModelzqv mine = inviterData();
    ASSERT_EQ(mine.inviteCode.size(), 6);
    EXPECT_TRUE(mine.inviteAddress.endsWith(QStringLiteral("/invite/info?code=") + mine.inviteCode));
    EXPECT_EQ(mine.inviteCount, 0);
    EXPECT_FALSE(mine.bind);

    // An unknown code refuses the registration; the inviter's own code binds the new user.
    EXPECT_NE(registerWithCode(QStringLiteral("NOPE42")).responseCode, 200);
    // Sent in lower case to show that the back end matches codes regardless of case.
    const OVRINResponseResultzqv made = registerWithCode(mine.inviteCode.toLower());
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    const QString invitee = useToken(made.responseJson().toString());
    ASSERT_FALSE(invitee.isEmpty());
    // The session now belongs to the invitee, so this is the invitee's own summary; the same flag
    // was false for the inviter above.
    EXPECT_TRUE(inviterData().bind);
    const OVRINResponseResultzqv again = await([&](Completion done) {
        OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(mine.inviteCode, done);
    });
    EXPECT_NE(again.responseCode, 200) << "an inviter is bound once";

    // The invitee's progress comes from real events: the identity, a deposit, a trade.
    const QString inviteeLive = openAccountOnServer(QStringLiteral("LIVE"));
    // The identity is approved by user id, while the deposit goes to the account id. The figures
    // further down rest on these steps: the 1000 deposit gives the share of 100.00 and the 0.2
    // lots give the friends cash of 2.00.
    approveIdentity(invitee);
    deposit(inviteeLive, QStringLiteral("1000"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.2"));

    // Back to the inviter, who has no live account yet: nothing can be paid.
    useToken(inviterSession);
    QList<OVRINInviteeListModelzqv> friends = invitees();
    // Guards the friends[0] accesses that follow.
    ASSERT_EQ(friends.size(), 1);
    EXPECT_TRUE(friends[0].firstDeposit);
    EXPECT_EQ(friends[0].kycRedPackageStatus, "CAN_RECEIVE");
    EXPECT_TRUE(friends[0].inviterGetCashBonus.isEmpty()) << "no live account to pay the deposit share into";
    EXPECT_FALSE(friends[0].mobile.isEmpty());
    EXPECT_TRUE(friends[0].mobile.contains(QStringLiteral("****"))) << "another user's phone arrives masked";
    // The friend counts as completed although the red packet is still unclaimed: the filter
    // follows the friend's progress, not what the inviter has received.
    EXPECT_EQ(invitees(QStringLiteral("COMPLETED")).size(), 1);
    EXPECT_TRUE(invitees(QStringLiteral("INCOMPLETE")).isEmpty());
    // Both ids come from the listed row. The status already says CAN_RECEIVE, so the refusal shows
    // that the status alone does not guarantee a payment.
    const OVRINResponseResultzqv refused = await([&](Completion done) {
        OVRINInviteNetServicezqv::ovrin_postToGetRedpackageWithInviteesId(friends[0].inviteesId, friends[0].redPackageUserId, done);
    });
    EXPECT_NE(refused.responseCode, 200);
    EXPECT_FALSE(refused.responseMessage.isEmpty());

    // With a live account the deposit share is paid once, the red packet once, the month's
    // friends cash (0.2 lots, doubled in the first 30 days) once.
    openAccountOnServer(QStringLiteral("LIVE"));
    // The list has to be read again, as the copy from before the account was opened still has an
    // empty bonus. The deposit share needs no claim request: 10 % of 1000 is in the account by the
    // time the balance is read.
    friends = invitees();
    EXPECT_EQ(friends[0].inviterGetCashBonus, "100.00") << "10 % of the first deposit";
    EXPECT_EQ(liveBalance(inviter), "100.00");
    // Two requests at once: one pays.
    EXPECT_EQ(acceptedOfTwoAtOnce([&](Completion done) {
                  OVRINInviteNetServicezqv::ovrin_postToGetRedpackageWithInviteesId(friends[0].inviteesId,
                                                                                    friends[0].redPackageUserId, done);
              }),
              1);
    EXPECT_EQ(invitees().value(0).kycRedPackageStatus, "RECEIVED");
    // 100.00 plus one red packet of 5.00. A second payment would show as 110.00, so the balance
    // confirms what the count of accepted requests says.
    EXPECT_EQ(liveBalance(inviter), "105.00");

    const OVRINInviterDataMonthModelzqv month = monthInfo();
    // 0.2 lots earn 1.00, and the doubling adds another 1.00. The total and the receivable amount
    // agree only until the cash is claimed; afterwards the receivable one drops to 0.00.
    EXPECT_EQ(month.monthTotalCash, "2.00");
    EXPECT_EQ(month.monthCanReceiveCash, "2.00");
    EXPECT_EQ(month.inviteSuccess, 1);
    EXPECT_EQ(acceptedOfTwoAtOnce([](Completion done) { OVRINInviteNetServicezqv::ovrin_postToReceiveCashWithCompletionBlock(done); }),
              1);
    // Sent after both earlier answers have arrived, so this covers a plain repeat, as opposed to
    // the two overlapping requests above.
    const OVRINResponseResultzqv late = await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_postToReceiveCashWithCompletionBlock(done);
    });
    EXPECT_NE(late.responseCode, 200) << "nothing left to receive";
    EXPECT_EQ(monthInfo().monthCanReceiveCash, "0.00");
    EXPECT_EQ(liveBalance(inviter), "107.00");
    const OVRINInviterDataModelzqv summary = inviterData();
    EXPECT_EQ(summary.inviteCount, 1);
    // The total covers all three kinds of payment: 100.00 deposit share, 5.00 red packet and 2.00
    // friends cash. The two fields below hold only the first and the second of these.
    EXPECT_EQ(summary.totalCash, "107.00");
    EXPECT_EQ(summary.totalCashBonus, "100.00");
    EXPECT_EQ(summary.totalCashBack, "5.00");
    EXPECT_FALSE(summary.unReceive);

    // The month's friends list and the history with its three payments.
    const QString yearMonth = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    const OVRINResponseResultzqv list = await([&](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getInviteesListWithSortType(QStringLiteral("LOST_DESC"), yearMonth, 1, 20,
                                                                   OVRINModelClass::of<OVRINInviterDataMonthModelzqv>(), done);
    });
    const auto* rows = list.responseDataAs<QList<OVRINInviterDataMonthModelzqv>>();
    // The null check comes first, so a failed answer stops the test without being dereferenced.
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->at(0).inviterCash, "2.00");
    // The extra cash is the doubled part and is already contained in the 2.00 above, not added to
    // it.
    EXPECT_EQ(rows->at(0).extraCash, "1.00");
    EXPECT_TRUE(rows->at(0).doubleFlag);
    EXPECT_EQ(rows->at(0).volume, "0.20");
    const OVRINResponseResultzqv history = await([](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getHistoryStatisticsWithModelClass(OVRINModelClass::of<OVRINInviteCashHistoryModelzqv>(),
                                                                           1, 20, done);
    });
    const auto* months = history.responseDataAs<QList<OVRINInviteCashHistoryModelzqv>>();
    ASSERT_TRUE(months && !months->isEmpty());
    // Both users are new, so the latest month holds everything paid, and its sum equals the live
    // balance.
    EXPECT_EQ(months->at(0).cash, "107.00");
    EXPECT_EQ(months->at(0).tradeUserCount, "1");
    // The C locale keeps the month name in English whatever the machine's language. The payments
    // are asked for as "Mar 2024", unlike the friends list above, which takes "2024-03".
    const QString monthText = QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMM yyyy"));
    const OVRINResponseResultzqv flows = await([&](Completion done) {
        OVRINInviteNetServicezqv::ovrin_getReardFlowWithModelClass(
            OVRINModelClass::of<OVRINInviteCashHistoryRewardFlowModelzqv>(), monthText, done);
    });
    const auto* payments = flows.responseDataAs<QList<OVRINInviteCashHistoryRewardFlowModelzqv>>();
    ASSERT_TRUE(payments);
    // One row each for 100.00, 5.00 and 2.00: the refused and repeated claims leave no entry.
    EXPECT_EQ(payments->size(), 3);
}
