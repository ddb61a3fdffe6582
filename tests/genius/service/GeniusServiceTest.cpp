// The copy-trading service against the back end (what each call sends, what its answer
// maps to) and the copy-trading manager's flows through a recording presenter.

#include "genius/service/OVRINGeniusManagerzqv.h"
#include "genius/service/OVRINGeniusNetServicezqv.h"
#include "tests/genius/GeniusTestSupport.h"

namespace {

// Writes down what the flows ask the screens to show.
class RecordingPresenter : public OVRINGeniusPresenter {
public:
    void showMarketClosed(qint64 nextOpenTime, platform::ViewController*) override {
        calls.append(QStringLiteral("closed:%1").arg(nextOpenTime));
    }
    void showFollowExplanation(platform::ViewController*, std::function<void()> closed) override {
        calls.append(QStringLiteral("explanation"));
        explanationClosed = std::move(closed);
    }
    void showFollowSheet(platform::ViewController*, const GeniusFollowRequest& request) override {
        calls.append(QStringLiteral("sheet"));
        sheets.append(request);
    }
    void showPublishConfirmation(platform::ViewController*, std::function<void()> confirmed) override {
        calls.append(QStringLiteral("confirm"));
        publishConfirmed = std::move(confirmed);
    }
    void showBusy(platform::ViewController*, bool busy) override { calls.append(busy ? "busy" : "idle"); }

    QStringList calls;
    QList<GeniusFollowRequest> sheets;
    std::function<void()> explanationClosed;
    std::function<void()> publishConfirmed;
};

class GeniusService : public geniustest::GeniusScreenSuite {
protected:
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        presenter = std::make_shared<RecordingPresenter>();
        OVRINGeniusManagerzqv::setPresenter(presenter);
    }
    void TearDown() override {
        OVRINGeniusManagerzqv::setPresenter(nullptr);
        GeniusScreenSuite::TearDown();
    }
    static QJsonObject lastRequestTo(const QString& path) { return requestsTo(path).value(requestsTo(path).size() - 1); }

    static OVRINGeniusFollowListModelzqv openOrder() {
        OVRINGeniusFollowListModelzqv order;
        order.symbol = QStringLiteral("EURUSD");
        order.direction = QStringLiteral("SELL");
        order.surplusVolume = QStringLiteral("0.3");
        order.tp = QStringLiteral("1.05000");
        order.followOrderId = QStringLiteral("7000042");
        order.tradeOpen = true;
        return order;
    }

    std::shared_ptr<RecordingPresenter> presenter;
};

} // namespace

TEST_F(GeniusService, TheFeedSendsOnlyWhatIsSetAndMapsAPageOfOrders) {
    const OVRINModelClass rows = OVRINModelClass::of<OVRINGeniusFollowListModelPtr>();
    OVRINResponseResultzqv page = await([&](auto done) {
        OVRINGeniusNetServicezqv::followListWithModelClass(rows, QString(), QString(), 1, 3, done);
    });
    ASSERT_EQ(page.responseCode, 200) << page.responseMessage.toStdString();
    EXPECT_EQ(lastRequestTo("/follow/order/orderList").keys(), (QStringList{"pageNum", "pageSize"}));
    const auto* orders = page.responseDataAs<QList<OVRINGeniusFollowListModelPtr>>();
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 3);
    EXPECT_TRUE(page.haveNext);
    EXPECT_FALSE(orders->first()->nickname.isEmpty());
    EXPECT_FALSE(orders->first()->currentPrice.isEmpty());

    page = await([&](auto done) {
        OVRINGeniusNetServicezqv::followListWithModelClass(rows, "CRYPTO", "PROFIT", 2, 20, done);
    });
    EXPECT_EQ(page.responseCode, 200);
    const QJsonObject sent = lastRequestTo("/follow/order/orderList");
    EXPECT_EQ(sent.value("category").toString(), "CRYPTO");
    EXPECT_EQ(sent.value("orderCondition").toString(), "PROFIT");
    EXPECT_EQ(sent.value("pageNum").toString(), "2");

    // The symbol's list sends the symbol even when empty (the back end refuses it).
    page = await([&](auto done) { OVRINGeniusNetServicezqv::followListWithModelClass(rows, QString(), 1, 20, done); });
    EXPECT_EQ(page.responseCode, 400);
    EXPECT_TRUE(lastRequestTo("/follow/order/orderListBySymbolCode").contains("symbolCode"));
}

TEST_F(GeniusService, WatchingSendsTheFlagAndPublishingTheCurrentAccount) {
    signInWithDemoAccount();
    const QString genius = geniustest::GeniusScreenSuite::masters().first().toObject().value("userId").toString();
    for (const bool on : {true, false}) {
        const OVRINResponseResultzqv answer =
            await([&](auto done) { OVRINGeniusNetServicezqv::ovrin_focusGeniusWithfollowFlag(on, genius, done); });
        EXPECT_EQ(answer.responseCode, 200) << answer.responseMessage.toStdString();
        EXPECT_EQ(lastRequestTo("/follow/likeMaster/follow").value("followFlag").toString(), on ? "1" : "0")
            << "a boolean goes in the query as the base service writes it";
    }
    const OVRINResponseResultzqv published =
        await([&](auto done) { OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId("123", done); });
    EXPECT_EQ(published.responseCode, 400) << "not a genius";
    const QJsonObject sent = lastRequestTo("/follow/order/publishOrder");
    EXPECT_EQ(sent.value("openOrderId").toString(), "123");
    EXPECT_EQ(sent.value("accountId").toString(), demoId);
    const OVRINResponseResultzqv mine = await([&](auto done) {
        OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(),
                                                                   false, 1, 20, done);
    });
    EXPECT_EQ(mine.responseCode, 200);
    EXPECT_EQ(lastRequestTo("/follow/order/mineOrder").value("mineOrderType").toString(), "FOLLOW");
}

TEST_F(GeniusService, ASignedOutCopyOpensTheSignInPageAndShowsNothing) {
    OVRINGeniusManagerzqv::follow(home.get(), openOrder(), 1, QStringLiteral("0.3"));
    settleScreens();
    EXPECT_TRUE(presenter->calls.isEmpty());
    EXPECT_TRUE(testing_support::spinUntil([this] { return nav->topViewController() != home.get(); }));
    EXPECT_EQ(QString::fromLatin1(nav->topViewController()->metaObject()->className()), "OVRINLoginViewControllerzqv");
}

TEST_F(GeniusService, AClosedMarketShowsItsNextOpeningOnly) {
    signInWithDemoAccount();
    OVRINGeniusFollowListModelzqv order = openOrder();
    order.tradeOpen = false;
    order.nextOpenTime = 1800000000000;
    OVRINGeniusManagerzqv::follow(home.get(), order, 1, QStringLiteral("0.3"));
    settleScreens();
    EXPECT_EQ(presenter->calls, QStringList{"closed:1800000000000"});
}

TEST_F(GeniusService, TheFirstCopyExplainsOnceThenOpensTheSheetAndLaterCopiesOpenItAtOnce) {
    signInWithDemoAccount();
    OVRINGeniusManagerzqv::follow(home.get(), openOrder(), 1, QStringLiteral("0.3"));
    EXPECT_TRUE(presenter->calls.isEmpty()) << "the explanation waits for the next turn of the loop";
    ASSERT_TRUE(testing_support::spinUntil([this] { return presenter->calls == QStringList{"explanation"}; }));
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(OVRINGeniusManagerzqv::kGeniusFollowAlertKey));
    presenter->explanationClosed();
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(OVRINGeniusManagerzqv::kGeniusFollowAlertKey));
    ASSERT_EQ(presenter->sheets.size(), 1);
    const GeniusFollowRequest& request = presenter->sheets.first();
    EXPECT_EQ(request.symbolCode, "EURUSD");
    EXPECT_EQ(request.side, 1);
    EXPECT_EQ(request.lots, "0.3");
    EXPECT_EQ(request.takeProfit, "1.05000");
    EXPECT_TRUE(request.stopLoss.isNull()) << "no stop loss published";
    EXPECT_EQ(request.followOrderId, "7000042");

    OVRINGeniusManagerzqv::follow(home.get(), openOrder(), 1, QStringLiteral("0.3"));
    EXPECT_EQ(presenter->calls, (QStringList{"explanation", "sheet", "sheet"}));
}

TEST_F(GeniusService, PublishingAsksFirstAndHandsTheAnswerOnUnderASpinner) {
    signInWithDemoAccount();
    QList<qint64> answers;
    OVRINGeniusManagerzqv::ovrin_showPublishAlert(home.get(), QStringLiteral("555"),
                                                  [&answers](const OVRINResponseResultzqv& result) { answers.append(result.responseCode); });
    EXPECT_EQ(presenter->calls, QStringList{"confirm"});
    EXPECT_TRUE(requestsTo("/follow/order/publishOrder").isEmpty()) << "nothing is sent before the confirmation";
    presenter->publishConfirmed();
    ASSERT_TRUE(testing_support::spinUntil([&answers] { return !answers.isEmpty(); }, 10000));
    EXPECT_EQ(presenter->calls, (QStringList{"confirm", "busy", "idle"}));
    EXPECT_EQ(answers, QList<qint64>{400}) << "the user is no genius";
    EXPECT_FALSE(OVRINGeniusManagerzqv::isGenius());
}
