// The leverage of the live account against the local back end: the trade settings page
// with its leverage row and switches, the MT5 leverage page and the picker sheet.

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/settings/OVRINLeverageAdjustTableViewCellzqv.h"
#include "trade/screens/settings/OVRINLeverageAlertViewzqv.h"
#include "trade/screens/settings/OVRINLeverageCollectionViewCellzqv.h"
#include "trade/screens/settings/OVRINTradeSettingLeverageCellzqv.h"
#include "trade/screens/settings/OVRINTradeSettingViewControllerzqv.h"
#include "trade/screens/settings/QZRMT5LeverageViewController.h"
#include "config/ConfigHooks.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <cmath>

namespace {

using Row = OVRINTradeSettingViewControllerzqv::Row;

// Builds options in the given order with any set of them flagged, including none or several, which
// the page and picker tests rely on. The leverage stays text, so "100" and "100.0" can stand side
// by side.
QList<OVRINLeverageModelPtr> leverageOptions(std::initializer_list<std::pair<const char*, bool>> options) {
    QList<OVRINLeverageModelPtr> list;
    for (const auto& [proportion, current] : options) {
        auto option = std::make_shared<OVRINLeverageModelzqv>();
        option->proportion = QLatin1String(proportion);
        option->current = current;
        list.append(option);
    }
    return list;
}

// Joins every flagged option, so a check for "50" also proves that no other is flagged: with 20
// flagged as well it would read "20,50". Nothing flagged gives an empty string.
QString flagged(const QList<OVRINLeverageModelPtr>& options) {
    QStringList names;
    for (const OVRINLeverageModelPtr& option : options)
        if (option->current)
            names.append(option->proportion);
    return names.join(QLatin1Char(','));
}

// Fixture for the leverage screens. It records analytics tokens and shows hook messages as HUDs,
// both through process-wide hooks that have to be put back after each test.
class Leverage : public tradetest::TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        // The tracker captures this fixture and writes to its event list, so it must not outlive
        // the test; TearDown replaces it with an empty one.
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event.token); });
        ConfigHooks::shared().showMessage = [](const QString& text) { UIViewHud::showHUDMessage(text); };
    }
    void TearDown() override {
        // Faults go first, so that a test that stopped halfway does not leave its refusals to the
        // next one.
        sandbox().clearHttpFaults();
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        ConfigHooks::shared().showMessage = {};
        OVRINAnalyticszqv::setTracker({});
        TradeScreenSuite::TearDown();
    }
    // A signed-in user trading on a live account (leverage 1:100 of 10, 20, 50 and 100).
    QString liveTrader() {
        const QString userId = signInTrader();
        // The order matters: approval, then the live account, then the deposit into it, and only
        // then the manager's synchronisation, which picks up the finished account.
        approveIdentity(userId);
        const QString live = openAccountOnServer(QStringLiteral("LIVE"));
        deposit(live, QStringLiteral("5000"));
        syncManager();
        // A new switch manager loads the switches for the user just signed in. The wait makes sure
        // they have arrived before a page reads them.
        OVRINCommonSwitchManagerzqv::replaceSharedManager();
        EXPECT_TRUE(testing_support::spinUntil([] { return OVRINCommonSwitchManagerzqv::sharedManager().isSetted; }));
        // Empties the request log, so that the counts in the tests leave out the set-up.
        sandbox().control("DELETE", "api/requests");
        return live;
    }
    std::shared_ptr<OVRINTradeSettingViewControllerzqv> showSettings() {
        auto page = show(std::make_shared<OVRINTradeSettingViewControllerzqv>());
        // The four options come from the server after the page is shown. EXPECT is used because
        // gtest's ASSERT can only return from a void function.
        EXPECT_TRUE(testing_support::spinUntil([&] { return page->leverages().size() == 4; }, 10000));
        settleScreens();
        return page;
    }
    // Searches anew on each call, since the table may replace its cells; null when the row is
    // absent, which the demo account test checks.
    OVRINTradeSettingLeverageCellzqv* leverageRow() const { return window->findChild<OVRINTradeSettingLeverageCellzqv*>(); }
    void tapOption(const QString& text) {
        QWidget* label = finder().find(platform::WidgetFinder::Role::Label, text);
        // Stops this helper only; the calling test goes on after a failure here.
        ASSERT_NE(label, nullptr) << text.toStdString();
        tap(label);
    }
    OVRINAlertViewzqv* shownAlert() const { return window->findChild<OVRINAlertViewzqv*>(); }
    void closeAlert(const QString& button) {
        tap(finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(button)));
        // Waits until the alert is destroyed, so that a later search cannot find it and take it
        // for a new one.
        EXPECT_TRUE(testing_support::spinUntil([&] { return shownAlert() == nullptr; }));
    }

    QStringList events;
};

} // namespace

TEST_F(Leverage, TheSettingsRowChangesTheLeverageAndChecksPositionsOnlyWhenLowering) {
    liveTrader();
    auto page = showSettings();
    ASSERT_EQ(page->sections().size(), 1);
    // The order of the rows matters to other tests here, which address them by index.
    EXPECT_EQ(page->sections().first().rows, QList<Row>({Row::QuickClose, Row::Leverage, Row::TradeGuide}));
    EXPECT_EQ(flagged(page->leverages()), "100");
    // The old leverage is an optional; the empty fallback makes a missing value fail as a plain
    // text comparison.
    EXPECT_EQ(page->oldPropertion().value_or(QString()), "100");
    OVRINTradeSettingLeverageCellzqv* row = leverageRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height(), 84);
    EXPECT_TRUE(showsText(QStringLiteral("1: 10")));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Position_Close_QuickClose"))));
    render("trade-settings.png");

    // The current option reports nothing; lowering without positions is sent at once.
    tapOption(QStringLiteral("1: 100"));
    // Gives a wrongly sent request time to reach the log before its absence is checked.
    settle();
    EXPECT_TRUE(requestsTo("/trade/account/leverage").isEmpty());
    tapOption(QStringLiteral("1: 50"));
    // The old leverage changes once the server has accepted the new one, so this marks the end of
    // the whole round.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->oldPropertion() == QStringLiteral("50"); }, 10000));
    // Lowering from 100 to 50 asks for the open positions first; as there are none, the change
    // follows without an alert.
    EXPECT_FALSE(requestsTo("/trade/query/holdPositionRealtime/list").isEmpty());
    ASSERT_EQ(requestsTo("/trade/account/leverage").size(), 1);
    EXPECT_EQ(requestsTo("/trade/account/leverage").first().value("leverage").toString(), "50");
    EXPECT_EQ(flagged(leverageRow()->datasource()), "50");

    // With a position open, lowering only warns; raising goes through.
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 1, QStringLiteral("0.01"));
    sandbox().control("DELETE", "api/requests");
    tapOption(QStringLiteral("1: 20"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownAlert() != nullptr; }, 10000));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Leverage_Adjust_Small_Tip"))));
    closeAlert(QStringLiteral("Setting_Logout_Alert_Btn_Cancel"));
    EXPECT_TRUE(requestsTo("/trade/account/leverage").isEmpty());
    // The tap moved the mark to 20; after the warning the row must show the leverage still in
    // force.
    EXPECT_EQ(flagged(leverageRow()->datasource()), "50");

    // The position is still open here, so the missing alert comes from the direction of the change
    // and not from an empty account.
    tapOption(QStringLiteral("1: 100"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->oldPropertion() == QStringLiteral("100"); }, 10000));
    EXPECT_EQ(shownAlert(), nullptr);
    ASSERT_EQ(requestsTo("/trade/account/leverage").size(), 1);
    EXPECT_EQ(requestsTo("/trade/account/leverage").first().value("leverage").toString(), "100");
}

TEST_F(Leverage, ARefusedSwitchChangeShowsTheFailureAndPutsTheSwitchBack) {
    liveTrader();
    auto page = showSettings();
    // Section 0, row 0 is the quick close row in the order checked by the settings test.
    auto* quickClose = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(
        page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_NE(quickClose, nullptr);
    // The steps below are an accepted change to on and a refused one to off, so the switch has to
    // start off.
    ASSERT_FALSE(quickClose->aSwitch->isOn());
    const QString quickCloseEvent = OVRINAnalyticszqv::eventTokenForEvent(QStringLiteral("switch_quick_close"));

    // Accepted: the server keeps it and the switch stays on.
    tap(quickClose->aSwitch);
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINCommonSwitchManagerzqv::switchForType(102); }, 10000));
    const QList<QJsonObject> sent = requestsTo("/common/switch/updateSwitch");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("type").toString(), "OPEN_QUICK_CLOSE");
    EXPECT_EQ(sent.first().value("status").toString(), "ENABLE");
    EXPECT_EQ(events.count(quickCloseEvent), 1);
    settleScreens();
    // Fetched again, because the table may have rebuilt the cell after the change.
    quickClose = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    EXPECT_TRUE(quickClose->aSwitch->isOn());

    // Refused: the failure shows and the switch goes back on.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/common/switch/updateSwitch"}}));
    tap(quickClose->aSwitch);
    // Counted right after the tap, before the server has answered: the event reports the attempt,
    // so a refused change counts too.
    EXPECT_EQ(events.count(quickCloseEvent), 2);
    // The failure message is awaited first, so the check that follows does not read the switch
    // before the refusal has arrived.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !window->findChildren<platform::ProgressHUD*>().isEmpty(); }, 10000));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // The cell can be missing while the table reloads, hence the null check on each turn.
        auto* cell = qobject_cast<OVRINItemSwitchTableViewCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
        return cell && cell->aSwitch->isOn();
    }, 10000));
    // The stored value must stay on as well, not just the control on screen.
    EXPECT_TRUE(OVRINCommonSwitchManagerzqv::switchForType(102));
}

TEST_F(Leverage, RowsFollowTheAccountAndTheGeniusFlag) {
    // A demo trader sees no leverage row, though the options are asked for all the same.
    signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    // Works on a copy, so the session's user changes through updateUserInfo and not behind its
    // back.
    auto user = std::make_shared<OVRINUserModelzqv>(*session().user());
    user->geniusInfo = OVRINMyGeniusModelzqv{};
    // The master flag is what brings the second section with its two rows.
    user->geniusInfo->master = true;
    session().updateUserInfo(user);
    sandbox().control("DELETE", "api/requests");
    auto page = show(std::make_shared<OVRINTradeSettingViewControllerzqv>());
    ASSERT_TRUE(testing_support::spinUntil([] { return !requestsTo("/trade/account/leverageList").isEmpty(); }, 10000));
    ASSERT_EQ(page->sections().size(), 2);
    EXPECT_EQ(page->sections().at(0).rows, QList<Row>({Row::QuickClose, Row::TradeGuide}));
    EXPECT_EQ(page->sections().at(1).title, NSLocalizedString(QStringLiteral("Setting_Genius")));
    EXPECT_EQ(page->sections().at(1).rows, QList<Row>({Row::GeniusFollow, Row::ShowTradeData}));
    // The first section has no title and therefore no header height; the titled one takes 30.
    EXPECT_EQ(page->heightForHeader(*page->tableView(), 0), 0);
    EXPECT_EQ(page->heightForHeader(*page->tableView(), 1), 30);
    settleScreens();
    EXPECT_EQ(leverageRow(), nullptr);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Genius_Show_Transcation_Data"))));
    render("trade-settings-genius.png");

    // The trading guide's row presents the guide over the page.
    ovrin_registerHomeClasses();
    ASSERT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_Trade_Guide"))));
    // Section 0, row 1: without the leverage row the guide moves up to the second place.
    page->didSelectRow(*page->tableView(), platform::IndexPath(0, 1));
    settleScreens();
    ASSERT_TRUE(page->navigationController()->presentedViewController());
    EXPECT_STREQ(page->navigationController()->presentedViewController()->metaObject()->className(),
                 "OVRINTradeNewbieGuideViewControllerzqv");
}

TEST_F(Leverage, TheSettingsRowHeightGrowsByRowsOfFour) {
    // A row holds four options and each further row adds 40 to the first 84: five options need two
    // rows, 84 + 40 = 124, and nine need three, 84 + 80 = 164. An empty list keeps the height of
    // one row.
    const std::pair<qsizetype, double> cases[] = {{0, 84}, {1, 84}, {4, 84}, {5, 124}, {8, 124}, {9, 164}, {12, 164}};
    for (const auto& [count, height] : cases)
        EXPECT_EQ(OVRINTradeSettingLeverageCellzqv::ovrin_calculateRowHeightWithItemCount(count), height) << count;
}

TEST_F(Leverage, TheMt5PageSavesTheTickedOptionAndShowsARefusal) {
    liveTrader();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 1, QStringLiteral("0.01"));
    sandbox().control("DELETE", "api/requests");

    // Loaded from the server: 1:100 is ticked; lowering to 1:20 with a position only warns.
    auto page = show(std::make_shared<QZRMT5LeverageViewController>());
    // The list is an optional that stays empty until the server has answered.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->leverages().has_value(); }, 10000));
    settleScreens();
    EXPECT_EQ(page->oldPropertion(), "100");
    EXPECT_EQ(flagged(*page->leverages()), "100");
    tapOption(QStringLiteral("1: 20"));
    // A tap moves the tick on the page without sending anything; the comparison with the old
    // leverage waits for the save button.
    EXPECT_EQ(flagged(*page->leverages()), "20");
    render("trade-mt5-leverage.png");
    tap(finder().findByName<platform::Button>(QStringLiteral("saveButton")));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownAlert() != nullptr; }, 10000));
    EXPECT_TRUE(requestsTo("/trade/account/leverage").isEmpty());
    closeAlert(QStringLiteral("Setting_Logout_Alert_Btn_Cancel"));

    // Given options with none ticked: the first is ticked and sent without a check, and
    // the server's refusal (lowering with a position open) comes back as an alert.
    page->setLeverages(leverageOptions({{"10", false}, {"20", false}}));
    EXPECT_EQ(flagged(*page->leverages()), "10");
    EXPECT_EQ(page->oldPropertion(), "100");
    auto fresh = std::make_shared<QZRMT5LeverageViewController>();
    fresh->setLeverages(leverageOptions({{"10", false}, {"20", false}}));
    // With no old leverage there is nothing to compare with, so saving skips the position check
    // and leaves the decision to the server.
    EXPECT_TRUE(fresh->oldPropertion().isEmpty());
    nav->pushViewController(fresh, false);
    settleScreens();
    // Cleared once the page has settled, so that only the requests made by saving are counted.
    sandbox().control("DELETE", "api/requests");
    tap(finder().findByName<platform::Button>(QStringLiteral("saveButton")));
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownAlert() != nullptr; }, 10000));
    EXPECT_TRUE(requestsTo("/trade/query/holdPositionRealtime/list").isEmpty());
    EXPECT_EQ(requestsTo("/trade/account/leverage").size(), 1);
    // A refused change must leave the page open, unlike the accepted one below, which takes it off
    // the stack.
    EXPECT_EQ(nav->topViewController(), fresh.get());
    closeAlert(QStringLiteral("Btn_Confirm"));

    // Equal numbers written apart count as the same leverage: saved without a check.
    auto same = std::make_shared<QZRMT5LeverageViewController>();
    // The old leverage is taken from the ticked "100.0". Compared as text it would differ from
    // "100" although the leverage is the same.
    same->setLeverages(leverageOptions({{"100.0", true}, {"100", false}}));
    nav->pushViewController(same, false);
    settleScreens();
    // Moves the tick to the second option; the request then carries that option's own text, "100".
    leverage_options::select(*same->leverages(), same->leverages()->at(1));
    sandbox().control("DELETE", "api/requests");
    same->ovrin_saveAction();
    // The page leaving the top of the stack is the sign that the save went through.
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != same.get(); }, 10000));
    EXPECT_TRUE(requestsTo("/trade/query/holdPositionRealtime/list").isEmpty());
    EXPECT_EQ(requestsTo("/trade/account/leverage").first().value("leverage").toString(), "100");
}

TEST_F(Leverage, ThePickerHandsBackTheLastFlaggedOptionAfterItHasGone) {
    show(std::make_shared<platform::ViewController>());
    const double s = qj_shorterSide();
    EXPECT_EQ(OVRINLeverageAlertViewzqv::gridHeight(0), 15);
    // Three options take two rows of 45.5 each, over a fixed 15: 106 in all.
    EXPECT_EQ(OVRINLeverageAlertViewzqv::gridHeight(3), 45.5 * 2 + 15);

    // Two options flagged by the server: the later one is handed back.
    QList<OVRINLeverageModelPtr> options = leverageOptions({{"10", false}, {"20", true}, {"50", true}});
    // An optional, so that no answer at all can be told from an answer with empty text.
    std::optional<QString> chosen;
    auto* picker = OVRINLeverageAlertViewzqv::viewWithDatas(options, QStringLiteral("Trading with leverage is risky."),
                                                            [&](const QString& proportion) { chosen = proportion; });
    EXPECT_EQ(picker->width(), int(s - 76));
    // The total is rounded up before the conversion to int, so that a fractional height does not
    // cut off the content.
    EXPECT_EQ(picker->height(),
              int(std::ceil(118.5 + OVRINLeverageAlertViewzqv::textHeight(QStringLiteral("Trading with leverage is risky.")) +
                            45.5 * 2 + 15)));
    picker->showAlertViewStyleOnParentController(nullptr);
    settleScreens();
    render("trade-leverage-picker.png");
    tap(picker->confirmButton());
    // The answer comes after the sheet has gone, not during the tap, so it has to be waited for.
    ASSERT_TRUE(testing_support::spinUntil([&] { return chosen.has_value(); }));
    EXPECT_EQ(*chosen, "50");

    // A tap flags the option in the host's own list; a tap outside closes without an answer.
    chosen.reset();
    // Takes the list left over from the first round, with 20 and 50 both flagged; the tap on 10
    // must clear the two of them.
    picker = OVRINLeverageAlertViewzqv::viewWithDatas(options, QString(), [&](const QString& p) { chosen = p; });
    picker->showAlertViewStyleOnParentController(nullptr);
    settleScreens();
    tapOption(QStringLiteral("1: 10"));
    // The picker shares the option objects with the host's list, so the change shows here at once,
    // without a confirmation.
    EXPECT_EQ(flagged(options), "10");
    // Four points from the left edge lies outside the sheet, which is 76 narrower than the shorter
    // side of the screen.
    driver->tap(QPointF(4, window->height() / 2.0));
    ASSERT_TRUE(testing_support::spinUntil([&] { return window->findChild<OVRINLeverageAlertViewzqv*>() == nullptr; }));
    // An answer could still arrive after the sheet has gone, as it does on confirming; the extra
    // time lets a wrong one show up.
    testing_support::spinFor(50);
    EXPECT_FALSE(chosen.has_value());
    // Closing without an answer does not undo the tap: the flag stays on 10.
    EXPECT_EQ(flagged(options), "10");

    // No options: an empty answer.
    picker = OVRINLeverageAlertViewzqv::viewWithDatas({}, QString(), [&](const QString& p) { chosen = p; });
    picker->showAlertViewStyleOnParentController(nullptr);
    settleScreens();
    tap(picker->confirmButton());
    // The optional is still empty from the reset above, so a value here can only come from this
    // confirmation.
    ASSERT_TRUE(testing_support::spinUntil([&] { return chosen.has_value(); }));
    EXPECT_TRUE(chosen->isEmpty());
}

