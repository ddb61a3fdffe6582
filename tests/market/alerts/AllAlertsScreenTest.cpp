// The all-alerts screen against the local back end: groups per symbol, the category chips,
// the master switch, edit mode with its batch deletion, and single deletion.

#include "market/screens/alerts/OVRINQuotationWarningAddViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllActionViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllSectionHeaderzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllTopViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeCategoryCellzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/market/alerts/AlertsTestSupport.h"
#include "ui/list/OVRINSwitchzqv.h"

namespace {

using alertstest::AlertsSuite;
using Screen = OVRINQuotationWarningAllViewControllerzqv;

// Drives the all-alerts screen against the local back end: a test seeds alerts with addAlert,
// opens the page with openAll, acts on its controls or handlers, then compares what the page shows
// with what serverAlerts and requestsTo report. The symbol list is loaded before a test body runs,
// because the chips are compared with the categories the shared quotation manager holds. That
// manager outlives a test, so it is reset on both sides. Answers arrive while the event loop
// turns, hence the polling, and a fault has to be in place before the tap whose request it should
// meet.
class AllAlerts : public AlertsSuite {
protected:
    // The base goes first: it signs the user in and starts the sandbox session that the symbol
    // request relies on.
    void SetUp() override {
        AlertsSuite::SetUp();
        // A list left in the shared manager by an earlier test must not stand in for the one
        // loaded here.
        OVRINQuotationManagerzqv::resetSharedInstance();
        bool loaded = false;
        // The callback writes to a local by reference, so the wait for it belongs in this
        // function, before that local goes out of scope.
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&loaded](const QList<OVRINCategorySymbolModelzqv>&) { loaded = true; });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the
        // chips' categories missing.
        ASSERT_TRUE(testing_support::spinUntil([&] { return loaded; }));
    }
    void TearDown() override {
        OVRINQuotationManagerzqv::resetSharedInstance();
        AlertsSuite::TearDown();
    }
    // Pushes the page and waits until its table has the given number of sections. The navigation
    // stack keeps the page alive once the local pointer is gone, so the returned raw pointer is
    // good until the page is popped. The check is an EXPECT because the ASSERT macros need a
    // function that returns void.
    Screen* openAll(int groups) {
        auto page = std::make_shared<Screen>();
        nav->pushViewController(page, false);
        settle();
        EXPECT_TRUE(waitForGroups(page.get(), groups));
        return page.get();
    }
    // Polls with settle in each round, so that answers are handled and the table laid out before
    // the sections are counted. Answers false when the count is not reached in time.
    bool waitForGroups(Screen* page, int groups) {
        return testing_support::spinUntil([&] {
            settle();
            return page->tableView()->numberOfSections() == groups;
        });
    }
    // Codes in the page's own group order. An index in this list is also the table section of that
    // group, which the swipe test relies on.
    QStringList groupSymbols(Screen* page) {
        QStringList codes;
        for (const OVRINQuotationWarningAllModelPtr& group : page->groups())
            codes.append(group->u_symbolCode());
        return codes;
    }
    // The position of a category among the chips, as chooseChip and the chip row's item index take
    // it; -1 when no chip has that code.
    int chipIndex(Screen* page, const QString& code) {
        const QList<OVRINCategorySymbolModelzqv>& chips = page->topView()->dataSource();
        for (int i = 0; i < chips.size(); ++i)
            if (chips.at(i).categoryCode == code)
                return i;
        return -1;
    }
    // Makes the next request to the path fail the way the server refuses: HTTP status 200 with the
    // error code and message in the body. The count of 1 lets the request after it through, so a
    // test can repeat the same action and see it succeed.
    void refuse(const char* path, const char* body) {
        ASSERT_TRUE(sandbox().addHttpFault(
            {{"action", "status"}, {"status", 200}, {"path", path}, {"count", 1}, {"body", body}}));
    }
};

} // namespace

TEST_F(AllAlerts, ShowsOneGroupPerSymbolWithTheCategoryChipsAndTheMasterSwitch) {
    addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    const QString off = addAlert("EURUSD", "EVERY_ONCE", "LE", "BUY", "1.0");
    addAlert("XAUUSD", "DAY_ONCE", "GE", "SELL", "2500");
    // Switched off on the server before the page opens, so the first load already brings the alert
    // as off. The await holds the test until the server has answered.
    await([&](auto done) { OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(off, false, done); });
    // Three alerts but two symbols, so two groups.
    Screen* page = openAll(2);
    EXPECT_EQ(page->title(), "All alerts");
    EXPECT_EQ(groupSymbols(page), QStringList({"EURUSD", "XAUUSD"}));
    EXPECT_EQ(page->tableView()->numberOfRows(0), 2);
    // The wording joins three fields: SELL with GE and 1.2 reads "Bid rises to 1.2", while BUY
    // with LE and 1.0 reads "Ask falls to 1.0".
    EXPECT_TRUE(showsText("Bid rises to 1.2"));
    EXPECT_TRUE(showsText("Ask falls to 1.0"));
    // Only the switched-off alert is marked.
    auto* first = qobject_cast<OVRINQuotationWarningAllTableViewCellzqv*>(page->tableView()->cellForRow({0, 0}));
    auto* second = qobject_cast<OVRINQuotationWarningAllTableViewCellzqv*>(page->tableView()->cellForRow({0, 1}));
    // A cast gives null when the row has no cell or one of another class, such as the edit-mode
    // cell, so stop before the labels are read.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->closeL()->isHidden());
    EXPECT_FALSE(second->closeL()->isHidden());
    EXPECT_EQ(second->closeL()->text(), "Off");

    // The chips: "All" first and chosen, then the market's categories.
    const QList<OVRINCategorySymbolModelzqv>& chips = page->topView()->dataSource();
    // One more than the market's categories, for the "All" chip. It is an ASSERT because first()
    // below needs a list that is not empty.
    ASSERT_EQ(chips.size(), OVRINQuotationManagerzqv::sharedInstance().categorySymbolList().size() + 1);
    EXPECT_EQ(chips.first().categoryName, "All");
    EXPECT_EQ(chips.first().categoryCode, "");
    EXPECT_TRUE(page->topView()->aSwitch()->isOn());
    render("alerts-all.png");

    page->topView()->chooseChip(chipIndex(page, "METAL"));
    // Waits for the symbols rather than a section count, which shows that the group left is the
    // metal one.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return groupSymbols(page) == QStringList({"XAUUSD"});
    }));
    // Item {0, n} of the chip row matches entry n of the data source, so the same index serves for
    // choosing the chip and for finding its cell.
    auto* chip = qobject_cast<OVRINQuotationChangeCategoryCellzqv*>(
        page->topView()->chipRow()->cellForItem({0, chipIndex(page, "METAL")}));
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->dotView()->isHidden());

    // A group header follows its own symbol's ticks only.
    auto* header = qobject_cast<OVRINQuotationWarningAllSectionHeaderzqv*>(page->tableView()->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->symbolL()->text(), "XAUUSD");
    // The text is kept instead of written out, so the check holds whether or not the header
    // already had a price.
    const QString before = header->priceL()->text();
    OVRINLatestQuotationModelzqv tick;
    tick.s = "EURUSD", tick.a = "1.2", tick.b = "1.1";
    // The tick goes straight to the header's handler, so no socket is needed and the label can be
    // read right after the call.
    header->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(header->priceL()->text(), before);
    tick.s = "XAUUSD", tick.a = "2400.10", tick.b = "2400.00";
    header->ovrin_socket_onReceivedLatestQuotation(tick);
    // The prices appear as the tick's texts have them: the zeros of 2400.00 stay.
    EXPECT_EQ(header->priceL()->text(), "Bid: 2400.00 Ask: 2400.10");
}

TEST_F(AllAlerts, AMissingPriceShowsNoPriceRatherThanZero) {
    OVRINQuotationWarningAllSectionHeaderzqv header;
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    // Only the code is set. Bid and ask keep what a new symbol model has, which is the state of a
    // symbol before its first price.
    symbol->symbolCode = "EURUSD";
    header.setModel(symbol);
    EXPECT_EQ(header.priceL()->text(), "Bid: -- Ask: --");
    // Guards against a missing price being read as a number: "0", "0.00" or "0.00000" would all
    // fail here.
    EXPECT_FALSE(header.priceL()->text().contains('0'));
}

TEST_F(AllAlerts, TheListIsAlwaysTheChosenChipsEvenWhenAnEarlierAnswerComesLate) {
    addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    addAlert("XAUUSD", "DAY_ONCE", "GE", "SELL", "2500");
    // The first load ("All") answers late; the metals chip is chosen meanwhile.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 600}, {"path", "/market/alarm/allAlarm"}, {"count", 1}}));
    // openAll is not used here, because it would wait for the first answer, the very one being
    // held back.
    auto page = std::make_shared<Screen>();
    nav->pushViewController(page, false);
    settle();
    // Chosen while the "All" answer is still on its way. The delay has a count of 1 and is used up
    // by the first load, so the metals answer overtakes it.
    page->topView()->chooseChip(chipIndex(page.get(), "METAL"));
    // One group is the metals answer; the "All" answer would give two, EURUSD and XAUUSD.
    ASSERT_TRUE(waitForGroups(page.get(), 1));
    // The group count can be right before the delayed answer lands. Waiting for the outstanding
    // answers gives it the chance to overwrite the list, and the check after it shows that it did
    // not.
    ASSERT_TRUE(testing_support::answersIn());
    settle();
    EXPECT_EQ(groupSymbols(page.get()), QStringList({"XAUUSD"}));
    EXPECT_EQ(page->topView()->currentModel().categoryCode, "METAL");

    // Coming back to the screen loads the chosen chip's category again.
    nav->pushViewController(std::make_shared<platform::ViewController>(), false);
    settle();
    // The empty page pushed above covers the screen, so this pop makes it appear again without a
    // new page being built.
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(testing_support::answersIn());
    settle();
    EXPECT_EQ(groupSymbols(page.get()), QStringList({"XAUUSD"}));
    // The last request is the one made on return. The first load is in the record too, with its
    // own parameters.
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/allAlarm").last()), (QJsonObject{{"categoryCode", "METAL"}}));
}

TEST_F(AllAlerts, EditModeChoosesWholeGroupsAndAFailedBatchDeleteSaysSoAndKeepsThem) {
    // The ids are kept to be compared with the deletion request further down, where their order
    // counts.
    const QString a = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    const QString b = addAlert("EURUSD", "EVERY_ONCE", "LE", "BUY", "1.0");
    const QString c = addAlert("XAUUSD", "DAY_ONCE", "GE", "SELL", "2500");
    Screen* page = openAll(2);
    tap(page->manageButton());
    EXPECT_TRUE(page->editingFlag());
    EXPECT_TRUE(page->manageButton()->isSelected());
    EXPECT_TRUE(showsText("Done"));
    // Edit mode uses other classes for headers and rows, so a successful cast proves that the
    // table was rebuilt for it.
    ASSERT_TRUE(qobject_cast<OVRINQuotationWarningAllEditSectionHeaderzqv*>(page->tableView()->headerView(0)));
    EXPECT_TRUE(qobject_cast<OVRINQuotationWarningAllEditTableViewCellzqv*>(page->tableView()->cellForRow({0, 0})));

    // A row chooses its whole group; the bar counts groups, not alerts.
    page->didSelectRow(*page->tableView(), {0, 1});
    settle();
    // The mark sits on the group's model, not on a cell. Row 1 was chosen, and the group of both
    // EURUSD alerts is marked.
    EXPECT_TRUE(page->groups().at(0)->u_selectFlag);
    // One group is chosen, so the count is 1 although two alerts would go.
    EXPECT_EQ(page->actionView()->deleteB()->title(platform::ControlState::Normal).value_or(QString()), "Delete(1)");
    EXPECT_FALSE(page->actionView()->allSelectB()->isSelected());
    // Adds the group still unmarked: the count goes from 1 to 2, and the button shows itself as
    // selected because no group is left out.
    tap(page->actionView()->allSelectB());
    EXPECT_EQ(page->actionView()->deleteB()->title(platform::ControlState::Normal).value_or(QString()), "Delete(2)");
    EXPECT_TRUE(page->actionView()->allSelectB()->isSelected());
    render("alerts-all-edit.png");

    // Leaving and entering edit mode keeps the marks.
    tap(page->manageButton());
    EXPECT_FALSE(page->editingFlag());
    tap(page->manageButton());
    // The second group was marked by the choose-all button alone, so its header shows that this
    // mark too lasted through leaving edit mode.
    auto* header = qobject_cast<OVRINQuotationWarningAllEditSectionHeaderzqv*>(page->tableView()->headerView(1));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->selectFlag());

    refuse("/market/alarm/del", R"({"code":602,"msg":"The alerts could not be deleted","data":null})");
    tap(page->actionView()->deleteB());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("The alerts could not be deleted"); }));
    // Groups and marks both have to stay, so that the user can tap delete again without choosing
    // anew.
    EXPECT_EQ(page->groups().size(), 2);
    EXPECT_TRUE(page->groups().at(0)->u_selectFlag && page->groups().at(1)->u_selectFlag);
    EXPECT_EQ(serverAlerts("EURUSD").size(), 2);

    // One request with every alert of the chosen groups, then an empty list.
    dismissHUDLoading(page->view());
    // The refusal was used up by the first tap, and nothing is chosen again: this request is built
    // from the marks that were kept.
    tap(page->actionView()->deleteB());
    ASSERT_TRUE(waitForGroups(page, 0));
    // The ids of both groups travel in one comma-separated text, in group order: the two of
    // EURUSD, then the one of XAUUSD.
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/del").last()), (QJsonObject{{"ids", QStringList({a, b, c}).join(',')}}));
    // With nothing chosen the title drops the count altogether instead of showing "Delete(0)".
    EXPECT_EQ(page->actionView()->deleteB()->title(platform::ControlState::Normal).value_or(QString()), "Delete");
    EXPECT_TRUE(showsText("No data yet"));
    EXPECT_TRUE(serverAlerts("EURUSD").isEmpty());
}

TEST_F(AllAlerts, TheMasterSwitchFollowsTheServerAndARefusalPutsItBack) {
    // No alerts are added, so this also shows that the master switch works over an empty list.
    Screen* page = openAll(0);
    OVRINSwitchzqv* masterSwitch = page->topView()->aSwitch();
    ASSERT_TRUE(masterSwitch->isOn());
    tap(masterSwitch);
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINCommonSwitchManagerzqv::switchForType(200); }));
    EXPECT_FALSE(masterSwitch->isOn());
    // Reads the switches from the server again, so the next check is about what was stored and not
    // about the app's own copy.
    loadSwitches();
    EXPECT_FALSE(OVRINCommonSwitchManagerzqv::switchForType(200));

    // The switch is off by now, so the refused tap is the one that turns it on, and putting it
    // back means off.
    refuse("/common/switch/updateSwitch", R"({"code":603,"msg":"Try again later","data":null})");
    tap(masterSwitch);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Try again later"); }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return !masterSwitch->isOn(); }));
}

TEST_F(AllAlerts, HeadersOpenTheSymbolsListRowsOpenTheFormAndASwipeDeletesOneAlert) {
    const QString only = addAlert("XAUUSD", "DAY_ONCE", "GE", "SELL", "2500");
    Screen* page = openAll(1);
    auto* header = qobject_cast<OVRINQuotationWarningAllSectionHeaderzqv*>(page->tableView()->headerView(0));
    ASSERT_TRUE(header);
    header->ovrin_tapAction();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINQuotationWarningViewControllerzqv>() != nullptr;
    }));
    EXPECT_EQ(topPage<OVRINQuotationWarningViewControllerzqv>()->model()->symbolCode, "XAUUSD");
    // Back to the all-alerts page, so that the row's form is pushed from there and not on top of
    // the symbol's list.
    nav->popViewController(false);
    settle();

    page->didSelectRow(*page->tableView(), {0, 0});
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINQuotationWarningAddViewControllerzqv>() != nullptr;
    }));
    auto* form = topPage<OVRINQuotationWarningAddViewControllerzqv>();
    // A row opens the form to change an existing alert, with that alert's id, not to make a new
    // one.
    EXPECT_TRUE(form->isChange());
    EXPECT_EQ(form->warningModel()->id, only);
    EXPECT_EQ(form->model()->symbolCode, "XAUUSD");
    EXPECT_EQ(form->model()->priceScale, 0);   // digits come from the tick size
    // Coming back loads the list again: wait for that answer's groups.
    ASSERT_FALSE(page->groups().isEmpty());
    // Holding the old group keeps its memory in use, so a newly loaded group cannot get the same
    // address and the comparison below can be trusted to tell them apart.
    const OVRINQuotationWarningAllModelPtr shown = page->groups().first();
    nav->popViewController(false);
    // There is one group both before and after the reload, so the count alone would pass at once.
    // A different object shows that the new answer is in, and the swipe below then acts on the
    // current list.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return page->groups().size() == 1 && page->groups().first() != shown;
    }));

    const QList<platform::SwipeAction> actions = page->trailingSwipeActions(*page->tableView(), {0, 0});
    ASSERT_EQ(actions.size(), 1);
    actions.first().handler({0, 0});
    settle();
    // The group goes with its last alert: no header is left over nothing.
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(page->groups().isEmpty());
    EXPECT_EQ(page->tableView()->headerView(0), nullptr);
    // The page drops the row first, so the server's list is polled until the deletion has got
    // there.
    EXPECT_TRUE(testing_support::spinUntil([&] { return serverAlerts("XAUUSD").isEmpty(); }));
}

// A swipe that leaves alerts in its group keeps the group with the rest; the one that
// empties a group takes only that group away.
TEST_F(AllAlerts, ASwipeThatEmptiesAGroupTakesOnlyThatGroupAway) {
    addAlert("XAUUSD", "DAY_ONCE", "GE", "SELL", "2500");
    addAlert("XAUUSD", "DAY_ONCE", "LE", "SELL", "2000");
    addAlert("EURUSD", "DAY_ONCE", "GE", "SELL", "1.2");
    Screen* page = openAll(2);
    ASSERT_EQ(page->tableView()->numberOfSections(), 2);
    // The order of the groups is looked up rather than assumed.
    const int gold = int(groupSymbols(page).indexOf("XAUUSD"));
    ASSERT_GE(gold, 0);
    // With exactly two groups the other index is 1 minus this one: gold at 0 puts euro at 1, gold
    // at 1 puts euro at 0.
    const int euro = 1 - gold;

    // Takes one of the two gold alerts. The section stays, so both indexes are still right for the
    // next swipe.
    page->trailingSwipeActions(*page->tableView(), {gold, 0}).first().handler({gold, 0});
    settle();
    ASSERT_EQ(page->tableView()->numberOfSections(), 2);
    EXPECT_EQ(page->tableView()->numberOfRows(gold), 1);

    // Takes the single euro alert, and its section with it. If euro was section 0, gold moves from
    // 1 to 0, so the checks below use section 0 and not the old index.
    page->trailingSwipeActions(*page->tableView(), {euro, 0}).first().handler({euro, 0});
    settle();
    ASSERT_EQ(page->tableView()->numberOfSections(), 1);
    EXPECT_EQ(groupSymbols(page), QStringList{"XAUUSD"});
    EXPECT_EQ(page->tableView()->numberOfRows(0), 1);
    EXPECT_TRUE(testing_support::spinUntil([&] { return serverAlerts("EURUSD").isEmpty(); }));
    // Two gold alerts less the one swiped: emptying the euro group deleted nothing else.
    EXPECT_EQ(serverAlerts("XAUUSD").size(), 1);
}
