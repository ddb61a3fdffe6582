// The alert form and its add and change screen against the local back end: what the form
// writes into the alert, the price stepper, and saving, changing and deleting.

#include "market/screens/alerts/OVRINQuotationWarningActionViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAddGridViewzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAddViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAddViewzqv.h"
#include "market/screens/alerts/WarningPriceEditView.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/market/alerts/AlertsTestSupport.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

using alertstest::AlertsSuite;

// Prices are strings, so their trailing zeros and number of digits survive into the form. The
// scale and tick size are parameters because the stepper derives its decimal places from them. The
// symbol is local to the test, and no quote from the back end replaces its bid and ask here.
OVRINSymbolModelPtr formSymbol(const QString& code, const QString& bid, const QString& ask, qint64 priceScale,
                               const QString& tickSize) {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = code;
    symbol->bid = bid;
    symbol->ask = ask;
    symbol->priceScale = priceScale;
    symbol->tickSize = tickSize;
    return symbol;
}

// Tests reach the form in two ways. showForm() puts the bare form into the home view, enough for
// checking what it writes into its alert; openScreen() pushes the whole page, which adds the save
// and delete buttons, the requests and the way back.
class AlertForm : public AlertsSuite {
protected:
    // A form shown in the window, set up as its screen does.
    OVRINQuotationWarningAddViewzqv* showForm(const OVRINSymbolModelPtr& symbol,
                                             const OVRINQuotationWarningModelPtr& alert = nullptr) {
        auto* form = new OVRINQuotationWarningAddViewzqv;
        // The symbol goes in before the alert, so that the alert's own level and choices replace
        // the defaults taken from the symbol. Without an alert the form makes its own record.
        form->setModel(symbol);
        if (alert)
            form->setWarningModel(alert);
        home->view()->addSubview(form);
        form->show();
        settle();
        return form;
    }
    QString field(OVRINQuotationWarningAddViewzqv* form) { return form->priceEditView()->textField()->text(); }
    // Types on the stepper's number pad after clearing the field key by key.
    void typeLevel(OVRINQuotationWarningAddViewzqv* form, const QString& text) {
        OVRINNumberKeyBoardzqv* pad = form->priceEditView()->keyBoard();
        while (!form->priceEditView()->textField()->text().isEmpty())
            pad->ovrin_onRemoveAction();
        for (const QChar key : text)
            pad->ovrin_onValueChange(QString(key));
        settle();
    }
    OVRINQuotationWarningAddViewControllerzqv* openScreen(const OVRINSymbolModelPtr& symbol,
                                                          const OVRINQuotationWarningModelPtr& alert, bool change) {
        // Once this function returns, the navigation stack is what keeps the page alive, so the
        // returned plain pointer is good only until the page is popped. The three setters come
        // before the push so that the page has its symbol, alert and mode when it is shown.
        auto page = std::make_shared<OVRINQuotationWarningAddViewControllerzqv>();
        page->setModel(symbol);
        page->setWarningModel(alert);
        page->setIsChange(change);
        nav->pushViewController(page, false);
        settle();
        return page.get();
    }
    // Saving and deleting wait for the back end's answer before the page goes, so the return is
    // polled for rather than checked once.
    bool poppedHome() {
        return testing_support::spinUntil([&] {
            settle();
            return nav->topViewController() == home.get();
        });
    }
};

} // namespace

TEST_F(AlertForm, ANewFormWatchesTheBidRisingToItAndTheBenchmarkChoiceSetsTheLevel) {
    auto* form = showForm(formSymbol("EURUSD", "1.2345", "1.2347", 4, "0.0001"));
    EXPECT_TRUE(form->benchmarkBid()->selectFlag());
    EXPECT_TRUE(form->directionMore()->selectFlag());
    EXPECT_TRUE(form->remindOnce()->selectFlag());
    EXPECT_FALSE(form->benchmarkAsk()->selectFlag() || form->directionLess()->selectFlag() ||
                 form->remindPerDay()->selectFlag());
    EXPECT_TRUE(form->remindEveryTime()->isHidden());
    EXPECT_EQ(form->titleL()->text(), "EURUSD");
    EXPECT_EQ(form->priceL()->text(), "Reference: Bid:1.2345 Ask:1.2347");
    EXPECT_EQ(field(form), "1.2345");
    // This is the form's own record, not a copy, so the later checks on it see each tap and key.
    // The bid is stored as "SELL" and the ask as "BUY"; rising to the level is "GE" and falling to
    // it "LE".
    OVRINQuotationWarningModelPtr record = form->warningModel();
    EXPECT_EQ(record->direction, "SELL");
    EXPECT_EQ(record->compareOperator, "GE");
    EXPECT_EQ(record->alarmType, "ONLY_ONCE");
    EXPECT_EQ(record->price, "1.2345");
    EXPECT_EQ(record->symbolCode, "EURUSD");

    // The chosen bid keeps a typed level; the ask and then the bid set it to their price.
    typeLevel(form, "1.3");
    EXPECT_EQ(record->price, "1.3");
    // Tapping the benchmark already chosen does nothing, so the typed 1.3 stays. Changing the
    // benchmark overwrites the level: the ask puts in 1.2347, and going back to the bid gives
    // 1.2345, not 1.3.
    tap(form->benchmarkBid());
    EXPECT_EQ(record->price, "1.3");
    tap(form->benchmarkAsk());
    EXPECT_EQ(field(form), "1.2347");
    EXPECT_EQ(record->price, "1.2347");
    EXPECT_EQ(record->direction, "BUY");
    EXPECT_FALSE(form->benchmarkBid()->selectFlag());
    tap(form->benchmarkBid());
    EXPECT_EQ(record->price, "1.2345");
    tap(form->directionLess());
    tap(form->remindPerDay());
    EXPECT_EQ(record->compareOperator, "LE");
    EXPECT_EQ(record->alarmType, "DAY_ONCE");
    EXPECT_FALSE(form->remindOnce()->selectFlag());
}

TEST_F(AlertForm, AChangeFormShowsTheAlertAndAHiddenFrequencyIsLeftByChoosingAnother) {
    auto alert = std::make_shared<OVRINQuotationWarningModelzqv>();
    // "EVERY_ONCE" belongs to the button that a new form hides. The level of 1.1000 differs from
    // both the bid and the ask, so the field can only have it from the alert.
    alert->id = "9", alert->symbolCode = "EURUSD", alert->alarmType = "EVERY_ONCE", alert->compareOperator = "LE",
    alert->direction = "BUY", alert->price = "1.1000";
    auto* form = showForm(formSymbol("EURUSD", "1.2345", "1.2347", 4, "0.0001"), alert);
    EXPECT_EQ(form->warningModel(), alert);   // the opener's own object
    EXPECT_EQ(field(form), "1.1000");
    EXPECT_TRUE(form->benchmarkAsk()->selectFlag());
    EXPECT_TRUE(form->directionLess()->selectFlag());
    EXPECT_FALSE(form->remindOnce()->selectFlag() || form->remindPerDay()->selectFlag());
    EXPECT_TRUE(form->remindEveryTime()->selectFlag());
    tap(form->remindOnce());
    EXPECT_EQ(alert->alarmType, "ONLY_ONCE");
    EXPECT_FALSE(form->remindEveryTime()->selectFlag());
}

TEST_F(AlertForm, TheStepperTakesTheTickSizeAndDigitsAndNeverEmptiesTheLevel) {
    // A price scale above 0 fixes the decimal places, as 2 does against a tick of 0.00100. With a
    // scale of 0 they are counted from the tick without its trailing zeros: 0.00100 gives 3 and
    // 1.0 gives 0. A tick without a decimal point, or none at all, gives 6. The step keeps the
    // tick as written, or is 0.1 when there is none.
    const struct {
        qint64 priceScale;
        QString tickSize;
        qint64 places;
        QString step;
    } cases[] = {
        {0, "0.00100", 3, "0.00100"}, {0, "0.5", 1, "0.5"}, {0, "1.0", 0, "1.0"},
        {0, "5", 6, "5"},             {2, "0.00100", 2, "0.00100"}, {0, "", 6, "0.1"},
    };
    for (const auto& c : cases) {
        auto* form = showForm(formSymbol("EURUSD", "1.2345", "1.2347", c.priceScale, c.tickSize));
        EXPECT_EQ(form->priceEditView()->decimalPlaces(), c.places) << c.tickSize.toStdString();
        EXPECT_EQ(form->priceEditView()->step(), c.step) << c.tickSize.toStdString();
        delete form;
    }

    auto* form = showForm(formSymbol("XAUUSD", "0.01", "0.02", 2, "0.01"));
    WarningPriceEditView* stepper = form->priceEditView();
    // 0.01 - 0.01 would be 0, under the lowest level of 0.01, so the tap is ignored.
    tap(stepper->minusButton());   // below the lowest level: nothing changes
    EXPECT_EQ(field(form), "0.01");
    tap(stepper->addButton());
    EXPECT_EQ(field(form), "0.02");
    EXPECT_EQ(form->warningModel()->price, "0.02");
    // A level above the highest stays as typed and is not a legal one: saving refuses it.
    typeLevel(form, "20000000");
    EXPECT_EQ(field(form), "20000000");
    EXPECT_EQ(form->warningModel()->price, "20000000");
    EXPECT_FALSE(stepper->isLegalValue());
    delete form;

    // A level below the lowest one steps up to the lowest one, not to an empty field.
    form = showForm(formSymbol("BTCUSD", "0.001", "0.002", 3, "0.001"));
    typeLevel(form, "0.001");
    // 0.001 + 0.001 is 0.002, still under the lowest level, so the step lands on 0.01. The limit
    // acts on stepping, not on typing: 0.005 typed afterwards is kept as it is.
    tap(form->priceEditView()->addButton());
    EXPECT_EQ(field(form), "0.01");
    EXPECT_EQ(form->warningModel()->price, "0.01");
    typeLevel(form, "0.005");
    EXPECT_EQ(form->warningModel()->price, "0.005");
}

TEST_F(AlertForm, SavingChecksTheLevelSendsTheAlertAndGoesBack) {
    auto* page = openScreen(formSymbol("EURUSD", "1.08520", "1.08532", 5, "0.00001"), nullptr, false);
    EXPECT_EQ(page->title(), "New alert");
    EXPECT_FALSE(page->actionView()->deleteButton());
    render("alerts-form-new.png");
    for (const QString& level : {QStringLiteral("0"), QStringLiteral("0.000"), QString()}) {
        typeLevel(page->addView(), level);
        tap(page->actionView()->mainButton());
        ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("Please enter a valid price"); }))
            << level.toStdString();
        // The message is removed before the next round; otherwise the one left over would satisfy
        // the next wait without a new check having run.
        dismissHUDLoading(page->view());
    }
    // The level is checked before anything is sent, so the three refused attempts leave no request
    // behind.
    EXPECT_TRUE(requestsTo("/market/alarm/add").isEmpty());

    // The benchmark is chosen before the level is typed, because choosing the ask sets the level
    // to 1.08532 and would wipe out the 1.1.
    tap(page->addView()->benchmarkAsk());
    tap(page->addView()->remindPerDay());
    typeLevel(page->addView(), "1.1");
    tap(page->actionView()->mainButton());
    ASSERT_TRUE(poppedHome());
    // The alert is read back from the back end, which shows what was really sent and stored. "GE"
    // was never tapped: it is the form's default.
    const QList<OVRINQuotationWarningModelPtr> saved = serverAlerts("EURUSD");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first()->direction, "BUY");
    EXPECT_EQ(saved.first()->compareOperator, "GE");
    EXPECT_EQ(saved.first()->alarmType, "DAY_ONCE");
    EXPECT_EQ(saved.first()->price, "1.1");
}

TEST_F(AlertForm, TheLimitAnswerIsNamedWhenAddingAndTheServersTextIsShownWhenChanging) {
    // The prepared answer has HTTP status 200 and carries the refusal as a code in its body, so
    // the request itself succeeds. It is meant for one request to the given path and has to be in
    // place before the save button is tapped.
    const auto refuse = [&](const char* path, const char* body) {
        ASSERT_TRUE(sandbox().addHttpFault(
            {{"action", "status"}, {"status", 200}, {"path", path}, {"count", 1}, {"body", body}}));
    };
    auto* page = openScreen(formSymbol("EURUSD", "1.08520", "1.08532", 5, "0.00001"), nullptr, false);
    refuse("/market/alarm/add", R"({"code":1501,"msg":"limit","data":null})");
    tap(page->actionView()->mainButton());
    // When adding, code 1501 is turned into the app's own sentence and the server's "limit" is not
    // used. When changing, further down, the same code shows the server's text.
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("You have reached the maximum number of price alerts"); }));
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_EQ(page->addView()->warningModel()->price, "1.08520");   // the form keeps its values
    // A refused save leaves the page open, so it is popped by hand before the change screen is
    // pushed.
    nav->popViewController(false);
    settle();

    const QString id = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    page = openScreen(formSymbol("EURUSD", "1.08520", "1.08532", 5, "0.00001"), serverAlerts("EURUSD").first(), true);
    refuse("/market/alarm/update", R"({"code":1501,"msg":"Changes are closed today","data":null})");
    tap(page->actionView()->mainButton());
    EXPECT_TRUE(testing_support::spinUntil([&] { return showsText("Changes are closed today"); }));
    EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(AlertForm, AChangeKeepsTheAlertsSwitchAndDeleteSendsItsOneId) {
    const QString id = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2");
    // The alert is switched off first because a new one is on: a save that left out the switch or
    // reset it would show up in the last check on the changed alert.
    EXPECT_EQ(await([&](auto done) {
                  OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(id, false, done);
              }).responseCode,
              200);
    auto* page = openScreen(formSymbol("EURUSD", "1.08520", "1.08532", 5, "0.00001"), serverAlerts("EURUSD").first(), true);
    EXPECT_EQ(page->title(), "Change alert");
    ASSERT_TRUE(page->actionView()->deleteButton());
    render("alerts-form-change.png");
    typeLevel(page->addView(), "1.25");
    tap(page->actionView()->mainButton());
    ASSERT_TRUE(poppedHome());
    // The alert is fetched again after the save, so the new price and the kept switch are the back
    // end's. This copy also opens the next screen.
    OVRINQuotationWarningModelPtr changed = serverAlerts("EURUSD").first();
    EXPECT_EQ(changed->price, "1.25");
    EXPECT_FALSE(changed->switchFlag);

    page = openScreen(formSymbol("EURUSD", "1.08520", "1.08532", 5, "0.00001"), changed, true);
    tap(page->actionView()->deleteButton());
    ASSERT_TRUE(poppedHome());
    // The whole parameter object is compared, so an extra parameter would fail the test as well.
    // The one id is sent as a plain string under "ids", not as an array.
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/del").last()), (QJsonObject{{"ids", id}}));
    EXPECT_TRUE(serverAlerts("EURUSD").isEmpty());
}
