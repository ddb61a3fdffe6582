#include "foundation/util/NSString+Decimal.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "trade/order/OVRINQuickTranscationManager.h"
#include "trade/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "ui/base/KitHooks.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

using ordertest::OrderScreenSuite;

namespace {

const QString kEurUsd = QStringLiteral("EURUSD");

} // namespace

class QuickSheetOverSandbox : public OrderScreenSuite {
protected:
    // Opens the order entry from the kit's quick order, as a long press does.
    OVRINQuickTranscationViewzqv* openSheet(int side, bool pending = false) {
        KitHooks::startQuickTranscation(kEurUsd, side, QStringLiteral("0.01"), QString(), QString(), pending,
                                        QStringLiteral("new"));
        return waitForSheet();
    }
    QJsonObject backEndCapital() const {
        const QJsonArray accounts = sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray();
        return accounts.isEmpty() ? QJsonObject() : accounts.first().toObject().value("capital").toObject();
    }
};

TEST_F(QuickSheetOverSandbox, MarketBuyAndSellFromTheSheetOpenPositionsWithTheFormsMargin) {
    signInWithDemoAccount();
    for (const int side : {0, 1}) {
        sandbox().control("DELETE", "api/requests");
        OVRINQuickTranscationViewzqv* sheet = openSheet(side);
        ASSERT_TRUE(sheet);
        OrderForm& form = sheet->form();
        EXPECT_EQ(form.submitModel()->side, side);
        EXPECT_EQ(form.submitModel()->lots, form.tradeInfo().u_minVolume()) << "the least lots replace the opener's";
        // The action button names the side's price, the same price the order is sent at.
        const QString sidePrice = side == 1 ? form.symbolModel()->bid : form.symbolModel()->ask;
        EXPECT_EQ(sheet->views().action->currentTitle(),
                  QStringLiteral("%1 %2").arg(NSLocalizedString(side ? QStringLiteral("Deal_Sell") : QStringLiteral("Deal_Buy")),
                                              sidePrice));
        EXPECT_TRUE(sheet->views().action->isEnabled());
        EXPECT_EQ(sheet->views().action->alpha(), 1.0);
        const QString margin = form.ovrin_currentMargin();
        render(side ? QStringLiteral("order-sheet-market-sell.png") : QStringLiteral("order-sheet-market-buy.png"));

        const qsizetype before = backEndOrders().size();
        const QString marginBefore = backEndCapital().value("margin").toString();
        tap(sheet->views().action);
        ASSERT_TRUE(testing_support::spinUntil([&] { return backEndOrders().size() == before + 1; }, 10000));
        const QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/open"));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("direction").toString(), side ? "SELL" : "BUY");
        EXPECT_EQ(sent.first().value("price").toString(), sidePrice);
        EXPECT_FALSE(sent.first().contains("sl"));
        EXPECT_FALSE(sent.first().contains("copyId"));
        EXPECT_FALSE(sent.first().contains("userRedpackageId"));

        // The position holds on the back end exactly the margin the form worked out.
        const QString held = qj_decimalWithType(1, backEndCapital().value("margin").toString(), marginBefore);
        EXPECT_EQ(qj_decimalWithType(1, held, margin), "0") << held.toStdString() << " vs " << margin.toStdString();
        ASSERT_TRUE(testing_support::spinUntil([&] { return manager().positionArray().size() == side + 1; }, 10000));
    }
}
