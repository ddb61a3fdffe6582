#include "funding/core/payment/FundingOrders.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/AppState.h"
#include "support/TestSupport.h"
#include "tests/trade/TradeTestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <gtest/gtest.h>

namespace {
class FundingOrdersStore : public tradetest::TradeSandboxSuite {};
} // namespace

// The store of the user's funding orders: the user topic's funding message has the order of
// that number read again (and every records list followed), another order's state and a list
// nobody followed stay; the return to the front reads what is followed; signing out empties it.
TEST_F(FundingOrdersStore, TheUsersTopicReadsTheOrderOfItsNumberAndTheReturnToTheFrontWhatIsFollowed) {
    ovrin_installFundingOrderHooks();
    signInNewUser(AccountKind::Phone, newPhone());
    FundingOrders& orders = FundingOrders::shared();
    LiveValue<OVRINResponseResultzqv>& w1 = orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W1"));
    LiveValue<OVRINResponseResultzqv>& w2 = orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W2"));
    EXPECT_EQ(&w1, &orders.order(FundingOrderKind::Withdrawal, QStringLiteral("W1"))) << "one state per order";
    w1.refresh(RefreshCause::Shown);
    w2.refresh(RefreshCause::Shown);
    orders.withdrawals().refresh(RefreshCause::Shown);
    const auto settled = [&] { return w1.isKnown() && w2.isKnown() && orders.withdrawals().isKnown() && !w1.isReading()
                                      && !w2.isReading() && !orders.withdrawals().isReading(); };
    ASSERT_TRUE(testing_support::spinUntil(settled));

    ASSERT_TRUE(UserTopic::shared().handlers().fundingChanged);
    UserTopic::shared().handlers().fundingChanged({QStringLiteral("W1"), QStringLiteral("SUCCESS")});
    EXPECT_TRUE(w1.isReading());
    EXPECT_FALSE(w2.isReading()) << "another order's state stays";
    EXPECT_TRUE(orders.withdrawals().isReading()) << "the records list followed";
    EXPECT_FALSE(orders.deposits().isReading()) << "nobody follows the deposits";
    ASSERT_TRUE(testing_support::spinUntil(settled));

    platform::AppState::shared().resignActive();
    platform::AppState::shared().becomeActive();
    EXPECT_TRUE(w1.isReading() && w2.isReading() && orders.withdrawals().isReading());
    EXPECT_FALSE(orders.deposits().isReading());
    ASSERT_TRUE(testing_support::spinUntil(settled));

    OVRINUserManagerzqv::sharedManager().logout();
    EXPECT_FALSE(w1.isKnown());
    EXPECT_FALSE(orders.withdrawals().isKnown());
}
