#include "charts/bases/kline/OVRINKLineChartzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/ui/controller/NavigationBar.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/screens/dealdetail/OVRINPendingDetailPriceViewzqv.h"
#include "trade/screens/dealdetail/OVRINPendingDetailViewControllerzqv.h"
#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"

#include <QPointer>
#include "trade/screens/pending/OVRINPendingEditViewzqv.h"
#include "trade/screens/pending/OVRINPendingHungEditTableViewCellzqv.h"
#include "trade/screens/pending/OVRINPendingListTableViewCellzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "trade/screens/pending/OVRINPendingViewControllerzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

using tradetest::marketTick;
using tradetest::shownSheet;
using tradetest::TradeScreenSuite;

namespace {

const QString kPendingEurUsd = QStringLiteral("EURUSD");

} // namespace

// A trader with a demo account, EURUSD at 1.10000 and a buy limit at 1.09000.
class PendingOrders : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        signInTrader();
        openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        setBid(kPendingEurUsd, QStringLiteral("1.10000"));
        const OVRINResponseResultzqv added = await([](auto done) {
            OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(kPendingEurUsd, OrderSide::Buy, QStringLiteral("0.5"),
                                                                   QStringLiteral("1.09000"), QString(), QString(),
                                                                   OVRINModelClass{}, done);
        });
        ASSERT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
        orderId = qint64(added.responseJson().toObject().value(QStringLiteral("orderId")).toDouble());
    }
    QList<OVRINTradePendingModelPtr> serverOrders() {
        const OVRINResponseResultzqv answer = await([](auto done) {
            OVRINTradeQueryNetServicezqv::ovrin_getPendingListWithModelClass<OVRINTradePendingModelPtr>(done);
        });
        const auto* list = answer.responseDataAs<QList<OVRINTradePendingModelPtr>>();
        return list ? *list : QList<OVRINTradePendingModelPtr>{};
    }
    std::shared_ptr<OVRINPendingViewControllerzqv> showList() {
        auto list = show(std::make_shared<OVRINPendingViewControllerzqv>());
        list->loadListData();
        EXPECT_TRUE(testing_support::spinUntil([&] { return list->orders().size() == 1; }, 10000));
        settleScreens();
        return list;
    }
    // The detail page of the list's order, pushed by a tap on its row.
    OVRINPendingDetailViewControllerzqv* openDetail(OVRINPendingViewControllerzqv& list) {
        list.didSelectRow(*list.tableView(), platform::IndexPath(0, 0));
        settleScreens();
        return qobject_cast<OVRINPendingDetailViewControllerzqv*>(nav->topViewController());
    }

    qint64 orderId = 0;
};

TEST_F(PendingOrders, TheDetailPageShowsTheListsOwnRecordAndItsLivePrice) {
    // An ask of 1.10010, which the list sends as 1.1001.
    setBid(kPendingEurUsd, QStringLiteral("1.09998"));
    auto list = showList();
    render(QStringLiteral("pending_list.png"));
    OVRINPendingDetailViewControllerzqv* page = openDetail(*list);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->positionModel(), list->orders().first()) << "the page shows the opener's record";
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    EXPECT_TRUE(showsText(QString::number(orderId)));
    EXPECT_TRUE(showsText(QStringLiteral("--/--")));
    EXPECT_TRUE(showsText(QStringLiteral("0.5")));
    EXPECT_EQ(page->detailPriceView()->openPriceView()->valueLabel()->text(), "1.09000");
    EXPECT_EQ(page->settingButton()->alpha(), 1.0);
    // Read from the list ("1.1" for 1.10000), the current price keeps the symbol's digits
    // here, on the list's card and in the edit sheet's band.
    EXPECT_EQ(page->detailPriceView()->currentPriceView()->valueLabel()->text().section(QLatin1Char('.'), 1).size(), 5)
        << page->detailPriceView()->currentPriceView()->valueLabel()->text().toStdString();
    const QList<OVRINPendingListTableViewCellzqv*> cards = list->tableView()->findChildren<OVRINPendingListTableViewCellzqv*>();
    ASSERT_FALSE(cards.isEmpty());
    for (auto* card : cards)
        for (platform::Label* price : {card->pendingPriceView()->titleLabel(), card->currentPriceView()->titleLabel()})
            EXPECT_EQ(price->text().section(QLatin1Char('.'), 1).size(), 5) << price->text().toStdString();

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* current = page->detailPriceView()->currentPriceView()->valueLabel();
    page->ovrin_socket_onReceivedLatestQuotation(
        marketTick(kPendingEurUsd, QStringLiteral("1.10120"), QStringLiteral("1.10100")));
    EXPECT_EQ(current->text(), "1.10120") << "a buy order follows the ask";
    EXPECT_EQ(current->textColor(), theme.increasePriceColor);
    page->ovrin_socket_onReceivedLatestQuotation(
        marketTick(kPendingEurUsd, QStringLiteral("1.10010"), QStringLiteral("1.09990")));
    EXPECT_EQ(current->text(), "1.10010");
    EXPECT_EQ(current->textColor(), theme.decreasePriceColor);
    page->ovrin_socket_onReceivedLatestQuotation(
        marketTick(kPendingEurUsd, QStringLiteral("1.10010"), QStringLiteral("1.09990")));
    EXPECT_EQ(current->textColor(), theme.decreasePriceColor) << "an unchanged price keeps its colour";
    EXPECT_EQ(page->detailPriceView()->openPriceView()->valueLabel()->text(), "1.09000") << "ticks leave the pending price";
    EXPECT_TRUE(platform::WidgetFinder::isShown(page->detailPriceView()));
    EXPECT_GE(page->detailPriceView()->mapTo(window.get(), QPoint(0, 0)).y(),
              nav->navigationBar()->mapTo(window.get(), QPoint(0, nav->navigationBar()->height())).y())
        << "the header lies below the navigation bar";
    EXPECT_TRUE(testing_support::spinUntil([&] { return !page->chartContentView()->lineChart()->kLineArray().isEmpty(); }, 5000));
    render(QStringLiteral("pending_detail.png"));
}

TEST_F(PendingOrders, AnEditFromTheDetailPageReachesTheServerTheHeaderAndTheList) {
    // An ask of 1.10010: the band's edge lies at 1.10000.
    setBid(kPendingEurUsd, QStringLiteral("1.09998"));
    auto list = showList();
    OVRINPendingDetailViewControllerzqv* page = openDetail(*list);
    ASSERT_TRUE(page);
    int edits = 0;
    auto previous = page->onEditPendingBlock;
    page->onEditPendingBlock = [&edits, previous] {
        ++edits;
        if (previous)
            previous();
    };
    tap(page->settingButton());
    OVRINPendingEditViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPendingEditViewzqv>()) != nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->pendingPriceCell() != nullptr; }, 10000));
    platform::TextField* field = sheet->pendingPriceCell()->limitView()->textField();
    // The band's edge with the symbol's digits; in the error colour while the price typed
    // lies outside it.
    platform::Label* band = sheet->pendingPriceCell()->infoLabel();
    EXPECT_EQ(band->text().section(QLatin1Char('='), 1).section(QLatin1Char('.'), 1).size(), 5) << band->text().toStdString();
    const QColor bandColour = band->textColor();
    field->setText(QStringLiteral("1.2"));
    field->sendActions(platform::ControlEvent::EditingChanged);
    EXPECT_EQ(band->textColor(), OVRINThemeManagerzqv::sharedManager().errorTipColor);
    field->setText(QStringLiteral("1.09100"));
    field->sendActions(platform::ControlEvent::EditingChanged);
    EXPECT_EQ(band->textColor(), bandColour);
    ASSERT_EQ(sheet->pendingPrice(), "1.09100");
    // The keypad may still be sliding over the button on a busy machine.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return driver->widgetAt(driver->centerOf(sheet->confirmButton())) == sheet->confirmButton(); }));
    tap(sheet->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->pendingPrice == "1.09100"; }));
    settleScreens();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(page->detailPriceView()->openPriceView()->valueLabel()->text(), "1.09100");
    EXPECT_EQ(list->orders().first()->pendingPrice, "1.09100") << "the list holds the same record";
    const QList<OVRINTradePendingModelPtr> onServer = serverOrders();
    ASSERT_EQ(onServer.size(), 1);
    EXPECT_EQ(onServer.first()->pendingPrice, "1.09100");
}

TEST_F(PendingOrders, ACancelFromTheDetailPageDropsTheOrderAndLeaves) {
    auto list = showList();
    OVRINPendingDetailViewControllerzqv* page = openDetail(*list);
    ASSERT_TRUE(page);
    tap(page->closeButton());
    OVRINPendingCancelViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPendingCancelViewzqv>()) != nullptr; }));
    tap(sheet->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() == "OVRINPendingViewControllerzqv"; }, 10000));
    EXPECT_TRUE(list->orders().isEmpty());
    EXPECT_TRUE(serverOrders().isEmpty());
}

TEST_F(PendingOrders, ASuccessAnsweredAfterItsSheetClosedStillReachesTheList) {
    // Each sheet is closed and gone while its request is on the way.
    auto list = showList();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/pending/update"}, {"count", 1}}));
    list->ovrin_updatePending(list->orders().first());
    OVRINPendingEditViewzqv* edit = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (edit = shownSheet<OVRINPendingEditViewzqv>()) != nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return edit->pendingPriceCell() != nullptr; }));
    platform::TextField* field = edit->pendingPriceCell()->limitView()->textField();
    field->setText(QStringLiteral("1.08900"));
    field->sendActions(platform::ControlEvent::EditingChanged);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return driver->widgetAt(driver->centerOf(edit->confirmButton())) == edit->confirmButton(); }));
    tap(edit->confirmButton());
    edit->doDismissAlertAndSheetView();
    delete edit;
    EXPECT_TRUE(testing_support::spinUntil([&] { return list->orders().first()->pendingPrice == "1.08900"; }));

    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/pending/cancel"}, {"count", 1}}));
    list->ovrin_cancelPendingModel(list->orders().first());
    OVRINPendingCancelViewzqv* cancel = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (cancel = shownSheet<OVRINPendingCancelViewzqv>()) != nullptr; }));
    tap(cancel->confirmButton());
    cancel->doDismissAlertAndSheetView();
    delete cancel;
    EXPECT_TRUE(testing_support::spinUntil([&] { return list->orders().isEmpty(); }));
    EXPECT_TRUE(serverOrders().isEmpty());
}

TEST_F(PendingOrders, AChangeTheServerRefusesIsToldOnItsSheetEvenWithoutTheServersWords) {
    auto list = showList();
    struct Action {
        const char* name;
        const char* path;
        // Opens the action's sheet from the list and confirms it; answers the sheet.
        std::function<OVRINBaseAlertSheetViewzqv*()> run;
    };
    const QList<Action> actions{
        {"a new price", "/trade/pending/update",
         [&]() -> OVRINBaseAlertSheetViewzqv* {
             list->ovrin_updatePending(list->orders().first());
             OVRINPendingEditViewzqv* edit = nullptr;
             EXPECT_TRUE(testing_support::spinUntil([&] { return (edit = shownSheet<OVRINPendingEditViewzqv>()) != nullptr; }));
             if (!edit || !testing_support::spinUntil([&] { return edit->pendingPriceCell() != nullptr; }))
                 return nullptr;
             platform::TextField* field = edit->pendingPriceCell()->limitView()->textField();
             field->setText(QStringLiteral("1.08900"));
             field->sendActions(platform::ControlEvent::EditingChanged);
             EXPECT_TRUE(testing_support::spinUntil(
                 [&] { return driver->widgetAt(driver->centerOf(edit->confirmButton())) == edit->confirmButton(); }));
             tap(edit->confirmButton());
             return edit;
         }},
        {"a cancel", "/trade/pending/cancel",
         [&]() -> OVRINBaseAlertSheetViewzqv* {
             list->ovrin_cancelPendingModel(list->orders().first());
             OVRINPendingCancelViewzqv* cancel = nullptr;
             EXPECT_TRUE(testing_support::spinUntil([&] { return (cancel = shownSheet<OVRINPendingCancelViewzqv>()) != nullptr; }));
             if (!cancel)
                 return nullptr;
             tap(cancel->confirmButton());
             return cancel;
         }},
    };
    struct Refusal {
        const char* name;
        QString body;
        QString told;
    };
    const QList<Refusal> refusals{
        {"without a message", QStringLiteral(R"({"code":803})"), NSLocalizedString(QStringLiteral("Net_Error"))},
        {"with a message", QStringLiteral(R"({"code":803,"msg":"Market closed"})"), QStringLiteral("Market closed")},
    };
    for (const Action& action : actions) {
        for (const Refusal& refusal : refusals) {
            const std::string what = std::string(action.name) + ", " + refusal.name;
            ASSERT_TRUE(sandbox().clearHttpFaults());
            // Answered in the server's stead: the server itself never sees the request.
            ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                                {"status", 200},
                                                {"body", refusal.body},
                                                {"contentType", "application/json"},
                                                {"path", action.path}}))
                << what;
            OVRINBaseAlertSheetViewzqv* sheet = action.run();
            ASSERT_NE(sheet, nullptr) << what;
            EXPECT_TRUE(testing_support::spinUntil([&] { return showsText(refusal.told); })) << what;
            EXPECT_TRUE(shownSheet<OVRINBaseAlertSheetViewzqv>() == sheet) << what << ": the sheet stays to try again";
            sheet->doDismissAlertAndSheetView();
            delete sheet;
            ASSERT_TRUE(testing_support::spinUntil([&] { return !showsText(refusal.told); })) << what;
        }
    }
    ASSERT_TRUE(sandbox().clearHttpFaults());
    const QList<OVRINTradePendingModelPtr> kept = serverOrders();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->pendingPrice, "1.09000");
    EXPECT_EQ(list->orders().first()->pendingPrice, "1.09000");
}

// The broker cancelled the order while its cancel alert was open: the alert closes and the
// row goes, whether the user's topic told it first or the refused cancel did.
TEST_F(PendingOrders, ACancelOfAnOrderTheServerEndedMeanwhileClosesItsAlertAndDropsTheRow) {
    auto list = showList();
    list->ovrin_cancelPendingModel(list->orders().first());
    OVRINPendingCancelViewzqv* cancel = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (cancel = shownSheet<OVRINPendingCancelViewzqv>()) != nullptr; }));
    QPointer<OVRINPendingCancelViewzqv> alert(cancel);
    sandbox().control("POST", "trade/pending/cancel", {{"orderId", QString::number(orderId)}, {"reason", "Dealing desk"}});
    ASSERT_TRUE(serverOrders().isEmpty());
    if (alert && shownSheet<OVRINPendingCancelViewzqv>() == alert.data())
        tap(alert->confirmButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return list->orders().isEmpty(); }, 10000));
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPendingCancelViewzqv>() == nullptr; }, 10000))
        << "the alert of an order that is gone stays open";
    EXPECT_TRUE(manager().pendingArray().isEmpty());
}

// The list follows the manager's one list: an order another screen placed shows, and one
// the market filled goes, without the page asking itself.
TEST_F(PendingOrders, TheListFollowsTheManagersPendingOrders) {
    auto list = showList();
    const OVRINResponseResultzqv added = await([](auto done) {
        OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(kPendingEurUsd, OrderSide::Buy, QStringLiteral("0.2"),
                                                               QStringLiteral("1.08000"), QString(), QString(),
                                                               OVRINModelClass{}, done);
    });
    ASSERT_EQ(added.responseCode, 200);
    manager().ovrin_followTradeResult();
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->orders().size() == 2; }, 10000));
    setBid(kPendingEurUsd, QStringLiteral("1.08900"));
    sandbox().control("POST", "trade/check");
    manager().ovrin_followTradeResult();
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->orders().size() == 1; }, 10000));
    EXPECT_EQ(list->orders().first()->volume, "0.2");
}

// The detail page follows the order on the server: a new price set elsewhere shows, and
// once the broker cancelled it the page's buttons are disabled and its open sheet closes.
TEST_F(PendingOrders, TheDetailPageFollowsTheOrderAndDisablesItsButtonsOnceItEnded) {
    auto list = showList();
    OVRINPendingDetailViewControllerzqv* page = openDetail(*list);
    ASSERT_TRUE(page);
    const OVRINResponseResultzqv changed = await([this](auto done) {
        OVRINTradeNetServicezqv::updatePendingOrderWithOrderId(QString::number(orderId), QStringLiteral("1.08800"), QString(),
                                                               QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(changed.responseCode, 200) << changed.responseMessage.toStdString();
    manager().ovrin_followTradeResult();
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->positionModel()->pendingPrice == "1.08800"; }, 10000));

    page->ovrin_cancelPendingModel(page->positionModel());
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPendingCancelViewzqv>() != nullptr; }));
    sandbox().control("POST", "trade/pending/cancel", {{"orderId", QString::number(orderId)}});
    manager().ovrin_followTradeResult();
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->orderEnded(); }, 10000));
    settleScreens();
    EXPECT_FALSE(page->settingButton()->isEnabled());
    EXPECT_FALSE(page->closeButton()->isEnabled());
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPendingCancelViewzqv>() == nullptr; }, 10000));
    EXPECT_TRUE(list->orders().isEmpty());
}

TEST_F(PendingOrders, APriceMoveFillsTheOrderWhichLeavesTheListForThePositions) {
    auto list = showList();
    setBid(kPendingEurUsd, QStringLiteral("1.08900"));
    sandbox().control("POST", "trade/check");
    EXPECT_TRUE(serverOrders().isEmpty());
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_EQ(manager().positionArray().first()->volume, "0.5");
    list->loadListData();
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->orders().isEmpty(); }, 10000));
}

TEST_F(PendingOrders, AClosedMarketFadesTheDetailButtonsYetTheSheetsOpen) {
    sandbox().control("POST", "market/symbol", {{"code", kPendingEurUsd}, {"open", false}});
    auto list = showList();
    ASSERT_FALSE(list->orders().first()->tradeOpen);
    OVRINPendingDetailViewControllerzqv* page = openDetail(*list);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->settingButton()->alpha(), 0.5);
    EXPECT_EQ(page->closeButton()->alpha(), 0.5);
    tap(page->closeButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPendingCancelViewzqv>() != nullptr; }));
}

TEST_F(PendingOrders, TheCardsCancelButtonSaysCancelAndASecondTapOnConfirmCancelsNothingMore) {
    auto list = showList();
    auto* card = qobject_cast<OVRINPendingListTableViewCellzqv*>(list->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(card);
    // A pending order is cancelled, not closed.
    EXPECT_EQ(card->closeButton()->currentTitle(), NSLocalizedString(QStringLiteral("Btn_Cancel")));
    EXPECT_EQ(card->closeButton()->currentTitle(), "Cancel");
    EXPECT_TRUE(showsText(QStringLiteral("Cancel")));
    EXPECT_FALSE(showsText(QStringLiteral("Close positions")));
    tap(card->closeButton());
    OVRINPendingCancelViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (sheet = shownSheet<OVRINPendingCancelViewzqv>()) != nullptr; }));
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/pending/cancel"}, {"count", 1}}));
    driver->tap(sheet->confirmButton());
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    sheet->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet<OVRINPendingCancelViewzqv>() == nullptr; }, 10000));
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/pending/cancel")).size(), 1);
    EXPECT_TRUE(serverOrders().isEmpty());
}
