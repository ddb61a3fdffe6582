/*
 * Runs the app's root tab controller against a sandbox server and checks that the Trade and Me
 * tabs, the settings list and the account hooks follow the session and the trading accounts. The
 * tests change state on the server or in the session, then let the account manager pick it up
 * through its list request or a socket message, and poll until the pages match. Tabs are read back
 * through the root controller after a change, because a tab's root page can be replaced. Sign-in
 * has to come before the account calls, and the manager has to be synchronised before its accounts
 * are read.
 */
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellTradeFollower.h"
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "tests/trade/TradeScreenSupport.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "trade/screens/accountcards/OVRINTradeAccountViewzqv.h"
#include "trade/screens/mt5/QZRMT5ViewController.h"
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowProtocolViewzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowSuccessAlertzqv.h"
#include "trade/screens/opening/OVRINOpenAccountFlowViewControllerzqv.h"
#include "trade/screens/settings/OVRINTradeSettingViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeUnloginViewzqv.h"
#include "user/screens/me/OVRINUserInfoViewzqv.h"
#include "user/screens/me/OVRINUserViewControllerzqv.h"
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"

using tradetest::TradeScreenSuite;

namespace {

// Tells its owner of every change of the current account, through the manager's listener
// list; goes with its owner.
class CurrentAccountListener : public QObject, public OVRINAccountManagerProtocol {
public:
    // The owner becomes the QObject parent and deletes the listener, so it is created with a bare
    // new and never deleted by hand. The callback is stored before the constructor body registers
    // the listener, so it is in place for the first notification.
    CurrentAccountListener(QObject* owner, std::function<void()> changed) : QObject(owner), m_changed(std::move(changed)) {
        OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    }
    // Calling an empty std::function throws, so the constructor must be given a callable one.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override { m_changed(); }

private:
    std::function<void()> m_changed;
};

// Asks whether a live account exists, not whether it is the current one: with both accounts open
// and the demo one selected, this is still true. After sign-out the login check alone makes it
// false.
bool holdsLiveAccount() {
    return OVRINUserManagerzqv::sharedManager().isLogin() && OVRINTradeAccountManagerzqv::shardManager().liveAccount() != nullptr;
}

} // namespace

// The app's root tabs with the trading side's hooks installed, as the shell starts them.
class TradeShellWiring : public TradeScreenSuite {
protected:
    // The order matters: the window comes from the base set-up, and the account manager is
    // configured before the root controller builds its tabs. The driver is made last, on the
    // window that now shows the root.
    void SetUp() override {
        TradeScreenSuite::SetUp();
        ovrin_configTradeAccountManager();
        root = std::make_shared<OVRINRootViewControllerzqv>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settleScreens();
    }
    // The window lets go of the root controller first, so the reset below drops the fixture's own
    // share while the window still exists. The base tear-down comes last.
    void TearDown() override {
        window->setRootViewController(nullptr);
        root.reset();
        TradeScreenSuite::TearDown();
    }
    // The Trade tab's stack, as its root page now sits in it.
    platform::NavigationController* tradeNav() const {
        // The page is looked up on each call, since the Trade tab's root changes with the session
        // and a kept pointer could outlive its page.
        platform::ViewController* page = root->rootPageAt(2);
        return page ? page->navigationController() : nullptr;
    }
    // Gives the class name from the Qt meta-object, or an empty string when the tab has no page,
    // so a poll on the name simply goes on while there is nothing to compare.
    QString tradeRootClass() const {
        platform::ViewController* page = root->rootPageAt(2);
        return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    }

    std::shared_ptr<OVRINRootViewControllerzqv> root;
};

// Takes the tab through the whole cycle: signed out, signed in without an account, demo account
// listed, signed out again. The page class and the market and network hooks are checked against
// the same manager state.
TEST_F(TradeShellWiring, TheTradeTabFollowsTheSessionAndTheUsableAccount) {
    EXPECT_EQ(tradeRootClass(), "OVRINTradeUnloginViewControllerzqv") << "signed out";
    signInTrader();
    // Waiting for the manager's timer shows that it has reacted to the sign-in. Without it, the
    // next check could pass on the page left over from the signed-out state.
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().hasTimer(); }));
    settleScreens();
    EXPECT_EQ(tradeRootClass(), "OVRINTradeUnloginViewControllerzqv") << "signed in without an account";
    EXPECT_FALSE(manager().hasAccount());

    openAccountOnServer(QStringLiteral("DEMO"));
    // The account was opened on the server, so the manager learns of it only from a list request.
    // Asking here avoids waiting for a later refresh.
    manager().ovrin_getMTAccountList();
    ASSERT_TRUE(testing_support::spinUntil([&] { return tradeRootClass() == "OVRINTradeViewControllerzqv"; }))
        << "the manager's account state replaces the page";
    EXPECT_TRUE(manager().hasAccount());
    EXPECT_EQ(manager().currentQuoteGroup(), "DEMO");
    EXPECT_TRUE(OVRINMarketHooks::isDemoAccountCurrent());
    EXPECT_EQ(OVRINNetworkHooks::currentAccountIdentifier(), manager().currentAccount()->accountId);

    session().logout();
    // The page may be swapped after logout() has returned, hence a wait and not a direct check.
    ASSERT_TRUE(testing_support::spinUntil([&] { return tradeRootClass() == "OVRINTradeUnloginViewControllerzqv"; }));
    EXPECT_FALSE(OVRINMarketHooks::isDemoAccountCurrent());
}

// The user waits on the Trade tab while the live account is under review; the reviewer's
// approval on the server turns the tab into the account page, with no other page visited.
TEST_F(TradeShellWiring, AnIdentityApprovedWhileTheUserStaysOnTheTradeTabTurnsTheTab) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    socket.connect();
    root->setSelectedIndex(2);
    settleScreens();
    // The account is tested for null before its review flag is read. The socket must also know
    // this user's id, because the approval further down is expected to arrive as a message for
    // that user.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return manager().liveAccount() && manager().liveAccount()->underReview && socket.tradeResultUserId() == userId;
    }, 10000));
    settleScreens();
    EXPECT_EQ(tradeRootClass(), "OVRINTradeUnloginViewControllerzqv") << "the live account is under review";
    // The server holds the user's subscription (a message for someone else is dropped by the app).
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // A result above zero is the sign that a subscriber is there. The message is sent again on
        // each poll until then; approving earlier could publish the real result before anyone
        // listens, and the tab would never turn.
        return sandbox().publishTradeResult(userId, {{"userId", "1"}, {"type", "SUCCESS"}}) > 0;
    }, 10000));
    // Counted after the waits and just before the approval, so that earlier list requests don't
    // count. If 3 were made so far, the check below needs at least 4.
    const qsizetype listsBefore = requestsTo("/trade/account/list").size();

    approveIdentity(userId);
    ASSERT_TRUE(testing_support::spinUntil([&] { return tradeRootClass() == "OVRINTradeViewControllerzqv"; }, 10000))
        << "the approval reaches the Trade tab while it is shown";
    EXPECT_GT(requestsTo("/trade/account/list").size(), listsBefore);
    EXPECT_TRUE(manager().hasAccount());
    // Compares the pointers, not the contents: the current account has to be the very object the
    // manager holds as its live account.
    EXPECT_EQ(manager().currentAccount(), manager().liveAccount());
    EXPECT_EQ(root->selectedIndex(), 2);
    settleScreens();
    render(QStringLiteral("trade-tab-after-approval.png"));
}

TEST_F(TradeShellWiring, TheSignedInMePageCarriesTheAccountPanel) {
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    root->ovrin_selectWithTabItemTag(OVRINRootViewControllerzqv::kTagMe);
    settleScreens();
    auto* me = qobject_cast<OVRINUserViewControllerzqv*>(root->rootPageAt(4));
    ASSERT_TRUE(me);
    auto* panel = qobject_cast<OVRINTradeAccountViewzqv*>(me->mtAccountView());
    ASSERT_TRUE(panel);
    // The demo card is checked for null first; otherwise an empty panel, with no content and no
    // card, would count as a match.
    ASSERT_TRUE(testing_support::spinUntil([&] { return panel->demoCard() && panel->contentView() == panel->demoCard(); }));
    EXPECT_TRUE(panel->isVisible());
    render(QStringLiteral("me_account_panel.png"));
}

// Follows one user from no account to a demo account, then to a live one and back, and checks at
// each stage what code outside the trading screens can read or be told.
TEST_F(TradeShellWiring, PagesOutsideTheTradingScreensSeeTheCurrentAccountAndItsChanges) {
    EXPECT_FALSE(manager().currentAccount()) << "signed out";
    const QString userId = signInTrader();
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const OVRINTradeAccountModelPtr demo = manager().currentAccount();
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->accountId, demoId);
    EXPECT_EQ(demo->accountType, "DEMO");
    EXPECT_FALSE(demo->underReview);
    EXPECT_FALSE(holdsLiveAccount()) << "a demo account only";

    auto owner = std::make_unique<QObject>();
    int changes = 0;
    // The counter is captured by reference, so it has to outlive the listener. It does: the owner
    // is reset before the test ends.
    new CurrentAccountListener(owner.get(), [&changes] { ++changes; });
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    manager().selectLive();
    // Both conditions are needed. A notification alone could concern another change, and the right
    // account alone would not show that the listener was told.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        const OVRINTradeAccountModelPtr current = manager().currentAccount();
        return changes > 0 && current && current->accountId == liveId;
    })) << "the switch reaches the listener";
    EXPECT_EQ(manager().currentAccount()->accountType, "LIVE");
    EXPECT_TRUE(holdsLiveAccount());

    // A listener that went with its owner hears nothing more.
    owner.reset();
    // Taken after the listener is gone, so any later increase would mean that a deleted listener
    // was still called.
    const int heard = changes;
    manager().selectDemo();
    // Synchronising and settling give a late notification time to arrive before the counter is
    // compared.
    syncManager();
    settle();
    EXPECT_EQ(manager().currentAccount()->accountId, demoId);
    EXPECT_EQ(changes, heard);
    EXPECT_TRUE(holdsLiveAccount()) << "whichever account is current";

    session().logout();
    EXPECT_FALSE(holdsLiveAccount()) << "signed out";
}

// Walks the whole opening flow by taps: leverage, agreements, success alert, close. The identity
// is approved beforehand, which is why closing the alert leads straight back to the Trade tab.
TEST_F(TradeShellWiring, ALiveAccountOpensThroughTheFlowFromTheTradeTab) {
    approveIdentity(signInTrader());
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().hasTimer(); }));
    root->setSelectedIndex(2);
    settleScreens();
    auto* unlogin = qobject_cast<OVRINTradeUnloginViewControllerzqv*>(root->rootPageAt(2));
    ASSERT_TRUE(unlogin);
    tap(unlogin->unloginView()->firstButton());
    OVRINOpenAccountFlowViewControllerzqv* flow = nullptr;
    // The flow page is looked up again on each poll, as it appears some time after the tap. Its
    // leverage view is required too, because the next taps go there.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        flow = qobject_cast<OVRINOpenAccountFlowViewControllerzqv*>(tradeNav()->topViewController());
        return flow && flow->leverageView();
    }, 10000));
    settleScreens();
    // Item 1 of section 0 is the second choice in the list. It is the one sent as leverage "20" in
    // the request and read back as the number 20 from the new account.
    tap(flow->leverageView()->collectionView()->cellForItem({0, 1}));
    tap(flow->leverageView()->nextButton());
    tap(flow->agreementsView()->acceptButton());
    OVRINOpenAccountFlowSuccessAlertzqv* alert = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        alert = tradetest::shownSheet<OVRINOpenAccountFlowSuccessAlertzqv>();
        return alert != nullptr;
    }, 10000));
    // The extra parentheses keep the preprocessor from splitting the braced object at its commas
    // and passing too many arguments to the macro.
    EXPECT_EQ(requestsTo("/trade/account/open").value(0), (QJsonObject{{"accountType", "LIVE"}, {"leverage", "20"}}));
    // The Trade tab takes the new account in as soon as the manager lists it.
    ASSERT_TRUE(testing_support::spinUntil([&] { return tradeRootClass() == "OVRINTradeViewControllerzqv"; }, 10000));
    ASSERT_TRUE(manager().liveAccount());
    EXPECT_EQ(manager().liveAccount()->leverage, 20);
    EXPECT_EQ(manager().currentAccount(), manager().liveAccount());
    testing_support::spinFor(50);
    render(QStringLiteral("opening-flow-from-trade-tab.png"));

    // Closed with the identity approved: back on the Trade tab, nothing more to do.
    tap(alert->closeButton());
    // Screens are settled inside the poll so that the pop can finish. One controller left on the
    // stack means that only the tab's root page remains.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return tradeNav()->viewControllers().size() == 1;
    }, 10000));
    EXPECT_EQ(tradetest::shownSheet<OVRINOpenAccountFlowSuccessAlertzqv>(), nullptr);
}

TEST_F(TradeShellWiring, TheSettingsListOpensTheTradeSettingsAndOnceTheLiveAccountIsUsableTheMt5Page) {
    using Row = OVRINSettingViewControllerzqv::Row;
    const QString userId = signInTrader();
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    root->ovrin_selectWithTabItemTag(OVRINRootViewControllerzqv::kTagMe);
    settleScreens();
    // This is the navigation controller that holds the Me tab, whereas rootPageAt(4) gives the
    // page inside it. Settings pages are pushed onto this stack.
    auto* nav = qobject_cast<platform::NavigationController*>(root->viewControllers()[4].get());
    ASSERT_TRUE(nav);
    // Pops to the root before opening, so each call gives a newly built settings page and pointers
    // from an earlier call must not be used again. It checks with EXPECT because ASSERT can't be
    // used in a function that returns a value; the caller tests the result for null.
    const auto openSettings = [&]() -> OVRINSettingViewControllerzqv* {
        nav->popToRootViewController(false);
        settleScreens();
        EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/setting"), nav->topViewController()));
        EXPECT_TRUE(testing_support::spinUntil(
            [&] { return qobject_cast<OVRINSettingViewControllerzqv*>(nav->topViewController()) != nullptr; }, 10000));
        settleScreens();
        return qobject_cast<OVRINSettingViewControllerzqv*>(nav->topViewController());
    };
    // Finds the row by kind, since its position shifts when the MT5 row appears. A missing kind
    // gives -1 and stops here; a kind at position 3 is tapped at IndexPath(0, 3). An ASSERT leaves
    // only this lambda, so the test itself goes on.
    const auto tapRow = [&](OVRINSettingViewControllerzqv* page, Row kind) {
        const int row = int(page->rowKinds().indexOf(kind));
        ASSERT_GE(row, 0);
        platform::TableView* table = page->view()->findChild<platform::TableView*>();
        ASSERT_TRUE(table);
        // The row is scrolled into view first, because the tap needs a cell that is on screen.
        table->scrollToRow(platform::IndexPath(0, row), platform::TableView::ScrollPosition::Middle, false);
        settleScreens();
        tap(table->cellForRow(platform::IndexPath(0, row)));
    };

    // A live account under review offers no MT5 row; the trade settings open from their row.
    OVRINSettingViewControllerzqv* settings = openSettings();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->rowKinds().contains(Row::MT5)) << "the live account is under review";
    tapRow(settings, Row::Trade);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qobject_cast<OVRINTradeSettingViewControllerzqv*>(nav->topViewController()) != nullptr; }, 10000));
    render(QStringLiteral("settings_trade_settings.png"));

    approveIdentity(userId);
    deposit(liveId, QStringLiteral("100"));
    // The approval and the deposit happen on the server; the manager has to be synchronised before
    // the settings page is built from its accounts.
    syncManager();
    ASSERT_TRUE(manager().liveAccount() && !manager().liveAccount()->underReview);
    settings = openSettings();
    ASSERT_TRUE(settings);
    const QList<Row> rows = settings->rowKinds();
    ASSERT_TRUE(rows.contains(Row::MT5));
    // With Notify at position 4, MT5 has to be at 5 and Version at 6.
    EXPECT_EQ(rows.indexOf(Row::MT5), rows.indexOf(Row::Notify) + 1) << "between the notification settings and the version";
    EXPECT_EQ(rows.indexOf(Row::Version), rows.indexOf(Row::MT5) + 1);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_MT5_Tips"))));
    render(QStringLiteral("settings_with_mt5.png"));
    tapRow(settings, Row::MT5);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return qobject_cast<QZRMT5ViewController*>(nav->topViewController()) != nullptr; }, 10000));
    render(QStringLiteral("settings_mt5_page.png"));
}
