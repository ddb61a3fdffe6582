#include "config/OVRINCommonSwitchManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "tests/trade/order/OrderTestSupport.h"
#include "trade/bases/order/OVRINOpenPositionSuccessAlertzqv.h"
#include "trade/bases/order/OVRINSubmitConfirmViewzqv.h"
#include "trade/bases/order/OVRINTradeAccountManagerzqv+Submit.h"
#include "ui/base/KitHooks.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

using ordertest::OrderScreenSuite;

namespace {

const QString kSubmitEurUsd = QStringLiteral("EURUSD");
constexpr quint64 kQuickOpenSwitch = 101;

OVRINLatestQuotationModelzqv submitTick(const QString& code, const QString& ask, const QString& bid) {
    OVRINLatestQuotationModelzqv tick;
    tick.s = code;
    tick.a = ask;
    tick.b = bid;
    return tick;
}

} // namespace

class SubmissionOverSandbox : public OrderScreenSuite {
protected:
    void SetUp() override {
        OrderScreenSuite::SetUp();
        OVRINCommonSwitchManagerzqv::replaceSharedManager();
        OVRINCommonSwitchManagerzqv::sharedManager().isSetted = true;
    }
    static void setQuickOpen(bool on) {
        OVRINCommonSwitchResultModelzqv* quickOpen = OVRINCommonSwitchManagerzqv::modelForType(kQuickOpenSwitch);
        ASSERT_TRUE(quickOpen);
        quickOpen->on = on;
    }
    // A market draft of 0.01 lots at the ask.
    static OVRINSubmitModelPtr marketDraft(qint64 side = 0) {
        return std::make_shared<OVRINSubmitModelzqv>(kSubmitEurUsd, order_side::fromNumber(side), QStringLiteral("1.10012"),
                                                     QStringLiteral("0.01"), QString(), QString(), false, false);
    }
    OrderSubmission submissionOf(const OVRINSubmitModelPtr& draft, const QString& version,
                                 const QString& followOrderId = {}) {
        OrderSubmission submission;
        submission.draft = draft;
        submission.margin = QStringLiteral("11");
        submission.followOrderId = followOrderId;
        submission.version = version;
        submission.controller = home.get();
        submission.onCompletionBlock = [this](const OVRINResponseResultzqv& result) { answers.append(result.responseCode); };
        return submission;
    }
    void submitDraft(const OVRINSubmitModelPtr& draft, const QString& version, const QString& followOrderId = {}) {
        submit(manager(), submissionOf(draft, version, followOrderId));
        settleScreens();
    }
    qsizetype sentOrders() { return requestsTo(QStringLiteral("/trade/order/open")).size(); }

    QList<qint64> answers;
};

TEST_F(SubmissionOverSandbox, OnlyVersionOldAsksForConfirmationAndOnlyWhileQuickOpenIsOff) {
    signInWithDemoAccount();
    setQuickOpen(false);
    // "new", and a followed order even with "old", are sent at once.
    submitDraft(marketDraft(), QStringLiteral("new"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 1; }, 10000));
    // A genius's order on EURUSD to follow (the back end refuses a copy of no order).
    const QString followed =
        sandbox().control("POST", "genius/publish", {{"symbol", "EURUSD"}}).toObject().value("followOrderId").toString();
    ASSERT_FALSE(followed.isEmpty());
    submitDraft(marketDraft(), QStringLiteral("old"), followed);
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 2; }, 10000));
    QList<QJsonObject> sent = requestsTo(QStringLiteral("/trade/order/open"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0].contains("copyId"));
    EXPECT_EQ(sent[1].value("copyId").toString(), followed);
    EXPECT_FALSE(shownPopup<OVRINSubmitConfirmViewzqv>());

    // "old" with quick open off waits for the confirmation, which follows the ticks.
    const OVRINSubmitModelPtr draft = marketDraft();
    submitDraft(draft, QStringLiteral("old"));
    OVRINSubmitConfirmViewzqv* confirm = shownPopup<OVRINSubmitConfirmViewzqv>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(sentOrders(), 2);
    EXPECT_FALSE(confirm->quickOpenSwitch()->isOn());
    confirm->ovrin_socket_onReceivedLatestQuotation(submitTick(QStringLiteral("GBPUSD"), "1.3", "1.2"));
    EXPECT_EQ(draft->price, "1.10012") << "another symbol's tick changes nothing";
    confirm->ovrin_socket_onReceivedLatestQuotation(submitTick(kSubmitEurUsd, "1.10030", "1.10018"));
    EXPECT_EQ(draft->price, "1.10030") << "a buy takes the ask";
    EXPECT_EQ(confirm->infoLabel()->text(),
              QStringLiteral("%1 EURUSD at 1.10030").arg(NSLocalizedString(QStringLiteral("Deal_Buy"))));
    render(QStringLiteral("order-confirm-sheet.png"));
    // Closing sends nothing.
    tap(confirm->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return !shownPopup<OVRINSubmitConfirmViewzqv>(); }));
    EXPECT_EQ(sentOrders(), 2);

    // Confirming sends once the sheet has gone.
    submitDraft(draft, QStringLiteral("old"));
    confirm = shownPopup<OVRINSubmitConfirmViewzqv>();
    ASSERT_TRUE(confirm);
    tap(confirm->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 3; }, 10000));
    EXPECT_EQ(sentOrders(), 3);

    // With quick open on, "old" is sent at once too.
    setQuickOpen(true);
    submitDraft(marketDraft(), QStringLiteral("old"));
    EXPECT_FALSE(shownPopup<OVRINSubmitConfirmViewzqv>());
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 4; }, 10000));
    EXPECT_EQ(answers, QList<qint64>({200, 200, 200, 200}));
}

TEST_F(SubmissionOverSandbox, ASuccessfulOrderIsAnnouncedWithItsSymbolAndAccountKind) {
    signInWithDemoAccount();
    QStringList symbols;
    QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(
        &owner, kSubmitOrderSuccessNotification,
        [&symbols](const platform::Notification& n) { symbols.append(n.userInfo.value("symbolCode").toString()); });
    submitDraft(marketDraft(1), QStringLiteral("living"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 1; }, 10000));
    EXPECT_EQ(symbols, QStringList({kSubmitEurUsd}));
    const auto submitted = logged(QStringLiteral("submit_order"));
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.first().value("symbolId"), kSubmitEurUsd);
    EXPECT_EQ(submitted.first().value("type"), "Market");
    EXPECT_EQ(submitted.first().value("volume"), "0.01");
    EXPECT_EQ(submitted.first().value("direction"), NSLocalizedString(QStringLiteral("Deal_Sell")));
    EXPECT_EQ(submitted.first().value("accountType"), "Demo");
    EXPECT_EQ(submitted.first().value("detailVersion"), "living");
    const auto& appEvents = SocialPlatforms::shared().loggedEvents();
    ASSERT_EQ(appEvents.size(), 1);
    EXPECT_EQ(appEvents.first().name, "fb_mobile_add_payment_info");
    EXPECT_EQ(appEvents.first().parameters.value("detailVersion").toString(), "living");
    // The positions and the capital were asked for again.
    EXPECT_FALSE(requestsTo(QStringLiteral("/trade/query/holdPositionRealtime/list")).isEmpty());
    EXPECT_FALSE(requestsTo(QStringLiteral("/trade/account/capital")).isEmpty());
}

TEST_F(SubmissionOverSandbox, AFirstPositionOfAUserWithALiveAccountIsGreetedWithTheDepositOffer) {
    userId = signInTrader();
    approveIdentity(userId);
    openAccountOnServer(QStringLiteral("LIVE"));
    demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    manager().selectDemo();
    ASSERT_TRUE(testing_support::spinUntil([] { return manager().currentAccount() && manager().currentAccount()->isDemoAccount(); }));
    setBid(kSubmitEurUsd, QStringLiteral("1.10000"));
    refreshPositionsAndCapital();
    bool fetched = false;
    OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion([&fetched] { fetched = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return fetched; }, 10000));
    const auto& info = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->liveOpenPosition);
    EXPECT_FALSE(info->finishFirstDeposit);

    // The order goes to the demo account; the greeting asks only whether a live account exists.
    submitDraft(marketDraft(), QStringLiteral("new"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 1; }, 10000));
    OVRINOpenPositionSuccessAlertzqv* greeting = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] { return (greeting = shownPopup<OVRINOpenPositionSuccessAlertzqv>()); }));
    EXPECT_EQ(greeting->width(), 315);
    EXPECT_TRUE(greeting->subtitleLabel()->text().contains(QStringLiteral("500.00 USD")));
    EXPECT_TRUE(window->findChildren<OVRINCommonToastViewzqv*>().isEmpty()) << "the greeting replaces the toast";
    render(QStringLiteral("order-open-position-alert.png"));
    tap(greeting->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return !shownPopup<OVRINOpenPositionSuccessAlertzqv>(); }));

    // A pending order is never greeted.
    auto pending = marketDraft();
    pending->isPending = true;
    pending->pendingPrice = QStringLiteral("1.05000");
    submitDraft(pending, QStringLiteral("new"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 2; }, 10000));
    EXPECT_EQ(answers.last(), 200);
    EXPECT_FALSE(shownPopup<OVRINOpenPositionSuccessAlertzqv>());
    EXPECT_FALSE(window->findChildren<OVRINCommonToastViewzqv*>().isEmpty());
}

TEST_F(SubmissionOverSandbox, TheMarginIsCheckedAgainstTheFreeMarginExactly) {
    signInWithDemoAccount();
    const OVRINTradeCapitalModelPtr capital = manager().capitalModel();
    const struct {
        const char* free;
        const char* margin;
        bool fits;
    } cases[] = {
        {"100.00", "100.00", true},
        {"100.00", "99.99", true},
        {"99.99", "100.00", false},
        {"0.1", "0.1000000001", false},   // equal as 32-bit floats, not as decimals
        {"16777217", "16777216.5", true}, // 16777217 is no 32-bit float
        {"", "0", true},                  // a missing free margin counts as 0
        {"", "0.01", false},
    };
    for (const auto& c : cases) {
        capital->freeMargin = QString::fromLatin1(c.free);
        EXPECT_EQ(ovrin_checkMargin(manager(), QString::fromLatin1(c.margin), home.get()), c.fits) << c.free << " " << c.margin;
        settleScreens();
        EXPECT_EQ(shownPopup<OVRINAlertViewzqv>() != nullptr, !c.fits) << c.free << " " << c.margin;
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            view->doDismissAlertAndSheetView();
        ASSERT_TRUE(testing_support::spinUntil([] { return OVRINBaseAlertGroupzqv::shared().tasks().isEmpty(); }));
    }
    // Refused before sending.
    capital->freeMargin = QStringLiteral("10");
    submitDraft(marketDraft(), QStringLiteral("new"));
    EXPECT_EQ(sentOrders(), 0);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(SubmissionOverSandbox, ADraftWaitingForItsAnswerIsNotSentAgain) {
    signInWithDemoAccount();
    const OVRINSubmitModelPtr draft = marketDraft();
    submit(manager(), submissionOf(draft, QStringLiteral("new")));
    EXPECT_TRUE(isSubmitting(draft));
    // A second tap before the answer sends nothing and reports nothing.
    submit(manager(), submissionOf(draft, QStringLiteral("new")));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !answers.isEmpty(); }, 10000));
    EXPECT_FALSE(isSubmitting(draft));
    // Once answered, the user may send the same draft again.
    submitDraft(draft, QStringLiteral("new"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return answers.size() == 2; }, 10000));
    settleScreens();
    EXPECT_EQ(answers, QList<qint64>({200, 200}));
    EXPECT_EQ(sentOrders(), 2);
    EXPECT_EQ(backEndOrders().size(), 2);
}

TEST_F(SubmissionOverSandbox, ASignedOutSubmissionOpensTheSignInPageAndSendsNothing) {
    submitDraft(marketDraft(), QStringLiteral("new"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != home.get(); }));
    EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "OVRINLoginViewControllerzqv");
    EXPECT_EQ(sentOrders(), 0);
    EXPECT_TRUE(answers.isEmpty());
}
