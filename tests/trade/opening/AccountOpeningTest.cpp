// Opening accounts from any screen against the local back end: the demo account with its
// sheet, the live account's route to its opening flow, the identity gate by identity
// status, and the review sheet.

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/opening/OVRINOpenAccountFlowViewControllerzqv.h"
#include "trade/screens/opening/OVRINOpenDemoAccountSuccessSheetView.h"
#include "trade/screens/opening/OVRINOpenLiveReviewSheetViewzqv.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"

namespace {

// Stands for a page another area builds; the tests only see that it was opened.
class OpeningStandInPage : public platform::ViewController {
    Q_OBJECT
};
// The class is empty but a type of its own, so that topPage can tell the identity form from the
// sign-in page by class alone.
class IdentityFormStandIn : public OpeningStandInPage {
    Q_OBJECT
};
class LoginStandIn : public OpeningStandInPage {
    Q_OBJECT
};

class AccountOpening : public tradetest::TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        OVRINRouterzqv::registerClass<IdentityFormStandIn>(QStringLiteral("OVRINOpenRealNameFillViewControllerzqv"));
        OVRINRouterzqv::registerClass<LoginStandIn>(QStringLiteral("OVRINLoginViewControllerzqv"));
        // The tracker keeps a pointer to this fixture, which is why TearDown has to replace it
        // before the fixture is destroyed.
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event.token); });
        home = show(std::make_shared<platform::ViewController>());
        home->setTitle(QStringLiteral("Home"));
    }
    void TearDown() override {
        // The alert group is shared across tests, so a sheet that a test left open would still be
        // listed there when the next one starts.
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        OVRINAnalyticszqv::setTracker({});
        TradeScreenSuite::TearDown();
    }
    // Searches the whole widget tree of the window by type and ignores visibility: a hidden view
    // is found too. Null means that no such view exists there any more, which is how the tests
    // wait for a sheet to be gone.
    template <class View>
    View* shown() const {
        return window->findChild<View*>();
    }
    // The tracker records tokens, not names, so the name is translated first. An event that was
    // not sent counts as 0.
    qsizetype eventCount(const char* name) const {
        return events.count(OVRINAnalyticszqv::eventTokenForEvent(QLatin1String(name)));
    }

    std::shared_ptr<platform::ViewController> home;
    // Tokens in the order they were sent. The test framework builds a new fixture for each test,
    // so the list starts empty.
    QStringList events;
};

} // namespace

// No test user signs in here. The request checks come last so that they cover all three entries:
// each must stop at the sign-in page before it asks the server anything.
TEST_F(AccountOpening, SignedOutEveryOpeningLeadsToSignInAndSendsNothing) {
    manager().ovrin_doOpenDemoAccount();
    settle();
    EXPECT_NE(topPage<LoginStandIn>(), nullptr);
    // Without this pop the sign-in page of the previous entry would still be on top and would
    // satisfy the next expectation.
    nav->popToRootViewController(false);
    manager().ovrin_doOpenLiveAccount();
    settle();
    EXPECT_NE(topPage<LoginStandIn>(), nullptr);
    nav->popToRootViewController(false);
    manager().kycOnController(nav.get());
    settle();
    EXPECT_NE(topPage<LoginStandIn>(), nullptr);
    EXPECT_TRUE(requestsTo("/trade/account/open").isEmpty());
    EXPECT_TRUE(requestsTo("/user/info/identity/status").isEmpty());
}

TEST_F(AccountOpening, TheDemoAccountOpensWithItsSheetWhoseCloseButtonPopsTheStack) {
    signInTrader();
    auto pushed = std::make_shared<platform::ViewController>();
    nav->pushViewController(pushed, false);
    settleScreens();
    // Empties the server's request log, so that the count of one below concerns this opening
    // alone.
    sandbox().control("DELETE", "api/requests");

    manager().ovrin_doOpenDemoAccount();
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown<OVRINOpenDemoAccountSuccessSheetView>() != nullptr; }, 10000));
    OVRINOpenDemoAccountSuccessSheetView* sheet = shown<OVRINOpenDemoAccountSuccessSheetView>();
    // Only the account type travels: no leverage.
    const QList<QJsonObject> opened = requestsTo("/trade/account/open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QJsonObject({{"accountType", "DEMO"}}));
    EXPECT_EQ(eventCount("open_demo_account"), 1);
    // The manager knows the new account once its list is back.
    ASSERT_TRUE(testing_support::spinUntil([] { return manager().demoAccount() != nullptr; }, 10000));
    EXPECT_EQ(sheet->width(), window->width());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_DemoOpened_Title"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Go_To_Trading"))));
    EXPECT_EQ(sheet->openLiveButton()->currentTitle(), NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    testing_support::spinFor(50);
    render("opening-demo-opened-sheet.png");

    tap(sheet->closeButton());
    // The sheet is waited out before the stack is checked. Home and the pushed page make two
    // controllers, so a size of 1 proves that the close button popped back to home. The sheet
    // pointer must not be used after this.
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown<OVRINOpenDemoAccountSuccessSheetView>() == nullptr; }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_EQ(nav->topViewController(), home.get());

    // A user with a demo account opens nothing more.
    sandbox().control("DELETE", "api/requests");
    // This relies on the earlier wait for demoAccount(): the manager decides from the account it
    // holds. Something that must not happen cannot be waited for, so the test settles first and
    // then looks.
    manager().ovrin_doOpenDemoAccount();
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/open").isEmpty());
    EXPECT_EQ(shown<OVRINOpenDemoAccountSuccessSheetView>(), nullptr);
}

TEST_F(AccountOpening, TheDemoSheetsOpenLiveButtonLeadsToTheOpeningFlowWithoutPopping) {
    signInTrader();
    auto* sheet = new OVRINOpenDemoAccountSuccessSheetView;
    bool presenterActionRan = false;
    // The block stands for whatever the presenter wants done when the sheet is dismissed. The
    // open-live button leads elsewhere, so it must leave this block alone.
    sheet->setOnDismissBlock([&] { presenterActionRan = true; });
    sheet->showSheetViewStyleOnParentController(nullptr);
    settleScreens();
    tap(sheet->openLiveButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPage<OVRINOpenAccountFlowViewControllerzqv>() != nullptr; }));
    // Read only once the flow is on top, when the button has done its work; a check right after
    // the tap could pass too early.
    EXPECT_FALSE(presenterActionRan);
}

TEST_F(AccountOpening, TheLiveOpeningRouteHandsOverToTheManager) {
    // Signed out: the sign-in page; signed in without a live account: the opening flow.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/open"), nullptr));
    settle();
    EXPECT_NE(topPage<LoginStandIn>(), nullptr);
    nav->popToRootViewController(false);
    signInTrader();
    // The second address uses the other scheme; both must reach the same route.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/open"), nullptr));
    settle();
    EXPECT_NE(topPage<OVRINOpenAccountFlowViewControllerzqv>(), nullptr);
    nav->popToRootViewController(false);

    // With a live account the route does nothing at all.
    approveIdentity(session().user()->userId);
    openAccountOnServer(QStringLiteral("LIVE"));
    // The account was opened on the server only. Until the manager fetches its list again it holds
    // no live account, and the route would open the flow as it did above.
    syncManager();
    ASSERT_NE(manager().liveAccount(), nullptr);
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/open"), nullptr);
    settle();
    EXPECT_EQ(nav->topViewController(), home.get());
}

TEST_F(AccountOpening, ALivePageOpenedOverAPresentedPageOpensFromThePageBeneath) {
    signInTrader();
    auto presented = std::make_shared<platform::ViewController>();
    bool presentedNow = false;
    home->presentViewController(presented, false, [&] { presentedNow = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return presentedNow; }));
    // Makes sure the route really starts from the presented page, which is not on the navigation
    // stack. The flow can appear on that stack only if the route finds its way back to the page
    // beneath.
    ASSERT_EQ(OVRINRouterzqv::currentViewController(), presented.get());
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/open"), nullptr);
    settle();
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_NE(topPage<OVRINOpenAccountFlowViewControllerzqv>(), nullptr);
}

TEST_F(AccountOpening, TheIdentityGateFollowsTheIdentityStatus) {
    struct Case {
        const char* status;  // nullptr: never submitted
        bool emailAndPhone;
        const char* expected;  // "form", "bind", "review" or "nothing"
    };
    const Case cases[] = {
        {"APPROVED", false, "nothing"},
        {"PENDING_REVIEW", false, "review"},
        {"REJECTED", false, "form"},
        {nullptr, false, "bind"},
    };
    // Each case signs in, runs the gate and signs out again. A failed ASSERT ends the whole test,
    // so the later cases are then not run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status ? c.status : "never submitted");
        signInTrader();
        // With a null status nothing is posted, and the server keeps no identity for the user.
        if (c.status)
            sandbox().control("POST", "trade/identity", {{"userId", session().user()->userId}, {"status", c.status}});
        // Cleared after signing in, so that the wait below can be met only by a status request
        // sent from here on.
        sandbox().control("DELETE", "api/requests");
        manager().kycOnController(nav.get());
        ASSERT_TRUE(testing_support::spinUntil([] { return !requestsTo("/user/info/identity/status").isEmpty(); }, 10000));
        // A logged request does not mean that its answer has arrived, and the gate chooses the
        // screen from the answer.
        ASSERT_TRUE(testing_support::answersIn());
        settleScreens();
        const QString expected = QLatin1String(c.expected);
        // Each screen is compared with the expected word, so a case also proves that the other
        // screens stayed away. For REJECTED the form must be on top, while the bind page and the
        // review sheet must be missing.
        EXPECT_EQ(topPage<IdentityFormStandIn>() != nullptr, expected == "form");
        EXPECT_EQ(topPage<OVRINBindMobileOrEmailViewControllerzqv>() != nullptr, expected == "bind");
        EXPECT_EQ(shown<OVRINOpenLiveReviewSheetViewzqv>() != nullptr, expected == "review");
        // The review is a sheet over the window and not a page on the stack, so home stays on top
        // for "review" just as for "nothing".
        EXPECT_EQ(nav->topViewController() == home.get(), expected == "nothing" || expected == "review");
        if (auto* bind = topPage<OVRINBindMobileOrEmailViewControllerzqv>()) {
            // Once bound, the identity form follows on the same stack.
            ASSERT_TRUE(bind->finishBlock);
            // Calling the block directly takes the place of filling in the bind page.
            bind->finishBlock();
            settleScreens();
            EXPECT_NE(topPage<IdentityFormStandIn>(), nullptr);
        }
        if (auto* review = shown<OVRINOpenLiveReviewSheetViewzqv>()) {
            // The review sheet asks for the opening information and the accounts again.
            EXPECT_TRUE(testing_support::spinUntil([] { return !requestsTo("/trade/account/open/info").isEmpty(); }));
            tap(review->confirmButton());
            EXPECT_TRUE(testing_support::spinUntil([&] { return shown<OVRINOpenLiveReviewSheetViewzqv>() == nullptr; }));
        }
        // Returns to home and signs out, since a page or session left over would decide the
        // outcome of the next case.
        nav->popToRootViewController(false);
        settleScreens();
        session().logout();
        settle();
    }
}

TEST_F(AccountOpening, TheReviewSheetRunsThePresentersActionAboveTheHomeIndicator) {
    signInTrader();
    bool dismissed = false;
    OVRINTradeAccountManagerzqv::ovrin_showOpenLiveReviewSheet([&] { dismissed = true; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown<OVRINOpenLiveReviewSheetViewzqv>() != nullptr; }));
    OVRINOpenLiveReviewSheetViewzqv* sheet = shown<OVRINOpenLiveReviewSheetViewzqv>();
    EXPECT_EQ(sheet->titleLabel()->text(),
              NSLocalizedString(QStringLiteral("Open_Review_Title")) + QLatin1Char('\n') + NSLocalizedString(QStringLiteral("Open_Review_SubTitle")));
    const QRect button = sheet->confirmButton()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A button at y 100
    // with height 50 has its bottom at 149; in a sheet 170 high that leaves 170 - 149 - 1 = 20
    // below it.
    EXPECT_EQ(sheet->height() - button.bottom() - 1, int(ZQHDeviceInfo::safeAreaBottomAdapter(20)));
    testing_support::spinFor(50);
    render("opening-review-sheet.png");
    tap(sheet->confirmButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return dismissed; }));
}

TEST_F(AccountOpening, TheCompletionAlertRunsItsActionOnlyFromItsSecondButton) {
    // One count serves both alerts. It must still be 0 after Cancel, so the 1 at the end can come
    // only from the second alert.
    int completed = 0;
    manager().ovrin_showReplaceDemoAccountAlert(home.get(), [&] { ++completed; });
    settleScreens();
    auto* alert = shown<OVRINAlertViewzqv>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Account_Alert_CompletionContent"))));
    tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Btn_Cancel"))));
    EXPECT_TRUE(testing_support::spinUntil([&] { return shown<OVRINAlertViewzqv>() == nullptr; }));
    EXPECT_EQ(completed, 0);
    manager().ovrin_showCompletionOpenInfoAlert(home.get(), [&] { ++completed; });
    settleScreens();
    tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("Open_Account_Alert_Btn_Complete"))));
    EXPECT_TRUE(testing_support::spinUntil([&] { return completed == 1; }));
}

#include "AccountOpeningTest.moc"
