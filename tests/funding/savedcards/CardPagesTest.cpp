// The card deposit against the local back end, driven offscreen: a new card typed on the
// card form and paid with (and saved), a saved card picked and paid with, and a saved card
// opened and deleted; each payment credits the live account once and ends on the deposit
// status page in place of the page it came from.

#include "funding/screens/savedcards/OVRINCardAddTableViewCellzqv.h"
#include "funding/screens/savedcards/OVRINCardAddViewControllerzqv.h"
#include "funding/screens/savedcards/OVRINCardIssureSelectViewzqv.h"
#include "funding/screens/savedcards/OVRINCardListTableViewCellzqv.h"
#include "funding/screens/savedcards/OVRINCardListViewControllerzqv.h"
#include "funding/screens/savedcards/OVRINCardRechargeConfirmViewzqv.h"
#include "funding/screens/savedcards/OVRINCardRegistration.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/screens/usdt/OVRINUSDTRegistration.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

#include <QDate>
#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include "platform/core/ModelJson.h"

namespace {

const char kNumber[] = "4111111111111111";

class CardPages : public fundingtest::FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        // The real pages in place of the stand-ins.
        ovrin_registerCardClasses();
        ovrin_registerOfflineDepositClasses();
        signInDepositor();
        root = show(std::make_shared<fundingtest::HistoryPageStandIn>());
    }
    static OVRINChannelModelzqv cardChannel() {
        OVRINChannelModelzqv channel;
        channel.channelId = fundingtest::Card;
        channel.name = QStringLiteral("Visa / Mastercard");
        channel.type = QStringLiteral("CREDITCARD");
        channel.openType = QStringLiteral("CREDITCARD");
        channel.commission = QStringLiteral("2.5");
        return channel;
    }
    static OVRINChannelRateModelzqv usdRate() {
        OVRINChannelRateModelzqv rate;
        rate.currency = QStringLiteral("USD");
        rate.rate = QStringLiteral("1");
        rate.digits = 2;
        return rate;
    }
    void openCardDeposit(const QString& amount) {
        OVRINRouterzqv::openURLString(deposit_links::cardDeposit(cardChannel(), amount), root.get());
    }
    // A card deposit of the amount, up to the saved-card list showing the user's one card
    // (none when the list did not come up or never showed it).
    OVRINCardListViewControllerzqv* openTheListOfTheSavedCard(const QString& amount) {
        openCardDeposit(amount);
        auto* list = waitTopPage<OVRINCardListViewControllerzqv>();
        if (!list)
            return nullptr;
        const bool shown = testing_support::spinUntil(
            [&] {
                settleScreens();
                return list->cards().size() == 1;
            },
            10000);
        EXPECT_TRUE(shown) << "the saved card is not on the list";
        return shown ? list : nullptr;
    }
    void typeInto(OVRINTextFieldAnimationViewzqv* field, const QString& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->textField()->becomeFirstResponder());
        driver->type(field->textField(), text);
        settleScreens();
    }
    template <class Sheet>
    Sheet* waitSheet() {
        Sheet* found = nullptr;
        testing_support::spinUntil(
            [&] {
                settleScreens();
                return (found = tradetest::shownSheet<Sheet>()) != nullptr;
            },
            10000);
        return found;
    }
    void addCardOnServer() {
        const QDate next = QDate::currentDate().addYears(1);
        const OVRINResponseResultzqv added = await([next](auto done) {
            OVRINCardNetServicezqv::addCard({kNumber, "Ada", "Lovelace", QString::number(next.year()),
                                             QString::number(next.month()), "123", "VISA"},
                                            done);
        });
        ASSERT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
    }

    std::shared_ptr<fundingtest::HistoryPageStandIn> root;
};

} // namespace

TEST_F(CardPages, ANewCardIsTypedPaidWithAndSavedAndTheStatusPageTakesTheFormsPlace) {
    const QString before = backEndBalance();
    openCardDeposit(QStringLiteral("100"));
    // No saved card: the form for a new card opens by itself.
    auto* form = waitTopPage<OVRINCardAddViewControllerzqv>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->type(), OVRINCardAddViewControllerzqv::Mode::Pay);
    ASSERT_TRUE(form->checkBoxButton());
    EXPECT_TRUE(form->checkBoxButton()->isSelected());
    OVRINCardAddTableViewCellzqv* row = form->cell();
    ASSERT_TRUE(row);

    // Submitting an empty form sends nothing, and marks every field left empty with its
    // red line, in sight under the field.
    tap(form->submitButton());
    EXPECT_FALSE(tradetest::shownSheet<OVRINCardRechargeConfirmViewzqv>());
    for (OVRINTextFieldAnimationViewzqv* field : {row->firstNameView(), row->lastNameView(), row->cardNumView(),
                                                  row->cardIssuerView(), row->expireTimeView(), row->cvv2View()}) {
        EXPECT_EQ(field->bottomLineView()->backgroundColor(), QColor(Qt::red)) << field->placeHolder().toStdString();
        EXPECT_GE(field->bottomLineView()->height(), 1) << field->placeHolder().toStdString();
        EXPECT_TRUE(platform::WidgetFinder::isShown(field->bottomLineView())) << field->placeHolder().toStdString();
    }
    render(QStringLiteral("card_form_empty_submit.png"));

    typeInto(row->firstNameView(), QStringLiteral("Ada"));
    typeInto(row->lastNameView(), QStringLiteral("Lovelace"));
    typeInto(row->cardNumView(), QString::fromLatin1(kNumber));
    tap(row->cardIssuerView());
    auto* issuers = waitSheet<OVRINCardIssureSelectViewzqv>();
    ASSERT_TRUE(issuers);
    tap(issuers->confirmButton());
    EXPECT_EQ(row->cardIssuerView()->textField()->text(), "Visa");
    ASSERT_TRUE(form->selectCardIssureModel());
    EXPECT_EQ(form->selectCardIssureModel()->name, "VISA");
    tap(row->expireTimeView());
    auto* picker = waitSheet<DatePickerSheet>();
    ASSERT_TRUE(picker);
    tap(picker->findChild<platform::Button*>(QStringLiteral("pickerConfirm")));
    EXPECT_EQ(row->expireTimeView()->textField()->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM")));
    // The security code takes 4 characters at most, shown masked.
    EXPECT_TRUE(row->cvv2View()->textField()->isSecureTextEntry());
    typeInto(row->cvv2View(), QStringLiteral("12345"));
    EXPECT_EQ(row->cvv2View()->textField()->text(), "1234");
    EXPECT_TRUE(row->cvv2View()->textField()->isSecureTextEntry());
    render(QStringLiteral("card_form.png"));
    EXPECT_TRUE(showsText(QStringLiteral("Ada")));
    EXPECT_TRUE(showsText(QStringLiteral("Visa")));

    tap(form->submitButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->amountText(), "100.00 USD");
    EXPECT_EQ(sheet->feeText(), "2.50USD");
    EXPECT_EQ(sheet->totalText(), "102.50USD");
    EXPECT_FALSE(sheet->isRateRowShown()); // a US-dollar channel shows no conversion
    render(QStringLiteral("card_confirm.png"));
    tap(sheet->confirmButton());

    auto* status = waitTopPage<fundingtest::StatusPageStandIn>();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->orderNO.startsWith(QStringLiteral("DP")));
    const auto stack = nav->viewControllers();
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack.at(0), root);
    EXPECT_TRUE(dynamic_cast<OVRINCardListViewControllerzqv*>(stack.at(1).get()));
    EXPECT_EQ(stack.at(2).get(), status);
    EXPECT_TRUE(testing_support::spinUntil([&] { return backEndBalance() != before; }, 10000));
    // Credited once, and the card saved masked, without its code.
    int credited = 0;
    for (const QJsonValue& order : backEndOrders())
        credited += order.toObject().value(QStringLiteral("status")).toString() == QLatin1String("SUCCESS");
    EXPECT_EQ(credited, 1);
    // The card's texts, without its numbers (its id, owner and time), which may hold any digits.
    QJsonArray cards = sandbox().control("GET", QStringLiteral("pay/cards?userId=") + userId).toArray();
    for (QJsonValueRef card : cards) {
        QJsonObject texts = card.toObject();
        for (const char* number : {"id", "userId", "createTime"})
            texts.remove(QLatin1String(number));
        card = texts;
    }
    const QByteArray kept = QJsonDocument(cards).toJson();
    EXPECT_TRUE(kept.contains("4111 11** **** 1111"));
    EXPECT_FALSE(kept.contains(kNumber));
    EXPECT_FALSE(kept.contains("1234"));
}

TEST_F(CardPages, ASavedCardIsShownMaskedPickedAndPaidWith) {
    addCardOnServer();
    const QString before = backEndBalance();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("200"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isSelect());
    EXPECT_EQ(list->tableView()->indexPathForSelectedRow(), platform::IndexPath(0, 0));
    auto* row = qobject_cast<OVRINCardListTableViewCellzqv*>(list->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->numberLabel()->text(), "4111 11** **** 1111");
    EXPECT_EQ(row->nameLabel()->text(), "VISA");
    render(QStringLiteral("saved_cards.png"));
    // The card spans the row less its sides, with the whole number inside it.
    EXPECT_EQ(row->bgView->width(), row->width() - 30);
    EXPECT_LE(row->numberLabel()->geometry().left() + row->numberLabel()->sizeHint().width(), row->bgView->width());
    EXPECT_TRUE(showsText(QStringLiteral("4111 11** **** 1111")));

    tap(list->confirmButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->totalText(), "205.00USD");
    tap(sheet->confirmButton());
    auto* status = waitTopPage<fundingtest::StatusPageStandIn>();
    ASSERT_TRUE(status);
    // The status page sits where the saved-card page was.
    const auto stack = nav->viewControllers();
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack.at(0), root);
    EXPECT_EQ(stack.at(1).get(), status);
    EXPECT_TRUE(testing_support::spinUntil([&] { return backEndBalance() != before; }, 10000));
}

TEST_F(CardPages, TheConfirmationShowsTheServersFeeWhateverTheLinkCarries) {
    addCardOnServer();
    // The server charges 4 % on the card channel; a link claims no commission and a rate.
    sandbox().control("POST", "pay/channel", {{"id", fundingtest::Card}, {"commission", "4"}});
    OVRINChannelModelzqv claimed = cardChannel();
    claimed.commission = QStringLiteral("0");
    OVRINChannelRateModelzqv claimedRate = usdRate();
    claimedRate.currency = QStringLiteral("EUR");
    claimedRate.rate = QStringLiteral("0.5");
    const QString link = deposit_links::cardDeposit(claimed, QStringLiteral("200")) + QStringLiteral("&channel=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(platform::modelToJsonText(claimed)))
                         + QStringLiteral("&rate=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(platform::modelToJsonText(claimedRate)))
                         + QStringLiteral("&commission=0");
    OVRINRouterzqv::openURLString(link, root.get());
    auto* list = waitTopPage<OVRINCardListViewControllerzqv>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return list->hasTerms() && list->cards().size() == 1;
        },
        10000));
    EXPECT_EQ(list->channel.commission, "4");
    tap(list->confirmButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->feeText(), "8.00USD");
    EXPECT_EQ(sheet->totalText(), "208.00USD");
    EXPECT_FALSE(sheet->isRateRowShown());
    render(QStringLiteral("card_confirm_server_fee.png"));
    EXPECT_TRUE(showsText(QStringLiteral("208.00USD")));
    sandbox().control("POST", "pay/channel", {{"id", fundingtest::Card}, {"commission", "2.5"}});
}

TEST_F(CardPages, ASavedCardOpensReadOnlyAndIsDeleted) {
    addCardOnServer();
    auto manage = std::make_shared<OVRINCardListViewControllerzqv>();
    nav->pushViewController(manage, false);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return manage->cards().size() == 1;
        },
        10000));
    EXPECT_FALSE(manage->isSelect());
    EXPECT_FALSE(manage->confirmButton());
    tap(manage->tableView()->cellForRow(platform::IndexPath(0, 0)));
    auto* shown = waitTopPage<OVRINCardAddViewControllerzqv>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type(), OVRINCardAddViewControllerzqv::Mode::Show);
    settleScreens();
    ASSERT_TRUE(shown->cell());
    EXPECT_EQ(shown->cell()->cardNumView()->textField()->text(), "4111 11** **** 1111");
    EXPECT_TRUE(shown->cell()->cvv2View()->isHidden());
    tap(shown->submitButton());
    QWidget* remove = nullptr;
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return (remove = finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString("Btn_Delete"))) !=
                   nullptr;
        },
        10000));
    tap(remove);
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return topPage<OVRINCardListViewControllerzqv>() && manage->cards().isEmpty();
        },
        15000));
    EXPECT_TRUE(sandbox().control("GET", QStringLiteral("pay/cards?userId=") + userId).toArray().isEmpty());
}

TEST_F(CardPages, ARefusedPaymentTellsTheServersMessageAndATapWhileItIsOutSendsNothing) {
    // A depositor without a live account: the back end refuses the card payment.
    const QString depositor = userId;
    signInNewUser(AccountKind::Email, newEmail());
    ASSERT_TRUE(testing_support::spinUntil([&] { return session().user() && session().user()->userId != depositor; }));
    userId = session().user()->userId;
    syncManager();
    ASSERT_FALSE(manager().liveAccount());
    addCardOnServer();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("100"));
    ASSERT_TRUE(list);
    tap(list->confirmButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    QPointer<OVRINCardRechargeConfirmViewzqv> kept(sheet);
    const auto payments = [] {
        int sent = 0;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            sent += request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/pay/creditcard/pay");
        return sent;
    };
    sandbox().control("DELETE", "api/requests");
    // The answer takes a while; the finger taps Confirm again meanwhile, on every spot of the
    // button, as an impatient user does.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/pay/creditcard/pay"}, {"count", 1}}));
    const QPointF spot = sheet->confirmButton()->mapTo(window.get(), sheet->confirmButton()->rect().center());
    driver->tap(spot);
    driver->tap(spot);
    settleScreens();
    driver->tap(spot);
    const QString refusal = QStringLiteral("Open a live account before you deposit");
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return showsText(refusal);
        },
        10000))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    render(QStringLiteral("card_confirm_refused.png"));
    // The sheet stays with its figures; the payment went out once.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(showsText(QStringLiteral("102.50USD")));
    EXPECT_EQ(payments(), 1);
    EXPECT_TRUE(backEndOrders().isEmpty());
}

TEST_F(CardPages, ASecondTapOnConfirmWhileTheChargeIsOutChargesNothingMore) {
    addCardOnServer();
    const QString before = backEndBalance();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("50"));
    ASSERT_TRUE(list);
    tap(list->confirmButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"delayMs", 1500}, {"path", "/pay/creditcard/pay"}, {"count", 1}}));
    platform::Button* confirm = sheet->confirmButton();
    driver->tap(confirm);
    // Disabled from the first tap; a second press that reaches the button anyway (a tap
    // landing before the loading cover) is not a second charge either.
    EXPECT_FALSE(confirm->isEnabled());
    EXPECT_TRUE(sheet->paymentKey().isWaiting());
    confirm->sendActions(platform::ControlEvent::TouchUpInside);
    auto* status = waitTopPage<fundingtest::StatusPageStandIn>();
    ASSERT_TRUE(status);
    int sent = 0;
    for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
        sent += request.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/pay/creditcard/pay");
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(testing_support::spinUntil([&] { return backEndBalance() != before; }, 10000));
    EXPECT_EQ(creditedOrders(), 1);
}

// A double tap on the button that asks for the confirmation (the saved-card list's Confirm)
// gives one confirmation, and one charge, not a second sheet waiting under the first.
TEST_F(CardPages, ADoubleTapThatAsksForTheConfirmationShowsOneAndChargesOnce) {
    addCardOnServer();
    const QString before = backEndBalance();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("50"));
    ASSERT_TRUE(list);
    list->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    list->confirmButton()->sendActions(platform::ControlEvent::TouchUpInside);
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    int listed = 0;
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        listed += qobject_cast<OVRINCardRechargeConfirmViewzqv*>(view) != nullptr;
    EXPECT_EQ(listed, 1) << "one confirmation, not two";
    tap(sheet->confirmButton());
    ASSERT_TRUE(waitTopPage<fundingtest::StatusPageStandIn>());
    EXPECT_TRUE(testing_support::spinUntil([&] { return backEndBalance() != before; }, 10000));
    // The page the status page replaced shows nothing more.
    settleScreens();
    EXPECT_FALSE(tradetest::shownSheet<OVRINCardRechargeConfirmViewzqv>());
    EXPECT_EQ(creditedOrders(), 1);
}

// Once the charge is made the sheet fades out; a tap on its Confirm meanwhile (a double
// tap's second press, handled after the answer) charges nothing more.
TEST_F(CardPages, ATapWhileTheSheetFadesOutAfterTheChargeChargesNothingMore) {
    addCardOnServer();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("50"));
    ASSERT_TRUE(list);
    int charged = 0;
    QPointer<OVRINCardRechargeConfirmViewzqv> kept(OVRINCardRechargeConfirmViewzqv::showCardRechargeConfirmView(
        cardChannel(), list->cards().at(0), QStringLiteral("50"), usdRate(), false, list,
        [&charged](const QString&) { ++charged; }));
    ASSERT_TRUE(waitSheet<OVRINCardRechargeConfirmViewzqv>());
    platform::Button* confirm = kept->confirmButton();
    // The sheet fades out as on the phone.
    platform::Animations::setEnabled(true);
    driver->tap(confirm);
    ASSERT_TRUE(testing_support::spinUntil([&] { return charged == 1; }, 10000));
    pressAgainWhileItFadesOut(kept, confirm);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !kept; }, 10000));
    EXPECT_EQ(charged, 1);
    EXPECT_EQ(creditedOrders(), 1);
}

// The back end makes the charge and its answer is cut on the way back: before the user is
// told anything the app asks the back end what became of the charge, says it was made, and
// goes on to its status; nothing is charged twice.
TEST_F(CardPages, AChargeWhoseAnswerWasCutIsAskedAboutAndToldAsMade) {
    addCardOnServer();
    auto* list = openTheListOfTheSavedCard(QStringLiteral("50"));
    ASSERT_TRUE(list);
    tap(list->confirmButton());
    auto* sheet = waitSheet<OVRINCardRechargeConfirmViewzqv>();
    ASSERT_TRUE(sheet);
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/pay/creditcard/pay"}, {"count", 1}}));
    tap(sheet->confirmButton());
    EXPECT_TRUE(waitTopPage<fundingtest::StatusPageStandIn>());
    OVRINCommonToastViewzqv* told = waitToast();
    ASSERT_TRUE(told) << "what became of the charge";
    EXPECT_EQ(told->title(), NSLocalizedString("Keyed_PaymentMade"));
    EXPECT_EQ(creditedOrders(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/pay/creditcard/pay")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/front/request/outcome")).size(), 1);
}
