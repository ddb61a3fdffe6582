#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeUnloginViewzqv.h"
#include "ui/helpers/CommonKit.h"

using tradetest::TradeScreenSuite;

class UnloginPage : public TradeScreenSuite {
protected:
    QString currentPageClass() const {
        platform::ViewController* current = CommonKit::currentViewController();
        return current ? QString::fromLatin1(current->metaObject()->className()) : QString();
    }
};

TEST_F(UnloginPage, SignedOutItOffersSignInAndRegistration) {
    auto page = show(std::make_shared<OVRINTradeUnloginViewControllerzqv>());
    OVRINTradeUnloginViewzqv* content = page->unloginView();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->backgroundImageView()->height(), 270);
    EXPECT_FALSE(content->backgroundImageView()->isHidden());
    EXPECT_EQ(content->container()->y(), 270 - 32) << "the panel lies over the picture's lower edge";
    EXPECT_EQ(content->firstButton()->currentTitle(), NSLocalizedString(QStringLiteral("Login_Now")));
    EXPECT_EQ(content->secondButton()->currentTitle(), NSLocalizedString(QStringLiteral("To_Register")));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Trade_Unlogin_Description_New"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Btn_NeedHelp"))));
    EXPECT_TRUE(nav->isNavigationBarHidden());
    render(QStringLiteral("trade_unlogin_signed_out.png"));
    // The picture begins at the window's top, under the status bar: no white band there.
    EXPECT_EQ(content->backgroundImageView()->mapTo(window.get(), QPoint(0, 0)).y(), 0);
    const QImage shot = platform::ScreenRender::render(window.get(), 1.0);
    for (const QPoint at : {QPoint(5, 5), QPoint(195, 20), QPoint(385, 40)}) {
        EXPECT_LT(shot.pixelColor(at).lightness(), 100) << "light at " << at.x() << "," << at.y();
    }

    tap(content->secondButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return currentPageClass() == "OVRINRegisterViewControllerzqv"; }))
        << currentPageClass().toStdString();
}

TEST_F(UnloginPage, SignedInWithoutAnAccountItOpensTheDemoAccount) {
    signInTrader();
    auto page = show(std::make_shared<OVRINTradeUnloginViewControllerzqv>());
    OVRINTradeUnloginViewzqv* content = page->unloginView();
    EXPECT_TRUE(content->statusLabel()->isHidden());
    EXPECT_EQ(content->firstButton()->currentTitle(), NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    EXPECT_EQ(content->secondButton()->currentTitle(), NSLocalizedString(QStringLiteral("AccountList_OpenDemoTitle")));
    render(QStringLiteral("trade_unlogin_no_account.png"));

    tap(content->secondButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().demoAccount() != nullptr; }, 10000));
    EXPECT_EQ(requestsTo("/trade/account/open").value(0), (QJsonObject{{"accountType", "DEMO"}}));
    sandbox().control("DELETE", "api/requests");
    tap(content->secondButton());
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/open").isEmpty()) << "a user with a demo account opens no second one";
}

TEST_F(UnloginPage, PushedFromOrderEntryItKeepsTheBarAndLeavesThePictureOut) {
    signInTrader();
    auto page = std::make_shared<OVRINTradeUnloginViewControllerzqv>();
    page->setShowNavc(true);
    show(page);
    OVRINTradeUnloginViewzqv* content = page->unloginView();
    EXPECT_TRUE(content->hiddenBg());
    EXPECT_EQ(content->backgroundImageView()->height(), 0);
    EXPECT_EQ(content->container()->y(), 0);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

// A demo account and a live account waiting for the identity check: the page says where the
// check stands and offers the demo account, and follows the reviewer's decision.
TEST_F(UnloginPage, WithADemoAndALiveAccountInReviewItShowsTheReviewOffersTheDemoAndFollowsTheDecision) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    openAccountOnServer(QStringLiteral("LIVE"));
    sandbox().control("POST", "trade/identity",
                      {{"userId", userId}, {"status", "PENDING_REVIEW"}, {"name", "Ada Review"},
                       {"documentType", "PASSPORT"}, {"documentNo", "UR" + userId}});
    syncManager();
    ASSERT_TRUE(manager().liveAccount() && manager().liveAccount()->underReview);
    ASSERT_FALSE(manager().hasAccount()) << "the live account, under review, is current";
    auto page = show(std::make_shared<OVRINTradeUnloginViewControllerzqv>());
    OVRINTradeUnloginViewzqv* content = page->unloginView();
    EXPECT_EQ(content->shownState(), OVRINTradeUnloginViewzqv::AccountState::IdentityInReview);
    EXPECT_EQ(content->descriptionLabel()->text(), NSLocalizedString(QStringLiteral("Trade_Unlogin_Description_New")));
    EXPECT_EQ(content->statusLabel()->text(), NSLocalizedString(QStringLiteral("Open_Review_Title")));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Review_Title"))));
    EXPECT_EQ(content->firstButton()->currentTitle(), NSLocalizedString(QStringLiteral("Mine_Kyc_Review")));
    EXPECT_EQ(content->secondButton()->currentTitle(), NSLocalizedString(QStringLiteral("Switch_To_Demo_Account")));
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("AccountList_OpenDemoTitle"))));
    render(QStringLiteral("trade_unlogin_in_review.png"));

    // The reviewer rejects the identity: the page says so and offers the check again.
    sandbox().control("POST", "identity/review", {{"userId", userId}, {"result", "REJECTED"}, {"rejectReason", "Blurred photo"}});
    syncManager();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return content->shownState() == OVRINTradeUnloginViewzqv::AccountState::IdentityNotPassed; }, 10000));
    settleScreens();
    // The verdict with the reviewer's reason under it.
    const QString told = NSLocalizedString(QStringLiteral("Mine_Kyc_Review_Error")) + QStringLiteral("\nBlurred photo");
    EXPECT_EQ(content->statusLabel()->text(), told);
    EXPECT_EQ(content->firstButton()->currentTitle(), NSLocalizedString(QStringLiteral("Mine_Kyc")));
    EXPECT_TRUE(showsText(told));
    render(QStringLiteral("trade_unlogin_not_passed.png"));

    // The demo account to trade with meanwhile.
    tap(content->secondButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().hasAccount(); }, 10000));
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
}
