// The code that confirms a payout account: only one the signed-in user asked for, sent to
// the mobile the account is registered with, saves an EPAY record or a ZOTA bank account.
// A code sent to a phone typed into the form, or one asked for without a session (a
// sign-in code), saves nothing.

#include "TradeFixture.h"

#include "sandbox/desks/identity/IdentityStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/user/UserStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class WithdrawBeneficiaryCodeTest : public trade_test::TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        user = makeUser();
        openAccount(user, sandbox::AccountType::Live);
        mobile = server().tradingAccounts().users().findById(user.id)->mobile;
    }
    // Asks for a code to `dest` (signed in with `token`, or without a session) and answers it.
    QString codeTo(const QString& dest, const QString& token) {
        server().tradingAccounts().users().forgetCode(dest);
        const QJsonObject sent = call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", dest}}, token);
        EXPECT_EQ(code(sent), 200) << dest.toStdString();
        return server().tradingAccounts().users().lastCode(dest).value_or(QString());
    }
    static QVariantMap epayRecord(const QString& phone, const QString& verifyCode) {
        return {{"firstname", "Ada"},       {"lastname", "Lovelace"},  {"cardBank", "Global Trust Bank"},
                {"bankId", "9001"},         {"cardNumber", "GB29NWBK60161331926819"},
                {"phone", phone},           {"verifyCode", verifyCode}};
    }
    QJsonObject saveEpay(const QVariantMap& record) { return call("POST", "/pay/withdraw/user/add", record, user.token); }
    QJsonObject saveZota(const QString& verifyCode) {
        const QJsonObject banks = call("GET", "/pay/bank/list", {{"channel", "ZOTA"}, {"operationType", "WITHDRAW"}},
                                       user.token);
        const QString bankId = banks.value("data").toArray().at(0).toObject().value("id").toString();
        return call("POST", "/pay/withdraw/zota/account/add",
                    {{"bankId", bankId}, {"bankAccountNumber", "12345678"}, {"verifyCode", verifyCode},
                     {"bankRoutingNumber", "IFSC0001"}, {"nameInKatakana", "ア"}, {"bankAccountType", "SAVINGS"},
                     {"bankBranch", "Main"}},
                    user.token);
    }
    bool hasEpay() { return !call("GET", "/pay/withdraw/user/check", {}, user.token).value("data").isNull(); }
    bool hasZota() { return !call("GET", "/pay/withdraw/zota/account/check", {}, user.token).value("data").isNull(); }

    User user;
    QString mobile;
};

} // namespace

TEST_F(WithdrawBeneficiaryCodeTest, AnEpayAccountIsSavedOnlyWithACodeTheUserAskedForTheirRegisteredMobile) {
    const QString typedPhone = QStringLiteral("44-7700912345");
    // A code sent, signed in, to the phone typed into the form: refused.
    EXPECT_EQ(code(saveEpay(epayRecord(typedPhone, codeTo(typedPhone, user.token)))), 400);
    EXPECT_FALSE(hasEpay());
    // A code for the registered mobile asked for without a session (as a sign-in asks): refused.
    EXPECT_EQ(code(saveEpay(epayRecord(typedPhone, codeTo(mobile, QString())))), 400);
    EXPECT_FALSE(hasEpay());
    // Another signed-in user asks for a code to the same mobile: none is sent there, and the
    // code the user holds from before stays unusable.
    const User other = makeUser();
    const std::optional<QString> before = server().tradingAccounts().users().lastCode(mobile);
    EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", mobile}}, other.token)), 632);
    EXPECT_EQ(server().tradingAccounts().users().lastCode(mobile), before);
    EXPECT_EQ(code(saveEpay(epayRecord(typedPhone, QStringLiteral("000000")))), 400);
    EXPECT_FALSE(hasEpay());
    // The user's own code to the registered mobile saves it, whatever phone the record names;
    // the code is then spent.
    const QString own = codeTo(mobile, user.token);
    const QJsonObject saved = saveEpay(epayRecord(typedPhone, own));
    EXPECT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
    EXPECT_TRUE(hasEpay());
    EXPECT_EQ(code(call("POST", "/pay/withdraw/user/update", epayRecord(typedPhone, own), user.token)), 400);
}

TEST_F(WithdrawBeneficiaryCodeTest, AZotaAccountTakesTheSameCodeRule) {
    EXPECT_EQ(code(saveZota(codeTo(QStringLiteral("44-7700912399"), user.token))), 400);
    EXPECT_EQ(code(saveZota(codeTo(mobile, QString()))), 400);
    EXPECT_FALSE(hasZota());
    const QJsonObject saved = saveZota(codeTo(mobile, user.token));
    EXPECT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
    EXPECT_TRUE(hasZota());
}

TEST_F(WithdrawBeneficiaryCodeTest, ADateOfBirthOtherThanTheIdentitysIsRefusedNamingItsField) {
    sandbox::IdentityStore identities(server().database());
    ASSERT_TRUE(identities.save({user.id, QStringLiteral("Ada Lovelace"), QStringLiteral("2004-05-06"),
                                 QStringLiteral("PASSPORT"), QStringLiteral("P1234567"), QStringLiteral("GB"),
                                 {QStringLiteral("/uploads/front.png")}, 1}));
    QVariantMap record = epayRecord(mobile, codeTo(mobile, user.token));
    record.insert("birthdayDate", "1994-05-06");
    const QJsonObject refused = saveEpay(record);
    EXPECT_EQ(code(refused), 400);
    EXPECT_TRUE(refused.value("msg").toString().startsWith(QStringLiteral("birthdayDate:")))
        << refused.value("msg").toString().toStdString();
    EXPECT_FALSE(hasEpay());
    // The identity's own date is taken.
    record.insert("birthdayDate", "2004-05-06");
    record.insert("verifyCode", codeTo(mobile, user.token));
    const QJsonObject saved = saveEpay(record);
    EXPECT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
    EXPECT_TRUE(hasEpay());
}

TEST_F(WithdrawBeneficiaryCodeTest, TheSavedAccountShowsTheDocumentOfTheUsersIdentity) {
    ASSERT_EQ(code(control("POST", "trade/identity",
                           {{"userId", user.id}, {"status", "APPROVED"}, {"documentType", "PASSPORT"}, {"documentNo", "P1234567"}})),
              200);
    QString passport;
    for (const QJsonValue& type : call("GET", "/user/auth/documentType", {}, user.token).value("data").toArray())
        if (type.toObject().value("type").toString() == QLatin1String("PASSPORT"))
            passport = type.toObject().value("name").toString();
    ASSERT_FALSE(passport.isEmpty());
    const QJsonObject saved = saveEpay(epayRecord(mobile, codeTo(mobile, user.token)));
    ASSERT_EQ(code(saved), 200) << saved.value("msg").toString().toStdString();
    // Asked again, as the withdrawal page asks for the account on file.
    const QJsonObject held = call("GET", "/pay/withdraw/user/check", {}, user.token).value("data").toObject();
    EXPECT_EQ(held.value("idType").toString(), passport);
    EXPECT_EQ(held.value("idNumber").toString(), QStringLiteral("P1234567"));
    EXPECT_EQ(held.value("firstname").toString(), QStringLiteral("Ada"));
}
