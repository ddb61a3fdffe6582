// The withdrawal road against the local back end, driven as a finger would: the amount
// page's rules, the beneficiary form of the user's region with the bank picker, the
// summary and the confirmation, the status page with its undo; the money held, returned
// once and paid out in the broker's ledger. Renders go to OVRIN_RENDER_DIR.

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputCellzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputFooterViewzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputGenderCellzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthSelectBankViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaAccountTypeSheetViewzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaBankCardViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaInfoViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"
#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/screens/kyc/OVRINCountrySelectViewControllerzqv.h"
#include "funding/screens/kyc/OVRINIdentityRegistration.h"
#include "funding/screens/deposit/OVRINSafeServiceViewzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/fundrecords/OVRINDrawAuditInfoTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"
#include "funding/screens/fundrecords/OVRINRechargeHistoryTableViewCellzqv.h"
#include "funding/screens/fundrecords/OVRINVashelAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINVashelRecordListViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINWithdrawalUndoTableViewCellzqv.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawChannelListViewControllerzqv.h"
#include "funding/bases/drawconfirm/OVRINDrawConfirmViewzqv.h"
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"
#include "funding/screens/withdrawflow/OVRINDrawAmountTableViewCellzqv.h"
#include "funding/screens/withdrawflow/OVRINDrawViewControllerzqv.h"
#include "funding/screens/deposit/OVRINVashelPaxyWayTableViewCellzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "funding/screens/withdrawflow/OVRINWithdrawalRegistration.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "config/OVRINThemeManagerzqv.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "funding/bases/deductalert/OVRINDrawRewardDeductAlertzqv.h"
#include "funding/screens/deposit/OVRINChannelSheetViewzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"

#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>

namespace {

// The fixture carries what a withdrawal needs before a page can be looked at: a signed-in user
// with money, an approved identity, a registered mobile, a payout channel and a beneficiary. Order
// matters. `depositorWith` comes first because it sets `mobile`, which `addBankBeneficiary` sends
// its code to, and an order needs that beneficiary. An ASSERT inside a helper ends only the
// helper, so callers wrap such calls in ASSERT_NO_FATAL_FAILURE or check what came back.
class WithdrawalPages : public fundingtest::FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerWithdrawalClasses();
        // The tests compare balances with the bare deposit, 1000 giving exactly 1000.00, so the
        // FIRST activity is set before any deposit is credited.
        setActivity(QStringLiteral("FIRST"), false);
        // The region code sits in a shared object that outlives the test, and many tests overwrite
        // it to get another region's rows. It is read here, before any test body runs, so that
        // TearDown can put the same value back.
        savedRegion = OVRINRunInfozqv::sharedManager().regionModel.code;
    }
    void TearDown() override {
        // Put back before the base class tears down, so a test that ended on "JP" or "BR" does not
        // hand that region to the next one.
        OVRINRunInfozqv::sharedManager().regionModel.code = savedRegion;
        FundingScreenSuite::TearDown();
    }

    // A depositor whose live account holds `amount` from one credited deposit.
    // An e-mail user binds a mobile unless `bindMobile` is false (then the account has none).
    void depositorWith(const QString& amount, bool withEmail = true, bool bindMobile = true) {
        // With an e-mail the user starts without a mobile and may bind one below; without an
        // e-mail the user signs in by phone and the number is read from the session. `mobile` ends
        // up as calling code and number joined by a hyphen, a form the phone rows and their tests
        // rely on.
        signInDepositor(withEmail);
        // Payout accounts are confirmed on the registered mobile: the e-mail user binds one.
        if (withEmail && !bindMobile) {
            // Emptied on purpose, so `mobile` says that the account has none. `addBankBeneficiary`
            // cannot follow this path, since it sends its code to `mobile`.
            mobile.clear();
        } else if (withEmail) {
            // The number is kept in the fixture before the code is sent, because the same number
            // has to be used for the code, for the binding and later for each payout confirmation.
            mobile = newPhone();
            const QString code = sendCode(mobile, AccountKind::Phone);
            ASSERT_EQ(await([&](auto done) {
                          OVRINUserNetServicezqv::ovrin_bindAccount(AccountKind::Phone, mobile, code, done);
                      }).responseCode,
                      200);
        } else {
            mobile = session().user()->mobile;
        }
        // A bank transfer: no deposit reward on top.
        const OVRINResponseResultzqv order = await([&](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, amount, done);
        });
        // The order number is read from this answer below, so a refused order has to stop the
        // helper here. The test that called it goes on unless it checks for the failure itself.
        ASSERT_EQ(order.responseCode, 200) << order.responseMessage.toStdString();
        // The order is only open until the provider's result arrives. Posting SUCCESS for its
        // number is what credits the money; without this the balance would stay where it was.
        sandbox().control("POST", "pay/order",
                          {{"orderNo", order.responseJson().toObject().value("orderNo").toString()}, {"result", "SUCCESS"}});
        // The expected balance is the text of the amount with ".00" after it, "500" giving
        // "500.00". So `amount` has to be a whole number without decimals, and the user must start
        // from an empty account.
        ASSERT_EQ(backEndBalance(), amount + ".00");
        // The app's own copy is synchronised last, after the deposit and the approval, so that
        // what the pages read from the manager includes both. A test that changes the identity
        // later has to synchronise again.
        approveIdentity(userId);
        syncManager();
    }
    // Asks the back end for the withdrawal channels and gives the first one of the type. The
    // result is null when the list does not come or holds no such type, and callers hand it
    // straight to the page.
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
    // The channel is set before the page is shown, so the page opens with it. What comes back is a
    // plain pointer: the local owner ends with this helper, and the page lives only as long as the
    // navigation holds it. Popping it away makes the pointer invalid.
    OVRINDrawViewControllerzqv* showAmountPage(const QString& type = QStringLiteral("EPAY")) {
        auto page = std::make_shared<OVRINDrawViewControllerzqv>();
        page->setChannelModel(channel(type));
        show(page);
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                // Two separate things have to be in: the page's limits and fees, and the checks
                // behind the safety strip, which stays hidden until they are done. Waiting for the
                // first alone would let a late alert open over a button that the test is about to
                // tap.
                return page->pageInfoModel().has_value() && !page->safeView()->isHidden();
            },
            10000));
        // Alerts raised by the opening are closed here, so a test that wants to see one, such as
        // the cash bonus rule, has to build its page by hand and not through this helper.
        closeAlerts();
        return page.get();
    }
    // The form once its lists have answered and its rows are built.
    template <class Form>
    std::shared_ptr<Form> loaded(std::shared_ptr<Form> form) {
        // Works for any form with `isLoaded`, and passes the same shared pointer back so that it
        // can wrap `show`. A timeout is recorded as a failure but does not stop the test, which
        // then goes on with a form that may have no rows.
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return form->isLoaded();
            },
            10000));
        settleScreens();
        return form;
    }
    // A depositor of 500 with a bank beneficiary, and the confirmation of a withdrawal of 20
    // shown over a page of its own; each withdrawal it files goes into `filed`.
    OVRINDrawConfirmViewzqv* showTheConfirmationOf20(QStringList& filed) {
        // The order of the steps is fixed: money first, then the beneficiary, then the preview,
        // which the sheet needs for its figures. `filed` is held by reference in the sheet's
        // callback, so the caller's list must live longer than the sheet.
        depositorWith("500");
        addBankBeneficiary("99887766");
        const OVRINResponseResultzqv previewed = await([](auto done) {
            OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
                "20", "101", OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(), done);
        });
        const auto* preview = previewed.responseDataAs<OVRINDrawCalcuteModelzqv>();
        EXPECT_TRUE(preview) << previewed.responseMessage.toStdString();
        // The helpers above end only themselves when an ASSERT fails, so their failures are picked
        // up here through `HasFatalFailure`. The null result is the caller's sign to stop, which
        // is why each caller asserts the sheet first.
        if (!preview || HasFatalFailure())
            return nullptr;
        // The host is a page of its own and is kept in the fixture. After a withdrawal is refused
        // the test can compare it with the page on top, and can open another sheet over it without
        // making a second depositor.
        m_confirmHost = show(std::make_shared<fundingtest::HistoryPageStandIn>());
        auto* sheet = OVRINDrawConfirmViewzqv::showWithCalcuteModel(
            *preview, "20", "101", m_confirmHost.get(), [&filed](const QString& withdrawNo) { filed.append(withdrawNo); });
        // The shown sheet is compared by pointer with the one just made, so another confirmation
        // that happened to be open would not be taken for it.
        EXPECT_TRUE(testing_support::spinUntil([&] { return tradetest::shownSheet<OVRINDrawConfirmViewzqv>() == sheet; }));
        settleScreens();
        return sheet;
    }
    // Filled by `showTheConfirmationOf20` and read again by the test of the deposit refusals,
    // which opens its later sheets over the same host.
    std::shared_ptr<platform::ViewController> m_confirmHost;
    // Ada Lovelace's account at Global Trust Bank, confirmed with a code to the user's mobile.
    // A withdrawal of `money` to the beneficiary, asked through the app's own service; its
    // number in `number`.
    void withdrawalOrder(const char* money, QString& number) {
        // The number goes into a parameter because ASSERT may only be used in a function that
        // returns void. No model is asked for: the answer's data is the withdrawal number itself,
        // read as plain text. On a refusal `number` keeps whatever it held.
        const OVRINResponseResultzqv made =
            await([money](auto done) { OVRINDrawNetServicezqv::doDrawWithMoney(money, "101", OVRINModelClass{}, done); });
        ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        number = made.responseJson().toString();
    }
    // The back office's review of the withdrawal: its new status, with a reason where given.
    void reviewWithdrawal(const QString& number, const char* status, const char* reason = nullptr) {
        // The reason goes into the request only when the caller gives one, so a review without a
        // reason sends no such field at all rather than an empty one.
        QJsonObject review{{"withdrawNo", number}, {"status", status}};
        if (reason)
            review.insert("reason", reason);
        sandbox().control("POST", "withdraw/review", review);
    }
    // The withdrawal's status page shown, its order read.
    void showWithdrawalStatus(const QString& number, std::shared_ptr<OVRINDrawAuditResultViewControllerzqv>& status) {
        // The page is given back through a parameter for the same reason as the order number: the
        // ASSERT on its loading needs a void function. The caller's shared pointer also keeps the
        // page alive after another page takes its place.
        status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(number);
        show(status);
        ASSERT_TRUE(testing_support::spinUntil([&] { return status->infoModel().has_value(); }, 10000));
        settleScreens();
    }
    // The beneficiary is saved through the service, without the form, for tests that are about
    // something else. The last four figures of `cardNumber` come back later in the bank rows,
    // "99887766" being shown as "Global Trust Bank(7766)".
    void addBankBeneficiary(const QString& cardNumber) {
        OVRINDrawInfoModelzqv record;
        record.firstname = "Ada";
        record.lastname = "Lovelace";
        record.cardBank = "Global Trust Bank";
        record.bankId = "9001";
        record.cardNumber = cardNumber;
        // The phone in the record is a new one, different from the registered mobile. The code
        // below is still asked for and read on `mobile`, since that is the number payout accounts
        // are confirmed on.
        record.phone = newPhone();
        const QString code = sendCodeToOwnMobile(mobile);
        ASSERT_EQ(await([&](auto done) {
                      OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, code, false, OVRINModelClass{}, done);
                  }).responseCode,
                  200);
    }
    // Works on the shared alert group and not on one page, so it dismisses whatever is open at
    // that moment. An alert that opens afterwards is not covered, which is why callers first wait
    // for the page's answers.
    void closeAlerts() {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            view->doDismissAlertAndSheetView();
        settleScreens();
    }
    // The field is emptied first, so the text replaces what was there and does not extend it.
    // `insertText` then goes through the field's own input handling: the amount box drops "abc"
    // when it is typed this way. An empty text simply leaves the field empty.
    void type(platform::TextField* field, const QString& text) {
        ASSERT_TRUE(field);
        field->setText(QString());
        field->insertText(text);
        settleScreens();
    }

    // As a finger does: into the amount box, typed, and out again.
    template <class Page>
    void typeAmount(const Page& page, const QString& text) {
        platform::TextField* field = page->amountField();
        ASSERT_TRUE(field);
        // The focus is taken before typing and given up after it, so that what the page does on
        // leaving the box has also happened when the caller looks at the tip and the button.
        field->becomeFirstResponder();
        type(field, text);
        field->resignFirstResponder();
        settleScreens();
    }

    QString savedRegion;
    QString mobile; // the depositor's registered mobile
};

} // namespace

// All amounts are tried on one page with 1000 available, so each step also shows that the tip and
// the button state of the step before it do not linger.
TEST_F(WithdrawalPages, TheAmountIsJudgedInExactDecimalsAndAllNeverFillsMoreThanIsAvailable) {
    depositorWith("1000");
    OVRINDrawViewControllerzqv* page = showAmountPage();
    ASSERT_TRUE(page);
    // The strip said "safe" only once the page's checks had come back.
    EXPECT_TRUE(page->safeView()->isChecked());
    EXPECT_EQ(page->availableLabel()->text(), "Available: 1,000.00 USD");
    EXPECT_NE(page->tipLabel()->textColor(), QColor(Qt::red));
    EXPECT_FALSE(page->nexButton()->isEnabled());

    // The channel allows 10 to 10000 but only 1000 is there, so the balance is the tighter upper
    // bound. 1000 passes and 1000.01, one cent more, does not, which a comparison in rounded
    // figures could miss. Both ends of what is allowed, 10 and 1000, are tried as well.
    const struct {
        const char* amount;
        const char* tip;
        bool next;
    } cases[] = {
        {"5", "The least you can withdraw is 10 USD", false},
        {"1000.01", "The amount is more than you can withdraw", false},
        {"0", "Please enter a valid amount", false},
        {"10", "Each withdrawal from 10 to 10000 USD", true},
        {"1000", "Each withdrawal from 10 to 10000 USD", true},
    };
    for (const auto& c : cases) {
        // Zero gets the words for an invalid amount, not those for one under the minimum, although
        // it is below 10 too. After it the valid 10 has to bring the limits back into the tip.
        typeAmount(page, c.amount);
        EXPECT_EQ(page->tipLabel()->text(), c.tip) << c.amount;
        EXPECT_EQ(page->nexButton()->isEnabled(), c.next) << c.amount;
    }
    // The box takes figures only.
    typeAmount(page, "abc");
    EXPECT_EQ(page->amountField()->text(), "");
    EXPECT_EQ(page->tipLabel()->text(), "Each withdrawal from 10 to 10000 USD");
    EXPECT_FALSE(page->nexButton()->isEnabled()) << "an emptied box leaves nothing to withdraw";
    // The button fills in the whole available sum, written with two decimals and without the
    // thousands comma of the label. It is exactly the largest amount the page accepts, so the way
    // on must be open.
    tap(page->allButton());
    EXPECT_EQ(page->amountField()->text(), "1000.00");
    EXPECT_TRUE(page->nexButton()->isEnabled());

    // The fee box names the fixed part of the fee beside its rate.
    typeAmount(page, "250");
    EXPECT_EQ(page->feeView()->titleLabel()->text(), "Fee 2% + 1.00, min. 5.00($)") << "the least fee named before typing";
    // 2 % of 250 is 5, and the fixed part of 1 makes 6. That is above the channel's minimum of 5,
    // so it is charged as it is, and 250 less 6 leaves 244 to be received.
    EXPECT_EQ(page->feeView()->valueLabel()->text(), "6.00 USD");
    EXPECT_EQ(page->realAmountView()->titleLabel()->text(), "Amount received($)");
    EXPECT_EQ(page->realAmountView()->valueLabel()->text(), "244.00 USD");
    EXPECT_TRUE(page->amoutCell()->cashBonusLabel()->text().isEmpty()) << "no cash bonus is held";
    render(QStringLiteral("withdraw-amount-page.png"));
    EXPECT_TRUE(showsText("Available: 1,000.00 USD"));
    EXPECT_TRUE(showsText("Fee 2% + 1.00, min. 5.00($)"));
    // 2 % of 100 and the fixed part come to 3: the channel's minimum of 5 is charged, and
    // the fee says so; above the minimum again, it does not.
    typeAmount(page, "100");
    EXPECT_EQ(page->feeView()->valueLabel()->text(), "5.00 USD (min.)");
    EXPECT_EQ(page->realAmountView()->valueLabel()->text(), "95.00 USD");
    render(QStringLiteral("withdraw-amount-page-minimum-fee.png"));
    EXPECT_TRUE(showsText("5.00 USD (min.)"));
    typeAmount(page, "250");
    EXPECT_EQ(page->feeView()->valueLabel()->text(), "6.00 USD");
    EXPECT_TRUE(showsText("6.00 USD"));
    EXPECT_TRUE(showsText("244.00 USD"));
    EXPECT_EQ(page->amoutCell()->input()->customizeB()->title(platform::ControlState::Normal),
              "Limit 10.00 USD-10,000.00 USD")
        << "the box's prompt names the limits";
}

TEST_F(WithdrawalPages, TheBeneficiaryFormShowsTheRowsOfTheUsersRegion) {
    depositorWith("200");
    // Each region lists rows that must be there and rows that must not. The two titles check that
    // the same row type is renamed by region: the branch code is an IFSC code in India and a SWIFT
    // code in Britain, where the account number is called IBAN.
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
        // The region is set before the form is made, since the form chooses its rows by it. A new
        // form is built in each round for that reason.
        OVRINRunInfozqv::sharedManager().regionModel.code = c.region;
        auto form = loaded(show(std::make_shared<OVRINDrawAuthInputViewControllerzqv>()));
        for (unsigned row : c.shown)
            EXPECT_TRUE(draw_auth_rows::rowOfType(form->sections(), row)) << c.region << " " << row;
        for (unsigned row : c.hidden)
            EXPECT_FALSE(draw_auth_rows::rowOfType(form->sections(), row)) << c.region << " " << row;
        // For JP there is no branch code row, so `code` is null and the comparison below falls
        // back to an empty title instead of reading through it.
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

// Three stages use the sandbox's faults: an answer that is held, one that fails and can be asked
// for again, and a failure the form can live with. Each fault is limited to one request, so the
// request after it reaches the real back end.
TEST_F(WithdrawalPages, TheBeneficiaryFormBuildsItsRowsOnceItsListsHaveAnsweredAndAsksAgainAfterAFailure) {
    depositorWith("200");
    const QString accountTypes = QStringLiteral("/pay/withdraw/user/accountType");
    const QString documentTypes = QStringLiteral("/user/auth/documentType");
    // A fault with a count of 1 leaves the sandbox's list once a request has used it up. An empty
    // list therefore tells that the form's request has arrived and is being held, which a look at
    // the form alone could not show.
    const auto faultsUsed = [] {
        return testing_support::spinUntil([] { return sandbox().control("GET", "faults").toArray().isEmpty(); }, 10000);
    };
    // Gives the overlay attached to the form's view, or null when there is none. Null is used
    // below as the sign that the form is neither loading nor in error.
    const auto overlay = [](const auto& form) { return ovrin_attachedPageLoadView(form->view()); };

    // While the account types are held, the form shows its loading overlay and no row.
    OVRINRunInfozqv::sharedManager().regionModel.code = "BR";
    // Three seconds leave room to look at the form and render it while the answer is still out.
    // The fault has to be in place before the form is shown, because the form asks on opening.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 3000}, {"path", accountTypes}, {"count", 1}}));
    auto form = show(std::make_shared<OVRINDrawAuthInputViewControllerzqv>());
    // Without this wait the next checks could run before the request is on its way, and a form
    // that has not begun to load also has no rows.
    ASSERT_TRUE(faultsUsed());
    settleScreens();
    ASSERT_TRUE(overlay(form));
    EXPECT_TRUE(overlay(form)->config() && overlay(form)->config()->isLoading);
    EXPECT_TRUE(form->sections().isEmpty());
    EXPECT_FALSE(form->isLoaded());
    render(QStringLiteral("withdraw-beneficiary-form-loading.png"));
    // Here the held answer arrives. The overlay has to go and the rows have to come in the same
    // load; the form is not made again.
    loaded(form);
    EXPECT_FALSE(overlay(form));
    ASSERT_TRUE(draw_auth_rows::rowOfType(form->sections(), OVRINDrawAuthRowTypeAccountType));
    ASSERT_TRUE(form->accountTypes().has_value());
    EXPECT_EQ(form->accountTypes()->size(), 2);
    // The account types were loaded with the form: the row's sheet asks nothing more.
    const qsizetype asked = requestsTo(accountTypes).size();
    // Opens the account type sheet as a tap on the row would. The number of requests taken just
    // before is compared at the end of this part, so a sheet that fetched its list again would be
    // noticed.
    form->ovrin_pick(OVRINDrawAuthRowTypeAccountType);
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINBottomSheetViewzqv>() != nullptr; }, 5000));
    auto* sheet = tradetest::shownSheet<OVRINBottomSheetViewzqv>();
    QStringList offered;
    for (const auto& action : sheet->actions())
        offered.append(action->title);
    EXPECT_EQ(offered, QStringList({"Savings", "Checking"}));
    // The second entry's action is called directly and the sheet is then closed by hand. The form
    // must take both parts of the entry: the code CHECKING, which is sent, and the word
    // "Checking", which is shown.
    sheet->actions().at(1)->selectBlock();
    sheet->doDismissAlertAndSheetView();
    settleScreens();
    EXPECT_EQ(form->drawInfoModel()->accountType, "CHECKING");
    EXPECT_EQ(form->drawInfoModel()->accountTypeDesc, "Checking");
    EXPECT_EQ(requestsTo(accountTypes).size(), asked);

    // Account types that fail leave a form that cannot be completed: the error page asks
    // again, and the rows come with the answer.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", accountTypes}, {"count", 1}}));
    auto failed = show(std::make_shared<OVRINDrawAuthInputViewControllerzqv>());
    // The overlay is there from the start of the load, so its presence proves nothing yet. Only a
    // retry button that is really in sight tells that the failure has come in.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return overlay(failed) && overlay(failed)->retryButton() && platform::WidgetFinder::isShown(overlay(failed)->retryButton());
        },
        10000));
    EXPECT_FALSE(failed->isLoaded());
    EXPECT_TRUE(failed->sections().isEmpty());
    render(QStringLiteral("withdraw-beneficiary-form-failed.png"));
    // The fault was good for one request and is used up, so this second request is answered
    // normally. The same form then builds its rows, without being opened again.
    tap(overlay(failed)->retryButton());
    loaded(failed);
    EXPECT_FALSE(overlay(failed));
    EXPECT_TRUE(draw_auth_rows::rowOfType(failed->sections(), OVRINDrawAuthRowTypeAccountType));
    EXPECT_EQ(failed->accountTypes().value_or(QList<OVRINDrawZotaAccountTypeModelzqv>()).size(), 2);

    // A region without account types does not ask for them; failed document types leave the
    // document shown by its code.
    const OVRINResponseResultzqv listed = await([](auto done) {
        // The document types are fetched by the test itself to learn a real code and its name,
        // which the two cases below compare with what the form shows.
        OVRINUserNetServicezqv::ovrin_getDocumentTypeWithModelClass(OVRINModelClass::of<OVRINTradeDocumentTypeModelzqv>(), done);
    });
    const auto* listedTypes = listed.responseDataAs<QList<OVRINTradeDocumentTypeModelzqv>>();
    ASSERT_TRUE(listedTypes && !listedTypes->isEmpty());
    const QString documentCode = listedTypes->last().type, documentName = listedTypes->last().name;
    // The cases tell success from failure only by name against code. If the two were the same
    // text, both would pass whatever the form did, so this is settled first.
    ASSERT_NE(documentName, documentCode);
    // The approved identity is filed again with that document, and the manager synchronised after
    // it, because the form takes the document from the app's copy of the identity.
    sandbox().control("POST", "trade/identity",
                      {{"userId", userId}, {"status", "APPROVED"}, {"documentType", documentCode}, {"documentNo", "X1234567"}});
    syncManager();
    ASSERT_TRUE(manager().openInfo());
    ASSERT_EQ(manager().openInfo()->documentType, documentCode);
    // Britain has no account type row, so this part can also show that the list is not asked for
    // where it is not needed.
    OVRINRunInfozqv::sharedManager().regionModel.code = "GB";
    const struct {
        bool documentTypesFail;
        QString shown;
    } cases[] = {{false, documentName}, {true, documentCode}};
    // In the second round the document types fail, and the form must still load without an
    // overlay, showing the code in place of the name. The account types counter is taken anew in
    // each round and must not move.
    for (const auto& c : cases) {
        if (c.documentTypesFail)
            ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", documentTypes}, {"count", 1}}));
        const qsizetype typesAsked = requestsTo(accountTypes).size();
        auto other = loaded(show(std::make_shared<OVRINDrawAuthInputViewControllerzqv>()));
        EXPECT_FALSE(overlay(other)) << c.documentTypesFail;
        EXPECT_EQ(other->drawInfoModel()->idType, c.shown) << c.documentTypesFail;
        EXPECT_FALSE(draw_auth_rows::rowOfType(other->sections(), OVRINDrawAuthRowTypeAccountType));
        EXPECT_FALSE(other->accountTypes().has_value());
        EXPECT_EQ(requestsTo(accountTypes).size(), typesAsked);
    }
}

// The record holds the phone as one text, calling code and number joined by a hyphen, while the
// row shows the two apart. The test follows both directions: from the record to the row, and from
// typing or picking back to the record.
TEST_F(WithdrawalPages, ThePhoneRowKeepsTheCallingCodeOnItsButtonAndTakesAnotherFromThePicker) {
    depositorWith("200");
    // The country picker is reached by its registered class, and the fixture registers only the
    // withdrawal classes, so the identity ones are added here.
    ovrin_registerIdentityClasses();
    OVRINRunInfozqv::sharedManager().regionModel.code = "GB";
    const QString savedPhoneCode = OVRINRunInfozqv::sharedManager().regionModel.phoneCode;
    // A calling code that none of the held phones has, so a row showing +62 can only have taken it
    // from the region and not from the record.
    OVRINRunInfozqv::sharedManager().regionModel.phoneCode = "+62";
    const struct {
        const char* held;
        const char* code;
        const char* number;
    } cases[] = {
        {"44-7700900123", "44", "7700900123"},
        {"+81-9012345678", "81", "9012345678"},
        // Not calling code and number: the region's code and no number.
        {"7700900123", "62", ""},
        {"1-2-3", "62", ""},
    };
    // Declared outside the loop because the last form is used further down. Its record held
    // "1-2-3", so it starts from code 62 with no number.
    std::shared_ptr<OVRINDrawAuthInputViewControllerzqv> form;
    for (const auto& c : cases) {
        auto record = std::make_shared<OVRINDrawInfoModelzqv>();
        record->phone = c.held;
        form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
        form->setDrawInfoModel(record);
        loaded(show(form));
        // The row is scrolled into view before its cell is asked for, as the form is longer than
        // the screen. The cell is then asserted before it is used.
        form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypePhone),
                                       platform::TableView::ScrollPosition::Middle, false);
        settleScreens();
        OVRINDrawAuthInputCellzqv* cell = form->cellOfType(OVRINDrawAuthRowTypePhone);
        ASSERT_TRUE(cell && cell->callingCodeButton() && cell->textField()) << c.held;
        EXPECT_EQ(cell->callingCodeButton()->currentTitle(), QStringLiteral("+") + c.code) << c.held;
        EXPECT_EQ(cell->textField()->text(), c.number) << c.held;
        EXPECT_EQ(cell->textField()->keyboardType(), platform::KeyboardType::NumberPad);
        // The test still shares the record with the form. Showing the row must leave even the
        // malformed "1-2-3" as it was; only an edit by the user may rewrite it.
        EXPECT_EQ(record->phone, c.held) << "showing the phone writes nothing back";
    }
    // TearDown puts back only the region's code, so the calling code is restored by the test. The
    // form already built keeps the 62 it read, which the next lines depend on.
    OVRINRunInfozqv::sharedManager().regionModel.phoneCode = savedPhoneCode;

    // Typed over, the number keeps its code; the picker's code keeps the number.
    OVRINDrawAuthInputCellzqv* cell = form->cellOfType(OVRINDrawAuthRowTypePhone);
    type(cell->textField(), "7700900456");
    // The number typed is joined to the code on the button, and the record's malformed text is
    // replaced as a whole.
    EXPECT_EQ(form->drawInfoModel()->phone, "62-7700900456");
    tap(cell->callingCodeButton());
    OVRINCountrySelectViewControllerzqv* picker = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        picker = topPage<OVRINCountrySelectViewControllerzqv>();
        // The list must be loaded and the slide finished before anything is typed; the search
        // below needs countries to search in, and the page has to be at rest for a tap.
        return picker && !picker->dataSourceArray().isEmpty() && !nav->isTransitioning();
    }));
    EXPECT_TRUE(picker->hidesBottomBarWhenPushed());
    type(picker->searchField(), QStringLiteral("+65"));
    // The search has to narrow to one country, as the first row of the results is tapped without
    // looking at its name.
    ASSERT_EQ(picker->resultArray().size(), 1);
    // A finger on the country's name picks it.
    platform::TableViewCell* country = picker->resultTableView()->cellForRow(platform::IndexPath(0, 0));
    ASSERT_TRUE(country && country->textLabel());
    tap(country->textLabel());
    ASSERT_EQ(waitTopPage<OVRINDrawAuthInputViewControllerzqv>(), form.get());
    // The cell is compared by pointer. A table reloaded with a new cell would drop the focus and
    // could lose the number, so the picked code has to be written into the row that is already
    // there.
    EXPECT_EQ(form->cellOfType(OVRINDrawAuthRowTypePhone), cell) << "the row keeps its cell";
    EXPECT_EQ(cell->callingCodeButton()->currentTitle(), "+65");
    EXPECT_EQ(cell->textField()->text(), "7700900456");
    EXPECT_EQ(form->drawInfoModel()->phone, "65-7700900456");
    // Only the number is left out: the phone rule stops Confirm on its row.
    while (!cell->textField()->text().isEmpty())
        cell->textField()->deleteBackward();
    settleScreens();
    // Code, hyphen and nothing after it: the record is not empty, yet the phone is missing. The
    // rule has to look at the part after the hyphen, and the row leaves the missing ones again
    // once the number is typed back.
    EXPECT_EQ(form->drawInfoModel()->phone, "65-");
    EXPECT_TRUE(form->ovrin_missingRows().contains(OVRINDrawAuthRowTypePhone));
    type(cell->textField(), "7700900456");
    EXPECT_FALSE(form->ovrin_missingRows().contains(OVRINDrawAuthRowTypePhone));
    render(QStringLiteral("withdraw-beneficiary-phone.png"));
    EXPECT_TRUE(showsText("+65"));
}

// The table has two sections: 0 for the recent banks and 1 for the region's list. The rows are
// addressed by these numbers throughout, also while a search hides the recent ones.
TEST_F(WithdrawalPages, TheBankPickerNarrowsByEveryWordMarksTheTextAndKeepsItsRecentBanksInPlace) {
    depositorWith("200");
    // The key belongs to the signed-in user, so it is read only after `depositorWith` has signed
    // one in.
    const QString key = OVRINOldDrawAuthSelectBankViewControllerzqv::recentKey();
    const auto names = [](const QList<OVRINBankListModelzqv>& banks) {
        QStringList out;
        for (const OVRINBankListModelzqv& bank : banks)
            out.append(bank.bankName);
        return out;
    };
    // The stored text is written before the picker is made, since the picker reads its recent
    // banks when it loads. Each call makes a new picker and so starts from exactly the given text.
    const auto open = [&](const QString& stored) {
        platform::UserDefaults::standard().set(key, stored);
        auto picker = show(std::make_shared<OVRINOldDrawAuthSelectBankViewControllerzqv>());
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return picker->isLoaded();
            },
            10000));
        settleScreens();
        return picker;
    };
    // The banks of the user's region; of the stored ones those it lists, in stored order.
    auto picker = open("7,1602,9,1601");
    // 7 and 9 are not banks of this region and are left out of what is shown. The other two come
    // in stored order, 1602 before 1601, while the full list below has them the other way round.
    ASSERT_EQ(names(picker->shownBanks()), QStringList({"Barclays", "HSBC UK"}));
    EXPECT_EQ(names(picker->recentBanks()), QStringList({"HSBC UK", "Barclays"}));

    const QString accent = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor.name();
    // A match needs each typed word somewhere in the name, but the marking needs the whole text in
    // one piece. "uk hsbc" finds HSBC UK and marks nothing, while "sbc u" is found and marked
    // across the space. Marking keeps the name's own capitals, so "BAR" marks "Bar". Blanks alone
    // count as no search.
    const struct {
        const char* text;
        QStringList shown;
        const char* marked; // the part of the first row in the accent colour, none when empty
    } cases[] = {
        {"uk hsbc", {"HSBC UK"}, ""}, // every word, in any order; the text itself is not in the name
        {"BAR", {"Barclays"}, "Bar"},
        {"sbc u", {"HSBC UK"}, "SBC U"},
        {"   ", {"Barclays", "HSBC UK"}, ""},
        {"xyz", {}, ""},
    };
    for (const auto& c : cases) {
        type(picker->searchField(), c.text);
        EXPECT_EQ(names(picker->shownBanks()), c.shown) << c.text;
        // The recent banks go as soon as the box holds something, even mere blanks, although
        // blanks still list all banks.
        EXPECT_TRUE(picker->recentBanks().isEmpty()) << c.text;
        // The overlay for an empty result is attached to the table, not to the page, so it must be
        // looked up there. It has to be in sight exactly when nothing matches.
        OVRINPageLoadViewzqv* empty = ovrin_attachedPageLoadView(picker->tableView());
        EXPECT_EQ(empty != nullptr && platform::WidgetFinder::isShown(empty), c.shown.isEmpty()) << c.text;
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Load_Tip_Empty"))));
            continue;
        }
        platform::TableViewCell* first = picker->tableView()->cellForRow(platform::IndexPath(1, 0));
        ASSERT_TRUE(first) << c.text;
        const QString shown = first->textLabel()->text();
        // The marked name is rich text with the accent colour in a span. Where nothing should be
        // marked, the absence of the colour is checked, which holds for whatever markup the label
        // uses otherwise.
        if (*c.marked)
            EXPECT_TRUE(shown.contains(QStringLiteral("color:%1\">%2</span>").arg(accent, c.marked)))
                << c.text << ": " << shown.toStdString();
        else
            EXPECT_FALSE(shown.contains(accent)) << c.text << ": " << shown.toStdString();
    }
    render(QStringLiteral("withdraw-bank-picker-no-match.png"));
    // A finger on a marked name picks that bank.
    type(picker->searchField(), "bar");
    render(QStringLiteral("withdraw-bank-picker-search.png"));
    std::optional<OVRINBankListModelzqv> picked;
    // An optional tells "no bank reported" apart from a bank with empty fields. It is set before
    // the tap, since the callback comes from it.
    picker->selectBlock = [&picked](const OVRINBankListModelzqv& bank) { picked = bank; };
    platform::TableViewCell* barclays = picker->tableView()->cellForRow(platform::IndexPath(1, 0));
    ASSERT_TRUE(barclays);
    // The tap lands on the label, whose text is marked, and not on the bare cell. A label that
    // kept the touch to itself would leave `picked` empty.
    tap(barclays->textLabel());
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->bankName, "Barclays");
    EXPECT_EQ(platform::UserDefaults::standard().string(key), "7,1602,9,1601") << "a recent bank keeps its place";

    // A bank new to the recent ones goes first, and the recent ones as shown are stored.
    const struct {
        const char* stored;
        // Section 0 picks from the recent banks, section 1 from the full list, so the same bank
        // can be chosen in two ways.
        int section, row;
        const char* chosen;
        // Choosing Barclays with "7,1602" stored puts 1601 in front and writes back only what was
        // shown, so the unlisted 7 is gone. With "1602,1601" stored Barclays is already a recent
        // bank, and neither the order nor the text changes, whichever section the tap is in.
        const char* kept;
    } choices[] = {
        {"", 1, 1, "HSBC UK", "1602"},
        {"7,1602", 1, 0, "Barclays", "1601,1602"},
        {"1601,1602", 0, 1, "HSBC UK", "1601,1602"},
        {"1602,1601", 1, 0, "Barclays", "1602,1601"},
    };
    for (const auto& c : choices) {
        auto page = open(c.stored);
        std::optional<OVRINBankListModelzqv> chosen;
        page->selectBlock = [&chosen](const OVRINBankListModelzqv& bank) { chosen = bank; };
        // The row is found by its position, so the table also fixes the order in which the picker
        // lists the banks: Barclays first, HSBC UK second.
        platform::TableViewCell* row = page->tableView()->cellForRow(platform::IndexPath(c.section, c.row));
        ASSERT_TRUE(row) << c.stored;
        tap(row);
        ASSERT_TRUE(chosen.has_value()) << c.stored;
        EXPECT_EQ(chosen->bankName, c.chosen) << c.stored;
        EXPECT_EQ(platform::UserDefaults::standard().string(key), c.kept) << c.stored;
    }
}

// Each user on the device has their own recent banks: the next one to sign in sees none of
// the last one's, and the last one's stay theirs.
TEST_F(WithdrawalPages, TheBankPickersRecentBanksAreTheSignedInUsersOwn) {
    // The lambda is a template because the two pickers are different classes with the same loading
    // flag. It returns the picker as its own type, which the calls to `shownBanks` and `tableView`
    // need.
    const auto openPicker = [&]<class Picker>(std::shared_ptr<Picker> made) {
        auto picker = show(made);
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return picker->isLoaded();
            },
            10000));
        settleScreens();
        return picker;
    };
    depositorWith("200");
    const QString first = userId;
    // Both keys are read while the first user is signed in. Asked for later they would be the
    // second user's, and the last two checks would look in the wrong place.
    const QString firstKey = OVRINOldDrawAuthSelectBankViewControllerzqv::recentKey();
    const QString firstZotaKey = OVRINDrawAuthSelectBankViewControllerzqv::zotaRecentKey();
    auto picker = openPicker(std::make_shared<OVRINOldDrawAuthSelectBankViewControllerzqv>());
    ASSERT_FALSE(picker->shownBanks().isEmpty());
    const OVRINBankListModelzqv chosen = picker->shownBanks().at(0);
    tap(picker->tableView()->cellForRow(platform::IndexPath(1, 0)));
    ASSERT_EQ(platform::UserDefaults::standard().string(firstKey), chosen.bankId);
    // The second picker has a key of its own, so one user has two separate lists. Both are
    // followed through the change of user.
    auto zota = openPicker(std::make_shared<OVRINDrawAuthSelectBankViewControllerzqv>());
    ASSERT_FALSE(zota->shownBanks().isEmpty());
    const QString zotaChosen = zota->shownBanks().at(0).bankId;
    tap(zota->tableView()->cellForRow(platform::IndexPath(1, 0)));
    ASSERT_EQ(platform::UserDefaults::standard().string(firstZotaKey), zotaChosen);

    // Signing out has to come before the second `depositorWith`, which makes another user. The
    // check on `userId` below makes sure that it really is another one, otherwise the empty lists
    // would say nothing.
    session().logout();
    depositorWith("200");
    ASSERT_NE(userId, first);
    picker = openPicker(std::make_shared<OVRINOldDrawAuthSelectBankViewControllerzqv>());
    ASSERT_FALSE(picker->shownBanks().isEmpty());
    // The message reads the first recent bank, which an empty list does not have. That is fine
    // because googletest evaluates the streamed text only when the expectation has failed, and
    // then there is one.
    EXPECT_TRUE(picker->recentBanks().isEmpty()) << picker->recentBanks().at(0).bankName.toStdString();
    zota = openPicker(std::make_shared<OVRINDrawAuthSelectBankViewControllerzqv>());
    ASSERT_FALSE(zota->shownBanks().isEmpty());
    EXPECT_TRUE(zota->recentBanks().isEmpty());
    render(QStringLiteral("withdraw-bank-picker-next-user.png"));
    // The first user's entries are read by the keys kept from before and must be unchanged, so
    // opening the pickers as the next user neither cleared nor overwrote them.
    EXPECT_EQ(platform::UserDefaults::standard().string(firstKey), chosen.bankId);
    EXPECT_EQ(platform::UserDefaults::standard().string(firstZotaKey), zotaChosen);
}

TEST_F(WithdrawalPages, TheGenderRowChoosesOneOfTwoAndReportsEveryChoice) {
    auto page = show(std::make_shared<platform::ViewController>());
    // Only the exact text "MALE" chooses male. Anything else, "male" and "Male" included, falls to
    // female, so after `setGender` one of the two is chosen whatever was given.
    const struct {
        QString given;
        bool male;
    } cases[] = {{"MALE", true}, {"FEMALE", false}, {QString(), false}, {"", false},
                 {"male", false}, {"Male", false}, {"female", false}, {"OTHER", false}};
    for (const auto& c : cases) {
        // The row is made without a table and placed on the page by hand. It is deleted at the end
        // of the round, so the next one neither overlaps it nor finds its texts on the page.
        auto* row = OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputGenderCellzqv>();
        row->setParent(page->view());
        row->setGeometry(0, 100, int(page->view()->width()), int(OVRINDrawAuthInputGenderCellzqv::rowHeight()));
        row->show();
        settleScreens();
        EXPECT_FALSE(row->mealButton()->isSelected() || row->femalButton()->isSelected()) << "nothing chosen at first";
        QStringList reported;
        // Set before `setGender`, because a gender set by code is reported just as a tapped one
        // is. What is reported is the choice made, not the text given: "OTHER" is reported as
        // "FEMALE".
        row->genderChangedBlock = [&](const QString& gender) { reported.append(gender); };
        row->setGender(c.given);
        EXPECT_EQ(row->mealButton()->isSelected(), c.male) << c.given.toStdString();
        EXPECT_NE(row->femalButton()->isSelected(), c.male) << c.given.toStdString();
        EXPECT_EQ(reported, QStringList{c.male ? "MALE" : "FEMALE"}) << c.given.toStdString();
        delete row;
    }

    // Taps: male, male again, then female; one choice at a time, each one reported.
    auto* row = OVRINBaseTableViewCellzqv::make<OVRINDrawAuthInputGenderCellzqv>();
    row->setParent(page->view());
    row->setGeometry(0, 100, int(page->view()->width()), int(OVRINDrawAuthInputGenderCellzqv::rowHeight()));
    row->show();
    settleScreens();
    QStringList reported;
    row->genderChangedBlock = [&](const QString& gender) { reported.append(gender); };
    // The second tap on a chosen button must not take the choice away, and it is reported again.
    // That is why MALE comes twice in the list while the row looks the same after both taps.
    tap(row->mealButton());
    tap(row->mealButton());
    EXPECT_TRUE(row->mealButton()->isSelected());
    EXPECT_FALSE(row->femalButton()->isSelected());
    tap(row->femalButton());
    EXPECT_FALSE(row->mealButton()->isSelected());
    EXPECT_TRUE(row->femalButton()->isSelected());
    EXPECT_EQ(reported, (QStringList{"MALE", "MALE", "FEMALE"}));
    // The title at the left, then male, then female at the right margin.
    const double margin = OVRINThemeManagerzqv::sharedManager().xPadding;
    EXPECT_EQ(row->genderLabel()->x(), margin);
    EXPECT_LT(row->genderLabel()->geometry().right(), row->mealButton()->x());
    // In Qt the right edge of a QRect is x plus width less one, so one more is subtracted to get
    // the real gap. The same correction is needed for the margin in the next check.
    EXPECT_EQ(row->femalButton()->x() - row->mealButton()->geometry().right() - 1, 20);
    EXPECT_EQ(row->width() - row->femalButton()->geometry().right() - 1, margin);
    EXPECT_EQ(row->mealButton()->geometry().center().y(), row->genderLabel()->geometry().center().y());
    render(QStringLiteral("withdraw-gender-row.png"));
    EXPECT_TRUE(showsText("Gender"));
    EXPECT_TRUE(showsText("Male"));
    EXPECT_TRUE(showsText("Female"));
    // The chosen one is filled in the main colour, the other pale.
    const QImage shot = row->grab().toImage();
    const QColor main = OVRINThemeManagerzqv::sharedManager().themeMainColor;
    const auto fillOf = [&](platform::Button* button) {
        // The colour is read a few points inside the left edge at half height, where the button
        // shows its fill; the middle of the button would hit the title's letters.
        return shot.pixelColor(button->geometry().left() + 3, button->geometry().center().y());
    };
    EXPECT_EQ(fillOf(row->femalButton()).rgb(), main.rgb());
    EXPECT_NE(fillOf(row->mealButton()).rgb(), main.rgb());
    delete row;
}

// Each case takes a record that passes, breaks something in it and names the row that has to be
// reported first. Confirm must then bring that row into sight, shake its input and give the reason
// under it, without sending anything.
TEST_F(WithdrawalPages, TheBeneficiaryFormChecksItsRulesInOrderAndShakesTheFirstRowThatFails) {
    depositorWith("200");
    using R = OVRINDrawInfoModelzqv;
    // A record every rule of the region accepts.
    const auto valid = [] {
        // The record is filled for all the regions at once: a CPF, a state, an account type and so
        // on. A form checks only the rows its region has, so the surplus fields do no harm.
        auto record = std::make_shared<OVRINDrawInfoModelzqv>();
        record->cpf = "12345678901";
        record->firstname = "Ada";
        record->lastname = "Lovelace";
        record->issueDate = "2020-01-02";
        record->expireDate = "2030-01-02";
        record->cardBank = "Global Trust Bank";
        record->cardNumber = "12345678";
        record->phone = "44-7700900123";
        record->branchCode = "BARCGB22";
        record->branchName = "Shinjuku 1";
        record->accountType = "CHECKING";
        record->accountTypeDesc = "Checking";
        record->email = "ada@example.com";
        record->city = "London";
        record->address = "1 Road Street";
        record->birthdayDate = "1990-03-05";
        record->state = "NSW";
        record->postcode = "2000";
        record->u_vericationCode = "1234";
        return record;
    };
    const struct {
        const char* region;
        // The change is made to a fresh copy of the record in each round, so the cases do not
        // build on each other and may stand in any order.
        std::function<void(R&)> change;
        // Where a case breaks several fields, the answer depends on the order of the rules: with
        // both the address and the birthday cleared the address is named, with state and postcode
        // cleared the state. An empty record stops at the CPF in Brazil and at the first name in
        // Britain.
        std::optional<unsigned> first; // the row shaken, none when the record passes
    } cases[] = {
        {"GB", [](R&) {}, std::nullopt},
        {"BR", [](R& r) { r = R(); }, OVRINDrawAuthRowTypeCpf},
        {"GB", [](R& r) { r = R(); }, OVRINDrawAuthRowTypeFirstName},
        {"GB", [](R& r) { r.firstname = "Ad4"; }, OVRINDrawAuthRowTypeFirstName},
        {"GB", [](R& r) { r.middlename = "Mary Ann"; }, std::nullopt},
        {"GB", [](R& r) { r.middlename = "M4ry"; }, OVRINDrawAuthRowTypeMiddleName},
        {"IN", [](R& r) { r.issueDate.clear(); r.expireDate.clear(); }, std::nullopt},
        {"GB", [](R& r) { r.expireDate.clear(); }, OVRINDrawAuthRowTypeExpireDate},
        {"GB", [](R& r) { r.phone = "44-"; }, OVRINDrawAuthRowTypePhone},
        {"JP", [](R& r) { r.branchName = "Shinjuku-1"; }, OVRINDrawAuthRowTypeBranchName},
        {"AR", [](R& r) { r.accountType.clear(); }, OVRINDrawAuthRowTypeAccountType},
        {"GB", [](R& r) { r.city = "St. John's"; }, std::nullopt},
        {"GB", [](R& r) { r.city = QString::fromUtf8("Z\u00fcrich"); }, OVRINDrawAuthRowTypeCity},
        {"GB", [](R& r) { r.address.clear(); r.birthdayDate.clear(); }, OVRINDrawAuthRowTypeAddress},
        {"GB", [](R& r) { r.birthdayDate.clear(); }, OVRINDrawAuthRowTypeBirthday},
        {"AU", [](R& r) { r.state.clear(); r.postcode.clear(); }, OVRINDrawAuthRowTypeState},
        {"GB", [](R& r) { r.u_vericationCode = "123456"; }, OVRINDrawAuthRowTypeVerifyCode},
        {"GB", [](R& r) { r.u_vericationCode.clear(); }, OVRINDrawAuthRowTypeVerifyCode},
    };
    // Counted before the loop and compared after it, so a single request sent by any of the
    // failing cases would show.
    const qsizetype addsBefore = requestsTo("/pay/withdraw/user/add").size();
    for (const auto& c : cases) {
        OVRINRunInfozqv::sharedManager().regionModel.code = c.region;
        auto record = valid();
        c.change(*record);
        auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
        form->setDrawInfoModel(record);
        loaded(show(form));
        // The rules are asked directly, without a tap, so the failing rows are known in order
        // before the form reacts to anything. For a record that passes the round ends here and
        // Confirm is not tapped, as that would send it.
        const QList<unsigned> failing = form->ovrin_missingRows();
        if (!c.first) {
            EXPECT_TRUE(failing.isEmpty()) << c.region << ": " << failing.value(0);
            continue;
        }
        ASSERT_FALSE(failing.isEmpty()) << c.region << " " << *c.first;
        EXPECT_EQ(failing.first(), *c.first) << c.region;
        // Confirm scrolls the row to the top and shakes its input sideways; nothing is sent.
        form->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
        settleScreens();
        // Animations are switched on only for the shake, which would otherwise have no course to
        // watch. They go off again before the assertions below, so a failed one does not leave
        // them on.
        platform::Animations::setEnabled(true);
        tap(form->submitButton());
        // Looked up after the tap, because the tap is what scrolls the failing row into view. The
        // form was put at its top before that, so a row further down has a cell only if the
        // scrolling happened.
        OVRINDrawAuthInputCellzqv* cell = form->cellOfType(*c.first);
        auto* input = cell ? qobject_cast<platform::View*>(form->ovrin_inputOfType(*c.first)) : nullptr;
        // The smallest and the largest sideways shift are gathered, both starting at zero. The
        // input has to go at least 4 points to each side, so a movement to one side only does not
        // count as a shake.
        double left = 0, right = 0;
        QElapsedTimer clock;
        clock.start();
        // The events are handled in slices of about 5 ms for 600 ms, so the transform is sampled
        // many times along its way. With no input the loop ends at once and the assertions below
        // report it.
        while (input && clock.elapsed() < 600) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            left = std::min(left, input->transform().dx());
            right = std::max(right, input->transform().dx());
        }
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(cell) << *c.first;
        ASSERT_TRUE(input);
        EXPECT_LE(left, -4) << "the row's input shakes: " << *c.first;
        EXPECT_GE(right, 4) << *c.first;
        // The shake has to end with the input exactly where it was. A transform left behind would
        // keep the field displaced for as long as the cell lives.
        EXPECT_TRUE(testing_support::spinUntil([&] { return input->transform().isIdentity(); }, 3000)) << "and comes to rest";
        const QRect shown(cell->mapTo(form->tableView(), QPoint(0, 0)), cell->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), form->tableView()->size()).intersects(shown)) << "the row is in sight";
        EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Fill_Required")))) << "no message";
        // The row says why under it.
        EXPECT_FALSE(form->refusalOfRow(*c.first).isEmpty()) << *c.first;
        // The reason is compared in the form and in the cell, so a refusal that is known to the
        // form but not drawn in the row would be caught.
        EXPECT_EQ(cell->warningLabel()->text(), form->refusalOfRow(*c.first)) << *c.first;
        EXPECT_TRUE(platform::WidgetFinder::isShown(cell->warningLabel())) << *c.first;
    }
    EXPECT_EQ(requestsTo("/pay/withdraw/user/add").size(), addsBefore);
}

TEST_F(WithdrawalPages, SubmitMarksEveryRowItRefusesWithWhyAndAnEmojiInTheAddressIsNamed) {
    depositorWith("200");
    OVRINRunInfozqv::sharedManager().regionModel.code = "GB";
    // The last name holds an emoji and so fails for its characters, not for being empty. The
    // address fails in the same way but under a wider rule, and the fields left out fail as
    // missing. So three different reasons come from one submit.
    auto record = std::make_shared<OVRINDrawInfoModelzqv>();
    record->firstname = "Ada";
    record->lastname = QString::fromUtf8("Lovelace\xF0\x9F\x98\x80");
    record->address = QString::fromUtf8("1 Road Street \xF0\x9F\x8F\xA0");
    auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
    form->setDrawInfoModel(record);
    loaded(show(form));
    const qsizetype addsBefore = requestsTo("/pay/withdraw/user/add").size();
    // One tap has to mark all the refused rows, also those out of sight, which have no cell at
    // that moment. The form keeps the refusals by row type and the cells take them when they
    // appear.
    tap(form->submitButton());
    const QString required = QStringLiteral("Required");
    const struct {
        unsigned row;
        QString why;
    } expected[] = {
        {OVRINDrawAuthRowTypeLastName, QStringLiteral("Use Latin letters and spaces only")},
        {OVRINDrawAuthRowTypeBankName, required},
        {OVRINDrawAuthRowTypeAccountNumber, required},
        {OVRINDrawAuthRowTypeEmail, required},
        {OVRINDrawAuthRowTypeCity, required},
        {OVRINDrawAuthRowTypeAddress, QStringLiteral("Use Latin letters, digits, spaces and punctuation only (no emoji)")},
        {OVRINDrawAuthRowTypeVerifyCode, required},
    };
    for (const auto& e : expected)
        EXPECT_EQ(form->refusalOfRow(e.row), e.why) << e.row;
    // A row that passes must stay unmarked although others on the same form are refused.
    EXPECT_TRUE(form->refusalOfRow(OVRINDrawAuthRowTypeFirstName).isEmpty());
    // Each refused row shows it when in sight, and what was typed stays.
    for (const auto& e : expected) {
        form->tableView()->scrollToRow(form->ovrin_getIndexWithType(e.row), platform::TableView::ScrollPosition::Middle,
                                       false);
        settleScreens();
        OVRINDrawAuthInputCellzqv* cell = form->cellOfType(e.row);
        ASSERT_TRUE(cell) << e.row;
        EXPECT_EQ(cell->warningLabel()->text(), e.why) << e.row;
    }
    // The refused text is left as typed, emoji included. The user corrects it rather than typing
    // the address again.
    EXPECT_EQ(record->address, QString::fromUtf8("1 Road Street \xF0\x9F\x8F\xA0"));
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeAddress),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    render(QStringLiteral("beneficiary-refused-rows.png"));
    // Changing a row takes its refusal away.
    OVRINDrawAuthInputCellzqv* address = form->cellOfType(OVRINDrawAuthRowTypeAddress);
    ASSERT_TRUE(address);
    auto* field = qobject_cast<platform::TextField*>(form->ovrin_inputOfType(OVRINDrawAuthRowTypeAddress));
    ASSERT_TRUE(field);
    field->setText(QString());
    type(field, QStringLiteral("1 Road Street"));
    // The refusal goes with the edit itself, before another submit, and it goes from the form and
    // from the visible cell alike.
    EXPECT_TRUE(form->refusalOfRow(OVRINDrawAuthRowTypeAddress).isEmpty());
    EXPECT_EQ(address->warningLabel()->text(), QString());
    EXPECT_EQ(requestsTo("/pay/withdraw/user/add").size(), addsBefore) << "nothing is sent";
}

TEST_F(WithdrawalPages, TheBeneficiaryFormIsTitledBySectionClearsOnConfirmationAndEndsEverySectionInAGap) {
    depositorWith("200");
    OVRINRunInfozqv::sharedManager().regionModel.code = "GB";
    auto form = loaded(show(std::make_shared<OVRINDrawAuthInputViewControllerzqv>()));
    // Set on a form that is already loaded. It is read again after the clearing further down,
    // which must not turn the update into a new account.
    form->setIsUpdate(true);
    settleScreens();
    render(QStringLiteral("withdraw-beneficiary-form-top.png"));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_Title"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_SubTitle"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Btn_Confirm"))));
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeUserTip),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    render(QStringLiteral("withdraw-beneficiary-form-tip.png"));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_UserTip"))));
    // Every section ends in a 10-point gap of the light background.
    for (int section = 0; section < form->sections().size(); ++section) {
        // The section's last row is scrolled to the middle, which brings the gap under it into
        // view so that the table has a footer to give.
        form->tableView()->scrollToRow(platform::IndexPath(section, int(form->sections().at(section).size()) - 1),
                                       platform::TableView::ScrollPosition::Middle, false);
        settleScreens();
        auto* gap = qobject_cast<OVRINDrawAuthInputFooterViewzqv*>(form->tableView()->footerView(section));
        ASSERT_TRUE(gap) << section;
        EXPECT_EQ(gap->height(), 10) << section;
        // The pixel in the middle of the gap is compared, so it is the colour really painted and
        // not only a property that was set.
        const QImage shot = gap->grab().toImage();
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2).rgb(),
                  OVRINThemeManagerzqv::sharedManager().lightBackgroundColor.rgb())
            << section;
    }
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Withdrawal_Phone_Verification_Code_Title"))));
    // The gender row: nothing chosen until the user chooses.
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeGender),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    OVRINDrawAuthInputGenderCellzqv* gender = form->genderCell();
    ASSERT_TRUE(gender);
    EXPECT_EQ(form->tableView()->rectForRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeGender)).height(), 55);
    // Checked while the row is untouched. `setGender` would always choose one of the two, so the
    // form must not pass on an empty gender to the row.
    EXPECT_FALSE(gender->mealButton()->isSelected() || gender->femalButton()->isSelected());
    tap(gender->mealButton());
    EXPECT_EQ(form->drawInfoModel()->gender, "MALE");
    render(QStringLiteral("withdraw-beneficiary-form-bottom.png"));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Other_Gender"))));

    // Typed in, then cleared once the alert is confirmed: the identity rows as at first,
    // the rest empty, still saved as an update.
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeFirstName),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    ASSERT_TRUE(form->cellOfType(OVRINDrawAuthRowTypeFirstName));
    type(form->cellOfType(OVRINDrawAuthRowTypeFirstName)->textField(), "Ada");
    // The shared pointer keeps the old record alive after the form lets go of it. It serves to
    // notice the replacement and to compare the fields that have to survive it.
    const OVRINDrawInfoModelPtr before = form->drawInfoModel();
    EXPECT_EQ(before->firstname, "Ada");
    ASSERT_TRUE(form->clearButton());
    tap(form->clearButton());
    auto* alert = tradetest::shownSheet<OVRINAlertViewzqv>();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Clear_Alert_Content"))));
    platform::Button* confirm = nullptr;
    // The form's own button has the same title, so the search is kept to the alert's children.
    // Only visible ones count, as a hidden button could carry the title too.
    for (platform::Button* button : alert->findChildren<platform::Button*>())
        if (button->currentTitle() == NSLocalizedString(QStringLiteral("Btn_Confirm")) && button->isVisible())
            confirm = button;
    ASSERT_TRUE(confirm);
    tap(confirm);
    // Clearing gives the form a new record object instead of emptying the old one. Waiting for the
    // pointer to change is therefore enough to know that it is done.
    ASSERT_TRUE(testing_support::spinUntil([&] { return form->drawInfoModel() != before; }, 5000));
    settleScreens();
    EXPECT_TRUE(form->drawInfoModel()->firstname.isEmpty());
    EXPECT_TRUE(form->drawInfoModel()->gender.isEmpty());
    // The identity number and the e-mail come from the account, not from typing, so they must be
    // in the new record as well.
    EXPECT_EQ(form->drawInfoModel()->idNumber, before->idNumber);
    EXPECT_EQ(form->drawInfoModel()->email, before->email);
    EXPECT_TRUE(form->isUpdate());
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeFirstName),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    ASSERT_TRUE(form->cellOfType(OVRINDrawAuthRowTypeFirstName));
    EXPECT_TRUE(form->cellOfType(OVRINDrawAuthRowTypeFirstName)->textField()->text().isEmpty()) << "a new cell, empty";
    form->tableView()->scrollToRow(form->ovrin_getIndexWithType(OVRINDrawAuthRowTypeGender),
                                   platform::TableView::ScrollPosition::Middle, false);
    settleScreens();
    ASSERT_TRUE(form->genderCell());
    // The old cell is only compared by its address and not read, since it may be gone. A cell used
    // again could still show the earlier choice, so a new one is expected.
    EXPECT_NE(form->genderCell(), gender) << "a new gender row";
    EXPECT_FALSE(form->genderCell()->mealButton()->isSelected() || form->genderCell()->femalButton()->isSelected());
}

TEST_F(WithdrawalPages, ADatePickerConfirmedWithoutTurningTheWheelsTakesTheDateShown) {
    depositorWith("200");
    OVRINRunInfozqv::sharedManager().regionModel.code = "JP";
    const QDate today = QDate::currentDate();
    // Without a date in the record the birthday sheet opens 30 years back and the other two on
    // today. A date already held wins over these defaults.
    const struct {
        unsigned row;
        // A pointer to the member lets one loop put in and read back a different field for each
        // case.
        QString OVRINDrawInfoModelzqv::*field;
        QString held;
        QDate shown;
    } cases[] = {
        {OVRINDrawAuthRowTypeBirthday, &OVRINDrawInfoModelzqv::birthdayDate, QString(), today.addYears(-30)},
        {OVRINDrawAuthRowTypeIssueDate, &OVRINDrawInfoModelzqv::issueDate, QString(), today},
        {OVRINDrawAuthRowTypeExpireDate, &OVRINDrawInfoModelzqv::expireDate, QString(), today},
        {OVRINDrawAuthRowTypeBirthday, &OVRINDrawInfoModelzqv::birthdayDate, QStringLiteral("1985-03-14"), QDate(1985, 3, 14)},
    };
    for (const auto& c : cases) {
        auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
        auto record = std::make_shared<OVRINDrawInfoModelzqv>();
        (*record).*c.field = c.held;
        form->setDrawInfoModel(record);
        loaded(show(form));
        form->ovrin_pick(c.row);
        ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINBirthdayPickerSheetzqv>() != nullptr; }, 5000))
            << c.row;
        auto* sheet = tradetest::shownSheet<OVRINBirthdayPickerSheetzqv>();
        EXPECT_EQ(sheet->picker()->date().date(), c.shown) << c.row;
        // Done is tapped without touching the wheels. The wheels then report no change, so the
        // sheet has to hand over the date it shows and not the last change.
        tap(sheet->doneButton());
        ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINBirthdayPickerSheetzqv>() == nullptr; }, 5000));
        const QString expected = c.shown.toString(QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ((*form->drawInfoModel()).*c.field, expected) << c.row;
        // The row shows the date taken.
        for (int section = 0; section < form->sections().size(); ++section)
            for (int row = 0; row < form->sections().at(section).size(); ++row)
                if (form->sections().at(section).at(row)->rowType() == c.row)
                    form->tableView()->scrollToRow(platform::IndexPath(section, row),
                                                   platform::TableView::ScrollPosition::Middle, false);
        settleScreens();
        render(QStringLiteral("withdraw-beneficiary-date-confirmed.png"));
        const QStringList shown = shownTexts();
        // The row's text may have spaces around the date or more behind it, so it is simplified
        // and only its beginning is compared.
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(),
                                [&](const QString& text) { return text.simplified().startsWith(expected); }))
            << c.row << ": " << shown.join(QStringLiteral(" | ")).toStdString();
    }
}

// One long walk from the amount to the undo, in which each stage uses what the one before left:
// the form's record, the code on the back end, the filed order and the balance. The stages cannot
// be put in another order.
TEST_F(WithdrawalPages, ANewBeneficiaryAConfirmedWithdrawalHeldAndUndoneOnce) {
    depositorWith("1000");
    OVRINRunInfozqv::sharedManager().regionModel.code = "IN";
    OVRINDrawViewControllerzqv* page = showAmountPage();
    ASSERT_TRUE(page);
    typeAmount(page, "250");
    tap(page->nexButton());
    auto* form = waitTopPage<OVRINDrawAuthInputViewControllerzqv>();
    ASSERT_TRUE(form);
    // The user has no beneficiary, so Next leads to an empty form that will file a new account and
    // not change an old one.
    EXPECT_FALSE(form->isUpdate());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return form->isLoaded();
        },
        10000));

    // Submitting with nothing filled in says which rows are missing and sends nothing.
    tap(form->submitButton());
    EXPECT_TRUE(form->ovrin_missingRows().contains(OVRINDrawAuthRowTypeFirstName));
    EXPECT_TRUE(requestsTo("/pay/withdraw/user/add").isEmpty());

    // Goes back to the top, looks for the row by its type and scrolls it into view, because a row
    // out of sight has no cell to type into. An empty text serves only to bring the row up and
    // clear it. A failed ASSERT leaves the lambda, not the test.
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
    // The phone row starts from the registered mobile: its calling code on the button, the
    // number in the field; the number typed over it keeps the code.
    const QString phone = newPhone();
    // The row keeps the calling code of the registered mobile and only the number is typed. The
    // whole phone can come out right only if both numbers share that code, so it is checked first.
    ASSERT_TRUE(phone.startsWith(mobile.section(QLatin1Char('-'), 0, 0) + "-"));
    fill(OVRINDrawAuthRowTypePhone, phone.section(QLatin1Char('-'), 1));
    EXPECT_EQ(form->drawInfoModel()->phone, phone);
    fill(OVRINDrawAuthRowTypeCity, "Mumbai");
    fill(OVRINDrawAuthRowTypeAddress, "1 Marine Drive");
    // The birthday is put in directly; the date sheet has a test of its own.
    form->ovrin_setPicked(OVRINDrawAuthRowTypeBirthday, "1990-03-05");

    // The bank comes from the picker, which remembers the choice.
    form->ovrin_pick(OVRINDrawAuthRowTypeBankName);
    auto* picker = waitTopPage<OVRINOldDrawAuthSelectBankViewControllerzqv>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(testing_support::spinUntil([&] { return picker->isLoaded(); }, 10000));
    settleScreens();
    // The second bank is taken, so that a picker which returned its first row regardless would be
    // noticed. For that the region must have at least two.
    ASSERT_GE(picker->shownBanks().size(), 2);
    const OVRINBankListModelzqv chosen = picker->shownBanks().at(1);
    // The first four letters are typed in lower case and the names compared without regard to
    // case, so the search must ignore it as well.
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
    // Row 1 of section 1 is the bank at index 1 of the list again, since the search has been
    // cleared.
    tap(picker->tableView()->cellForRow(platform::IndexPath(1, 1)));
    ASSERT_EQ(waitTopPage<OVRINDrawAuthInputViewControllerzqv>(), form);
    EXPECT_EQ(form->drawInfoModel()->cardBank, chosen.bankName);
    EXPECT_EQ(form->drawInfoModel()->bankId, chosen.bankId);
    // The user has not chosen a bank before, so the stored list is just this one id.
    EXPECT_EQ(platform::UserDefaults::standard().string(OVRINOldDrawAuthSelectBankViewControllerzqv::recentKey()),
              chosen.bankId);

    // The code goes to the account's registered mobile, not to the phone typed in the form;
    // the send button then counts down.
    ASSERT_TRUE(manager().openInfo());
    // The two numbers must differ, or the checks below could not tell where the code went.
    ASSERT_EQ(manager().openInfo()->mobile, mobile);
    ASSERT_NE(mobile, phone);
    // The back end forgets its last code for this number, and with it the minute's wait that
    // binding the mobile has started. The number is percent-encoded because it goes into a query.
    sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(mobile)));
    fill(OVRINDrawAuthRowTypeVerifyCode, QString());
    OVRINDrawAuthInputCellzqv* codeRow = form->cellOfType(OVRINDrawAuthRowTypeVerifyCode);
    ASSERT_TRUE(codeRow && codeRow->sendButton());
    // A code asked for within the minute after another is refused: the server's reason
    // shows under the field and the button may be tapped again.
    const QString earlier = sendCodeToOwnMobile(mobile);
    ASSERT_FALSE(earlier.isEmpty());
    const qsizetype sendsBefore = requestsTo("/user/vcode/send").size();
    tap(codeRow->sendButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return !codeRow->warningLabel()->text().isEmpty();
        },
        10000));
    // The request did go out, so the refusal is the server's and not a check of the app. The code
    // held by the back end is compared as well and must still be the earlier one.
    EXPECT_EQ(requestsTo("/user/vcode/send").size(), sendsBefore + 1);
    EXPECT_TRUE(codeRow->warningLabel()->text().startsWith("Please wait")) << codeRow->warningLabel()->text().toStdString();
    EXPECT_TRUE(codeRow->sendButton()->isEnabled());
    EXPECT_FALSE(codeRow->isCountingDown());
    EXPECT_EQ(lastCode(mobile), earlier) << "no new code went out";
    sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(mobile)));
    // Called directly after the wait was lifted. This send succeeds, so the reason of the failed
    // one has to vanish, the button is disabled and its title counts the seconds down.
    form->ovrin_sendCode();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !lastCode(mobile).isEmpty(); }, 10000));
    EXPECT_TRUE(lastCode(phone).isEmpty()) << "no code went to the typed phone";
    ASSERT_TRUE(testing_support::spinUntil([&] { return codeRow->isCountingDown(); }));
    EXPECT_TRUE(codeRow->warningLabel()->text().isEmpty()) << "a new send takes the old reason away";
    EXPECT_FALSE(codeRow->sendButton()->isEnabled());
    EXPECT_TRUE(codeRow->sendButton()->currentTitle().endsWith(" s")) << codeRow->sendButton()->currentTitle().toStdString();
    fill(OVRINDrawAuthRowTypeVerifyCode, lastCode(mobile));
    // With the code filled in no rule is left to complain, which the next step needs: a form with
    // a missing row would not send anything.
    EXPECT_EQ(form->ovrin_missingRows(), QList<unsigned>());
    // A refusal of the back end that names a field is said under that row, and the form keeps
    // what was typed.
    // (The refusal answered in place of the back end's own, which the sandbox's tests give.)
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "status"}, {"status", 200}, {"contentType", "application/json"}, {"path", "/pay/withdraw/user/add"},
         {"count", 1}, {"body", R"({"code":400,"msg":"birthdayDate: Not the date of birth on your identity","data":null})"}}));
    // The HTTP status is 200 and the refusal sits in the body's code 400. The message begins with
    // the field's name and a colon; that part chooses the row, and only the words after it are
    // shown there.
    form->ovrin_onSubmitAction();
    OVRINDrawAuthInputCellzqv* birthday = nullptr;
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            birthday = form->cellOfType(OVRINDrawAuthRowTypeBirthday);
            return birthday && !birthday->warningLabel()->text().isEmpty();
        },
        10000));
    EXPECT_EQ(birthday->warningLabel()->text(), QStringLiteral("Not the date of birth on your identity"));
    EXPECT_TRUE(platform::WidgetFinder::isShown(birthday->warningLabel()));
    // The refused form stays on top with its record intact, so the user need only correct the one
    // row.
    EXPECT_EQ(waitTopPage<OVRINDrawAuthInputViewControllerzqv>(), form);
    EXPECT_EQ(form->drawInfoModel()->firstname, QStringLiteral("Ada"));
    EXPECT_EQ(form->drawInfoModel()->birthdayDate, QStringLiteral("1990-03-05"));
    render(QStringLiteral("withdraw-beneficiary-refused-birthday.png"));
    // (The code's message still covers the page: the button's action directly.)
    form->ovrin_onSubmitAction();
    auto* summary = waitTopPage<OVRINDrawAuthInfoViewControllerzqv>();
    ASSERT_TRUE(summary);
    // The last request is the second submit, as the fault was spent on the first. It holds no
    // made-up gender, although `gender` is sent.
    const QJsonObject sent = requestsTo("/pay/withdraw/user/add").last();
    EXPECT_EQ(sent.value("gender").toString(), "") << "the user chose no gender";
    EXPECT_EQ(sent.value("branchCode").toString(), "SBIN0000001");
    EXPECT_EQ(summary->valueOf("WithDraw_Auth_Basic_BankName"), chosen.bankName);
    EXPECT_EQ(summary->amount(), "250") << "the amount goes on as typed; the sheet shows it";
    EXPECT_EQ(summary->valueOf("WithDraw_Auth_Basic_IFSCCode"), "SBIN0000001");
    render(QStringLiteral("withdraw-epay-summary.png"));
    EXPECT_TRUE(showsText("Beneficiary information"));
    EXPECT_TRUE(showsText(chosen.bankName));

    tap(summary->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINDrawConfirmViewzqv>() != nullptr; }));
    auto* sheet = tradetest::shownSheet<OVRINDrawConfirmViewzqv>();
    EXPECT_TRUE(sheet->isFeeShown());
    // The sheet has to agree with the amount page: 2 % of 250 and the fixed 1 make 6. The bank row
    // adds the last four figures of the account, so 12345678 gives (5678).
    EXPECT_EQ(sheet->valueOf("Remit_Fee"), "6.00USD");
    EXPECT_EQ(sheet->valueOf("WithDraw_Amount"), "250.00 USD");
    EXPECT_EQ(sheet->valueOf("Card_Recharge_Rate"), "") << "no \"Charged\" row for what is received";
    EXPECT_EQ(sheet->valueOf("Remit_Rate"), "") << "a payout in US dollars shows no conversion";
    EXPECT_EQ(sheet->valueOf("WithDraw_BankName"), chosen.bankName + "(5678)");
    tap(sheet->confirmButton());
    auto* status = waitTopPage<OVRINDrawAuditResultViewControllerzqv>();
    ASSERT_TRUE(status);
    ASSERT_TRUE(testing_support::spinUntil([&] { return status->infoModel().has_value(); }, 10000));
    settleScreens();
    // 1000 less the whole 250, not the 244 to be received: the fee is part of the amount held.
    EXPECT_EQ(backEndBalance(), "750.00") << "the amount is held off the balance";
    // Back from the status page leads to the amount page: neither the summary nor the used
    // form stays on the stack.
    for (const auto& pageOnStack : nav->viewControllers()) {
        EXPECT_FALSE(dynamic_cast<OVRINDrawAuthInfoViewControllerzqv*>(pageOnStack.get()));
        EXPECT_FALSE(dynamic_cast<OVRINDrawAuthInputViewControllerzqv*>(pageOnStack.get()));
    }
    ASSERT_EQ(status->stepArray().size(), 3);
    EXPECT_EQ(status->stepArray().at(1).title, "Under review");
    EXPECT_EQ(status->stepArray().at(1).status, 2);
    EXPECT_EQ(status->valueOf("Remit_Fee"), "6.00USD");
    EXPECT_EQ(status->valueOf("WithDraw_Amount"), "250.00USD") << "the status page shows the amount asked";
    ASSERT_TRUE(status->revokeButton());
    render(QStringLiteral("withdraw-status-page.png"));
    EXPECT_TRUE(showsText("250.00USD"));
    EXPECT_TRUE(showsText("Under review"));
    EXPECT_TRUE(showsText("Undo"));
    EXPECT_TRUE(showsText("Back to platform"));
    EXPECT_TRUE(showsText("6.00USD"));

    // Undo: the money comes back once; the button stays disabled.
    PostCounter undone(OVRINDrawAuditResultViewControllerzqv::undoNotification());
    // The button does not undo at once, it asks with an alert.
    tap(status->revokeButton());
    auto* alert = tradetest::shownSheet<OVRINAlertViewzqv>();
    ASSERT_TRUE(alert);
    // The undo is called directly while the question stands open, in place of a tap on its
    // confirming button; the alert is then closed by hand.
    status->undoWithdrawal(status->infoModel()->withdrawNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return undone.count == 1; }, 10000));
    alert->doDismissAlertAndSheetView();
    settleScreens();
    // The title for the disabled state is set apart from the normal one, so both that title and
    // the one currently drawn are compared.
    EXPECT_FALSE(status->revokeButton()->isEnabled());
    // Greyed, the button says what became of the withdrawal: cancelled, not refunded.
    EXPECT_EQ(status->revokeButton()->title(platform::ControlState::Disabled).value_or(QString()), "Cancelled");
    EXPECT_EQ(status->revokeButton()->currentTitle(), "Cancelled");
    EXPECT_EQ(backEndBalance(), "1000.00");
    // The page follows the undo: its last step says so and nothing is received.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return status->infoModel() && status->infoModel()->status == "CANCEL"; }, 10000));
    settleScreens();
    ASSERT_EQ(status->stepArray().size(), 3);
    EXPECT_EQ(status->stepArray().at(2).title, "Cancelled");
    EXPECT_EQ(status->valueOf("WithDraw_ActureReceived"), "0.00USD");
    // The button is disabled by now, so the second undo can only be made by a direct call. The
    // request does reach the back end, which refuses it: the notification is not posted again and
    // the balance stays at 1000.
    status->undoWithdrawal(status->infoModel()->withdrawNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/pay/withdraw/common/cancel").size() == 2; }, 10000));
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return showsText(QStringLiteral("This withdrawal can no longer be changed"));
        },
        10000))
        << "the repeated undo is refused and said";
    // Looked at only after the refusal is on the screen. Checked earlier, the counter and the
    // balance would be right simply because the answer had not come.
    EXPECT_EQ(undone.count, 1);
    EXPECT_EQ(backEndBalance(), "1000.00");
}

TEST_F(WithdrawalPages, WithNoRegisteredMobileSendCodeSaysSoInTheCodeRowWhichGrowsToShowIt) {
    // An e-mail user for whom no mobile is bound. The user can still get as far as the form, so
    // the lack shows only when a code is asked for.
    depositorWith("1000", true, false);
    ASSERT_TRUE(manager().openInfo());
    ASSERT_TRUE(manager().openInfo()->mobile.isEmpty()) << "an e-mail user with no mobile";
    const QString invalid = NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid"));
    ASSERT_FALSE(invalid.isEmpty());

    struct Case {
        const char* channel;
        const char* region;
    };
    // The two channels lead to two different forms, and both have to behave alike in the code row.
    // Each gets a region that its form is otherwise tested with.
    for (const Case& c : {Case{"EPAY", "IN"}, Case{"ZOTA", "JP"}}) {
        SCOPED_TRACE(c.channel);
        OVRINRunInfozqv::sharedManager().regionModel.code = QString::fromLatin1(c.region);
        OVRINDrawViewControllerzqv* page = showAmountPage(QString::fromLatin1(c.channel));
        ASSERT_TRUE(page);
        typeAmount(page, "100");
        tap(page->nexButton());
        platform::TableView* table = nullptr;
        OVRINDrawAuthInputCellzqv* codeRow = nullptr;
        // Both forms keep their sections in the same type, so after the branches the rest is
        // written once. In both the code row is the first row of the last section.
        OVRINDrawAuthSections sections;
        if (QByteArray(c.channel) == "EPAY") {
            auto* form = waitTopPage<OVRINDrawAuthInputViewControllerzqv>();
            ASSERT_TRUE(form);
            ASSERT_TRUE(testing_support::spinUntil(
                [&] {
                    settleScreens();
                    return form->isLoaded();
                },
                10000));
            table = form->tableView();
            sections = form->sections();
            table->scrollToRow(platform::IndexPath(sections.size() - 1, 0), platform::TableView::ScrollPosition::Bottom, false);
            settleScreens();
            codeRow = form->cellOfType(OVRINDrawAuthRowTypeVerifyCode);
        } else {
            auto* form = waitTopPage<OVRINDrawZotaBankCardViewControllerzqv>();
            ASSERT_TRUE(form);
            // The Japanese ZOTA form has an account type row, and its types arrive after the page.
            // They are waited for so that no later answer changes the table under the
            // measurements.
            ASSERT_TRUE(testing_support::spinUntil([&] { return !form->accoutTypes().isEmpty(); }, 10000));
            table = form->tableView();
            sections = form->sections();
            table->scrollToRow(platform::IndexPath(sections.size() - 1, 0), platform::TableView::ScrollPosition::Bottom, false);
            settleScreens();
            codeRow = form->ovrin_getCellWithType(OVRINDrawZotaRowTypeVerifyCode);
        }
        ASSERT_TRUE(codeRow && codeRow->sendButton());
        EXPECT_TRUE(codeRow->dest().isEmpty());
        EXPECT_FALSE(showsText(invalid));
        // Measured before the tap. Both the growth and the return to this height are compared with
        // it.
        const int heightBefore = codeRow->height();
        const qsizetype sendsBefore = requestsTo("/user/vcode/send").size();

        tap(codeRow->sendButton());
        settleScreens();
        // The row has become taller at the very end of the form, so its lower part with the
        // warning may lie below the edge. It is scrolled up again before the render and before the
        // text is looked for.
        table->scrollToRow(platform::IndexPath(sections.size() - 1, 0), platform::TableView::ScrollPosition::Bottom, false);
        settleScreens();
        render(QStringLiteral("withdraw-code-no-mobile-%1.png").arg(QString::fromLatin1(c.channel).toLower()));

        // Nothing is sent; the warning is under the field, inside its row, which grew by
        // the warning's height, and the user sees it.
        EXPECT_EQ(requestsTo("/user/vcode/send").size(), sendsBefore);
        EXPECT_FALSE(codeRow->isCountingDown());
        EXPECT_TRUE(codeRow->sendButton()->isEnabled());
        platform::Label* warning = codeRow->warningLabel();
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->text(), invalid);
        EXPECT_GT(warning->height(), 0);
        // The label's rectangle is moved into the row's coordinates. A row that kept its height
        // would still have the label, but outside its own rectangle and therefore cut off.
        const QRect inRow(warning->mapTo(codeRow, QPoint(0, 0)), warning->size());
        EXPECT_TRUE(codeRow->rect().contains(inRow))
            << "warning at " << inRow.y() << "+" << inRow.height() << " in a row " << codeRow->height() << " high";
        // The row has to grow by at least the height of the warning; more is allowed, for spacing.
        EXPECT_GE(codeRow->height(), heightBefore + warning->height());
        EXPECT_TRUE(showsText(invalid));
        // Taken away, the row closes up again.
        codeRow->showWarning(QString());
        settleScreens();
        EXPECT_EQ(codeRow->height(), heightBefore);
    }
}

TEST_F(WithdrawalPages, AnApprovedWithdrawalShowsItsPayoutAndNoUndo) {
    depositorWith("500");
    ASSERT_NO_FATAL_FAILURE(addBankBeneficiary("99887766"));
    QString number;
    ASSERT_NO_FATAL_FAILURE(withdrawalOrder("100", number));
    reviewWithdrawal(number, "SUCCESS");
    // 500 less the 100 asked. The balance was lowered when the order was made, and the approval
    // takes nothing more.
    EXPECT_EQ(backEndBalance(), "400.00");

    std::shared_ptr<OVRINDrawAuditResultViewControllerzqv> status;
    ASSERT_NO_FATAL_FAILURE(showWithdrawalStatus(number, status));
    EXPECT_EQ(status->stepArray().at(2).title, "Paid out");
    EXPECT_EQ(status->stepArray().at(2).imageName, "audit_step_success");
    EXPECT_FALSE(status->revokeButton());
    EXPECT_EQ(status->remarkText(), "");
    EXPECT_EQ(status->valueOf("WithDraw_BankName"), "Global Trust Bank(7766)");
    // The steps lie on one white card, as on a deposit's page: its titled top, the steps,
    // its rounded bottom.
    QWidget* top = status->tableView()->headerView(0);
    QWidget* bottom = status->tableView()->footerView(0);
    ASSERT_TRUE(top && bottom);
    // The header is 10 points of background and 52 of card, 62 together, and the footer 10 points
    // of card. Top and bottom of the card have the same left edge and width, so the steps between
    // them look like one piece.
    EXPECT_EQ(top->height(), 62);
    EXPECT_EQ(bottom->height(), 10);
    auto* cardTop = top->findChild<platform::View*>(QStringLiteral("progressCardTop"));
    auto* cardBottom = bottom->findChild<platform::View*>(QStringLiteral("progressCardBottom"));
    ASSERT_TRUE(cardTop && cardBottom);
    EXPECT_EQ(cardTop->geometry(), QRect(15, 10, status->view()->width() - 30, 52));
    EXPECT_EQ(cardBottom->geometry(), QRect(15, 0, status->view()->width() - 30, 10));
    render(QStringLiteral("withdraw-status-paid.png"));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Deposit_Progress"))));
    EXPECT_TRUE(showsText("Paid out"));

    // A returned withdrawal: the money is back, the remark says what a return means and,
    // on a red line of its own, why.
    QString returned;
    ASSERT_NO_FATAL_FAILURE(withdrawalOrder("50", returned));
    reviewWithdrawal(returned, "REFUNDED", "Account closed");
    // The second order takes 50 off the 400, and the return gives it back. The first withdrawal
    // stays paid, so the balance is 400 and not 500.
    EXPECT_EQ(backEndBalance(), "400.00") << "the returned withdrawal's money is back";
    std::shared_ptr<OVRINDrawAuditResultViewControllerzqv> back;
    ASSERT_NO_FATAL_FAILURE(showWithdrawalStatus(returned, back));
    EXPECT_EQ(back->stepArray().at(2).imageName, "audit_step_error");
    // The remark has two parts, parted by a line break: the general words and the back office's
    // reason. The reason is given only by this review, so it must have come through the status
    // page's own request.
    EXPECT_TRUE(back->remarkText().endsWith("\nAccount closed")) << back->remarkText().toStdString();
    auto* remark = back->view()->findChild<platform::Label*>(QStringLiteral("remarkLabel"));
    ASSERT_TRUE(remark);
    // Two parts in two colours need at least two runs. The last is the reason in red, the first
    // the general words in the normal colour, so a remark coloured as a whole fails one of the two
    // checks.
    const platform::AttributedString& styled = remark->attributedText();
    ASSERT_FALSE(styled.runs().isEmpty());
    EXPECT_EQ(styled.runs().last().attributes.foregroundColor, QColor(Qt::red)) << "the reason in red";
    EXPECT_EQ(styled.runs().first().attributes.foregroundColor, OVRINThemeManagerzqv::sharedManager().subTitleColor);
    EXPECT_EQ(back->valueOf("WithDraw_ActureReceived"), "0.00USD") << "nothing reached the bank";
    render(QStringLiteral("withdraw-status-refunded.png"));
    EXPECT_TRUE(remark->isVisible());
}

TEST_F(WithdrawalPages, TheWithdrawalCardStacksItsRowsWithTheBankAndAFeeRowOnlyForAFee) {
    auto page = show(std::make_shared<platform::ViewController>());
    // The fee row appears only for a fee above zero on an order that stands: "0" and "0.00" hide
    // it, and so do CANCEL and REFUNDED even with a fee of 6. The rate row appears only when
    // another currency is paid out.
    const struct {
        const char* status;
        const char* fee;
        const char* currency;
        QStringList rows; // the rows shown, top to bottom, by their title keys
        const char* received;
    } cases[] = {
        {"WAIT", "6", "USD", {"Remit_OrderNo", "Ranking_Bonus", "WithDraw_BankName", "WithDraw_Amount", "Remit_Fee", "WithDraw_ActureReceived"},
         "94.00USD"},
        {"WAIT", "0.00", "USD", {"Remit_OrderNo", "Ranking_Bonus", "WithDraw_BankName", "WithDraw_Amount", "WithDraw_ActureReceived"},
         "94.00USD"},
        {"SUCCESS", "0", "EUR", {"Remit_OrderNo", "Ranking_Bonus", "WithDraw_BankName", "WithDraw_Amount", "Remit_Rate", "WithDraw_ActureReceived"},
         "86.48EUR"},
        // Undone or returned: the money came back, its fee with it; nothing is received.
        {"CANCEL", "6", "USD", {"Remit_OrderNo", "Ranking_Bonus", "WithDraw_BankName", "WithDraw_Amount", "WithDraw_ActureReceived"}, "0.00USD"},
        {"REFUNDED", "6", "USD", {"Remit_OrderNo", "Ranking_Bonus", "WithDraw_BankName", "WithDraw_Amount", "WithDraw_ActureReceived"}, "0.00USD"},
    };
    for (const auto& c : cases) {
        OVRINDrawRecordModelzqv record;
        record.withdrawNo = "W2026001";
        record.status = c.status;
        record.bankName = "Global Trust Bank";
        record.cardNo = "99887766";
        record.handingFee = c.fee;
        record.withdrawMoney = "100";
        record.withdrawActualMoney = "94";
        record.exchangeRateMoney = "86.48";
        // For dollars the received amount is the 94 left after the fee, for euros the converted
        // 86.48. The card has to show it with its currency, but 0.00 for the orders whose money
        // came back.
        record.receiveMoney = QString(c.currency) == "USD" ? "94.00" : "86.48";
        record.receiveCurrency = c.currency;
        auto* card = OVRINBaseTableViewCellzqv::make<OVRINDrawAuditInfoTableViewCellzqv>();
        // The withdrawal's card is the status card with the bank row added.
        OVRINAuditInfoTableViewCellzqv* statusCard = card;
        card->setParent(page->view());
        // The height is worked out from the number of rows the record will show, as the list does
        // it. So a wrong count would leave a gap or cut off the last row, which the 10 points
        // checked below would show.
        const double height = OVRINAuditInfoTableViewCellzqv::heightForRows(OVRINDrawAuditInfoTableViewCellzqv::rowCountFor(record));
        card->setGeometry(0, 80, int(page->view()->width()), int(height));
        card->show();
        card->setDrawInfoModel(record);
        settleScreens();
        QList<OVRINTTitleValueViewzqv*> shown;
        // Hidden rows remain children of the card, so they are filtered out. The children also
        // come in the order they were made, hence the sorting by position before the titles are
        // compared.
        for (OVRINTTitleValueViewzqv* row : card->findChildren<OVRINTTitleValueViewzqv*>())
            if (row->isVisible())
                shown.append(row);
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList keys;
        for (OVRINTTitleValueViewzqv* row : shown)
            keys.append(row->valueLabel()->objectName());
        EXPECT_EQ(keys, c.rows) << c.fee << " " << c.currency;
        // The bottom of a QRect lies one less than the top plus the height, so the next row has to
        // begin one further. That means no gap where a row was left out and no overlap.
        for (qsizetype i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown.at(i)->geometry().top(), shown.at(i - 1)->geometry().bottom() + 1)
                << "row " << keys.at(i).toStdString() << " follows the one above it";
        ASSERT_FALSE(shown.isEmpty());
        const QPoint lastBottom = shown.last()->mapTo(card, QPoint(0, shown.last()->height()));
        EXPECT_EQ(card->height() - lastBottom.y(), 10) << "the last row ends 10 points above the card's bottom";
        EXPECT_EQ(statusCard->valueOf("WithDraw_ActureReceived"), c.received) << c.status;
        EXPECT_EQ(statusCard->valueOf("WithDraw_BankName"), "Global Trust Bank(7766)");
        EXPECT_EQ(statusCard->valueOf("WithDraw_Amount"), "100.00USD") << "the amount asked, whatever became of it: " << c.status;
        EXPECT_NEAR(card->bankView->titleLabel()->textColor().alphaF(), 0.6, 0.01) << "the bank title is the title colour, lighter";
        if (QString(c.fee) == "0.00") {
            render(QStringLiteral("withdraw-status-card-no-fee.png"));
            EXPECT_TRUE(showsText("Global Trust Bank(7766)"));
            EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_ActureReceived"))));
            EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("WithDraw_Amount"))));
            EXPECT_TRUE(showsText("100.00USD"));
            EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Remit_Fee"))));
        }
        delete card;
    }
}

TEST_F(WithdrawalPages, TheRouteAsksTheServerAboutTheFirstDepositBeforeRefusing) {
    signInDepositor();
    // The identity is approved, so the missing deposit is what is left for the route to refuse.
    approveIdentity(userId);
    syncManager();
    auto home = std::make_shared<platform::ViewController>();
    show(home);
    // No deposit yet: the server is asked and the alert offers the deposit.
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/withdrawal"));
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINAlertViewzqv>() != nullptr; }, 10000));
    // The app could refuse from what it holds itself, but that may be out of date. The request
    // shows that the back end was asked before the alert came.
    EXPECT_FALSE(requestsTo("/user/tag").isEmpty());
    closeAlerts();
}

// Two withdrawals under review are needed: one to undo and one to show that its neighbour is left
// alone, with its undo button still there.
TEST_F(WithdrawalPages, TheFundingRecordsOpenOnTheWithdrawalsAndAnUndoFromARowReturnsTheMoney) {
    depositorWith("300");
    ASSERT_NO_FATAL_FAILURE(addBankBeneficiary("11223344"));
    for (const char* money : {"100", "50"}) {
        QString number;
        ASSERT_NO_FATAL_FAILURE(withdrawalOrder(money, number));
    }
    EXPECT_EQ(backEndBalance(), "150.00");

    show(std::make_shared<platform::ViewController>());
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history?type=withdraw"));
    auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->type, "withdraw");
    // The history keeps its two lists in order, deposits at 0 and withdrawals at 1. `value` gives
    // an empty pointer when there is no such child, which the ASSERT then reports.
    auto withdrawals = std::dynamic_pointer_cast<OVRINWithdrawHistroyViewControllerzqv>(history->childArray.value(1));
    ASSERT_TRUE(withdrawals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return withdrawals->isLoaded(); }, 10000));
    settleScreens();
    ASSERT_EQ(withdrawals->records().size(), 2);
    EXPECT_EQ(withdrawals->records().at(0).withdrawMoney, "50.00") << "newest first";
    // A checked cast is used, as the class of the row is the very thing tested: only a withdrawal
    // that can still be undone gets the row with the button.
    auto* row = qobject_cast<OVRINWithdrawalUndoTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row) << "a withdrawal under review is a row with the undo button";
    EXPECT_EQ(row->nameLabel()->text(), "Global Trust Bank(3344)");
    EXPECT_FALSE(row->undoButton()->isHidden());
    EXPECT_EQ(row->undoButton()->title(platform::ControlState::Normal), "Undo");
    EXPECT_EQ(row->statusLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().greenColor);
    EXPECT_EQ(row->cashBonusLabel()->text(), "0.00 USD");
    render(QStringLiteral("withdraw-records.png"));
    EXPECT_TRUE(showsText("Global Trust Bank(3344)"));
    EXPECT_TRUE(showsText("Under review"));
    EXPECT_TRUE(showsText("Deposit"));
    ASSERT_TRUE(history->categoryView());
    EXPECT_EQ(history->categoryView()->selectedIndex(), 1) << "type=withdraw opens on the withdrawals";

    // An undo from the row: the list starts again at its first page, without a row twice.
    withdrawals->undoWithdrawal(withdrawals->records().at(0).withdrawNo);
    // The undo makes the list load again, and it may be empty in between, so this is asked before
    // the first record is read.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return !withdrawals->records().isEmpty() && withdrawals->records().at(0).status == "CANCEL"; }, 10000));
    EXPECT_EQ(withdrawals->records().size(), 2);
    // 150 and the 50 of the newest order make 200. The order of 100 is still held.
    EXPECT_EQ(backEndBalance(), "200.00");
    // The undone row's status is red whatever colours rises and falls take, and its time is
    // written as the app writes times.
    settleScreens();
    // The row is no longer the kind with the button, so it is taken as the common record row. That
    // the kind did change is checked below with the other cast.
    auto* undone = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(undone && undone->statusLabel());
    EXPECT_EQ(undone->statusLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().redColor);
    EXPECT_EQ(undone->timeLabel()->text(), OVRINDateFormatterzqv::stringFromTimeInteval(withdrawals->records().at(0).createTime));
    EXPECT_FALSE(qobject_cast<OVRINWithdrawalUndoTableViewCellzqv*>(undone)) << "an undone withdrawal has no undo";
    EXPECT_TRUE(qobject_cast<OVRINWithdrawalUndoTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 1))))
        << "the other one still has";

    // The undo button asks first; closing the question sends nothing.
    auto* other = qobject_cast<OVRINWithdrawalUndoTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 1)));
    // Counted before the tap, after the undo above has sent its own request. The same count also
    // serves the refused undo at the end.
    const qsizetype cancels = requestsTo("/pay/withdraw/common/cancel").size();
    tap(other->undoButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINAlertViewzqv>() != nullptr; }, 5000));
    auto* ask = tradetest::shownSheet<OVRINAlertViewzqv>();
    settleScreens();
    render(QStringLiteral("withdraw-records-undo-ask.png"));
    EXPECT_TRUE(showsText("Cancel"));
    ask->doDismissAlertAndSheetView();
    settleScreens();
    EXPECT_EQ(requestsTo("/pay/withdraw/common/cancel").size(), cancels);

    // An undo the server refuses (the withdrawal was undone already) changes no row, and
    // the refusal is said.
    const QString done = withdrawals->records().at(0).withdrawNo;
    withdrawals->undoWithdrawal(done);
    // First the request, then the message: seeing the refusal proves that the answer was handled,
    // so the unchanged list and balance below are not just a matter of being too early.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return requestsTo("/pay/withdraw/common/cancel").size() == cancels + 1; }, 10000));
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return showsText("This withdrawal can no longer be changed");
        },
        10000));
    EXPECT_EQ(withdrawals->records().size(), 2);
    EXPECT_EQ(backEndBalance(), "200.00") << "money moved once";
}

namespace {

// A section beyond the end gives an empty list, so a form with too few sections fails the
// comparison instead of reading outside it.
QList<unsigned> zotaTypesOf(const OVRINDrawAuthSections& sections, int section) {
    QList<unsigned> types;
    if (section < sections.size())
        for (const OVRINDrawAuthInputCellModelPtr& row : sections.at(section))
            types.append(row->zotaRowType());
    return types;
}

} // namespace

TEST_F(WithdrawalPages, TheZotaFormAndSummaryShowTheRowsOfTheUsersRegion) {
    signInDepositor();
    // The katakana name is deliberately not set. In the form the Japanese row for it is there all
    // the same, to be filled in, while the summary leaves out a row without a value.
    OVRINDrawZotaInfoModelzqv held;
    held.name = "Ada Lovelace";
    held.bankName = "Mizuho Bank";
    held.bankAccountNumber = "12345678";
    held.bankAccountTypeDesc = "Savings";
    held.bankBranch = "Shinjuku";
    held.bankRoutingNumber = "SBIN0000001";
    const struct {
        const char* region;
        QList<unsigned> formRows;
        QStringList summaryTitles;
    } cases[] = {
        {"JP",
         {OVRINDrawZotaRowTypeName, OVRINDrawZotaRowTypeKatakanaName, OVRINDrawZotaRowTypeAccountType,
          OVRINDrawZotaRowTypeBankName, OVRINDrawZotaRowTypeBranch, OVRINDrawZotaRowTypeAccountNumber},
         // An empty katakana name leaves its row out.
         {"Legal name", "Account type", "Bank", "Branch", "Account number"}},
        {"IN",
         {OVRINDrawZotaRowTypeName, OVRINDrawZotaRowTypeBankName, OVRINDrawZotaRowTypeAccountNumber,
          OVRINDrawZotaRowTypeRoutingNumber},
         {"Legal name", "Bank", "Account number", "IFSC code"}},
        {"GB",
         {OVRINDrawZotaRowTypeName, OVRINDrawZotaRowTypeBankName, OVRINDrawZotaRowTypeAccountNumber},
         {"Legal name", "Bank", "Account number"}},
    };
    for (const auto& c : cases) {
        OVRINRunInfozqv::sharedManager().regionModel.code = c.region;
        auto form = std::make_shared<OVRINDrawZotaBankCardViewControllerzqv>();
        show(form);
        // Looked at straight after showing, without waiting: the rows come from the region and
        // need no answer from the back end. The code row stands alone in the second section.
        EXPECT_EQ(zotaTypesOf(form->sections(), 0), c.formRows) << c.region;
        EXPECT_EQ(zotaTypesOf(form->sections(), 1), QList<unsigned>{OVRINDrawZotaRowTypeVerifyCode}) << c.region;
        EXPECT_FALSE(form->isModify());
        EXPECT_FALSE(form->submitButton()->isEnabled());
        const auto number = form->ovrin_getModelFromDataSource(OVRINDrawZotaRowTypeAccountNumber);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->keyboardType, 4) << "the account number takes the number pad";

        auto summary = std::make_shared<OVRINDrawZotaInfoViewControllerzqv>();
        // Each round gets its own copy of the account, handed over before the page is shown. A
        // summary that already has a record must not ask for one, which the empty request list
        // below confirms.
        summary->setInfoModel(std::make_shared<OVRINDrawZotaInfoModelzqv>(held));
        show(summary);
        QStringList titles;
        for (const auto& [title, value] : summary->rows())
            titles.append(title);
        EXPECT_EQ(titles, c.summaryTitles) << c.region;
        EXPECT_TRUE(requestsTo("/pay/withdraw/zota/account/check").isEmpty()) << "a record given is not fetched";
        if (QString(c.region) == "JP") {
            render(QStringLiteral("withdraw-zota-summary-jp.png"));
            EXPECT_TRUE(showsText("Shinjuku"));
            EXPECT_TRUE(showsText("12345678")) << "the number is shown in full";
        }
    }
}

TEST_F(WithdrawalPages, TheAccountTypeSheetMarksTheCurrentTypeAndReportsAChoice) {
    signInDepositor();
    show(std::make_shared<platform::ViewController>());
    OVRINDrawZotaAccountTypeModelzqv savings;
    savings.accountType = "SAVINGS";
    savings.accountTypeDesc = "Savings";
    OVRINDrawZotaAccountTypeModelzqv checking;
    checking.accountType = "CHECKING";
    checking.accountTypeDesc = "Checking";
    // The marking goes by the type's code and not by the position. So two entries with the same
    // code are both marked, and a current type that no entry has marks none.
    const struct {
        QList<OVRINDrawZotaAccountTypeModelzqv> types;
        const char* current;
        QList<bool> marked;
    } cases[] = {
        {{savings, checking}, "SAVINGS", {true, false}},
        {{savings, checking}, "", {false, false}},
        {{savings, savings}, "SAVINGS", {true, true}},
    };
    for (const auto& c : cases) {
        auto* sheet = new OVRINDrawZotaAccountTypeSheetViewzqv;
        sheet->handle(c.types, c.current);
        sheet->showSheetViewStyleOnParentController(nav.get());
        ASSERT_TRUE(testing_support::spinUntil(
            [] { return tradetest::shownSheet<OVRINDrawZotaAccountTypeSheetViewzqv>() != nullptr; }, 5000));
        settleScreens();
        QList<bool> marked;
        for (int row = 0; row < c.types.size(); ++row) {
            auto* cell = static_cast<OVRINDrawZotaAccountTypeTableViewCellzqv*>(
                sheet->table()->cellForRow(platform::IndexPath(0, row)));
            ASSERT_TRUE(cell);
            marked.append(cell->isMarked());
        }
        EXPECT_EQ(marked, c.marked) << c.current;
        // Picks out the first case for the render. The last one has the same current type, but
        // both of its rows are marked.
        if (QString(c.current) == "SAVINGS" && !c.marked.at(1)) {
            render(QStringLiteral("withdraw-zota-account-type-sheet.png"));
            EXPECT_TRUE(showsText("Account type"));
            EXPECT_TRUE(showsText("Checking"));
        }
        // A tap reports the entry once the sheet has gone.
        QString chosen;
        // Set only after the sheet has been shown, so it catches the tap and nothing the sheet did
        // while opening.
        sheet->accountTypeBlock = [&chosen](const OVRINDrawZotaAccountTypeModelzqv& type) { chosen = type.accountType; };
        QPointer<OVRINDrawZotaAccountTypeSheetViewzqv> watched(sheet);
        tap(sheet->table()->cellForRow(platform::IndexPath(0, 1)));
        ASSERT_TRUE(testing_support::spinUntil([&] { return !chosen.isEmpty(); }, 5000));
        EXPECT_EQ(chosen, c.types.at(1).accountType);
        // The sheet has to be gone before the next round, which waits for any sheet of this class
        // and would otherwise find the old one.
        ASSERT_TRUE(testing_support::spinUntil(
            [] {
                settleScreens();
                return tradetest::shownSheet<OVRINDrawZotaAccountTypeSheetViewzqv>() == nullptr;
            },
            5000));
    }
}

TEST_F(WithdrawalPages, AZotaAccountIsSavedWithTheCodeShownAndAWithdrawalConfirmedOnIt) {
    // A phone user this time. The registered mobile is the one used to sign in, and a code has
    // already been sent to it.
    depositorWith("1000", false);
    OVRINRunInfozqv::sharedManager().regionModel.code = "JP";
    OVRINDrawViewControllerzqv* page = showAmountPage(QStringLiteral("ZOTA"));
    ASSERT_TRUE(page);
    typeAmount(page, "100");
    tap(page->nexButton());
    // No account on file: the ZOTA form, not the EPAY one.
    auto* form = waitTopPage<OVRINDrawZotaBankCardViewControllerzqv>();
    ASSERT_TRUE(form);
    // The amount page has to choose the road by the channel's type. Not even the check for an EPAY
    // beneficiary may have been made.
    EXPECT_TRUE(requestsTo("/pay/withdraw/user/check").isEmpty());
    EXPECT_FALSE(form->isModify());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !form->accoutTypes().isEmpty(); }, 10000));

    // Works like the EPAY form's filling, but the rows are told apart by the ZOTA type, a
    // numbering of their own. The row is scrolled into view first, so that it has a cell.
    const auto fill = [&](unsigned row, const QString& text) {
        for (int s = 0; s < form->sections().size(); ++s)
            for (int r = 0; r < form->sections().at(s).size(); ++r)
                if (form->sections().at(s).at(r)->zotaRowType() == row) {
                    form->tableView()->scrollToRow(platform::IndexPath(s, r),
                                                   platform::TableView::ScrollPosition::Middle, false);
                    settleScreens();
                }
        OVRINDrawAuthInputCellzqv* cell = form->ovrin_getCellWithType(row);
        ASSERT_TRUE(cell) << row;
        type(cell->textField(), text);
    };
    fill(OVRINDrawZotaRowTypeName, "Ada Lovelace");
    fill(OVRINDrawZotaRowTypeKatakanaName, "エイダ");
    // Two rows of one form hold names. Typing in the second must write to its own field and not
    // over the first.
    EXPECT_EQ(form->infoModel()->name, "Ada Lovelace") << "the katakana row leaves the name alone";
    fill(OVRINDrawZotaRowTypeBranch, "Shinjuku");
    EXPECT_EQ(form->ovrin_getModelFromDataSource(OVRINDrawZotaRowTypeBranch)->content, "Shinjuku");
    fill(OVRINDrawZotaRowTypeAccountNumber, "7654321");

    // The account type from the sheet.
    form->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
    settleScreens();
    form->ovrin_pick(OVRINDrawZotaRowTypeAccountType);
    ASSERT_TRUE(testing_support::spinUntil(
        [] { return tradetest::shownSheet<OVRINDrawZotaAccountTypeSheetViewzqv>() != nullptr; }, 5000));
    auto* sheet = tradetest::shownSheet<OVRINDrawZotaAccountTypeSheetViewzqv>();
    settleScreens();
    tap(sheet->table()->cellForRow(platform::IndexPath(0, 0)));
    // The choice is reported once the sheet has gone, some time after the tap, so the form's
    // record may only be read after this wait.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !form->accountType().isEmpty(); }, 5000));
    EXPECT_EQ(form->infoModel()->bankAccountType, "SAVINGS");
    EXPECT_EQ(form->infoModel()->bankAccountTypeDesc, "Savings");

    // The bank from the ZOTA picker, which keeps its own recent banks.
    form->ovrin_pick(OVRINDrawZotaRowTypeBankName);
    auto* picker = waitTopPage<OVRINDrawAuthSelectBankViewControllerzqv>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(testing_support::spinUntil([&] { return picker->isLoaded(); }, 10000));
    settleScreens();
    ASSERT_FALSE(picker->shownBanks().isEmpty());
    const OVRINBankListModelzqv bank = picker->shownBanks().at(0);
    EXPECT_EQ(requestsTo("/pay/bank/list").last().value("channel").toString(), "ZOTA");
    tap(picker->tableView()->cellForRow(platform::IndexPath(1, 0)));
    ASSERT_EQ(waitTopPage<OVRINDrawZotaBankCardViewControllerzqv>(), form);
    EXPECT_EQ(form->infoModel()->bankName, bank.bankName);
    // The account keeps the bank's id as a number and the bank list as text, so one is converted
    // before they are compared.
    EXPECT_EQ(QString::number(form->infoModel()->bankId), bank.bankId);
    EXPECT_EQ(platform::UserDefaults::standard().string(OVRINDrawAuthSelectBankViewControllerzqv::zotaRecentKey()),
              bank.bankId);
    EXPECT_FALSE(form->submitButton()->isEnabled()) << "no code yet";

    // The code goes to the phone of the account; any code enables the button.
    ASSERT_TRUE(manager().openInfo());
    const QString phone = manager().openInfo()->mobile;
    // (The sign-in's code is used up; the back end forgets it, and with it the wait
    // before another code may be sent.)
    sandbox().control("DELETE", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(phone)));
    // The empty text brings the code row into view without entering anything. The code itself is
    // read from the back end once it has been sent.
    fill(OVRINDrawZotaRowTypeVerifyCode, QString());
    form->ovrin_sendCode();
    ASSERT_TRUE(testing_support::spinUntil([&] { return !lastCode(phone).isEmpty(); }, 10000));
    fill(OVRINDrawZotaRowTypeVerifyCode, lastCode(phone));
    EXPECT_TRUE(form->submitButton()->isEnabled());
    render(QStringLiteral("withdraw-zota-form-jp.png"));
    EXPECT_TRUE(showsText("Verification code"));
    form->ovrin_submitAction();
    auto* summary = waitTopPage<OVRINDrawZotaInfoViewControllerzqv>();
    ASSERT_TRUE(summary) << shownTexts().join(QLatin1Char('|')).toStdString();
    const QJsonObject sent = requestsTo("/pay/withdraw/zota/account/add").last();
    EXPECT_EQ(sent.value("bankAccountType").toString(), "SAVINGS");
    EXPECT_EQ(sent.value("nameInKatakana").toString(), "エイダ");
    EXPECT_EQ(sent.value("bankBranch").toString(), "Shinjuku");
    // The rows that the region does not have must not be sent as empty fields. Compare the fields
    // above, which belong to Japan and are there.
    EXPECT_FALSE(sent.contains("bankRoutingNumber")) << "Japan sends no IFSC code";
    // The summary loads the saved account itself.
    ASSERT_TRUE(testing_support::spinUntil([&] { return summary->infoModel() != nullptr; }, 10000));
    settleScreens();
    EXPECT_TRUE(summary->rows().contains({QStringLiteral("Account number"), QStringLiteral("7654321")}));

    // Change goes back to the form below, which still holds what was typed.
    tap(summary->modifyButton());
    // The same form object comes back, so its record and its code are still there. It still counts
    // as a new account, which is why the submit that follows is refused by the back end.
    ASSERT_EQ(waitTopPage<OVRINDrawZotaBankCardViewControllerzqv>(), form);
    EXPECT_EQ(form->infoModel()->bankBranch, "Shinjuku");
    // Saving it again as new is refused, and the refusal is said.
    form->ovrin_submitAction();
    ASSERT_TRUE(testing_support::spinUntil([&] { return requestsTo("/pay/withdraw/zota/account/add").size() == 2; },
                                           10000));
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return showsText("An account is already on file");
        },
        10000));
    // After the refusal the user is still on the form, and no second summary has been opened.
    EXPECT_EQ(topPage<OVRINDrawZotaBankCardViewControllerzqv>(), form);

    // From the amount page again: the account on file opens the summary.
    nav->popToRootViewController(false);
    settleScreens();
    // (The refusal's message may still cover the window: the button's action directly.)
    page->ovrin_onNextButtonAction();
    auto* again = waitTopPage<OVRINDrawZotaInfoViewControllerzqv>();
    ASSERT_TRUE(again) << topPageClass().toStdString() << " " << shownTexts().join(QLatin1Char('|')).toStdString();
    // No waiting is needed, unlike after the saving: the summary opened from the amount page has
    // its account from the start.
    ASSERT_TRUE(again->infoModel());
    EXPECT_EQ(again->infoModel()->bankBranch, "Shinjuku");
    tap(again->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINDrawConfirmViewzqv>() != nullptr; },
                                           10000));
    tap(tradetest::shownSheet<OVRINDrawConfirmViewzqv>()->confirmButton());
    auto* status = waitTopPage<OVRINDrawAuditResultViewControllerzqv>();
    ASSERT_TRUE(status);
    // 1000 less 100. The fee is taken out of the amount and does not lower the balance further.
    EXPECT_EQ(backEndBalance(), "900.00") << "the amount is held off the balance";
    for (const auto& pageOnStack : nav->viewControllers())
        EXPECT_FALSE(dynamic_cast<OVRINDrawZotaInfoViewControllerzqv*>(pageOnStack.get()))
            << "Back from the status page skips the summary";
}

TEST_F(WithdrawalPages, TheDepositOrderStatusPageFollowsTheOrder) {
    depositorWith("200");
    show(std::make_shared<platform::ViewController>());
    const struct {
        // An order left open, one paid and one failed, each a new order of 150 opened by its link.
        // The second step is still running only for the first, and only the failed one has its
        // remark in red.
        const char* result; // the provider's answer, none to leave the order open
        const char* step2;
        qint64 step2Status;
        const char* step3;
        const char* remark;
        bool remarkRed;
    } cases[] = {
        {"", "Processing", 2, "Deposit result",
         "Your deposit is being processed and usually arrives within 3 working days.", false},
        {"SUCCESS", "Reviewed", 1, "Deposit credited", "", false},
        {"FAIL", "Reviewed", 1, "Deposit failed", "The payment was not received", true},
    };
    for (const auto& c : cases) {
        const OVRINResponseResultzqv order = await([&](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, "150", done);
        });
        ASSERT_EQ(order.responseCode, 200);
        const QString orderNo = order.responseJson().toObject().value("orderNo").toString();
        if (*c.result)
            sandbox().control("POST", "pay/order", {{"orderNo", orderNo}, {"result", c.result}});
        OVRINRouterzqv::openURLString(deposit_links::depositStatus(orderNo), nav->topViewController());
        auto* status = waitTopPage<OVRINVashelAuditResultViewControllerzqv>();
        ASSERT_TRUE(status);
        ASSERT_TRUE(testing_support::spinUntil([&] { return status->infoModel().has_value(); }, 10000));
        settleScreens();
        EXPECT_FALSE(status->fromRecorder());
        ASSERT_EQ(status->stepArray().size(), 3);
        EXPECT_EQ(status->stepArray().at(0).title, "Order submitted");
        EXPECT_EQ(status->stepArray().at(1).title, c.step2) << c.result;
        EXPECT_EQ(status->stepArray().at(1).status, c.step2Status) << c.result;
        EXPECT_EQ(status->stepArray().at(2).title, c.step3) << c.result;
        EXPECT_EQ(status->remarkText(), c.remark) << c.result;
        EXPECT_EQ(status->remarkColor() == QColor(Qt::red), c.remarkRed) << c.result;
        EXPECT_EQ(status->valueOf("Remit_OrderNo"), orderNo);
        const OVRINVashelOrderDetailModelzqv& detail = *status->infoModel();
        // The deposit as credited, and the total paid for it, with two decimals each.
        EXPECT_EQ(status->valueOf("Deposit_TopUpAmount"), "150.00USD");
        // The expected total is worked out from the order's own deposit and fee with the app's
        // decimal helper, so it holds for whatever fee the channel has. The rate is shown only
        // when the order was paid in another currency.
        EXPECT_EQ(status->valueOf("Deposit_ActualAmountPaid"),
                  qj_decimalWithType(0, detail.orderRecharge, detail.handingFee, 2) + "USD");
        EXPECT_EQ(status->valueOf("Remit_Rate").isEmpty(), detail.currencyType == "USD");
        if (!*c.result) {
            render(QStringLiteral("deposit-order-status.png"));
            EXPECT_TRUE(showsText("Processing"));
            EXPECT_TRUE(showsText("Usually within 3 working days"));
            EXPECT_TRUE(showsText(orderNo));
        }
        // Opened after a payment, the bottom button goes back to the first page.
        tap(status->backButton());
        // Only the first page may remain on the stack. The next round opens its order from there,
        // so a page left over would pile up from case to case.
        ASSERT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return nav->viewControllers().size() == 1;
            },
            5000));
    }
    // An undone withdrawal ends on its own step, not in a failure.
    const QList<OVRINAuditStepModelzqv> undone = draw_audit::withdrawalSteps(QStringLiteral("CANCEL"));
    ASSERT_EQ(undone.size(), 3);
    EXPECT_EQ(undone.at(2).title, "Cancelled");
    EXPECT_NE(undone.at(2).imageName, "audit_step_error");
    EXPECT_EQ(draw_audit::withdrawalSteps(QStringLiteral("FAIL")).at(2).imageName, "audit_step_error");
    // The time is rounded up. 119 minutes make 2 hours; from 120 on it is told in days, and those
    // two hours already count as 1. 1441 is one minute more than a day and makes 2, while 0 stays
    // 0 and is told in days as well.
    EXPECT_EQ(draw_audit::remainTimeWithMinutes(119), "2 hours");
    EXPECT_EQ(draw_audit::remainTimeWithMinutes(120), "1 working days");
    EXPECT_EQ(draw_audit::remainTimeWithMinutes(1441), "2 working days");
    EXPECT_EQ(draw_audit::remainTimeWithMinutes(0), "0 working days");
}

// Every status the back end gives each kind of funding order, told on its status page as
// it stands: a deposit verified or being processed is on its way (never "Deposit failed",
// which would have the user pay again), a refunded one refunded; a withdrawal's own words
// for each of its statuses. The orders are moved by the back office as the desk allows
// (an order closes with its first ending) and the open page follows each move.
TEST_F(WithdrawalPages, EveryStatusOfEveryKindOfFundingOrderIsToldAsItIs) {
    depositorWith("500");
    show(std::make_shared<platform::ViewController>());
    // Names what the remark under the steps has to be, not its words. The words depend on the kind
    // of order and on the reason from the back end, so each loop below checks them in its own way.
    enum class Remark { None, Reviewing, ReasonRed, Reason, Refunded };
    // One line for each status: title, state and picture of the second and the third step. The
    // first step is the same for them all and is checked apart.
    struct Told {
        const char* status;
        const char* step2;
        qint64 step2Status;
        const char* step2Image;
        const char* step3;
        qint64 step3Status;
        const char* step3Image;
        Remark remark;
    };
    const Told deposit[] = {
        {"ORDER", "Processing", 2, "audit_step_progress", "Deposit result", 0, "", Remark::Reviewing},
        {"WAIT", "Processing", 2, "audit_step_progress", "Deposit result", 0, "", Remark::Reviewing},
        {"VERIFY_PASS", "Reviewed", 1, "", "Processing", 2, "audit_step_progress", Remark::Reviewing},
        {"PROCESSING", "Processing", 2, "audit_step_progress", "Deposit result", 0, "", Remark::Reviewing},
        {"SUCCESS", "Reviewed", 1, "", "Deposit credited", 2, "audit_step_success", Remark::None},
        {"FAIL", "Reviewed", 1, "", "Deposit failed", 3, "audit_step_error", Remark::ReasonRed},
        {"CANCEL", "Order cancelled", 3, "audit_step_error", "Deposit result", 0, "", Remark::ReasonRed},
        {"TIMEOUT", "Order expired", 3, "audit_step_error", "Deposit result", 0, "", Remark::ReasonRed},
    };
    // Gives the address of the matching line in the caller's table, so the table has to outlive
    // the result. A status without a line gives null, which the callers assert.
    const auto toldOf = [](const auto& table, const QString& status) {
        for (const auto& told : table)
            if (status == QLatin1String(told.status))
                return &told;
        // The cast gives both returns the same type, which a lambda without a written return type
        // requires.
        return static_cast<const Told*>(nullptr);
    };
    // Compares the steps only; `remark` is left to the loops, since the step lists made without a
    // page have no remark to look at.
    const auto expectSteps = [](const QList<OVRINAuditStepModelzqv>& steps, const Told& told, const QString& kind) {
        const std::string where = kind.toStdString() + " " + told.status;
        ASSERT_EQ(steps.size(), 3) << where;
        EXPECT_EQ(steps.at(0).status, 1) << where;
        EXPECT_EQ(steps.at(1).title, told.step2) << where;
        EXPECT_EQ(steps.at(1).status, told.step2Status) << where;
        EXPECT_EQ(steps.at(1).imageName, told.step2Image) << where;
        EXPECT_EQ(steps.at(2).title, told.step3) << where;
        EXPECT_EQ(steps.at(2).status, told.step3Status) << where;
        EXPECT_EQ(steps.at(2).imageName, told.step3Image) << where;
    };

    // The deposit kinds, each made as its page makes it; a card is charged at once.
    const auto makeDeposit = [&](const QString& kind) -> QString {
        OVRINResponseResultzqv made;
        if (kind == QLatin1String("REMITTANCE")) {
            made = await([](auto done) {
                OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, "150", done);
            });
        } else if (kind == QLatin1String("USDT")) {
            made = await([](auto done) { OVRINUSDTNetServicezqv::addUSDTWithChannelId(51, "100", done); });
        } else if (kind == QLatin1String("H5")) {
            made = await([](auto done) {
                OVRINVashelNetServicezqv::ovrin_getH5PayAddressWithChannelId(fundingtest::OnlineBanking, "100", done);
            });
        } else {
            // The card's expiry is counted from today, so the test data does not run out.
            const QDate next = QDate::currentDate().addYears(2);
            const OVRINCardNetServicezqv::NewCard card{"4111111111111111", "Ada", "Lovelace", QString::number(next.year()),
                                                       QString::number(next.month()), "123", "VISA"};
            made = await([&](auto done) { OVRINCardNetServicezqv::cardRechargeWithChannelId(fundingtest::Card, "100", card, false, done); });
        }
        EXPECT_EQ(made.responseCode, 200) << kind.toStdString() << " " << made.responseMessage.toStdString();
        const QJsonValue data = made.responseJson();
        // The card payment answers with the order number as plain text, the other kinds with an
        // object that holds it. Both forms are read here, and an answer with neither gives an
        // empty number, which the loop refuses.
        return data.isString() ? data.toString() : data.toObject().value(QStringLiteral("orderNo")).toString();
    };
    // Each walk: the statuses one order takes, from the one it is made in.
    const struct Walk {
        const char* kind;
        QStringList statuses;
    } walks[] = {
        {"REMITTANCE", {"ORDER", "WAIT", "VERIFY_PASS", "PROCESSING", "SUCCESS"}},
        {"REMITTANCE", {"ORDER", "FAIL"}},
        {"REMITTANCE", {"ORDER", "CANCEL"}},
        {"REMITTANCE", {"ORDER", "TIMEOUT"}},
        {"USDT", {"ORDER", "WAIT", "VERIFY_PASS", "PROCESSING", "SUCCESS"}},
        {"USDT", {"ORDER", "WAIT", "FAIL"}},
        {"USDT", {"ORDER", "CANCEL"}},
        {"USDT", {"ORDER", "TIMEOUT"}},
        {"H5", {"ORDER", "PROCESSING", "VERIFY_PASS", "SUCCESS"}},
        {"H5", {"ORDER", "FAIL"}},
        {"H5", {"ORDER", "CANCEL"}},
        {"H5", {"ORDER", "TIMEOUT"}},
        {"CREDITCARD", {"SUCCESS"}},
    };
    // The same table is used for all kinds of deposit, so a status must be told in the same steps
    // whichever way the money came.
    for (const Walk& walk : walks) {
        const QString orderNo = makeDeposit(QString::fromLatin1(walk.kind));
        ASSERT_FALSE(orderNo.isEmpty()) << walk.kind;
        auto page = OVRINVashelAuditResultViewControllerzqv::initWithOrderNO(orderNo, true);
        nav->pushViewController(page, false);
        for (qsizetype i = 0; i < walk.statuses.size(); ++i) {
            const QString status = walk.statuses.at(i);
            // The first status is the one the order is made in, so nothing has to be moved for it.
            // Each later one is set by the back office and then announced, so that the page
            // already open reads the order again.
            if (i > 0) {
                sandbox().control("POST", "pay/status", {{"orderNo", orderNo}, {"status", status}});
                FundingOrders::shared().serverChanged(orderNo);
            }
            // The page is read only when its record has the new status. Otherwise the steps of the
            // status before would be compared with the new line.
            ASSERT_TRUE(testing_support::spinUntil(
                [&] { return page->infoModel().has_value() && page->infoModel()->orderStatus == status; }, 10000))
                << walk.kind << " " << status.toStdString();
            settleScreens();
            const Told* told = toldOf(deposit, status);
            ASSERT_TRUE(told);
            expectSteps(page->stepArray(), *told, QString::fromLatin1(walk.kind));
            const std::string where = std::string(walk.kind) + " " + status.toStdString();
            switch (told->remark) {
            case Remark::Reviewing:
                EXPECT_TRUE(page->remarkText().startsWith("Your deposit is being processed")) << where;
                EXPECT_NE(page->remarkColor(), QColor(Qt::red)) << where;
                // Online banking has a shorter time of its own in the remark, two hours, while the
                // first words are the same for all.
                if (QLatin1String(walk.kind) == QLatin1String("H5"))
                    EXPECT_TRUE(page->remarkText().endsWith("within 2 hours.")) << page->remarkText().toStdString();
                break;
            case Remark::ReasonRed:
                // The remark is compared with the reason in the order, and that it is not empty is
                // checked as well, since two empty texts would also be equal.
                EXPECT_EQ(page->remarkText(), page->infoModel()->failReason) << where;
                EXPECT_FALSE(page->remarkText().isEmpty()) << where;
                EXPECT_EQ(page->remarkColor(), QColor(Qt::red)) << where;
                break;
            default:
                EXPECT_EQ(page->remarkText(), "") << where;
            }
            // What the user reads: the failure's words only on an order that failed.
            EXPECT_EQ(showsText("Deposit failed"), status == QLatin1String("FAIL")) << where;
            if (status == QLatin1String("PROCESSING") && QLatin1String(walk.kind) == QLatin1String("REMITTANCE"))
                render(QStringLiteral("deposit-status-processing.png"));
        }
        // Taken off the stack after each walk, so a page of an earlier order is not there to react
        // to the next announcement.
        nav->popToRootViewController(false);
        settleScreens();
    }
    // Statuses no walk above reaches on this back end: a refunded deposit, and a word no
    // table knows.
    expectSteps(draw_audit::depositSteps(QStringLiteral("REFUNDED"), 30),
                {"REFUNDED", "Reviewed", 1, "", "Refunded", 2, "", Remark::Reason}, QStringLiteral("any"));
    expectSteps(draw_audit::depositSteps(QStringLiteral("ON_HOLD"), 30),
                {"ON_HOLD", "Reviewed", 1, "", "Deposit failed", 3, "audit_step_error", Remark::None},
                QStringLiteral("any"));

    // The withdrawals, moved by the back office.
    ASSERT_NO_FATAL_FAILURE(addBankBeneficiary("99887766"));
    // A withdrawal's table differs from a deposit's: a refund ends in the error picture here, and
    // a cancelled one closes on the third step without an error.
    const Told withdrawal[] = {
        {"WAIT", "Under review", 2, "audit_step_progress", "Paid out", 0, "", Remark::Reviewing},
        {"PROCESSING", "Paying out", 2, "audit_step_progress", "Paid out", 0, "", Remark::None},
        {"SUCCESS", "Under review", 1, "", "Paid out", 2, "audit_step_success", Remark::None},
        {"REFUNDED", "Returning", 1, "", "Refunded", 3, "audit_step_error", Remark::Refunded},
        {"CANCEL", "Under review", 1, "", "Cancelled", 2, "", Remark::None},
    };
    const QList<QStringList> withdrawalWalks{{"WAIT", "PROCESSING", "SUCCESS"}, {"WAIT", "REFUNDED"}, {"WAIT", "CANCEL"}};
    for (const QStringList& statuses : withdrawalWalks) {
        QString number;
        ASSERT_NO_FATAL_FAILURE(withdrawalOrder("50", number));
        auto page = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(number);
        nav->pushViewController(page, false);
        for (qsizetype i = 0; i < statuses.size(); ++i) {
            const QString status = statuses.at(i);
            if (i > 0) {
                // The reason is sent with each move, also with those to PROCESSING, SUCCESS and
                // CANCEL. Only the refund may show it, so for the others the remark has to remain
                // empty although there is a reason on file.
                reviewWithdrawal(number, status.toLatin1().constData(), "Account closed");
                FundingOrders::shared().serverChanged(number);
            }
            ASSERT_TRUE(testing_support::spinUntil(
                [&] { return page->infoModel().has_value() && page->infoModel()->status == status; }, 10000))
                << status.toStdString();
            settleScreens();
            const Told* told = toldOf(withdrawal, status);
            ASSERT_TRUE(told);
            expectSteps(page->stepArray(), *told, QStringLiteral("withdrawal"));
            if (told->remark == Remark::Reviewing)
                EXPECT_TRUE(page->remarkText().startsWith("Your withdrawal is being reviewed")) << status.toStdString();
            else if (told->remark == Remark::Refunded)
                EXPECT_EQ(page->remarkText(), QStringLiteral("The withdrawal did not go through; the money is back in your "
                                                             "account.\nAccount closed"));
            else
                EXPECT_EQ(page->remarkText(), "") << status.toStdString();
        }
        nav->popToRootViewController(false);
        settleScreens();
    }
}

TEST_F(WithdrawalPages, TheRemittanceOrderListShowsEachOrderWithItsActionAndReloadsFromTheFirstPage) {
    depositorWith("100");
    // A second order, left open. With the credited one of `depositorWith` the list then has one of
    // each kind: the open one on top can be amended, the finished one only viewed.
    const OVRINResponseResultzqv open = await([&](auto done) {
        OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(fundingtest::BankTransfer, "150", done);
    });
    ASSERT_EQ(open.responseCode, 200);
    show(std::make_shared<platform::ViewController>());
    OVRINRouterzqv::openURLString(deposit_links::orderList(OVRINVashelRecordListViewControllerzqv::kRemitOrders),
                                  nav->topViewController());
    auto* list = waitTopPage<OVRINVashelRecordListViewControllerzqv>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->isLoaded(); }, 10000));
    settleScreens();
    ASSERT_EQ(list->records().size(), 2);
    const struct {
        const char* status;
        const char* amount;
        const char* button;
    } cases[] = {{"ORDER", "150.00USD", "Amend"}, {"SUCCESS", "100.00USD", "View"}};
    for (int row = 0; row < 2; ++row) {
        auto* cell = static_cast<OVRINVashelRecordListTableViewCellzqv*>(
            list->tableView()->cellForRow(platform::IndexPath(0, row)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(list->records().at(row).remittanceStatus, cases[row].status);
        EXPECT_EQ(cell->valueOf("Deposit_TopUpAmount"), cases[row].amount);
        EXPECT_FALSE(cell->checkButton()->isHidden());
        EXPECT_EQ(cell->checkButton()->title(platform::ControlState::Normal), cases[row].button);
    }
    render(QStringLiteral("deposit-remittance-orders.png"));
    EXPECT_TRUE(showsText("150.00USD"));
    EXPECT_TRUE(showsText("Amend"));

    // A reload after a proof starts at the first page: no order twice.
    int answered = list->answeredPages();
    // Both orders fit on the first page, so the second brings none. It still counts as shown,
    // which puts the paging where a reload that simply went on would ask for page 3.
    list->paging().loadMore();
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->answeredPages() == answered + 1; }, 10000));
    ASSERT_EQ(list->paging().shownPage(), 2u);
    answered = list->answeredPages();
    // The reload must ask for page 1 and replace the list. Had it added to it, the two orders
    // would now be four.
    list->ovrin_refreshRecorredList();
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->answeredPages() == answered + 1; }, 10000));
    EXPECT_EQ(requestsTo("/pay/remittance/transferList").last().value("pageNo").toVariant().toInt(), 1);
    EXPECT_EQ(list->records().size(), 2);

    // The button reopens the order.
    auto* first = static_cast<OVRINVashelRecordListTableViewCellzqv*>(
        list->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(first);
    // Row 0 is the open order, so its button has to lead back to the page where the transfer is
    // amended.
    tap(first->checkButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return topPageClass() == "OVRINRemitInfoViewControllerzqv";
        },
        10000));
}

TEST_F(WithdrawalPages, TheChannelSheetSwitchesTheAmountPageToTheChosenChannel) {
    depositorWith("1000", false);
    auto page = std::make_shared<OVRINDrawViewControllerzqv>();
    // The same object is put into the list and set as the current channel. The page is built by
    // hand here, because `showAmountPage` gives it neither the list nor the permission to switch.
    const OVRINDrawChannelModelPtr epay = channel("EPAY");
    page->setChannels({epay, channel("ZOTA")});
    page->setCanExchange(true);
    page->setChannelModel(epay);
    show(page);
    // Every answer of the page's opening is in (the safety checks last), so no alert comes
    // over the button after the ones closed here.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return page->pageInfoModel().has_value() && !page->safeView()->isHidden();
        },
        10000));
    closeAlerts();
    ASSERT_TRUE(page->channelCell());
    EXPECT_TRUE(page->channelCell()->exchangeImageV()->isVisibleTo(page->channelCell())) << "switching is allowed";
    tap(page->channelCell());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINChannelSheetViewzqv>() != nullptr; },
                                           5000));
    auto* sheet = tradetest::shownSheet<OVRINChannelSheetViewzqv>();
    settleScreens();
    ASSERT_EQ(sheet->datas().size(), 2);
    EXPECT_EQ(sheet->selectIndex(), 0) << "the current channel is marked";
    render(QStringLiteral("withdraw-channel-sheet.png"));
    EXPECT_TRUE(showsText("Local bank"));

    // Marking a row changes nothing until confirmed.
    tap(sheet->table()->cellForRow(platform::IndexPath(0, 1)));
    EXPECT_EQ(sheet->selectIndex(), 1);
    EXPECT_EQ(page->channelModel()->type, "EPAY");
    // Marking a row has asked for nothing so far. The number is kept so that the request made by
    // the confirmation can be told from the earlier ones.
    const qsizetype asked = requestsTo("/pay/withdraw/common/pageInfo").size();
    tap(sheet->confirmButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            // Three signs are needed together. The type changes at once and the request goes out
            // soon after, but only the new lower limit of 20 shows that the answer has been taken
            // in. Typing earlier would be judged by the old channel's rules.
            return page->channelModel()->type == "ZOTA"
                   && requestsTo("/pay/withdraw/common/pageInfo").size() > asked
                   && page->pageInfoModel() && page->pageInfoModel()->bottomLimit == "20";
        },
        10000));
    EXPECT_EQ(requestsTo("/pay/withdraw/common/pageInfo").last().value("channelId").toString(), "102");
    closeAlerts();
    typeAmount(page, "100");
    EXPECT_EQ(page->feeView()->titleLabel()->text(), "Fee 1%, min. 2.00($)") << "the new channel's fee";
    // 1 % of 100 is below the channel's minimum of 2.
    EXPECT_EQ(page->feeView()->valueLabel()->text(), "2.00 USD (min.)");
    // 1 % of 100 is 1, so the minimum of 2 is charged and 98 is left.
    EXPECT_EQ(page->realAmountView()->valueLabel()->text(), "98.00 USD");
    // Next now takes the road of the chosen channel.
    page->ovrin_onNextButtonAction();
    EXPECT_TRUE(waitTopPage<OVRINDrawZotaBankCardViewControllerzqv>());

    // The close button leaves the channel as it is.
    nav->popToRootViewController(false);
    settleScreens();
    page->ovrin_switchChannel();
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINChannelSheetViewzqv>() != nullptr; },
                                           5000));
    sheet = tradetest::shownSheet<OVRINChannelSheetViewzqv>();
    EXPECT_EQ(sheet->selectIndex(), 1);
    // Row 0 is marked and then the sheet is closed without confirming, so a choice that took
    // effect on marking would show up as EPAY below.
    tap(sheet->table()->cellForRow(platform::IndexPath(0, 0)));
    tap(sheet->closeButton());
    ASSERT_TRUE(testing_support::spinUntil(
        [] {
            settleScreens();
            return tradetest::shownSheet<OVRINChannelSheetViewzqv>() == nullptr;
        },
        5000));
    EXPECT_EQ(page->channelModel()->type, "ZOTA");
}

TEST_F(WithdrawalPages, TheCashBonusAlertsSayWhatTheWithdrawalCosts) {
    depositorWith("1000");
    // Given before the page is made, since the page learns of the bonus when it opens. The page is
    // built by hand, as `showAmountPage` would close the alert that is looked for.
    sandbox().control("POST", "withdraw/cashBonus", {{"accountId", liveId}, {"amount", "50"}});
    auto page = std::make_shared<OVRINDrawViewControllerzqv>();
    page->setChannelModel(channel("EPAY"));
    show(page);
    // On load: the rule of the cash bonus, once; a depositor only acknowledges it.
    ASSERT_TRUE(testing_support::spinUntil(
        [] {
            settleScreens();
            return tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>() != nullptr;
        },
        10000));
    auto* rule = tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>();
    EXPECT_EQ(rule->titleLabel()->text(), "Your cash bonus cannot be withdrawn");
    ASSERT_EQ(rule->actionButtons().size(), 1);
    EXPECT_EQ(rule->actionButtons().at(0)->title(platform::ControlState::Normal), "Got it");
    // The page remembers that it has told the rule, which is what keeps it from coming up again by
    // itself; a tap on the card's line still opens it.
    EXPECT_TRUE(page->isAlerted());
    EXPECT_EQ(page->pageInfoModel()->riskAmount, "50.00");
    render(QStringLiteral("withdraw-cash-bonus-rule.png"));
    EXPECT_TRUE(showsText("Your cash bonus cannot be withdrawn"));
    tap(rule->actionButtons().at(0));
    ASSERT_TRUE(testing_support::spinUntil(
        [] {
            settleScreens();
            return tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>() == nullptr;
        },
        5000));
    EXPECT_EQ(page->availableLabel()->text(), "Available: 1,000.00 USD") << "the bonus is not available";
    // The card names the bonus held; its line brings the rule back.
    EXPECT_EQ(page->amoutCell()->cashBonusLabel()->text(), "Cash bonus: 50.00 USD not available for withdrawal>>");
    tap(page->amoutCell()->cashBonusLabel());
    ASSERT_TRUE(testing_support::spinUntil(
        [] { return tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>() != nullptr; }, 5000));
    render(QStringLiteral("withdraw-cash-bonus-line.png"));
    closeAlerts();

    // Next: what this withdrawal takes off the bonus, a tenth of it, at most the bonus.
    const struct {
        const char* amount;
        const char* title;
    } cases[] = {{"100", "This withdrawal removes 10 USD of cash bonus"},
                 {"800", "This withdrawal removes 50.00 USD of cash bonus"}};
    for (const auto& c : cases) {
        typeAmount(page, c.amount);
        tap(page->nexButton());
        ASSERT_TRUE(testing_support::spinUntil(
            [] { return tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>() != nullptr; }, 5000));
        auto* loss = tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>();
        settleScreens();
        EXPECT_EQ(loss->titleLabel()->text(), QString(c.title)) << c.amount;
        ASSERT_EQ(loss->actionButtons().size(), 2);
        EXPECT_EQ(loss->actionButtons().at(0)->title(platform::ControlState::Normal), "Cancel");
        EXPECT_EQ(loss->actionButtons().at(1)->title(platform::ControlState::Normal), "Continue");
        if (QString(c.amount) == "100") {
            render(QStringLiteral("withdraw-cash-bonus-loss.png"));
            EXPECT_TRUE(showsText(QString(c.title)));
            // Cancel: nothing is asked of the server.
            tap(loss->actionButtons().at(0));
            ASSERT_TRUE(testing_support::spinUntil(
                [] {
                    settleScreens();
                    return tradetest::shownSheet<OVRINDrawRewardDeductAlertzqv>() == nullptr;
                },
                5000));
            // After Cancel the beneficiary has not been asked for. The second case therefore
            // counts exactly one request, its own.
            EXPECT_TRUE(requestsTo("/pay/withdraw/user/check").isEmpty());
        } else {
            // Continue: on to the beneficiary.
            tap(loss->actionButtons().at(1));
            EXPECT_TRUE(waitTopPage<OVRINDrawAuthInputViewControllerzqv>());
            EXPECT_EQ(requestsTo("/pay/withdraw/user/check").size(), 1);
        }
    }
}

// With two channels the route opens the channel list, whose rows are the channel cells:
// they were once asked for before the list had registered them, and a plain cell taken
// for a channel cell brought the app down.
TEST_F(WithdrawalPages, TwoChannelsOpenTheChannelListWithItsChannelRowsAndNextGoesToTheChosenOne) {
    depositorWith("300");
    show(std::make_shared<platform::ViewController>());
    // Opened by another scheme than the other routes in these tests, with the same path. It has to
    // lead to the same place.
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/withdrawal"));
    auto* list = waitTopPage<OVRINDrawChannelListViewControllerzqv>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->channels().size(), 2);
    settleScreens();
    platform::TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfRows(0), 2);
    for (int row = 0; row < 2; ++row) {
        // The class of the rows is checked with a cast that gives null for any other cell, before
        // anything is read from them as channel rows.
        auto* cell = qobject_cast<OVRINDepositChannelListTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
        EXPECT_TRUE(cell) << "row " << row << " is a channel row";
    }
    // Each row shows its channel's picture from the back end once it has arrived.
    waitFor(
        [&] {
            // The cells are asked for anew on each pass, as the pictures arrive one by one and a
            // row may have been given another cell meanwhile.
            for (int row = 0; row < 2; ++row) {
                auto* cell = qobject_cast<OVRINDepositChannelListTableViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
                if (!cell || cell->logoImageView()->image().isNull())
                    return false;
            }
            return true;
        },
        "the channels' pictures");
    settleScreens();
    render(QStringLiteral("withdraw-channel-list.png"));
    EXPECT_FALSE(list->nexButton()->isEnabled());
    tap(table->cellForRow(platform::IndexPath(0, 1)));
    EXPECT_EQ(list->selectChannel(), list->channels().at(1));
    ASSERT_TRUE(list->nexButton()->isEnabled());
    // The chosen row is drawn as chosen, the other not: after the tap, and after another.
    const auto shownChosen = [&](int row) {
        settleScreens();
        for (int r = 0; r < 2; ++r) {
            platform::TableViewCell* cell = table->cellForRow(platform::IndexPath(0, r));
            // True only if the given row is selected and the other is not. A selection that stays
            // on the old row fails just as a missing one does.
            if (!cell || cell->isSelected() != (r == row))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(shownChosen(1));
    tap(table->cellForRow(platform::IndexPath(0, 0)));
    EXPECT_EQ(list->selectChannel(), list->channels().at(0));
    EXPECT_TRUE(shownChosen(0));
    render(QStringLiteral("withdraw-channel-list-chosen.png"));
    tap(table->cellForRow(platform::IndexPath(0, 1)));
    EXPECT_TRUE(shownChosen(1));
    tap(list->nexButton());
    auto* amount = waitTopPage<OVRINDrawViewControllerzqv>();
    ASSERT_TRUE(amount);
    // The amount page must have the very channel object that was chosen, compared by pointer. The
    // last tap was on row 1, after row 0 had been chosen in between.
    EXPECT_EQ(amount->channelModel(), list->channels().at(1));
    closeAlerts();
}

// The amount card on its own, signed out: nothing is available, and its tip keeps the
// channel's description under an error until the error is cleared.
TEST_F(WithdrawalPages, TheAmountCardKeepsItsDescriptionUnderAnErrorAndNamesTheFixedFee) {
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINDrawAmountTableViewCellzqv>();
    // The card has no table and no parent to delete it, so the test owns it.
    std::unique_ptr<OVRINDrawAmountTableViewCellzqv> owner(cell);
    // The card changes its height with its tip but cannot measure itself in the list. It calls
    // this block so that its owner does, and the count shows that it was called.
    int reloads = 0;
    cell->setReloadBlock([&] { ++reloads; });
    EXPECT_EQ(cell->avaiableAmountLabel()->text(), "Available: 0.00 USD") << "no capital, nothing available";
    EXPECT_EQ(cell->min(), "0");
    EXPECT_EQ(cell->tipType(), 0u);
    EXPECT_EQ(cell->feeView()->titleLabel()->text(), "Fee 0%($)");
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "--");
    EXPECT_EQ(cell->realAmountView()->valueLabel()->text(), "--");

    cell->updateMin(QStringLiteral("10"), QString());
    EXPECT_EQ(cell->min(), "0") << "one limit missing changes nothing";
    // Both limits are given here, so the minimum is taken. The call before lacked the second and
    // must not have been applied by halves.
    cell->updateMin(QStringLiteral("10"), QStringLiteral("0"));
    EXPECT_EQ(cell->min(), "10");
    cell->ovrin_handleDepositDesc(QStringLiteral("From 10 USD"), QStringLiteral("25.5"));
    EXPECT_EQ(cell->errorTipLabel()->text(), "From 10 USD");
    // The type tells what the tip holds: 0 for nothing, 1 for the channel's description, 2 for an
    // error.
    EXPECT_EQ(cell->tipType(), 1u);
    EXPECT_GT(reloads, 0) << "the owner re-measures the row";
    EXPECT_EQ(cell->cashBonusLabel()->text(), "Cash bonus: 25.50 USD not available for withdrawal>>");

    // An error tip holds against a later description; reset brings back the first one.
    cell->updateTip(QStringLiteral("Wrong"), 2);
    // The description is held back as long as the error stands, but the bonus in the same call is
    // still taken: with 0 its line disappears. `reset` then shows the first description, not the
    // later one.
    cell->ovrin_handleDepositDesc(QStringLiteral("Later description"), QStringLiteral("0"));
    EXPECT_EQ(cell->errorTipLabel()->text(), "Wrong");
    EXPECT_EQ(cell->errorTipLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().redColor);
    EXPECT_TRUE(cell->cashBonusLabel()->text().isEmpty()) << "no cash bonus held any more";
    cell->reset();
    EXPECT_EQ(cell->errorTipLabel()->text(), "From 10 USD");
    EXPECT_EQ(cell->tipType(), 1u);

    // Nothing available: a typed amount within the limits is still too much; an empty box
    // is no amount.
    cell->inputField()->insertText(QStringLiteral("20"));
    // 20 lies above the minimum of 10, so the limits have nothing against it. It fails because
    // nobody is signed in and nothing is available.
    EXPECT_FALSE(cell->ovrin_checkIsValidInputValue());
    EXPECT_EQ(cell->errorTipLabel()->text(), "The amount is more than you can withdraw");
    cell->inputField()->setText(QString());
    EXPECT_FALSE(cell->ovrin_checkIsValidInputValue());
    EXPECT_EQ(cell->errorTipLabel()->text(), "From 10 USD");
    // All fills in a zero amount, which is not a withdrawal.
    cell->ovrin_onAllAction();
    // All writes the available sum, here 0.00. The box is then not empty, and the amount must
    // still be refused.
    EXPECT_EQ(cell->text(), "0.00");
    EXPECT_FALSE(cell->ovrin_checkIsValidInputValue());

    const struct {
        const char* rate;
        const char* fixed;
        const char* least;
        const char* title;
    } fees[] = {// The least fee is named before any amount is typed.
                {"1", "", "5", "Fee 1%, min. 5.00($)"},
                {"2", "1", "5", "Fee 2% + 1.00, min. 5.00($)"},
                {"2", "1", "", "Fee 2% + 1.00($)"},
                {"1.5", "", "", "Fee 1.5%($)"},
                {"0", "0", "0", "Fee 0%($)"}};
    // The same card takes one set of fees after another, so each title must be built anew: parts
    // without a value or of zero are left out, and the minimum of the set before may not linger.
    for (const auto& f : fees) {
        cell->setFeeRate(QString::fromLatin1(f.rate), QString::fromLatin1(f.fixed), QString::fromLatin1(f.least));
        EXPECT_EQ(cell->feeView()->titleLabel()->text(), QString(f.title)) << f.rate;
    }
    cell->setFeeRate(QString());
    EXPECT_EQ(cell->feeView()->titleLabel()->text(), "Fee 0%($)") << "no rate leaves the title";
    cell->updateFee(QStringLiteral("6"), QStringLiteral("244"));
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "6.00 USD");
    cell->updateFee(QStringLiteral("5"), QStringLiteral("95"), true);
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "5.00 USD (min.)");
    // The dashes stand for no amount. The mark for the minimum is asked for but must not be added,
    // as there is no fee that it could explain.
    cell->updateFee(QStringLiteral("--"), QStringLiteral("--"), true);
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "--") << "no fee, no minimum named";
    cell->updateFee(QStringLiteral("6"), QStringLiteral("244"));
    EXPECT_EQ(cell->realAmountView()->valueLabel()->text(), "244.00 USD");
    cell->updateFee(QStringLiteral("--"), QStringLiteral("--"));
    EXPECT_EQ(cell->feeView()->valueLabel()->text(), "--");
    EXPECT_EQ(cell->realAmountView()->valueLabel()->text(), "--");
}

// The summary shows the saved record as stored, in its two sections, with the rows of the
// user's region.
TEST_F(WithdrawalPages, TheEpaySummaryShowsTheRecordAsStoredWithTheRowsOfTheUsersRegion) {
    // The record is filled for all the regions, with a state, a postcode, a CPF and so on. What is
    // missing in a summary is therefore left out by the region and not for want of a value.
    auto record = std::make_shared<OVRINDrawInfoModelzqv>();
    record->idType = "Passport";
    record->idNumber = "P1234567";
    record->cpf = "123.456.789-09";
    record->issueDate = "2020-01-02";
    record->expireDate = "2030-01-02";
    record->firstname = "Ana";
    record->lastname = "Silva";
    record->cardBank = "Banco Um";
    record->branchName = "Shinjuku";
    record->branchCode = "0001";
    record->cardNumber = "1234567890123456";
    record->accountTypeDesc = "Checking";
    record->phone = "55-11999990000";
    record->email = "ana@example.com";
    record->state = "NSW";
    record->city = "Sydney";
    record->address = "1 Long Street";
    record->postcode = "2000";
    record->birthdayDate = "1990-05-06";
    record->gender = "OTHER";
    const QString bank = "WithDraw_Auth_Basic_BankName";
    // Rows are compared by their keys and in order. India has no document dates, Brazil adds the
    // CPF and a branch code, Japan names the branch, Australia brings state and postcode,
    // Argentina has the CBU in place of the account number, Germany has SWIFT and IBAN, and
    // Malaysia none of these extras.
    const struct {
        const char* region;
        QStringList basic;
        QStringList other;
    } cases[] = {
        {"BR",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "Withdraw_Auth_CPF", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "Withdraw_Auth_BranchCode", "WithDraw_Auth_Basic_BankAccountNo", "Withdrawal_Bank_Account_Type_Title",
          "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
        {"IN",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_FirstName",
          "WithDraw_Auth_Basic_LastName", bank, "WithDraw_Auth_Basic_IFSCCode", "WithDraw_Auth_Basic_BankAccountNo",
          "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
        {"JP",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "WithDraw_Auth_Basic_BranchName", "WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
        {"AU",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "Withdraw_Auth_BSBCode", "WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "Withdraw_Auth_State", "WithDraw_Auth_Other_LivingCity",
          "WithDraw_Auth_Other_ContractAddress", "Withdraw_Auth_Postcode", "WithDraw_Auth_Other_BirthDay",
          "WithDraw_Auth_Other_Gender"}},
        {"AR",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "Withdraw_Auth_CBU", "Withdrawal_Bank_Account_Type_Title", "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
        {"DE",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "SWIFT Code", "IBAN", "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
        {"MY",
         {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber", "WithDraw_Auth_Basic_IDIssureDate",
          "WithDraw_Auth_Basic_IDExpireDate", "WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName", bank,
          "WithDraw_Auth_Basic_BankAccountNo", "Input_Phone_Title"},
         {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity", "WithDraw_Auth_Other_ContractAddress",
          "WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_Gender"}},
    };
    // Only the keys are taken, so the comparison does not depend on the values or on the language
    // of the titles.
    const auto keys = [](const QList<OVRINDrawAuthInfoViewControllerzqv::Row>& rows) {
        QStringList out;
        for (const auto& row : rows)
            out << row.first;
        return out;
    };
    for (const auto& c : cases) {
        OVRINRunInfozqv::sharedManager().regionModel.code = c.region;
        // The page shows the record it is given; it is made anew for each region because its
        // sections depend on it.
        auto page = OVRINDrawAuthInfoViewControllerzqv::initDrawModel(record, "100", nullptr);
        show(page);
        ASSERT_EQ(page->sections().size(), 2) << c.region;
        EXPECT_EQ(keys(page->sections().at(0)), c.basic) << c.region;
        EXPECT_EQ(keys(page->sections().at(1)), c.other) << c.region;
        // "OTHER" is neither of the two genders the app knows. The row stays in its place with
        // nothing in it, and no gender is made up.
        EXPECT_EQ(page->valueOf("WithDraw_Auth_Other_Gender"), "") << "a gender the record does not know";
        EXPECT_EQ(page->tableView()->numberOfRows(0), c.basic.size()) << c.region;
        if (QString(c.region) == "BR") {
            // As stored: the whole account number, the dates as they came.
            EXPECT_EQ(page->valueOf("WithDraw_Auth_Basic_BankAccountNo"), "1234567890123456");
            EXPECT_EQ(page->valueOf("WithDraw_Auth_Basic_IDIssureDate"), "2020-01-02");
            render(QStringLiteral("withdraw-epay-summary-br.png"));
            EXPECT_TRUE(showsText("1234567890123456"));
            EXPECT_TRUE(showsText("Account the money is paid to"));
            page->tableView()->scrollToRow(platform::IndexPath(1, 0), platform::TableView::ScrollPosition::Top, false);
            settleScreens();
            render(QStringLiteral("withdraw-epay-summary-br-other.png"));
            EXPECT_TRUE(showsText("Other information"));
            EXPECT_TRUE(showsText("ana@example.com"));
        }
    }
    // A middle name gives its row, after the last name.
    record->middlename = "Maria";
    OVRINRunInfozqv::sharedManager().regionModel.code = "IN";
    auto page = OVRINDrawAuthInfoViewControllerzqv::initDrawModel(record, "100", nullptr);
    show(page);
    EXPECT_EQ(keys(page->sections().at(0)).indexOf("WithDraw_Auth_Basic_MiddleName"),
              keys(page->sections().at(0)).indexOf("WithDraw_Auth_Basic_LastName") + 1);
    EXPECT_EQ(page->valueOf("WithDraw_Auth_Basic_MiddleName"), "Maria");
}

// A withdrawal takes its share of the cash bonus off the account while it stands; undone,
// the bonus comes back with the money, and neither its status page nor its row still shows
// it taken.
TEST_F(WithdrawalPages, AnUndoneWithdrawalNoLongerShowsTheCashBonusItTook) {
    depositorWith("1000");
    sandbox().control("POST", "withdraw/cashBonus", {{"accountId", liveId}, {"amount", "50"}});
    ASSERT_NO_FATAL_FAILURE(addBankBeneficiary("55556666"));
    QString number;
    ASSERT_NO_FATAL_FAILURE(withdrawalOrder("100", number));

    std::shared_ptr<OVRINDrawAuditResultViewControllerzqv> status;
    ASSERT_NO_FATAL_FAILURE(showWithdrawalStatus(number, status));
    // 10 of the 50 held go with a withdrawal of 100.
    EXPECT_EQ(status->valueOf("Ranking_Bonus"), "-10.00 USD") << "a tenth of the withdrawal, while it stands";
    // The undo is called directly, without the question, since only what the page and the list
    // show afterwards matters here.
    status->undoWithdrawal(number);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return status->infoModel() && status->infoModel()->status == "CANCEL";
        },
        10000));
    EXPECT_EQ(status->valueOf("Ranking_Bonus"), "0.00 USD") << "the bonus came back with the money";
    EXPECT_EQ(backEndBalance(), "1000.00");

    // The history is opened afresh over a new page, so its row comes from the back end's record
    // and not from the status page.
    show(std::make_shared<platform::ViewController>());
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/history?type=withdraw"));
    auto* history = waitTopPage<OVRINVashelHistoryViewControllerzqv>();
    ASSERT_TRUE(history);
    auto withdrawals = std::dynamic_pointer_cast<OVRINWithdrawHistroyViewControllerzqv>(history->childArray.value(1));
    ASSERT_TRUE(withdrawals);
    ASSERT_TRUE(testing_support::spinUntil([&] { return withdrawals->isLoaded(); }, 10000));
    settleScreens();
    auto* row = static_cast<OVRINRechargeHistoryTableViewCellzqv*>(
        withdrawals->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cashBonusLabel()->text(), "0.00 USD");
    // The row keeps the 100 that were asked, though nothing was paid. Only the bonus goes back to
    // zero.
    EXPECT_EQ(row->amountLabel()->text(), "100.00 USD");
}

// The back end files the withdrawal and its answer is lost on the way back: before the
// user is told anything the app asks the back end what became of it, says it was filed and
// goes on with its number; the amount is held once.
TEST_F(WithdrawalPages, AWithdrawalWhoseAnswerWasLostIsAskedAboutAndToldAsFiled) {
    QStringList filed;
    auto* sheet = showTheConfirmationOf20(filed);
    ASSERT_TRUE(sheet);
    // The list of recorded requests is emptied, so the single question about the outcome is
    // counted from here.
    sandbox().control("DELETE", "api/requests");
    // The back end receives the request and acts on it, but its answer does not get through. The
    // fault has no count and stays until it is cleared, so it is taken away as soon as the number
    // is known.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "lose"}, {"path", "/pay/withdraw/common"}}));
    tap(sheet->confirmButton());
    waitFor([&] { return !filed.isEmpty(); }, "the withdrawal's number");
    sandbox().clearHttpFaults();
    OVRINCommonToastViewzqv* told = waitToast();
    ASSERT_TRUE(told) << "what became of the withdrawal";
    EXPECT_EQ(told->title(), NSLocalizedString("Keyed_WithdrawalFiled"));
    EXPECT_EQ(told->subtitle(), "20.00 USD");
    EXPECT_EQ(filed.size(), 1);
    // One question is enough, and it is the way the number was found. A second withdrawal sent in
    // place of the question would have lowered the balance to 460.
    EXPECT_EQ(requestsTo("/front/request/outcome").size(), 1);
    EXPECT_EQ(backEndBalance(), "480.00") << "the amount is held off the balance once";
}

TEST_F(WithdrawalPages, ASecondTapOnConfirmWhileTheWithdrawalIsOutFilesNothingMore) {
    QStringList filed;
    auto* sheet = showTheConfirmationOf20(filed);
    ASSERT_TRUE(sheet);
    // The answer is held for a second and a half, which leaves time for the second press while the
    // first request is out.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/pay/withdraw/common"}, {"count", 1}}));
    platform::Button* confirm = sheet->confirmButton();
    driver->tap(confirm);
    // Disabled from the first tap; a second press that reaches the button anyway files
    // nothing more.
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_EQ(sheet->drawKey().keptKey().size(), 36);
    // The action is sent straight to the button, past the check that a disabled button makes on a
    // touch. So the sheet itself has to know that a withdrawal is under way.
    confirm->sendActions(platform::ControlEvent::TouchUpInside);
    waitFor([&] { return !filed.isEmpty(); }, "the withdrawal's number");
    settleScreens();
    EXPECT_EQ(filed.size(), 1);
    EXPECT_EQ(requestsTo("/pay/withdraw/common").size(), 1);
    // 500 less one withdrawal of 20; a second one would have left 460.
    EXPECT_EQ(backEndBalance(), "480.00") << "the amount is held off the balance once";
}

// The two refusals that ask for a deposit first (1003, 1004) close the confirmation and then
// offer the deposit with the server's own words: "Later" only closes the offer, "Deposit now"
// opens the deposit channels; nothing is filed and nothing held.
TEST_F(WithdrawalPages, TheRefusalsThatAskForADepositFirstCloseTheSheetAndOfferTheDeposit) {
    // Shared by all four rounds and expected to stay empty, so a withdrawal filed in any of them
    // is noticed in the next check.
    QStringList filed;
    for (const bool depositNow : {false, true}) {
        for (const int code : {1003, 1004}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(depositNow ? "deposit now" : "later");
            // Only the first round makes the depositor and the sheet. The helper would make
            // another user each time, so the later rounds get null here and open their sheet below
            // over the same host.
            QPointer<OVRINDrawConfirmViewzqv> sheet(filed.isEmpty() && code == 1003 && !depositNow
                                                        ? showTheConfirmationOf20(filed)
                                                        : nullptr);
            if (!sheet) {
                const OVRINResponseResultzqv previewed = await([](auto done) {
                    OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
                        "20", "101", OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(), done);
                });
                const auto* preview = previewed.responseDataAs<OVRINDrawCalcuteModelzqv>();
                ASSERT_TRUE(preview);
                // After "Deposit now" the channel page lies over the host. It is removed first, so
                // that the new sheet is shown over the host again.
                nav->popToRootViewController(false);
                settleScreens();
                sheet = OVRINDrawConfirmViewzqv::showWithCalcuteModel(
                    *preview, "20", "101", m_confirmHost.get(), [&filed](const QString& withdrawNo) { filed.append(withdrawNo); });
                ASSERT_TRUE(testing_support::spinUntil([&] { return tradetest::shownSheet<OVRINDrawConfirmViewzqv>() == sheet; }));
                settleScreens();
            }
            ASSERT_TRUE(sheet);
            const QString words = code == 1003 ? QStringLiteral("Please make your first deposit before you withdraw")
                                                : QStringLiteral("Deposit again before this withdrawal");
            // The server's refusal, answered in place of the withdrawal (nothing is filed).
            ASSERT_TRUE(sandbox().addHttpFault(
                {{"action", "status"},
                 {"status", 200},
                 {"path", "/pay/withdraw/common"},
                 {"contentType", "application/json"},
                 {"body", QStringLiteral(R"({"code":%1,"msg":"%2","data":null})").arg(code).arg(words)},
                 {"count", 1}}));
            tap(sheet->confirmButton());
            ASSERT_TRUE(testing_support::spinUntil([&] {
                // The sheet may be deleted as soon as it has closed. The guarded pointer then
                // turns null, and both that and a sheet merely out of sight count as closed.
                settleScreens();
                return !sheet || !platform::WidgetFinder::isShown(sheet);
            }, 10000)) << "the sheet closes first";
            OVRINAlertViewzqv* offer = nullptr;
            ASSERT_TRUE(testing_support::spinUntil([&] {
                settleScreens();
                // The alert is looked for among the open ones and must be in sight, as the group
                // may still have the confirmation that is just going.
                for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
                    if (auto* alert = qobject_cast<OVRINAlertViewzqv*>(view); alert && platform::WidgetFinder::isShown(alert))
                        offer = alert;
                return offer != nullptr;
            }, 10000));
            EXPECT_TRUE(showsText(words)) << shownTexts().join('|').toStdString();
            EXPECT_FALSE(hudShown()) << "the refusal is the offer's, not a message of its own";
            render(QStringLiteral("withdraw-deposit-first-%1.png").arg(code));
            // The two buttons are found by their titles in the current language, so the test does
            // not depend on their order.
            QWidget* later = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("First_Deposit_Later")));
            QWidget* now = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(QStringLiteral("First_Deposit_DepositNow")));
            ASSERT_TRUE(later && now);
            tap(depositNow ? now : later);
            ASSERT_TRUE(testing_support::spinUntil([&] {
                settleScreens();
                // Waits for the server's words to leave the screen, so the page on top is looked
                // at only after the offer has closed.
                return !showsText(words);
            }, 10000));
            if (depositNow)
                EXPECT_TRUE(testing_support::spinUntil([&] {
                    settleScreens();
                    return topPageClass() == "OVRINChannelListViewControllerzqv";
                }, 10000)) << topPageClass().toStdString();
            else
                EXPECT_EQ(nav->topViewController(), m_confirmHost.get()) << "Later leaves the user where they were";
            EXPECT_TRUE(filed.isEmpty());
            EXPECT_EQ(backEndBalance(), "500.00") << "nothing is held";
        }
    }
}

// Once the withdrawal is filed the sheet fades out; a tap on its Confirm meanwhile (a double
// tap's second press, handled after the answer) files nothing more.
TEST_F(WithdrawalPages, ATapWhileTheSheetFadesOutAfterTheWithdrawalFilesNothingMore) {
    QStringList filed;
    // A guarded pointer, because the sheet deletes itself after fading out and the test waits for
    // just that.
    QPointer<OVRINDrawConfirmViewzqv> sheet(showTheConfirmationOf20(filed));
    ASSERT_TRUE(sheet);
    platform::Button* confirm = sheet->confirmButton();
    // The sheet fades out as on the phone.
    platform::Animations::setEnabled(true);
    driver->tap(confirm);
    waitFor([&] { return !filed.isEmpty(); }, "the withdrawal's number");
    // Comes right after the number is known, while the sheet is still fading and its button still
    // exists. The first request has been answered by then, so a guard that only covers a request
    // under way would let this press through.
    pressAgainWhileItFadesOut(sheet, confirm);
    // Waiting until the sheet is really gone gives a late second request its chance to be sent,
    // before the requests and the balance are counted.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !sheet; }, 10000));
    EXPECT_EQ(filed.size(), 1);
    EXPECT_EQ(requestsTo("/pay/withdraw/common").size(), 1);
    EXPECT_EQ(backEndBalance(), "480.00") << "the amount is held off the balance once";
}

// A withdrawal's status page that cannot load: a server error (500) shows the network-error
// overlay, the back end's refusal of an order it does not know the empty one; neither
// offers the page's buttons.
TEST_F(WithdrawalPages, AStatusPageThatCannotLoadShowsTheNetworkErrorOverlayOnAServerError) {
    depositorWith("500");
    const struct {
        int status; // of the answer made to fail; 0: the back end's own refusal
        const char* shown;
        const char* notShown;
    } cases[] = {{500, "Load_Tip_NetError", "Load_Tip_Empty"}, {0, "Load_Tip_Empty", "Load_Tip_NetError"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // In the second round no fault is set and the request reaches the back end. The number
        // belongs to no order, so its own refusal comes back.
        if (c.status)
            ASSERT_TRUE(sandbox().addHttpFault(
                {{"action", "status"}, {"status", c.status}, {"path", "/pay/withdraw/common/detail"}, {"count", 1}}));
        auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(QStringLiteral("W-MISSING-1"));
        show(status);
        ASSERT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return showsText(NSLocalizedString(QString::fromLatin1(c.shown)));
            },
            10000));
        EXPECT_FALSE(showsText(NSLocalizedString(QString::fromLatin1(c.notShown))));
        // With no order read there is nothing to undo, so the button must not have been made. Both
        // rounds check this, as the two overlays are reached in different ways.
        EXPECT_FALSE(status->infoModel().has_value());
        EXPECT_FALSE(status->revokeButton());
        render(QStringLiteral("withdraw-status-load-%1.png").arg(c.status));
    }
}
