// The live room's market card: the latest price over HTTP, the market socket's ticks, the
// spread, and its three buttons into order entry.

#include "live/screens/cells/OVRINLivingQuotationCollectionViewCellzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveTestSupport.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"

using livetest::LiveSuite;

namespace {

class QuoteCell : public LiveSuite {
protected:
    // The base set-up runs first, then the app-wide order hook is swapped for a recorder. TearDown
    // undoes the two in reverse.
    void SetUp() override {
        LiveSuite::SetUp();
        // The hook writes each order as one line. The five-string arg() fills %1 to %5 in one
        // pass, so a percent sign inside a value is not taken for a placeholder, and the second
        // arg() turns the flag into 0 or 1. Empty take-profit and stop-loss strings leave only
        // their separators, hence the three spaces in "XAUUSD BUY 0.01   0".
        KitHooks::shared().quickTranscation = [this](const QString& code, OrderSide side, const QString& lots,
                                                     const QString& tp, const QString& sl, bool pending, const QString&) {
            orders.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                              .arg(code, order_side::text(side), lots, tp, sl)
                              .arg(pending));
        };
    }
    void TearDown() override {
        // KitHooks is shared and outlives the fixture, while the recorder holds this; left in
        // place, it would write into a destroyed orders list.
        KitHooks::shared().quickTranscation = {};
        LiveSuite::TearDown();
    }
    // Leaving out tickSize gives a model with an empty one, the case in which the card must hide
    // its spread.
    static OVRINSymbolModelPtr symbol(const QString& code, const QString& tickSize = QString()) {
        auto model = std::make_shared<OVRINSymbolModelzqv>();
        model->symbolCode = code;
        model->tickSize = tickSize;
        return model;
    }
    QStringList orders;
};

} // namespace

TEST_F(QuoteCell, TheCardShowsTheLatestPriceAndFollowsTheSymbolsTicks) {
    setBid(QStringLiteral("XAUUSD"), QStringLiteral("2350.10"));
    OVRINLivingQuotationCollectionViewCellzqv cell;
    cell.resize(OVRINLivingQuotationCollectionViewCellzqv::itemSize());
    EXPECT_EQ(cell.size(), QSize(360, 125));
    cell.setSymbolModel(symbol(QStringLiteral("XAUUSD"), QStringLiteral("0.01")));
    EXPECT_EQ(cell.symbolLabel()->text(), QStringLiteral("XAUUSD")) << "the code shows at once";
    EXPECT_EQ(OVRINQuotationSocketzqv::sharedInstance().followedSymbol(&cell), "XAUUSD")
        << "the market socket hands the card its symbol's ticks only";
    ASSERT_TRUE(testing_support::spinUntil([&cell] { return !cell.bidView()->titleLabel()->text().isEmpty(); }));
    EXPECT_EQ(cell.bidView()->titleLabel()->text(), cell.symbolModel()->bid);
    // Only the prefix is compared, so both "2350.1" and "2350.10" pass however the price is
    // padded.
    EXPECT_TRUE(cell.bidView()->titleLabel()->text().startsWith(QLatin1String("2350.1")));
    EXPECT_FALSE(cell.spreadLabel()->isHidden());
    EXPECT_EQ(cell.askView()->valueLabel()->text(), QStringLiteral("Ask"));

    // Another symbol's tick changes nothing; the card's own updates both prices.
    const QString bid = cell.bidView()->titleLabel()->text();
    // Ticks go straight into the card's handler, past the socket, so the card's own symbol check
    // is what gets tested. The helper takes the ask before the bid.
    cell.ovrin_socket_onReceivedLatestQuotation(tradetest::marketTick(QStringLiteral("EURUSD"), "1.10000", "1.09990"));
    EXPECT_EQ(cell.bidView()->titleLabel()->text(), bid);
    cell.ovrin_socket_onReceivedLatestQuotation(tradetest::marketTick(QStringLiteral("XAUUSD"), "2351.00", "2350.50"));
    EXPECT_EQ(cell.bidView()->titleLabel()->text(), QStringLiteral("2350.50"));
    EXPECT_EQ(cell.askView()->titleLabel()->text(), QStringLiteral("2351.00"));
    EXPECT_EQ(cell.spreadLabel()->text(), cell.symbolModel()->u_spread());
    EXPECT_TRUE(platform::ScreenRender::savePng(&cell, testing_support::renderPath(QStringLiteral("live_quote_cell.png"))));

    // Reused for a symbol without a tick size: no spread until one is known.
    auto bare = symbol(QStringLiteral("NOSUCH"));
    // The same cell gets a second model, as a recycled one would. The socket must then follow the
    // new code, or the card would go on hearing XAUUSD.
    cell.setSymbolModel(bare);
    EXPECT_EQ(cell.symbolLabel()->text(), QStringLiteral("NOSUCH"));
    EXPECT_EQ(OVRINQuotationSocketzqv::sharedInstance().followedSymbol(&cell), "NOSUCH");
    EXPECT_EQ(cell.bidView()->titleLabel()->text(), QStringLiteral("2350.50")) << "the old prices stay meanwhile";
    // This tick brings both prices, ask 2 and bid 1, so the missing tick size is the one thing
    // left to keep the spread hidden.
    cell.ovrin_socket_onReceivedLatestQuotation(tradetest::marketTick(QStringLiteral("NOSUCH"), "2", "1"));
    EXPECT_TRUE(cell.spreadLabel()->isHidden());
}

TEST_F(QuoteCell, ButtonsHandTheirIndexToTheOwnerAndOpenOrderEntry) {
    platform::DeviceProfile narrow;
    narrow.screenSize = QSizeF(375, 812);
    // The profile has to be current before the card is built and itemSize() is asked, so that the
    // layout is worked out for a 375-point screen.
    platform::DeviceProfile::setCurrent(narrow);
    OVRINLivingQuotationCollectionViewCellzqv cell;
    cell.resize(OVRINLivingQuotationCollectionViewCellzqv::itemSize());
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.buyButton()->width(), 75);
    // QRect::right() is x + width - 1, so the 1 gives the true edge and 15 is the gap. A 75-wide
    // button at x = 100 has right() = 174, and its neighbour starts at 174 + 1 + 15 = 190. From
    // left to right the order is pending, sell, buy.
    EXPECT_EQ(cell.sellButton()->geometry().right() + 1 + 15, cell.buyButton()->x());
    EXPECT_EQ(cell.pendingButton()->geometry().right() + 1 + 15, cell.sellButton()->x());
    // No owner: a tap does nothing.
    cell.buyButton()->sendActions(platform::ControlEvent::TouchUpInside);
    QList<LivingQuoteAction> actions;
    // The owner's block records the index and passes it to startOrder, which ends in the hook set
    // in SetUp, so one tap tests both halves.
    cell.actionBlock = [&actions](LivingQuoteAction action) {
        actions.append(action);
        OVRINLivingQuotationCollectionViewCellzqv::startOrder(QStringLiteral("XAUUSD"), action);
    };
    cell.buyButton()->sendActions(platform::ControlEvent::TouchUpInside);
    cell.sellButton()->sendActions(platform::ControlEvent::TouchUpInside);
    cell.pendingButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(actions, (QList<LivingQuoteAction>{LivingQuoteAction::Buy, LivingQuoteAction::Sell, LivingQuoteAction::Pending}));
    EXPECT_EQ(unsigned(LivingQuoteAction::Pending), 0u);
    // Exactly three orders also proves that the tap made without an owner sent none. Pending goes
    // out as a BUY and differs from it only in the last field, 1 instead of 0.
    EXPECT_EQ(orders, (QStringList{QStringLiteral("XAUUSD BUY 0.01   0"), QStringLiteral("XAUUSD SELL 0.01   0"),
                                   QStringLiteral("XAUUSD BUY 0.01   1")}));
}
