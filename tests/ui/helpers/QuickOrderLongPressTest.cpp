/*
 * Drives the long press on a list cell that opens a quick order, from the finger to the order
 * hook. A simulated press reaches the installed recogniser, which asks its block for a symbol and
 * a side and passes them to KitHooks::quickTranscation, where the fixture records an Order. Haptic
 * feedback is recorded in the same way through ZQHDeviceInfo. Both the hook and the feedback
 * handler are shared by the whole process, so SetUp replaces them and TearDown undoes that before
 * the fixture goes away.
 */
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"

#include <QStringList>
#include <gtest/gtest.h>

using platform::View;

namespace {

// One order the kit asked the order entry to start.
struct Order {
    QString symbolCode;
    // Holds the result of order_side::number, so the tests can compare it with the 0 or 1 they
    // passed to order_side::fromNumber.
    int side;
    QString lots;
    QString takeProfit;
    QString stopLoss;
    bool pending;
    QString version;
};

class QuickOrderLongPress : public kittest::KitScreenFixture {
protected:
    // The base SetUp runs first because the cell is added to the view of its screen.
    void SetUp() override {
        KitScreenFixture::SetUp();
        savedHook = KitHooks::shared().quickTranscation;
        KitHooks::shared().quickTranscation = [this](const QString& symbolCode, OrderSide side, const QString& lots,
                                                     const QString& takeProfit, const QString& stopLoss,
                                                     bool pending, const QString& version) {
            orders.append({symbolCode, int(order_side::number(side)), lots, takeProfit, stopLoss, pending, version});
        };
        ZQHDeviceInfo::setFeedbackHandler([this](ZQHDeviceInfo::Feedback feedback) { feedbacks.append(feedback); });
        cell = new View;
        ovrin_add(screen->view(), cell);
        // The cell needs a real area on the screen, since the driver aims at its centre.
        cell->setGeometry(0, 200, 390, 60);
    }
    void TearDown() override {
        // Both callbacks capture this fixture, so they are taken out of the shared objects before
        // it is destroyed.
        ZQHDeviceInfo::setFeedbackHandler(nullptr);
        KitHooks::shared().quickTranscation = savedHook;
        KitScreenFixture::TearDown();
    }
    // Asks the dispatcher afresh at each call, so it reflects installs and removals made since.
    // The cast skips other kinds of recogniser, such as taps.
    QList<platform::LongPressGestureRecognizer*> longPresses() const {
        QList<platform::LongPressGestureRecognizer*> found;
        for (platform::GestureRecognizer* r : platform::GestureDispatcher::shared().recognizersOf(cell)) {
            if (auto* press = qobject_cast<platform::LongPressGestureRecognizer*>(r))
                found.append(press);
        }
        return found;
    }
    // The block captures its symbol and side by value, so it stays valid after this function
    // returns.
    static QuickTranscationBlock answering(const QString& symbol, int side) {
        return [symbol, side] {
            return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(symbol, order_side::fromNumber(side)));
        };
    }

    decltype(KitHooks::quickTranscation) savedHook;
    QList<Order> orders;
    QList<ZQHDeviceInfo::Feedback> feedbacks;
    View* cell = nullptr;
};

TEST_F(QuickOrderLongPress, InstalledTwiceKeepsOnePressThatOpensTheMinimalOrderOnce) {
    ovrin_addLongPressToShowQuickTranscationWithBlock(cell, answering(QStringLiteral("EURUSD"), 0));
    // The second install stands for a cell being reused for another row: it has to replace the
    // first block, not add a second recogniser that would open two orders.
    ovrin_addLongPressToShowQuickTranscationWithBlock(cell, answering(QStringLiteral("XAUUSD"), 1));
    EXPECT_EQ(longPresses().size(), 1);

    driver->longPress(cell);
    ASSERT_EQ(orders.size(), 1);
    const Order& order = orders.first();
    // The reused cell's answer, asked at the moment of the press, side unchanged.
    EXPECT_EQ(order.symbolCode, QStringLiteral("XAUUSD"));
    EXPECT_EQ(order.side, 1);
    // The block supplies only symbol and side. The remaining values are fixed by the helper: 0.01
    // lots, no take profit or stop loss, not pending, version "new".
    EXPECT_EQ(order.lots, QStringLiteral("0.01"));
    EXPECT_TRUE(order.takeProfit.isEmpty());
    EXPECT_TRUE(order.stopLoss.isEmpty());
    EXPECT_FALSE(order.pending);
    EXPECT_EQ(order.version, QStringLiteral("new"));
    // One opened order plays exactly one heavy impact.
    EXPECT_EQ(feedbacks, QList<ZQHDeviceInfo::Feedback>({ZQHDeviceInfo::Feedback::HeavyImpact}));

    // A tap is not a long press.
    driver->tap(cell);
    EXPECT_EQ(orders.size(), 1);
}

TEST_F(QuickOrderLongPress, TheAnswerIsAskedAtEachPress) {
    QString symbol = QStringLiteral("EURUSD");
    int side = 0;
    // The block captures the two locals by reference, so changing them between presses changes the
    // second order without a new install.
    ovrin_addLongPressToShowQuickTranscationWithBlock(
        cell, [&] { return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(symbol, order_side::fromNumber(side))); });
    driver->longPress(cell);
    symbol = QStringLiteral("BTCUSD");
    side = 1;
    driver->longPress(cell);
    ASSERT_EQ(orders.size(), 2);
    EXPECT_EQ(orders[0].symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(orders[0].side, 0);
    EXPECT_EQ(orders[1].symbolCode, QStringLiteral("BTCUSD"));
    EXPECT_EQ(orders[1].side, 1);
}

TEST_F(QuickOrderLongPress, NothingToTradeOpensNothingAndPlaysNoFeedback) {
    // Each case stops at a different point: no model at all, a null symbol, a symbol of spaces
    // only, and an empty block that cannot be called.
    const struct {
        const char* name;
        QuickTranscationBlock block;
    } cases[] = {
        {"no payload", [] { return std::optional<OVRINSymbolSideModelzqv>(); }},
        {"no symbol", [] { return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(QString(), OrderSide::Sell)); }},
        {"blank symbol", [] { return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(QStringLiteral("  "), OrderSide::Buy)); }},
        {"no callback", QuickTranscationBlock()},
    };
    // The cell and both lists are carried over from case to case, so nothing may be recorded in
    // any round.
    for (const auto& c : cases) {
        ovrin_addLongPressToShowQuickTranscationWithBlock(cell, c.block);
        driver->longPress(cell);
        EXPECT_TRUE(orders.isEmpty()) << c.name;
        EXPECT_TRUE(feedbacks.isEmpty()) << c.name;
    }
    // Four installs, the last with an empty block, still leave a single recogniser.
    EXPECT_EQ(longPresses().size(), 1);
}

TEST_F(QuickOrderLongPress, HoldingAndMovingAfterItOpenedDoesNotOpenAgain) {
    int asked = 0;
    ovrin_addLongPressToShowQuickTranscationWithBlock(cell, [&] {
        ++asked;
        return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(QStringLiteral("EURUSD"), OrderSide::Buy));
    });
    const QPointF centre = driver->centerOf(cell);
    // Press and release are sent separately here, so the finger is still down when the order
    // opens.
    driver->press(centre);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !orders.isEmpty(); }, 3000));
    // The finger stays down and wanders a little, well past the press duration.
    for (int i = 1; i <= 5; ++i) {
        // The finger drifts one pixel further each round, ending 5 pixels to the right of the
        // centre. The spins alone keep it down for 5 × 100 + 400 = 900 ms after the order opened.
        driver->moveTo(centre + QPointF(i, 0), 100);
        testing_support::spinFor(100); // the finger held down: the time is the subject
    }
    testing_support::spinFor(400); // the time is the subject
    driver->release();
    settle();
    EXPECT_EQ(orders.size(), 1);
    // Counts calls of the block itself, so a second question that opened no order would be noticed
    // too.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(feedbacks.size(), 1);
}

TEST_F(QuickOrderLongPress, EarlierLongPressesGoAndOtherGesturesStay) {
    int otherPresses = 0;
    int taps = 0;
    ovrin_addLongPressAction(cell, [&] { ++otherPresses; });
    ovrin_addLongPressAction(cell, [&] { ++otherPresses; });
    addAction(cell, [&] { ++taps; });
    // ovrin_addLongPressAction adds a recogniser at each call, unlike the quick order install,
    // which clears earlier long presses.
    ASSERT_EQ(longPresses().size(), 2);

    platform::LongPressGestureRecognizer* installed =
        ovrin_addLongPressToShowQuickTranscationWithBlock(cell, answering(QStringLiteral("EURUSD"), 0));
    // The returned recogniser is the only long press left on the cell; the tap action added above
    // is not touched.
    EXPECT_EQ(longPresses(), QList<platform::LongPressGestureRecognizer*>({installed}));

    driver->longPress(cell);
    EXPECT_EQ(otherPresses, 0);
    EXPECT_EQ(orders.size(), 1);
    driver->tap(cell);
    EXPECT_EQ(taps, 1);
}

TEST_F(QuickOrderLongPress, ACellReusedDuringThePressStillOpensOnce) {
    // The cell is handed a new row (and installs again) while the finger is down.
    ovrin_addLongPressToShowQuickTranscationWithBlock(cell, [this] {
        // The install runs inside the block of the press being handled, so recogniser and block
        // may be replaced while in use. The return statement after it reads no captures, so it
        // does not depend on the old block.
        ovrin_addLongPressToShowQuickTranscationWithBlock(cell, answering(QStringLiteral("GBPUSD"), 1));
        return std::optional(OVRINSymbolSideModelzqv::modelWithSymbol(QStringLiteral("EURUSD"), OrderSide::Buy));
    });
    driver->longPress(cell, 900);
    settle();
    ASSERT_EQ(orders.size(), 1);
    // The press in progress keeps the answer it was given, EURUSD; the GBPUSD block installed
    // during it counts from the next press on.
    EXPECT_EQ(orders.first().symbolCode, QStringLiteral("EURUSD"));
    EXPECT_EQ(longPresses().size(), 1);

    driver->longPress(cell);
    ASSERT_EQ(orders.size(), 2);
    EXPECT_EQ(orders.last().symbolCode, QStringLiteral("GBPUSD"));
}

} // namespace
