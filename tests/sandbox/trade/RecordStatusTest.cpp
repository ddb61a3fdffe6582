// The statuses of the back end's records (deposits, withdrawals, broadcasts, identity
// checks, orders, coupons, loss protections, red packages, reminders, deletion requests):
// each kept and sent as the text the app and the stored files know, a text that names no status refused where it comes in (a back-office
// request, a stored row), and a row of an unknown status never read as some status it is
// not (credited, refunded, listed).

#include "TradeFixture.h"

#include "sandbox/desks/bonus/RedPackage.h"
#include "sandbox/desks/discover/EconomicCalendar.h"
#include "sandbox/desks/live/LiveStore.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"
#include "sandbox/desks/pay/PayRecords.h"
#include "sandbox/desks/pay/WithdrawDesk.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using sandbox::CouponStatus;
using sandbox::DeletionReviewStatus;
using sandbox::DepositStatus;
using sandbox::OrderStatus;
using sandbox::ProtectionStatus;
using sandbox::RedPackageStatus;
using sandbox::ReminderStatus;
using sandbox::SwitchStatus;
using sandbox::IdentityCheck;
using sandbox::LiveStatus;
using sandbox::MicStatus;
using sandbox::ExactDecimal;
using sandbox::WithdrawStatus;

namespace {

// The withdrawal channel that waitingWithdrawal asks for; the account it saves first is what this
// channel pays to.
constexpr qint64 kStatusEpayChannel = 101;

// Despite its name it compares whichever field `key` names, here an order number. A row without
// that field reads as an empty text, so `value` must not be empty or such a row would match.
bool statusListed(const QJsonArray& rows, const char* key, const QString& value) {
    for (const QJsonValue& row : rows)
        if (row.toObject().value(QLatin1String(key)).toString() == value)
            return true;
    return false;
}

// Gives each test a new user with one live account. The tests change data in two ways: through the
// back-office and app requests, which must refuse a bad text, and by SQL straight into the tables,
// which puts in a text no request would accept.
class RecordStatusTest : public trade_test::TradeFixture {
protected:
    // The base set-up comes first, since the user and the account are made on the server it
    // prepares. No money is paid in here; a test that needs a balance makes its own deposit.
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        live = openAccount(user, sandbox::AccountType::Live);
    }
    // A bank transfer order of `amount`, made and not paid; its number.
    QString remittanceOrder(const char* amount) {
        // The order starts in the status ORDER and credits nothing by itself. A refused request
        // fails the EXPECT and gives an empty number, because ASSERT can't be used in a function
        // that returns a value.
        const QJsonObject made =
            call("POST", "/pay/remittance/order",
                 {{"channelId", 4}, {"orderRecharge", amount}, {"accountId", live.accountId()}}, user.token);
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return made.value("data").toObject().value("orderNo").toString();
    }
    // A withdrawal of `money` to a saved e-wallet account, waiting for review; its number.
    QString waitingWithdrawal(const char* money) {
        // The saved account must carry the user's own mobile number and the code sent to it, so
        // both are read from the user store instead of being made up.
        const QString mobile = server().tradingAccounts().users().findById(user.id)->mobile;
        EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", mobile}}, user.token)), 200);
        // Read after the send above, so it's the code of that request. Had none been sent, the
        // empty text would go on to make the next request fail its check instead of reading an
        // empty optional.
        const QString verifyCode = server().tradingAccounts().users().lastCode(mobile).value_or(QString());
        const QJsonObject saved = call("POST", "/pay/withdraw/user/add",
                                       {{"firstname", "Ada"}, {"lastname", "Lovelace"}, {"cardBank", "Global Trust Bank"},
                                        {"bankId", "9001"}, {"cardNumber", "99887766"}, {"phone", mobile},
                                        {"verifyCode", verifyCode}},
                                       user.token);
        EXPECT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
        // The request names no account, only the money and the channel, and it needs funds: the
        // callers deposit 500 before they withdraw 100.
        const QJsonObject made =
            call("POST", "/pay/withdraw/common", {{"money", money}, {"channelId", kStatusEpayChannel}}, user.token);
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        // Here `data` is the withdrawal's number itself, not an object holding it as in the
        // deposit's answer.
        return made.value("data").toString();
    }
    // Looks the withdrawal up in the back office's list instead of the table. An empty result
    // therefore means that the list leaves the row out, which is what the test of an unknown
    // stored status looks for.
    QString withdrawalStatus(const QString& withdrawNo) {
        for (const QJsonValue& row : control("GET", "withdraw/orders", {{"userId", user.id}}).value("data").toArray())
            if (row.toObject().value("withdrawNo").toString() == withdrawNo)
                return row.toObject().value("status").toString();
        return QString();
    }

    // The user's coupon of the coupon centre named `name` (open or archived), or none.
    QJsonObject listedCoupon(const QString& name) {
        // Both lists have to be searched: a coupon missing from the open one might have been read
        // as finished and put in the archive. Only the first 50 of each list are read, and no
        // match gives an empty object, which callers test with isEmpty().
        for (const char* path : {"/redpackage/available", "/redpackage/archive"})
            for (const QJsonValue& coupon :
                 call("GET", path, {{"pageNum", 1}, {"pageSize", 50}}, user.token).value("data").toObject().value("list").toArray())
                if (coupon.toObject().value("name").toString() == name)
                    return coupon.toObject();
        return {};
    }

    User user;
    sandbox::TradeAccount live;
};

// One status kind's table read both ways, and texts that name none of its statuses.
template <class Status>
void expectTexts(const sandbox::StatusTexts<Status>& table, std::initializer_list<std::pair<Status, const char*>> rows,
                 std::initializer_list<const char*> unknown) {
    // Each row is checked in both directions, since a table could write a status with the right
    // text and still read that text as another status, or as none.
    for (const auto& [status, text] : rows) {
        EXPECT_EQ(table.text(status), QLatin1String(text));
        EXPECT_EQ(table.of(QLatin1String(text)), status) << text;
    }
    // `of` gives an empty optional for a text it doesn't know, so a caller has to handle that case
    // and isn't handed a default status.
    for (const char* text : unknown)
        EXPECT_FALSE(table.of(QLatin1String(text))) << text;
}

} // namespace

// The texts are what the app reads and what stored files hold: a slip in the table would
// change both without a word.
TEST(StatusTextsTest, EveryStatusKeepsItsTextBothWays) {
    // The enumerators are paired with texts written out by hand, not taken from the table under
    // test, so a changed text in the table fails here.
    const struct {
        DepositStatus status;
        const char* text;
    } deposits[] = {{DepositStatus::Order, "ORDER"},         {DepositStatus::Wait, "WAIT"},
                    {DepositStatus::VerifyPass, "VERIFY_PASS"}, {DepositStatus::Processing, "PROCESSING"},
                    {DepositStatus::Success, "SUCCESS"},     {DepositStatus::Fail, "FAIL"},
                    {DepositStatus::Cancel, "CANCEL"},       {DepositStatus::Timeout, "TIMEOUT"}};
    for (const auto& row : deposits) {
        EXPECT_EQ(sandbox::depositStatuses().text(row.status), QLatin1String(row.text));
        EXPECT_EQ(sandbox::depositStatuses().of(QLatin1String(row.text)), row.status) << row.text;
    }
    const struct {
        WithdrawStatus status;
        const char* text;
    } withdrawals[] = {{WithdrawStatus::Wait, "WAIT"},
                       {WithdrawStatus::Processing, "PROCESSING"},
                       {WithdrawStatus::Success, "SUCCESS"},
                       {WithdrawStatus::Refunded, "REFUNDED"},
                       {WithdrawStatus::Cancel, "CANCEL"}};
    for (const auto& row : withdrawals) {
        EXPECT_EQ(sandbox::withdrawStatuses().text(row.status), QLatin1String(row.text));
        EXPECT_EQ(sandbox::withdrawStatuses().of(QLatin1String(row.text)), row.status) << row.text;
    }
    const struct {
        LiveStatus status;
        const char* text;
    } broadcasts[] = {{LiveStatus::Living, "LIVING"}, {LiveStatus::Notice, "NOTICE"}, {LiveStatus::End, "END"}};
    for (const auto& row : broadcasts) {
        EXPECT_EQ(sandbox::liveStatuses().text(row.status), QLatin1String(row.text));
        EXPECT_EQ(sandbox::liveStatuses().of(QLatin1String(row.text)), row.status) << row.text;
    }
    const struct {
        MicStatus status;
        const char* text;
    } mics[] = {{MicStatus::Waiting, "WAITING"},
                {MicStatus::OnMic, "ON_MIC"},
                {MicStatus::Rejected, "REJECTED"},
                {MicStatus::Cancelled, "CANCELLED"},
                {MicStatus::Ended, "ENDED"}};
    for (const auto& row : mics) {
        EXPECT_EQ(sandbox::micStatuses().text(row.status), QLatin1String(row.text));
        EXPECT_EQ(sandbox::micStatuses().of(QLatin1String(row.text)), row.status) << row.text;
    }
    const struct {
        IdentityCheck status;
        // IdentityCheck::None has the empty text. In this table "" does name a status, unlike in
        // the deposit and withdrawal tables, where the empty text is among the unknown ones below.
        const char* text;
    } identities[] = {{IdentityCheck::None, ""},
                      {IdentityCheck::PendingReview, "PENDING_REVIEW"},
                      {IdentityCheck::Approved, "APPROVED"},
                      {IdentityCheck::Rejected, "REJECTED"}};
    for (const auto& row : identities) {
        EXPECT_EQ(sandbox::identityChecks().text(row.status), QLatin1String(row.text));
        EXPECT_EQ(sandbox::identityChecks().of(QLatin1String(row.text)), row.status) << row.text;
    }
    // Case counts: "APPROVED" is known and "approved" isn't. A reader that folded case would let
    // hand-edited rows through.
    EXPECT_FALSE(sandbox::identityChecks().of(QStringLiteral("approved")));
    EXPECT_FALSE(sandbox::liveStatuses().of(QStringLiteral("living")));
    // None of these is a text of either table, so one list serves both. The ones with a space at
    // the end show that a text isn't trimmed before it's looked up.
    for (const char* unknown : {"", "success", "Success ", "PAID", "FAIL "}) {
        EXPECT_FALSE(sandbox::depositStatuses().of(QLatin1String(unknown))) << unknown;
        EXPECT_FALSE(sandbox::withdrawStatuses().of(QLatin1String(unknown))) << unknown;
    }
    // "FAIL" is a good deposit status, so this guards against the two tables being merged or one
    // being used for the other.
    EXPECT_FALSE(sandbox::withdrawStatuses().of(QStringLiteral("FAIL"))) << "a withdrawal is refunded, never failed";
}

TEST(StatusTextsTest, OrdersCouponsAndRemindersKeepTheirTextsBothWays) {
    // Besides a text in the wrong case, the unknown ones hold a near miss: "CANCELED" with one L,
    // where the table has "CANCELLED".
    expectTexts(sandbox::orderStatuses(),
                {{OrderStatus::Pending, "PENDING"}, {OrderStatus::Open, "OPEN"}, {OrderStatus::Closed, "CLOSED"},
                 {OrderStatus::Cancelled, "CANCELLED"}},
                {"open", "", "CANCELED"});
    expectTexts(sandbox::couponStatuses(), {{CouponStatus::ToUse, "TO_USE"}, {CouponStatus::Used, "USED"}},
                {"to_use", "TIMEOUT", ""});
    // A protection ready to be claimed reads "LOSS_PROTECTION_CAN_RECEIVE", while a red package in
    // that state reads "CAN_RECEIVE". Each text is listed as unknown for the other kind, here and
    // in the next check, so the two can't be swapped unnoticed.
    expectTexts(sandbox::protectionStatuses(),
                {{ProtectionStatus::ToUse, "TO_USE"}, {ProtectionStatus::Incomplete, "INCOMPLETE"},
                 {ProtectionStatus::Used, "USED"}, {ProtectionStatus::CanReceive, "LOSS_PROTECTION_CAN_RECEIVE"},
                 {ProtectionStatus::Received, "RECEIVED"}},
                {"CAN_RECEIVE", "TIMEOUT", "received"});
    expectTexts(sandbox::redPackageStatuses(),
                {{RedPackageStatus::Incomplete, "INCOMPLETE"}, {RedPackageStatus::CanReceive, "CAN_RECEIVE"},
                 {RedPackageStatus::Received, "RECEIVED"}},
                {"can_receive", "TIMEOUT", "LOSS_PROTECTION_CAN_RECEIVE"});
    expectTexts(sandbox::reminderStatuses(), {{ReminderStatus::Enable, "ENABLE"}, {ReminderStatus::Disable, "DISABLE"}},
                {"enable", "ON", ""});
    expectTexts(sandbox::switchStatuses(), {{SwitchStatus::Enable, "ENABLE"}, {SwitchStatus::Disable, "DISABLE"}},
                {"Enable", "OFF"});
    // A deletion request waits as "SUBMIT" and an identity check as "PENDING_REVIEW"; "APPROVED"
    // and "REJECTED" are shared by both, so the waiting status is where a mix-up of the two tables
    // would show.
    expectTexts(sandbox::deletionReviewStatuses(),
                {{DeletionReviewStatus::Submit, "SUBMIT"}, {DeletionReviewStatus::Approved, "APPROVED"},
                 {DeletionReviewStatus::Rejected, "REJECTED"}},
                {"submit", "PENDING_REVIEW", ""});
}

TEST_F(RecordStatusTest, AReviewWithAnUnknownStatusIsRefusedAndChangesNothing) {
    deposit(live, "500");
    const QString withdrawNo = waitingWithdrawal("100");
    ASSERT_FALSE(withdrawNo.isEmpty());
    // Read after the withdrawal was made, so a refund has to show as exactly 100 more than this,
    // and a refused review as no change at all.
    const ExactDecimal held = reload(live).balance;
    // "WAIT" is different from the others: the table knows it, but it's the status the withdrawal
    // already has and not a decision, so a review refuses it as well. "FAIL" belongs to deposits.
    for (const char* unknown : {"refunded", "PAID", "", "WAIT", "FAIL"}) {
        const QJsonObject answer = control("POST", "withdraw/review", {{"withdrawNo", withdrawNo}, {"status", unknown}});
        EXPECT_EQ(code(answer), 400) << unknown;
        EXPECT_EQ(withdrawalStatus(withdrawNo), "WAIT") << unknown;
        EXPECT_EQ(reload(live).balance, held) << unknown;
    }
    // A known decision still goes through, and returns the money once.
    ASSERT_EQ(code(control("POST", "withdraw/review", {{"withdrawNo", withdrawNo}, {"status", "REFUNDED"}})), 200);
    // The refused reviews before this must have left the withdrawal open; otherwise this decision
    // would find nothing waiting.
    EXPECT_EQ(withdrawalStatus(withdrawNo), "REFUNDED");
    EXPECT_EQ(reload(live).balance, held + ExactDecimal(100));
    // The same good decision a second time is refused, as the withdrawal is no longer waiting. If
    // it went through, the user would get 200 back for a withdrawal of 100.
    EXPECT_EQ(code(control("POST", "withdraw/review", {{"withdrawNo", withdrawNo}, {"status", "REFUNDED"}})), 400);
    EXPECT_EQ(reload(live).balance, held + ExactDecimal(100));
}

TEST_F(RecordStatusTest, AMoveOfADepositToAnUnknownStatusIsRefusedAndKeepsItOpen) {
    const QString orderNo = remittanceOrder("300");
    // "ORDER" is a known text and the one the deposit already has, but it's no status to move to,
    // so it is refused like the misspelt ones.
    for (const char* unknown : {"success", "PAID", "", "ORDER"}) {
        EXPECT_EQ(code(control("POST", "pay/status", {{"orderNo", orderNo}, {"status", unknown}})), 400) << unknown;
        const QJsonArray orders = control("GET", "pay/orders", {{"userId", user.id}}).value("data").toArray();
        // An ASSERT, because first() below must not be called on an empty array.
        ASSERT_EQ(orders.size(), 1);
        EXPECT_EQ(orders.first().toObject().value("status").toString(), "ORDER") << unknown;
    }
}

// A row whose status the desks do not know (a file edited by hand, a misspelt status)
// is not read: not credited, not listed, not moved, not refunded.
TEST_F(RecordStatusTest, ARowOfAnUnknownStatusIsNeverReadAsAnother) {
    const QString orderNo = remittanceOrder("300");
    sandbox::SandboxDatabase& db = server().database();
    // Written by SQL, as pay/status refuses this text. "success" differs from "SUCCESS" in case
    // only, so a lenient reader would take the order for one already paid.
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE deposit_orders SET status = 'success' WHERE order_no = ?"), orderNo).run());
    const ExactDecimal before = reload(live).balance;
    // "SUCCESS" here and "WAIT" in the next call are both good texts. What stops them is the
    // stored row, so the answer is 808 and not the 400 that a bad text in the request gets.
    EXPECT_EQ(code(control("POST", "pay/order", {{"orderNo", orderNo}, {"result", "SUCCESS"}})), 808);
    EXPECT_EQ(code(control("POST", "pay/status", {{"orderNo", orderNo}, {"status", "WAIT"}})), 808);
    EXPECT_EQ(reload(live).balance, before) << "nothing credited";
    // The list skips the row, while the query below still finds it in the table: an unreadable row
    // is left out, not deleted.
    EXPECT_FALSE(statusListed(control("GET", "pay/orders", {{"userId", user.id}}).value("data").toArray(), "orderNo", orderNo));
    ASSERT_TRUE(db.query(QStringLiteral("SELECT status FROM deposit_orders WHERE order_no = ?"), orderNo).next())
        << "the row is left as it is";

    deposit(live, "500");
    const QString withdrawNo = waitingWithdrawal("100");
    ASSERT_FALSE(withdrawNo.isEmpty());
    // "wait" is one change of case away from the status in which a withdrawal can still be
    // refunded or cancelled.
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE withdraw_orders SET status = 'wait' WHERE withdraw_no = ?"), withdrawNo).run());
    const ExactDecimal held = reload(live).balance;
    // There are two ways to get the money back, the back office's refund and the user's own cancel
    // in the next call. Both have to stop at the row, or the 100 would return to the balance.
    EXPECT_NE(code(control("POST", "withdraw/review", {{"withdrawNo", withdrawNo}, {"status", "REFUNDED"}})), 200);
    EXPECT_NE(code(call("PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", withdrawNo}}, user.token)), 200);
    EXPECT_EQ(reload(live).balance, held) << "nothing refunded";
    EXPECT_TRUE(withdrawalStatus(withdrawNo).isEmpty()) << "not listed";
}

// The back office names statuses by their texts; a misspelt one is refused and nothing
// is stored, where it would have left a broadcast in no list or a user half verified.
TEST_F(RecordStatusTest, TheBackOfficeCannotStoreAStatusThatNamesNone) {
    // " LIVING" has a space in front: the request's text isn't trimmed any more than a stored one.
    for (const char* unknown : {"living", "ON_AIR", " LIVING"}) {
        const QJsonObject answer = control("POST", "live/record", {{"id", 4990}, {"status", unknown}, {"teacherId", 70001}});
        EXPECT_EQ(code(answer), 400) << unknown;
    }
    // A second store on the server's own database, so it sees what the requests wrote. In this
    // test the name `live` hides the fixture's account.
    sandbox::LiveStore live(server().database());
    EXPECT_FALSE(live.record(4990)) << "no record was stored";
    ASSERT_EQ(code(control("POST", "live/record", {{"id", 4990}, {"status", "LIVING"}, {"teacherId", 70001}})), 200);
    // The record is looked up and checked first, since the next line reads through the optional.
    ASSERT_TRUE(live.record(4990));
    EXPECT_EQ(live.record(4990)->status, LiveStatus::Living);
    // A record changed without a status keeps its own.
    ASSERT_EQ(code(control("POST", "live/record", {{"id", 4990}, {"title", "Renamed"}})), 200);
    EXPECT_EQ(live.record(4990)->status, LiveStatus::Living);

    const User other = makeUser();
    // "" is the table's own text for IdentityCheck::None and "NONE" only the enumerator's name.
    // The request takes neither, so knowing a text in the table isn't enough for it to be accepted
    // here.
    for (const char* unknown : {"approved", "", "NONE"}) {
        EXPECT_EQ(code(control("POST", "trade/identity", {{"userId", other.id}, {"status", unknown}})), 400) << unknown;
        EXPECT_EQ(store().identity(other.id).status, IdentityCheck::None) << unknown;
    }
    // Puts the user under review, so that the next two calls have something to decide. The
    // misspelt result leaves the check pending, and the correct one can still settle it.
    ASSERT_EQ(code(control("POST", "trade/identity", {{"userId", other.id}, {"status", "PENDING_REVIEW"}})), 200);
    EXPECT_EQ(code(control("POST", "identity/review", {{"userId", other.id}, {"result", "approved"}})), 400);
    EXPECT_EQ(store().identity(other.id).status, IdentityCheck::PendingReview);
    ASSERT_EQ(code(control("POST", "identity/review", {{"userId", other.id}, {"result", "APPROVED"}})), 200);
    EXPECT_EQ(store().identity(other.id).status, IdentityCheck::Approved);
}

// A coupon, a loss protection or a red package whose stored status names none is neither
// listed, used, bound nor claimed; an order of an unknown status is not read as cancelled
// (nor as anything else): it is not there for the desks.
TEST_F(RecordStatusTest, CouponsProtectionsRedPackagesAndOrdersOfAnUnknownStatusAreNotRead) {
    sandbox::SandboxDatabase& db = server().database();
    // The deposit comes before the lists are read because the first deposit bonus can be claimed
    // only once money has been paid in.
    deposit(live, "1000");
    setBid("EURUSD", "1.10000");
    const QJsonObject coupon = control("POST", "trade/coupon", {{"userId", user.id}, {"name", "Odd coupon"}, {"rewardMoney", "20"}});
    ASSERT_EQ(code(coupon), 200);
    ASSERT_EQ(code(control("POST", "trade/loss-protection", {{"userId", user.id}, {"name", "Odd protection"}, {"rewardMoney", "30"}})), 200);
    // These checks show that all four are listed while their status is good, so when they are
    // missing later it's the changed text that hides them.
    ASSERT_FALSE(listedCoupon("Odd coupon").isEmpty());
    ASSERT_FALSE(listedCoupon("Odd protection").isEmpty());
    // Kept now for its id: once the status is changed the list no longer shows this package, and
    // the claim further down still has to name it.
    const QJsonObject welcome = listedCoupon("Welcome cashback");
    ASSERT_EQ(welcome.value("status").toString(), "CAN_RECEIVE");
    ASSERT_EQ(listedCoupon("First deposit bonus").value("status").toString(), "CAN_RECEIVE") << "deposited";

    // Without a WHERE, each of the three updates changes all the rows of its table. No row with a
    // good status remains that could be listed, claimed or bound in its place.
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE trade_coupons SET status = 'to_use'")).run());
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE trade_loss_protections SET status = 'to_use'")).run());
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE bonus_red_packages SET status = 'can_receive'")).run());
    EXPECT_TRUE(listedCoupon("Odd coupon").isEmpty()) << "not listed as to use, nor archived";
    EXPECT_TRUE(listedCoupon("Odd protection").isEmpty());
    EXPECT_TRUE(listedCoupon("Welcome cashback").isEmpty());
    EXPECT_TRUE(listedCoupon("First deposit bonus").isEmpty());
    // The coupons offered for opening a position are read by a request of their own, so this path
    // is checked apart from the two lists of the coupon centre.
    EXPECT_TRUE(call("GET", "/redpackage/openPosition", {{"accountId", live.accountId()}}, user.token)
                    .value("data").toArray().isEmpty());
    EXPECT_FALSE(call("GET", "/redpackage/canReceive", {}, user.token).value("data").toObject().value("canReceive").toBool());
    // Compared again after the claim, after the position is opened and after the refused close.
    // Opening a position leaves the balance as it is, so one value serves for all three.
    const sandbox::ExactDecimal before = reload(live).balance;
    // The id is a real one, so the refusal comes from the package's stored status.
    EXPECT_EQ(code(call("POST", "/redpackage/get", {{"id", welcome.value("id").toString()}}, user.token)), 400);
    // The whole order is refused when its coupon can't be used. It isn't opened with the coupon
    // left out, which would put the user's own money behind a position meant to be paid by the
    // coupon.
    const QJsonObject withCoupon = call("POST", "/trade/order/open",
                                        {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                         {"volume", "0.1"}, {"userRedpackageId", coupon.value("data").toObject().value("id").toString()}},
                                        user.token);
    EXPECT_NE(code(withCoupon), 200) << "the coupon pays for no position";

    // The next position is not bound to the protection of an unknown status.
    const QJsonObject opened = call("POST", "/trade/order/open",
                                    {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}},
                                    user.token);
    ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
    const qint64 orderId = opened.value("data").toObject().value("orderId").toInteger();
    // The position itself opens normally; only the binding is missing. A row wrongly read as
    // "TO_USE" would have been tied to this order.
    EXPECT_FALSE(store().lossProtectionOfOrder(orderId));
    EXPECT_EQ(reload(live).balance, before) << "nothing paid";

    // An open position whose status text was changed by hand is not read as cancelled.
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE trade_orders SET status = 'open' WHERE id = ?"), orderId).run());
    EXPECT_FALSE(store().order(orderId)) << "not read as some status it is not";
    // Leaving the order out of the lists matters as much as the direct lookup: an order in
    // liveOrders() counts as pending or open.
    for (const sandbox::TradeOrder& order : store().liveOrders())
        EXPECT_NE(order.id, orderId);
    // Here the list must be empty, since this account has no other order. If the unknown text were
    // taken for closed or cancelled, the order would turn up as ended.
    EXPECT_TRUE(store().endedOrdersOf(live.id, 100).isEmpty());
    // The refused close also keeps the balance as it was: no profit or loss is booked on a
    // position that can't be read.
    EXPECT_NE(code(call("POST", "/trade/order/close", {{"accountId", live.accountId()}, {"orderId", orderId}}, user.token)), 200);
    EXPECT_EQ(reload(live).balance, before);
}

// The back office decides a deletion request with a result it names; a misspelt one is
// refused and the request stays under review.
TEST_F(RecordStatusTest, ADeletionDecisionOfAnUnknownResultIsRefused) {
    // The user store of the running server, so a request filed here is the one that the
    // back-office calls below decide.
    sandbox::UserStore& users = server().tradingAccounts().users();
    sandbox::UserStore::DeletionReview review;
    review.name = QStringLiteral("Ada Lovelace");
    review.documentType = QStringLiteral("PASSPORT");
    review.idNo = QStringLiteral("X1234567");
    review.img = QStringLiteral("/uploads/face.jpg");
    // The request has to be on file before the loop; with none there, a decision would be refused
    // for that reason and the bad texts would go untested.
    ASSERT_TRUE(users.fileDeletionReview(user.id, review));
    // "SUBMIT" is a known status but no decision: it's the one the request already has. "DENIED"
    // means much the same as "REJECTED" in English and is still refused.
    for (const char* unknown : {"approved", "SUBMIT", "", "DENIED"}) {
        EXPECT_EQ(code(control("POST", "user/deletion", {{"userId", user.id}, {"result", unknown}})), 400) << unknown;
        ASSERT_TRUE(users.deletionReview(user.id));
        EXPECT_EQ(users.deletionReview(user.id)->status, DeletionReviewStatus::Submit) << unknown;
    }
    ASSERT_EQ(code(control("POST", "user/deletion", {{"userId", user.id}, {"result", "REJECTED"}, {"rejectReason", "blurred"}})), 200);
    EXPECT_EQ(users.deletionReview(user.id)->status, DeletionReviewStatus::Rejected);
    // A request whose stored status names none is not under review: nothing decides it.
    ASSERT_TRUE(users.fileDeletionReview(user.id, review));
    ASSERT_TRUE(server().database().query(QStringLiteral("UPDATE deletion_reviews SET status = 'submit'")).run());
    EXPECT_FALSE(users.deletionReview(user.id));
    // "REJECTED" is a good result, so the answer is 404 for a request that isn't found, where the
    // loop above got 400 for a result that names none.
    EXPECT_EQ(code(control("POST", "user/deletion", {{"userId", user.id}, {"result", "REJECTED"}})), 404);
}

// Who may type in a broadcast's chat is "ENABLE" or "DISABLE": the back office cannot store
// another text, and a record holding one is not read (as closed or open to all).
TEST_F(RecordStatusTest, ABroadcastsBanStatusIsOneOfItsTwoTexts) {
    // The status "NOTICE" sent along is good in each case, so the 400 can only come from the ban
    // status. One bad field keeps the whole record from being stored.
    for (const char* unknown : {"enable", "ON", ""}) {
        const QJsonObject answer =
            control("POST", "live/record", {{"id", 4991}, {"status", "NOTICE"}, {"banStatus", unknown}, {"teacherId", 70001}});
        EXPECT_EQ(code(answer), 400) << unknown;
    }
    // As in the test of the broadcast's status, this store reads the server's database and its
    // name hides the fixture's account.
    sandbox::LiveStore live(server().database());
    EXPECT_FALSE(live.record(4991)) << "no record was stored";
    ASSERT_EQ(code(control("POST", "live/record", {{"id", 4991}, {"status", "NOTICE"}, {"banStatus", "ENABLE"}, {"teacherId", 70001}})), 200);
    ASSERT_TRUE(live.record(4991));
    EXPECT_EQ(live.record(4991)->banStatus, sandbox::BanStatus::Enable);
    // Only the title is sent, so the ban status must come through from the stored record and not
    // fall back to a default.
    ASSERT_EQ(code(control("POST", "live/record", {{"id", 4991}, {"title", "Renamed"}})), 200);
    EXPECT_EQ(live.record(4991)->banStatus, sandbox::BanStatus::Enable) << "a change without it keeps it";

    // The broadcast's own status stays "NOTICE" here. One unreadable field is enough to hide the
    // whole record, both from the lookup by id and from the list of notices below.
    ASSERT_TRUE(server().database().query(QStringLiteral("UPDATE live_records SET ban_status = 'enable' WHERE id = 4991")).run());
    EXPECT_FALSE(live.record(4991));
    for (const sandbox::LiveRecord& record : live.records(LiveStatus::Notice))
        EXPECT_NE(record.id, 4991);
}

// An order whose stored kind names none is not read as a market order (nor as anything
// else): it is not there for the desks, and nothing is paid or closed on it.
TEST_F(RecordStatusTest, AnOrderOfAnUnknownKindIsNotReadAsAMarketOrder) {
    sandbox::SandboxDatabase& db = server().database();
    deposit(live, "1000");
    setBid("EURUSD", "1.10000");
    const QJsonObject opened = call("POST", "/trade/order/open",
                                    {{"accountId", live.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}},
                                    user.token);
    ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
    const qint64 orderId = opened.value("data").toObject().value("orderId").toInteger();
    // Shows that the order can be read before its kind is touched, so the failed lookups in the
    // loop are due to the kind alone.
    ASSERT_TRUE(store().order(orderId));
    ASSERT_EQ(store().order(orderId)->kind, sandbox::OrderKind::Market);
    const ExactDecimal before = reload(live).balance;

    // Each pass writes over the kind left by the pass before, so nothing is put back in between.
    // "LIMIT" is part of two real kinds but doesn't say buy or sell, and "MARKET " has a space at
    // the end.
    for (const char* unknown : {"market", "LIMIT", "", "MARKET "}) {
        ASSERT_TRUE(db.query(QStringLiteral("UPDATE trade_orders SET kind = ? WHERE id = ?"), QString::fromLatin1(unknown), orderId).run());
        EXPECT_FALSE(store().order(orderId)) << "not read as a market order: " << unknown;
        for (const sandbox::TradeOrder& order : store().liveOrders())
            EXPECT_NE(order.id, orderId) << unknown;
        // The stored status is still "OPEN", so a query by status alone would return this row.
        // It's the kind that must keep it out.
        for (const sandbox::TradeOrder& order : store().ordersOf(live.id, OrderStatus::Open))
            EXPECT_NE(order.id, orderId) << unknown;
        // A close that went through would book a result and end the order, so it's tried for each
        // text and the balance compared after it.
        EXPECT_NE(code(call("POST", "/trade/order/close", {{"accountId", live.accountId()}, {"orderId", orderId}}, user.token)), 200)
            << unknown;
        EXPECT_EQ(reload(live).balance, before) << unknown;
    }
    // Its kind put right, the same row is the market order it was.
    ASSERT_TRUE(db.query(QStringLiteral("UPDATE trade_orders SET kind = 'MARKET' WHERE id = ?"), orderId).run());
    // Finding the order again also shows that the four refused closes didn't change the row or
    // remove it; only its kind had been in the way.
    ASSERT_TRUE(store().order(orderId));
    EXPECT_EQ(store().order(orderId)->kind, sandbox::OrderKind::Market);
}

// The kinds are what the app reads in an order's "type" and what stored files hold.
TEST(StatusTextsTest, EveryOrderKindKeepsItsTextBothWays) {
    // A pending kind names its side and its type in one text, joined by an underscore: "BUY LIMIT"
    // with a space is unknown, and so is "LIMIT" without a side.
    expectTexts(sandbox::orderKinds(),
                {{sandbox::OrderKind::Market, "MARKET"},
                 {sandbox::OrderKind::BuyLimit, "BUY_LIMIT"},
                 {sandbox::OrderKind::SellLimit, "SELL_LIMIT"},
                 {sandbox::OrderKind::BuyStop, "BUY_STOP"},
                 {sandbox::OrderKind::SellStop, "SELL_STOP"}},
                {"market", "LIMIT", "", "BUY LIMIT"});
}
