/*
 * Runs a quick EURUSD order with a coupon through the app's screens against a sandbox back end. A
 * test signs in, grants a coupon through the sandbox's control call, starts the order through
 * KitHooks and then checks which screen came up. The request log and the back end's orders and
 * coupons confirm what was really sent and stored. Sign-in comes first because the coupon belongs
 * to userId, and the coupon must exist before the order starts, since the screen is chosen at that
 * moment.
 */
#include "foundation/util/NSString+Decimal.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "trade/bases/order/OVRINQuickTranscationManager.h"
#include "trade/bases/order/OVRINQuotationCouponCell.h"
#include "trade/bases/order/OVRINQuotationCouponSelectedCell.h"
#include "trade/bases/order/OVRINQuotationCouponSheetView.h"
#include "trade/screens/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "ui/base/KitHooks.h"

#include <QDateTime>

using ordertest::OrderScreenSuite;

namespace {

const QString kCouponEurUsd = QStringLiteral("EURUSD");

} // namespace

class CouponPageOverSandbox : public OrderScreenSuite {
protected:
    // A trading coupon of 10 USD for the signed-in user; answers its id.
    QString grantCoupon() {
        // The expiry lies 86400000 ms, one day, after the current time, so the coupon stays usable
        // for the whole test.
        sandbox().control("POST", "trade/coupon",
                          {{"userId", userId},
                           {"name", "Trading voucher"},
                           {"rewardMoney", "10"},
                           {"expireTime", double(QDateTime::currentMSecsSinceEpoch() + 86400000LL)}});
        // The id is read back from the usable list, not from the control call's answer. Taking the
        // first entry relies on the user holding no other coupon; an empty list gives an empty id,
        // which the tests assert against.
        const QJsonArray coupons = usableCoupons();
        return coupons.isEmpty() ? QString() : coupons.first().toObject().value("id").toString();
    }
    QJsonArray usableCoupons() {
        // await turns the callback service into a plain call: done is handed over as the callback
        // and its response comes back here.
        const OVRINResponseResultzqv answer = await([](auto done) {
            OVRINCouponsNetServicezqv::getOpenPositionRedpackageWithModelClass(OVRINModelClass{}, done);
        });
        return answer.responseJson().toArray();
    }
    void startOrder(qint64 side, bool pending = false) {
        KitHooks::startQuickTranscation(kCouponEurUsd, order_side::fromNumber(side), QStringLiteral("0.01"), QString(), QString(), pending,
                                        QStringLiteral("new"));
    }
    // Returns the base cell type because the row is built from one of two classes, depending on
    // whether a coupon is chosen. The check on the row type makes a changed row order fail here
    // and not in a confusing cast later.
    platform::TableViewCell* couponRow(OVRINQuickTranscationCouponsController* page) {
        const int row = 2;
        EXPECT_EQ(page->form().dataSource().at(row).type, qint64(OrderRow::Coupon));
        return page->tableView()->cellForRow({0, row});
    }
};

TEST_F(CouponPageOverSandbox, AMarketOrderWithACouponOpensThePageAndSendsTheChosenCoupon) {
    signInWithDemoAccount();
    const QString couponId = grantCoupon();
    ASSERT_FALSE(couponId.isEmpty());
    startOrder(1);
    OVRINQuickTranscationCouponsController* page = waitForCouponPage();
    ASSERT_TRUE(page);
    // With a usable coupon a market order goes to the page, and the order popup must not appear as
    // well.
    EXPECT_FALSE(shownPopup<OVRINQuickTranscationViewzqv>());
    // The first coupon is chosen on entry: its protection terms show in the row.
    ASSERT_TRUE(page->selectCoupon());
    EXPECT_EQ(page->selectCoupon()->id, couponId);
    auto* chosen = qobject_cast<OVRINQuotationCouponSelectedCell*>(couponRow(page));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->contentLabel()->text(), QStringLiteral("Loss protection 10.00 USD"));
    EXPECT_TRUE(chosen->couponsLabel()->text().contains(QStringLiteral("10.00 USD")));
    // The action button carries an image just while a coupon is chosen; the same check is reversed
    // after "Not using" is picked.
    EXPECT_FALSE(page->views().action->currentImage().isNull());
    EXPECT_TRUE(page->views().sell->isSelected());
    EXPECT_TRUE(page->views().action->currentTitle().startsWith(NSLocalizedString(QStringLiteral("Deal_Sell"))));
    render(QStringLiteral("order-coupon-page.png"));

    // The sheet lists the coupon and "Not using"; picking "Not using" shows the plain row.
    tap(couponRow(page));
    OVRINQuotationCouponSheetView* sheet = page->sheetView();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(testing_support::spinUntil([&] { return platform::WidgetFinder::isShown(sheet); }));
    // One section for the coupon and a last one for "Not using", with the entry in row 0. So {1,
    // 0} below is "Not using" and {0, 0} is the coupon.
    EXPECT_EQ(sheet->table()->numberOfSections(), 2);
    render(QStringLiteral("order-coupon-sheet.png"));
    tap(sheet->table()->cellForRow({1, 0}));
    // The sheet closes after a delay, so the page's choice is read once sheetView() has become
    // null.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !page->sheetView(); }));
    EXPECT_FALSE(page->selectCoupon());
    auto* plain = couponRow(page);
    // The second cast rules out the selected cell, which would satisfy the first cast too if it
    // derives from the plain one.
    EXPECT_TRUE(qobject_cast<OVRINQuotationCouponCell*>(plain) && !qobject_cast<OVRINQuotationCouponSelectedCell*>(plain));
    EXPECT_TRUE(page->views().action->currentImage().isNull());

    // The sheet opens again on "Not using"; the coupon is picked back.
    tap(couponRow(page));
    ASSERT_TRUE(page->sheetView());
    EXPECT_EQ(page->sheetView()->selectIndex(), 1);
    tap(page->sheetView()->table()->cellForRow({0, 0}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->selectCoupon().has_value(); }));
    settleScreens();

    // Two taps in a row send one order.
    ASSERT_TRUE(waitUntilTappable(page->views().action));
    // Nothing waits between the two taps, so the second one comes before the first order's success
    // has been awaited.
    driver->tap(page->views().action);
    driver->tap(page->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == home.get(); }, 10000))
        << "a successful order pops the page";
    // Counted after the page has popped, when a request caused by the second tap would show in the
    // log too.
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1);
    const QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/open"));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first().value("userRedpackageId").toString(), couponId);
    const QJsonObject order = onlyBackEndOrder();
    EXPECT_FALSE(order.value("voucherOrderNo").toString().isEmpty()) << "opened with the coupon";
    EXPECT_TRUE(usableCoupons().isEmpty()) << "the coupon is used";
}

// A coupon is granted here on purpose: without one, the missing coupon page would prove nothing
// about pending orders.
TEST_F(CouponPageOverSandbox, APendingOrderOpensTheSheetEvenWithCoupons) {
    signInWithDemoAccount();
    ASSERT_FALSE(grantCoupon().isEmpty());
    startOrder(1, true);
    OVRINQuickTranscationViewzqv* sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->form().submitModel()->isPending);
    EXPECT_EQ(nav->topViewController(), home.get());
}

TEST_F(CouponPageOverSandbox, AFailedOrderLeavesThePageOpen) {
    signInWithDemoAccount();
    ASSERT_FALSE(grantCoupon().isEmpty());
    startOrder(0);
    OVRINQuickTranscationCouponsController* page = waitForCouponPage();
    ASSERT_TRUE(page);
    // The market closes after the page is open, so the failure happens when the order is sent and
    // not at the entry.
    sandbox().control("POST", "market/symbol", {{"code", kCouponEurUsd}, {"open", false}});
    tap(page->views().action);
    // Waiting for the message first gives the next two checks meaning; before the answer, the page
    // would be open in any case.
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsTextContaining(QStringLiteral("closed")); }, 10000));
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_TRUE(backEndOrders().isEmpty());
}

// Three stages share one test, and the first two end by popping to the root, because the following
// stage judges the result by whether home is still on top.
TEST_F(CouponPageOverSandbox, TheEntryGuardsSignInAndAccountsBeforeAskingForCoupons) {
    // Signed out: the sign-in page, and no coupon request.
    startOrder(0);
    settleScreens();
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != home.get(); }));
    EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "OVRINLoginViewControllerzqv");
    EXPECT_TRUE(requestsTo(QStringLiteral("/redpackage/openPosition")).isEmpty());
    nav->popToRootViewController(false);
    settleScreens();

    // Signed in without an account: the no-account trade page with its own bar, no coupon
    // request and no form.
    signInTrader();
    // The manager has to be synced after sign-in, and again after the account is opened, for
    // hasAccount() to match the back end. A stale state would lead the next order to the wrong
    // screen.
    syncManager();
    ASSERT_FALSE(manager().hasAccount());
    startOrder(0);
    settleScreens();
    auto* noAccount = qobject_cast<OVRINTradeUnloginViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(noAccount);
    EXPECT_TRUE(noAccount->showNavc());
    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_TRUE(requestsTo(QStringLiteral("/redpackage/openPosition")).isEmpty());
    EXPECT_FALSE(shownPopup<OVRINQuickTranscationViewzqv>());
    nav->popToRootViewController(false);
    settleScreens();

    // A failed coupon request opens nothing.
    demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    ASSERT_TRUE(manager().hasAccount());
    // Just the coupon path answers 500, so sign-in and account calls work as usual.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/redpackage/openPosition"}}));
    startOrder(0);
    // The loading indicator over the page shows while the request runs and goes with its answer.
    const auto loadingShown = [&] {
        // Looked up afresh on each call, and a missing indicator counts as not shown, so the wait
        // works whether it is hidden or deleted.
        auto* hud = home->view()->findChild<QWidget*>(QStringLiteral("progressHUD"));
        return hud && platform::WidgetFinder::isShown(hud);
    };
    // Checked straight after startOrder, without settling, or the answer could already have
    // removed the indicator.
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !loadingShown(); }, 10000));
    settleScreens();
    EXPECT_FALSE(shownPopup<OVRINQuickTranscationViewzqv>());
    EXPECT_EQ(nav->topViewController(), home.get());
    sandbox().clearHttpFaults();
}
