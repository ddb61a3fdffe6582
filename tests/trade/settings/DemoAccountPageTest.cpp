// The demo account page against the local back end: the capital card, the expiry line
// with its extension, the action by e-mail and equity, and the fund reset through its
// alert.

#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/ProgressHUD.h"
#include "trade/screens/accountcards/OVRINTradeDemoAccountCardzqv.h"
#include "trade/screens/settings/OVRINDemoAccountManageViewController.h"
#include "trade/screens/settings/OVRINResetAssetsAlert.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"

#include <QDateTime>

namespace {

// The product, 86,400,000, still fits an int; multiples such as 14 * kDayMs are then worked out in
// 64 bits.
constexpr qint64 kDayMs = 24 * 3600 * 1000;

// Fixture for the demo account page. Its helpers change the account on the local back end first
// and then synchronise the manager, because the page takes the account from the manager.
class DemoAccountPage : public tradetest::TradeScreenSuite {
protected:
    void TearDown() override {
        // The alert group is shared, so sheets a test leaves open are deleted here, before the
        // base class takes down the rest.
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        TradeScreenSuite::TearDown();
    }
    // A user trading on a demo account only, registered by e-mail or by phone (no e-mail).
    QString demoTrader(bool withEmail) {
        // The kind of sign-up decides what the page offers: without an e-mail both of its buttons
        // lead to binding one.
        if (withEmail)
            signInNewUser(AccountKind::Email, newEmail());
        else
            signInNewUser(AccountKind::Phone, newPhone());
        // The account must exist on the server before the manager synchronises, and the manager
        // must know it before positions and capital are fetched. The returned id is what deposit
        // and setExpiry need.
        const QString demo = openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        refreshPositionsAndCapital();
        return demo;
    }
    // Moves the expiry to a distance from now, in milliseconds. The time travels as a double
    // because JSON numbers are doubles in Qt; present-day millisecond times are far below 2^53, so
    // nothing is rounded.
    static void setExpiry(const QString& accountId, qint64 fromNowMs) {
        sandbox().control("POST", "trade/account",
                          {{"accountId", accountId}, {"expireTime", double(platform::Clock::nowMs() + fromNowMs)}});
        syncManager();
    }
    std::shared_ptr<OVRINDemoAccountManageViewController> showPage() {
        auto page = show(std::make_shared<OVRINDemoAccountManageViewController>());
        settleScreens();
        return page;
    }
    // A missing row reads as empty text, so the comparison fails with a message instead of
    // crashing the run.
    static QString value(OVRINTitleValueNewViewzqv* row) { return row ? row->valueLabel()->text() : QString(); }
};

} // namespace

TEST_F(DemoAccountPage, TheCardFollowsTheCapitalAndTheExtendButtonShowsInTheLastFifteenDays) {
    const QString demo = demoTrader(true);
    auto page = showPage();
    EXPECT_EQ(page->title(), NSLocalizedString(QStringLiteral("Demo_Account_Manager")));
    EXPECT_EQ(value(page->equityView()), "100,000.00 USD");
    EXPECT_EQ(value(page->marginView()), "0.00 USD");
    EXPECT_EQ(value(page->marginLevelView()), "--") << "no margin in use: no level";
    // A new demo account runs 30 days: its date, and no button under it.
    ASSERT_NE(page->expiredLabel(), nullptr);
    // Compared with the text for the manager's own expiry, since the date depends on the day the
    // test runs.
    EXPECT_TRUE(page->expiredLabel()->text().contains(
        OVRINDemoAccountManageViewController::expiryDateText(manager().demoAccount()->expireTime)));
    EXPECT_EQ(page->expiryButton(), nullptr);
    EXPECT_EQ(page->actionButton()->currentTitle(), NSLocalizedString(QStringLiteral("Go_To_Trading")));

    // A day short of 15 days: the extension is offered; it pushes the date 30 days out and
    // the page shows the new date.
    setExpiry(demo, 14 * kDayMs);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->expiryButton() != nullptr; }));
    // Kept to tell the new date from the old one, as the label is there both before and after the
    // extension.
    const QString before = page->expiredLabel()->text();
    EXPECT_EQ(page->expiryButton()->currentTitle(), NSLocalizedString(QStringLiteral("Extend_Duration")));
    render("trade-demo-account-extend.png");
    tap(page->expiryButton());
    // The label is asked for again on each turn and may be null, because the page can rebuild its
    // header while the answer comes in.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->expiredLabel() && page->expiredLabel()->text() != before; },
                                           10000));
    // One tap must send one request; a second would mean that the extension was asked for twice.
    EXPECT_EQ(requestsTo("/trade/account/expireTime/demo/reset").size(), 1);
    EXPECT_EQ(page->expiryButton(), nullptr);
    EXPECT_TRUE(page->expiredLabel()->text().contains(
        OVRINDemoAccountManageViewController::expiryDateText(manager().demoAccount()->expireTime)));

    // The card follows each capital broadcast: a withdrawal shows after the next fetch.
    deposit(demo, QStringLiteral("-60000"));
    refreshPositionsAndCapital();
    // 100,000 less the 60,000 taken out above.
    EXPECT_EQ(value(page->equityView()), "40,000.00 USD");
}

TEST_F(DemoAccountPage, ARefusedExtensionIsToldWhereverItWasAsked) {
    const QString demo = demoTrader(true);
    setExpiry(demo, 14 * kDayMs);
    const QString refusal = QStringLiteral("Extensions are paused");
    // Answers the extension request with a body of the test's own, so that the exact message to
    // look for on screen is known.
    const QJsonObject fault{{"action", "body"},
                            {"path", "/trade/account/expireTime/demo/reset"},
                            {"body", QStringLiteral("{\"code\":1301,\"msg\":\"%1\"}").arg(refusal)}};
    // Looks for a HUD that is both visible and carries the refusal; one that is hidden or shows
    // other text does not count.
    const auto toldOnScreen = [&] {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (platform::WidgetFinder::isShown(hud) && hud->label()->text() == refusal)
                return true;
        return false;
    };
    // On the demo account page.
    auto page = showPage();
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->expiryButton() != nullptr; }));
    ASSERT_TRUE(sandbox().addHttpFault(fault));
    tap(page->expiryButton());
    EXPECT_TRUE(testing_support::spinUntil(toldOnScreen));
    // The refused request leaves the expiry 14 days away, still inside the last fifteen days.
    EXPECT_NE(page->expiryButton(), nullptr) << "the offer stays";

    // From the account switcher, through the manager.
    ASSERT_TRUE(sandbox().clearHttpFaults());
    ASSERT_TRUE(sandbox().addHttpFault(fault));
    // A plain page on top, so that the second request goes through the manager without the demo
    // page's button.
    show(std::make_shared<platform::ViewController>());
    manager().ovrin_extendDemoAccountTime();
    EXPECT_TRUE(testing_support::spinUntil(toldOnScreen));
    ASSERT_TRUE(sandbox().clearHttpFaults());
}

TEST_F(DemoAccountPage, LowEquityIsResetThroughTheAlertWithTheHistoryChoice) {
    const QString demo = demoTrader(true);
    // Brings the equity down to 40,000, at which the action button offers the reset; at the full
    // 100,000 it leads to trading.
    deposit(demo, QStringLiteral("-60000"));
    refreshPositionsAndCapital();
    auto page = showPage();
    ASSERT_EQ(page->actionButton()->currentTitle(), NSLocalizedString(QStringLiteral("Reset_Funds")));
    render("trade-demo-account.png");

    // Cancel sends nothing.
    tap(page->actionButton());
    auto* alert = window->findChild<OVRINResetAssetsAlert*>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->width(), 315);
    // Discarding the history is the choice already made when the alert opens.
    EXPECT_TRUE(alert->notSaveButton()->isSelected());
    EXPECT_FALSE(alert->saveButton()->isSelected());
    render("trade-demo-reset-alert.png");
    tap(alert->cancelButton());
    // Waits for the alert to be destroyed, otherwise the search after the next tap could find this
    // one.
    ASSERT_TRUE(testing_support::spinUntil([&] { return window->findChild<OVRINResetAssetsAlert*>() == nullptr; }));
    EXPECT_TRUE(requestsTo("/trade/account/capital/demo/reset").isEmpty());

    // Keep, don't keep, keep: the history is kept; the funds come back and the page
    // leads to trading.
    tap(page->actionButton());
    // Looked up again, because the pointer from the first round refers to an alert that no longer
    // exists.
    alert = window->findChild<OVRINResetAssetsAlert*>();
    ASSERT_NE(alert, nullptr);
    tap(alert->saveButton());
    tap(alert->notSaveButton());
    tap(alert->saveButton());
    // A second tap on the chosen option must leave it chosen: the two buttons act as a choice, not
    // as toggles.
    tap(alert->saveButton());
    EXPECT_TRUE(alert->saveButton()->isSelected());
    EXPECT_FALSE(alert->notSaveButton()->isSelected());
    tap(alert->resetButton());
    // The title goes back to trading once the restored equity has reached the page, so this wait
    // covers both the reset and the capital that follows it.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return page->actionButton()->currentTitle() == NSLocalizedString(QStringLiteral("Go_To_Trading")); }, 10000));
    const QList<QJsonObject> reset = requestsTo("/trade/account/capital/demo/reset");
    ASSERT_EQ(reset.size(), 1);
    // Read through a variant, which accepts a boolean as well as the text "true"; the JSON value's
    // own toBool would give false for text.
    EXPECT_TRUE(reset.first().value("remainHistoryTrade").toVariant().toBool());
    EXPECT_EQ(reset.first().value("accountId").toString(), demo);
    EXPECT_EQ(value(page->equityView()), "100,000.00 USD");
}

TEST_F(DemoAccountPage, WithoutAnEMailBothButtonsBindOne) {
    demoTrader(false);
    auto page = showPage();
    // Shown although a new account has 30 days left: without an e-mail the button does not wait
    // for the last fifteen days.
    ASSERT_NE(page->expiryButton(), nullptr);
    EXPECT_EQ(page->expiryButton()->currentTitle(), NSLocalizedString(QStringLiteral("Bind_Email")));
    EXPECT_EQ(page->actionButton()->currentTitle(), NSLocalizedString(QStringLiteral("Bind_Email")));
    tap(page->actionButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() == "OVRINBindMobileOrEmailViewControllerzqv"; }));
    // Back to the page before the second button is tried; with the binding page still on top, the
    // next wait would pass at once.
    nav->popViewController(false);
    settleScreens();
    tap(page->expiryButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() == "OVRINBindMobileOrEmailViewControllerzqv"; }));
}

TEST_F(DemoAccountPage, ALiveAccountHidesTheExpiryAndTheDateHasItsOrdinal) {
    signInNewUser(AccountKind::Email, newEmail());
    // The demo account is opened too, so the missing expiry line comes from the live account and
    // not from the lack of a demo one.
    openAccountOnServer(QStringLiteral("DEMO"));
    // The identity is approved before the live account is opened.
    approveIdentity(session().user()->userId);
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    auto page = showPage();
    EXPECT_EQ(page->expiredLabel(), nullptr);
    EXPECT_EQ(page->expiryButton(), nullptr);
    ASSERT_NE(page->actionButton(), nullptr);

    // Covers the endings st, nd and rd, the exceptions 11 to 13 that take th, and their return
    // from 21 on. March has the 31st needed for the last case.
    const std::pair<int, const char*> days[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}, {12, "12th"},
                                                {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
    for (const auto& [day, text] : days) {
        // Noon local time keeps the moment twelve hours away from either end of the day.
        const QDateTime date(QDate(2025, 3, day), QTime(12, 0));
        EXPECT_EQ(OVRINDemoAccountManageViewController::expiryDateText(double(date.toMSecsSinceEpoch())),
                  QStringLiteral("%1 Mar 2025").arg(QLatin1String(text)));
    }
}

TEST_F(DemoAccountPage, TheDemoCardsSettingsButtonOpensThePageWhichRebuildsOnAnAccountChange) {
    demoTrader(true);
    show(std::make_shared<platform::ViewController>());
    auto* demoCard = OVRINTradeBaseAccountCardzqv::make<OVRINTradeDemoAccountCardzqv>();
    // The card is made without being placed in the window, so the test owns it and must delete it.
    std::unique_ptr<QWidget> owner(demoCard);
    auto* settings = demoCard->findChild<platform::Button*>(QStringLiteral("settingButton"));
    ASSERT_NE(settings, nullptr);
    // Sent straight to the button, since a card outside the window cannot be reached by a tap at a
    // position.
    settings->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(testing_support::spinUntil([&] { return topPageClass() == "OVRINDemoAccountManageViewController"; }));
    auto* page = qobject_cast<OVRINDemoAccountManageViewController*>(nav->topViewController());
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    settleScreens();
    // A QPointer becomes null when the old header is deleted. The comparison below then asks for a
    // header that exists, and cannot be misled by a new one at the same address.
    QPointer<QWidget> header = page->tableView()->tableHeaderView();
    syncManager();
    settleScreens();
    EXPECT_NE(page->tableView()->tableHeaderView(), header.data());
    EXPECT_EQ(value(page->equityView()), "100,000.00 USD");
}

