// The withdrawal service and its records against the local back end: the fee and
// bonus-loss rules, what the saves send, and the money of withdrawals held, returned
// and paid out through the broker's ledger, also under requests sent all at once.

#include "foundation/network/OVRINNetworkHooks.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "funding/core/withdraw/OVRINDrawFeeInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawPageInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/TradeAccounts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The id of the withdrawal channel that the fixture's requests use. The figures below rest on what
// the back end charges for it: 2 percent plus 1, and at least 5.
constexpr const char* kEpayChannel = "101";

// The fixture ties one user and that user's live account to the back end's ledger. The helpers
// send requests through the app's services, while balances and withdrawals are read through the
// sandbox's own control calls, so a wrong figure in the app cannot confirm itself.
class WithdrawService : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        // The base is set up first here and torn down last below, so both switches of the activity
        // fall within its lifetime.
        TradeSandboxSuite::SetUp();
        // Deposits credit the amount alone: no first-deposit reward on top.
        sandbox().control("POST", "pay/activity", {{"kind", "FIRST"}, {"enabled", false}});
    }
    void TearDown() override {
        // The switch is held by the back end and not by this object, so it is turned on again
        // after each test.
        sandbox().control("POST", "pay/activity", {{"kind", "FIRST"}, {"enabled", true}});
        TradeSandboxSuite::TearDown();
    }

    // A signed-in user with a live account holding `amount` from one credited deposit (a
    // bank transfer: no deposit reward on top).
    void traderWithDeposit(const QString& amount, bool newTrader = true) {
        // Passing false keeps the user and account already stored in userId and liveId, which must
        // then be set. It lets a test look at the state before the first deposit and then go on
        // with the same user.
        if (newTrader) {
            userId = signInTrader();
            liveId = openAccountOnServer(QStringLiteral("LIVE"));
        }
        // The deposit is made in two steps: the app places the order, and the control call further
        // down settles it as SUCCESS, which is what credits the account.
        const OVRINResponseResultzqv order =
            await([&](auto done) { OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, amount, done); });
        ASSERT_EQ(order.responseCode, 200) << order.responseMessage.toStdString();
        const QString orderNo = order.responseJson().toObject().value(QStringLiteral("orderNo")).toString();
        sandbox().control("POST", "pay/order", {{"orderNo", orderNo}, {"result", "SUCCESS"}});
        // The amount must be a whole number and the account empty beforehand, since ".00" is
        // simply appended: "500" has to show as "500.00". A failed ASSERT leaves this helper
        // alone; the calling test carries on.
        ASSERT_EQ(balance(), amount + QStringLiteral(".00"));
    }
    // Reads the balance afresh from the back end at each call. If the live account is not among
    // the user's accounts the result is null, which equals none of the expected amounts.
    QString balance() const {
        for (const QJsonValue& account :
             sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
            if (account.toObject().value(QStringLiteral("accountId")).toString() == liveId)
                return account.toObject().value("capital").toObject().value("balance").toString();
        return QString();
    }
    // An EPAY beneficiary saved with a code sent to the user's registered mobile.
    OVRINResponseResultzqv saveBeneficiary(OVRINDrawInfoModelzqv record, bool update = false) {
        // The code is requested before the save and belongs to it, so each call gets its own. The
        // record is taken by value, and the caller's copy can be changed and used again
        // afterwards.
        const QString code = sendCodeToOwnMobile();
        return await([&](auto done) {
            OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, code, update, OVRINModelClass{}, done);
        });
    }
    static OVRINDrawInfoModelzqv epayRecord() {
        OVRINDrawInfoModelzqv record;
        record.firstname = "Ada";
        record.lastname = "Lovelace";
        record.cardBank = "Global Trust Bank";
        record.bankId = "9001";
        record.cardNumber = "GB29NWBK60161331926819";
        // Each record gets its own phone number, so beneficiaries of different tests do not share
        // one.
        record.phone = newPhone();
        return record;
    }
    // Returns the whole response, because the tests tell refusals apart by code: 1003 before any
    // deposit, 1001 without a beneficiary, 1002 while the beneficiary must be corrected, and 400
    // for an amount that cannot be taken.
    OVRINResponseResultzqv withdraw(const QString& money) {
        return await([&](auto done) {
            OVRINDrawNetServicezqv::doDrawWithMoney(money, kEpayChannel, OVRINModelClass{}, done);
        });
    }
    // Lists the withdrawals that the back end has recorded for this user, which shows whether a
    // request really left one behind.
    QJsonArray backEndWithdrawals() const {
        return sandbox().control("GET", QStringLiteral("withdraw/orders?userId=") + userId).toArray();
    }

    // Both ids are empty until a trader has been signed in, by traderWithDeposit or by the test
    // itself, and the helpers that ask the back end depend on them.
    QString userId;
    QString liveId;
};

} // namespace

// The fee is the rate in percent of the amount plus the fixed fee, raised to the minimum. At 2
// percent plus 1 with a minimum of 5, an amount of 100 gives 3 and so 5, 250 gives 6 and 1000
// gives 21.
TEST(WithdrawRules, TheFeeRuleInExactDecimals) {
    // The rows at the edges: an empty or zero amount gives "--", even when the channel is free. A
    // fee equal to the minimum counts as the minimum and keeps its text, "3.00". An empty minimum
    // sets no floor and an empty fixed fee adds nothing. Small fees are not rounded to cents, so 2
    // percent of 0.1 stays 0.002.
    struct Case {
        const char* feeRate;
        const char* fee;
        const char* minFee;
        bool free;
        const char* amount;
        const char* expected;
        bool minimum;
    } cases[] = {
        {"2", "1", "5", false, "100", "5", true},        {"2", "1", "5", false, "1000", "21", false},
        {"2", "1", "5", false, "250", "6", false},       {"2", "1", "5", false, "", "--", false},
        {"2", "1", "5", true, "0", "--", false},         {"2", "1", "5", true, "100", "0", false},
        {"2", "1", "3.00", false, "100", "3.00", true},  {"1.5", "", "1", false, "100", "1.5", false},
        {"2", "0", "0", false, "0.1", "0.002", false},   {"0.1", "0", "0", false, "0.03", "0.00003", false},
        {"2", "1", "", false, "100", "3", false},
    };
    for (const Case& c : cases) {
        OVRINDrawFeeInfoModelzqv info;
        info.feeRate = c.feeRate;
        info.fee = c.fee;
        info.minFee = c.minFee;
        info.freeOfCharge = c.free;
        EXPECT_EQ(info.calculateFee(c.amount), c.expected) << c.feeRate << " " << c.amount;
        EXPECT_EQ(info.chargesTheMinimum(c.amount), c.minimum) << c.feeRate << " " << c.amount << " " << c.minFee;
    }
    OVRINDrawFeeInfoModelzqv free;
    free.feeRate = "2";
    free.freeOfCharge = true;
    // The rate shown follows the free flag without overwriting the stored one: once the flag is
    // cleared, the 2 is back.
    EXPECT_EQ(free.u_feeRate(), "0");
    free.freeOfCharge = false;
    EXPECT_EQ(free.u_feeRate(), "2");
}

// The share is the factor times the amount, 0.1 * 1000 = 100. A risk amount of 50 is smaller and
// wins, while 500 is not and leaves 100. When both are equal the risk amount's own text is
// returned, hence "100.00".
TEST(WithdrawRules, TheBonusLossIsTheSmallerOfTheShareAndTheRiskAmount) {
    const struct {
        const char* risk;
        const char* expected;
    } cases[] = {{"50", "50"}, {"500", "100"}, {"100.00", "100.00"}};
    for (const auto& c : cases) {
        OVRINDrawPageInfoModelzqv info;
        info.bonusLossFactor = "0.1";
        info.riskAmount = c.risk;
        EXPECT_EQ(info.lossAmount("1000"), c.expected);
    }
    OVRINDrawPageInfoModelzqv info;
    info.bonusLossFactor = "0.1";
    info.riskAmount = "500";
    info.bonusLossDesc = "Lose {amount} USD ({amount})";
    // Both placeholders have to be replaced, not just the first.
    EXPECT_EQ(info.ovrin_handledBonusLossDesc("1000"), "Lose 100 USD (100)");
    info.bonusLossDesc = QString();
    // Without a description there is nothing to fill in, and the result stays null instead of
    // becoming an empty text.
    EXPECT_TRUE(info.ovrin_handledBonusLossDesc("1000").isNull());
}

TEST(WithdrawRules, RecordsReadTheirKeysAndFallBacks) {
    // The type is matched exactly, including its case: "epay" and "Zota" fall to 0 just as the
    // unknown "CARD" does. The id arrives as a number and is kept as text.
    for (const auto& [type, kind] : {std::pair{"EPAY", 1u}, {"ZOTA", 2u}, {"epay", 0u}, {"Zota", 0u}, {"CARD", 0u}}) {
        OVRINDrawChannelModelzqv channel;
        platform::readJsonValue(channel, QJsonObject{{"type", type}, {"id", 101}});
        EXPECT_EQ(channel.u_type(), kind) << type;
        EXPECT_EQ(channel.id, "101");
    }
    OVRINDrawInfoModelzqv both;
    // When both keys are present idField wins, and id is read only in its absence, as the next
    // record shows.
    platform::readJsonValue(both, QJsonObject{{"idField", 7}, {"id", 9}});
    EXPECT_EQ(both.idField, 7);
    OVRINDrawInfoModelzqv onlyId;
    platform::readJsonValue(onlyId, QJsonObject{{"id", 9}, {"gender", "male"}});
    EXPECT_EQ(onlyId.idField, 9);
    // The value "male" in this spelling has no localized text, so the result is empty and the raw
    // value is not shown.
    EXPECT_EQ(onlyId.u_localizedGenterString(), "");

    OVRINDrawRecordModelzqv record;
    // The JSON key cashBonus fills lossCashBonus. The label joins the bank name with the last four
    // digits of the card, so 12345678 at bank B reads "B(5678)".
    platform::readJsonValue(record, QJsonObject{{"cashBonus", "3.5"}, {"bankName", "B"}, {"cardNo", "12345678"}});
    EXPECT_EQ(record.lossCashBonus, "3.5");
    EXPECT_EQ(record.u_bankNameCardNoString(), "B(5678)");
    record.bankName.clear();
    record.cardNo = "1234";
    // Without a bank name the brackets go too and the digits stand alone. Without a card number as
    // well, the label is empty.
    EXPECT_EQ(record.u_bankNameCardNoString(), "1234");
    record.cardNo.clear();
    EXPECT_EQ(record.u_bankNameCardNoString(), "");
}

TEST_F(WithdrawService, TheEpaySaveSendsNoMadeUpGenderAndTheCheckReadsBackWhatWasWritten) {
    traderWithDeposit("100");
    // For a user who has saved nothing the check still succeeds. That there is no beneficiary
    // shows in the missing data, not in the code.
    const OVRINResponseResultzqv none = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(OVRINModelClass::of<OVRINDrawInfoModelPtr>(), done);
    });
    EXPECT_EQ(none.responseCode, 200);
    EXPECT_FALSE(none.hasResponseData());

    // Two fields are set to an empty text on purpose, since the request treats them differently:
    // an empty middle name is sent, an empty branch name is left out. The id number is not set at
    // all and must be left out too.
    OVRINDrawInfoModelzqv record = epayRecord();
    record.middlename = "";
    record.branchName = "";
    record.birthdayDate = "1990-12-10";
    const OVRINResponseResultzqv saved = saveBeneficiary(record);
    ASSERT_EQ(saved.responseCode, 200) << saved.responseMessage.toStdString();
    const QJsonObject sent = requestsTo("/pay/withdraw/user/add").last();
    // The record has no gender, and the request must say so with an empty text instead of filling
    // in a value.
    EXPECT_EQ(sent.value("gender").toString(), "");
    EXPECT_TRUE(sent.contains("middlename"));
    EXPECT_FALSE(sent.contains("branchName"));
    EXPECT_FALSE(sent.contains("idNumber"));

    const OVRINResponseResultzqv back = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(OVRINModelClass::of<OVRINDrawInfoModelPtr>(), done);
    });
    ASSERT_EQ(back.responseCode, 200);
    const auto* stored = back.responseDataAs<OVRINDrawInfoModelPtr>();
    // The outer pointer is null when the response holds no data of this type, and the shared
    // pointer inside may be null as well, so both are checked before use.
    ASSERT_TRUE(stored && *stored);
    EXPECT_TRUE((*stored)->gender.isEmpty());
    EXPECT_EQ((*stored)->birthdayDate, "1990-12-10");
    EXPECT_EQ((*stored)->cardNumber, record.cardNumber);

    // A wrong code saves nothing.
    record.city = "London";
    // This is an update with a code that was not sent to the user. The changed city sits in the
    // local copy alone.
    const OVRINResponseResultzqv wrong = await([&](auto done) {
        OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, "000000", true, OVRINModelClass{}, done);
    });
    EXPECT_NE(wrong.responseCode, 200);

    // Asked to correct it, the check says so, with the record.
    sandbox().control("POST", "withdraw/beneficiary", {{"userId", userId}, {"kind", "EPAY"}, {"needsFix", true}});
    // The sandbox has just marked the beneficiary as needing a correction, so the same check that
    // gave 200 before now answers differently.
    const OVRINResponseResultzqv fix = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(OVRINModelClass::of<OVRINDrawInfoModelPtr>(), done);
    });
    EXPECT_EQ(fix.responseCode, 1002);
    EXPECT_TRUE(fix.responseDataAs<OVRINDrawInfoModelPtr>());
    // The mark blocks withdrawals too, with the same code, although the user has enough money for
    // this one.
    EXPECT_EQ(withdraw("50").responseCode, 1002);
}

// The conditions are met one at a time, so each refusal has one cause: first the deposit is
// missing, then the beneficiary, and at last only the amount is wrong.
TEST_F(WithdrawService, AWithdrawalNeedsADepositAndABeneficiaryAndShowsItsFeeInThePreview) {
    userId = signInTrader();
    liveId = openAccountOnServer(QStringLiteral("LIVE"));
    EXPECT_EQ(withdraw("50").responseCode, 1003);

    // Passing false credits the same user, so that the next refusal is due to the beneficiary and
    // no longer to the deposit.
    traderWithDeposit("500", false);
    EXPECT_EQ(withdraw("50").responseCode, 1001);
    ASSERT_EQ(saveBeneficiary(epayRecord()).responseCode, 200);
    const OVRINResponseResultzqv preview = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney("250", kEpayChannel,
                                                               OVRINModelClass::of<OVRINDrawCalcuteModelPtr>(), done);
    });
    ASSERT_EQ(preview.responseCode, 200) << preview.responseMessage.toStdString();
    const auto* calc = preview.responseDataAs<OVRINDrawCalcuteModelPtr>();
    ASSERT_TRUE(calc && *calc);
    // 2 % of 250 plus 1 is 6, above the minimum of 5.
    EXPECT_EQ((*calc)->fee, "6");
    // The fee comes out of the amount withdrawn and is not added to it: 250 - 6 = 244.
    EXPECT_EQ((*calc)->withdrawActualMoney, "244");
    EXPECT_EQ((*calc)->cardBank, "Global Trust Bank");

    // Out of the channel's limits, and more than the free margin.
    EXPECT_EQ(withdraw("5").responseCode, 400);
    EXPECT_EQ(withdraw("600").responseCode, 400);
    // The full deposit is still there, so neither the preview nor a refused withdrawal holds any
    // money.
    EXPECT_EQ(balance(), "500.00");
}

// Money goes out of the live account whichever account is current: with the demo account
// current the withdrawal went with the demo account's id, and the back end refused it.
TEST_F(WithdrawService, AWithdrawalWithTheDemoAccountCurrentTakesTheLiveAccountsMoney) {
    traderWithDeposit("500");
    ASSERT_EQ(saveBeneficiary(epayRecord()).responseCode, 200);
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    // The demo account was opened on the server, so the app's account list has to be brought up to
    // date before that account can be chosen.
    syncManager();
    TradeAccounts::shared().choose(OVRINAccountSwitchChoice::Demo);
    // The test means something only while the demo account is current, so it stops here if the
    // switch did not happen.
    ASSERT_EQ(TradeAccounts::shared().currentAccountId(), demoId);

    // Page, preview and withdrawal are separate requests, and each of them has to work while the
    // demo account is current.
    const OVRINResponseResultzqv page = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_withdrawalPageInfoWithModelClass(OVRINModelClass::of<OVRINDrawPageInfoModelPtr>(),
                                                                       kEpayChannel, done);
    });
    EXPECT_EQ(page.responseCode, 200) << page.responseMessage.toStdString();
    const OVRINResponseResultzqv preview = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney("100", kEpayChannel,
                                                               OVRINModelClass::of<OVRINDrawCalcuteModelPtr>(), done);
    });
    EXPECT_EQ(preview.responseCode, 200) << preview.responseMessage.toStdString();
    const OVRINResponseResultzqv done = withdraw("100");
    EXPECT_EQ(done.responseCode, 200) << done.responseMessage.toStdString();
    // The id in the request is checked as well as the money, so the test does not depend on the
    // back end correcting a wrong account.
    EXPECT_EQ(requestsTo("/pay/withdraw/common").last().value("accountId").toString(), liveId);
    EXPECT_EQ(balance(), "400.00");
    EXPECT_EQ(backEndWithdrawals().size(), 1);
}

// The balance is followed through the whole test: 1000 becomes 100 after six withdrawals of 150,
// 250 after an undo, 400 after a rejection, and stays at 400 after an approval.
TEST_F(WithdrawService, ParallelWithdrawalsNeverTakeMoreThanTheFreeMarginAndAnUndoReturnsTheMoneyOnce) {
    traderWithDeposit("1000");
    ASSERT_EQ(saveBeneficiary(epayRecord()).responseCode, 200);

    QList<qint64> codes;
    QStringList numbers;
    // All twelve requests are sent without waiting for an answer, so the back end has to decide
    // between requests that overlap. Sending them one after another would not test that.
    for (int i = 0; i < 12; ++i)
        OVRINDrawNetServicezqv::doDrawWithMoney("150", kEpayChannel, OVRINModelClass{},
                                                [&](const OVRINResponseResultzqv& result) {
                                                    // The callbacks write into the local lists by
                                                    // reference and in the order the answers arrive. The
                                                    // wait for twelve codes therefore comes before
                                                    // anything is read from them.
                                                    codes.append(result.responseCode);
                                                    if (result.responseCode == 200)
                                                        numbers.append(result.responseJson().toString());
                                                });
    ASSERT_TRUE(testing_support::spinUntil([&] { return codes.size() == 12; }, 20000));
    // 1000 / 150 allows six withdrawals, 900 in all. A seventh would need 150 and finds 100, so
    // the other six are refused with 400.
    EXPECT_EQ(codes.count(200), 6);
    EXPECT_EQ(codes.count(400), 6);
    EXPECT_EQ(balance(), "100.00");
    EXPECT_EQ(backEndWithdrawals().size(), 6);

    // Two undos of one withdrawal at once: one returns the money, the other is refused.
    QList<qint64> undone;
    // Both undos name the same withdrawal and are sent back to back. If the money were returned
    // twice, the balance would be 400 and not 250.
    for (int i = 0; i < 2; ++i)
        OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(
            numbers.at(0), [&](const OVRINResponseResultzqv& result) { undone.append(result.responseCode); });
    ASSERT_TRUE(testing_support::spinUntil([&] { return undone.size() == 2; }, 10000));
    EXPECT_EQ(undone.count(200), 1);
    EXPECT_EQ(balance(), "250.00");

    // A rejection returns the money once; an approval pays out and moves nothing more.
    sandbox().control("POST", "withdraw/review",
                      {{"withdrawNo", numbers.at(1)}, {"status", "REFUNDED"}, {"reason", "Name mismatch"}});
    // The same rejection is sent a second time and must change nothing: 250 + 150 = 400, not 550.
    // It carries no reason, and the record read at the end still has the first one's.
    sandbox().control("POST", "withdraw/review", {{"withdrawNo", numbers.at(1)}, {"status", "REFUNDED"}});
    EXPECT_EQ(balance(), "400.00");
    sandbox().control("POST", "withdraw/review", {{"withdrawNo", numbers.at(2)}, {"status", "SUCCESS"}});
    // The 150 was already taken when the withdrawal was requested, so paying it out leaves the
    // balance alone.
    EXPECT_EQ(balance(), "400.00");
    // Once paid out, a withdrawal can no longer be undone, and trying to must not bring money
    // back.
    const OVRINResponseResultzqv lateUndo =
        await([&](auto done) { OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(numbers.at(2), done); });
    EXPECT_NE(lateUndo.responseCode, 200);
    EXPECT_EQ(balance(), "400.00");

    // The records, a page at a time, newest first, with their state.
    const OVRINResponseResultzqv first = await([](auto done) {
        // Six withdrawals at four to a page leave two for the next, which is why haveNext must be
        // true.
        OVRINDrawNetServicezqv::ovrin_getDrawRcordListWithPageNo(1, 4, OVRINModelClass::of<OVRINDrawRecordModelPtr>(),
                                                                 done);
    });
    ASSERT_EQ(first.responseCode, 200);
    const auto* page = first.responseDataAs<QList<OVRINDrawRecordModelPtr>>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), 4);
    EXPECT_TRUE(first.haveNext);
    // The whole request is compared, so an extra field would fail here. The page number and size
    // are sent as text.
    EXPECT_EQ(requestsTo("/pay/withdraw/common/records").last(), (QJsonObject{{"pageNum", "1"}, {"pageSize", "4"}}));
    const OVRINResponseResultzqv detail = await([&](auto done) {
        OVRINDrawNetServicezqv::ovrin_getDrawRcordDetailWithDrawNo(numbers.at(1),
                                                                   OVRINModelClass::of<OVRINDrawRecordModelPtr>(), done);
    });
    const auto* refunded = detail.responseDataAs<OVRINDrawRecordModelPtr>();
    ASSERT_TRUE(refunded && *refunded);
    EXPECT_EQ((*refunded)->status, "REFUNDED");
    EXPECT_EQ((*refunded)->failReason, "Name mismatch");
    // The money of a refunded withdrawal is already back, so the record must not offer to cancel
    // it again.
    EXPECT_FALSE((*refunded)->cancelAble);
    // 2 percent of 150 plus 1 is 4, below the minimum, so the record shows 5.
    EXPECT_EQ((*refunded)->handingFee, "5");
}

// The Zota account is tested in two halves: the fields that would be sent, built without a
// request, and then a real save that the back end refuses.
TEST_F(WithdrawService, TheZotaAccountSendsOnlyTheFieldsGivenAndItsBanksComeFromTheList) {
    traderWithDeposit("100");
    const OVRINResponseResultzqv banks = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_getZotaBankListWithModelClass(OVRINModelClass::of<OVRINDrawZotaBankModelPtr>(),
                                                                   "ZOTA", "WITHDRAW", done);
    });
    const auto* list = banks.responseDataAs<QList<OVRINDrawZotaBankModelPtr>>();
    // The first bank's id is used in both halves, so the test cannot go on with an empty list.
    ASSERT_TRUE(list && !list->isEmpty());
    EXPECT_FALSE(list->at(0)->name.isEmpty());
    // Optional fields that are not touched stay null and are left out of the request, while an
    // empty text counts as given. Here the branch stays null and the katakana name is set to
    // empty.
    OVRINDrawNetServicezqv::ZotaAccount more;
    more.bankRouteringNumber = "IFSC0001";
    more.nameInKatakana = "";
    // The routing number goes out under a key spelled differently from the field's name, so the
    // key is checked along with its value.
    const QVariantMap parms = OVRINDrawNetServicezqv::zotaParms(list->at(0)->id, "12345678", "123456", more);
    EXPECT_FALSE(parms.contains("bankBranch"));
    EXPECT_EQ(parms.value("bankRoutingNumber").toString(), "IFSC0001");
    EXPECT_TRUE(parms.contains("nameInKatakana")) << "an empty text given is sent";
    // A wrong code saves nothing; the check then has no account.
    const OVRINResponseResultzqv added = await([&](auto done) {
        OVRINDrawNetServicezqv::addZotaWithdrawalBankCardWithId(list->at(0)->id, "12345678", "000000", more, done);
    });
    EXPECT_EQ(added.responseCode, 400);
    const OVRINResponseResultzqv check = await([](auto done) {
        OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(OVRINModelClass::of<OVRINDrawZotaInfoModelPtr>(), done);
    });
    EXPECT_EQ(check.responseCode, 200);
    // As with the EPAY check, a missing account is a success without data, so the code alone would
    // not prove that nothing was saved.
    EXPECT_FALSE(check.hasResponseData());
}
