// The remittance order against the local back end, driven offscreen: the order page with
// its summary (countdown in hours), receiving account and buttons; the transfer proof
// with a real receipt upload; the back end crediting the order once; the summary row's
// countdown and copy; and the remembered payer.

#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/core/offlineorders/OVRINRemitProofStore.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/remit/OVRINRemitInfoViewControllerzqv.h"
#include "funding/bases/offlineorder/OVRINRemitOrderInfoCellzqv.h"
#include "funding/screens/remit/OVRINRemitReveiverInfoCellzqv.h"
#include "funding/screens/remit/OVRINRemitUserInfoSubmitViewControllerzqv.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "tests/funding/OfflineTestSupport.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/input/OVRINTextFieldView.h"
#include "ui/popup/OVRINNVAlertViewzqv.h"

#include <QRegularExpression>
#include <iostream>

namespace {

// Runs the order pages against the sandbox server: makeOrder creates an order through the pay
// service, openOrder reaches its page through the router, and the tests then compare what the page
// shows with what the server has stored.
class RemitPages : public fundingtest::OfflineScreenSuite {
protected:
    // A remittance order of the amount made on the back end; its id and number.
    std::pair<qint64, QString> makeOrder(const QString& amount) {
        const OVRINResponseResultzqv made = await([amount](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, amount, done);
        });
        // EXPECT does not stop the function. When the call fails, the order is an empty object and
        // the result is id 0 with an empty number, after the failure has been recorded with the
        // server's message.
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        const QJsonObject order = made.responseJson().toObject();
        // JSON numbers are read as doubles. The conversion back to a 64-bit integer is exact for
        // whole numbers up to 2^53.
        return {qint64(order.value(QStringLiteral("id")).toDouble()), order.value(QStringLiteral("orderNo")).toString()};
    }
    // Opens the order by its link and returns once its data is there. The page is on top before
    // the server has answered, so waiting for the page alone would let a test read empty rows. The
    // result may be null, and callers assert on it.
    OVRINRemitInfoViewControllerzqv* openOrder(qint64 id) {
        OVRINRouterzqv::openURLString(deposit_links::remittanceOrder(id), root.get());
        auto* page = waitTopPage<OVRINRemitInfoViewControllerzqv>();
        EXPECT_TRUE(page);
        if (page)
            EXPECT_TRUE(testing_support::spinUntil(
                [&] {
                    settleScreens();
                    return page->infoModel() != nullptr;
                },
                10000));
        return page;
    }
};

} // namespace

TEST(RemitOrderRow, TheTimeLeftShowsHoursWhenThereAreAny) {
    using std::chrono::milliseconds;
    // 75 minutes and 10 seconds are 4510 seconds, which is one hour, 15 minutes and 10 seconds.
    // Hours appear without a leading zero and are left out below one hour, as 29:59 shows.
    EXPECT_EQ(OVRINRemitOrderInfoCellzqv::remainingText(milliseconds((75 * 60 + 10) * 1000)), "1:15:10");
    EXPECT_EQ(OVRINRemitOrderInfoCellzqv::remainingText(milliseconds(29 * 60 * 1000 + 59 * 1000)), "29:59");
    // Parts of a second are cut off, not rounded: 4999 ms shows 00:04.
    EXPECT_EQ(OVRINRemitOrderInfoCellzqv::remainingText(milliseconds(4999)), "00:04");
    EXPECT_EQ(OVRINRemitOrderInfoCellzqv::remainingText(milliseconds(0)), "00:00");
}

TEST(RemitReceiverRows, ServerLinesWinElseTheEffectiveFixedFields) {
    OVRINRemitListModelzqv order;
    order.receiptAccountName = QStringLiteral("Ovrin Ltd");
    // The four characters "null" count as no value, just like an empty text. Of the four fields
    // set here, two are left as lines.
    order.receiptCardNo = QStringLiteral("null");
    order.receiptBank = QStringLiteral("");
    order.swiftCode = QStringLiteral("NWBKGB2L");
    const auto fixed = OVRINRemitReveiverInfoCellzqv::linesOf(order);
    ASSERT_EQ(fixed.size(), 2);
    EXPECT_EQ(fixed.at(0).second, "Ovrin Ltd");
    EXPECT_EQ(fixed.at(1).second, "NWBKGB2L");
    order.receiptInfo = QJsonArray{QJsonObject{{"fieldName", "Bank"}, {"fieldValue", "A"}},
                                   QJsonObject{{"fieldName", "IBAN"}, {"fieldValue", "X1"}},
                                   QJsonObject{{"fieldName", "Bank"}, {"fieldValue", "B"}}};
    const auto server = OVRINRemitReveiverInfoCellzqv::linesOf(order);
    ASSERT_EQ(server.size(), 2);
    // The server names "Bank" twice. The later value "B" wins but keeps the place of the first, so
    // three entries give two lines with Bank still ahead of IBAN.
    EXPECT_EQ(server.at(0), qMakePair(QStringLiteral("Bank"), QStringLiteral("B")));
    EXPECT_EQ(server.at(1), qMakePair(QStringLiteral("IBAN"), QStringLiteral("X1")));
}

TEST_F(RemitPages, AnOrderTakesItsProofAndIsCreditedOnceByTheBackEnd) {
    // No deposit bonus: the balance grows by the amount alone.
    setActivity(QStringLiteral("FIRST"), false);
    // The user may already hold money, so the balance is noted now and the final check compares
    // the difference.
    const QString before = backEndBalance();
    const auto [id, orderNo] = makeOrder(QStringLiteral("300"));
    OVRINRemitInfoViewControllerzqv* page = openOrder(id);
    ASSERT_TRUE(page);
    settleScreens();
    auto* summary = qobject_cast<OVRINRemitOrderInfoCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(summary);
    // The countdown runs while the order waits for payment; for the cancelled order in a later
    // test the same row must not count.
    EXPECT_TRUE(summary->isCounting());
    // Two hours to pay, shown with the hours.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(": 1:59:[0-5][0-9]$"))
                    .match(summary->symbolTipLabel()->text())
                    .hasMatch())
        << summary->symbolTipLabel()->text().toStdString();
    EXPECT_EQ(summary->symbolLabel()->text(), "USD 300.00");
    EXPECT_EQ(summary->orderNumberView()->valueLabel()->text(), orderNo);
    // The same amount is written in two ways on one row: currency first with a space in the
    // headline, and currency behind without a space in the list.
    EXPECT_EQ(summary->amountView()->valueLabel()->text(), "300.00USD");
    // The copy button copies the amount shown beside it.
    summary->symbolCopyButton()->sendActions(platform::ControlEvent::TouchUpInside);
    // The headline reads "USD 300.00" but the copied text is the bare amount, ready to paste into
    // a bank's form.
    EXPECT_EQ(platform::Pasteboard::general().string(), "300.00");
    // The success message over the window hides by itself.
    EXPECT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            // findChildren also returns messages that exist but are hidden, so each one is tested
            // for being shown. The wait ends when none is; a message left on top would cover the
            // page in the picture rendered below.
            for (auto* hud : window->findChildren<platform::ProgressHUD*>())
                if (platform::WidgetFinder::isShown(hud))
                    return false;
            return true;
        },
        5000));
    auto* receiver =
        qobject_cast<OVRINRemitReveiverInfoCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(1, 0)));
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->datas().size(), 5);
    ASSERT_TRUE(page->cancelButton() && page->confirmButton() && page->recordButton());
    // An order not yet reported has cancel, confirm and record buttons and no proof button.
    EXPECT_FALSE(page->proofButton());
    render(QStringLiteral("remittance_order.png"));
    EXPECT_TRUE(showsText(QStringLiteral("Ovrin Markets Ltd")));
    // Laid out as drawn: the summary row holds its lines down to the rate, the two buttons
    // share the width, and each Copy button leaves its value the rest of the row.
    EXPECT_TRUE(platform::WidgetFinder::isShown(summary->rateView()));
    // The lower edge of the rate line is converted into the row's own coordinates and must lie
    // inside the row. The check after it is needed because a line squeezed to height 0 would fit
    // anywhere.
    EXPECT_LE(summary->rateView()->mapTo(summary, QPoint(0, summary->rateView()->height())).y(), summary->height());
    EXPECT_GT(summary->rateView()->height(), 0);
    EXPECT_NEAR(page->cancelButton()->width(), page->confirmButton()->width(), 1);
    EXPECT_GE(page->cancelButton()->width(), page->cancelButton()->intrinsicContentSize().width());
    const auto copies = receiver->findChildren<platform::Button*>(QStringLiteral("cpyButton"));
    // The loop below would pass without checking anything if no button were found under this name.
    ASSERT_FALSE(copies.isEmpty());
    for (platform::Button* copy : copies)
        EXPECT_LE(copy->width(), copy->intrinsicContentSize().width() + 1);

    // Confirming takes two steps: the page's button opens an alert, and its OK leads to the proof
    // form.
    tap(page->confirmButton());
    tap(waitButton("Remit_OKAlert_Btn_OK"));
    auto* form = waitTopPage<OVRINRemitUserInfoSubmitViewControllerzqv>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->amount, "300.00");
    EXPECT_TRUE(form->isEditable());
    // Without an account number nothing is sent.
    form->name = QStringLiteral("Ada Lovelace");
    form->time = QStringLiteral("2026-01-02 10:30");
    const auto [picture, address] = uploadReceipt();
    ASSERT_FALSE(address.isEmpty());
    // The receipt was sent to the server by the helper and its address is handed to the form as
    // the upload would do it. Name, time and picture are now in place, which leaves the account
    // number as the one thing missing.
    form->ovrin_didUpload(picture, address, QString());
    form->account = QStringLiteral("");
    tap(form->submitButton());
    // The server is asked rather than the page: the status still being "ORDER" proves that no
    // report was accepted.
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "ORDER");

    settleScreens();
    // Boxes are addressed by row: 0 is the amount, 1 the account number, 2 the holder's name.
    OVRINTextFieldView* accountBox = form->box(1);
    ASSERT_TRUE(accountBox);
    // The empty row says so under its box.
    EXPECT_EQ(accountBox->errorMsgLabel()->text(), "Required");
    EXPECT_TRUE(platform::WidgetFinder::isShown(accountBox->errorMsgLabel()));
    typeText(accountBox->field(), QStringLiteral("12345678"));
    EXPECT_EQ(form->account, "12345678");

    // A holder's name longer than the back end takes is refused at its box, kept as typed.
    OVRINTextFieldView* nameBox = form->box(2);
    ASSERT_TRUE(nameBox);
    // 2000 characters against a limit of 128. The form must refuse the name itself and must not
    // shorten it, so both the model value and the box are compared with the full text.
    const QString longName(2000, QLatin1Char('a'));
    nameBox->field()->setText(QString());
    typeText(nameBox->field(), longName);
    tap(form->submitButton());
    settleScreens();
    EXPECT_EQ(nameBox->errorMsgLabel()->text(), "At most 128 characters");
    EXPECT_TRUE(platform::WidgetFinder::isShown(nameBox->errorMsgLabel()));
    EXPECT_EQ(form->name, longName);
    EXPECT_EQ(nameBox->field()->text(), longName);
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "ORDER");
    nameBox->field()->setText(QString());
    typeText(nameBox->field(), QStringLiteral("Ada Lovelace"));
    // A refusal of the server that names a field is shown under that field.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                        {"status", 200},
                                        {"contentType", "application/json"},
                                        {"body", R"({"code":400,"msg":"name: is too long","data":null})"},
                                        {"path", "/pay/remittance/transferInfo"},
                                        {"count", 1}}));
    // The server's answer is replaced for this one request: HTTP status 200 with code 400 in the
    // body, so the refusal has to be read from the body. The prefix "name:" picks the box, and the
    // rest is shown with a capital letter as "Is too long".
    tap(form->submitButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return nameBox->errorMsgLabel()->text() == QLatin1String("Is too long");
        },
        10000))
        << nameBox->errorMsgLabel()->text().toStdString();
    EXPECT_TRUE(platform::WidgetFinder::isShown(nameBox->errorMsgLabel()));
    EXPECT_EQ(form->name, "Ada Lovelace");
    render(QStringLiteral("remittance_proof_refused_at_field.png"));
    // The faked answer did not touch the order, and since the fault was set for a count of 1, the
    // next Submit goes through to the real server.
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "ORDER");
    // Submit is disabled from the tap until the answer: a second press sends nothing more.
    sandbox().control("DELETE", "api/requests");
    // The answer is held back for 1.5 seconds. Without the delay the form could be gone before the
    // disabled button and the waiting key can be looked at.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/pay/remittance/transferInfo"}, {"count", 1}}));
    tap(form->submitButton());
    EXPECT_FALSE(form->submitButton()->isEnabled());
    EXPECT_TRUE(form->reportKey().isWaiting());
    // The action is sent to the button directly instead of through a tap on the screen, as a
    // second press arriving while the first report is still out.
    form->submitButton()->sendActions(platform::ControlEvent::TouchUpInside);
    auto* status = waitTopPage<fundingtest::StatusPageStandIn>();
    int reports = 0;
    // Each comparison yields true or false and is added as 1 or 0, which counts the reports in a
    // log that was emptied just before the first press.
    for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
        reports += request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/pay/remittance/transferInfo");
    EXPECT_EQ(reports, 1);
    // The page pointer is checked after the count, so the number of reports is recorded even when
    // the status page did not come.
    ASSERT_TRUE(status);
    EXPECT_EQ(status->orderNO, orderNo);
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "WAIT");
    // The payer is remembered once a report has gone through, with the values that were last in
    // the form.
    EXPECT_EQ(remit_payer::cardNumber(), "12345678");
    EXPECT_EQ(remit_payer::userName(), "Ada Lovelace");

    // The back office credits it: once, however often.
    for (int i = 0; i < 3; ++i)
        sandbox().control("POST", "pay/status", {{"orderNo", orderNo}, {"status", "SUCCESS"}});
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "SUCCESS");
    // The success status was posted three times. Crediting each one would add 900, so a difference
    // of 300 shows that the repeats changed nothing.
    const double gained = backEndBalance().toDouble() - before.toDouble();
    EXPECT_DOUBLE_EQ(gained, 300);
}

// The transfer proof's Submit sends one report however it is tapped twice: again while the
// report is out, and a double tap's second press right after a fast answer, while the form
// goes to the order's status.
TEST_F(RemitPages, TwoTapsOnTheProofsSubmitSendOneReport) {
    const QString path = QStringLiteral("/pay/remittance/transferInfo");
    // Two rounds with a fresh order each: first the second tap falls while the report is out, then
    // right after its answer. Each relies on a different protection, since the form is no longer
    // waiting in the second round.
    for (const bool beforeTheAnswer : {true, false}) {
        const auto [id, orderNo] = makeOrder(QStringLiteral("200"));
        OVRINRemitInfoViewControllerzqv* page = openOrder(id);
        ASSERT_TRUE(page);
        tap(page->confirmButton());
        tap(waitButton("Remit_OKAlert_Btn_OK"));
        auto* form = waitTopPage<OVRINRemitUserInfoSubmitViewControllerzqv>();
        ASSERT_TRUE(form);
        form->name = QStringLiteral("Ada Lovelace");
        form->time = QStringLiteral("2026-01-02 10:30");
        form->account = QStringLiteral("12345678");
        const auto [picture, address] = uploadReceipt();
        form->ovrin_didUpload(picture, address, QString());
        sandbox().control("DELETE", "api/requests");
        // Tells the helper when the form has stopped being the top page, so it can place the
        // second tap by that moment.
        const auto left = [&] { return nav->topViewController() != form; };
        tapTwice(form->submitButton(), path, beforeTheAnswer, left);
        ASSERT_TRUE(waitTopPage<fundingtest::StatusPageStandIn>()) << "before the answer: " << beforeTheAnswer;
        // The log was emptied after the receipt upload, so one entry for this path means one
        // report in this round.
        EXPECT_EQ(requestsTo(path).size(), 1) << "before the answer: " << beforeTheAnswer;
        EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "WAIT");
        // Clears the stack between rounds. The status page of the first round would otherwise
        // still be on top and could be taken for that of the second.
        nav->popToRootViewController(false);
        settleScreens();
    }
}

TEST_F(RemitPages, AnOrderFromTheRecordsShowsNoRecordLinkAndACancelledOneNoButtons) {
    const auto [id, orderNo] = makeOrder(QStringLiteral("150"));
    // The second argument marks the link as coming from the records; the page then drops its own
    // link to them, which the missing record button shows.
    OVRINRouterzqv::openURLString(deposit_links::remittanceOrder(id, true), root.get());
    auto* page = waitTopPage<OVRINRemitInfoViewControllerzqv>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->infoModel() != nullptr; }, 10000));
    settleScreens();
    EXPECT_TRUE(page->cancelButton());
    EXPECT_FALSE(page->recordButton());
    // The cancel is confirmed on the presenter's stock alert, centred; keeping the order
    // leaves it as it was.
    const auto shownAlert = [&]() -> OVRINNVAlertViewzqv* {
        // An alert that was dismissed can still be a child of the window, so the first one that is
        // really shown counts. Null means that no alert is on screen.
        const auto alerts = window->findChildren<OVRINNVAlertViewzqv*>();
        for (OVRINNVAlertViewzqv* alert : alerts)
            if (platform::WidgetFinder::isShown(alert))
                return alert;
        return nullptr;
    };
    tap(page->cancelButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { settleScreens(); return shownAlert() != nullptr; }, 5000));
    EXPECT_EQ(shownAlert()->title(), NSLocalizedString(QStringLiteral("Remit_CancleAlert_Title")));
    EXPECT_EQ(shownAlert()->message(), NSLocalizedString(QStringLiteral("Remit_CancleAlert_Content")));
    render(QStringLiteral("remit-cancel-confirm.png"));
    // Both buttons are waited for before either is tapped, so the tap below cannot hit an alert
    // that is still appearing.
    ASSERT_TRUE(waitStockAlertButton("Remit_CancleAlert_Btn_Cancel") && waitStockAlertButton("Btn_Confirm"));
    tap(waitStockAlertButton("Remit_CancleAlert_Btn_Cancel"));
    ASSERT_TRUE(testing_support::spinUntil([&] { settleScreens(); return shownAlert() == nullptr; }, 5000));
    // Dismissing the alert must leave the order alone on the server and the page in its place; the
    // two checks look at one side each.
    EXPECT_NE(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "CANCEL");
    EXPECT_EQ(topPage<OVRINRemitInfoViewControllerzqv>(), page);
    tap(page->cancelButton());
    tap(waitStockAlertButton("Btn_Confirm"));
    // A confirmed cancel leaves the order page for the history. Reaching that page also means that
    // the server has answered, so its status can be compared next.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return topPage<fundingtest::HistoryPageStandIn>() != nullptr;
        },
        10000));
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "CANCEL");

    // The cancelled order is opened anew to load its state from the server; the page seen before
    // had been built for an open order.
    OVRINRemitInfoViewControllerzqv* again = openOrder(id);
    ASSERT_TRUE(again);
    settleScreens();
    EXPECT_FALSE(again->cancelButton());
    EXPECT_FALSE(again->proofButton());
    auto* summary = qobject_cast<OVRINRemitOrderInfoCellzqv*>(again->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->isCounting());
}

// What the user sees under the transfer report's amount and name boxes for each kind of
// entry: the box keeps what was typed; Submit says under the box why the back end would
// refuse it, or nothing when it takes it.
TEST_F(RemitPages, EveryKindOfEntryInTheReportsAmountAndNameIsKeptAndRefusedUnderItsBoxWhenItCannotGo) {
    const auto [id, orderNo] = makeOrder(QStringLiteral("300"));
    OVRINRemitInfoViewControllerzqv* page = openOrder(id);
    ASSERT_TRUE(page);
    settleScreens();
    tap(page->confirmButton());
    tap(waitButton("Remit_OKAlert_Btn_OK"));
    auto* form = waitTopPage<OVRINRemitUserInfoSubmitViewControllerzqv>();
    ASSERT_TRUE(form);
    settleScreens();
    // Time and account are valid throughout, so the message under a box comes from the entry being
    // tested there and not from its neighbours.
    form->time = QStringLiteral("2026-01-02 10:30");
    form->account = QStringLiteral("12345678");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The digit 1 two thousand times is a well-formed number that fits no ordinary integer type.
    // It must be refused as too large, not as something that is not an amount.
    const QString long2000(2000, QLatin1Char('1'));
    const QString notAmount = QStringLiteral("Enter an amount such as 10.50");
    // Each row pairs an entry with the message expected under its box; an empty text in the last
    // column means that the entry is accepted. The limits seen here are more than 0, at most
    // 1000000000, two decimals, and 128 characters for a name.
    const struct {
        int row;
        const char* rowName;
        const char* kind;
        QString typed;
        QString why;
    } cases[] = {
        {0, "amount", "letters", QStringLiteral("abc"), notAmount},
        {0, "amount", "empty", QString(), QStringLiteral("Required")},
        {0, "amount", "zero", QStringLiteral("0"), QStringLiteral("Must be more than 0")},
        {0, "amount", "negative", QStringLiteral("-5"), notAmount},
        {0, "amount", "too many decimals", QStringLiteral("10.505"), QStringLiteral("At most 2 decimals")},
        {0, "amount", "too large", QStringLiteral("99999999999"), QStringLiteral("At most 1000000000")},
        {0, "amount", "emoji", emoji, notAmount},
        {0, "amount", "2,000 characters", long2000, QStringLiteral("At most 1000000000")},
        {0, "amount", "an amount", QStringLiteral("300.00"), QString()},
        {2, "holder name", "letters", QStringLiteral("Ada Lovelace"), QString()},
        {2, "holder name", "empty", QString(), QStringLiteral("Required")},
        {2, "holder name", "2,000 characters", QString(2000, QLatin1Char('a')), QStringLiteral("At most 128 characters")},
        {2, "holder name", "emoji", QStringLiteral("Ada ") + emoji, QString()},
    };
    for (const auto& c : cases) {
        OVRINTextFieldView* box = form->box(c.row);
        ASSERT_TRUE(box) << c.rowName;
        // The user empties the box, then types (an emoji comes from the emoji keyboard).
        box->field()->setText(QStringLiteral("1"));
        ASSERT_TRUE(box->field()->becomeFirstResponder());
        // The box was given a "1" first so that this key has something to delete. That makes a
        // real edit even in the "empty" cases, where nothing is typed afterwards.
        driver->key(box->field(), Qt::Key_Backspace);
        // The emoji cannot be sent as single key presses, so an entry containing it is inserted as
        // a whole; other entries are typed key by key.
        if (c.typed.contains(emoji))
            box->field()->insertText(c.typed);
        else if (!c.typed.isEmpty())
            driver->type(box->field(), c.typed);
        // Editing ends before Submit is tapped, as it would when the user leaves the box.
        box->field()->resignFirstResponder();
        settleScreens();
        // No receipt yet: whatever the rows, nothing can go.
        tap(form->submitButton());
        settleScreens();
        EXPECT_EQ(box->field()->text(), c.typed) << c.rowName << " " << c.kind << ": kept as typed";
        // The label can keep an old text while it is hidden, so its text counts only when it is
        // shown. An accepted entry must therefore leave no visible message from the case before
        // it.
        const QString shown = platform::WidgetFinder::isShown(box->errorMsgLabel()) ? box->errorMsgLabel()->text() : QString();
        EXPECT_EQ(shown, c.why) << c.rowName << " " << c.kind;
        // Prints one table row per case to the test's output, as a readable list of what the form
        // answers. It checks nothing by itself.
        std::cout << "| transfer report | " << c.rowName << " | " << c.kind << " | kept as typed | "
                  << (shown.isEmpty() ? std::string("taken") : ("\"" + shown.toStdString() + "\" under the box")) << " |\n";
    }
    // Thirteen taps on Submit, among them some with acceptable entries, and the order is
    // untouched: the missing receipt held back every one of them.
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "ORDER") << "nothing was reported";
}
