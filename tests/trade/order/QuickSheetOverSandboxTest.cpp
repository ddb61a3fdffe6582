#include <QPointer>
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/controller/Animations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "trade/bases/order/OVRINQuickTranscationManager.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "ui/base/KitHooks.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/overlay/Keyboard.h"
#include "trade/bases/numberinput/OVRINDigitalRightStyleEditView.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include <QLineEdit>
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

using ordertest::OrderScreenSuite;

namespace {

const QString kSheetEurUsd = QStringLiteral("EURUSD");

} // namespace

class QuickSheetOverSandbox : public OrderScreenSuite {
protected:
    // Opens the order entry from the kit's quick order, as a long press does.
    OVRINQuickTranscationViewzqv* openSheet(int side, bool pending = false) {
        KitHooks::startQuickTranscation(kSheetEurUsd, order_side::fromNumber(side), QStringLiteral("0.01"), QString(), QString(), pending,
                                        QStringLiteral("new"));
        return waitForSheet();
    }
    // Types the text on the field's number keypad, as a finger would.
    void typeOnKeypad(platform::TextField* field, OVRINNumberKeyBoardzqv* keypad, const QString& text) {
        ASSERT_TRUE(field->becomeFirstResponder());
        settleScreens();
        for (const QChar c : text) {
            const QString name = c == QLatin1Char('.') ? QStringLiteral("keyDot") : QStringLiteral("key") + c;
            tap(keypad->findChild<QWidget*>(name));
        }
        ASSERT_TRUE(field->resignFirstResponder());
        settleScreens();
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
        EXPECT_EQ(form.submitModel()->side, order_side::fromNumber(side));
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
        EXPECT_EQ(backEndOrders().size(), before + 1);
        EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1);
    }
}

// The order made, the sheet fades out; a press on its button meanwhile (a double tap's second
// press, handled after a fast answer) opens no second position.
TEST_F(QuickSheetOverSandbox, APressWhileTheSheetFadesOutAfterTheOrderOpensNothingMore) {
    signInWithDemoAccount();
    QPointer<OVRINQuickTranscationViewzqv> sheet(openSheet(0));
    ASSERT_TRUE(sheet);
    const OVRINSubmitModelPtr draft = sheet->form().submitModel();
    platform::Button* action = sheet->views().action;
    // The sheet fades out as on the phone.
    platform::Animations::setEnabled(true);
    tap(action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !isSubmitting(draft) && backEndOrders().size() == 1; }, 10000));
    pressAgainWhileItFadesOut(sheet, action);
    settleScreens();
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1);
    EXPECT_EQ(backEndOrders().size(), 1);
}

TEST_F(QuickSheetOverSandbox, APendingOrderChecksItsBandAndTheToastNamesThePendingPrice) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(1, true);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    ASSERT_TRUE(form.submitModel()->isPending);
    EXPECT_EQ(form.dataSource().first().type, qint64(OrderRow::PendingPrice));
    EXPECT_EQ(sheet->tableViewHeight(), 298 + 76);
    OVRINQuotationHungPriceTableViewCellzqv* row = form.pendingPriceCell();
    ASSERT_TRUE(row);
    OVRINPendingDigitalEditViewzqv* editor = row->limitView();
    // The band is centred on the bid of a sell, as wide as the symbol's limit level.
    const QString bid = form.symbolModel()->bid;
    const QString level = form.tradeInfo().u_limitLevelPrice;
    // (Its edges written with the symbol's digits.)
    const qint64 digits = form.tradeInfo().priceScale;
    EXPECT_EQ(editor->minValue(), OVRINQuotationUtilzqv::priceWithDigits(qj_decimalWithType(1, bid, level), digits));
    EXPECT_EQ(editor->maxValue(), OVRINQuotationUtilzqv::priceWithDigits(qj_decimalWithType(0, bid, level), digits));
    EXPECT_EQ(editor->minValue().section(QLatin1Char('.'), 1).size(), digits);

    // A price inside the band is refused with its message; nothing is sent.
    typeOnKeypad(editor->textField(), editor->keyBoard(), bid);
    EXPECT_EQ(form.submitModel()->pendingPrice, bid);
    tap(sheet->views().action);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Deal_InvalidPendingPrice"))));
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/pending/add")).isEmpty());

    // Plus from inside the band jumps to its upper edge, which is legal.
    ASSERT_TRUE(waitUntilTappable(editor->addButton()));
    tap(editor->addButton());
    EXPECT_EQ(form.submitModel()->pendingPrice, editor->maxValue());
    // A sell limit well above the market: the button and the margin are those of the
    // pending price, not of the market's.
    typeOnKeypad(editor->textField(), editor->keyBoard(), QStringLiteral("1.5"));
    ASSERT_TRUE(editor->isLegalValue());
    EXPECT_EQ(sheet->views().action->currentTitle(),
              QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Deal_Sell")), form.submitModel()->pendingPrice));
    const OVRINTradeSymbolInfoModelzqv& info = form.tradeInfo();
    // (A pair quoted in dollars: its margin's rate is the price the order fills at.)
    const QString pendingMargin = OVRINQuotationUtilzqv::marginWithPrice(
        form.submitModel()->pendingPrice, form.submitModel()->lots, info.contractSize, info.initialMarginRate,
        info.leverage, form.submitModel()->pendingPrice, info.type);
    EXPECT_EQ(form.ovrin_currentMargin(), pendingMargin);
    EXPECT_NE(form.ovrin_currentMargin(),
              OVRINQuotationUtilzqv::marginWithPrice(bid, form.submitModel()->lots, info.contractSize,
                                                     info.initialMarginRate, info.leverage,
                                                     info.marginBidExchangeRate, info.type));
    ASSERT_TRUE(form.marginCell());
    EXPECT_TRUE(showsText(form.marginCell()->marginLabel()->text()));
    EXPECT_EQ(form.marginCell()->marginLabel()->text(),
              OVRINQuotationUtilzqv::currencyString(pendingMargin));
    render(QStringLiteral("order-sheet-pending.png"));
    const QString pendingPrice = form.submitModel()->pendingPrice;
    const QString lots = form.submitModel()->lots;
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return backEndOrders().size() == 1; }, 10000));
    const QJsonObject order = onlyBackEndOrder();
    EXPECT_EQ(order.value("status").toString(), "PENDING");
    EXPECT_EQ(order.value("direction").toString(), "SELL");
    EXPECT_EQ(qj_decimalWithType(1, order.value("pendingPrice").toString(), pendingPrice), "0");

    // The success toast names the price the order waits for, not the market price.
    OVRINCommonToastViewzqv* toast = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const auto toasts = window->findChildren<OVRINCommonToastViewzqv*>();
        toast = toasts.isEmpty() ? nullptr : toasts.last();
        return toast != nullptr;
    }));
    // Placed, not opened: the order only waits for its price.
    EXPECT_EQ(toast->title(), "Pending order placed");
    EXPECT_TRUE(toast->subtitle().endsWith(QStringLiteral(" ") + pendingPrice)) << toast->subtitle().toStdString();
    EXPECT_TRUE(toast->subtitle().startsWith(kSheetEurUsd + QStringLiteral("\n") + NSLocalizedString(QStringLiteral("Deal_Sell"))));
    // Words and figures apart: "0.01 Lots, Price 1.08000", never "0.01Lots,Price".
    EXPECT_EQ(toast->subtitle(), QStringLiteral("%1\n%2 %3 %4, %5 %6")
                                     .arg(kSheetEurUsd, NSLocalizedString(QStringLiteral("Deal_Sell")), lots,
                                          NSLocalizedString(QStringLiteral("Deal_Lot")), NSLocalizedString(QStringLiteral("Deal_Price")),
                                          pendingPrice));
    const auto submitted = logged(QStringLiteral("submit_order"));
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.first().value("type"), "Pending");
    EXPECT_EQ(submitted.first().value("accountType"), "Demo");
    EXPECT_EQ(submitted.first().value("detailVersion"), "new");
    // Filled at its price, the order holds the margin the sheet showed, to the cent.
    const QString marginBefore = backEndCapital().value("margin").toString();
    setBid(kSheetEurUsd, pendingPrice);
    sandbox().control("POST", "trade/check");
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return onlyBackEndOrder().value("status").toString() != QLatin1String("PENDING"); }, 10000));
    EXPECT_EQ(qj_decimalWithType(1, backEndCapital().value("margin").toString(), marginBefore),
              qj_decimalWithType(0, pendingMargin, "0"))
        << backEndCapital().value("margin").toString().toStdString() << " shown " << pendingMargin.toStdString();
}

TEST_F(QuickSheetOverSandbox, StopsSwitchedOnInTheFormAreSentAndTheBackEndClosesAtTheStop) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    const OVRINTradeSymbolInfoModelzqv& info = form.tradeInfo();
    ASSERT_TRUE(form.stopLossCell() && form.takeProfitCell());

    tap(form.stopLossCell()->mySwitch());
    tap(form.takeProfitCell()->mySwitch());
    EXPECT_EQ(sheet->tableViewHeight(), 298 + 66 + 66);
    ASSERT_TRUE(qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(form.stopLossCell()));
    // Default stops lie one and a half limit levels (in whole ticks) from the closing price.
    const qint64 ticks = info.limitLevel * 3 / 2;
    const QString bid = form.symbolModel()->bid;
    EXPECT_EQ(form.submitModel()->stopLoss,
              OVRINQuotationUtilzqv::sltpWithCurrenPrice(bid, OrderSide::Buy, ticks, info.tickSize, false, info.priceScale));
    EXPECT_EQ(form.submitModel()->takeProfit,
              OVRINQuotationUtilzqv::sltpWithCurrenPrice(bid, OrderSide::Buy, ticks, info.tickSize, true, info.priceScale));
    // A side change measures both stops again, a sell's from the ask; the tapped side again
    // changes nothing.
    for (const qint64 side : {1, 1, 0}) {
        tap(side ? sheet->views().sell : sheet->views().buy);
        const QString closing = side ? form.symbolModel()->ask : form.symbolModel()->bid;
        EXPECT_EQ(form.submitModel()->side, order_side::fromNumber(side));
        EXPECT_EQ(sheet->views().sell->isSelected(), side == 1);
        EXPECT_EQ(form.submitModel()->stopLoss,
                  OVRINQuotationUtilzqv::sltpWithCurrenPrice(closing, order_side::fromNumber(side), ticks, info.tickSize, false, info.priceScale));
        EXPECT_EQ(form.submitModel()->takeProfit,
                  OVRINQuotationUtilzqv::sltpWithCurrenPrice(closing, order_side::fromNumber(side), ticks, info.tickSize, true, info.priceScale));
    }
    render(QStringLiteral("order-sheet-stops.png"));
    // The stop price is typed on the app's keypad, which lifts the sheet above it.
    auto* expanded = qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(form.stopLossCell());
    tap(expanded->priceField()->field());
    ASSERT_TRUE(platform::Keyboard::shared().isShown());
    EXPECT_TRUE(qobject_cast<OVRINNumberKeyBoardzqv*>(platform::Keyboard::shared().currentInputView()));
    render(QStringLiteral("order-sheet-keypad.png"));
    ASSERT_TRUE(expanded->priceField()->field()->resignFirstResponder());
    settleScreens();
    // The sheet and its form go once it has closed; the draft stays with the order.
    const OVRINSubmitModelPtr draft = form.submitModel();
    const QString stopLoss = draft->stopLoss;

    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return backEndOrders().size() == 1; }, 10000));
    QJsonObject order = onlyBackEndOrder();
    EXPECT_EQ(qj_decimalWithType(1, order.value("sl").toString(), stopLoss), "0");
    EXPECT_EQ(qj_decimalWithType(1, order.value("tp").toString(), draft->takeProfit), "0");

    // The market falls through the stop: the back end closes the position there.
    setBid(kSheetEurUsd, qj_decimalWithType(1, stopLoss, QStringLiteral("0.00100")));
    sandbox().control("POST", "trade/check");
    order = onlyBackEndOrder();
    EXPECT_EQ(order.value("status").toString(), "CLOSED");
    EXPECT_EQ(order.value("endReason").toString(), "SL");
}

TEST_F(QuickSheetOverSandbox, TooLittleFreeMarginShowsTheDepositShortcutAndRefusesTheOrder) {
    signInWithDemoAccount();
    sandbox().control("POST", "trade/funds", {{"accountId", demoId}, {"amount", "-99990"}, {"type", "WITHDRAW"}});
    refreshPositionsAndCapital();
    ASSERT_EQ(OVRINQuotationUtilzqv::compare(manager().capitalModel()->freeMargin, QStringLiteral("10")), 0);

    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    // The least lots already need more than the 10 USD free: the shortcut shows at once.
    ASSERT_GT(OVRINQuotationUtilzqv::compare(form.ovrin_currentMargin(), QStringLiteral("10")), 0);
    EXPECT_TRUE(form.lotsCell()->isDepositShown());
    EXPECT_EQ(sheet->tableViewHeight(), 298 + 40);
    tap(sheet->views().action);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Deal_Live_InsufficientAmount"))));
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/open")).isEmpty()) << "refused before sending";
}

TEST_F(QuickSheetOverSandbox, TheBackEndsMarginRefusalShowsTheSameAlert) {
    signInWithDemoAccount();
    sandbox().control("POST", "trade/funds", {{"accountId", demoId}, {"amount", "-99990"}, {"type", "WITHDRAW"}});
    refreshPositionsAndCapital();
    // The app still believes in plenty of free margin; the back end knows better.
    manager().capitalModel()->freeMargin = QStringLiteral("100000");
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->form().lotsCell()->isDepositShown());
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return showsText(NSLocalizedString(QStringLiteral("Deal_Live_InsufficientAmount"))); }, 10000));
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1);
    EXPECT_TRUE(backEndOrders().isEmpty());
    EXPECT_TRUE(logged(QStringLiteral("submit_order")).isEmpty());
}

TEST_F(QuickSheetOverSandbox, AClosedMarketDimsTheActionAndAnswersWithTheClosedAlert) {
    signInWithDemoAccount();
    sandbox().control("POST", "market/symbol", {{"code", kSheetEurUsd}, {"open", false}});
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->form().tradeInfo().tradeOpen);
    QColor dimmed = OVRINThemeManagerzqv::sharedManager().titleColor;
    dimmed.setAlphaF(0.2);
    EXPECT_EQ(sheet->views().action->backgroundColor(), dimmed);
    const qint64 nextOpen = sheet->form().tradeInfo().nextOpenTime;
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([] { return !shownPopup<OVRINQuickTranscationViewzqv>(); }));
    settleScreens();
    if (nextOpen != 0)
        EXPECT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Deal_ISClosed"))); }));
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/open")).isEmpty());
}

TEST_F(QuickSheetOverSandbox, AMarketThatClosedAfterLoadingIsReportedWithTheBackEndsMessage) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    sandbox().control("POST", "market/symbol", {{"code", kSheetEurUsd}, {"open", false}});
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo(QStringLiteral("/trade/order/open")).size() == 1; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsTextContaining(QStringLiteral("closed")); }, 10000));
    EXPECT_TRUE(backEndOrders().isEmpty());
}

TEST_F(QuickSheetOverSandbox, TheDemoContractLimitShowsItsAlert) {
    signInWithDemoAccount();
    for (int i = 0; i < 10; ++i)
        openPosition(kSheetEurUsd, 0, QStringLiteral("0.01"));
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return showsText(NSLocalizedString(QStringLiteral("Contract_Type_Limit"))); }, 10000));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Position_Close"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle"))));
    EXPECT_TRUE(showsTextContaining(QStringLiteral("at most 10 orders")));
    render(QStringLiteral("order-contract-limit-alert.png"));
}

TEST_F(QuickSheetOverSandbox, AFailedSymbolLoadIsReportedAndKeepsTheActionOffUntilARetryLoadsIt) {
    signInWithDemoAccount();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/market/symbol/newDetail"}}));
    KitHooks::startQuickTranscation(kSheetEurUsd, OrderSide::Buy, QStringLiteral("0.01"), QString(), QString(), false,
                                    QStringLiteral("new"));
    OVRINQuickTranscationViewzqv* sheet = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        sheet = shownPopup<OVRINQuickTranscationViewzqv>();
        return sheet && ovrin_attachedPageLoadView(sheet->table());
    }, 10000));
    settleScreens();
    EXPECT_FALSE(sheet->form().isLoaded());
    EXPECT_FALSE(sheet->views().action->isEnabled());
    EXPECT_EQ(sheet->views().action->alpha(), 0.5);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Net_Error"))));
    tap(sheet->views().action);
    EXPECT_TRUE(shownPopup<OVRINQuickTranscationViewzqv>()) << "a disabled button closes nothing";

    ASSERT_TRUE(sandbox().clearHttpFaults());
    OVRINPageLoadViewzqv* failed = ovrin_attachedPageLoadView(sheet->table());
    ASSERT_TRUE(failed && failed->retryButton());
    ASSERT_TRUE(waitUntilTappable(failed->retryButton()));
    tap(failed->retryButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->form().isLoaded(); }, 10000));
    EXPECT_TRUE(sheet->views().action->isEnabled());
    EXPECT_FALSE(ovrin_attachedPageLoadView(sheet->table()));
}

TEST_F(QuickSheetOverSandbox, ALongPressOnAPositionRowOpensTheSheetForItsSymbolAndSide) {
    signInWithDemoAccount();
    openPosition(QStringLiteral("XAUUSD"), 1, QStringLiteral("0.01"));
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    auto page = std::make_shared<OVRINPositionViewControllerzqv>();
    nav->pushViewController(page, false);
    platform::TableViewCell* row = nullptr;
    // The list shows the manager's positions once the manager has answered it.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        row = page->tableView()->cellForRow({0, 0});
        return row != nullptr && !nav->isTransitioning();
    }, 10000));

    driver->longPress(row);
    OVRINQuickTranscationViewzqv* sheet = waitForSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->form().symbolModel()->symbolCode, QStringLiteral("XAUUSD"));
    EXPECT_EQ(sheet->form().submitModel()->side, OrderSide::Sell);
    EXPECT_FALSE(sheet->form().submitModel()->isPending);
    EXPECT_EQ(sheet->form().version(), QStringLiteral("new"));

    // A tap is not a long press: it opens the position's page and no sheet.
    sheet->doDismissAlertAndSheetView();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !shownPopup<OVRINQuickTranscationViewzqv>(); }));
    settleScreens();
    driver->tap(row);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != page.get(); }));
    EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "OVRINPositionDetailViewControllerzqv");
    EXPECT_FALSE(shownPopup<OVRINQuickTranscationViewzqv>());
}

TEST_F(QuickSheetOverSandbox, LotsClearedWithBackspaceAndTypedShowAndGoAsTyped) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    ASSERT_TRUE(form.lotsCell());
    OVRINDigitalRightStyleEditView* lots = form.lotsCell()->digigtalView();
    platform::TextField* field = lots->textField();
    ASSERT_TRUE(field->becomeFirstResponder());
    settleScreens();
    for (int i = 0; i < 6; ++i)
        driver->key(field->lineEdit(), Qt::Key_Backspace);
    settleScreens();
    EXPECT_EQ(field->text(), QString());
    driver->type(field->lineEdit(), QStringLiteral("0.5"));
    settleScreens();
    EXPECT_EQ(field->text(), "0.5");
    ASSERT_TRUE(field->resignFirstResponder());
    settleScreens();
    EXPECT_EQ(field->text(), "0.5");
    EXPECT_EQ(form.submitModel()->lots, "0.5");
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return backEndOrders().size() == 1; }, 10000));
    const QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/open"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("volume").toString(), "0.5");
}

// The lots field takes only what the symbol allows as it is typed (EURUSD: 0.01 to 50 lots in
// steps of 0.01, so two digits before the point and two after), and a value out of the range
// is refused at the field, whose title names the range, and at Buy, which says it too.
TEST_F(QuickSheetOverSandbox, LotsOutsideTheSymbolsRangeAreRefusedAtTheFieldWhichNamesTheRange) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    ASSERT_TRUE(form.lotsCell());
    OVRINQuotationLotTableViewCellzqv* row = form.lotsCell();
    platform::TextField* field = row->digigtalView()->textField();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    EXPECT_EQ(row->nameLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Lot")));
    ASSERT_TRUE(field->becomeFirstResponder());
    settleScreens();
    for (int i = 0; i < 6; ++i)
        driver->key(field->lineEdit(), Qt::Key_Backspace);
    driver->type(field->lineEdit(), QStringLiteral("2399999."));
    settleScreens();
    EXPECT_EQ(field->text(), "23.") << "no more digits than the most lots have";
    driver->type(field->lineEdit(), QStringLiteral("999"));
    settleScreens();
    EXPECT_EQ(field->text(), "23.99") << "no more decimals than the step";
    EXPECT_EQ(row->nameLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Lot"))) << "within the range";
    for (int i = 0; i < 5; ++i)
        driver->key(field->lineEdit(), Qt::Key_Backspace);
    driver->type(field->lineEdit(), QStringLiteral("55"));
    settleScreens();
    const QString range = QStringLiteral("Lots 0.01 - 50, step 0.01");
    EXPECT_EQ(row->nameLabel()->text(), range);
    EXPECT_EQ(row->nameLabel()->textColor(), theme.errorTipColor);
    EXPECT_TRUE(showsText(range));
    ASSERT_TRUE(field->resignFirstResponder());
    settleScreens();
    render(QStringLiteral("order-sheet-lots-range.png"));
    tap(sheet->views().action);
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText(range) && hudShown(); }, 5000));
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/open")).isEmpty());
    // Back within the range, the title is the title again.
    ASSERT_TRUE(field->becomeFirstResponder());
    driver->key(field->lineEdit(), Qt::Key_Backspace);
    settleScreens();
    EXPECT_EQ(field->text(), "5");
    EXPECT_EQ(row->nameLabel()->text(), NSLocalizedString(QStringLiteral("Deal_Lot")));
    EXPECT_EQ(row->nameLabel()->textColor(), theme.subTitleColor);
}

// A stop switched on starts on the right side of the market and keeps its distance from it
// while the market moves, until the user sets one, which then stays where it was put.
TEST_F(QuickSheetOverSandbox, AStopSwitchedOnKeepsItsDistanceFromTheMovingMarketUntilTheUserSetsIt) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(1);
    ASSERT_TRUE(sheet);
    OrderForm& form = sheet->form();
    const OVRINTradeSymbolInfoModelzqv& info = form.tradeInfo();
    ASSERT_TRUE(form.stopLossCell());
    tap(form.stopLossCell()->mySwitch());
    ASSERT_TRUE(qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(form.stopLossCell()));
    EXPECT_TRUE(form.stopLossCell()->refusal().isEmpty());
    const qint64 ticks = info.limitLevel * 3 / 2;
    // A sell's stop loss lies above the ask; the market rises by more than half the least
    // distance, which would have left the first proposal inside it.
    const auto proposedAt = [&](const QString& ask) {
        return OVRINQuotationUtilzqv::sltpWithCurrenPrice(ask, OrderSide::Sell, ticks, info.tickSize, false, info.priceScale);
    };
    const QString first = form.submitModel()->stopLoss;
    EXPECT_EQ(first, proposedAt(form.symbolModel()->ask));
    const QString ask = qj_decimalWithType(0, form.symbolModel()->ask, QStringLiteral("0.00008"));
    const QString bid = qj_decimalWithType(0, form.symbolModel()->bid, QStringLiteral("0.00008"));
    form.ovrin_socket_onReceivedLatestQuotation(tradetest::marketTick(kSheetEurUsd, ask, bid));
    settleScreens();
    EXPECT_TRUE(form.stopLossCell()->refusal().isEmpty()) << form.stopLossCell()->refusal().toStdString();
    EXPECT_EQ(form.submitModel()->stopLoss, proposedAt(ask));
    EXPECT_NE(form.submitModel()->stopLoss, first);

    // The user's own stop: the market moves on, the stop stays.
    auto* expanded = qobject_cast<OVRINQuotationSLTPExpandTableViewCell*>(form.stopLossCell());
    platform::TextField* price = expanded->priceField()->field();
    ASSERT_TRUE(price->becomeFirstResponder());
    price->setText(QString());
    driver->type(price->lineEdit(), QStringLiteral("1.20000"));
    ASSERT_TRUE(price->resignFirstResponder());
    settleScreens();
    ASSERT_EQ(form.submitModel()->stopLoss, "1.20000");
    form.ovrin_socket_onReceivedLatestQuotation(tradetest::marketTick(
        kSheetEurUsd, qj_decimalWithType(0, ask, QStringLiteral("0.00010")), qj_decimalWithType(0, bid, QStringLiteral("0.00010"))));
    settleScreens();
    EXPECT_EQ(form.submitModel()->stopLoss, "1.20000");
    EXPECT_TRUE(form.stopLossCell()->refusal().isEmpty());
}

// The server refuses the order: the sheet stays with the lots typed and tells why over itself;
// its button, disabled from the tap until the answer, then takes a second try, which the
// server books, and the sheet closes on that answer.
TEST_F(QuickSheetOverSandbox, ARefusedOrderKeepsTheSheetAsTypedAndTellsWhy) {
    signInWithDemoAccount();
    OVRINQuickTranscationViewzqv* sheet = openSheet(0);
    ASSERT_TRUE(sheet);
    QPointer<OVRINQuickTranscationViewzqv> kept(sheet);
    ASSERT_TRUE(sheet->form().lotsCell());
    sheet->form().lotsCell()->onLotChangedBlock(QStringLiteral("0.03"));
    // (The refusal answers late, so that the button is seen while the answer is on its way.)
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 200}, {"path", "/trade/order/open"}, {"count", 1},
                                        {"delayMs", 2000},
                                        {"body", R"({"code":804,"msg":"The market is closed now","data":null})"}}));
    tap(sheet->views().action);
    EXPECT_FALSE(sheet->views().action->isEnabled()) << "disabled from the tap";
    sheet->views().action->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("The market is closed now")); }, 10000));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(platform::WidgetFinder::isShown(sheet)) << "the sheet stays";
    EXPECT_EQ(sheet->form().submitModel()->lots, "0.03");
    EXPECT_TRUE(sheet->views().action->isEnabled());
    // (The refusal came from a stand-in; a second order sent by the second press would have
    // reached the back end and been booked.)
    EXPECT_TRUE(backEndOrders().isEmpty()) << "the second press sent nothing";

    ASSERT_TRUE(testing_support::spinUntil([&] { return !hudShown(); }, 10000));
    ASSERT_TRUE(kept);
    tap(sheet->views().action);
    ASSERT_TRUE(testing_support::spinUntil([&] { return backEndOrders().size() == 1; }, 10000));
    EXPECT_EQ(onlyBackEndOrder().value("volume").toString(), "0.03");
    EXPECT_TRUE(testing_support::spinUntil([&] { return !kept || !platform::WidgetFinder::isShown(kept); }, 10000))
        << "the sheet closes on the booking";
}

// An order whose answer is lost or cut on the way back: before the sheet tells anything the
// app asks the back end what became of the order's key, and the sheet never stays open with
// an empty message. Booked: the sheet closes and the toast says "Your order was placed" with
// what was booked. Not booked: the sheet stays and says that nothing was sent; the next tap
// is an order of its own. Not known (the question's answer lost as well): the sheet stays
// and says so; the next tap sends the same order again, which the back end answers with
// its first booking.
TEST_F(QuickSheetOverSandbox, AnOrderWhoseAnswerIsLostIsAskedAboutAndTheSheetTellsWhatHappened) {
    signInWithDemoAccount();
    struct Case {
        const char* what;
        QList<QJsonObject> faults;
        bool placed;       // the sheet closes on the booking at once
        const char* told;  // else what the sheet says
        bool resendIsTheSame;
    };
    const QJsonObject lost{{"action", "lose"}, {"path", "/trade/order/open"}};
    const QList<Case> cases{
        {"answer lost after the booking", {lost}, true, nullptr, false},
        {"answer cut in the middle", {{{"action", "body"}, {"path", "/trade/order/open"}}}, true, nullptr, false},
        {"connection closed before it ran", {{{"action", "close"}, {"path", "/trade/order/open"}}}, false, "Keyed_NotSent",
         false},
        {"its answer and the question's lost", {lost, {{"action", "lose"}, {"path", "/front/request/outcome"}}}, false,
         "Keyed_Unknown", true},
    };
    const auto bookedFigures = [&] {
        const QJsonObject order = backEndOrders().first().toObject();
        return QStringLiteral("%1\n%2 %3 %4, %5 %6")
            .arg(kSheetEurUsd, NSLocalizedString(QStringLiteral("Deal_Buy")), order.value("volume").toString(),
                 NSLocalizedString(QStringLiteral("Deal_Lot")), NSLocalizedString(QStringLiteral("Deal_Price")),
                 order.value("openPrice").toString());
    };
    for (const Case& c : cases) {
        for (OVRINCommonToastViewzqv* toast : window->findChildren<OVRINCommonToastViewzqv*>())
            delete toast;
        const qsizetype before = backEndOrders().size();
        sandbox().control("DELETE", "api/requests");
        QPointer<OVRINQuickTranscationViewzqv> sheet(openSheet(0));
        ASSERT_TRUE(sheet) << c.what;
        for (const QJsonObject& fault : c.faults)
            ASSERT_TRUE(sandbox().addHttpFault(fault)) << c.what;
        tap(sheet->views().action);
        if (c.placed) {
            OVRINCommonToastViewzqv* toast = waitToast();
            ASSERT_TRUE(toast) << c.what;
            sandbox().clearHttpFaults();
            EXPECT_EQ(toast->title(), NSLocalizedString(QStringLiteral("Keyed_OrderPlaced"))) << c.what;
            EXPECT_EQ(toast->subtitle(), bookedFigures()) << c.what;
            EXPECT_TRUE(testing_support::spinUntil([&] { return !sheet || !platform::WidgetFinder::isShown(sheet); }, 10000))
                << c.what << ": the sheet closes";
            render(QStringLiteral("order-placed-after-a-lost-answer.png"));
            EXPECT_EQ(backEndOrders().size(), before + 1) << c.what;
            continue;
        }
        const QString told = NSLocalizedString(QString::fromLatin1(c.told));
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            return showsText(told);
        }, 15000)) << c.what << ": " << shownTexts().join(QStringLiteral(" | ")).toStdString();
        render(QStringLiteral("order-sheet-%1.png").arg(c.resendIsTheSame ? QStringLiteral("outcome-unknown")
                                                                          : QStringLiteral("nothing-sent")));
        sandbox().clearHttpFaults();
        ASSERT_TRUE(sheet) << c.what;
        EXPECT_TRUE(platform::WidgetFinder::isShown(sheet)) << c.what << ": the sheet stays";
        EXPECT_EQ(backEndOrders().size(), before + (c.resendIsTheSame ? 1 : 0)) << c.what;
        ASSERT_TRUE(testing_support::spinUntil([&] { return !hudShown(); }, 10000));
        // The next tap.
        sheet->form().submitModel()->price = QStringLiteral("1.23456"); // the market moved meanwhile
        tap(sheet->views().action);
        OVRINCommonToastViewzqv* toast = waitToast();
        ASSERT_TRUE(toast) << c.what;
        EXPECT_EQ(toast->title(), NSLocalizedString(c.resendIsTheSame ? QStringLiteral("Keyed_OrderPlaced")
                                                                      : QStringLiteral("Open_Position_Success_Title")))
            << c.what;
        EXPECT_EQ(backEndOrders().size(), before + 1) << c.what;
        if (c.resendIsTheSame) {
            EXPECT_EQ(toast->subtitle(), bookedFigures()) << c.what;
            const QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/open"));
            ASSERT_GE(sent.size(), 2);
            EXPECT_EQ(sent.last().value("price"), sent.first().value("price")) << "the price as first sent";
            EXPECT_NE(sent.last().value("price").toString(), "1.23456");
        }
    }
}
