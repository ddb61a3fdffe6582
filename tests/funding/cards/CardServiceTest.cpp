// The card service against the local back end: what each call sends (card data only in
// the encrypted POST bodies, the account only with a payment), the card and issuer models
// read back, and the confirmation's figures.

#include "foundation/network/OVRINNetworkHooks.h"
#include "funding/core/cards/CardPaymentFigures.h"
#include "funding/core/cards/OVRINCardIssureModelzqv.h"
#include "funding/core/cards/OVRINCardModelzqv.h"
#include "funding/core/cards/OVRINCardNetServicezqv.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/TradeAccounts.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Sends the card calls to the sandbox back end and checks both ends: the answer each call hands
// back and the request the back end logged. SetUp signs in a new user, opens a live account and
// then clears the log, so a test finds its own requests there. The asynchronous calls go through
// await, and lastRequest then reads the logged method and parameters. Two plain tests beside the
// fixture cover the payment figures and the card model without any back end.
class CardService : public tradetest::TradeSandboxSuite {
protected:
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        signInNewUser(AccountKind::Phone, newPhone());
        liveId = openAccountOnServer(QStringLiteral("LIVE"));
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        // The hooks are shared by the whole process, so an account id set during this test must
        // not reach the next one.
        OVRINNetworkHooks::shared().currentAccountId = {};
        TradeSandboxSuite::TearDown();
    }
    // Runs through the whole log and overwrites the result at each match, so the latest request to
    // the path wins. With no match the pair stays empty, and a comparison with "POST" or "GET"
    // fails.
    static std::pair<QString, QJsonObject> lastRequest(const QString& path) {
        std::pair<QString, QJsonObject> found;
        for (const QJsonValue& request : sandbox().control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == path)
                found = {request.toObject().value("method").toString(), request.toObject().value("params").toObject()};
        return found;
    }
    // The expiry is two years from today, so the card does not run out as time passes. The values
    // follow the field order of NewCard: number, first name, last name, year, month, code, issuer.
    // The month has no leading zero.
    static OVRINCardNetServicezqv::NewCard visa() {
        const QDate next = QDate::currentDate().addYears(2);
        return {"4111111111111111", "Ada", "Lovelace", QString::number(next.year()), QString::number(next.month()),
                "123", "VISA"};
    }
    QString liveId;
};

} // namespace

TEST(CardFigures, FeeTotalAndConversionAreExactDecimals) {
    struct Case {
        const char* amount;
        const char* commission;
        std::optional<QString> rate;
        qint64 digits;
        const char* rawFee;
        const char* fee;
        const char* total;
        const char* converted;
    };
    // The raw fee is amount times commission, before the division by 100: 1000 x 2.5 = 2500.0000,
    // so the fee is 25.00. The total of 1025.00 times 36.5 is 37412.50. With 0 digits that exact
    // half goes up to 37413. In the second case 0.49995 rounds to 0.50 and the total is 33.83. An
    // empty commission counts as zero. Without a rate the converted amount is 0.00, with two
    // decimals even though digits is 0.
    const Case cases[] = {
        {"1000", "2.5", QStringLiteral("36.5"), 2, "2500.0000", "25.00", "1025.00", "37412.50"},
        {"33.33", "1.5", QStringLiteral("1"), 2, "49.9950", "0.50", "33.83", "33.83"},
        {"1000", "2.5", QStringLiteral("36.5"), 0, "2500.0000", "25.00", "1025.00", "37413"},
        {"100", "", QStringLiteral("7.1"), 2, "0.0000", "0.00", "100.00", "710.00"},
        {"100", "2.5", std::nullopt, 0, "250.0000", "2.50", "102.50", "0.00"},
    };
    for (const Case& c : cases) {
        const card_figures::Figures f = card_figures::compute(c.amount, c.commission, c.rate, c.digits);
        EXPECT_EQ(f.rawFee, c.rawFee) << c.amount << " " << c.commission;
        EXPECT_EQ(f.fee, c.fee) << c.amount;
        EXPECT_EQ(f.total, c.total) << c.amount;
        EXPECT_EQ(f.converted, c.converted) << c.amount << " " << c.digits;
    }
}

TEST(CardModel, TheIdentifierComesFromIdFieldElseId) {
    OVRINCardModelzqv onlyId;
    platform::readJsonValue(onlyId, QJsonObject{{"id", 17}, {"cardNo", "4111 11** **** 1111"},
                                                {"privacyInfo", QJsonObject{{"firstName", "Ada"}}}});
    EXPECT_EQ(onlyId.idField, 17);
    EXPECT_EQ(onlyId.privacyInfo.firstName, "Ada");
    OVRINCardModelzqv both;
    // When both keys are present "idField" wins, so the result is 21 and not 17.
    platform::readJsonValue(both, QJsonObject{{"id", 17}, {"idField", 21}});
    EXPECT_EQ(both.idField, 21);
}

TEST_F(CardService, CardsAreAddedListedAndRemovedWithTheirDataOnlyInTheBody) {
    const OVRINResponseResultzqv added =
        await([](auto done) { OVRINCardNetServicezqv::addCard(visa(), done); });
    ASSERT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
    // Reads what the back end received, not what the client meant to send.
    const auto [method, params] = lastRequest("/pay/card/add");
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(params.value("lastName").toString(), "Lovelace");
    EXPECT_EQ(params.value("cardIssuer").toString(), "VISA");
    // Adding a card is not tied to a trading account, unlike paying with one.
    EXPECT_FALSE(params.contains("accountId"));
    // The back end's log of requests keeps neither the code nor the whole number.
    EXPECT_EQ(params.value("cvv2").toString(), "(hidden)");
    EXPECT_EQ(params.value("cardNo").toString(), "****1111");

    // An absent security code still goes, as "".
    const QVariantMap noCode = OVRINCardNetServicezqv::addParms({"4111111111111111", "A", "B", "2030", "1", {}, "VISA"});
    EXPECT_EQ(noCode.value("cvv2").toString(), "");
    // Needed beside the check above, because value() on a missing key also turns into an empty
    // string.
    EXPECT_TRUE(noCode.contains("cvv2"));

    const OVRINResponseResultzqv listed = await(
        [](auto done) { OVRINCardNetServicezqv::ovrin_getCardListWithModelClass<OVRINCardModelzqv>(done); });
    // The pointer looks into the result held by listed, so listed has to stay alive while cards is
    // used.
    const auto* cards = listed.responseDataAs<QList<OVRINCardModelzqv>>();
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1);
    EXPECT_EQ(cards->at(0).cardNo, "4111 11** **** 1111");
    // The removal below sends this identifier, so it must have been read from the answer.
    EXPECT_NE(cards->at(0).idField, 0);
    EXPECT_TRUE(cards->at(0).privacyInfo.cvv2.isEmpty());
    EXPECT_EQ(lastRequest("/pay/card/list"), std::make_pair(QString("GET"), QJsonObject{}));

    const OVRINResponseResultzqv issuers = await([](auto done) {
        OVRINCardNetServicezqv::ovrin_getCardIssureListWithModelClass<OVRINCardIssureModelzqv>(done);
    });
    const auto* list = issuers.responseDataAs<QList<OVRINCardIssureModelzqv>>();
    ASSERT_TRUE(list && !list->isEmpty());
    EXPECT_EQ(list->at(0).name, "VISA");

    const qint64 id = cards->at(0).idField;
    EXPECT_EQ(await([id](auto done) { OVRINCardNetServicezqv::deleteCardWithCardId(id, done); }).responseCode, 200);
    // Converted through QVariant, so the comparison holds whether the log keeps the id as a number
    // or as text.
    EXPECT_EQ(lastRequest("/pay/card/remove").second.value("cardId").toVariant().toLongLong(), id);
}

// A payment names the user's live account whichever account is current: with the demo
// account current it went with the demo account's id, and the back end refused it.
TEST_F(CardService, PaymentsCarryTheLiveAccountAndAnswerTheOrderNumber) {
    // Without a live account known no "accountId" goes.
    EXPECT_FALSE(OVRINCardNetServicezqv::paySavedParms(1, "50", 5).contains("accountId"));
    // The order matters: the demo account is opened, the account list is synchronised, and only
    // then can the demo account be chosen.
    const QString demoId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    TradeAccounts::shared().choose(OVRINAccountSwitchChoice::Demo);
    // Makes sure the demo account really is current. Otherwise the check for liveId below could
    // pass simply because the live account was the current one.
    ASSERT_EQ(TradeAccounts::shared().currentAccountId(), demoId);
    const OVRINResponseResultzqv typed = await(
        [](auto done) { OVRINCardNetServicezqv::cardRechargeWithChannelId(1, "100", visa(), false, done); });
    ASSERT_EQ(typed.responseCode, 200) << typed.responseMessage.toStdString();
    EXPECT_TRUE(typed.responseJson().toString().startsWith("DP"));
    // The logged payment carries liveId although the demo account is current, so the id does not
    // follow the current account.
    const QJsonObject typedParams = lastRequest("/pay/creditcard/pay").second;
    EXPECT_EQ(typedParams.value("accountId").toString(), liveId);
    EXPECT_EQ(typedParams.value("saveCard").toVariant().toBool(), false);
    EXPECT_EQ(typedParams.value("lastName").toString(), "Lovelace");

    // A saved card: "saveCard" true whatever.
    const QVariantMap saved = OVRINCardNetServicezqv::paySavedParms(1, "50", 5);
    EXPECT_EQ(saved.value("saveCard").toBool(), true);
    EXPECT_EQ(saved.value("cardId").toLongLong(), 5);
    EXPECT_EQ(saved.value("accountId").toString(), liveId);

    const OVRINResponseResultzqv refused = await([](auto done) {
        // A copy of the accepted card with its last digit raised by one. The Luhn sum goes from 30
        // to 31, no longer a multiple of 10, so the number fails its check digit while the rest of
        // the payment stays as before.
        OVRINCardNetServicezqv::NewCard bad = visa();
        bad.cardNo = "4111111111111112";
        OVRINCardNetServicezqv::cardRechargeWithChannelId(1, "100", bad, false, done);
    });
    EXPECT_EQ(refused.responseCode, 400);
    EXPECT_EQ(refused.responseMessage, "The card number is not valid");
}
