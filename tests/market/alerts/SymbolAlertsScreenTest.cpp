// A symbol's alert list against the local back end: rows, live prices, switching,
// deleting, and the checks of the notification permission and the user's switch for
// price-alert messages.

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAddViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningFooterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningHeaderzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTableViewCellzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTipViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "market/core/warnings/PriceAlerts.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/market/alerts/AlertsTestSupport.h"
#include "ui/list/OVRINSwitchzqv.h"

namespace {

using alertstest::AlertsSuite;

// Drives one symbol's alert list against the local back end. A test seeds alerts, opens the page
// with openList and then taps controls or calls the page's handlers, comparing the rows with the
// server's own list and its record of requests. Permission and message switch are set before the
// page opens, because its first check reads them. Results that depend on an answer are polled,
// while the few checks made without waiting show what the page does before the server has replied.
class SymbolAlerts : public AlertsSuite {
protected:
    // A new object on each call, so ticks applied in one test cannot reach another. The scale of 5
    // agrees with the tick size of 0.00001.
    OVRINSymbolModelPtr eurusd() {
        auto symbol = std::make_shared<OVRINSymbolModelzqv>();
        symbol->symbolCode = QStringLiteral("EURUSD");
        symbol->bid = QStringLiteral("1.08520");
        symbol->ask = QStringLiteral("1.08532");
        symbol->priceScale = 5;
        symbol->tickSize = QStringLiteral("0.00001");
        return symbol;
    }
    // Pushes the list of the symbol and waits for its rows.
    OVRINQuotationWarningViewControllerzqv* openList(const OVRINSymbolModelPtr& symbol, int rows) {
        auto page = std::make_shared<OVRINQuotationWarningViewControllerzqv>();
        // The symbol is set before the push, so that the page knows whose alerts to load when it
        // appears.
        page->setModel(symbol);
        nav->pushViewController(page, false);
        settle();
        // Counts the rows of section 0 and settles in each round. A wrong count is reported, but
        // the page is still returned.
        EXPECT_TRUE(testing_support::spinUntil([&] {
            settle();
            return page->tableView()->numberOfRows(0) == rows;
        }));
        // The navigation stack now owns the page; the pointer is good until it is popped.
        return page.get();
    }
    // Null when the row has no cell or one of another class. Tests look the cell up again after an
    // answer, because a reload may have put another cell in its place.
    OVRINQuotationWarningTableViewCellzqv* rowCell(OVRINQuotationWarningViewControllerzqv* page, int row) {
        return qobject_cast<OVRINQuotationWarningTableViewCellzqv*>(page->tableView()->cellForRow({0, row}));
    }
};

} // namespace

TEST_F(SymbolAlerts, ListsTheSymbolsAlertsFollowsItsTicksAndSwitchesAnAlertBothWays) {
    const QString first = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    addAlert("EURUSD", "EVERY_ONCE", "LE", "BUY", "1.0");
    // An alert of another symbol: three are on the server, two belong in this list.
    addAlert("GBPUSD", "DAY_ONCE", "GE", "SELL", "1.5");
    auto* page = openList(eurusd(), 2);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "Price alert");
    EXPECT_TRUE(showsText("Bid rises to 1.2"));
    EXPECT_TRUE(showsText("Once"));
    EXPECT_TRUE(showsText("Ask falls to 1.0"));
    EXPECT_TRUE(showsText("Every time"));
    // The text the GBPUSD alert would have, so it has not slipped in.
    EXPECT_FALSE(showsText("Bid rises to 1.5"));
    EXPECT_EQ(page->header()->titleL()->text(), "EURUSD");
    EXPECT_EQ(page->header()->priceL()->text(), "Bid: 1.08520 Ask: 1.08532");
    render("alerts-symbol-list.png");

    // Another symbol's tick changes nothing; this symbol's higher bid shows in the rise colour.
    OVRINLatestQuotationModelzqv tick;
    tick.s = "GBPUSD", tick.a = "1.30000", tick.b = "1.29990";
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    EXPECT_EQ(page->header()->priceL()->text(), "Bid: 1.08520 Ask: 1.08532");
    tick.s = "EURUSD", tick.a = "1.08530", tick.b = "1.08600";
    page->ovrin_socket_onReceivedLatestQuotation(tick);
    // The bid went from 1.08520 up to 1.08600 and the ask from 1.08532 down to 1.08530, so one
    // line has to carry both colours.
    EXPECT_EQ(page->header()->priceL()->text(), "Bid: 1.08600 Ask: 1.08530");
    const platform::AttributedString& line = page->header()->priceL()->attributedText();
    // "Bid: " is five characters long, so index 5 is the first digit of the bid. The last
    // character of the line, checked next, belongs to the ask.
    EXPECT_EQ(line.attributesAt(QString("Bid: ").size()).foregroundColor,
              OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    EXPECT_EQ(line.attributesAt(line.length() - 1).foregroundColor, OVRINThemeManagerzqv::sharedManager().decreasePriceColor);

    // Off, then on again: each flip sends the opposite of what the server holds.
    OVRINQuotationWarningTableViewCellzqv* cell = rowCell(page, 0);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->switchView()->isOn());
    tap(cell->switchView());
    // SetUp cleared the request record, so the count starts from zero and 1 means this tap.
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/market/alarm/updateSwitch").size() == 1; }));
    // The server has to hold "off" before the second tap, or that tap could not be shown to send
    // the opposite.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !serverAlerts("EURUSD").first()->switchFlag; }));
    EXPECT_FALSE(cell->switchView()->isOn());
    tap(cell->switchView());
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/market/alarm/updateSwitch").size() == 2; }));
    const QList<QJsonObject> sent = requestsTo("/market/alarm/updateSwitch");
    // The flag travels as the text "0" or "1", not as a JSON boolean, and the id names the alert
    // of the tapped row.
    EXPECT_EQ(paramsOf(sent.at(0)), (QJsonObject{{"id", first}, {"switchFlag", "0"}}));
    EXPECT_EQ(paramsOf(sent.at(1)), (QJsonObject{{"id", first}, {"switchFlag", "1"}}));
    EXPECT_TRUE(testing_support::spinUntil([&] { return serverAlerts("EURUSD").first()->switchFlag; }));
}

TEST_F(SymbolAlerts, ARefusedSwitchShowsTheReasonAndPutsTheSwitchBack) {
    addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    auto* page = openList(eurusd(), 1);
    // Set after the page has loaded and before the tap. The HTTP status is 200 and the refusal is
    // the code in the body, so the page must look at that code and not at the status.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                        {"status", 200},
                                        {"path", "/market/alarm/updateSwitch"},
                                        {"count", 1},
                                        {"body", R"({"code":601,"msg":"Alerts cannot be changed now","data":null})"}}));
    OVRINQuotationWarningTableViewCellzqv* cell = rowCell(page, 0);
    tap(cell->switchView());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Alerts cannot be changed now"); }));
    settle();
    // Taken afresh, as the cell tapped above may have been replaced when the row was put back.
    cell = rowCell(page, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->switchView()->isOn());
    // Control, record and server must agree again: a control put back over a changed record would
    // flip the wrong way on the next tap.
    EXPECT_TRUE(cell->model()->switchFlag);
    EXPECT_TRUE(serverAlerts("EURUSD").first()->switchFlag);
}

TEST_F(SymbolAlerts, ASwipeDeletesTheAlertAndARefusedDeletionBringsTheRowBackAsTheServerKeepsIt) {
    addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    addAlert("EURUSD", "DAY_ONCE", "GE", "SELL", "1.3");
    auto* page = openList(eurusd(), 2);
    // Swipes a row away and lets the page settle. An ASSERT in a lambda leaves the lambda and not
    // the test, and needs it to return nothing.
    const auto swipeDelete = [&](int row) {
        const QList<platform::SwipeAction> actions = page->trailingSwipeActions(*page->tableView(), {0, row});
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.first().title, "Delete");
        actions.first().handler({0, row});
        settle();
    };
    swipeDelete(0);
    // Two rows less one; the server's own count is polled next, as the request may still be on its
    // way.
    EXPECT_EQ(page->tableView()->numberOfRows(0), 1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return serverAlerts("EURUSD").size() == 1; }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText("Success"); }));

    // Set only now: with a count of 1 it would have been spent on the first deletion, had it been
    // there earlier.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                        {"status", 200},
                                        {"path", "/market/alarm/del"},
                                        {"count", 1},
                                        {"body", R"({"code":602,"msg":"Not deleted","data":null})"}}));
    // Off the list at once; the refusal brings it back with the reason, with no reload.
    const QList<platform::SwipeAction> again = page->trailingSwipeActions(*page->tableView(), {0, 0});
    // Called directly and not through swipeDelete, which settles afterwards. Without that, the
    // next line sees the list before the event loop can bring the refusal in.
    again.first().handler({0, 0});
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Not deleted"); }));
    // The message and the returned row are awaited apart, so the test does not depend on which
    // comes first.
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->tableView()->numberOfRows(0) == 1; }));
    EXPECT_EQ(serverAlerts("EURUSD").size(), 1);
}

TEST_F(SymbolAlerts, WithNotificationsDeniedTheTipShowsRowsDoNotOpenAndAddOffersTheSettings) {
    addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    // Denied before the page opens, so that its first check already finds it.
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Denied);
    auto* page = openList(eurusd(), 1);
    // Polls for an exact height of the bar, settling in each round so that layout can catch up: 30
    // is the open bar, 0 the collapsed one.
    const auto tipHeight = [&](int height) {
        return testing_support::spinUntil([&] {
            settle();
            return page->tipView()->height() == height;
        });
    };
    ASSERT_TRUE(tipHeight(30));
    EXPECT_TRUE(showsText("Turn on"));
    render("alerts-symbol-list-notifications-off.png");

    // The close button collapses the bar until the next check, which shows it again.
    tap(page->tipView()->closeB());
    ASSERT_TRUE(tipHeight(0));
    // Runs the check by hand, in place of the page appearing again. Closing the bar hides it for
    // now but does not silence it.
    page->ovrin_handleTip();
    ASSERT_TRUE(tipHeight(30));
    tap(page->tipView()->openB());
    // The fixture's opener only counts, so no real settings page is opened.
    EXPECT_EQ(settingsOpened, 1);

    page->didSelectRow(*page->tableView(), {0, 0});
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Turn on price alert messages to receive your alerts."); }));
    // The message took the place of the form: nothing was pushed.
    EXPECT_EQ(nav->topViewController(), page);

    // Adding goes a different way from tapping a row: it brings up a dialog whose confirm button
    // leads to the settings.
    page->ovrin_addWarnings();
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Notifications are off"); }));
    tap(alertButton("Confirm"));
    // One from the bar's button and one from the dialog.
    EXPECT_TRUE(testing_support::spinUntil([&] { return settingsOpened == 2; }));
    EXPECT_EQ(nav->topViewController(), page);

    // Allowed again: the bar goes and a row opens its alert for change.
    LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    // The new permission is read when the check runs, so it is called again with the page still
    // open.
    page->ovrin_handleTip();
    ASSERT_TRUE(tipHeight(0));
    page->didSelectRow(*page->tableView(), {0, 0});
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINQuotationWarningAddViewControllerzqv>() != nullptr;
    }));
    auto* form = topPage<OVRINQuotationWarningAddViewControllerzqv>();
    EXPECT_TRUE(form->isChange());
    // The form edits a copy of the row's alert: the list shows the server's until it took the change.
    ASSERT_TRUE(form->warningModel());
    EXPECT_EQ(form->warningModel()->id, page->alerts().first()->id);
    EXPECT_EQ(form->warningModel()->price, page->alerts().first()->price);
    // Same id and price but another object, so typing in the form cannot alter the row behind it.
    EXPECT_NE(form->warningModel(), page->alerts().first());
}

TEST_F(SymbolAlerts, WithAlertMessagesOffEachAppearanceOffersToTurnThemOnUntilTheyAre) {
    // Turned off on the server and loaded again before the page opens, so the app's copy of the
    // switches already says off.
    setAlarmMessages(false);
    auto* page = openList(eurusd(), 0);
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Turn on price alert messages to receive your alerts."); }));
    // An empty list shows the header and the add button only.
    EXPECT_TRUE(showsText("New alert"));
    // Declining leaves the switch off, so the steps below still meet it. It also closes this alert
    // before the same text is awaited again.
    tap(alertButton("Cancel"));
    settle();
    // The add button tells why nothing opens.
    page->ovrin_addWarnings();
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Turn on price alert messages to receive your alerts."); }));
    EXPECT_EQ(nav->topViewController(), page);

    page->ovrin_handleTip();
    // Waits for the button and not for the text, which may still be showing from the add button's
    // message.
    ASSERT_TRUE(testing_support::spinUntil([&] { return alertButton("Turn on") != nullptr; }));
    tap(alertButton("Turn on"));
    // The manager's own copy has to say on before adding is tried again, since the check before
    // the form reads the user's switch.
    ASSERT_TRUE(testing_support::spinUntil([&] { return OVRINCommonSwitchManagerzqv::switchForType(200); }));
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText("Successful"); }));

    // Now the add button opens the form for a new alert.
    page->ovrin_addWarnings();
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINQuotationWarningAddViewControllerzqv>() != nullptr;
    }));
    // Opened by the add button, so the form is for a new alert, unlike the one a row opens.
    EXPECT_FALSE(topPage<OVRINQuotationWarningAddViewControllerzqv>()->isChange());
}

TEST_F(SymbolAlerts, TheRouteTakesTheSymbolCodeAndTheNavigationLinkOpensAllAlerts) {
    // The link carries nothing but the code, so the page has to build its symbol model from that
    // alone.
    auto* page = open<OVRINQuotationWarningViewControllerzqv>("ovrin://qvx/market/alarm/list?symbolCode=XAUUSD");
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->model());
    EXPECT_EQ(page->model()->symbolCode, "XAUUSD");
    // Found by object name, so the test does not depend on a caption.
    auto* all = finder().findByName<platform::Button>("allAlertsButton");
    ASSERT_TRUE(all);
    tap(all);
    EXPECT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<OVRINQuotationWarningAllViewControllerzqv>() != nullptr;
    }));
}

// The open list follows every change of the user's alerts the server tells on the user's
// topic, whatever made it: an alert added and deleted on the user's other device (the same
// user's session calling the server, past this app's state), one the market fired (switched
// off: it reminds once); with no tap and no reload of its own.
TEST_F(SymbolAlerts, TheOpenListFollowsTheAlertsChangedElsewhereFromTheUsersTopic) {
    ovrin_installPriceAlertHooks();
    // Sets the market price on the back end, which is what makes an alert fire there. The ASSERT
    // ends only this lambda.
    const auto bidAt = [&](const char* bid) {
        ASSERT_TRUE(sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", bid}}).isObject());
    };
    // Starts below the alert's 1.09000, so that the alert does not fire as soon as it is added.
    bidAt("1.08500");
    OVRINQuotationSocketzqv::sharedInstance().connect();
    // The topic has to be up before anything changes, or the news of the first alert could go out
    // with no one listening.
    ASSERT_TRUE(testing_support::spinUntil([] { return UserTopic::shared().link().isUp(); }, 10000));
    auto* page = openList(eurusd(), 0);
    // Goes straight to the network service, so the page is not told by its own code. A new row can
    // come from the topic alone.
    const QString elsewhere = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.09000");
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->tableView()->numberOfRows(0) == 1; }))
        << "the alert added on another device is not listed";
    ASSERT_TRUE(page->alerts().first()->switchFlag);

    // The bid crosses from 1.08500 to 1.09100, past the 1.09000 the alert waits for, and ONLY_ONCE
    // switches it off after firing.
    bidAt("1.09100");
    // value(0) gives null while the list is empty, so a poll that falls in the middle of a reload
    // does not read a missing row.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->alerts().value(0) && !page->alerts().first()->switchFlag; }))
        << "the fired alert stays switched on";
    EXPECT_FALSE(rowCell(page, 0)->switchView()->isOn());

    // Deleted through the service and not by a swipe, which would have taken the row away by
    // itself.
    const OVRINResponseResultzqv deleted =
        await([&](auto done) { OVRINQuotationWarningNetServicezqv::ovrin_deleteWarningWithIds({elsewhere}, done); });
    ASSERT_EQ(deleted.responseCode, 200);
    EXPECT_TRUE(testing_support::spinUntil([&] { return page->tableView()->numberOfRows(0) == 0; }))
        << "the alert deleted on another device stays listed";
}
