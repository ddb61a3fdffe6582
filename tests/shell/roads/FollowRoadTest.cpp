// Screens that follow the server, trading and funding: a new user with a live account; each
// screen open while the back end changes what it shows (the back office, the payment
// provider, the market), and the screen showing the new state within a second with no
// tap; then the app started again, each screen opened again and the server's state still
// on it. A second user, with a demo account beside a live account under review, has the
// Trade tab follow the identity check. A third has each kind follow a change that the same
// user, signed in on a second app (the user's other device, OtherDevice.h), made there, a
// chat message sent there among them.

#include "services/router/OVRINRouterzqv.h"
#include "foundation/util/OrderSide.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "messages/screens/page/OVRINChatMessageTableViewCellzqv.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/FollowSteps.h"
#include "tests/shell/roads/OtherDevice.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/SessionSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/screens/tab/OVRINDemoLiveToggleView.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

using roads::FollowCase;
using roads::RoadApp;
using roads::RoadSandbox;

namespace {

// The lots of each trading case, so that the cards of one case are told from another's.
// Every close is at a loss: a profit would put the user on the day's profit ranking, whose
// pop-up the next launch shows over the screens.
const QString kFilledLots = QStringLiteral("EURUSD 0.02 Lots");
// The screens are searched for this exact text, so the number must equal the lots the case sends.
// The Cancel-alert case places "0.03" and then looks for "EURUSD 0.03 Lots"; changing one without
// the other makes the case fail.
const QString kCancelledLots = QStringLiteral("EURUSD 0.03 Lots");
// Used by two cases: gone from Positions once the stop loss is hit, then listed under History,
// Closed, where it shows the next case that the list has loaded.
const QString kStoppedLots = QStringLiteral("EURUSD 0.01 Lots");
// The deal that reaches the Closed list through its stop loss at 1.08450. The name does not tell
// this: the order carries a stop loss and no other closing price is set by the case.
const QString kTakenLots = QStringLiteral("EURUSD 0.04 Lots");
// The tip of a withdrawal's step while it is being paid out.
const QString kPayingOutTip = QStringLiteral("Usually within");

// Posts one change to the sandbox back end and fails the test when no answer comes back. A fatal
// assertion leaves this helper alone, not its caller, so a caller whose next step depends on the
// change must look at HasFatalFailure or assert on the outcome itself.
void followControl(const RoadSandbox& sandbox, const QString& path, const QJsonObject& args) {
    ASSERT_FALSE(sandbox.control("POST", path, args).isUndefined()) << path.toStdString();
}

// Opens a page by its in-app link instead of by taps, which lets a case reach a page for one given
// order number or id. As in followControl, a failure ends this helper but not the lambda that
// called it.
void followOpenLink(const QString& link) { ASSERT_TRUE(OVRINRouterzqv::openURLString(link, nullptr)) << link.toStdString(); }

// The Trade tab and one of its pages.
void followTradePage(RoadApp& app, const QString& page) {
    // The tab comes first because the page names ("Positions", "Pending", "History") are tapped by
    // their text, and that text has to be on the screen. It also brings the app back to the Trade
    // tab from wherever the case before left it.
    app.tapTab(2);
    ASSERT_TRUE(app.tap(page));
}

// A deposit order of the user through the app's own service, paid by the user's transfer
// (its proof in): the order waits for the provider.
QString followWaitingDeposit(const RoadSandbox& sandbox, bool usdt, const QString& amount) {
    // Stays empty when the order could not be made, and the expectation before the WAIT post
    // reports that. The function returns a value, so it uses EXPECT: gtest's ASSERT macros need a
    // function returning void.
    QString orderNo;
    if (usdt) {
        const OVRINResponseResultzqv made = testing_support::awaitAnswer([&](auto done) {
            // The two branches differ in service, channel id (51 here, 4 for the bank transfer)
            // and form of the answer: this one is parsed into a model, the other is read as raw
            // JSON.
            OVRINUSDTNetServicezqv::addUSDTWithChannelId<OVRINUSDTRemitModelzqv>(51, amount, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        // The typed read gives null when the answer carries no such model. The number is then left
        // empty rather than read through a null pointer.
        if (const auto* order = made.responseDataAs<OVRINUSDTRemitModelzqv>())
            orderNo = order->orderNo;
    } else {
        const OVRINResponseResultzqv made = testing_support::awaitAnswer(
            [&](auto done) { OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, amount, done); });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        orderNo = made.responseJson().toObject().value(QStringLiteral("orderNo")).toString();
    }
    EXPECT_FALSE(orderNo.isEmpty());
    // WAIT moves the order to the state the deposit page shows as "Processing", which the cases
    // require before their change. Without it the provider's later status would not start from a
    // waiting order.
    followControl(sandbox, QStringLiteral("pay/status"), {{"orderNo", orderNo}, {"status", "WAIT"}});
    return orderNo;
}

// A code the back end sends to the phone, the minute between codes forgotten first.
QString followCodeTo(const RoadSandbox& sandbox, const QString& phone) {
    // followBeneficiary asks for two codes for one phone within moments, so the second would fall
    // inside the minute unless the first were deleted. The result of the deletion is not looked
    // at: there may be nothing to delete the first time.
    sandbox.control("DELETE", QStringLiteral("user/code"), {{QStringLiteral("dest"), phone}});
    const OVRINResponseResultzqv sent = testing_support::awaitAnswer(
        [&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(phone, AccountKind::Phone, {}, done); });
    EXPECT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
    // Read from the sandbox, since no real phone receives the message. The sending has been
    // answered by now, so the last code for this number is the one just asked for.
    return sandbox.lastCode(phone);
}

// The user binds a phone and names a beneficiary, confirmed with a code sent to it.
void followBeneficiary(const RoadSandbox& sandbox) {
    // Eight random digits, from 10000000 to 99999998 as the upper bound is exclusive, giving for
    // example "44-7712345678". A fixed number could already be bound to a user of an earlier run
    // on the same back end.
    const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
    // The binding code must be used before the second code is asked for: followCodeTo deletes what
    // the back end holds for the phone each time it starts.
    const QString bindCode = followCodeTo(sandbox, phone);
    ASSERT_EQ(testing_support::awaitAnswer([&](auto done) {
                  OVRINUserNetServicezqv::ovrin_bindAccount(AccountKind::Phone, phone, bindCode, done);
              }).responseCode,
              200);
    // The beneficiary carries the phone just bound, and the confirming code goes to that same
    // number. The values are invented; later withdrawal cases need the record to exist, not its
    // details.
    OVRINDrawInfoModelzqv record;
    record.firstname = QStringLiteral("Ada");
    record.lastname = QStringLiteral("Follow");
    record.cardBank = QStringLiteral("Global Trust Bank");
    record.bankId = QStringLiteral("9001");
    record.cardNumber = QStringLiteral("99887766");
    record.phone = phone;
    // A fresh code, as the first was spent on the binding. It is asked for only after the binding
    // was answered with 200.
    const QString code = followCodeTo(sandbox, phone);
    const OVRINResponseResultzqv saved = testing_support::awaitAnswer(
        [&](auto done) { OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, code, false, OVRINModelClass{}, done); });
    // Fatal, so that a caller testing HasFatalFailure stops before it asks for a withdrawal that
    // has no beneficiary.
    ASSERT_EQ(saved.responseCode, 200) << saved.responseMessage.toStdString();
}

// Asks for a withdrawal through the app's own service and returns its number. The cases name a
// beneficiary with followBeneficiary before the first call.
QString followWithdrawal(const QString& money) {
    const OVRINResponseResultzqv made = testing_support::awaitAnswer(
        [&](auto done) { OVRINDrawNetServicezqv::doDrawWithMoney(money, QStringLiteral("101"), OVRINModelClass{}, done); });
    EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    // The answer's data is the number itself, not an object holding it. Anything other than a JSON
    // string gives an empty text here, and the case would then note an empty number.
    return made.responseJson().toString();
}

// Places a buy that has to wait, so the price given must lie under the market: the cases hold
// EURUSD at 1.08500 and ask for 1.08300 or 1.08200. A price at or above the market would not leave
// a pending order to look at.
void followPending(const QString& lots, const QString& price) {
    const OVRINResponseResultzqv placed = testing_support::awaitAnswer([&](auto done) {
        OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, lots, price,
                                                                QString(), QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(placed.responseCode, 200) << placed.responseMessage.toStdString();
}

// The account's equity as the back end values it now.
QString followEquity(const RoadSandbox& sandbox, const QString& accountId) {
    // The user comes from the story's notes, not from a parameter, so the function also works in
    // the second launch, where nobody registers.
    const QString userId = roads::readNote(QStringLiteral("userId"));
    // The id is turned into text through QVariant because QJsonValue::toString gives an empty
    // string for a number. This way the comparison holds whether the back end sends 1234 or
    // "1234".
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountId")).toVariant().toString() == accountId)
            return entry.toObject().value(QStringLiteral("capital")).toObject().value(QStringLiteral("equity")).toString();
    // Empty when the account is not in the answer. The equity itself is read as a JSON string, so
    // the digits and decimals stay just as the back end wrote them.
    return {};
}

// A deposit case: a deposit waiting on the provider (by bank transfer, or in USDT), its
// status page open from the records, and the provider's `status` for it: the page shows
// `shown` in place of "Processing". The order's number is noted as `note` for the relaunch.
FollowCase followDepositStatusCase(const QString& object, bool usdt, const QString& status, const QString& amount,
                                   const QString& cause, const QString& shown, const QString& note) {
    // The lambdas capture by value because they run long after this function has returned. They
    // share the order number through the note: setUp writes it, and open and change read it when
    // they run. Two cases built here must therefore use different note names, as "creditedDeposit"
    // and "failedDeposit" do.
    return FollowCase{
        .object = object,
        .cause = cause,
        .screen = QStringLiteral("deposit status page"),
        .shows = shown,
        .setUp = [usdt, amount, note](RoadApp&, const RoadSandbox& sandbox) {
            // Written to the notes and not kept in a variable, since the second launch builds its
            // table again and has no other way to learn the number.
            roads::writeNote(note, followWaitingDeposit(sandbox, usdt, amount));
        },
        .open = [note](RoadApp&, const RoadSandbox&) {
            followOpenLink(QStringLiteral("ovrin://qvx/account/recharge/result?isFromRecorder=1&orderNO=") + roads::readNote(note));
        },
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Processing")); },
        .change = [status, note](const RoadSandbox& sandbox) {
            // The same control call that put the order in WAIT now gives it its final status. With
            // "SUCCESS" the page must go from "Processing" to "Deposit credited"; with "FAIL" to
            // "Deposit failed".
            followControl(sandbox, QStringLiteral("pay/status"), {{"orderNo", roads::readNote(note)}, {"status", status}});
        },
        .after = [shown](RoadApp& app) { return app.showsText(shown) && !app.showsText(QStringLiteral("Processing")); },
        .close = [](RoadApp& app) { app.goBack(); },
    };
}

// The status page of the withdrawal noted as `note`, opened by its link.
std::function<void(RoadApp&, const RoadSandbox&)> followOpenWithdrawalStatus(const QString& note) {
    // The note is read inside the lambda, at the moment of opening. The table is built before any
    // setUp has run, so reading it out here would fix an empty order number into the link.
    return [note](RoadApp&, const RoadSandbox&) {
        followOpenLink(QStringLiteral("ovrin://qvx/account/withdrawal/result?orderNo=") + roads::readNote(note));
    };
}

// The back office's review of the withdrawal noted as `note`: its new status, and what else
// the review says (a reason).
std::function<void(const RoadSandbox&)> followReviewWithdrawal(const QString& note, const QString& status,
                                                             const QJsonObject& more = {}) {
    // Returns the change step of a case. As with the opening steps, the number is looked up when
    // the step runs, because the withdrawal does not exist yet while the table is being built.
    return [note, status, more](const RoadSandbox& sandbox) {
        // A copy, as the captured object is const inside the lambda. The two inserts come last and
        // replace equal keys in `more`, so extra fields cannot alter which withdrawal is reviewed
        // or its status. The refund sends reason "Account closed", the noted number and status
        // "REFUNDED".
        QJsonObject review = more;
        review.insert(QStringLiteral("withdrawNo"), roads::readNote(note));
        review.insert(QStringLiteral("status"), status);
        followControl(sandbox, QStringLiteral("withdraw/review"), review);
    };
}

// A remittance order of the user for `amount` through the app's own service; its id is noted
// as `idNote` and, where given, its number as `numberNote`.
void followRemitOrder(const QString& amount, const QString& idNote, const QString& numberNote = {}) {
    // The same service call and channel id as the bank-transfer deposit, but here the order is
    // left as created. No WAIT follows, so its page still offers Cancel and Confirm.
    const OVRINResponseResultzqv made = testing_support::awaitAnswer(
        [&](auto done) { OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, amount, done); });
    ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
    const QJsonObject order = made.responseJson().toObject();
    // The id opens the order's page, while the number is what pay/status asks for. The id goes
    // through QVariant so that a numeric id does not become an empty text.
    roads::writeNote(idNote, order.value(QStringLiteral("id")).toVariant().toString());
    // Left out by the other device's case, which cancels by id and has no use for the number.
    if (!numberNote.isEmpty())
        roads::writeNote(numberNote, order.value(QStringLiteral("orderNo")).toString());
}

// The page of the remittance order noted as `idNote`, opened from the records.
std::function<void(RoadApp&, const RoadSandbox&)> followOpenRemitOrder(const QString& idNote) {
    // Like followOpenWithdrawalStatus, this puts off reading the note until the page is opened,
    // after setUp has created the order.
    return [idNote](RoadApp&, const RoadSandbox&) {
        followOpenLink(QStringLiteral("ovrin://qvx/account/remit/info?isFromRecord=1&remitId=") + roads::readNote(idNote));
    };
}

// EURUSD held at 1.08500 and a buy of `lots` opened at it, its stop loss at `stopLoss`.
void followPositionWithStop(const RoadSandbox& sandbox, const QString& lots, const QString& stopLoss) {
    // The price has to be put back before the order is opened, because an earlier case may have
    // left it low. The stop-loss case ends with the bid at 1.08390; a new buy with its stop at
    // 1.08450 would already be past its stop there.
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    // The order is a buy at 1.08512, which is 0.00012 above the held price. Its stop must be under
    // 1.08500 so that the position stays open until the case moves the market.
    const OVRINResponseResultzqv opened = testing_support::awaitAnswer([&](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, lots, QStringLiteral("1.08512"),
                                                         stopLoss, QString(), QString(), QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
}

// The market moves EURUSD's bid to `bid`.
std::function<void(const RoadSandbox&)> followEurUsdBid(const QString& bid) {
    // For the stop-loss and pending-order cases the bid goes just past the level that matters:
    // 1.08390 for a stop at 1.08400, 1.08440 for one at 1.08450, and 1.08280 for a buy waiting at
    // 1.08300. The new price stays in force for the cases after it, until one of them holds EURUSD
    // again.
    return [bid](const RoadSandbox& sandbox) {
        followControl(sandbox, QStringLiteral("market/price"), {{"code", "EURUSD"}, {"bid", bid}});
    };
}

// The table: what the server owns, what changes it, the screen, and what must show.
QList<FollowCase> followTradeAndFundingTable() {
    // The order of the cases is part of the test: they share one user and one account, and later
    // ones start from what earlier ones left. Approval follows rejection, the payout needs the
    // withdrawal taken in hand, and the Closed list needs the first stopped deal. Moving or
    // removing a case means checking those that follow it.
    QList<FollowCase> table;
    table.append(FollowCase{
        .object = QStringLiteral("live account and identity"),
        .cause = QStringLiteral("the back office rejects the identity (identity/review)"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("Identity check not passed, with its reason"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // Also used to build the document number, so that two users of one back end do not
            // send in the same document.
            const QString userId = roads::readNote(QStringLiteral("userId"));
            // Puts the identity under review through the control call instead of the app's own
            // form. The review state is the starting point that `before` waits for.
            followControl(sandbox, QStringLiteral("trade/identity"),
                          {{"userId", userId}, {"status", "PENDING_REVIEW"}, {"name", "Ada Follow"},
                           {"documentType", "PASSPORT"}, {"documentNo", QStringLiteral("FL") + userId}});
        },
        .open = [](RoadApp& app, const RoadSandbox&) { app.tapTab(2); },
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Your identity check is under review")); },
        .change = [](const RoadSandbox& sandbox) {
            // The reason given here comes back on the screen, so this text and the one in `after`
            // must be changed together.
            followControl(sandbox, QStringLiteral("identity/review"),
                          {{"userId", roads::readNote(QStringLiteral("userId"))},
                           {"result", "REJECTED"},
                           {"rejectReason", "The photo is blurred"}});
        },
        .after = [](RoadApp& app) {
            // The title and the reason are one text with a line break in it, and are looked for as
            // such. "Verify your identity" must be there too: a rejected user is offered another
            // try.
            return app.showsText(QStringLiteral("Identity check not passed\nThe photo is blurred"))
                   && app.showsText(QStringLiteral("Verify your identity"));
        },
        // Approved by the next case.
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("live account and identity"),
        .cause = QStringLiteral("the back office approves the identity (identity/review)"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("the trading pages"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // The case before ended in a rejection, so the identity is sent in again to give the
            // back office something to approve.
            const QString userId = roads::readNote(QStringLiteral("userId"));
            followControl(sandbox, QStringLiteral("trade/identity"),
                          {{"userId", userId}, {"status", "PENDING_REVIEW"}, {"name", "Ada Follow"},
                           {"documentType", "PASSPORT"}, {"documentNo", QStringLiteral("FL") + userId}});
        },
        .open = [](RoadApp& app, const RoadSandbox&) { app.tapTab(2); },
        .before = [](RoadApp& app) {
            // "Positions" must be absent at first. Otherwise trading pages already on the screen
            // would let the case pass without the approval having any effect.
            return app.showsText(QStringLiteral("Your identity check is under review")) && !app.showsText(QStringLiteral("Positions"));
        },
        .change = [](const RoadSandbox& sandbox) {
            // This approval stays for the rest of the table: the trading cases below need the
            // Trade tab to show its pages instead of the identity notice.
            followControl(sandbox, QStringLiteral("identity/review"),
                          {{"userId", roads::readNote(QStringLiteral("userId"))}, {"result", "APPROVED"}});
        },
        .after = [](RoadApp& app) { return app.showsText(QStringLiteral("Positions")) && app.showsText(QStringLiteral("Pending")); },
    });
    // A bank-transfer deposit of 300 that goes from WAIT to SUCCESS. Its order number goes under
    // its own note, so the failed deposit below does not overwrite it before the relaunch reads
    // it.
    table.append(followDepositStatusCase(QStringLiteral("bank-transfer deposit"), false, QStringLiteral("SUCCESS"),
                                         QStringLiteral("300"), QStringLiteral("the provider credits it (pay/status SUCCESS)"),
                                         QStringLiteral("Deposit credited"), QStringLiteral("creditedDeposit")));
    // The same path with the USDT service and the opposite ending, so both kinds of deposit and
    // both final texts are covered by two rows.
    table.append(followDepositStatusCase(QStringLiteral("USDT deposit"), true, QStringLiteral("FAIL"), QStringLiteral("100"),
                                         QStringLiteral("the back office fails it (pay/status FAIL)"),
                                         QStringLiteral("Deposit failed"), QStringLiteral("failedDeposit")));
    table.append(FollowCase{
        .object = QStringLiteral("remittance order"),
        .cause = QStringLiteral("the user reports the transfer on another device (pay/status WAIT)"),
        .screen = QStringLiteral("remittance order page"),
        .shows = QStringLiteral("the proof button in place of Cancel and Confirm"),
        .setUp = [](RoadApp&, const RoadSandbox&) {
            // Both notes are needed: the page is opened with the id, and the status change is
            // addressed by the order number.
            followRemitOrder(QStringLiteral("100"), QStringLiteral("remitId"), QStringLiteral("remitNo"));
        },
        .open = followOpenRemitOrder(QStringLiteral("remitId")),
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Confirm")) && app.showsText(QStringLiteral("Cancel")); },
        .change = [](const RoadSandbox& sandbox) {
            // WAIT stands for the transfer having been reported. The page open here has not sent
            // it, so the change can reach it only from the back end.
            followControl(sandbox, QStringLiteral("pay/status"), {{"orderNo", roads::readNote(QStringLiteral("remitNo"))}, {"status", "WAIT"}});
        },
        .after = [](RoadApp& app) {
            // The new button must be there as well as the old one gone: a page that was still
            // loading would show no Cancel either.
            return app.showsText(QStringLiteral("Update transfer proof")) && !app.showsText(QStringLiteral("Cancel"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    // The first of two cases on one withdrawal. This one takes it as far as PROCESSING and the
    // next pays it out, so the pair must stay together and in this order.
    table.append(FollowCase{
        .object = QStringLiteral("withdrawal"),
        .cause = QStringLiteral("the back office takes it in hand (withdraw/review PROCESSING)"),
        .screen = QStringLiteral("withdrawal status page"),
        .shows = QStringLiteral("no Undo"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // Named once for the table; the refund case further down withdraws to the same
            // beneficiary without repeating this step.
            followBeneficiary(sandbox);
            // The assertions in followBeneficiary end only that function. Without this check a
            // failed binding would be followed by a withdrawal, and its error would hide the first
            // cause.
            if (::testing::Test::HasFatalFailure())
                return;
            // The number serves the next case as well, and both cases again after the relaunch.
            roads::writeNote(QStringLiteral("paidWithdrawal"), followWithdrawal(QStringLiteral("100")));
        },
        .open = followOpenWithdrawalStatus(QStringLiteral("paidWithdrawal")),
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Under review")) && app.showsText(QStringLiteral("Undo")); },
        .change = followReviewWithdrawal(QStringLiteral("paidWithdrawal"), QStringLiteral("PROCESSING")),
        .after = [](RoadApp& app) {
            // The withdrawal's number proves that its page is still in sight. The missing Undo
            // alone would also be true of an empty page or of another one.
            return app.showsText(roads::readNote(QStringLiteral("paidWithdrawal"))) && !app.showsText(QStringLiteral("Undo"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    // There is no setUp: the case takes over the withdrawal that the one above left in PROCESSING.
    // Run on its own, it would find no noted number to open.
    table.append(FollowCase{
        .object = QStringLiteral("withdrawal"),
        .cause = QStringLiteral("the provider pays it out (withdraw/review SUCCESS)"),
        .screen = QStringLiteral("withdrawal status page"),
        .shows = QStringLiteral("Paid out"),
        .open = followOpenWithdrawalStatus(QStringLiteral("paidWithdrawal")),
        // Paying out: the step's tip gives the time it takes.
        .before = [](RoadApp& app) {
            // Checking the number along with the tip ties the paying-out state to this withdrawal.
            // When it is paid, the tip must go and "Paid out" must come.
            return app.showsText(roads::readNote(QStringLiteral("paidWithdrawal"))) && app.showsText(kPayingOutTip, true);
        },
        .change = followReviewWithdrawal(QStringLiteral("paidWithdrawal"), QStringLiteral("SUCCESS")),
        .after = [](RoadApp& app) { return app.showsText(QStringLiteral("Paid out")) && !app.showsText(kPayingOutTip, true); },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("withdrawal"),
        .cause = QStringLiteral("the back office refunds it (withdraw/review REFUNDED)"),
        .screen = QStringLiteral("funding records, withdrawals"),
        .shows = QStringLiteral("Refunded, no Undo"),
        .setUp = [](RoadApp&, const RoadSandbox&) {
            // A second withdrawal with a note of its own, so the paid one can still be opened by
            // its number after the relaunch.
            roads::writeNote(QStringLiteral("refundedWithdrawal"), followWithdrawal(QStringLiteral("50")));
        },
        .open = [](RoadApp&, const RoadSandbox&) { followOpenLink(QStringLiteral("ovrin://qvx/account/history?type=withdraw")); },
        .before = [](RoadApp& app) {
            // The list also holds the paid withdrawal, but that one lost its Undo when it was
            // taken in hand. An Undo on the list therefore belongs to this withdrawal, and its
            // absence later means that this one can no longer be undone.
            return app.showsText(roads::readNote(QStringLiteral("refundedWithdrawal"))) && app.showsText(QStringLiteral("Undo"));
        },
        .change = followReviewWithdrawal(QStringLiteral("refundedWithdrawal"), QStringLiteral("REFUNDED"),
                                         {{"reason", "Account closed"}}),
        .after = [](RoadApp& app) {
            // The row must stay, with its new state. A list that dropped the refunded withdrawal
            // would show no Undo either, yet would fail here for want of the number.
            return app.showsText(roads::readNote(QStringLiteral("refundedWithdrawal"))) && !app.showsText(QStringLiteral("Undo"))
                   && app.showsText(QStringLiteral("Refunded"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    // The market itself closes this position: no order to close it is sent. The deal it leaves
    // behind is what the next case uses to see that the Closed list has loaded.
    table.append(FollowCase{
        .object = QStringLiteral("position"),
        .cause = QStringLiteral("the market reaches its stop loss (market/price)"),
        .screen = QStringLiteral("Trade, Positions"),
        .shows = QStringLiteral("the position gone"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // A lot of 0.01 gives the card text in kStoppedLots. The stop at 1.08400 lies 0.00100
            // under the held price, and the change takes the bid 0.00010 below it.
            followPositionWithStop(sandbox, QStringLiteral("0.01"), QStringLiteral("1.08400"));
        },
        .open = [](RoadApp& app, const RoadSandbox&) { followTradePage(app, QStringLiteral("Positions")); },
        .before = [](RoadApp& app) { return app.showsText(kStoppedLots); },
        .change = followEurUsdBid(QStringLiteral("1.08390")),
        // The list in sight without the card: empty, or (after the relaunch) with the later
        // cases' position.
        .after = [](RoadApp& app) {
            // Both alternatives are needed. In the first launch no position is left and the list
            // says "No data yet"; by the relaunch the 0.02 pending order has been filled and its
            // card is there. Checking only for the missing 0.01 card would also accept a list not
            // yet loaded.
            return !app.showsText(kStoppedLots) && (app.showsText(QStringLiteral("No data yet")) || app.showsText(kFilledLots));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("closed deal"),
        .cause = QStringLiteral("the market reaches its stop loss (market/price)"),
        .screen = QStringLiteral("Trade, History, Closed"),
        .shows = QStringLiteral("the deal listed"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // The helper holds EURUSD at 1.08500 again before it opens the 0.04 position, since
            // the case above left the bid at 1.08390, under this stop.
            followPositionWithStop(sandbox, QStringLiteral("0.04"), QStringLiteral("1.08450"));
        },
        .open = [](RoadApp& app, const RoadSandbox&) {
            // History opens first because "Closed" is one of its own pages and cannot be tapped
            // before it is in sight.
            followTradePage(app, QStringLiteral("History"));
            ASSERT_TRUE(app.tap(QStringLiteral("Closed")));
        },
        .before = [](RoadApp& app) { return app.showsText(kStoppedLots) && !app.showsText(kTakenLots); },
        .change = followEurUsdBid(QStringLiteral("1.08440")),
        .after = [](RoadApp& app) { return app.showsText(kTakenLots); },
    });
    // The expected figure cannot be written down beforehand, since it depends on what the earlier
    // trades lost. The case reads it from the back end and compares the screen with that.
    table.append(FollowCase{
        .object = QStringLiteral("capital"),
        .cause = QStringLiteral("the back office books a deposit (trade/funds)"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("the new equity"),
        .open = [](RoadApp& app, const RoadSandbox& sandbox) {
            // After the relaunch: the equity the back end holds now, the later cases' trades in it.
            if (!roads::readNote(QStringLiteral("relaunched")).isEmpty())
                roads::writeNote(QStringLiteral("equity"), followEquity(sandbox, roads::readNote(QStringLiteral("accountId"))));
            // The capital stands on the Positions page of the Trade tab. The note was refreshed
            // above, before the page is shown, so that `after` compares with the figure of this
            // launch.
            followTradePage(app, QStringLiteral("Positions"));
        },
        .before = [](RoadApp& app) {
            // "Total equity" shows that the capital is on the screen, so the missing figure means
            // an old value and not a page that has yet to load.
            return app.showsText(QStringLiteral("Total equity")) && !app.showsText(roads::readNote(QStringLiteral("equity")) + QStringLiteral(" USD"));
        },
        .change = [](const RoadSandbox& sandbox) {
            // Used for the booking and again for reading the equity, so both speak of the same
            // account.
            const QString accountId = roads::readNote(QStringLiteral("accountId"));
            followControl(sandbox, QStringLiteral("trade/funds"), {{"accountId", accountId}, {"amount", "100"}, {"type", "DEPOSIT"}});
            // Read after the booking was answered, so the note holds the equity with the 100 in
            // it. Read any earlier, it would hold the old figure and `after` would wait for the
            // wrong text.
            roads::writeNote(QStringLiteral("equity"), followEquity(sandbox, accountId));
        },
        .after = [](RoadApp& app) { return app.showsText(roads::readNote(QStringLiteral("equity")) + QStringLiteral(" USD")); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("pending order"),
        .cause = QStringLiteral("the market reaches its price (market/price)"),
        .screen = QStringLiteral("Trade, Pending"),
        .shows = QStringLiteral("the order gone"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // The case before left the bid at 1.08440. Holding it at 1.08500 gives a known start,
            // 0.00200 above the order's price.
            roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
            // This order is filled when the bid falls to 1.08280, and it lives on as a 0.02
            // position. The stop-loss case counts on that card after the relaunch.
            followPending(QStringLiteral("0.02"), QStringLiteral("1.08300"));
        },
        .open = [](RoadApp& app, const RoadSandbox&) { followTradePage(app, QStringLiteral("Pending")); },
        .before = [](RoadApp& app) { return app.showsText(kFilledLots); },
        .change = followEurUsdBid(QStringLiteral("1.08280")),
        .after = [](RoadApp& app) { return !app.showsText(kFilledLots); },
    });
    // The screen must give up an alert the user has open, not just a row in a list. The alert asks
    // about an order which, once the change is made, no longer exists.
    table.append(FollowCase{
        .object = QStringLiteral("pending order"),
        .cause = QStringLiteral("the back office cancels it while its Cancel alert is open (trade/pending/cancel)"),
        .screen = QStringLiteral("Trade, Pending"),
        .shows = QStringLiteral("the alert closed and the order gone"),
        .setUp = [](RoadApp&, const RoadSandbox& sandbox) {
            // Puts back the bid that the filled order's case left at 1.08280, so the new order at
            // 1.08200 waits well below the market.
            roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
            followPending(QStringLiteral("0.03"), QStringLiteral("1.08200"));
        },
        .open = [](RoadApp& app, const RoadSandbox&) {
            // After the relaunch the order is gone, so there is nothing to cancel and no alert to
            // open. Opening the list is then enough, and the steps below would fail.
            followTradePage(app, QStringLiteral("Pending"));
            if (!roads::readNote(QStringLiteral("relaunched")).isEmpty())
                return;
            // The user is about to cancel it.
            ASSERT_TRUE(app.waitForText(kCancelledLots));
            // The card is waited for first, because the Cancel button comes with it. This tap
            // opens the alert and does not confirm it; the cancelling is left to the back office.
            ASSERT_TRUE(app.tap(QStringLiteral("Cancel")));
        },
        // The alert lies over the list: the order shows on it.
        .before = [](RoadApp& app) {
            // The alert writes the lots as "Lots 0.03", unlike the card's "EURUSD 0.03 Lots", so
            // kCancelledLots cannot be used here.
            return app.showsText(QStringLiteral("Cancel this pending order?")) && app.showsText(QStringLiteral("Lots 0.03"));
        },
        .change = [](const RoadSandbox& sandbox) {
            // A lambda called on the spot, so that the search can return from within its loop and
            // `order` can still be const. The id was not noted in setUp, so it is asked of the
            // back end.
            const QJsonObject order = [&] {
                const QString accountId = roads::readNote(QStringLiteral("accountId"));
                for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/orders?accountId=") + accountId).toArray())
                    if (entry.toObject().value(QStringLiteral("status")).toString() == QLatin1String("PENDING"))
                        return entry.toObject();
                return QJsonObject();
            }();
            // Stops before a cancel request with an empty order id, and names the real cause: the
            // order was not there to be cancelled.
            ASSERT_FALSE(order.isEmpty()) << "no pending order on the back end";
            followControl(sandbox, QStringLiteral("trade/pending/cancel"),
                          {{"orderId", order.value(QStringLiteral("orderId")).toVariant().toString()},
                           {"reason", "Cancelled by the dealing desk"}});
        },
        .after = [](RoadApp& app) {
            // Both must go. A closed alert over a list that still has the card, or a list updated
            // behind an alert still open, does not pass.
            return !app.showsText(kCancelledLots) && !app.showsText(QStringLiteral("Cancel this pending order?"));
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("fund flow"),
        .cause = QStringLiteral("the back office books a deposit and a withdrawal (trade/funds)"),
        .screen = QStringLiteral("Trade, History, Fund flow"),
        .shows = QStringLiteral("both movements listed"),
        .open = [](RoadApp& app, const RoadSandbox&) {
            // Fund flow is a page within History, reached in the same two steps as the Closed
            // list.
            followTradePage(app, QStringLiteral("History"));
            ASSERT_TRUE(app.tap(QStringLiteral("Fund flow")));
        },
        // The list in sight (the first deposit's row), without the movements to come.
        .before = [](RoadApp& app) {
            return app.shown(QStringLiteral("Deposit"), true) && !app.showsText(QStringLiteral("Follow booked deposit"))
                   && !app.showsText(QStringLiteral("Follow booked withdrawal"));
        },
        .change = [](const RoadSandbox& sandbox) {
            // Two bookings in one change, so the list has to take in both. Their descriptions are
            // the texts looked for, and must match those in `before` and `after`.
            const QString accountId = roads::readNote(QStringLiteral("accountId"));
            followControl(sandbox, QStringLiteral("trade/funds"),
                          {{"accountId", accountId}, {"amount", "40"}, {"type", "DEPOSIT"}, {"desc", "Follow booked deposit"}});
            // The sign goes with the amount and is not worked out from the type: the withdrawal is
            // sent as "-15". Together the two add 25 to the account, which is why the capital case
            // reads the equity again after the relaunch.
            followControl(sandbox, QStringLiteral("trade/funds"),
                          {{"accountId", accountId}, {"amount", "-15"}, {"type", "WITHDRAW"}, {"desc", "Follow booked withdrawal"}});
        },
        .after = [](RoadApp& app) {
            return app.showsText(QStringLiteral("Follow booked deposit")) && app.showsText(QStringLiteral("Follow booked withdrawal"));
        },
    });
    return table;
}

// A user with a demo account and a live account under review: the Trade tab's page for the
// live account follows the identity check while the demo account is offered beside it.
QList<FollowCase> followDemoBesideReviewTable() {
    // There is no setUp: FollowRoad_demoBesideReview has already opened both accounts, put the
    // identity under review and selected the live one.
    QList<FollowCase> table;
    table.append(FollowCase{
        .object = QStringLiteral("live account and identity, a demo account beside it"),
        .cause = QStringLiteral("the back office rejects the identity (identity/review)"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("Identity check not passed with its reason, Switch to demo account"),
        .open = [](RoadApp& app, const RoadSandbox&) { app.tapTab(2); },
        .before = [](RoadApp& app) {
            // The way back to the demo account must be offered during the review as well as after
            // the rejection, so it is checked on both sides of the change.
            return app.showsText(QStringLiteral("Your identity check is under review"))
                   && app.showsText(QStringLiteral("Switch to demo account"));
        },
        .change = [](const RoadSandbox& sandbox) {
            followControl(sandbox, QStringLiteral("identity/review"),
                          {{"userId", roads::readNote(QStringLiteral("userId"))},
                           {"result", "REJECTED"},
                           {"rejectReason", "The photo is blurred"}});
        },
        .after = [](RoadApp& app) {
            // "Open live account" must stay away: the live account exists, and its identity was
            // rejected. A page that took the rejection for a missing account would show that
            // button and fail here.
            return app.showsText(QStringLiteral("Identity check not passed\nThe photo is blurred"))
                   && app.showsText(QStringLiteral("Switch to demo account"))
                   && !app.showsText(QStringLiteral("Open live account"));
        },
    });
    return table;
}

// The lots of the other device's cases.
const QString kOtherPendingLots = QStringLiteral("EURUSD 0.05 Lots");
// The lots from 0.05 to 0.09 do not occur in the first table, and each case here has its own. The
// text must match the lots sent: this one goes with the order of "0.06".
const QString kOtherCancelledLots = QStringLiteral("EURUSD 0.06 Lots");
const QString kOtherOpenedLots = QStringLiteral("EURUSD 0.07 Lots");
// Looked for in two places: its card must leave Positions, and its deal must be on the Closed list
// before the 0.09 deal joins it.
const QString kOtherClosedLots = QStringLiteral("EURUSD 0.08 Lots");
const QString kOtherDealLots = QStringLiteral("EURUSD 0.09 Lots");

// Whether the button showing the text is in sight and takes taps.
bool followButtonEnabled(RoadApp& app, const QString& text) {
    // False has two meanings here: the button is switched off, or it is not in sight. A case that
    // needs a button present but off must also ask app.shown, as the cancelled order's case does
    // for Update.
    QWidget* button = app.shown(text);
    return button && button->isEnabled();
}

// Opens the detail page of the card showing the lots as a finger would: a tap on the card
// away from its title (which opens the symbol's page).
void followOpenCardOf(RoadApp& app, const QString& lots) {
    ASSERT_TRUE(app.waitForText(lots));
    QWidget* cell = app.shown(lots);
    // The text found is on a widget somewhere inside the card, so the search climbs from parent to
    // parent until it meets the list cell. It ends with null when the text belongs to no cell.
    while (cell && !qobject_cast<platform::TableViewCell*>(cell))
        cell = cell->parentWidget();
    ASSERT_TRUE(cell) << "no card shows " << lots.toStdString();
    // Tapping the cell widget, not its text, is what leads to the detail page; a tap by text would
    // land on the title.
    app.tap(cell);
}

// A position of the user opened through the app's own service (this device), its id noted.
void followOpenPosition(const QString& lots, const QString& note) {
    // Unlike followPositionWithStop, this sets no stop loss and does not hold the price. It counts
    // on the launch having held EURUSD at 1.08500, and the position stays open until the other
    // device closes it.
    const OVRINResponseResultzqv opened = testing_support::awaitAnswer([&](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, lots, QStringLiteral("1.08512"),
                                                         QString(), QString(), QString(), QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    // The other device closes the position by this id, so it is noted as text, again through
    // QVariant in case the back end sends a number.
    roads::writeNote(note, opened.responseJson().toObject().value(QStringLiteral("orderId")).toVariant().toString());
}

// The user's texts to Ovrin Support (every new user's conversation) sent on the other device.
const QString kOtherChatText = QStringLiteral("Sent from my phone");
// Must differ from the text above. The chat list's case first checks that the row does not show
// this message, and with one text for both the message from the case before would already be
// there.
const QString kOtherChatListText = QStringLiteral("Also sent from my phone");

// Sends one message as the user from the second app. The ids of the conversation are looked up on
// the back end by its name, so the change owes nothing to what this app has loaded.
void followChatFromTheOtherDevice(const RoadSandbox& sandbox, const QString& content) {
    for (const QJsonValue& row : roads::conversationsOf(sandbox, roads::readNote(QStringLiteral("userId")))) {
        const QJsonObject chat = row.toObject();
        if (chat.value(QStringLiteral("name")).toString() != roads::kSupportName)
            continue;
        // The answer is not looked at here. Whether the message arrived is judged by the screen of
        // this app.
        roads::onTheOtherDevice({{"do", "sendChat"},
                                 {"chatId", chat.value(QStringLiteral("chatId")).toVariant().toString()},
                                 {"imUserIdTo", chat.value(QStringLiteral("imUserIdTo")).toVariant().toString()},
                                 {"userIdTo", chat.value(QStringLiteral("userIdTo")).toVariant().toString()},
                                 {"content", content}});
        // Stops at the first match, so one call sends one message. The conversation's case counts
        // the message on the screen and needs exactly one.
        return;
    }
    // Reached when no row had the name. Without this failure the case would just time out on a
    // message that was never sent.
    ADD_FAILURE() << "the user has no conversation with " << roads::kSupportName.toStdString();
}

// The unread badge of the Messages page's row of Ovrin Support as drawn ("" when none);
// none when the row is not in sight.
std::optional<QString> followSupportBadge(RoadApp& app) {
    // Keeps three outcomes apart: no row in sight (nullopt), a row without a badge (an empty text)
    // and a row with a count. Cells that exist but cannot be reached are passed over. isHidden is
    // asked because a hidden badge may still hold an old text.
    for (auto* cell : app.window()->findChildren<OVRINChatMessageTableViewCellzqv*>())
        if (cell->model().name == roads::kSupportName && app.reachable(cell))
            return cell->badgeLabel()->isHidden() ? QString() : cell->badgeLabel()->text();
    return std::nullopt;
}

// The last message the Messages page's row of Ovrin Support shows.
QString followSupportLastMessage(RoadApp& app) {
    // Read from the cell's model, not from a label. An empty text can mean no row or no message,
    // so the case that uses this also asks followSupportBadge whether the row is there.
    for (auto* cell : app.window()->findChildren<OVRINChatMessageTableViewCellzqv*>())
        if (cell->model().name == roads::kSupportName && app.reachable(cell))
            return cell->model().latestMessageContent;
    return {};
}

// The Trade tab's account tag, in sight; null when none is.
OVRINDemoLiveToggleView* followAccountTag(RoadApp& app) {
    // Several tags may exist in the window, on pages out of sight among them, so the first that
    // can be reached is taken.
    for (OVRINDemoLiveToggleView* tag : app.window()->findChildren<OVRINDemoLiveToggleView*>())
        if (app.reachable(tag))
            return tag;
    return nullptr;
}

// The table of the user's other device: the same user signed in on a second app makes the
// change, and the screen of this one follows from the server's word alone.
QList<FollowCase> followOtherDeviceTable() {
    // The order matters here too. The 0.07 position must be open when the 0.08 one is closed, the
    // 0.08 deal must be listed before the 0.09 one, and the fund flow case must come before the
    // other withdrawals, because it starts from a list without any.
    QList<FollowCase> table;
    table.append(FollowCase{
        .object = QStringLiteral("pending order"),
        .cause = QStringLiteral("placed on the user's other device"),
        .screen = QStringLiteral("Trade, Pending"),
        .shows = QStringLiteral("its row"),
        .open = [](RoadApp& app, const RoadSandbox&) { followTradePage(app, QStringLiteral("Pending")); },
        .before = [](RoadApp& app) { return app.shown(QStringLiteral("Pending"), false) && !app.showsText(kOtherPendingLots); },
        .change = [](const RoadSandbox&) {
            // At 1.08300 the order waits under the held price of 1.08500. No case in this table
            // moves the market, so it is still pending after the relaunch.
            roads::onTheOtherDevice({{"do", "placePending"}, {"lots", "0.05"}, {"price", "1.08300"}});
        },
        .after = [](RoadApp& app) { return app.showsText(kOtherPendingLots); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("pending order"),
        .cause = QStringLiteral("cancelled on the user's other device"),
        .screen = QStringLiteral("pending order page"),
        .shows = QStringLiteral("Update and Cancel off"),
        .setUp = [](RoadApp&, const RoadSandbox&) {
            // Placed through this app's service instead of followPending, because the case needs
            // the answer: it holds the order id by which the other device cancels.
            const OVRINResponseResultzqv placed = testing_support::awaitAnswer([](auto done) {
                OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, QStringLiteral("0.06"),
                                                                        QStringLiteral("1.08200"), QString(), QString(), OVRINModelClass{},
                                                                        done);
            });
            ASSERT_EQ(placed.responseCode, 200) << placed.responseMessage.toStdString();
            roads::writeNote(QStringLiteral("otherCancelled"),
                             placed.responseJson().toObject().value(QStringLiteral("orderId")).toVariant().toString());
        },
        .open = [](RoadApp& app, const RoadSandbox&) {
            // The page is opened from the order's card, which is possible while the order still
            // exists; the cancelling happens with the page already open.
            followTradePage(app, QStringLiteral("Pending"));
            followOpenCardOf(app, kOtherCancelledLots);
        },
        .before = [](RoadApp& app) {
            return followButtonEnabled(app, QStringLiteral("Update")) && followButtonEnabled(app, QStringLiteral("Cancel"));
        },
        .change = [](const RoadSandbox&) {
            // Names the very order whose page is open. The 0.05 order of the case before is
            // pending as well and must not be touched.
            roads::onTheOtherDevice({{"do", "cancelPending"}, {"orderId", roads::readNote(QStringLiteral("otherCancelled"))}});
        },
        .after = [](RoadApp& app) {
            // Update must still be in sight, which shows that the page stayed open.
            // followButtonEnabled alone would also be false if the page had closed.
            return app.shown(QStringLiteral("Update")) && !followButtonEnabled(app, QStringLiteral("Update"))
                   && !followButtonEnabled(app, QStringLiteral("Cancel"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
        // Its page is opened from the list, where the order is gone.
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("position"),
        .cause = QStringLiteral("opened on the user's other device"),
        .screen = QStringLiteral("Trade, Positions"),
        .shows = QStringLiteral("its card"),
        .open = [](RoadApp& app, const RoadSandbox&) { followTradePage(app, QStringLiteral("Positions")); },
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Total equity")) && !app.showsText(kOtherOpenedLots); },
        .change = [](const RoadSandbox&) {
            // Opened at the same price as this device's own orders, 1.08512. The position stays
            // open to the end, and the next case uses its card to see that the list is back.
            roads::onTheOtherDevice({{"do", "openPosition"}, {"lots", "0.07"}, {"price", "1.08512"}});
        },
        .after = [](RoadApp& app) { return app.showsText(kOtherOpenedLots); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("position"),
        .cause = QStringLiteral("closed on the user's other device"),
        .screen = QStringLiteral("position page"),
        .shows = QStringLiteral("the page gone, the card gone"),
        .setUp = [](RoadApp&, const RoadSandbox&) { followOpenPosition(QStringLiteral("0.08"), QStringLiteral("otherClosed")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            // Opens the page of the position about to be closed, so the change meets a user who is
            // looking at it.
            followTradePage(app, QStringLiteral("Positions"));
            followOpenCardOf(app, kOtherClosedLots);
        },
        .before = [](RoadApp& app) {
            // The page is known by its class name and by "Order No.", so the case does not start
            // before the details are drawn.
            return app.pageOnTopName() == QLatin1String("OVRINPositionDetailViewControllerzqv") && app.showsText(QStringLiteral("Order No."));
        },
        .change = [](const RoadSandbox&) {
            // When the closing arrives the page has to leave by itself, which is why this case has
            // no `close` step: there is no page left to go back from.
            roads::onTheOtherDevice({{"do", "closePosition"}, {"orderId", roads::readNote(QStringLiteral("otherClosed"))}});
        },
        .after = [](RoadApp& app) {
            // The list in sight again (the other cases' card on it), the closed one gone.
            return app.pageOnTopName() != QLatin1String("OVRINPositionDetailViewControllerzqv") && app.showsText(kOtherOpenedLots)
                   && !app.showsText(kOtherClosedLots);
        },
        // Its page is opened from its card, which is gone.
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("closed deal"),
        .cause = QStringLiteral("the position closed on the user's other device"),
        .screen = QStringLiteral("Trade, History, Closed"),
        .shows = QStringLiteral("the deal listed"),
        .setUp = [](RoadApp&, const RoadSandbox&) { followOpenPosition(QStringLiteral("0.09"), QStringLiteral("otherDeal")); },
        .open = [](RoadApp& app, const RoadSandbox&) {
            // The 0.08 deal of the case before must be on this list already. It proves that the
            // list has loaded while the 0.09 deal is still missing.
            followTradePage(app, QStringLiteral("History"));
            ASSERT_TRUE(app.tap(QStringLiteral("Closed")));
        },
        .before = [](RoadApp& app) { return app.showsText(kOtherClosedLots) && !app.showsText(kOtherDealLots); },
        .change = [](const RoadSandbox&) {
            roads::onTheOtherDevice({{"do", "closePosition"}, {"orderId", roads::readNote(QStringLiteral("otherDeal"))}});
        },
        .after = [](RoadApp& app) { return app.showsText(kOtherDealLots); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("fund flow"),
        .cause = QStringLiteral("a withdrawal asked on the user's other device"),
        .screen = QStringLiteral("Trade, History, Fund flow"),
        .shows = QStringLiteral("its booking"),
        .open = [](RoadApp& app, const RoadSandbox&) {
            // The deposit of 5000 made by the launch gives the "Deposit" row by which `before`
            // sees that the list has loaded.
            followTradePage(app, QStringLiteral("History"));
            ASSERT_TRUE(app.tap(QStringLiteral("Fund flow")));
        },
        .before = [](RoadApp& app) { return app.shown(QStringLiteral("Deposit"), true) && !app.showsText(QStringLiteral("Withdrawal "), true); },
        .change = [](const RoadSandbox&) {
            // The number exists only once the other device has its answer, so it is noted here and
            // not in a setUp.
            roads::writeNote(QStringLiteral("otherWithdrawal"),
                             roads::onTheOtherDevice({{"do", "withdraw"}, {"money", "25"}}).value(QStringLiteral("withdrawNo")).toString());
        },
        .after = [](RoadApp& app) {
            // The booking reads "Withdrawal " followed by the number, so the row must be that of
            // this withdrawal. Any other booking of the same kind would not do.
            return app.showsText(QStringLiteral("Withdrawal ") + roads::readNote(QStringLiteral("otherWithdrawal")));
        },
        // The later cases' bookings come above it, out of sight after the relaunch.
        .relaunch = false,
    });
    table.append(FollowCase{
        .object = QStringLiteral("withdrawal"),
        .cause = QStringLiteral("undone on the user's other device"),
        .screen = QStringLiteral("withdrawal status page"),
        .shows = QStringLiteral("Cancelled, no Undo"),
        .setUp = [](RoadApp&, const RoadSandbox&) {
            // Made on this device, so its page can be open here while the other device takes it
            // back.
            roads::writeNote(QStringLiteral("otherUndone"), followWithdrawal(QStringLiteral("30")));
        },
        .open = followOpenWithdrawalStatus(QStringLiteral("otherUndone")),
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Under review")) && app.showsText(QStringLiteral("Undo")); },
        .change = [](const RoadSandbox&) {
            roads::onTheOtherDevice({{"do", "undoWithdrawal"}, {"withdrawNo", roads::readNote(QStringLiteral("otherUndone"))}});
        },
        .after = [](RoadApp& app) {
            // The page must keep showing this withdrawal and say "Cancelled". As in the back
            // office's cases, the number rules out a page that is merely empty.
            return app.showsText(roads::readNote(QStringLiteral("otherUndone"))) && !app.showsText(QStringLiteral("Undo"))
                   && app.showsText(QStringLiteral("Cancelled"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("remittance order"),
        .cause = QStringLiteral("cancelled on the user's other device"),
        .screen = QStringLiteral("remittance order page"),
        .shows = QStringLiteral("no Cancel and Confirm"),
        .setUp = [](RoadApp&, const RoadSandbox&) { followRemitOrder(QStringLiteral("120"), QStringLiteral("otherRemitId")); },
        .open = followOpenRemitOrder(QStringLiteral("otherRemitId")),
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Confirm")) && app.showsText(QStringLiteral("Cancel")); },
        .change = [](const RoadSandbox&) {
            // Cancelled by id. The order was never reported as paid, so it still offered Cancel
            // and Confirm on this device until now.
            roads::onTheOtherDevice({{"do", "cancelRemit"}, {"remitId", roads::readNote(QStringLiteral("otherRemitId"))}});
        },
        .after = [](RoadApp& app) { return !app.showsText(QStringLiteral("Confirm")) && !app.showsText(QStringLiteral("Cancel")); },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("capital"),
        .cause = QStringLiteral("money withdrawn on the user's other device"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("the new equity"),
        .open = [](RoadApp& app, const RoadSandbox& sandbox) {
            // After the relaunch: the equity the back end holds now.
            if (!roads::readNote(QStringLiteral("relaunched")).isEmpty())
                roads::writeNote(QStringLiteral("otherEquity"), followEquity(sandbox, roads::readNote(QStringLiteral("accountId"))));
            // The Positions page carries the equity. In the first launch the note is still
            // unwritten at this point; the change writes it.
            followTradePage(app, QStringLiteral("Positions"));
        },
        .before = [](RoadApp& app) {
            // After the relaunch `open` has just noted the current equity, so a correct screen
            // already shows it. The second half would then be false for good, and the "relaunched"
            // note switches it off. In the first launch it makes sure that the new figure is not
            // there before the change.
            return app.showsText(QStringLiteral("Total equity"))
                   && (!roads::readNote(QStringLiteral("relaunched")).isEmpty()
                       || !app.showsText(OVRINQuotationUtilzqv::currencyString(roads::readNote(QStringLiteral("otherEquity")))));
        },
        .change = [](const RoadSandbox& sandbox) {
            // The withdrawal comes first and the equity is read after it, so the note holds the
            // figure with the 35 accounted for as the back end does it. The screen is compared
            // with that figure in the form currencyString gives it.
            roads::onTheOtherDevice({{"do", "withdraw"}, {"money", "35"}});
            roads::writeNote(QStringLiteral("otherEquity"), followEquity(sandbox, roads::readNote(QStringLiteral("accountId"))));
        },
        .after = [](RoadApp& app) { return app.showsText(OVRINQuotationUtilzqv::currencyString(roads::readNote(QStringLiteral("otherEquity")))); },
    });
    table.append(FollowCase{
        .object = QStringLiteral("trading accounts"),
        .cause = QStringLiteral("the demo account opened on the user's other device"),
        .screen = QStringLiteral("Trade tab"),
        .shows = QStringLiteral("the account tag, \"LIVE\""),
        .open = [](RoadApp& app, const RoadSandbox&) { followTradePage(app, QStringLiteral("Positions")); },
        // A user with only a live account has no tag.
        .before = [](RoadApp& app) { return app.showsText(QStringLiteral("Total equity")) && !followAccountTag(app); },
        .change = [](const RoadSandbox&) { roads::onTheOtherDevice({{"do", "openDemo"}}); },
        .after = [](RoadApp& app) {
            // The tag may be missing until the new account list arrives, so null counts as not yet
            // and is not read. "LIVE" shows that the new demo account did not take the user away
            // from the account in use.
            OVRINDemoLiveToggleView* tag = followAccountTag(app);
            return tag && tag->titleLabel()->text() == QStringLiteral("LIVE");
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("chat message"),
        .cause = QStringLiteral("sent on the user's other device"),
        .screen = QStringLiteral("the conversation"),
        .shows = QStringLiteral("the message once, as the user's"),
        .open = [](RoadApp& app, const RoadSandbox&) {
            // Two pages are opened one over the other, the list and then the conversation, and
            // `close` has to go back from both.
            roads::openTheMessagesPage(app);
            roads::openTheChat(app, roads::kSupportName);
        },
        .before = [](RoadApp& app) {
            return app.pageOnTopName() == QLatin1String("OVRINChatViewControllerzqv") && app.showsText(roads::kSupportName, true)
                   && !app.showsText(kOtherChatText);
        },
        .change = [](const RoadSandbox& sandbox) { followChatFromTheOtherDevice(sandbox, kOtherChatText); },
        .after = [](RoadApp& app) { return app.visibleTexts().count(kOtherChatText) == 1; },
        .close = [](RoadApp& app) {
            // One step back leaves the conversation and the second leaves the list. With just one,
            // the next case would start with the Messages page still open.
            app.goBack();
            app.goBack();
        },
    });
    table.append(FollowCase{
        .object = QStringLiteral("chat list row"),
        .cause = QStringLiteral("a message sent on the user's other device"),
        .screen = QStringLiteral("Messages, All chats"),
        .shows = QStringLiteral("the row's last message, its unread count as it was"),
        .open = [](RoadApp& app, const RoadSandbox&) {
            // This case stays on the list, so the row must follow the new message without the
            // conversation being opened, which might change the unread count.
            roads::openTheMessagesPage(app);
            std::optional<QString> badge;
            // The row may take a moment to appear, so the badge is polled, and the value of the
            // last poll is kept. The assertion makes sure that it holds a value before it is noted
            // below.
            ASSERT_TRUE(RoadApp::waitFor([&] { return (badge = followSupportBadge(app)).has_value(); })) << "no row of Ovrin Support";
            // The count before the change; after the relaunch, still the one noted before it.
            if (roads::readNote(QStringLiteral("relaunched")).isEmpty())
                roads::writeNote(QStringLiteral("otherChatBadge"), *badge);
        },
        .before = [](RoadApp& app) {
            // The row must be in sight, since followSupportLastMessage gives an empty text for a
            // missing row and that would pass as "a different message".
            return followSupportBadge(app).has_value() && followSupportLastMessage(app) != kOtherChatListText;
        },
        .change = [](const RoadSandbox& sandbox) { followChatFromTheOtherDevice(sandbox, kOtherChatListText); },
        .after = [](RoadApp& app) {
            // The user's own message must not count as unread. A row out of sight gives nullopt,
            // which is unequal to any noted text, while a row without a badge equals an empty
            // note. After the relaunch the count is still compared with the one from the first
            // launch.
            return followSupportLastMessage(app) == kOtherChatListText
                   && followSupportBadge(app) == roads::readNote(QStringLiteral("otherChatBadge"));
        },
        .close = [](RoadApp& app) { app.goBack(); },
    });
    return table;
}

// The live account of the user on the back end.
QString followLiveAccountId(const RoadSandbox& sandbox, const QString& userId) {
    // A user may have a demo account too, so the type is checked and the first account marked LIVE
    // is taken. The result is empty when there is none, and the launches assert on that before
    // they note it.
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            return entry.toObject().value(QStringLiteral("accountId")).toVariant().toString();
    return {};
}

} // namespace

// The first launch: it makes the user and the live account, then runs the table with the changes.
// The notes it leaves behind are what the second launch works from.
ROAD_LAUNCH(FollowRoad_first) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    roads::openALiveAccount(app);
    // The helpers' fatal failures end just the helpers, so the launch has to ask for them itself.
    // Otherwise the table would run without a live account.
    if (::testing::Test::HasFatalFailure())
        return;
    const QString accountId = followLiveAccountId(sandbox, userId);
    ASSERT_FALSE(accountId.isEmpty());
    // Has to be noted before the table runs: the cases that book funds, read the equity or look
    // for pending orders take the account from here.
    roads::writeNote(QStringLiteral("accountId"), accountId);
    // The name "trade-funding" is given again in the relaunch, with the same table function, so
    // the two launches speak of the same cases.
    roads::runFollowTable(app, sandbox, QStringLiteral("trade-funding"), followTradeAndFundingTable());
}

// Nobody is registered here: the launch goes on with the user and the notes of FollowRoad_first
// and so must run after it, in the same story.
ROAD_LAUNCH(FollowRoad_relaunch) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // Written before the table is checked, because the opening steps read it. It tells them to
    // take a fresh equity and not to open the Cancel alert of an order that is gone.
    roads::writeNote(QStringLiteral("relaunched"), QStringLiteral("1"));
    roads::checkFollowTableAfterRelaunch(app, sandbox, QStringLiteral("trade-funding"), followTradeAndFundingTable());
}

// Builds the user step by step: first the demo account through the screens, then a live account by
// a service call, then the identity under review. The manager is brought up to date last, when all
// of this is on the back end.
ROAD_LAUNCH(FollowRoad_demoBesideReview) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    roads::openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // The live account opened on the user's other device, the identity sent there.
    const OVRINResponseResultzqv opened = testing_support::awaitAnswer([](auto done) {
        // Called on the service directly, so the account manager behind the Trade tab has no part
        // in it and is asked to sync below.
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(), OVRINModelClass{},
                                                                          done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    // The account was opened without an identity in review, and this call puts it there. The
    // table's first check needs the notice that the review brings.
    followControl(sandbox, QStringLiteral("trade/identity"),
                  {{"userId", userId}, {"status", "PENDING_REVIEW"}, {"name", "Ada Follow"},
                   {"documentType", "PASSPORT"}, {"documentNo", QStringLiteral("FD") + userId}});
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    bool synced = false;
    // The answer comes later, through the callback, which sets the flag by reference. Waiting for
    // the flag alone would not show that the live account was in the answer, so the account is
    // checked as well.
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    ASSERT_TRUE(RoadApp::waitFor([&] { return synced && manager.liveAccount() != nullptr; }));
    // With both accounts present the demo account could be the one in use. The cases look at the
    // page of the live account, so it is chosen here, after the sync has made it known.
    manager.selectLive();
    roads::runFollowTable(app, sandbox, QStringLiteral("demo-beside-review"), followDemoBesideReviewTable());
}

ROAD_LAUNCH(FollowRoad_demoBesideReviewRelaunch) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // No "relaunched" note is written in this launch, as the cases of this table do not read it.
    roads::checkFollowTableAfterRelaunch(app, sandbox, QStringLiteral("demo-beside-review"), followDemoBesideReviewTable());
}

// A user with a live account, approved and funded, a beneficiary named: the cases of the
// user's other device.
ROAD_LAUNCH(FollowRoad_otherDevice) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    roads::openALiveAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // Approved from the start, unlike in FollowRoad_first, where the identity check is itself the
    // first thing tested. Without the approval the Trade tab would not show the pages this table
    // works on.
    roads::approveTheIdentity(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString accountId = followLiveAccountId(sandbox, userId);
    ASSERT_FALSE(accountId.isEmpty());
    roads::writeNote(QStringLiteral("accountId"), accountId);
    // The money covers the positions and the withdrawals of the table: 25, 30 and 35 are asked for
    // in turn. It also puts the "Deposit" row on the Fund flow list.
    followControl(sandbox, QStringLiteral("trade/funds"), {{"accountId", accountId}, {"amount", "5000"}, {"type", "DEPOSIT"}});
    // Needed before the table starts, since both devices ask for withdrawals and no case here
    // names a beneficiary.
    followBeneficiary(sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    // Held once for the whole table. Positions are opened at 1.08512 and the pending orders wait
    // at 1.08300 and 1.08200, so none of them is filled while the price stays here.
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    bool synced = false;
    // The approval and the funding went to the back end past the app, so the manager is told to
    // fetch the accounts before the first case opens the Trade tab.
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    ASSERT_TRUE(RoadApp::waitFor([&] { return synced && manager.hasAccount(); }));
    roads::runFollowTable(app, sandbox, QStringLiteral("other-device"), followOtherDeviceTable());
}

ROAD_LAUNCH(FollowRoad_otherDeviceRelaunch) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // Read by the equity and chat cases: the first then takes the present figure, and the second
    // keeps the unread count noted in the first launch instead of replacing it.
    roads::writeNote(QStringLiteral("relaunched"), QStringLiteral("1"));
    roads::checkFollowTableAfterRelaunch(app, sandbox, QStringLiteral("other-device"), followOtherDeviceTable());
}

// The second launch means something only after the first has made the changes, so each step is
// asserted and a failed one ends the test. Both run in one story, which carries the user, the
// notes and the state of the back end from one to the next.
TEST(FollowRoad, EachKindFollowsAChangeTheUsersOtherDeviceMadeAtOnceAndAfterARelaunch) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_otherDevice"), 240000));
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_otherDeviceRelaunch")));
}

// The cases set EURUSD themselves through the sandbox, which is how their stop losses and pending
// orders are reached at a chosen moment.
TEST(FollowRoad, TradingAndFundingScreensShowTheServersChangesAtOnceAndAfterARelaunch) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_first")));
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_relaunch")));
}

// A story of its own, since it needs a user with two accounts and a review still open, while the
// other stories go on to an approved identity.
TEST(FollowRoad, TheTradeTabFollowsTheIdentityCheckWithADemoAccountBeside) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_demoBesideReview")));
    ASSERT_TRUE(story.run(QStringLiteral("FollowRoad_demoBesideReviewRelaunch")));
}
