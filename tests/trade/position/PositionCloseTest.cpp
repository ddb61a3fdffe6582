#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/screens/position/OVRINTradingProfitAlertzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

using tradetest::TradeScreenSuite;

namespace {

const QString kCloseEurUsd = QStringLiteral("EURUSD");

OVRINTradingProfitAlertzqv* shownProfitAlert() {
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        if (auto* alert = qobject_cast<OVRINTradingProfitAlertzqv*>(view))
            return alert;
    return nullptr;
}

} // namespace

class PositionClose : public TradeScreenSuite {
protected:
    void TearDown() override {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (qobject_cast<OVRINTradingProfitAlertzqv*>(view))
                delete view;
        TradeScreenSuite::TearDown();
    }
    // Closes the lots through the close operation and waits for its answer.
    OVRINResponseResultzqv closeLots(const OVRINTradePositionModelPtr& position, const QString& lots) {
        std::optional<OVRINResponseResultzqv> answer;
        EXPECT_TRUE(close(manager(), position, lots, nullptr, [&answer](const OVRINResponseResultzqv& r) { answer = r; }));
        EXPECT_TRUE(testing_support::spinUntil([&] { return answer.has_value(); }, 10000));
        return answer.value_or(OVRINResponseResultzqv{});
    }
};

TEST(ClosedLots, TheWholeVolumeIsComparedAsANumber) {
    struct Case {
        const char* volume;
        const char* lots;
        bool whole;
    };
    for (const Case& c : {Case{"0.5", "0.50", true}, Case{"0.5", "", true}, Case{"1", "1.0", true},
                          Case{"1", "0.3", false}, Case{"0.5", "0.05", false}})
        EXPECT_EQ(closesWholeVolume(c.volume, c.lots), c.whole) << c.volume << " / " << c.lots;
    EXPECT_EQ(closedPartProfit("100", "1", "0.3"), "30");
    EXPECT_EQ(closedPartProfit("100", "0.5", "0.50"), "100");
}

TEST_F(PositionClose, APartialCloseOfAProfitableLivePositionAlertsWithThePartsProfit) {
    const QString userId = signInTrader();
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("5000"));
    syncManager();
    ASSERT_TRUE(manager().liveAccount());
    setBid(kCloseEurUsd, QStringLiteral("1.10000"));
    openPosition(kCloseEurUsd, 0, QStringLiteral("1"));
    setBid(kCloseEurUsd, QStringLiteral("1.10500"));
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    const OVRINTradePositionModelPtr position = manager().positionArray().first();
    const QString wholeProfit = position->profit;
    ASSERT_GT(wholeProfit.toDouble(), 0);
    show(std::make_shared<platform::ViewController>());

    EXPECT_EQ(closeLots(position, QStringLiteral("0.40")).responseCode, 200);
    EXPECT_EQ(position->volume, qj_decimalWithType(1, "1", "0.40")) << "the manager keeps the rest";
    OVRINTradingProfitAlertzqv* alert = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (alert = shownProfitAlert()) != nullptr; }, 5000));
    EXPECT_EQ(alert->position()->volume, "0.40");
    EXPECT_EQ(alert->position()->profit, closedPartProfit(wholeProfit, "1", "0.40"));
    EXPECT_EQ(alert->profitLabel()->text(), "+" + OVRINQuotationUtilzqv::currencyString(alert->position()->profit));
    EXPECT_TRUE(alert->subtitleLabel()->text().contains(OVRINTradingProfitAlertzqv::equityText(manager().capitalModel()->equity)))
        << alert->subtitleLabel()->text().toStdString();
    render(QStringLiteral("trading_profit_alert.png"));
}

TEST_F(PositionClose, AnEmptyLotsTextClosesTheWholePosition) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(kCloseEurUsd, QStringLiteral("1.10000"));
    openPosition(kCloseEurUsd, 1, QStringLiteral("0.5"));
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_EQ(closeLots(manager().positionArray().first(), QString()).responseCode, 200);
    EXPECT_TRUE(manager().positionArray().isEmpty());
    const QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/close"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("volume")).toString(), "0.5");
}

TEST_F(PositionClose, WithoutAUsableAccountTheListStopsWaiting) {
    signInTrader();
    syncManager();
    ASSERT_FALSE(manager().hasAccount());
    auto page = show(std::make_shared<OVRINPositionViewControllerzqv>());
    OVRINPositionListView* list = page->positionListView();
    list->loadListData();
    settleScreens();
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(list->tableView()));
    EXPECT_TRUE(list->dataSourceArray().isEmpty());
}
