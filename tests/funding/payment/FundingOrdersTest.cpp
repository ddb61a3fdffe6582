/*
 * Drives the shared store of funding orders against the sandbox back end and checks which of its
 * states are read again after an event. A test first refreshes the states a screen would show,
 * waits until they settle, then causes one event: a topic message, a return to the front, a
 * sign-out, or a write by the user. What follows is judged by isReading(), by the revision counter
 * or by the value itself. The store is a single shared object, so the states are held by reference
 * and change in place.
 */
#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/AppState.h"
#include "support/TestSupport.h"
#include "tests/trade/TradeTestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <gtest/gtest.h>

namespace {
// Adds nothing to the sandbox suite except a name for these tests; each of them signs in for
// itself.
class FundingOrdersStore : public tradetest::TradeSandboxSuite {};
} // namespace

// The store of the user's funding orders: the user topic's funding message has the order of
// that number read again (and every records list followed), another order's state and a list
// nobody followed stay; the return to the front reads what is followed; signing out empties it.
TEST_F(FundingOrdersStore, TheUsersTopicReadsTheOrderOfItsNumberAndTheReturnToTheFrontWhatIsFollowed) {
    // Connects the user topic and the app's state to the store, so it has to run before either
    // event is raised below.
    ovrin_installFundingOrderHooks();
    signInNewUser(AccountKind::Phone, newPhone());
    FundingOrders& orders = FundingOrders::shared();
    // Asking for an order hands out a reference to the store's own state. Asking again with the
    // same kind and number must give the same object, so that each screen showing W1 sees the same
    // reads.
    LiveValue<OVRINResponseResultzqv>& w1 = orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W1"));
    LiveValue<OVRINResponseResultzqv>& w2 = orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W2"));
    EXPECT_EQ(&w1, &orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W1"))) << "one state per order";
    // A refresh with the cause Shown stands in for a screen opening. The deposits list gets none,
    // which makes it the list nobody follows in the checks below.
    w1.refresh(RefreshCause::Shown);
    w2.refresh(RefreshCause::Shown);
    orders.withdrawals().refresh(RefreshCause::Shown);
    // A state counts as settled when it has an answer and no read is under way. The deposits are
    // left out, since they are not read and would never become known.
    const auto settled = [&] { return w1.isKnown() && w2.isKnown() && orders.withdrawals().isKnown() && !w1.isReading()
                                      && !w2.isReading() && !orders.withdrawals().isReading(); };
    ASSERT_TRUE(testing_support::spinUntil(settled));

    ASSERT_TRUE(UserTopic::shared().handlers().fundingChanged);
    // The handler is called directly, as if the message had arrived. The checks below run before
    // the event loop turns again, so the reads must have begun within this call.
    UserTopic::shared().handlers().fundingChanged({QStringLiteral("W1"), QStringLiteral("SUCCESS")});
    EXPECT_TRUE(w1.isReading());
    EXPECT_FALSE(w2.isReading()) << "another order's state stays";
    EXPECT_TRUE(orders.withdrawals().isReading()) << "the records list followed";
    EXPECT_FALSE(orders.deposits().isReading()) << "nobody follows the deposits";
    // Waiting here lets the reads started by the message end; otherwise the next checks could
    // mistake them for reads caused by the return to the front.
    ASSERT_TRUE(testing_support::spinUntil(settled));

    // The app first leaves the front, so that becoming active is a real change of state.
    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    EXPECT_TRUE(w1.isReading() && w2.isReading() && orders.withdrawals().isReading());
    EXPECT_FALSE(orders.deposits().isReading());
    ASSERT_TRUE(testing_support::spinUntil(settled));

    // The references taken before are still used after the logout: the store empties the states in
    // place and does not replace them.
    OVRINUserManagerzqv::sharedManager().logout();
    EXPECT_FALSE(w1.isKnown());
    EXPECT_FALSE(orders.withdrawals().isKnown());
}

// The user's own cancel goes through the store: once the server accepted it, the order's state
// and the records lists followed are read again (the state shows the order cancelled); a
// cancel the server refuses reads nothing again.
TEST_F(FundingOrdersStore, TheUsersCancelReadsTheOrderAndTheListsFollowedAgain) {
    signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    // The order is made through the network service and not through the store, so the reads that
    // follow are the ones this test asks for.
    const OVRINResponseResultzqv made =
        await([](auto done) { OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, QStringLiteral("120"), done); });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    // Going through a variant reads the id whether the JSON holds it as a number or as text. The
    // check below stops the test if it is missing, since that gives 0.
    const qint64 remitId = made.responseJson().toObject().value(QStringLiteral("id")).toVariant().toLongLong();
    ASSERT_GT(remitId, 0);

    FundingOrders& orders = FundingOrders::shared();
    LiveValue<OVRINResponseResultzqv>& order = orders.order(FundingOrderKind::Remittance, QString::number(remitId));
    order.refresh(RefreshCause::Shown);
    orders.remittanceOrders().refresh(RefreshCause::Shown);
    const auto settled = [&] { return order.isKnown() && !order.isReading() && !orders.remittanceOrders().isReading(); };
    ASSERT_TRUE(testing_support::spinUntil(settled));
    // Looks the data up again at each call, because a new read replaces the value. Data of another
    // type gives an empty text and no crash.
    const auto status = [&] {
        const auto* remit = order.value().responseDataAs<OVRINRemitListModelzqv>();
        return remit ? remit->remittanceStatus : QString();
    };
    // The status and the list's revision are noted before the cancel, so the later waits can tell
    // a new read from the one already held.
    const QString before = status();
    const quint64 listed = orders.remittanceOrders().revision();

    std::optional<OVRINResponseResultzqv> cancelled;
    // The callback writes into a local variable, so the test waits for the answer before it goes
    // on.
    orders.cancelRemittance(remitId, [&](const OVRINResponseResultzqv& result) { cancelled = result; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return cancelled.has_value(); }));
    EXPECT_EQ(cancelled->responseCode, 200) << cancelled->responseMessage.toStdString();
    // Being settled is not enough, as that is also true before the new read begins; the status
    // must differ as well.
    EXPECT_TRUE(testing_support::spinUntil([&] { return settled() && status() != before; }))
        << "the order's state still shows it " << before.toStdString();
    EXPECT_TRUE(testing_support::spinUntil([&] { return settled() && orders.remittanceOrders().revision() != listed; }))
        << "the records list followed was not read again";

    // Cancelled already: the server refuses, and nothing is read again.
    const quint64 held = order.revision();
    cancelled.reset();
    orders.cancelRemittance(remitId, [&](const OVRINResponseResultzqv& result) { cancelled = result; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return cancelled.has_value(); }));
    EXPECT_NE(cancelled->responseCode, 200);
    EXPECT_FALSE(order.isReading());
    EXPECT_EQ(order.revision(), held);
}

// The user's own orders and proofs go through the store too, under the form's key: once the
// server accepted a remittance or USDT order, the records list followed is read again; once it
// accepted a remittance's transfer proof, the order's state (by its id, and its deposit status
// by its number) and the list are read again, and show the proof in review.
TEST_F(FundingOrdersStore, TheUsersNewOrderAndProofReadTheOrderAndTheListsFollowedAgain) {
    signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    FundingOrders& orders = FundingOrders::shared();
    orders.remittanceOrders().refresh(RefreshCause::Shown);
    orders.usdtOrders().refresh(RefreshCause::Shown);
    const auto listsSettled = [&] {
        return orders.remittanceOrders().isKnown() && orders.usdtOrders().isKnown() && !orders.remittanceOrders().isReading()
               && !orders.usdtOrders().isReading();
    };
    ASSERT_TRUE(testing_support::spinUntil(listsSettled));
    // Turns a call that answers through a callback into one that returns its result, by running
    // the event loop until the answer is there. If none comes, the expectation fails and an empty
    // result is returned.
    const auto answer = [](auto act) {
        std::optional<OVRINResponseResultzqv> answered;
        act([&](const OVRINResponseResultzqv& result) { answered = result; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return answered.has_value(); }));
        return answered.value_or(OVRINResponseResultzqv{});
    };

    // Noted anew before each write to a list, so that each wait below compares with the state just
    // before its own write.
    quint64 listed = orders.remittanceOrders().revision();
    const OVRINResponseResultzqv made =
        answer([&](auto done) { orders.addRemittance(4, QStringLiteral("120"), QStringLiteral("fo-remit-1"), done); });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    EXPECT_TRUE(testing_support::spinUntil([&] { return listsSettled() && orders.remittanceOrders().revision() != listed; }))
        << "the remittance list followed was not read again after the new order";
    // The list's items, and not just its revision, must now show the new order.
    ASSERT_EQ(orders.remittanceOrders().items().size(), 1);

    listed = orders.usdtOrders().revision();
    const OVRINResponseResultzqv usdt =
        answer([&](auto done) { orders.addUsdt(51, QStringLiteral("100"), QStringLiteral("fo-usdt-1"), done); });
    ASSERT_EQ(usdt.responseCode, 200) << usdt.responseMessage.toStdString();
    ASSERT_TRUE(usdt.responseDataAs<OVRINUSDTRemitModelzqv>()) << "the answer's data is the USDT order";
    EXPECT_TRUE(testing_support::spinUntil([&] { return listsSettled() && orders.usdtOrders().revision() != listed; }))
        << "the USDT list followed was not read again after the new order";

    const qint64 remitId = made.responseJson().toObject().value(QStringLiteral("id")).toVariant().toLongLong();
    // The same order is followed twice: as a remittance under its id, and further down as a
    // deposit under its order number. The proof has to reach both states.
    LiveValue<OVRINResponseResultzqv>& order = orders.order(FundingOrderKind::Remittance, QString::number(remitId));
    order.refresh(RefreshCause::Shown);
    // The pointer refers to the value held at that moment, so it is fetched anew at each use and
    // not kept across a read.
    const auto remit = [&] { return order.value().responseDataAs<OVRINRemitListModelzqv>(); };
    // The data itself is part of the wait, because the order number is taken from it on the next
    // line.
    ASSERT_TRUE(testing_support::spinUntil([&] { return order.isKnown() && !order.isReading() && remit(); }));
    const QString orderNo = remit()->orderNo;
    LiveValue<OVRINResponseResultzqv>& status = orders.order(FundingOrderKind::Deposit, orderNo);
    status.refresh(RefreshCause::Shown);
    const auto settled = [&] { return listsSettled() && !order.isReading() && status.isKnown() && !status.isReading(); };
    ASSERT_TRUE(testing_support::spinUntil(settled));
    // The code before the proof; the wait after sending looks for any other code and does not name
    // the new one.
    const qint64 awaiting = remit()->u_remitStatus;
    const quint64 statusRead = status.revision();
    listed = orders.remittanceOrders().revision();

    OVRINVashelNetServicezqv::TransferProof proof;
    proof.actualMoney = QStringLiteral("120");
    proof.name = QStringLiteral("A Trader");
    proof.remittanceNo = remit()->remittanceNo;
    // Both the id and the order number are passed, which are the keys of the two states followed
    // above.
    const OVRINResponseResultzqv sent =
        answer([&](auto done) { orders.sendRemittanceProof(remitId, orderNo, proof, QStringLiteral("fo-proof-1"), done); });
    ASSERT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
    // The data is tested for null first, since this condition runs repeatedly while answers are
    // coming in.
    EXPECT_TRUE(testing_support::spinUntil([&] { return settled() && remit() && remit()->u_remitStatus != awaiting; }))
        << "the order's state still shows it awaiting its proof";
    // The deposit status is compared by revision, so a new read counts even if its answer equals
    // the old one.
    EXPECT_TRUE(testing_support::spinUntil([&] { return settled() && status.revision() != statusRead; }))
        << "the deposit status of its number was not read again";
    EXPECT_TRUE(testing_support::spinUntil([&] { return settled() && orders.remittanceOrders().revision() != listed; }))
        << "the remittance list followed was not read again after the proof";
}
