/*
 * Checks the account cards: which card the host view picks for the account state, the expiry
 * notice above it, the figures on the demo and live cards, the cash bonus alert and the lock
 * overlays. Most tests put accounts straight into the manager and call the listener methods by
 * hand, so no server is involved; two sign in and use the sandbox's ledger. The clock is frozen at
 * a fixed moment, which makes the expiry texts depend only on the offsets a test chooses. The
 * amount-hiding switch is shared state: changing it alters cards that already exist.
 */
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/deductalert/OVRINDrawRewardDeductAlertzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/TradeAmountSecurity.h"
#include "trade/screens/accountcards/DemoExpiryText.h"
#include "trade/screens/accountcards/OVRINDemoAccountLockedView.h"
#include "trade/screens/accountcards/OVRINTradeAccountViewzqv.h"
#include "trade/screens/accountcards/OVRINTradeNoneAccountCardzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using tradetest::TradeScreenSuite;

namespace {

// The frozen present in milliseconds since the epoch; expiry times are given as offsets from it.
constexpr qint64 kCardsNow = 1'800'000'000'000;
// A double, so that fractions of a day such as 14.9 can be written directly.
constexpr double kDayMs = 86'400'000;
constexpr int kStatusBarRoom = 50;

// Builds an account without a server. An expireTime of 0 stands for a server that sent no expiry.
OVRINTradeAccountModelPtr cardAccount(const QString& id, const QString& type, double expireTime = 0) {
    auto made = std::make_shared<OVRINTradeAccountModelzqv>();
    made->accountId = id;
    made->accountType = type;
    made->expireTime = expireTime;
    return made;
}

// Amounts are strings in the server's form, unformatted, so the cards' own formatting is under
// test. Without a cashBonus argument the balance is empty, which hides the bonus column.
OVRINTradeCapitalModelPtr cardCapital(const QString& equity, const QString& profit, const QString& level,
                                      const QString& cashBonus = {}) {
    auto capital = std::make_shared<OVRINTradeCapitalModelzqv>();
    capital->equity = equity;
    capital->floatProfitLoss = profit;
    capital->marginLevel = level;
    capital->cashBonusBalance = cashBonus;
    capital->cashBonusUseRuleTips = QStringLiteral("Profits made with the bonus can be withdrawn.");
    capital->cashBonusDescContent = QStringLiteral("A cash bonus is credited by promotions.");
    return capital;
}

// Stands for the in-app web page: keeps the address it was opened with.
class CardsBrowserStandIn : public platform::ViewController {
    Q_OBJECT
public:
    // Filled in by the router through the field declared below, so a test can read which address a
    // tap led to.
    QString url;
    OVRIN_ROUTE_PARAMETERS(CardsBrowserStandIn, OVRIN_FIELD(url))
};

} // namespace

class AccountCards : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        // Frozen for each test anew, so a test that advances the clock does not shift the next
        // one's start.
        platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(kCardsNow, Qt::UTC));
    }
    // Shows the view at the top of a plain dark page.
    void showAtTop(QWidget* view) {
        auto page = std::make_shared<platform::ViewController>();
        page->setPrefersNavigationBarHidden(true);
        show(page);
        page->view()->setBackgroundColor(Qt::white);
        // The view places itself at its holder's origin: the holder keeps it under the status bar.
        auto* holder = new platform::View(page->view());
        // The size comes from the page's view, so the page has to be shown before the holder is
        // laid out.
        holder->setGeometry(0, kStatusBarRoom, page->view()->width(), page->view()->height() - kStatusBarRoom);
        holder->show();
        view->setParent(holder);
        view->move(0, 0);
        // Qt hides a widget when it gets a new parent, so it has to be shown again after
        // setParent.
        view->show();
        settleScreens();
    }
};

TEST_F(AccountCards, TheHostShowsOneCardForTheAccountStateAndReusesTheKeptOnes) {
    int rebuilds = 0;
    OVRINTradeAccountViewzqv host(nullptr);
    // Set after construction, so the first build of the empty card is not counted.
    host.setOnStatusStyleChangeBlock([&rebuilds](OVRINTradeAccountViewzqv*) { ++rebuilds; });
    ASSERT_TRUE(qobject_cast<OVRINTradeNoneAccountCardzqv*>(host.contentView()));
    EXPECT_EQ(host.height(), 221) << "140 - 15 + 42 + 15 + 24 + 15";

    manager().setAccountList({cardAccount("d", "DEMO"), cardAccount("l", "LIVE")});
    // The test tells the host itself that the accounts changed; with a demo and a live account,
    // the live one is taken as current.
    host.ovrin_onMTAccountManagerOpenAccountStatusChanged();
    EXPECT_EQ(host.style(), OVRINTradeAccountStatus::LiveCurrent);
    OVRINTradeLiveAccountCardzqv* live = host.liveCard();
    ASSERT_TRUE(live);
    EXPECT_EQ(host.contentView(), live);
    EXPECT_EQ(rebuilds, 1);

    host.ovrin_onMTAccountManagerOpenUserInfoChanged();
    // The count stays at 1 because neither the account status nor the identity status differs from
    // what the host already shows.
    EXPECT_EQ(rebuilds, 1) << "the same state rebuilds nothing";
    host.setStyle(OVRINTradeAccountStatus::DemoCurrent, host.openInfoStyle());
    ASSERT_TRUE(host.demoCard());
    EXPECT_EQ(host.contentView(), host.demoCard());
    // The parts add up to 243, the height that the notice test below uses as its base.
    EXPECT_EQ(host.height(), 243) << "15 + 154 + 16 + 42 + 16";
    host.setStyle(OVRINTradeAccountStatus::LiveCurrent, host.openInfoStyle());
    EXPECT_EQ(host.contentView(), live) << "switching back reuses the first card";
    host.setStyle(OVRINTradeAccountStatus::LiveCurrent, OVRINOpenInfoStatus::Approved);
    // Counted from the start: live card 1, demo card 2, back to live 3, and now the identity
    // status alone 4. Reusing a kept card still counts as a rebuild of the host.
    EXPECT_EQ(rebuilds, 4) << "a change of the identity check alone rebuilds";
}

// Above 48 hours the text counts whole days, rounded down; from 48 hours down it counts hours; at
// zero or below it says expired. From fifteen days up there is no text at all.
TEST_F(AccountCards, TheExpiryNoticeCountsDownAndOnlyForADemoOnlyUser) {
    struct Case {
        double remainingMs;
        QString shortText;
    };
    // Builds the expected text from the same localised string as the app, so the test holds in
    // whatever language is loaded.
    const auto days = [](int n) { return NSLocalizedString("Demo_Account_Expire_In_Days_Short").replace("%@", QString::number(n)); };
    const auto hours = [](int n) { return NSLocalizedString("Demo_Account_Expire_In_Hours_Short").replace("%@", QString::number(n)); };
    // The cases sit on the edges: exactly 15 days gives nothing while 14.9 gives 14, one second
    // over two days still reads 2 days while exactly two days reads 48 hours, and half an hour
    // reads 1 hour rather than 0.
    const Case cases[] = {
        {15 * kDayMs, {}},           {14.9 * kDayMs, days(14)}, {2 * kDayMs + 1000, days(2)}, {2 * kDayMs, hours(48)},
        {30 * 60'000, hours(1)},     {0, NSLocalizedString("Demo_Account_Expired")},
        {-kDayMs, NSLocalizedString("Demo_Account_Expired")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remainingMs);
        // The true asks for the short form used on the card; the expiry sheet asks for the long
        // one with false.
        EXPECT_EQ(demo_expiry::expiryText(double(kCardsNow) + c.remainingMs, true), c.shortText);
    }

    manager().setAccountList({cardAccount("d", "DEMO", 0)});
    // A fresh host is built for each list, because it takes the accounts from the manager while it
    // is constructed.
    EXPECT_FALSE(OVRINTradeAccountViewzqv(nullptr).noticeLabel()) << "no expiry sent, no notice";
    manager().setAccountList({cardAccount("d", "DEMO", double(kCardsNow) + 3.5 * kDayMs), cardAccount("l", "LIVE")});
    EXPECT_FALSE(OVRINTradeAccountViewzqv(nullptr).noticeLabel()) << "with a live account, no notice";

    manager().setAccountList({cardAccount("d", "DEMO", double(kCardsNow) + 3.5 * kDayMs)});
    OVRINTradeAccountViewzqv host(nullptr);
    ASSERT_TRUE(host.noticeLabel());
    EXPECT_EQ(host.noticeLabel()->text(), days(3));
    // The notice adds its 28 to the demo card's 243.
    EXPECT_EQ(host.height(), 28 + 243);
    platform::Clock::advance(qint64(kDayMs));
    // Moving the clock alone is not relied on to change the label; the refresh reads the time
    // again. From 3.5 days, one day on leaves 2.5, which rounds down to 2.
    host.refreshNotice();
    EXPECT_EQ(host.noticeLabel()->text(), days(2)) << "the count stays current";
    platform::Clock::advance(qint64(kDayMs));
    host.refreshNotice();
    // 1.5 days are left, which is under 48 hours, so the text changes from days to 36 hours.
    EXPECT_EQ(host.noticeLabel()->text(), hours(36));
    platform::Clock::advance(qint64(2 * kDayMs));
    host.refreshNotice();
    // Two more days put the expiry half a day into the past.
    EXPECT_EQ(host.noticeLabel()->text(), NSLocalizedString("Demo_Account_Expired"));
}

TEST_F(AccountCards, TheDemoCardFollowsTheCapitalTheEyeAndTheAccounts) {
    manager().setAccountList({cardAccount("d", "DEMO")});
    // Stored before the card is built, because the card takes its first hidden state from the
    // defaults.
    platform::UserDefaults::standard().set(kAmountSecurityKey, true);
    auto* demo = OVRINTradeBaseAccountCardzqv::make<OVRINTradeDemoAccountCardzqv>();
    // The card has no parent widget, so the test owns it and must delete it.
    std::unique_ptr<QWidget> owner(demo);
    EXPECT_TRUE(demo->eyeButton()->isSelected()) << "built hidden";
    EXPECT_EQ(demo->totalEquityLabel()->text(), kMaskedAmount);
    // The accessors give the figure even while the label shows the mask, so hiding affects the
    // display and not the stored value.
    EXPECT_EQ(demo->equity(), "0.00 USD") << "no capital yet: zero";
    EXPECT_EQ(demo->level(), "--") << "no margin in use: no level";
    demo->ovrin_onMTAccountManagerCapitalChanged(cardCapital("1234.5", "-7.25", "523.4"));
    EXPECT_EQ(demo->totalEquityLabel()->text(), kMaskedAmount) << "stored, not shown, while hidden";
    // No method of the card is called here: it hears of the switch itself and writes the stored
    // capital into its labels.
    amount_security::setHidden(false);
    // The same capital as before, now formatted: 1234.5 gains its thousands separator, a second
    // decimal and the currency.
    EXPECT_EQ(demo->totalEquityLabel()->text(), "1,234.50 USD");
    EXPECT_EQ(demo->profitView()->valueLabel()->text(), "-7.25 USD");
    EXPECT_EQ(demo->levelView()->valueLabel()->text(), "523.40%") << "two decimals";
    EXPECT_EQ(demo->openLiveButton()->currentTitle(), NSLocalizedString("AccountList_OpenLiveTitle"));

    manager().setAccountList({cardAccount("d", "DEMO"), cardAccount("l", "LIVE")});
    // With both accounts present the live one would be current, so the stored choice has to name
    // the demo account before the card is told.
    platform::UserDefaults::standard().set(kAccountSwitchStatusKey, qint64(OVRINAccountSwitchChoice::Demo));
    demo->ovrin_onMTAccountManagerCurrentAccountChanged();
    EXPECT_EQ(demo->openLiveButton()->currentTitle(), NSLocalizedString("Switch_To_Live_Account"));
    demo->openLiveButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent) << "the wide button switches to live";

    // A second card that is never touched, to show that the eye button of one card reaches the
    // others.
    auto* other = OVRINTradeBaseAccountCardzqv::make<OVRINTradeDemoAccountCardzqv>();
    std::unique_ptr<QWidget> otherOwner(other);
    demo->eyeButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(other->totalEquityLabel()->text(), kMaskedAmount) << "every card hides together";
    EXPECT_TRUE(amount_security::isHidden());
}

TEST_F(AccountCards, TheLiveCardsCashBonusColumnShowsOnlyForABalance) {
    manager().setAccountList({cardAccount("l", "LIVE")});
    auto* live = OVRINTradeBaseAccountCardzqv::make<OVRINTradeLiveAccountCardzqv>();
    std::unique_ptr<QWidget> owner(live);
    // The column widths below are worked out from the screen's shorter side, so the card needs
    // exactly that width.
    live->resize(int(qj_shorterSide()), live->sizeHint().height());
    EXPECT_EQ(live->titleView()->text(), "LIVE");
    EXPECT_TRUE(live->openLiveButton()->isHidden());
    EXPECT_TRUE(live->settingButton()->isHidden());
    // Before a capital arrives the column stays visible with a dash; only a known balance that is
    // zero or empty takes it away.
    EXPECT_FALSE(live->cashBonusView()->isHidden()) << "waits with its placeholder";
    EXPECT_EQ(live->cashBonusView()->valueLabel()->text(), "--");

    const double w = qj_shorterSide();
    struct Case {
        QString balance;
        bool shown;
        QString value;
    };
    // Both spellings of zero and an empty string hide the column, so the balance is compared as a
    // number. The two last cases check showing it again after it was hidden and updating it while
    // shown; the final 4 is what the masking check after the loop expects.
    const Case cases[] = {{"12.5", true, "12.50 USD"}, {"0", false, ""}, {"0.00", false, ""}, {"", false, ""},
                          {"3", true, "3.00 USD"},     {"4", true, "4.00 USD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance.toStdString());
        live->ovrin_onMTAccountManagerCapitalChanged(cardCapital("100", "1", "0", c.balance));
        // The columns get new widths only in a layout pass, so without this the widths of the
        // previous case would be read.
        live->layoutIfNeeded();
        EXPECT_EQ(!live->cashBonusView()->isHidden(), c.shown);
        // Three columns share the width less 100, two share it less 85. On a side of 375 that is
        // 91.67, rounded to 92, against 145.
        EXPECT_EQ(live->profitView()->width(), qRound(c.shown ? (w - 100) / 3 : (w - 85) / 2));
        // The alignment also carries vertical flags, so only the horizontal part is compared.
        // Titles stand left in three columns and centred in two.
        EXPECT_EQ(live->profitView()->titleLabel()->textAlignment() & Qt::AlignHorizontal_Mask,
                  c.shown ? Qt::AlignLeft : Qt::AlignHCenter);
        if (c.shown) {
            EXPECT_EQ(live->cashBonusView()->valueLabel()->text(), c.value);
        }
    }
    amount_security::setHidden(true);
    EXPECT_EQ(live->cashBonusView()->valueLabel()->text(), kMaskedAmount);
    amount_security::setHidden(false);
    // Unhiding brings back the last balance without a new capital being sent.
    EXPECT_EQ(live->cashBonusView()->valueLabel()->text(), "4.00 USD");
}

TEST_F(AccountCards, ALiveCardBuiltAfterTheCapitalShowsItsBalanceAtOnce) {
    const QString userId = signInTrader();
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    refreshPositionsAndCapital();
    ASSERT_TRUE(manager().capitalModel());
    // Changed in the manager's own model and announced to nobody: the card can show 25 only by
    // reading the capital while it is built.
    manager().capitalModel()->cashBonusBalance = QStringLiteral("25");
    OVRINTradeAccountViewzqv host(nullptr);
    ASSERT_TRUE(host.liveCard());
    EXPECT_FALSE(host.liveCard()->cashBonusView()->isHidden());
    EXPECT_EQ(host.liveCard()->cashBonusView()->valueLabel()->text(), "25.00 USD");
    Q_UNUSED(liveId);
}

TEST_F(AccountCards, RendersOfTheCardsAndTheCashBonusRules) {
    manager().setAccountList({cardAccount("d", "DEMO", double(kCardsNow) + 4.2 * kDayMs)});
    // One host goes through all three states, so the pictures also cover changing the card while
    // it is on screen.
    auto* host = new OVRINTradeAccountViewzqv(nullptr);
    host->demoCard()->ovrin_onMTAccountManagerCapitalChanged(cardCapital("100012.35", "12.35", "4270.11"));
    showAtTop(host);
    // 4.2 days are left, rounded down to 4.
    EXPECT_TRUE(showsText(NSLocalizedString("Demo_Account_Expire_In_Days_Short").replace("%@", "4")));
    render(QStringLiteral("account_card_demo.png"));

    manager().setAccountList({});
    host->ovrin_onMTAccountManagerOpenAccountStatusChanged();
    settleScreens();
    EXPECT_TRUE(showsText(NSLocalizedString("AccountList_OpenDemoTitle")));
    render(QStringLiteral("account_card_none.png"));

    manager().setAccountList({cardAccount("l", "LIVE")});
    host->ovrin_onMTAccountManagerOpenAccountStatusChanged();
    // The live card exists only after the status change above, so its capital is handed over
    // afterwards.
    host->liveCard()->ovrin_onMTAccountManagerCapitalChanged(cardCapital("5230.8", "-19.2", "812.5", "50"));
    settleScreens();
    EXPECT_TRUE(showsText("50.00 USD"));
    render(QStringLiteral("account_card_live.png"));
    // The host sits in the page's holder; Qt takes it out of its parent when the event loop
    // deletes it, so it is not deleted twice.
    host->deleteLater();
}

TEST_F(AccountCards, TheCashBonusRulesOpenAndCloseTheirExplanation) {
    auto* alert = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        QStringLiteral("Profits made with the bonus can be withdrawn."), QStringLiteral("A cash bonus is credited by promotions."),
        QStringLiteral("Cash bonus rules"), {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString("Btn_IKnow"), 1)});
    EXPECT_EQ(alert->width(), int(qj_shorterSide()) - 70);
    alert->layoutIfNeeded();
    ASSERT_EQ(alert->actionButtons().size(), 1);
    // The explanation starts folded: the view exists but takes no height.
    EXPECT_EQ(alert->contentView()->height(), 0);
    // The folded height is kept so that closing again can be checked to give back exactly the same
    // size.
    const int closed = alert->height();
    alert->toggleReason();
    // Heights are settled in the layout pass, so each toggle is followed by one before anything is
    // measured.
    alert->layoutIfNeeded();
    EXPECT_TRUE(alert->isOpen());
    EXPECT_EQ(alert->contentView()->height(), int(alert->contentViewHeight()));
    EXPECT_GT(alert->height(), closed);
    alert->toggleReason();
    alert->layoutIfNeeded();
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(alert->contentView()->height(), 0);
    EXPECT_EQ(alert->height(), closed);
    // The alert was never shown or given a parent, so the test deletes it.
    delete alert;

    int second = 0;
    auto* pair = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        QStringLiteral("t"), QString(), QStringLiteral("r"),
        {OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Later"), 0),
         OVRINAlertActionzqv::actionWithTitle(QStringLiteral("Deposit"), 1, [&second] { ++second; })});
    // The buttons have no useful position until they are laid out; equal y values mean one row,
    // different ones a stack.
    pair->layoutIfNeeded();
    ASSERT_EQ(pair->actionButtons().size(), 2);
    EXPECT_EQ(pair->actionButtons()[0]->y(), pair->actionButtons()[1]->y()) << "two short titles side by side";
    delete pair;
    auto* stacked = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        QStringLiteral("t"), QString(), QStringLiteral("r"),
        {OVRINAlertActionzqv::actionWithTitle(QStringLiteral("A"), 0),
         OVRINAlertActionzqv::actionWithTitle(QStringLiteral("A title far too long to stand beside another one"), 0)});
    stacked->layoutIfNeeded();
    EXPECT_LT(stacked->actionButtons()[0]->y(), stacked->actionButtons()[1]->y()) << "a long title stacks them";
    delete stacked;
}

TEST_F(AccountCards, TheLockOverlaysSizeThemselvesAndLeadToTheLiveAccount) {
    OVRINDemoAccountLockedView blurred;
    blurred.layoutIfNeeded();
    EXPECT_EQ(blurred.width(), int(qj_shorterSide()));
    // The title's height depends on the font, so it is read from the label while the other parts
    // are fixed numbers.
    EXPECT_EQ(blurred.height(), 232 + 8 + blurred.titleLabel()->height() + 15 + 42 + 55);
    EXPECT_TRUE(blurred.effectView());
    OVRINDemoAccountLockedViewOnLive white;
    EXPECT_FALSE(white.effectView());
    // Only a lower bound: the fixed parts alone make 145, and the title comes on top of that.
    EXPECT_GT(white.height(), 20 + 60 + 8 + 15 + 42 - 1);

    showAtTop(new OVRINDemoAccountLockedView);
    render(QStringLiteral("demo_locked_overlay.png"));
    // No trader signed in during this test, so the action has to go to sign-in instead of to an
    // account.
    tap(finder().findByName(QStringLiteral("lockAction")));
    EXPECT_TRUE(testing_support::spinUntil([] {
        platform::ViewController* current = CommonKit::currentViewController();
        return current && QString::fromLatin1(current->metaObject()->className()) == "OVRINLoginViewControllerzqv";
    })) << "signed out, the button leads to sign-in";
}

// The info icon of the demo card's pill opens the demo account's rules page.
TEST_F(AccountCards, TheDemoCardsPillIconOpensTheDemoRulesPage) {
    OVRINRouterzqv::registerClass<CardsBrowserStandIn>(QStringLiteral("OVRINWebViewControllerzqv"));
    manager().setAccountList({cardAccount("d", "DEMO")});
    auto* demo = OVRINTradeBaseAccountCardzqv::make<OVRINTradeDemoAccountCardzqv>();
    showAtTop(demo);
    tap(demo->titleImageView());
    settleScreens();
    auto* rules = qobject_cast<CardsBrowserStandIn*>(nav->topViewController());
    ASSERT_NE(rules, nullptr) << "no page opened";
    EXPECT_EQ(rules->url, OVRINH5Url::ovrin_demoUrl());
    // The comparison above would still hold if the address itself changed; this pins its ending.
    EXPECT_TRUE(rules->url.endsWith("/tutorial/#/dome-rules"));
}

#include "AccountCardsTest.moc"

TEST_F(AccountCards, TheLiveCardOfAnAccountInReviewShowsTheLedgersEquityAndFollowsADeposit) {
    const QString userId = signInTrader();
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    // The identity is not approved yet: the account takes deposits but no trades.
    syncManager();
    // Under review the account exists for the manager but does not count as one to trade with, so
    // hasAccount is false while liveAccount is set.
    ASSERT_TRUE(manager().liveAccount());
    ASSERT_TRUE(manager().liveAccount()->underReview);
    ASSERT_FALSE(manager().hasAccount());
    OVRINTradeAccountViewzqv host(nullptr);
    showAtTop(&host);
    ASSERT_TRUE(host.liveCard());
    // Reads the expected equity from the sandbox's ledger rather than from the app, then formats
    // it as the card does. An account that is not found gives an empty string, which the waits
    // below never match on a card showing an amount.
    const auto ledgerEquity = [&] {
        for (const QJsonValue& entry : sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
            if (entry.toObject().value(QStringLiteral("accountId")).toString() == liveId)
                return OVRINQuotationUtilzqv::currencyString(
                    entry.toObject().value(QStringLiteral("capital")).toObject().value(QStringLiteral("equity")).toString());
        return QString();
    };
    const QString opening = ledgerEquity();
    // The card writes 0.00 USD when it has no capital, so a zero opening equity would let the wait
    // below pass before anything arrived.
    ASSERT_NE(opening, QStringLiteral("0.00 USD"));
    // What the Me page asks for each time it shows.
    syncManager();
    EXPECT_TRUE(testing_support::spinUntil([&] { return host.liveCard()->totalEquityLabel()->text() == opening; }, 10000))
        << host.liveCard()->totalEquityLabel()->text().toStdString();

    deposit(liveId, QStringLiteral("150"));
    const QString deposited = ledgerEquity();
    // Without a difference the second wait would be met by the old text.
    ASSERT_NE(deposited, opening);
    syncManager();
    EXPECT_TRUE(testing_support::spinUntil([&] { return host.liveCard()->totalEquityLabel()->text() == deposited; }, 10000))
        << host.liveCard()->totalEquityLabel()->text().toStdString();
    render(QStringLiteral("live_card_in_review.png"));
    // The account still opens no trading.
    EXPECT_FALSE(manager().hasAccount());
    EXPECT_TRUE(manager().positionArray().isEmpty());
    // The host lives on the stack but became a child of the page's holder; taking it out keeps the
    // holder from deleting it.
    host.setParent(nullptr);
}
