// The deposit route's guards and the activity deposit page against the local back end:
// the e-mail guard and the binding on the way, the first-deposit offer or the channel list
// by what the back end runs, the bonus and cash bonus each tier, amount and pay method
// earn, the limited-time offer's cap, the agreement, and the hand-off to the amount page
// in activity mode, whose back button asks before the offer is given up.

#include "funding/screens/activity/OVRINFirstDepositBottomViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositCustomAmountViewzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "funding/screens/activity/OVRINFirstDepositHeaderViewzqv.h"
#include "funding/bases/firstdeposit/OVRINFirstDepositQuitAlertzqv.h"
#include "funding/screens/activity/OVRINFirstDepositStarterCreditViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/activity/OVRINPaymentMethodCellzqv.h"
#include "funding/screens/activity/OVRINQuickDepositInputGridCellNewzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldView.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"

using namespace fundingtest;

namespace {

// Which page this opens depends on the guards and the activities running: the sign-in, the e-mail
// tip, the offer or the channel list.
const QString kDepositRoute = QStringLiteral("tradix://qvx/account/recharge");

// Leaves the sign-in to each test, because some need a phone-only user or none, and others change
// the activities first.
class ActivityPage : public FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        // The bottom of the navigation stack, against which the tests check that a guard pushed
        // nothing and where Back would lead.
        home = show(std::make_shared<platform::ViewController>());
    }
    // Opens the deposit route as every Deposit button does and waits for the page.
    template <class Page>
    Page* openDeposit() {
        // The page type is the caller's expectation: when the route ends on another page, the wait
        // runs out and the result is null, so callers check it.
        OVRINRouterzqv::openURLString(kDepositRoute, nullptr);
        return waitTopPage<Page>();
    }
    // Chooses the pay method of the activity by its channel id, as a tap on its row.
    void choosePayMethod(OVRINFirstDepositViewControllerzqv* page, qint64 channelId) {
        // The rows follow the order of this list, so an index in it is also the row number.
        const QList<OVRINChannelModelPtr> methods = page->infoModel()->u_payMethod();
        // The pay methods move down one section when the quick section is shown above them.
        const int section = page->showsQuickSection() ? 1 : 0;
        for (int i = 0; i < methods.size(); ++i) {
            if (methods.at(i)->channelId != channelId)
                continue;
            const platform::IndexPath path(section, i);
            // Brought into view without animation before the cell is asked for, since the tap
            // needs a cell that is on the screen.
            page->tableView()->scrollToRow(path, platform::TableView::ScrollPosition::Middle, false);
            settleScreens();
            tap(page->tableView()->cellForRow(path));
            EXPECT_EQ(page->selectPayMethodModel()->channelId, channelId);
            page->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
            settleScreens();
            return;
        }
        // Reached only if no method has the id. The failure is not fatal, so the caller goes on
        // with the method chosen before.
        ADD_FAILURE() << "no pay method " << channelId;
    }
    void chooseTier(OVRINFirstDepositViewControllerzqv* page, int index) {
        // The tiles sit in the table's header and scroll with it, so the table returns to the top
        // before one is tapped.
        page->tableView()->setContentOffset(QPointF(0, 0));
        settleScreens();
        tap(page->headerView()->tiles().value(index));
    }
    // Gives the three texts in the order earned() builds them, so one comparison covers the whole
    // footer and a failure prints all of it.
    static QStringList footer(OVRINFirstDepositViewControllerzqv* page) {
        return {page->bottomView()->amountL()->text(), page->bottomView()->topLabel()->text(),
                page->bottomView()->bottomLabel()->text()};
    }
    // Takes the numbers as the page shows them, grouping included, such as "5,000". The first is
    // the amount, the second the cashback, the third the cash bonus.
    static QStringList earned(const QString& amount, const QString& bonus, const QString& cash) {
        return {amount + " USD", NSLocalizedString("Bonus_CashBack") + " " + bonus + " USD",
                NSLocalizedString("Ranking_Bonus") + " " + cash + " USD"};
    }
    std::shared_ptr<platform::ViewController> home;
};

} // namespace

TEST_F(ActivityPage, AFirstDepositorIsOfferedTheActivityAndEachChoiceEarnsItsBonus) {
    signInDepositor();
    auto* page = openDeposit<OVRINFirstDepositViewControllerzqv>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->infoModel());
    EXPECT_TRUE(page->infoModel()->firstDeposit);
    // The tiles are 100, 500, 1,000 and 5,000, numbered 0 to 3 in the cases below.
    ASSERT_EQ(page->headerView()->tiles().size(), 4);
    EXPECT_EQ(page->selectPayMethodModel()->channelId, Card) << "the first pay method is chosen";
    EXPECT_EQ(footer(page), earned("100", "50", "10")) << "the first tier is chosen";
    EXPECT_TRUE(page->bottomView()->depositB()->isEnabled());
    render(QStringLiteral("deposit-activity-page.png"));

    // Half the amount comes back as cashback; the cash bonus is the last tier reached; a pay
    // method's own reward comes on top.
    const struct {
        int tier; // -1: the amount is typed
        // Typed amounts need not match a tile: 700 lies between 500 and 1,000 and keeps the cash
        // bonus of 60, while 99.5 is below the first tier and earns none, but still 49.75 back.
        QString typed;
        // The reward can land on either figure. Online banking raises the cash bonus on 500 from
        // 60 to 85; the e-wallet raises the cashback on 1,000 from 500 to 530 and leaves the cash
        // bonus at 150.
        qint64 method;
        QStringList shown;
    } cases[] = {
        {1, {}, Card, earned("500", "250", "60")},          {3, {}, Card, earned("5,000", "2,500", "500")},
        {1, {}, OnlineBanking, earned("500", "250", "85")}, {2, {}, EWallet, earned("1,000", "530", "150")},
        {-1, "700", Card, earned("700", "350", "60")},      {-1, "99.5", Card, earned("99.5", "49.75", "0")},
        {-1, "1000", Card, earned("1,000", "500", "150")},
    };
    // All cases run on one page, so each also checks that its choices replace those of the case
    // before, such as a typed 700 after a tile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier >= 0 ? "tier " + std::to_string(c.tier) : c.typed.toStdString());
        choosePayMethod(page, c.method);
        if (c.tier >= 0) {
            chooseTier(page, c.tier);
        } else {
            OVRINQuickDepositInputGridCellNewzqv* box = page->headerView()->customAmountView()->inputCell();
            page->tableView()->setContentOffset(QPointF(0, 0));
            settleScreens();
            // typeOnKeypad ends the editing when it is done, so the box has to be opened again for
            // the next typed amount.
            if (!box->inputView()->isEditing())
                tap(box->customizeButtonView());
            // Cleared first because the keypad types into the text already there: 99.5 after 700
            // could otherwise read 70099.5.
            box->inputView()->setText(QString());
            typeOnKeypad(box->inputView(), c.typed);
        }
        EXPECT_EQ(footer(page), c.shown);
    }
}

TEST_F(ActivityPage, TheAgreementGatesDepositWhichOpensTheAmountPageThatAsksBeforeLeaving) {
    signInDepositor();
    auto* page = openDeposit<OVRINFirstDepositViewControllerzqv>();
    ASSERT_TRUE(page);
    // Tile 1 with the card chosen by default means 500, with 250 back and a cash bonus of 60, the
    // figures looked for on the amount page below.
    chooseTier(page, 1);
    // The box starts ticked, so the first toggle clears it and the second restores it.
    page->toggleAgreement();
    settleScreens();
    EXPECT_FALSE(page->bottomView()->depositB()->isEnabled());
    page->toggleAgreement();
    settleScreens();
    ASSERT_TRUE(page->bottomView()->depositB()->isEnabled());

    // The agreements open on a page of their own: Cancel unticks the box, Accept ticks it,
    // and each comes back to the offer.
    const auto answerAgreements = [&](bool accept) {
        tap(page->agreementLabel());
        // A failed ASSERT inside the lambda returns from the lambda only; the checks after each
        // call still run.
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            return nav->topViewController() != page;
        }));
        auto* agreements = nav->topViewController()->view()->findChild<OVRINOpenAccountFlowProtocolViewzqv*>();
        ASSERT_TRUE(agreements);
        tap(accept ? agreements->acceptButton() : agreements->cancelButton());
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            // Compares with the same page object, so a newly built offer page would not pass.
            return nav->topViewController() == page;
        }));
    };
    // Cancel is tried while the box is ticked and Accept once it is clear, so each answer has a
    // visible effect.
    answerAgreements(false);
    EXPECT_FALSE(page->privacyButton()->isSelected());
    EXPECT_FALSE(page->bottomView()->depositB()->isEnabled());
    answerAgreements(true);
    EXPECT_TRUE(page->privacyButton()->isSelected());
    ASSERT_TRUE(page->bottomView()->depositB()->isEnabled());

    tap(page->bottomView()->depositB());
    auto* amount = waitTopPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(amount);
    EXPECT_TRUE(amount->isActivityDeposit());
    EXPECT_EQ(amount->amount(), "500");
    EXPECT_EQ(amount->channelModel()->channelId, Card);
    // The model carries plain numbers, without the currency and labels of the footer.
    EXPECT_EQ(amount->model()->bonus, "250");
    EXPECT_EQ(amount->model()->cashReward, "60");
    EXPECT_EQ(amount->bonusTag(), page->infoModel()->bonusTag);
    EXPECT_TRUE(amount->rows().contains(OVRINVashelViewControllerzqv::Row::ActivityAmount));

    // Back asks first: continue keeps the page, give up leaves it.
    EXPECT_FALSE(amount->navigationShouldPopOnBackButton());
    auto* quit = tradetest::shownSheet<OVRINFirstDepositQuitAlertzqv>();
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->titleL()->text(), NSLocalizedString("First_Deposit_Confirm_Quit"));
    tap(quit->continueB());
    // The first alert must be gone before Back is asked again, or the next lookup could find it
    // instead of the new one.
    EXPECT_TRUE(
        testing_support::spinUntil([] { return tradetest::shownSheet<OVRINFirstDepositQuitAlertzqv>() == nullptr; }));
    EXPECT_EQ(nav->topViewController(), amount);
    amount->navigationShouldPopOnBackButton();
    quit = tradetest::shownSheet<OVRINFirstDepositQuitAlertzqv>();
    ASSERT_TRUE(quit);
    tap(quit->quitB());
    // Giving up removes one page only: the offer is on top again, not the root.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return nav->topViewController() == page;
    }));
}

// An amount of one's own above what the pay method takes is refused at its box, which names
// the highest amount and keeps what was typed; Deposit is disabled until the amount passes,
// and the amount page then gets the amount typed.
TEST_F(ActivityPage, AnOtherAmountAboveThePayMethodsMostIsRefusedAtItsBox) {
    signInDepositor();
    auto* page = openDeposit<OVRINFirstDepositViewControllerzqv>();
    ASSERT_TRUE(page);
    choosePayMethod(page, Card);
    // Deposit has to be enabled at first, so that its later refusal can be put down to the typed
    // amount.
    ASSERT_TRUE(page->bottomView()->depositB()->isEnabled()) << "a tier is chosen";
    // Read from the chosen method, so the expected message follows the catalogue's limit.
    const QString most = page->selectPayMethodModel()->limitMaxMoney;
    ASSERT_FALSE(most.isEmpty());
    OVRINQuickDepositInputGridCellNewzqv* box = page->headerView()->customAmountView()->inputCell();
    page->tableView()->setContentOffset(QPointF(0, 0));
    settleScreens();
    tap(box->customizeButtonView());
    box->inputView()->setText(QString());
    typeOnKeypad(box->inputView(), QStringLiteral("99999999"));
    settleScreens();
    EXPECT_EQ(box->inputView()->text(), "99999999") << "kept as typed";
    EXPECT_TRUE(box->refusalLabel()->isVisible());
    EXPECT_EQ(box->refusalLabel()->text(),
              NSLocalizedString(QStringLiteral("Remit_Field_AtMost")).arg(OVRINQuotationUtilzqv::currencyString(most)));
    EXPECT_FALSE(page->bottomView()->depositB()->isEnabled());
    render(QStringLiteral("deposit-activity-amount-refused.png"));
    // Tapped although disabled, to check that the tap itself leads nowhere.
    tap(page->bottomView()->depositB());
    settleScreens();
    EXPECT_EQ(nav->topViewController(), page) << "nothing goes on";

    box->inputView()->setText(QString());
    // The box's button is not tapped this time: typeOnKeypad makes the field the first responder
    // itself when it is not being edited.
    typeOnKeypad(box->inputView(), QStringLiteral("700"));
    settleScreens();
    EXPECT_FALSE(box->refusalLabel()->isVisible());
    ASSERT_TRUE(page->bottomView()->depositB()->isEnabled());
    EXPECT_EQ(footer(page), earned("700", "350", "60"));
    tap(page->bottomView()->depositB());
    auto* amount = waitTopPage<OVRINVashelViewControllerzqv>();
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->amount(), "700");
}

TEST_F(ActivityPage, TheLimitedTimeOfferCapsTheCashBonusAtWhatIsLeftToCollect) {
    // Both activities are set before the route opens, so the information the page loads already
    // describes the limited offer.
    setActivity(QStringLiteral("FIRST"), false);
    // The factor sets the cashback, 1,000 x 0.2 = 200, and the cap holds down only the cash bonus:
    // the cashback of 600 on 3,000 passes untouched.
    setActivity(QStringLiteral("LIMITED"), true, {{"cap", "100"}, {"factor", "0.2"}});
    signInDepositor();
    auto* page = openDeposit<OVRINFirstDepositViewControllerzqv>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->infoModel()->firstDeposit);
    const struct {
        int tier;
        qint64 method;
        // With online banking, 1,000 earns 60 + 50 = 110 and 3,000 earns the capped 100 + 150 =
        // 250, so the total may exceed the cap.
        QStringList shown;
    } cases[] = {
        {0, Card, earned("100", "20", "5")},
        {1, Card, earned("1,000", "200", "60")},
        {2, Card, earned("3,000", "600", "100")},          // 200 capped at 100
        {1, OnlineBanking, earned("1,000", "200", "110")}, // the channel's 5 % comes after the cap
        {2, OnlineBanking, earned("3,000", "600", "250")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        choosePayMethod(page, c.method);
        chooseTier(page, c.tier);
        EXPECT_EQ(footer(page), c.shown);
    }
}

TEST_F(ActivityPage, WithoutAnOfferOrAfterTheFirstDepositTheRouteOpensTheChannelList) {
    setActivity(QStringLiteral("FIRST"), false);
    signInDepositor();
    EXPECT_TRUE(openDeposit<OVRINChannelListViewControllerzqv>());
    // Without this the first channel list would still be on top and would satisfy the second wait
    // at once.
    nav->popToRootViewController(false);
    settleScreens();

    // The offer runs again, which leaves the deposit made next as the reason for the channel list.
    setActivity(QStringLiteral("FIRST"), true);
    deposit(liveId, QStringLiteral("100"));
    EXPECT_TRUE(openDeposit<OVRINChannelListViewControllerzqv>()) << "the first deposit is behind the user";
}

TEST_F(ActivityPage, SignedOutTheRouteAsksForTheSignIn) {
    OVRINRouterzqv::openURLString(kDepositRoute, nullptr);
    EXPECT_TRUE(waitTopPage<OVRINLoginViewControllerzqv>());
    EXPECT_FALSE(topPage<OVRINFirstDepositViewControllerzqv>());
    // No request for the offer may go out before the sign-in is settled.
    EXPECT_TRUE(requestsTo("/activity/deposit/info").isEmpty());
}

TEST_F(ActivityPage, WithoutAnEmailAddressTheGuardLeadsThroughTheBindingToTheOffer) {
    // False signs in a user with a phone number and no e-mail address.
    signInDepositor(false);
    OVRINRouterzqv::openURLString(kDepositRoute, nullptr);
    // The tip says that the deposit needs an e-mail address.
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString("Deposit_Bind_Email_Tip")); }, 10000));
    // Pins the wording itself, since the wait above compares the screen with the same lookup.
    EXPECT_TRUE(NSLocalizedString("Deposit_Bind_Email_Tip").contains("e-mail"));
    // The tip lies over the starting page; the binding form is not pushed until it is confirmed.
    EXPECT_EQ(nav->topViewController(), home.get());
    EXPECT_TRUE(requestsTo("/activity/deposit/info").isEmpty());
    render(QStringLiteral("deposit-email-guard.png"));
    tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString("Btn_Confirm")));
    auto* bind = waitTopPage<OVRINBindMobileOrEmailViewControllerzqv>();
    ASSERT_TRUE(bind);
    EXPECT_EQ(bind->pageKind(), AccountKind::Email);

    const QString email = newEmail();
    bind->emailField()->setText(QString());
    driver->type(bind->emailField()->field(), email);
    settleScreens();
    tap(bind->codeField()->sendButton());
    // The countdown is the sign that the code was requested, so the code is read only after it
    // begins.
    ASSERT_TRUE(testing_support::spinUntil([&] { return bind->codeField()->isCountingDown(); }, 10000));
    driver->type(bind->codeField()->field(), lastCode(email));
    settleScreens();
    tap(bind->submitButton());
    // Bound, the road goes on to the offer.
    auto* page = waitTopPage<OVRINFirstDepositViewControllerzqv>(15000);
    ASSERT_TRUE(page);
    // The used binding form leaves the stack: Back from the offer leads where the deposit
    // was asked for.
    EXPECT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            const QList<platform::ViewController::Ptr> stack = nav->viewControllers();
            // The size is tested first, which keeps at(0) and at(1) within the list while the
            // stack is still changing.
            return stack.size() == 2 && stack.at(0) == home && stack.at(1).get() == page;
        },
        10000))
        << nav->viewControllers().size();
    // The signed-in session must carry the new address without another sign-in.
    EXPECT_EQ(session().user()->email, email);
    // Exactly one request: the way through the binding neither asks for the offer early nor asks
    // twice.
    EXPECT_EQ(requestsTo("/activity/deposit/info").size(), 1);
}
