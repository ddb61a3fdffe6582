// Copying a published order from the app, against the back end: the one-time explanation,
// the copy sheet (terms, price, stops, cashback, lots check, a failed load), the order it
// sends and the position it opens, and the copy closing with the genius's order.

#include "platform/ui/testing/WidgetFinder.h"
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"
#include "trade/screens/dealdetail/OVRINPositionDetailViewControllerzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowFilterViewzqv.h"
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/genius/GeniusTestSupport.h"
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"

namespace {

// The helpers here only drive the app's screens; the desk's side (publishing, closing, listing
// copies) comes from the static calls of the base suite. A popup or page is handed out as a raw
// pointer owned elsewhere, so a test may use it only while that popup or page exists.
class GeniusCopyFlow : public geniustest::GeniusScreenSuite {
protected:
    // The tests add HTTP faults with a count of 1, and one that stops at a failed ASSERT can leave
    // its fault unspent. TearDown still runs then, so clearing here, before the base suite tears
    // down, keeps the fault from hitting a later request.
    void TearDown() override {
        sandbox().clearHttpFaults();
        GeniusScreenSuite::TearDown();
    }
    // Waits for the sheet and for its terms, since lots, stops and price are settled only once the
    // form is loaded. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value. After a timeout the result is whatever the last poll saw, perhaps null, so callers
    // assert on it before going on.
    OVRINGeniusFollowViewzqv* waitForCopySheet() {
        OVRINGeniusFollowViewzqv* sheet = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] {
            sheet = shownPopup<OVRINGeniusFollowViewzqv>();
            return sheet && sheet->form().isLoaded();
        }, 10000));
        settleScreens();
        return sheet;
    }
    // The detail page of the published order, opened from its link and loaded.
    OVRINGeniusOrderDetailViewControllerzqv* openDetail(const QString& followOrderId) {
        // The link is opened the way the app opens it, through the router. The page then counts as
        // open only when it is on top of the stack and has its model, because its header's copy
        // button is tapped next. While another kind of page is on top the cast gives null and the
        // wait continues.
        OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/order/detail?followOrderId=") + followOrderId,
                                      home.get());
        OVRINGeniusOrderDetailViewControllerzqv* page = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] {
            page = qobject_cast<OVRINGeniusOrderDetailViewControllerzqv*>(nav->topViewController());
            return page && page->model();
        }, 10000));
        settleScreens();
        return page;
    }
    // A sheet made straight for the order, shown over the home page.
    OVRINGeniusFollowViewzqv* showSheet(OrderSide side, const QString& lots, const QString& tp, const QString& sl,
                                        const QString& followOrderId) {
        // Only the symbol's code is filled in. The sheet loads the terms itself, and the tests
        // read bid and ask from its form afterwards. The call returns without waiting, so a test
        // can still look at the sheet before the terms arrive; follow it with waitForCopySheet()
        // to work with loaded values.
        auto symbol = std::make_shared<OVRINSymbolModelzqv>();
        symbol->symbolCode = QStringLiteral("EURUSD");
        OVRINGeniusFollowViewzqv* sheet = OVRINGeniusFollowViewzqv::viewWithSymbol(symbol, side, lots, tp, sl, followOrderId);
        sheet->setWeakSuperVC(home.get());
        sheet->showSheetViewStyleOnParentController(home.get());
        return sheet;
    }
    // Finds a button by its localized title at the moment of the call and gives null while none is
    // there. That is why the tests first poll for non-null, then wait until it is tappable, and
    // look it up again for each step instead of holding the pointer.
    QWidget* button(const QString& title) const { return finder().find(platform::WidgetFinder::Role::Button, title); }
    // The cashback label's full expected text: cashback("5.00") is the localized Bonus_CashBack
    // followed by " +5.00 USD". The arg() call binds to the second literal only, so a percent sign
    // in the translation would not be touched.
    static QString cashback(const char* amount) {
        return NSLocalizedString(QStringLiteral("Bonus_CashBack")) + QStringLiteral(" +%1 USD").arg(QLatin1String(amount));
    }
};

} // namespace

TEST_F(GeniusCopyFlow, ACopyFromTheDetailPageOpensALinkedPositionThatClosesWithTheGeniussOrder) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    // For a buy opened around 1.10000 a take-profit of 1.12000 lies on the right side, so the
    // sheet has to keep it as published. The test on wrong-side stops covers the other case.
    const QString published =
        geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05", {{"tp", "1.12000"}});
    OVRINGeniusOrderDetailViewControllerzqv* page = openDetail(published);
    ASSERT_TRUE(page);

    // The first copy explains copying; its button opens the sheet.
    tap(page->header()->followB());
    OVRINAlertViewzqv* explanation = nullptr;
    // The class alone would not tell this alert from others: the offer to open an account is an
    // OVRINAlertViewzqv too. The object name settles which one is up.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        explanation = shownPopup<OVRINAlertViewzqv>();
        return explanation && explanation->objectName() == QLatin1String("geniusFollowExplanation");
    }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("CopyMaster_New_Alert_Title"))));
    ASSERT_TRUE(testing_support::spinUntil([&] { return button(NSLocalizedString(QStringLiteral("Btn_IKnow"))) != nullptr; }));
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Btn_IKnow")))));
    tap(button(NSLocalizedString(QStringLiteral("Btn_IKnow"))));
    OVRINGeniusFollowViewzqv* sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->followOrderId(), published);
    EXPECT_EQ(sheet->symbolL()->text(), "EURUSD");
    EXPECT_EQ(sheet->typeL()->text(), NSLocalizedString(QStringLiteral("Deal_Buy")));
    // The ask is taken once and used for the label, the button and, later, the price in the
    // request. Comparing them all with the same string proves that the user is charged the price
    // he was shown.
    const QString ask = sheet->form().symbolModel()->ask;
    ASSERT_FALSE(ask.isEmpty());
    EXPECT_EQ(sheet->priceL()->text(), NSLocalizedString(QStringLiteral("Market_Ask")) + ": " + ask);
    EXPECT_EQ(sheet->actionB()->currentTitle(), NSLocalizedString(QStringLiteral("Deal_Buy")) + " " + ask);
    EXPECT_TRUE(sheet->actionB()->isEnabled());
    // The height follows the open stop rows: 299 with none, 365 with one and 431 with both, so
    // each row adds 66. Only a take-profit was published here, hence 299 + 66 = 365.
    EXPECT_EQ(sheet->tableViewHeight(), 365) << "the published take-profit row is open";
    EXPECT_TRUE(sheet->form().submitModel()->enableTakeProfit);
    EXPECT_EQ(sheet->form().submitModel()->takeProfit, "1.12000") << "a valid take-profit stays";
    // The genius's 0.05 lots are not taken over; the sheet starts from the least volume in the
    // symbol's terms.
    EXPECT_EQ(sheet->form().submitModel()->lots, sheet->form().tradeInfo().u_minVolume()) << "the symbol's least lots";
    // The cashback has a wait of its own because its configuration does not count towards
    // isLoaded(): a loaded form may still have no reward to show.
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->cashbackL()->text() == cashback("5.00"); }, 10000));
    render(QStringLiteral("genius-copy-sheet.png"));

    // The copy goes through the order submission with the published order's id, priced at
    // the ask the button shows.
    tap(sheet->actionB());
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo(QStringLiteral("/trade/order/open")).size() == 1; }, 10000));
    const QJsonObject sent = requestsTo(QStringLiteral("/trade/order/open")).first();
    EXPECT_EQ(sent.value("copyId").toString(), published);
    EXPECT_EQ(sent.value("direction").toString(), "BUY");
    EXPECT_EQ(sent.value("price").toString(), ask);
    EXPECT_EQ(sent.value("tp").toString(), "1.12000");
    EXPECT_EQ(sent.value("accountId").toString(), demoId);
    QJsonArray copies;
    // The request being recorded does not mean that the order is booked yet, so the back end's
    // list of copies is polled. The last answer stays in copies for the checks below.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        copies = geniustest::GeniusScreenSuite::copiesOf(published);
        return copies.size() == 1;
    }, 10000));
    EXPECT_EQ(copies.first().toObject().value("userId").toString(), userId);
    EXPECT_EQ(copies.first().toObject().value("accountId").toString(), demoId);
    // The page the copy was made from counts the copier, as the back end does.
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->model() && page->model()->followPeopleCount == 1; }, 10000));
    // The back end gives the order id as a string while the position holds a number, so the number
    // is turned into text for the comparison. The refresh has to come first, as the manager's list
    // is only as new as its last load.
    const QString copyOrder = copies.first().toObject().value("orderId").toString();
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_EQ(QString::number(manager().positionArray().first()->orderId), copyOrder);
    EXPECT_EQ(onlyBackEndOrder().value("copyId").toString(), published);

    // The genius closes: the copy closes at the market, once.
    geniustest::GeniusScreenSuite::closeAsGenius(published);
    // A closed copy stays in the list with the status CLOSED instead of leaving it. Taking first()
    // relies on the earlier check that the order has exactly one copy.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return geniustest::GeniusScreenSuite::copiesOf(published).first().toObject().value("status").toString() == "CLOSED";
    }, 10000));
    refreshPositionsAndCapital();
    EXPECT_TRUE(manager().positionArray().isEmpty());
    // The copier did nothing himself, yet his order ends with the reason MANUAL, the same as for a
    // close by hand.
    EXPECT_EQ(onlyBackEndOrder().value("endReason").toString(), "MANUAL");

    // The next copy opens the sheet at once, and a closed order can no longer be copied.
    const QString next = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "SELL", "0.02");
    OVRINGeniusOrderDetailViewControllerzqv* second = openDetail(next);
    ASSERT_TRUE(second);
    tap(second->header()->followB());
    // Nobody taps an explanation this time. If one came up again it would hold back the sheet, and
    // this wait would run out.
    OVRINGeniusFollowViewzqv* direct = waitForCopySheet();
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->typeL()->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
    // A sell is priced at the bid, where the buy above was priced at the ask.
    EXPECT_EQ(direct->priceL()->text(),
              NSLocalizedString(QStringLiteral("Market_Bid")) + ": " + direct->form().symbolModel()->bid);
}

// Copy tapped while signed out: the sign-in page; once the user has signed in and is back on
// the order's page, the copy goes on (its explanation, then the sheet) without a second tap.
TEST_F(GeniusCopyFlow, ACopyTappedSignedOutGoesOnAfterTheSignIn) {
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    OVRINGeniusOrderDetailViewControllerzqv* page = openDetail(published);
    ASSERT_TRUE(page);
    tap(page->header()->followB());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // The page is recognised by its class name, so its header need not be included here. The
        // name has to match exactly; a subclass would not count, as it would with qobject_cast.
        return nav->topViewController() && QString::fromLatin1(nav->topViewController()->metaObject()->className())
                                               == QLatin1String("OVRINLoginViewControllerzqv");
    }, 5000));
    EXPECT_FALSE(shownPopup<OVRINAlertViewzqv>()) << "nothing of the copy while signed out";
    // The user signs in; the sign-in page goes.
    signInWithDemoAccount(QStringLiteral("1.10000"));
    // Signing in through the helper leaves the sign-in page on the stack, so the test takes it off
    // itself. The wait compares pointers: it must be the same detail page that comes back, since
    // that page is the one that was asked for the copy.
    nav->popViewController(false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == page; }, 5000));
    OVRINAlertViewzqv* explanation = nullptr;
    // The copy button was tapped once, before the sign-in. An explanation appearing now can
    // therefore only come from the page resuming that tap.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        explanation = shownPopup<OVRINAlertViewzqv>();
        return explanation && explanation->objectName() == QLatin1String("geniusFollowExplanation");
    }, 10000)) << "the copy goes on after the sign-in";
    ASSERT_TRUE(testing_support::spinUntil([&] { return button(NSLocalizedString(QStringLiteral("Btn_IKnow"))) != nullptr; }));
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Btn_IKnow")))));
    tap(button(NSLocalizedString(QStringLiteral("Btn_IKnow"))));
    OVRINGeniusFollowViewzqv* sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->followOrderId(), published);
    render(QStringLiteral("genius-copy-after-sign-in.png"));
}

// Copy with no trading account: no sheet and no failed load, but the offer to open an
// account, whose button leads to the accounts.
TEST_F(GeniusCopyFlow, ACopyWithoutATradingAccountOffersToOpenOne) {
    // Counted for this test only: the handler outlives it.
    auto accountsOpened = std::make_shared<int>(0);
    // The handler holds the shared pointer by value, so the counter lives as long as the handler
    // does. Capturing a local int by reference would leave it dangling once the test has returned.
    OVRINRouterzqv::ovrin_registerURLPattern(QStringLiteral("ovrin://qvx/app/account"),
                                             [accountsOpened](const URLPatternRouter::Parameters&) { ++*accountsOpened; });
    signInTrader();
    syncManager();
    // The offer depends on this state, so the test stops here if the manager has found an account
    // after all; the copy would then take the ordinary way to the sheet.
    ASSERT_EQ(manager().status(), OVRINTradeAccountStatus::None);
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    OVRINGeniusOrderDetailViewControllerzqv* page = openDetail(published);
    ASSERT_TRUE(page);
    tap(page->header()->followB());
    OVRINAlertViewzqv* offer = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        offer = shownPopup<OVRINAlertViewzqv>();
        return offer && offer->objectName() == QLatin1String("geniusCopyNeedsAccount");
    }, 5000));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Genius_Copy_Needs_Account"))));
    // Checked only after the offer is up, when the tap has been dealt with. Earlier, the absence
    // of a sheet would prove nothing.
    EXPECT_FALSE(shownPopup<OVRINGeniusFollowViewzqv>()) << "no copy sheet to fail loading";
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Load_Tip_Failed"))));
    render(QStringLiteral("genius-copy-needs-account.png"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return button(NSLocalizedString(QStringLiteral("Genius_Open_Account"))) != nullptr; }));
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Genius_Open_Account")))));
    tap(button(NSLocalizedString(QStringLiteral("Genius_Open_Account"))));
    ASSERT_TRUE(testing_support::spinUntil([&] { return *accountsOpened == 1; }, 5000)) << "the accounts, to open one";
}

TEST_F(GeniusCopyFlow, PublishedStopsOnTheWrongSideMoveAndTheCashbackFollowsTheLots) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    // A take-profit under the bid and a stop-loss above it: both on the wrong side.
    OVRINGeniusFollowViewzqv* sheet = showSheet(OrderSide::Buy, QStringLiteral("0.05"), QStringLiteral("1.05000"),
                                                QStringLiteral("1.20000"), published);
    // These two checks have to stay ahead of waitForCopySheet(): they describe the sheet before
    // its terms are in. The rows open from the values passed in, even though both values are about
    // to be moved.
    EXPECT_EQ(sheet->tableViewHeight(), 431) << "both stop rows open";
    EXPECT_FALSE(sheet->actionB()->isEnabled()) << "the terms have not arrived";
    sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    const OVRINTradeSymbolInfoModelzqv& info = sheet->form().tradeInfo();
    const QString bid = sheet->form().symbolModel()->bid;
    // One and a half times the symbol's least distance, cut down to whole ticks. The
    // multiplication must come first: a level of 5 gives 15 / 2 = 7, whereas 3 / 2 taken first
    // would be 1 and leave only 5.
    const qint64 ticks = info.limitLevel * 3 / 2;
    // Both expected stops are measured from the bid, the price at which a buy closes. The two
    // calls differ only in the flag that selects take-profit or stop-loss.
    EXPECT_EQ(sheet->form().submitModel()->takeProfit,
              OVRINQuotationUtilzqv::sltpWithCurrenPrice(bid, OrderSide::Buy, ticks, info.tickSize, true, info.priceScale));
    EXPECT_EQ(sheet->form().submitModel()->stopLoss,
              OVRINQuotationUtilzqv::sltpWithCurrenPrice(bid, OrderSide::Buy, ticks, info.tickSize, false, info.priceScale));
    // The expected values above come from a helper of the app, so the direction is also checked
    // without it: 1.05000 must have risen above the bid and 1.20000 must have dropped below it.
    EXPECT_GT(sheet->form().submitModel()->takeProfit.toDouble(), bid.toDouble());
    EXPECT_LT(sheet->form().submitModel()->stopLoss.toDouble(), bid.toDouble());

    // The loop below reads the label right after each change, without waiting, so the cashback
    // configuration has to be there beforehand.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !sheet->bonusConfig().isEmpty(); }, 10000));
    OVRINQuotationLotTableViewCellzqv* lots = sheet->form().lotsCell();
    ASSERT_TRUE(lots && lots->onLotChangedBlock);
    // The rewards do not simply grow with the lots: 2 gives 12.00 and 30 gives 30.00, but 1.005
    // gives 0.00. Ending with 0.5 shows that the label recovers to 5.00 after a zero.
    const struct {
        const char* lots;
        const char* reward;
    } tiers[] = {{"2", "12.00"}, {"30", "30.00"}, {"1.005", "0.00"}, {"0.5", "5.00"}};
    for (const auto& tier : tiers) {
        // Calling the row's block stands for the user changing the lots, so the sheet's own
        // reaction is what gets tested.
        lots->onLotChangedBlock(QString::fromLatin1(tier.lots));
        EXPECT_EQ(sheet->cashbackL()->text(), cashback(tier.reward)) << tier.lots;
    }

    // Lots off the symbol's steps are refused on the sheet, which names the range and step;
    // nothing is sent.
    sheet->form().submitModel()->lots = QStringLiteral("0.015");
    tap(sheet->actionB());
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText(QStringLiteral("Lots 0.01 - 50, step 0.01")); }));
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/open")).isEmpty());
    EXPECT_EQ(shownPopup<OVRINGeniusFollowViewzqv>(), sheet);
}

TEST_F(GeniusCopyFlow, AFailedLoadOfTheTermsOffersARetryAndKeepsTheButtonDisabled) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    // The HTTP status is 200 and only the code 600 in the body tells of the failure, so this is a
    // refusal by the back end and not a broken connection. The fault is set just before the sheet
    // opens, for its load to meet it, and the count of 1 leaves the retry a real answer.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 200}, {"path", "/trade/symbol/info"}, {"count", 1},
                                        {"body", R"({"code":600,"msg":"The terms are not available now"})"}}));
    OVRINGeniusFollowViewzqv* sheet = showSheet(OrderSide::Buy, QStringLiteral("0.05"), QString(), QString(), published);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Load_Btn_Retry"))); }, 10000));
    EXPECT_TRUE(showsText(QStringLiteral("The terms are not available now")));
    EXPECT_FALSE(sheet->form().isLoaded());
    EXPECT_FALSE(sheet->actionB()->isEnabled());
    // The button is tapped although it is disabled, to show that no order leaves the sheet without
    // its terms.
    tap(sheet->actionB());
    EXPECT_TRUE(requestsTo(QStringLiteral("/trade/order/open")).isEmpty());

    // Once the message has gone, the retry loads the terms.
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Load_Btn_Retry")))));
    tap(button(NSLocalizedString(QStringLiteral("Load_Btn_Retry"))));
    ASSERT_TRUE(testing_support::spinUntil([&] { return sheet->form().isLoaded(); }, 10000));
    EXPECT_TRUE(sheet->actionB()->isEnabled());
    EXPECT_EQ(sheet->tableViewHeight(), 299);
}

TEST_F(GeniusCopyFlow, TheDepositShortcutOfOneSheetDoesNotCarryIntoTheNext) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    OVRINGeniusFollowViewzqv* first = showSheet(OrderSide::Buy, QStringLiteral("0.05"), QString(), QString(), published);
    first = waitForCopySheet();
    ASSERT_TRUE(first);
    // Lots the free margin does not cover: the lots row opens its deposit shortcut.
    first->form().lotsCell()->onLotChangedBlock(QStringLiteral("500"));
    settleScreens();
    EXPECT_EQ(first->tableViewHeight(), 299 + 40);
    first->doDismissAlertAndSheetView();
    // The first sheet has to be gone before the second is shown. It is loaded already, so
    // waitForCopySheet() could otherwise return it at once and the test would look at the wrong
    // sheet.
    ASSERT_TRUE(testing_support::spinUntil([] { return !shownPopup<OVRINGeniusFollowViewzqv>(); }));

    OVRINGeniusFollowViewzqv* second = showSheet(OrderSide::Buy, QStringLiteral("0.05"), QString(), QString(), published);
    second = waitForCopySheet();
    ASSERT_TRUE(second);
    second->form().lotsCell()->onLotChangedBlock(QStringLiteral("0.01"));
    settleScreens();
    // If the first sheet's shortcut were still counted as open, going to covered lots would take
    // its 40 away from a sheet that never had it: 299 - 40 = 259.
    EXPECT_EQ(second->tableViewHeight(), 299) << "covered from the start: nothing to take back";
    second->form().lotsCell()->onLotChangedBlock(QStringLiteral("500"));
    EXPECT_EQ(second->tableViewHeight(), 299 + 40);
}

// As a user meets it from the app's root tabs: the feed from its link, a category picked, a
// row's Copy through the explanation and the sheet, the position under the Trade tab, the
// watched geniuses and the user's own orders from their links.
TEST_F(GeniusCopyFlow, FromTheRootTabsAUserFiltersTheFeedCopiesARowAndFindsTheCopyEverywhere) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("BTCUSD", "SELL", "0.02");
    auto root = std::make_shared<OVRINRootViewControllerzqv>();
    // From here on the window shows the root tabs instead of the suite's home page, so the current
    // stack is asked of CommonKit rather than taken from nav, and the link below is opened without
    // naming a controller.
    window->setRootViewController(root);
    settleScreens();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/follow")));
    OVRINGeniusFollowViewControllerzqv* feed = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
        feed = navigation ? qobject_cast<OVRINGeniusFollowViewControllerzqv*>(navigation->topViewController()) : nullptr;
        return feed && feed->dataSourceArray().size() > 0;
    }, 10000));
    // The categories are waited for apart from the orders: rows in the feed do not mean that the
    // filter has its list.
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->filterPopView()->models().size() > 1; }, 10000));
    int crypto = -1;
    for (int i = 0; i < feed->filterPopView()->models().size(); ++i)
        if (feed->filterPopView()->models().at(i).model.categoryCode == QLatin1String("CRYPTO"))
            crypto = i;
    // This refuses two cases at once: -1, when no category has the code, and 0, as the crypto
    // category is expected behind the first entry.
    ASSERT_GT(crypto, 0);
    feed->ovrin_openCategories();
    feed->filterPopView()->pickItem(crypto);
    feed->ovrin_sortBy(QStringLiteral("TIME"));
    // The order was published within this test, and the suite keeps the desk's geniuses still, so
    // nothing newer should stand before it once the feed is filtered and sorted. Waiting for its
    // id also covers the reload after the two choices.
    ASSERT_TRUE(testing_support::spinUntil([&] { return feed->orderAt(0) && feed->orderAt(0)->followOrderId == published; }, 10000));
    settleScreens();
    OVRINHomeGeniusFollowTableViewCellzqv* row = nullptr;
    // Other kinds of cell may be visible too, so each one is cast first and then matched by the
    // order's id, not by its position.
    for (platform::TableViewCell* cell : feed->tableView()->visibleCells())
        if (auto* found = qobject_cast<OVRINHomeGeniusFollowTableViewCellzqv*>(cell); found && found->model()->followOrderId == published)
            row = found;
    ASSERT_TRUE(row);
    tap(row->copyButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return button(NSLocalizedString(QStringLiteral("Btn_IKnow"))) != nullptr; }));
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Btn_IKnow")))));
    tap(button(NSLocalizedString(QStringLiteral("Btn_IKnow"))));
    OVRINGeniusFollowViewzqv* sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->symbolL()->text(), "BTCUSD");
    EXPECT_EQ(sheet->typeL()->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
    // Read before the tap, because the price in the request has to be the one on show when the
    // button was pressed.
    const QString bid = sheet->form().symbolModel()->bid;
    tap(sheet->actionB());
    ASSERT_TRUE(testing_support::spinUntil([&] { return geniustest::GeniusScreenSuite::copiesOf(published).size() == 1; }, 10000));
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).last().value("price").toString(), bid) << "a sell at the bid";
    // The row counts its new copier as the back end does, where the list stands.
    const auto rowCopiers = [&]() -> QString {
        for (platform::TableViewCell* cell : feed->tableView()->visibleCells())
            if (auto* found = qobject_cast<OVRINHomeGeniusFollowTableViewCellzqv*>(cell);
                found && found->model() && found->model()->followOrderId == published)
                return found->followersButton()->currentTitle();
        return QStringLiteral("no row");
    };
    EXPECT_TRUE(testing_support::spinUntil([&] { return rowCopiers() == "1"; }, 10000)) << rowCopiers().toStdString();
    EXPECT_EQ(feed->orderAt(0)->followOrderId, published) << "the list kept its filter and order";
    settleScreens();
    render(QStringLiteral("genius-journey-feed-copied.png"));
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_EQ(manager().positionArray().first()->symbol, "BTCUSD");
    EXPECT_EQ(manager().positionArray().first()->direction, "SELL");

    // The copy is among the user's copied orders, with its own lots.
    const QString copiedRow = QStringLiteral("BTCUSD ") + manager().positionArray().first()->volume;
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/orders")));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return showsText(NSLocalizedString(QStringLiteral("Genius_Followed_Order"))) && showsText(copiedRow);
    }, 10000)) << finder().visibleTexts().join(", ").toStdString();
    render(QStringLiteral("genius-journey-my-orders.png"));

    // The copied position's detail says whom it copies.
    const QString genius = feed->orderAt(0)->nickname;
    // With an empty nickname the text expected below would shrink to "Copied from " and name
    // nobody.
    ASSERT_FALSE(genius.isEmpty());
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    ASSERT_TRUE(navigation);
    auto detail = std::make_shared<OVRINPositionDetailViewControllerzqv>(*manager().positionArray().first());
    navigation->pushViewController(detail, false);
    ASSERT_TRUE(testing_support::spinUntil([&] { return detail->positionModel() != nullptr; }, 10000));
    settleScreens();
    const auto openReason = [&]() -> QString {
        // findChildren() searches the whole window, including pages that are covered, so a cell
        // counts only if it is really shown. The row is then picked by its title.
        for (auto* cell : window->findChildren<OVRINPositionDetailCell*>())
            if (platform::WidgetFinder::isShown(cell)
                && cell->titleLabel()->text() == NSLocalizedString(QStringLiteral("Position_OpenReason")))
                return cell->contentLabel()->text();
        return QStringLiteral("<no row>");
    };
    EXPECT_EQ(openReason(), QStringLiteral("Copied from %1").arg(genius));
    render(QStringLiteral("genius-journey-copied-position.png"));
}

TEST_F(GeniusCopyFlow, AGeniusPublishesAPositionAfterTheConfirmationAndFindsItAmongItsPublishedOrders) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    // The user becomes a genius before the positions are refreshed, because the invitation flag is
    // read from the refreshed position.
    geniustest::GeniusScreenSuite::makeGenius(userId);
    const qint64 orderId = openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.01"));
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);
    EXPECT_TRUE(manager().positionArray().first()->publishOrderFlag) << "the card invites the genius to publish";

    // The codes are collected in a list and not in a single variable, so comparing it with {200}
    // also shows that the callback has run just once by then.
    QList<qint64> answers;
    OVRINGeniusManagerzqv::ovrin_showPublishAlert(home.get(), QString::number(orderId),
                                                  [&answers](const OVRINResponseResultzqv& result) { answers.append(result.responseCode); });
    ASSERT_TRUE(testing_support::spinUntil([&] { return button(NSLocalizedString(QStringLiteral("Genius_Publish"))) != nullptr; }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Genius_Alert_Text1"))));
    // Opening the alert must not publish anything; only its button may.
    EXPECT_TRUE(requestsTo(QStringLiteral("/follow/order/publishOrder")).isEmpty());
    ASSERT_TRUE(waitUntilTappable(button(NSLocalizedString(QStringLiteral("Genius_Publish")))));
    tap(button(NSLocalizedString(QStringLiteral("Genius_Publish"))));
    ASSERT_TRUE(testing_support::spinUntil([&] { return !answers.isEmpty(); }, 10000));
    EXPECT_EQ(answers, QList<qint64>{200});
    EXPECT_EQ(requestsTo(QStringLiteral("/follow/order/publishOrder")).first().value("openOrderId").toString(),
              QString::number(orderId));
    // The flag belongs to the position as last loaded, so the list is fetched again before the
    // invitation can be seen to have gone.
    refreshPositionsAndCapital();
    EXPECT_FALSE(manager().positionArray().first()->publishOrderFlag) << "published: no invitation any more";

    const OVRINResponseResultzqv mine = await([&](auto done) {
        OVRINGeniusNetServicezqv::geniusMyOrderListWithModelClass(OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(),
                                                                   true, 1, 20, done);
    });
    const auto* orders = mine.responseDataAs<QList<OVRINGeniusFollowListModelPtr>>();
    // Stops the test before the pointer is used if the answer does not hold a list of this type.
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 1);
    EXPECT_EQ(orders->first()->userId, userId);
    EXPECT_EQ(orders->first()->symbol, "EURUSD");
}

TEST_F(GeniusCopyFlow, ACopyTheGeniusClosedLeavesThePositionsAsTheResultArrives) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    socket.connect();
    // The close is told over the socket, so the socket must be connected and set to this user's
    // trade results first. A close made before that could go unheard, and the wait at the end
    // would fail.
    ASSERT_TRUE(testing_support::spinUntil([&] { return socket.connected() && socket.tradeResultUserId() == userId; }, 10000));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    // The copy is sent through the trade service with the published order's id, without any
    // screen, as only its closing matters here.
    const OVRINResponseResultzqv copied = await([&](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), order_side::fromNumber(0),
                                                         QStringLiteral("0.01"), QString(), QString(), QString(), published,
                                                         QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(copied.responseCode, 200) << copied.responseMessage.toStdString();
    refreshPositionsAndCapital();
    ASSERT_EQ(manager().positionArray().size(), 1);

    // Nobody refreshes: the trade result of the copy's close brings the list up to date,
    // well before the timer would.
    manager().ovrin_removeTimer();
    geniustest::GeniusScreenSuite::closeAsGenius(published);
    EXPECT_TRUE(testing_support::spinUntil([&] { return manager().positionArray().isEmpty(); }, 3000));
}

// The server refuses the copy (the genius closed the order meanwhile): the sheet stays with
// the lots and the stop loss the user typed, tells why over itself, and its button, disabled
// from the tap until the answer, may be tapped again; nothing was booked.
TEST_F(GeniusCopyFlow, ARefusedCopyKeepsTheSheetAsTypedAndTellsWhy) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    // A stop-loss of 1.05000 is valid for this buy and opens the stop-loss row, which gives the
    // test a cell to type into.
    showSheet(OrderSide::Buy, QStringLiteral("0.05"), QString(), QStringLiteral("1.05000"), published);
    OVRINGeniusFollowViewzqv* sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    // Becomes null if the sheet is destroyed, so that after the refusal the test can stop before
    // it touches the raw pointer.
    QPointer<OVRINGeniusFollowViewzqv> kept(sheet);
    // 0.03 differs from the published 0.05, and 1.07250 below differs from the stop-loss the sheet
    // was opened with, so a sheet that fell back to its opening values would be noticed.
    sheet->form().lotsCell()->onLotChangedBlock(QStringLiteral("0.03"));
    ASSERT_TRUE(sheet->form().stopLossCell() && sheet->form().stopLossCell()->onValueChangeBlock);
    sheet->form().stopLossCell()->onValueChangeBlock(QStringLiteral("1.07250"));
    // The genius closes only after the sheet has loaded, so the refusal comes as the answer to the
    // order and not while loading the terms.
    geniustest::GeniusScreenSuite::closeAsGenius(published);

    // Holding the answer back for 1500 ms leaves time to see the button disabled and to press it a
    // second time while the first request is still under way.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/trade/order/open"}, {"count", 1}}));
    tap(sheet->actionB());
    EXPECT_FALSE(sheet->actionB()->isEnabled()) << "disabled from the tap";
    // Sends the button's action directly, without a touch, so the submission itself has to turn
    // down a second order and cannot lean on the disabled look. The request count below confirms
    // it.
    sheet->actionB()->sendActions(platform::ControlEvent::TouchUpInside);
    waitFor([&] { return showsText(QStringLiteral("The genius has closed this order; it can no longer be copied")); },
            "the refusal told over the sheet");
    ASSERT_TRUE(kept);
    EXPECT_EQ(shownPopup<OVRINGeniusFollowViewzqv>(), sheet) << "the sheet stays";
    EXPECT_TRUE(sheet->actionB()->isEnabled()) << "the answer came";
    EXPECT_EQ(sheet->form().submitModel()->lots, "0.03");
    EXPECT_TRUE(sheet->form().submitModel()->enableStopLoss);
    EXPECT_EQ(sheet->form().submitModel()->stopLoss, "1.07250");
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1) << "the second press sent nothing";
    EXPECT_TRUE(geniustest::GeniusScreenSuite::copiesOf(published).isEmpty());
    refreshPositionsAndCapital();
    EXPECT_TRUE(manager().positionArray().isEmpty());
}

// The copy is booked and its answer is cut on the way back: before the sheet tells anything
// the app asks the back end what became of it, and the sheet closes on the first booking,
// which the toast names; nothing is sent twice.
TEST_F(GeniusCopyFlow, ACopyWhoseAnswerWasCutIsAskedAboutAndTheSheetClosesOnItsBooking) {
    signInWithDemoAccount(QStringLiteral("1.10000"));
    const QString published = geniustest::GeniusScreenSuite::publishAsGenius("EURUSD", "BUY", "0.05");
    showSheet(OrderSide::Buy, QStringLiteral("0.05"), QString(), QString(), published);
    OVRINGeniusFollowViewzqv* sheet = waitForCopySheet();
    ASSERT_TRUE(sheet);
    // The fault spoils the answer and not the request: the back end books the order while the app
    // cannot tell from the reply. The count of 1 would let a repeated order through untouched, and
    // the counts below would show it.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/trade/order/open"}, {"count", 1}}));
    tap(sheet->actionB());
    waitFor([&] { return !shownPopup<OVRINGeniusFollowViewzqv>(); }, "the sheet to close on the first booking");
    OVRINCommonToastViewzqv* toast = waitToast();
    ASSERT_TRUE(toast) << "what became of the copy";
    EXPECT_EQ(toast->title(), NSLocalizedString(QStringLiteral("Keyed_OrderPlaced")));
    EXPECT_TRUE(toast->subtitle().startsWith(QStringLiteral("EURUSD\n"))) << toast->subtitle().toStdString();
    EXPECT_EQ(requestsTo(QStringLiteral("/trade/order/open")).size(), 1);
    // One order request, one question about its outcome and one copy together show that the app
    // learned of the booking by asking and did not send the order again.
    EXPECT_EQ(requestsTo(QStringLiteral("/front/request/outcome")).size(), 1);
    EXPECT_EQ(geniustest::GeniusScreenSuite::copiesOf(published).size(), 1) << "booked once";
    refreshPositionsAndCapital();
    EXPECT_EQ(manager().positionArray().size(), 1);
}
