// A deposit from end to end in the running app against the local back end: a trader with
// an e-mail address and an empty live account opens an order, the order form offers its
// deposit shortcut, the shortcut leads to the first-deposit offer, the chosen tier and pay
// method to the amount page and the payment web page on the web domain; the user pays on
// that page, the back end credits the account through the broker's ledger and pushes the
// arrival on the user's push channel, whose banner opens the arrival alert with the
// rewards; closing the web page asks whether the payment was made and opens its status;
// the balance and the fund flows show the deposit and its rewards. The same from the
// Trade tab's capital card, once the first deposit is behind the user, goes through the
// channel list; a declined payment credits nothing.

#include "services/router/OVRINRouteParameters.h"
#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINPushChannel.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "funding/screens/activity/OVRINFirstDepositBottomViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositHeaderViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositStarterCreditViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/deposit/OVRINArriveDepositAlertzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"
#include "funding/screens/deposit/OVRINVashelAmountTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"
#include "funding/screens/deposit/OVRINZADerodArizzqv.h"
#include "funding/screens/deposit/QZRVashelH5ResultConfirmView.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/AppState.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/PushMessagingService.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/overlay/NotificationBanner.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/web/WebView.h"
#include "tests/shell/AppRoadSupport.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"
#include "trade/bases/order/OVRINQuickTranscationViewzqv.h"
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"
#include "trade/bases/order/OrderForm.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "trade/screens/tab/OVRINTradeCapitalCardzqv.h"
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINTitleValueImageViewzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>
#include <typeinfo>

using testing_support::spinUntil;

namespace {

// Stands for the deposit status page, which another area builds; keeps its order number.
struct DepositStatusStandIn : platform::ViewController {
    QString orderNO;
    OVRIN_ROUTE_PARAMETERS(DepositStatusStandIn, OVRIN_FIELD(orderNO))
};

class DepositRoadTest : public approad::AppRoad {
protected:
    DepositRoadTest() : AppRoad(QStringList{QStringLiteral("--no-market")}) {}
    void beforeLaunch() override {
        LocalNotifier::shared().clear();
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    }
    void SetUp() override {
        AppRoad::SetUp();
        OVRINRouterzqv::registerClass<DepositStatusStandIn>(QStringLiteral("OVRINVashelAuditResultViewControllerzqv"));
        // Online banking takes orders at its hours only: these roads run at any hour, the
        // bank's hours are the whole day here.
        sandbox.control("POST", "pay/channel", {{"id", 2}, {"showPeriod", "00:00-24:00 (GMT+8)"}});
    }

    template <class T>
    static T* shownPopup() {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (auto* found = qobject_cast<T*>(view); found && platform::WidgetFinder::isShown(found))
                return found;
        return nullptr;
    }
    // Registers a new e-mail account, signs the app in, opens an empty live account that
    // the trading side picks up, and waits for the push channel.
    void signInWithLiveAccount() {
        signInNewUser();
        liveId = openApprovedLiveAccount();
        ASSERT_FALSE(liveId.isEmpty());
        // An account with nothing on it: the opening cash bonus is set aside.
        ASSERT_FALSE(sandbox.control("POST", "trade/account", {{"accountId", liveId}, {"credit", "0"}}).isUndefined());
        syncAccounts();
        refreshCapital();
        ASSERT_TRUE(manager().capitalModel());
        ASSERT_TRUE(spinUntil([] { return PushMessagingService::shared().isListening(); }, 10000));
        EXPECT_EQ(PushMessagingService::shared().destination(), OVRINPushChannel::destinationForUser(userId));
    }
    static OVRINTradeAccountManagerzqv& manager() { return OVRINTradeAccountManagerzqv::shardManager(); }
    // A position open and the margin level under 100 %.
    static bool marginIsShort() {
        return manager().capitalModel() && !manager().positionArray().isEmpty() &&
               manager().capitalModel()->marginLevel.toDouble() < 100;
    }
    static void refreshCapital() {
        bool done = false;
        manager().asyncPositionAndCapital([&done] { done = true; });
        EXPECT_TRUE(spinUntil([&done] { return done; }, 10000));
    }
    // The order form of a EURUSD buy, whose least lots need more margin than the empty
    // account has: its deposit shortcut shows; tapping it starts the deposit road.
    void tapTheOrderFormsDepositShortcut() {
        ASSERT_FALSE(sandbox.control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}}).isUndefined());
        ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}}).isUndefined());
        KitHooks::startQuickTranscation(QStringLiteral("EURUSD"), OrderSide::Buy, QStringLiteral("0.01"), QString(),
                                        QString(), false, QStringLiteral("new"));
        OVRINQuickTranscationViewzqv* sheet = nullptr;
        ASSERT_TRUE(spinUntil(
            [&] {
                sheet = shownPopup<OVRINQuickTranscationViewzqv>();
                return sheet && sheet->form().isLoaded();
            },
            10000));
        settle();
        ASSERT_TRUE(sheet->form().lotsCell()->isDepositShown());
        tap(sheet->form().lotsCell()->depositButton());
    }
    void typeOnKeypad(platform::TextField* field, const QString& text) {
        ASSERT_TRUE(field->becomeFirstResponder());
        settle();
        auto* keypad = qobject_cast<OVRINNumberKeyBoardzqv*>(platform::Keyboard::shared().currentInputView());
        ASSERT_TRUE(keypad);
        for (const QChar c : text)
            tap(keypad->findChild<QWidget*>(c == QLatin1Char('.') ? QStringLiteral("keyDot")
                                                                  : QStringLiteral("key") + c));
        ASSERT_TRUE(field->resignFirstResponder());
        settle();
    }
    // Taps the payment web page's button ("pay" or "decline") once the order shows.
    static void tapOnThePage(OVRINWebViewControllerzqv* web, const QString& button) {
        ASSERT_TRUE(spinUntil(
            [&] {
                std::optional<QVariant> shown;
                web->webView()->evaluateJavaScript(QStringLiteral("!document.getElementById('%1').hidden").arg(button),
                                                   [&](const QVariant& value) { shown = value; });
                spinUntil([&] { return shown.has_value(); }, 5000);
                return shown && shown->toBool();
            },
            20000));
        std::optional<QVariant> done;
        web->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('%1').click(); 1").arg(button),
                                           [&](const QVariant& value) { done = value; });
        ASSERT_TRUE(spinUntil([&] { return done.has_value(); }, 5000));
    }
    // On the channel list: online banking, Next, and the amount typed on the amount page.
    OVRINVashelViewControllerzqv* bankingAmountPage(const QString& amount) {
        auto* list = waitPage<OVRINChannelListViewControllerzqv>();
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        EXPECT_TRUE(spinUntil([&] { return list->channels().size() == 5; }, 10000));
        settle();
        list->tableView()->scrollToRow(platform::IndexPath(0, 1), platform::TableView::ScrollPosition::Middle, false);
        settle();
        tap(list->tableView()->cellForRow(platform::IndexPath(0, 1)));
        EXPECT_EQ(list->selectChannel() ? list->selectChannel()->channelId : 0, 2);
        tap(list->nexButton());
        auto* page = waitPage<OVRINVashelViewControllerzqv>();
        EXPECT_TRUE(page);
        if (!page)
            return nullptr;
        EXPECT_TRUE(spinUntil([&] { return page->rateChannelModel() != nullptr; }, 10000));
        OVRINQuickDepositInputGridCellzqv* box = page->amountCell()->inputV();
        tap(box->customizeB());
        typeOnKeypad(box->inputView(), amount);
        EXPECT_EQ(page->amount(), amount);
        return page;
    }
    // The banner of the arrival push, tapped: the arrival alert.
    OVRINArriveDepositAlertzqv* tapTheArrivalBanner() {
        EXPECT_TRUE(spinUntil([] { return platform::NotificationBanner::current() != nullptr; }, 15000));
        platform::NotificationBanner* banner = platform::NotificationBanner::current();
        if (!banner)
            return nullptr;
        EXPECT_EQ(banner->title(), "Deposit received");
        app.finger().tap(banner);
        settle();
        OVRINArriveDepositAlertzqv* alert = nullptr;
        EXPECT_TRUE(spinUntil(
            [&] {
                alert = shownPopup<OVRINArriveDepositAlertzqv>();
                return alert != nullptr;
            },
            10000));
        return alert;
    }
    // Closes the web page; the question is answered "completed": the status page opens.
    void closeAndAnswerCompleted(OVRINVashelViewControllerzqv* amountPage, const QString& orderNo) {
        amountPage->navigationController()->popViewController(false);
        QZRVashelH5ResultConfirmView* question = nullptr;
        ASSERT_TRUE(spinUntil(
            [&] {
                settle();
                question = window()->findChild<QZRVashelH5ResultConfirmView*>();
                return question != nullptr;
            },
            10000));
        platform::Button* completed = nullptr;
        for (platform::Button* button : question->alertView()->buttons())
            if (button->currentTitle() == NSLocalizedString(QStringLiteral("Deposit_H5_Complete")))
                completed = button;
        tap(completed);
        auto* status = waitPage<DepositStatusStandIn>();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->orderNO, orderNo);
    }
    // Closes every toast on the window by its cross until none shows.
    void closeTheToasts() {
        ASSERT_TRUE(spinUntil(
            [&] {
                settle();
                bool shown = false;
                for (OVRINCommonToastViewzqv* toast : window()->findChildren<OVRINCommonToastViewzqv*>()) {
                    if (!platform::WidgetFinder::isShown(toast))
                        continue;
                    shown = true;
                    if (!toast->isDismissing() && app.reachable(toast->closeButton()))
                        app.tap(toast->closeButton());
                }
                return !shown;
            },
            10000))
            << "a toast stays over the page";
    }
    QList<OVRINCapitalFlowModelzqv> fundFlows() {
        const OVRINResponseResultzqv listed = await([](auto done) {
            OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(0, 1, 50, 0, done);
        });
        EXPECT_EQ(listed.responseCode, 200) << listed.responseMessage.toStdString();
        const auto* rows = listed.responseDataAs<QList<OVRINCapitalFlowModelzqv>>();
        return rows ? *rows : QList<OVRINCapitalFlowModelzqv>{};
    }

    QString liveId;
};

} // namespace

TEST_F(DepositRoadTest, TheDepositShortcutLeadsThroughTheOfferAndTheWebPaymentToTheCreditedBonus) {
    signInWithLiveAccount();
    tapTheOrderFormsDepositShortcut();

    // The first-deposit offer: the 500 USD tier paid by online banking earns half of it as
    // cashback, the tier's 60 USD cash bonus and the channel's 5 % on top.
    auto* offer = waitPage<OVRINFirstDepositViewControllerzqv>();
    ASSERT_TRUE(offer);
    const QList<OVRINChannelModelPtr> methods = offer->infoModel()->u_payMethod();
    int banking = -1;
    for (int i = 0; i < methods.size(); ++i)
        if (methods.at(i)->channelId == 2)
            banking = i;
    ASSERT_GE(banking, 0);
    offer->tableView()->scrollToRow(platform::IndexPath(0, banking), platform::TableView::ScrollPosition::Middle,
                                    false);
    settle();
    tap(offer->tableView()->cellForRow(platform::IndexPath(0, banking)));
    offer->tableView()->setContentOffset(QPointF(0, 0));
    settle();
    tap(offer->headerView()->tiles().value(1));
    EXPECT_EQ(offer->bottomView()->topLabel()->text(), "Cashback 250 USD");
    EXPECT_EQ(offer->bottomView()->bottomLabel()->text(), "Cash bonus 85 USD");
    tap(offer->bottomView()->depositB());

    auto* amountPage = waitPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(amountPage);
    EXPECT_TRUE(amountPage->isActivityDeposit());
    EXPECT_EQ(amountPage->amount(), "500");
    ASSERT_TRUE(spinUntil([&] { return amountPage->rateChannelModel() != nullptr; }, 10000));
    tap(amountPage->nexButton());

    auto* web = waitPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->url().toString().startsWith(sandbox.frontDomain() + "/cashier/"));
    ASSERT_TRUE(spinUntil([&] { return !amountPage->h5OrderNo().isEmpty(); }, 20000));
    const QString orderNo = amountPage->h5OrderNo();
    tapOnThePage(web, QStringLiteral("pay"));
    // Paid: the page says so, and neither of its buttons is left on it.
    ASSERT_TRUE(spinUntil(
        [&] {
            std::optional<QVariant> settled;
            web->webView()->evaluateJavaScript(
                QStringLiteral("document.getElementById('status').textContent.indexOf('Paid.') === 0"
                               " && document.getElementById('pay').offsetWidth === 0"
                               " && document.getElementById('decline').offsetWidth === 0"),
                [&](const QVariant& value) { settled = value; });
            spinUntil([&] { return settled.has_value(); }, 5000);
            return settled && settled->toBool();
        },
        20000))
        << "the paid page keeps its Pay now and Decline buttons";

    // The arrival push: its banner opens the alert with the rewards the back end credited.
    OVRINArriveDepositAlertzqv* alert = tapTheArrivalBanner();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->model().cashBonus, "85.00");
    EXPECT_EQ(alert->model().cashback, "250.00");
    EXPECT_EQ(alert->model().lines(), (QStringList{" 85.00 USD Cash bonus", " 250.00 USD Cashback"}));
    render(QStringLiteral("deposit-road-arrived.png"));
    tap(alert->closeButton());
    ASSERT_TRUE(spinUntil([&] { return shownPopup<OVRINArriveDepositAlertzqv>() == nullptr; }));

    closeAndAnswerCompleted(amountPage, orderNo);

    // The account holds the deposit and its rewards, each a fund flow of its own: the
    // cashback in the balance, the cash bonus as the account's credit (traded with, never
    // withdrawn).
    refreshCapital();
    ASSERT_TRUE(spinUntil(
        [&] {
            refreshCapital();
            return manager().capitalModel() && manager().capitalModel()->balance == "750.00";
        },
        10000))
        << manager().capitalModel()->balance.toStdString();
    EXPECT_EQ(manager().capitalModel()->creadit, "85.00");
    EXPECT_EQ(manager().capitalModel()->equity, "835");
    QStringList flows;
    for (const OVRINCapitalFlowModelzqv& flow : fundFlows())
        if (flow.desc.contains(orderNo))
            flows.append(flow.type + ' ' + flow.amount);
    flows.sort();
    EXPECT_EQ(flows, (QStringList{"CASHBACK 250.00", "CASH_BONUS 85.00", "DEPOSIT 500.00"}));

    // Paying the order again credits nothing more.
    EXPECT_FALSE(sandbox.control("POST", "pay/order", {{"orderNo", orderNo}, {"result", "SUCCESS"}}).isNull());
    refreshCapital();
    EXPECT_EQ(manager().capitalModel()->balance, "750.00");
    EXPECT_EQ(manager().capitalModel()->creadit, "85.00");
    EXPECT_EQ(sandbox.control("GET", QStringLiteral("push/sent?userId=") + userId).toArray().size(), 1);
}

TEST_F(DepositRoadTest, TheCapitalCardsDepositLeadsThroughTheChannelListAndTheWebPaymentToTheBalance) {
    signInWithLiveAccount();
    // A first deposit, a position, and a market that has moved against it: the margin runs short.
    ASSERT_FALSE(sandbox.control("POST", "trade/funds", {{"accountId", liveId}, {"amount", "100"}, {"type", "DEPOSIT"}}).isUndefined());
    ASSERT_FALSE(sandbox.control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}}).isUndefined());
    ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}}).isUndefined());
    const OVRINResponseResultzqv opened = await([](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy,
                                                         QStringLiteral("0.05"), QString(), QString(), QString(),
                                                         QString(), QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    refreshCapital();
    const double margin = manager().capitalModel()->margin.toDouble();
    const double equity = manager().capitalModel()->equity.toDouble();
    ASSERT_GT(margin, 0);
    // A loss that leaves 90 % of the margin: a drop of the bid over the 5,000 units bought.
    const double bid = 1.1 - (equity - 0.9 * margin) / 5000.0;
    ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", QString::number(bid, 'f', 5)}}).isUndefined());
    ASSERT_TRUE(spinUntil(
        [&] {
            refreshCapital();
            return marginIsShort();
        },
        10000));
    const QString balanceBefore = manager().capitalModel()->balance;
    EXPECT_EQ(balanceBefore, "100.00");

    // The Trade tab's capital card: the short margin's sheet offers the deposit.
    auto* root = dynamic_cast<OVRINRootViewControllerzqv*>(window()->rootViewController().get());
    ASSERT_TRUE(root);
    root->ovrin_selectWithTabItemTag(OVRINRootViewControllerzqv::kTagTrade);
    auto* trade = waitPage<OVRINTradeViewControllerzqv>();
    ASSERT_TRUE(trade);
    OVRINTradeCapitalCardzqv* card = trade->capitalCard();
    ASSERT_TRUE(card);
    // The trade results the back end sent (the position opened, the margin call) lie as
    // toasts over the top of the page: cleared, as a user clears them, before the card's
    // margin level under them is tapped.
    closeTheToasts();
    tap(card->marginLevelView()->titleImageView());
    platform::WidgetFinder finder(window());
    QWidget* depositButton = nullptr;
    ASSERT_TRUE(spinUntil(
        [&] {
            settle();
            depositButton =
                finder.find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Capital_Deposit")));
            return depositButton != nullptr;
        },
        10000));
    tap(depositButton);

    // No offer once the first deposit is behind the user: the channel list. 200 USD at 1.5 %
    // is 203 USD, 1441.30 CNY at 7.1; the channel's 5 % cash bonus is 10 USD.
    auto* amountPage = bankingAmountPage(QStringLiteral("200"));
    ASSERT_TRUE(amountPage);
    EXPECT_EQ(amountPage->amountCell()->amountLabel()->text().trimmed(), "1,441.30CNY");
    const QString preview = amountPage->amountCell()->rightInfoLabel()->text();
    EXPECT_TRUE(preview.contains("203.00USD")) << preview.toStdString();
    EXPECT_TRUE(preview.contains("3.00USD")) << preview.toStdString();
    EXPECT_TRUE(preview.contains("+10.00 USD Cash bonus")) << preview.toStdString();
    tap(amountPage->nexButton());

    auto* web = waitPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    ASSERT_TRUE(spinUntil([&] { return !amountPage->h5OrderNo().isEmpty(); }, 20000));
    const QString orderNo = amountPage->h5OrderNo();
    tapOnThePage(web, QStringLiteral("pay"));
    // Paid: the page says so, and neither of its buttons is left on it.
    ASSERT_TRUE(spinUntil(
        [&] {
            std::optional<QVariant> settled;
            web->webView()->evaluateJavaScript(
                QStringLiteral("document.getElementById('status').textContent.indexOf('Paid.') === 0"
                               " && document.getElementById('pay').offsetWidth === 0"
                               " && document.getElementById('decline').offsetWidth === 0"),
                [&](const QVariant& value) { settled = value; });
            spinUntil([&] { return settled.has_value(); }, 5000);
            return settled && settled->toBool();
        },
        20000))
        << "the paid page keeps its Pay now and Decline buttons";
    OVRINArriveDepositAlertzqv* alert = tapTheArrivalBanner();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->model().lines(), QStringList{" 10.00 USD Cash bonus"});
    tap(alert->closeButton());
    ASSERT_TRUE(spinUntil([&] { return shownPopup<OVRINArriveDepositAlertzqv>() == nullptr; }));
    closeAndAnswerCompleted(amountPage, orderNo);

    ASSERT_TRUE(spinUntil(
        [&] {
            refreshCapital();
            return manager().capitalModel()->balance == "300.00";
        },
        10000))
        << manager().capitalModel()->balance.toStdString();
    EXPECT_EQ(manager().capitalModel()->creadit, "10.00") << "the cash bonus is credit, not balance";
    EXPECT_FALSE(marginIsShort());
    QStringList flows;
    for (const OVRINCapitalFlowModelzqv& flow : fundFlows())
        if (flow.desc.contains(orderNo))
            flows.append(flow.type + ' ' + flow.amount);
    flows.sort();
    EXPECT_EQ(flows, (QStringList{"CASH_BONUS 10.00", "DEPOSIT 200.00"}));
}

TEST_F(DepositRoadTest, ADeclinedWebPaymentCreditsNothingAndNoLinkShowsAnArrival) {
    ASSERT_FALSE(sandbox.control("POST", "pay/activity", {{"kind", "FIRST"}, {"enabled", false}}).isUndefined());
    signInWithLiveAccount();
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/recharge"), nullptr);
    auto* amountPage = bankingAmountPage(QStringLiteral("200"));
    ASSERT_TRUE(amountPage);
    tap(amountPage->nexButton());
    auto* web = waitPage<OVRINWebViewControllerzqv>();
    ASSERT_TRUE(web);
    ASSERT_TRUE(spinUntil([&] { return !amountPage->h5OrderNo().isEmpty(); }, 20000));
    const QString orderNo = amountPage->h5OrderNo();

    // The user declines on the page: the order fails and nothing arrives.
    tapOnThePage(web, QStringLiteral("decline"));
    ASSERT_TRUE(spinUntil(
        [&] {
            const QJsonArray orders = sandbox.control("GET", QStringLiteral("pay/orders?userId=") + userId).toArray();
            return !orders.isEmpty() && orders.at(0).toObject().value("status").toString() == "FAIL";
        },
        10000));
    testing_support::spinFor(300);
    EXPECT_EQ(platform::NotificationBanner::current(), nullptr);
    closeAndAnswerCompleted(amountPage, orderNo);
    refreshCapital();
    EXPECT_EQ(manager().capitalModel()->balance, "0.00");
    EXPECT_TRUE(sandbox.control("GET", QStringLiteral("push/sent?userId=") + userId).toArray().isEmpty());

    // A deep link with made-up amounts opens nothing.
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/deposit/arrived?orderNo=%1&cashBonus=999").arg(orderNo),
                                  nullptr);
    ASSERT_TRUE(testing_support::answersIn()); // the order the link names, read
    EXPECT_EQ(shownPopup<OVRINArriveDepositAlertzqv>(), nullptr);
}
