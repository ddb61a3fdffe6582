// The withdrawal road against the local back end, driven as a finger would: the amount
// page's rules, the beneficiary form of the user's region with the bank picker, the
// summary and the confirmation, the status page with its undo; the money held, returned
// once and paid out in the broker's ledger. Renders go to OVRIN_RENDER_DIR.

#include "app/router/OVRINRouterzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "funding/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"
#include "funding/beneficiary/OVRINDrawAuthInputCellzqv.h"
#include "funding/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "funding/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"
#include "funding/deposit/OVRINSafeServiceViewzqv.h"
#include "funding/payment/OVRINVashelNetServicezqv.h"
#include "funding/records/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/records/OVRINFundingRecordListszqv.h"
#include "funding/records/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/withdrawal/OVRINDrawConfirmViewzqv.h"
#include "funding/withdrawal/OVRINDrawViewControllerzqv.h"
#include "funding/withdrawal/OVRINWithdrawalRegistration.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/popup/OVRINAlertViewzqv.h"

namespace {

class WithdrawalPages : public fundingtest::FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerWithdrawalClasses();
        setActivity(QStringLiteral("FIRST"), false);
        savedRegion = OVRINRunInfozqv::sharedManager().regionModel.code;
    }
    void TearDown() override {
        OVRINRunInfozqv::sharedManager().regionModel.code = savedRegion;
        FundingScreenSuite::TearDown();
    }

    // A depositor whose live account holds `amount` from one credited deposit.
    void depositorWith(const QString& amount) {
        signInDepositor();
        // A bank transfer: no deposit reward on top.
        const OVRINResponseResultzqv order = await([&](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, amount, done);
        });
        ASSERT_EQ(order.responseCode, 200) << order.responseMessage.toStdString();
        sandbox().control("POST", "pay/order",
                          {{"orderNo", order.responseJson().toObject().value("orderNo").toString()}, {"result", "SUCCESS"}});
        ASSERT_EQ(backEndBalance(), amount + ".00");
        approveIdentity(userId);
        syncManager();
    }
    static OVRINDrawChannelModelPtr channel(const QString& type) {
        const OVRINResponseResultzqv listed = await([](auto done) {
            OVRINDrawNetServicezqv::ovrin_withdrawChannelWithModelClass(OVRINModelClass::of<OVRINDrawChannelModelPtr>(),
                                                                       done);
        });
        if (const auto* list = listed.responseDataAs<QList<OVRINDrawChannelModelPtr>>())
            for (const OVRINDrawChannelModelPtr& c : *list)
                if (c->type == type)
                    return c;
        return nullptr;
    }
    OVRINDrawViewControllerzqv* showAmountPage() {
        auto page = std::make_shared<OVRINDrawViewControllerzqv>();
        page->setChannelModel(channel("EPAY"));
        show(page);
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return page->pageInfoModel().has_value() && !page->safeView()->isHidden();
            },
            10000));
        closeAlerts();
        return page.get();
    }
    void closeAlerts() {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            view->doDismissAlertAndSheetView();
        settleScreens();
    }
    void type(platform::TextField* field, const QString& text) {
        ASSERT_TRUE(field);
        field->setText(QString());
        field->insertText(text);
        settleScreens();
    }

    QString savedRegion;
};

} // namespace

TEST_F(WithdrawalPages, TheAmountIsJudgedInExactDecimalsAndAllNeverFillsMoreThanIsAvailable) {
    depositorWith("1000");
    OVRINDrawViewControllerzqv* page = showAmountPage();
    ASSERT_TRUE(page);
    // The strip said "safe" only once the page's checks had come back.
    EXPECT_TRUE(page->safeView()->isChecked());
    EXPECT_EQ(page->availableLabel()->text(), "Available: 1,000.00 USD");
    EXPECT_NE(page->tipLabel()->textColor(), QColor(Qt::red));
    EXPECT_FALSE(page->nexButton()->isEnabled());

    const struct {
        const char* amount;
        const char* tip;
        bool next;
    } cases[] = {
        {"5", "The least you can withdraw is 10 USD", false},
        {"1000.01", "The amount is more than you can withdraw", false},
        {"abc", "Please enter a valid amount", false},
        {"10", "Each withdrawal from 10 to 10000 USD", true},
        {"1000", "Each withdrawal from 10 to 10000 USD", true},
    };
    for (const auto& c : cases) {
        type(page->amountField(), c.amount);
        EXPECT_EQ(page->tipLabel()->text(), c.tip) << c.amount;
        EXPECT_EQ(page->nexButton()->isEnabled(), c.next) << c.amount;
    }
    tap(page->allButton());
    EXPECT_EQ(page->amountField()->text(), "1000.00");
    EXPECT_TRUE(page->nexButton()->isEnabled());

    type(page->amountField(), "250");
    EXPECT_EQ(page->feeLabel()->text(), "Fee 6 USD (2%)   Paid out 244 USD");
    render(QStringLiteral("withdraw-amount-page.png"));
    EXPECT_TRUE(showsText("Available: 1,000.00 USD"));
    EXPECT_TRUE(showsText("Fee 6 USD (2%)   Paid out 244 USD"));
}

TEST_F(WithdrawalPages, TheBeneficiaryFormShowsTheRowsOfTheUsersRegion) {
    depositorWith("200");
    const struct {
        const char* region;
        QList<unsigned> shown;
        QList<unsigned> hidden;
        const char* codeTitle;
        const char* accountTitle;
    } cases[] = {
        {"IN", {OVRINDrawAuthRowTypeBranchCode}, {OVRINDrawAuthRowTypeIssueDate, OVRINDrawAuthRowTypeBranchName}, "IFSC code",
         "Bank account number"},
        {"JP", {OVRINDrawAuthRowTypeBranchName, OVRINDrawAuthRowTypeIssueDate, OVRINDrawAuthRowTypeExpireDate},
         {OVRINDrawAuthRowTypeBranchCode}, "", "Bank account number"},
        {"GB", {OVRINDrawAuthRowTypeBranchCode, OVRINDrawAuthRowTypeIssueDate}, {OVRINDrawAuthRowTypeBranchName},
         "SWIFT Code", "IBAN"},
    };
    for (const auto& c : cases) {
        OVRINRunInfozqv::sharedManager().regionModel.code = c.region;
        auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
        show(form);
        for (unsigned row : c.shown)
            EXPECT_TRUE(draw_auth_rows::rowOfType(form->sections(), row)) << c.region << " " << row;
        for (unsigned row : c.hidden)
            EXPECT_FALSE(draw_auth_rows::rowOfType(form->sections(), row)) << c.region << " " << row;
        const auto code = draw_auth_rows::rowOfType(form->sections(), OVRINDrawAuthRowTypeBranchCode);
        EXPECT_EQ(code ? code->placeholder : QString(), c.codeTitle) << c.region;
        EXPECT_EQ(draw_auth_rows::rowOfType(form->sections(), OVRINDrawAuthRowTypeAccountNumber)->placeholder,
                  c.accountTitle);
        // No gender is made up for the user.
        EXPECT_TRUE(form->drawInfoModel()->gender.isEmpty());
        if (QString(c.region) == "JP") {
            render(QStringLiteral("withdraw-beneficiary-form-jp.png"));
            EXPECT_TRUE(showsText("First name"));
        }
    }
}

TEST_F(WithdrawalPages, ANewBeneficiaryAConfirmedWithdrawalHeldAndUndoneOnce) {
    depositorWith("1000");
    OVRINRunInfozqv::sharedManager().regionModel.code = "IN";
    OVRINDrawViewControllerzqv* page = showAmountPage();
    ASSERT_TRUE(page);
    type(page->amountField(), "250");
    tap(page->nexButton());
    auto* form = waitTopPage<OVRINDrawAuthInputViewControllerzqv>();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isUpdate());

    // Submitting with nothing filled in says which rows are missing and sends nothing.
    tap(form->submitButton());
    EXPECT_TRUE(form->ovrin_missingRows().contains(OVRINDrawAuthRowTypeFirstName));
    EXPECT_TRUE(requestsTo("/pay/withdraw/user/add").isEmpty());

    const auto fill = [&](unsigned row, const QString& text) {
        form->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
        for (int s = 0; s < form->sections().size(); ++s)
            for (int r = 0; r < form->sections().at(s).size(); ++r)
                if (form->sections().at(s).at(r)->rowType() == row) {
                    form->tableView()->scrollToRow(platform::IndexPath(s, r), platform::TableView::ScrollPosition::Middle,
                                                   false);
                    settleScreens();
                }
        OVRINDrawAuthInputCellzqv* cell = form->cellOfType(row);
        ASSERT_TRUE(cell) << row;
        type(cell->textField(), text);
    };
    fill(OVRINDrawAuthRowTypeFirstName, "Ada");
    fill(OVRINDrawAuthRowTypeLastName, "Lovelace");
    fill(OVRINDrawAuthRowTypeBranchCode, "SBIN0000001");
    fill(OVRINDrawAuthRowTypeAccountNumber, "12345678");
    const QString phone = newPhone();
    fill(OVRINDrawAuthRowTypePhone, phone);

    // The bank comes from the picker, which remembers the choice.
    form->ovrin_pick(OVRINDrawAuthRowTypeBankName);
    auto* picker = waitTopPage<OVRINOldDrawAuthSelectBankViewControllerzqv>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(testing_support::spinUntil([&] { return picker->isLoaded(); }, 10000));
    settleScreens();
    ASSERT_GE(picker->shownBanks().size(), 2);
    const OVRINBankListModelzqv chosen = picker->shownBanks().at(1);
    type(picker->searchField(), chosen.bankName.left(4).toLower());
    ASSERT_FALSE(picker->shownBanks().isEmpty());
    for (const OVRINBankListModelzqv& bank : picker->shownBanks())
        EXPECT_TRUE(bank.bankName.contains(chosen.bankName.left(4), Qt::CaseInsensitive)) << bank.bankName.toStdString();
    // Cleared, every bank shows again.
    picker->searchField()->setText(QString());
    picker->ovrin_search(QString());
    settleScreens();
    render(QStringLiteral("withdraw-bank-picker.png"));
    EXPECT_TRUE(showsText(chosen.bankName));
    picker->tableView()->scrollToRow(platform::IndexPath(1, 1), platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    tap(picker->tableView()->cellForRow(platform::IndexPath(1, 1)));
    ASSERT_EQ(waitTopPage<OVRINDrawAuthInputViewControllerzqv>(), form);
    EXPECT_EQ(form->drawInfoModel()->cardBank, chosen.bankName);
    EXPECT_EQ(form->drawInfoModel()->bankId, chosen.bankId);
    EXPECT_EQ(platform::UserDefaults::standard().string(OVRINOldDrawAuthSelectBankViewControllerzqv::recentKey()),
              chosen.bankId);

    form->ovrin_sendCode();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !lastCode(phone).isEmpty(); }, 10000));
    fill(OVRINDrawAuthRowTypeVerifyCode, lastCode(phone));
    EXPECT_EQ(form->ovrin_missingRows(), QList<unsigned>());
    // (The code's message still covers the page: the button's action directly.)
    form->ovrin_onSubmitAction();
    auto* summary = waitTopPage<OVRINDrawAuthInfoViewControllerzqv>();
    ASSERT_TRUE(summary);
    const QJsonObject sent = requestsTo("/pay/withdraw/user/add").last();
    EXPECT_EQ(sent.value("gender").toString(), "") << "the user chose no gender";
    EXPECT_EQ(sent.value("branchCode").toString(), "SBIN0000001");
    EXPECT_EQ(summary->valueOf("WithDraw_BankName"), chosen.bankName);

    tap(summary->nextButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINDrawConfirmViewzqv>() != nullptr; }));
    auto* sheet = tradetest::shownSheet<OVRINDrawConfirmViewzqv>();
    EXPECT_TRUE(sheet->isFeeShown());
    EXPECT_EQ(sheet->valueOf("Remit_Fee"), "6USD");
    EXPECT_EQ(sheet->valueOf("WithDraw_BankName"), chosen.bankName + "(5678)");
    tap(sheet->confirmButton());
    auto* status = waitTopPage<OVRINDrawAuditResultViewControllerzqv>();
    ASSERT_TRUE(status);
    ASSERT_TRUE(testing_support::spinUntil([&] { return status->infoModel().has_value(); }, 10000));
    settleScreens();
    EXPECT_EQ(backEndBalance(), "750.00") << "the amount is held off the balance";
    ASSERT_EQ(status->stepArray().size(), 3);
    EXPECT_EQ(status->stepArray().at(1).title, "Under review");
    EXPECT_EQ(status->stepArray().at(1).status, 2);
    EXPECT_EQ(status->valueOf("Remit_Fee"), "6USD");
    ASSERT_TRUE(status->revokeButton());
    render(QStringLiteral("withdraw-status-page.png"));
    EXPECT_TRUE(showsText("Under review"));
    EXPECT_TRUE(showsText("Undo"));
    EXPECT_TRUE(showsText("Back to platform"));
    EXPECT_TRUE(showsText("6USD"));

    // Undo: the money comes back once; the button stays disabled.
    PostCounter undone(OVRINDrawAuditResultViewControllerzqv::undoNotification());
    tap(status->revokeButton());
    auto* alert = tradetest::shownSheet<OVRINAlertViewzqv>();
    ASSERT_TRUE(alert);
    status->undoWithdrawal(status->infoModel()->withdrawNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return undone.count == 1; }, 10000));
    alert->doDismissAlertAndSheetView();
    settleScreens();
    EXPECT_FALSE(status->revokeButton()->isEnabled());
    EXPECT_EQ(backEndBalance(), "1000.00");
    status->undoWithdrawal(status->infoModel()->withdrawNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/pay/withdraw/common/cancel").size() == 2; }, 10000));
    spinScreens(200);
    EXPECT_EQ(undone.count, 1);
    EXPECT_EQ(backEndBalance(), "1000.00");
}

TEST_F(WithdrawalPages, AnApprovedWithdrawalShowsItsPayoutAndNoUndo) {
    depositorWith("500");
    OVRINDrawInfoModelzqv record;
    record.firstname = "Ada";
    record.lastname = "Lovelace";
    record.cardBank = "Global Trust Bank";
    record.bankId = "9001";
    record.cardNumber = "99887766";
    record.phone = newPhone();
    const QString code = sendCode(record.phone, AccountKind::Phone);
    ASSERT_EQ(await([&](auto done) {
                  OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, code, false, OVRINModelClass{}, done);
              }).responseCode,
              200);
    const OVRINResponseResultzqv made =
        await([](auto done) { OVRINDrawNetServicezqv::doDrawWithMoney("100", "101", OVRINModelClass{}, done); });
    ASSERT_EQ(made.responseCode, 200);
    const QString number = made.responseJson().toString();
    sandbox().control("POST", "withdraw/review", {{"withdrawNo", number}, {"status", "SUCCESS"}});
    EXPECT_EQ(backEndBalance(), "400.00");

    auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(number);
    show(status);
    ASSERT_TRUE(testing_support::spinUntil([&] { return status->infoModel().has_value(); }, 10000));
    settleScreens();
    EXPECT_EQ(status->stepArray().at(2).title, "Paid out");
    EXPECT_EQ(status->stepArray().at(2).imageName, "audit_step_success");
    EXPECT_FALSE(status->revokeButton());
    EXPECT_EQ(status->remarkText(), "");
    EXPECT_EQ(status->valueOf("WithDraw_BankName"), "Global Trust Bank(7766)");
    render(QStringLiteral("withdraw-status-paid.png"));
    EXPECT_TRUE(showsText("Paid out"));
}

TEST_F(WithdrawalPages, TheRouteAsksTheServerAboutTheFirstDepositBeforeRefusing) {
    signInDepositor();
    approveIdentity(userId);
    syncManager();
    auto home = std::make_shared<platform::ViewController>();
    show(home);
    // No deposit yet: the server is asked and the alert offers the deposit.
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/withdrawal"));
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINAlertViewzqv>() != nullptr; }, 10000));
    EXPECT_FALSE(requestsTo("/user/tag").isEmpty());
    closeAlerts();
}

TEST_F(WithdrawalPages, TheFundingRecordsOpenOnTheWithdrawalsAndAnUndoFromARowReturnsTheMoney) {
    depositorWith("300");
    OVRINDrawInfoModelzqv record;
    record.firstname = "Ada";
    record.lastname = "Lovelace";
    record.cardBank = "Global Trust Bank";
    record.bankId = "9001";
    record.cardNumber = "11223344";
    record.phone = newPhone();
    const QString code = sendCode(record.phone, AccountKind::Phone);
    ASSERT_EQ(await([&](auto done) {
                  OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, code, false, OVRINModelClass{}, done);
              }).responseCode,
              200);
    for (const char* money : {"100", "50"})
        ASSERT_EQ(await([&](auto done) {
                      OVRINDrawNetServicezqv::doDrawWithMoney(money, "101", OVRINModelClass{}, done);
                  }).responseCode,
                  200);
    EXPECT_EQ(backEndBalance(), "150.00");

    show(std::make_shared<platform::ViewController>());
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history?type=withdraw"));
    auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->type, "withdraw");
    auto withdrawals = std::dynamic_pointer_cast<OVRINWithdrawHistroyViewControllerzqv>(history->childArray.value(1));
    ASSERT_TRUE(withdrawals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return withdrawals->isLoaded(); }, 10000));
    settleScreens();
    ASSERT_EQ(withdrawals->records.size(), 2);
    EXPECT_EQ(withdrawals->records.at(0).withdrawMoney, "50.00") << "newest first";
    auto* row = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel()->text(), "Global Trust Bank(3344)");
    EXPECT_FALSE(row->undoButton()->isHidden());
    render(QStringLiteral("withdraw-records.png"));
    EXPECT_TRUE(showsText("Global Trust Bank(3344)"));
    EXPECT_TRUE(showsText("Under review"));
    EXPECT_TRUE(showsText("Deposit"));
    ASSERT_TRUE(history->categoryView());
    EXPECT_EQ(history->categoryView()->selectedIndex(), 1) << "type=withdraw opens on the withdrawals";

    // An undo from the row: the list starts again at its first page, without a row twice.
    withdrawals->undoWithdrawal(withdrawals->records.at(0).withdrawNo);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return !withdrawals->records.isEmpty() && withdrawals->records.at(0).status == "CANCEL"; }, 10000));
    EXPECT_EQ(withdrawals->records.size(), 2);
    EXPECT_EQ(backEndBalance(), "200.00");
}
