#include "shell/OVRINRootViewControllerzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/core/account/TradeAmountSecurity.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "trade/screens/position/PositionTexts.h"
#include "trade/screens/tab/OVRINDemoLiveToggleAccountNormalCell.h"
#include "trade/screens/tab/OVRINDemoLiveToggleAccountView.h"
#include "trade/screens/tab/OVRINDemoLiveToggleView.h"
#include "trade/screens/tab/OVRINTradeCapitalCardzqv.h"
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/pager/CategoryDotTitleView.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "platform/ui/view/Button.h"

using tradetest::ManagerCallRecorder;
using tradetest::marketTick;
using tradetest::TradeScreenSuite;

// A trader with a demo account holding two positions.
class TradeTab : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        userId = signInTrader();
        demoId = openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
        setBid(QStringLiteral("XAUUSD"), QStringLiteral("2300.00"));
        openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("2"));
        openPosition(QStringLiteral("XAUUSD"), 1, QStringLiteral("0.5"));
        refreshPositionsAndCapital();
    }
    // The tag shows on the first current-account call unless the user holds only a live
    // account.
    std::shared_ptr<OVRINTradeViewControllerzqv> showTab(bool tagShown = true) {
        ManagerCallRecorder recorder;
        auto page = show(std::make_shared<OVRINTradeViewControllerzqv>());
        EXPECT_TRUE(testing_support::spinUntil([&] { return recorder.count("current") > 0; }));
        settleScreens();
        EXPECT_TRUE(page->toggleView());
        EXPECT_EQ(page->toggleView()->isHidden(), !tagShown);
        settleScreens();
        return page;
    }
    // Whether a position card of the symbol is on screen (its title: symbol, lots, "Lots").
    bool showsCardOf(const QString& symbol) const {
        for (const QString& text : shownTexts())
            if (text.startsWith(symbol + QLatin1Char(' ')))
                return true;
        return false;
    }
    QString shownEquity() const { return OVRINQuotationUtilzqv::currencyString(manager().capitalModel()->equity, "-- --"); }

    QString userId;
    QString demoId;
};

TEST_F(TradeTab, TheDemoAccountShowsItsCapitalPositionsAndTag) {
    auto page = showTab();
    EXPECT_EQ(page->titleArray, (QStringList{NSLocalizedString("Trade_Position"), NSLocalizedString("Trade_Pending"),
                                             NSLocalizedString("Trade_Phistory")}));
    EXPECT_EQ(page->toggleView()->titleLabel()->text(), "DEMO");
    OVRINTradeCapitalCardzqv* card = page->capitalCard();
    EXPECT_EQ(card->equityLabel()->text(), shownEquity());
    EXPECT_TRUE(card->equityLabel()->text().endsWith(" USD"));
    EXPECT_EQ(card->marginLevelView()->valueLabel()->text(),
              OVRINQuotationUtilzqv::ovrin_marginLevelPercentFormmate(manager().capitalModel()->marginLevel));
    auto* positions = dynamic_cast<OVRINPositionViewControllerzqv*>(page->childArray.value(0).get());
    ASSERT_TRUE(positions);
    EXPECT_TRUE(testing_support::spinUntil([&] { return positions->positionListView()->dataSourceArray().size() == 2; }));
    EXPECT_TRUE(showsCardOf(QStringLiteral("EURUSD")));
    EXPECT_TRUE(showsCardOf(QStringLiteral("XAUUSD")));
    render(QStringLiteral("trade_tab_demo.png"));

    // A tick reprices the row and the card at once.
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.10320", "1.10300"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return card->equityLabel()->text() == shownEquity(); }));
    const OVRINTradePositionModelPtr euro = manager().positionArray().first()->symbol == "EURUSD"
                                                ? manager().positionArray().first()
                                                : manager().positionArray().last();
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return showsText(position_texts::signedMoney(euro->profit)); }));
}

TEST_F(TradeTab, TheTagOpensTheAccountListWithTheDemoEquity) {
    auto page = showTab();
    tap(page->toggleView());
    OVRINDemoLiveToggleAccountView* list = page->accountView();
    ASSERT_FALSE(list->isHidden());
    EXPECT_FALSE(page->cover()->isHidden());
    OVRINDemoLiveToggleAccountNormalCell* live = list->rowCell(0);
    OVRINDemoLiveToggleAccountNormalCell* demo = list->rowCell(1);
    ASSERT_TRUE(live && demo);
    EXPECT_EQ(live->titleLabel()->text(), NSLocalizedString("Opem_Account_LiveTitle"));
    EXPECT_EQ(live->button()->currentTitle(), NSLocalizedString("Btn_Open"));
    EXPECT_FALSE(live->selectFlag());
    EXPECT_TRUE(demo->selectFlag());
    EXPECT_TRUE(demo->button()->isHidden());
    const QString equity = QStringLiteral("%1: %2").arg(NSLocalizedString("Capital_TotalEquity"), shownEquity());
    EXPECT_EQ(demo->subtitleLabel()->text(), equity);
    EXPECT_TRUE(list->showsDepositNote());
    EXPECT_TRUE(showsText(NSLocalizedString("Unlock_After_Deposit"))) << "a deposit unlocks live trading for this user";
    render(QStringLiteral("trade_switcher_demo_only.png"));

    tap(finder().findByName(QStringLiteral("belowList")));
    EXPECT_TRUE(list->isHidden()) << "a tap below the list closes it";
    EXPECT_TRUE(page->cover()->isHidden());
}

// With a demo and a live account the tag stays whichever is current: the live one is made
// current from it, and the demo one again, and the choice outlives a relaunch.
TEST_F(TradeTab, SwitchingToTheLiveAccountKeepsTheTagToSwitchBack) {
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("2500"));
    manager().selectDemo();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().accountList().size() == 2; }));
    auto page = showTab();
    tap(page->toggleView());
    OVRINDemoLiveToggleAccountView* list = page->accountView();
    EXPECT_EQ(list->rowCell(0)->subtitleLabel()->text(), NSLocalizedString("Switch_To_Live_Account"));
    EXPECT_TRUE(list->rowCell(0)->button()->isHidden());
    // The live account is open and the identity approved: no deposit is needed to unlock
    // live trading, and the list closes up under the rows.
    EXPECT_FALSE(showsText(NSLocalizedString("Unlock_After_Deposit")));
    EXPECT_LT(list->table()->height(), 2 * trade_tab_metrics::kRowHeight + trade_tab_metrics::kListHeader
                                           + trade_tab_metrics::kListFooter + 1);
    render(QStringLiteral("trade_switcher_both.png"));

    tap(list->rowCell(0));
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::LiveCurrent);
    EXPECT_TRUE(list->isHidden());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // The equity: the deposit and the live account's opening cash bonus.
        return manager().capitalModel() && manager().capitalModel()->balance == "2500.00"
               && page->capitalCard()->equityLabel()->text() == "2,520.00 USD";
    }));
    // The tag follows the account list the switch reads again.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return page->toggleView()->titleLabel()->text() == QLatin1String("LIVE");
    }));
    EXPECT_FALSE(page->toggleView()->isHidden()) << "the way back to the demo account stays";
    setBid(QStringLiteral("GBPUSD"), QStringLiteral("1.27000"));
    openPosition(QStringLiteral("GBPUSD"), 0, QStringLiteral("0.1"));
    refreshPositionsAndCapital();
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsCardOf(QStringLiteral("GBPUSD")); }));
    EXPECT_FALSE(showsCardOf(QStringLiteral("XAUUSD"))) << "the demo account's positions are gone";
    render(QStringLiteral("trade_tab_live.png"));

    // Back to the demo account from the same tag, once the switch's message has gone from
    // over it.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        QWidget* under = driver->widgetAt(driver->centerOf(page->toggleView()));
        return under && (under == page->toggleView() || page->toggleView()->isAncestorOf(under));
    }, 10000));
    tap(page->toggleView());
    ASSERT_FALSE(list->isHidden());
    EXPECT_TRUE(list->rowCell(0)->selectFlag());
    EXPECT_FALSE(list->rowCell(1)->selectFlag());
    render(QStringLiteral("trade_switcher_live_current.png"));
    tap(list->rowCell(1));
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return showsCardOf(QStringLiteral("XAUUSD")) && page->toggleView()->titleLabel()->text() == "DEMO";
    }));

    // A relaunch: a new manager reads the accounts again and keeps the demo one current,
    // with the tag to switch.
    page.reset();
    show(std::make_shared<platform::ViewController>());
    OVRINTradeAccountManagerzqv::resetSharedManager();
    syncManager();
    EXPECT_EQ(manager().status(), OVRINTradeAccountStatus::DemoCurrent);
    auto relaunched = showTab();
    EXPECT_EQ(relaunched->toggleView()->titleLabel()->text(), "DEMO");
}

TEST_F(TradeTab, TheEyeHidesEveryCardsFiguresAtOnce) {
    auto page = showTab();
    OVRINTradeCapitalCardzqv other;
    OVRINTradeCapitalCardzqv* card = page->capitalCard();
    ASSERT_NE(card->equityLabel()->text(), kMaskedAmount);
    tap(card->securyButton());
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(kAmountSecurityKey));
    for (OVRINTradeCapitalCardzqv* each : {card, &other}) {
        EXPECT_EQ(each->equityLabel()->text(), kMaskedAmount);
        EXPECT_EQ(each->totalProfitView()->valueLabel()->text(), kMaskedAmount);
        EXPECT_EQ(each->marginLevelView()->valueLabel()->text(), kMaskedAmount);
        EXPECT_TRUE(each->securyButton()->isSelected());
    }
    render(QStringLiteral("trade_tab_masked.png"));
    other.securyButton()->sendActions(platform::ControlEvent::TouchUpInside);   // the eye of a card elsewhere
    EXPECT_EQ(card->equityLabel()->text(), shownEquity()) << "un-hiding shows the figures again everywhere";
    OVRINTradeCapitalCardzqv fresh;
    EXPECT_FALSE(fresh.securyButton()->isSelected());
}

TEST_F(TradeTab, ClosedDealResultsDotTheHistoryTitleOnly) {
    auto page = showTab();
    auto* dots = qobject_cast<CategoryDotTitleView*>(page->categoryView());
    ASSERT_TRUE(dots);
    EXPECT_FALSE(dots->dotStates().contains(true)) << "no dot before the first notice";
    platform::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification, nullptr,
                                                       {{QStringLiteral("hasUnread"), true}});
    EXPECT_EQ(dots->dotStates(), (QList<bool>{false, false, true}));
    platform::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification, nullptr,
                                                       {{QStringLiteral("hasUnread"), false}});
    EXPECT_EQ(dots->dotStates(), (QList<bool>{false, false, false}));
}

TEST_F(TradeTab, ThePagerShowsItsThreeTitlesWholeInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    const QString before = localized.currentLanguage();
    const char* keys[] = {"Trade_Position", "Trade_Pending", "Trade_Phistory"};
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        localized.setLanguage(code);
        auto page = showTab();
        CategoryTitleView* bar = page->categoryView();
        ASSERT_TRUE(bar);
        ASSERT_GT(bar->width(), 0);
        // Beside the tag, the bar shows every title, whole, with nothing past either end.
        ASSERT_TRUE(page->toggleView());
        const QRect tag(page->toggleView()->mapTo(window.get(), QPoint(0, 0)), page->toggleView()->size());
        const QRect seen(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
        EXPECT_LE(seen.right(), tag.left());
        for (int i = 0; i < 3; ++i) {
            CategoryTitleCell* cell = bar->cellAtIndex(i);
            ASSERT_TRUE(cell) << "title " << i << " is out of sight";
            EXPECT_EQ(cell->titleLabel()->text(), NSLocalizedString(keys[i]));
            EXPECT_FALSE(cell->titleLabel()->isTruncated()) << "title " << i;
            const QRect shown(cell->mapTo(window.get(), QPoint(0, 0)), cell->size());
            EXPECT_TRUE(seen.contains(shown)) << "title " << i << " runs past the bar's end";
            EXPECT_TRUE(platform::WidgetFinder::isShown(cell->titleLabel())) << "title " << i;
        }
        EXPECT_TRUE(bar->startFade()->isHidden());
        EXPECT_TRUE(bar->endFade()->isHidden()) << "a title fades out at the bar's end";
        // Shrunk to fit at most down to the floor, never below it.
        EXPECT_GE(bar->titleScale(), trade_tab_metrics::kTitleMinimumScale);
        render(QStringLiteral("trade_tab_titles_%1.png").arg(code));
    }
    localized.setLanguage(before.isEmpty() ? QStringLiteral("en") : before);
}

TEST_F(TradeTab, ShortMarginOnALiveAccountTurnsTheLevelIconIntoAWarning) {
    const QString liveId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    deposit(liveId, QStringLiteral("1200"));
    manager().selectLive();
    ASSERT_TRUE(testing_support::spinUntil([&] { return manager().status() == OVRINTradeAccountStatus::LiveCurrent; }));
    refreshPositionsAndCapital();
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("1"));
    auto page = showTab();
    refreshPositionsAndCapital();
    OVRINTradeCapitalCardzqv* card = page->capitalCard();
    EXPECT_FALSE(card->showsMarginWarning()) << manager().capitalModel()->marginLevel.toStdString();
    // The bid falls by 200 points: the loss takes the level below 100 %.
    manager().ovrin_socket_onReceivedLatestQuotation(marketTick("EURUSD", "1.09812", "1.09800"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return card->showsMarginWarning(); }))
        << manager().capitalModel()->marginLevel.toStdString();
    render(QStringLiteral("trade_tab_margin_warning.png"));
}

// What of a view its ancestors leave in sight, in window coordinates.
static QRect tradeTabRectInSight(const QWidget* view, const QWidget* window) {
    QRect sight(view->mapTo(window, QPoint(0, 0)), view->size());
    for (const QWidget* up = view->parentWidget(); up && up != window; up = up->parentWidget())
        sight &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return sight & window->rect();
}

// A trader with a demo account and nothing traded yet.
class TradeTabEmpty : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        signInTrader();
        openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        refreshPositionsAndCapital();
    }
};

TEST_F(TradeTabEmpty, AnEmptyPositionListOffersToOpenOneWithTheWholeButtonInSight) {
    auto page = show(std::make_shared<OVRINTradeViewControllerzqv>());
    settleScreens();
    OVRINPageLoadViewzqv* empty = nullptr;
    const bool shown = testing_support::spinUntil([&] {
        for (auto* overlay : window->findChildren<OVRINPageLoadViewzqv*>())
            if (platform::WidgetFinder::isShown(overlay) && !overlay->retryButton()->isHidden())
                empty = overlay;
        return empty != nullptr;
    });
    settleScreens();
    render(QStringLiteral("trade_tab_no_positions.png"));
    ASSERT_TRUE(shown);
    platform::Button* button = empty->retryButton();
    EXPECT_EQ(button->currentTitle(), NSLocalizedString("Empty_Btn_OpenPosition"));
    const QRect whole(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    EXPECT_EQ(tradeTabRectInSight(button, window.get()), whole) << "the button's border is cut";
    // As wide as its title and insets need: the title is not cut either.
    EXPECT_GE(button->width(), button->intrinsicContentSize().width()) << "the button's title is cut";
}
