// The sandbox's user endpoints, spoken to as the app speaks: encrypted bodies, the bearer
// token, and codes read through the control endpoints.

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/PasswordHash.h"
#include "sandbox/desks/user/SocialProvider.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "support/TestSupport.h"
#include "tests/sandbox/SandboxApiClient.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

// Runs a whole sandbox server per test and speaks to it over HTTP. call() sends a request through
// one client, control() reaches the sandbox's own endpoints the same way, and sendCode() and
// registerAccount() build on both to get a code or a session token. A test may destroy m_server
// and call startServer() again: m_dataDir stays the same, so what the server stored is found
// again.
class UserApi : public ::testing::Test {
protected:
    // The folder is set before the first start because startServer() reads it, there and at any
    // later restart within the test.
    void SetUp() override {
        m_dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox");
        startServer();
    }
    // Call m_server.reset() before using this for a restart. The assignment below builds the new
    // server before it destroys an old one, so two servers would otherwise have the same data
    // folder at once. The ASSERT leaves this helper only, not the test that called it.
    void startServer() {
        SandboxOptions options;
        // Port 0 lets the system pick a free port, so the number can change with a restart. That
        // is why the helpers take the server or its port afresh for each request and keep no
        // address.
        options.port = 0;
        options.market = false;
        options.dataDir = m_dataDir;
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }

    // One call; POST and PUT parameters go encrypted as the app sends them.
    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params = {},
                     const QString& token = {}) {
        // With an empty token the request is a signed-out one; tests that expect 401 for a missing
        // session rely on this.
        return m_client.call(*m_server, method, path, params, token);
    }
    // The path comes without a leading slash: "user/code" becomes "/__sandbox/user/code".
    // Parameters travel as in call(), unlike the plain JSON body that UserDeletion::decide()
    // posts.
    QJsonObject control(const QByteArray& method, const QString& path, const QVariantMap& params = {}) {
        return call(method, QStringLiteral("/__sandbox/") + path, params);
    }
    // An answer without a numeric code reads as 0, which equals none of the codes expected here.
    // Tests that hold a verification code in a local variable named code hide this function and
    // have to write this->code.
    static int code(const QJsonObject& answer) { return answer.value("code").toInt(); }

    // Gives an empty string when no code is on file for the destination, since the missing data
    // turns into an empty object and then an empty text.
    QString lastCode(const QString& dest) {
        return control("GET", "user/code", {{"dest", dest}}).value("data").toObject().value("code").toString();
    }
    // Expects the code to be sent, but cannot stop the test when it is not, as ASSERT does not
    // work in a function that returns a value. A second code to the same destination within a
    // minute is refused, so a test that needs one first deletes the earlier code with DELETE
    // user/code. The request names no device and therefore counts towards the allowance shared by
    // such requests.
    QString sendCode(const QString& type, const QString& dest) {
        EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", type}, {"dest", dest}})), 200) << dest.toStdString();
        return lastCode(dest);
    }
    // Registers with a fresh code, which is used up by it, and returns the token of the session
    // the registration opens. "Secret-123" is the password that later sign-ins repeat when a test
    // names none here.
    QString registerAccount(const QString& type, const QString& dest, const QString& password = "Secret-123") {
        const QJsonObject made = call("POST", "/user/register",
                                      {{"type", type}, {"dest", dest}, {"code", sendCode(type, dest)}, {"password", password}});
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return made.value("data").toString();
    }
    QJsonObject passwordSignIn(const QString& type, const QString& dest, const QString& password) {
        return call("POST", "/user/login/password", {{"type", type}, {"dest", dest}, {"password", password}});
    }
    // A call from a device of its own (the device header's id).
    QJsonObject callFrom(const QByteArray& device, const QByteArray& method, const QString& path, const QVariantMap& params,
                         const QString& token = {}) {
        // The two raw strings are the halves of a small JSON object: for the device "guesser" the
        // header is {"deviceId":"guesser"}. The id goes in unescaped, so it must hold no quote or
        // backslash.
        return m_client.call(*m_server, method, path, params, token, {{"GeneralParam", R"({"deviceId":")" + device + R"("})"}});
    }
    // The upper bound is exclusive and the lower one has eight digits, so the number has eight
    // digits whatever is drawn, as in 44-7712345678. A random number per use keeps the
    // per-destination wait and accounts already registered out of the way.
    static QString phone() { return QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999)); }

    QString m_dataDir;
    // Held by pointer so that a test can shut the server down in the middle, look at its files and
    // start another.
    std::unique_ptr<SandboxServer> m_server;
    sandboxtest::SandboxApiClient m_client;
};

} // namespace

// Covers three answers to a request for a code: sent, refused for its destination or its timing
// (both 632), and refused for a type the server does not know (400).
TEST_F(UserApi, CodesGoOnlyToValidDestinationsAndOncePerMinute) {
    // The accepted rows differ in their last digit, 111 and 112, because a repeat to the same
    // number within the minute would answer 632 and look like a malformed one. "7700900113" fails
    // for want of a calling code and "44-77" for being too short.
    const struct {
        const char* type;
        const char* dest;
        int code;
    } cases[] = {
        {"PHONE", "44-7700900111", 200},  {"PHONE", "+44-7700900112", 200}, {"PHONE", "7700900113", 632},
        {"PHONE", "44-77", 632},          {"PHONE", "44-77009abc", 632},    {"EMAIL", "a.b@example.com", 200},
        {"EMAIL", "not-an-address", 632}, {"EMAIL", "a@b", 632},            {"FAX", "44-7700900114", 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", c.type}, {"dest", c.dest}})), c.code) << c.dest;

    // The code is compared as text, since leading zeros belong to it: "0042" has four characters
    // but reads as 42.
    const QString code1 = lastCode("44-7700900111");
    EXPECT_EQ(code1.size(), 4);
    // toInt() gives 0 both for "0000" and for text that is no number, so the first character is
    // checked to be a digit as well.
    EXPECT_TRUE(code1.toInt() >= 0 && code1.at(0).isDigit());
    // "+44" and "44" are one destination.
    EXPECT_FALSE(lastCode("44-7700900112").isEmpty());

    // The refusal has the same 632 as a bad destination; the seconds named in its message tell
    // that it is the wait.
    const QJsonObject again = call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", "44-7700900111"}});
    EXPECT_EQ(code(again), 632);
    EXPECT_TRUE(again.value("msg").toString().contains(" s ")) << again.value("msg").toString().toStdString();
    // A refused repeat leaves the first code in place, so someone who asks twice can still use the
    // one already received.
    EXPECT_EQ(lastCode("44-7700900111"), code1);
    // Deleting the code also lifts the wait for this destination. Other tests depend on it
    // wherever they ask for a second code straight after the first.
    control("DELETE", "user/code", {{"dest", "44-7700900111"}});
    EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", "44-7700900111"}})), 200);
}

// The control lookup is lenient about how a number is written, though codes are sent to the strict
// form with calling code and hyphen.
TEST_F(UserApi, TheCodeLookupTakesAPhoneNumberAsAPersonTypesIt) {
    const QString sent = sendCode("PHONE", "44-7700900123");
    ASSERT_EQ(sent.size(), 4);
    // The spellings differ in the prefix (+44, 0044, 44 or none), in spaces, hyphens and brackets,
    // and in the zero dialled inside the country. Those without a calling code have to be matched
    // by the rest of the number alone.
    for (const char* typed : {"44-7700900123", "+44-7700900123", "+447700900123", "+44 7700 900123", "0044 7700-900123",
                              "447700900123", "7700900123", "07700900123", "(0)7700 900 123"})
        EXPECT_EQ(lastCode(QString::fromLatin1(typed)), sent) << typed;
    // The answer names the full destination even when only the national part was typed, so the
    // caller sees which number was matched.
    EXPECT_EQ(control("GET", "user/code", {{"dest", "7700900123"}}).value("data").toObject().value("dest").toString(),
              "44-7700900123");
    // None of these may match by a fragment: "12" occurs inside 7700900123, and
    // 77009001234567890123 begins with it. An address that was sent no code gives 404 too.
    for (const char* typed : {"7700900999", "+447700900999", "12", "+", "77009001234567890123", "a@b"})
        EXPECT_EQ(code(control("GET", "user/code", {{"dest", typed}})), 404) << typed;

    // The same number under another calling code: the newest code sent.
    const qint64 first = QDateTime::currentMSecsSinceEpoch();
    // Waits for the clock to move on by at least a millisecond. Two codes with the same time would
    // leave it open which of them is the newest.
    ASSERT_TRUE(testing_support::spinUntil([&] { return QDateTime::currentMSecsSinceEpoch() > first; }));
    // Shares the national part 7700900123 with the first number, so a lookup without a calling
    // code now has two candidates and one with +44 still has a single match.
    const QString newer = sendCode("PHONE", "1-7700900123");
    EXPECT_EQ(lastCode("7700900123"), newer);
    EXPECT_EQ(lastCode("+447700900123"), sent);
}

// Follows one password through the places it could end up in: the user record, the control answer,
// the database files and the request log.
TEST_F(UserApi, PasswordsAreKeptAsSaltedSlowHashesOnly) {
    // Two accounts with the same password: only a salt of its own for each can make their hashes
    // differ.
    const QString first = phone(), second = phone();
    registerAccount("PHONE", first, "Same-Pass-1");
    registerAccount("PHONE", second, "Same-Pass-1");
    // Read from the store inside the server, as no endpoint gives out the hash. The reference ends
    // with the m_server.reset() further down; hash1 and hash2 are copies and may be used after it.
    UserStore& users = m_server->tradingAccounts().users();
    // A user that is not found yields an empty hash, so the checks below fail with a message
    // instead of reading an empty optional.
    const QString hash1 = users.findByAccount(UserStore::Kind::Phone, first).value_or(UserStore::User{}).passwordHash;
    const QString hash2 = users.findByAccount(UserStore::Kind::Phone, second).value_or(UserStore::User{}).passwordHash;
    // The control endpoint tells whether there is a password, never its hash.
    const QJsonObject found = control("GET", "user/find", {{"type", "PHONE"}, {"dest", first}}).value("data").toObject();
    EXPECT_TRUE(found.value("hasPassword").toBool());
    EXPECT_FALSE(found.contains("passwordHash"));
    // Compares the values and not just the field name, so the hash would also be noticed under
    // another key.
    for (auto it = found.begin(); it != found.end(); ++it)
        EXPECT_NE(it.value().toString(), hash1) << it.key().toStdString();
    // The scheme and its parameters are part of the stored text, so changing them in PasswordHash
    // changes this expectation too.
    EXPECT_TRUE(hash1.startsWith("scrypt$14$8$1$")) << hash1.toStdString();
    EXPECT_NE(hash1, hash2);
    EXPECT_FALSE(hash1.contains("Same-Pass-1"));
    EXPECT_TRUE(PasswordHash::verify("Same-Pass-1", hash1));
    EXPECT_FALSE(PasswordHash::verify("Same-Pass-2", hash1));
    EXPECT_FALSE(PasswordHash::verify("Same-Pass-1", "scrypt$30$8$1$AAAA$AAAA"));

    // Nothing of the password reaches the database files or the request log.
    m_server.reset();
    // The server is gone by now, so it no longer holds the files open or has anything left to
    // write to them. The search covers the files directly in the folder, not those in subfolders.
    for (const QString& name : QDir(m_dataDir).entryList(QDir::Files)) {
        QFile file(m_dataDir + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("Same-Pass-1")) << name.toStdString();
    }
    startServer();
    EXPECT_EQ(code(passwordSignIn("PHONE", first, "Same-Pass-1")), 200);
    // The sign-in just above sent the password to this newly started server. Without that request
    // the list of recent requests would hold no password to look for.
    EXPECT_FALSE(QJsonDocument(m_server->envelope().recent()).toJson().contains("Same-Pass-1"));
}

// The answers are ordered so that they give little away: 604 for a code that is wrong or was not
// sent there, 605 for one already used, 607 for the password, and 602 or 601 about the account
// itself after its code is proven.
TEST_F(UserApi, RegistrationRefusesWrongCodesWeakPasswordsAndTakenAccounts) {
    const QString taken = phone();
    registerAccount("PHONE", taken);
    const QString fresh = phone();
    const QString code = sendCode("PHONE", fresh);
    // Picks a code that differs from the real one even when that happens to be "0000".
    const QString wrong = code == "0000" ? "1111" : "0000";
    // The rows run in turn against a single unused code for the fresh number. The three with a bad
    // password carry the right code and must not spend it, since the registration after the loop
    // needs it. "Short-1" has 7 characters and the long one 25, one on either side of the accepted
    // length.
    const struct {
        const char* name;
        QString dest, code, password;
        int answer;
    } cases[] = {
        {"wrong code", fresh, wrong, "Secret-123", 604},
        {"no code sent there", phone(), code, "Secret-123", 604},
        {"too short", fresh, code, "Short-1", 607},
        {"too long", fresh, code, QString(25, u'a'), 607},
        {"a space", fresh, code, "Secret 123", 607},
        // A registered number is told only to one who proves its code (its own was used up).
        {"already registered, another's code", taken, code, "Secret-123", 605},
    };
    for (const auto& c : cases)
        EXPECT_EQ(this->code(call("POST", "/user/register", {{"type", "PHONE"}, {"dest", c.dest}, {"code", c.code}, {"password", c.password}})),
                  c.answer)
            << c.name;
    // The right code still works after one wrong try, and only once.
    EXPECT_EQ(this->code(call("POST", "/user/register", {{"type", "PHONE"}, {"dest", fresh}, {"code", code}, {"password", "Secret-123"}})), 200);
    // The account exists by now and the code was the right one, yet the answer is 605: a code that
    // registered an account cannot sign in to it as well.
    EXPECT_EQ(this->code(call("POST", "/user/login/code", {{"type", "PHONE"}, {"dest", fresh}, {"code", code}})), 605);
    // With its own code, a registered number is told as such.
    control("DELETE", "user/code", {{"dest", taken}});
    // The code is asked for while the parameters are being built, so it is on file before the
    // registration is sent. It needs the deletion above, because this number had a code a moment
    // ago.
    const QJsonObject proven = call("POST", "/user/register",
                                    {{"type", "PHONE"}, {"dest", taken}, {"code", sendCode("PHONE", taken)}, {"password", "Secret-123"}});
    EXPECT_EQ(this->code(proven), 602);
    EXPECT_EQ(proven.value("msg").toString(), "This phone number is already registered");
    // The password reset likewise tells an unregistered number only to one who proves its code.
    const QString unregistered = phone();
    // No code went to this number, so the answer is the same 604 as for a wrong code and does not
    // reveal that the number is unregistered.
    EXPECT_EQ(this->code(call("PUT", "/user/password/reset",
                              {{"type", "PHONE"}, {"dest", unregistered}, {"code", "0000"}, {"password", "Secret-123"}})),
              604);
    // The same request with the right code: only the code has changed, and the answer turns into
    // 601, no such account.
    EXPECT_EQ(this->code(call("PUT", "/user/password/reset",
                              {{"type", "PHONE"}, {"dest", unregistered}, {"code", sendCode("PHONE", unregistered)},
                               {"password", "Secret-123"}})),
              601);
}

// Failures count against the device that sends them and not against the account it aims at. The
// test therefore varies the device and the account separately.
TEST_F(UserApi, WrongPasswordsSlowDownTheirSourceAndNeverLockTheOwnerOut) {
    const QString owner = phone(), other = phone();
    registerAccount("PHONE", owner);
    // The second account has to exist: the 606 it gets further down then comes from the slowed
    // device, while an unknown account would answer 603.
    registerAccount("PHONE", other);
    const auto signInFrom = [&](const QByteArray& device, const QString& dest, const QString& password) {
        return m_client.call(*m_server, "POST", "/user/login/password",
                             {{"type", "PHONE"}, {"dest", dest}, {"password", password}}, QString(),
                             {{"GeneralParam", R"({"deviceId":")" + device + R"("})"}});
    };
    // Anyone's wrong passwords, without a token: five are answered as wrong ...
    for (int i = 0; i < 5; ++i) {
        // The passwords differ from try to try, and the allowance is used up by i = 4; the next
        // request from this device is the first that has to wait.
        const QJsonObject wrong = signInFrom("guesser", owner, "Wrong-pass-" + QString::number(i));
        EXPECT_EQ(code(wrong), 603);
        EXPECT_EQ(wrong.value("msg").toString(), "Wrong account or password");
    }
    // ... then that source waits, whatever it tries, the right password included.
    const QJsonObject slowed = signInFrom("guesser", owner, "Secret-123");
    // The wait is looked at before the password, so a right guess during it is not confirmed.
    // Thirty seconds is the first step of the doubling wait.
    EXPECT_EQ(code(slowed), 606);
    EXPECT_TRUE(slowed.value("msg").toString().contains("30 seconds")) << slowed.value("msg").toString().toStdString();
    // An account this device has not tried before is refused as well, which shows that the wait
    // belongs to the source.
    EXPECT_EQ(code(signInFrom("guesser", other, "Secret-123")), 606);
    // The owner is not locked out: the right password from the owner's device works ...
    EXPECT_EQ(code(signInFrom("owners-phone", owner, "Secret-123")), 200);
    // ... and so does a code, from any device.
    control("DELETE", "user/code", {{"dest", owner}});
    // This request names no device, so it comes from neither the guesser nor the owner's phone,
    // and it uses a code instead of the password.
    EXPECT_EQ(code(call("POST", "/user/login/code", {{"type", "PHONE"}, {"dest", owner}, {"code", sendCode("PHONE", owner)}})),
              200);
    // An unknown account reads like a wrong password.
    EXPECT_EQ(code(signInFrom("owners-phone", phone(), "Secret-123")), 603);
}

TEST_F(UserApi, CodeSignInNeedsARegisteredAccountAndWrongCodesSlowOnlyTheirSource) {
    const QString unknown = phone();
    // The code is right, so the caller may learn that there is no account: 601. Signing in with a
    // code does not create one.
    EXPECT_EQ(code(call("POST", "/user/login/code", {{"type", "PHONE"}, {"dest", unknown}, {"code", sendCode("PHONE", unknown)}})), 601);

    const QString known = phone();
    registerAccount("PHONE", known);
    control("DELETE", "user/code", {{"dest", known}});
    // Asks from the owner's device and reads the code only if it was sent. A refusal leaves the
    // text empty, and the ASSERT below ends the test before an empty code can pass for a wrong
    // one.
    const QString right = callFrom("owners-phone", "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", known}}).value("code").toInt() == 200
                              ? lastCode(known)
                              : QString();
    ASSERT_FALSE(right.isEmpty());
    const QString wrong = right == "0000" ? "1111" : "0000";
    // Anyone's wrong codes, signed out: five are answered as wrong ...
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(code(callFrom("guesser", "POST", "/user/login/code", {{"type", "PHONE"}, {"dest", known}, {"code", wrong}})), 604);
    // ... then that source waits, whatever it sends ...
    const QJsonObject slowed = callFrom("guesser", "POST", "/user/login/code", {{"type", "PHONE"}, {"dest", known}, {"code", right}});
    // This sixth request carries the right code and is still refused, so the wait is checked
    // before the code, and the code stays unused for the owner.
    EXPECT_EQ(code(slowed), 606);
    EXPECT_TRUE(slowed.value("msg").toString().contains("30 seconds")) << slowed.value("msg").toString().toStdString();
    // ... and the owner's code is not void: the owner signs in with it.
    const QJsonObject signedIn = callFrom("owners-phone", "POST", "/user/login/code", {{"type", "PHONE"}, {"dest", known}, {"code", right}});
    // The same code succeeds from another device. Were failed tries counted on the code, the
    // guesser's five would have used it up and shut the owner out.
    ASSERT_EQ(code(signedIn), 200);
    const QJsonObject info = call("GET", "/user/info", {}, signedIn.value("data").toString());
    EXPECT_EQ(info.value("data").toObject().value("mobile").toString(), known);
}

// Two limits lie on top of each other: the unused codes one device has asked for, and those asked
// for from one address by whatever device. The first part fills the device's, the second goes on
// to the address's.
TEST_F(UserApi, CodesAskedForAreLimitedPerDeviceAndPerAddressAndTheLimitIsTold) {
    // One device, signed out, asking codes for phone after phone: a few go out ...
    int sent = 0;
    // Still empty while codes go out, which keeps the loop running. It ends at the first refusal,
    // or after 100 rounds if no limit applies.
    QJsonObject refused;
    QString used;
    for (int i = 0; i < 100 && refused.isEmpty(); ++i) {
        // A new number each round, so the once-a-minute wait of a single destination cannot be
        // what refuses the request.
        const QString dest = phone();
        const QJsonObject answer = callFrom("one-device", "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", dest}});
        if (code(answer) == 200) {
            ++sent;
            // Remembers the last number that did get a code; it is registered below to turn that
            // code into a used one.
            used = dest;
        } else {
            refused = answer;
        }
    }
    EXPECT_EQ(sent, UserStore::kDeviceCodes);
    EXPECT_EQ(code(refused), 632);
    EXPECT_EQ(refused.value("msg").toString(),
              QStringLiteral("At most %1 unused codes an hour per device: try again in 60 minutes")
                  .arg(UserStore::kDeviceCodes));
    // ... a code used frees its place ...
    EXPECT_EQ(code(call("POST", "/user/register", {{"type", "PHONE"}, {"dest", used}, {"code", lastCode(used)}, {"password", "Secret-123"}})),
              200);
    // With a limit of N, the registration left N - 1 unused codes. This request makes it N again
    // and the next one is over the limit.
    EXPECT_EQ(code(callFrom("one-device", "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone()}})), 200);
    EXPECT_EQ(code(callFrom("one-device", "POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone()}})), 632);
    // ... and a new device id for each code helps no further than the address's limit.
    int fromAddress = UserStore::kDeviceCodes;
    // The count starts at kDeviceCodes because "one-device" holds that many unused codes again,
    // and they count for the address too. Each round brings a new device and a new e-mail address,
    // so neither of the narrower limits can step in first.
    for (int i = 0; i < 100; ++i) {
        const QByteArray device = "device-" + QByteArray::number(i);
        const QJsonObject answer = callFrom(device, "POST", "/user/vcode/send", {{"type", "EMAIL"}, {"dest", QStringLiteral("a%1@example.com").arg(i)}});
        if (code(answer) != 200) {
            EXPECT_EQ(code(answer), 632);
            EXPECT_TRUE(answer.value("msg").toString().startsWith(
                QStringLiteral("At most %1 unused codes an hour per address: try again in").arg(UserStore::kAddressCodes)))
                << answer.value("msg").toString().toStdString();
            // Stops at the first refusal, so fromAddress holds the codes that went out. With no
            // limit it would reach kDeviceCodes + 100 and miss the expected figure.
            break;
        }
        ++fromAddress;
    }
    EXPECT_EQ(fromAddress, UserStore::kAddressCodes);
}

// call() sends no device header. Leaving the header out therefore does not get round the limit per
// device, and the other tests' sendCode() draws on this same allowance: a test that leaves many
// codes unused can run into it.
TEST_F(UserApi, RequestsThatNameNoDeviceAreCountedAsOneDevice) {
    for (int i = 0; i < UserStore::kDeviceCodes; ++i)
        EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone()}})), 200) << i;
    EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone()}})), 632);
}

// Shows the address-wide slowdown together with its exception for accounts that have signed in
// from that address. The 25 failures each use a new device and an unknown number, so no single
// device or account builds them up.
TEST_F(UserApi, AnAddressIsSlowedNeverShutForThoseWhoSignInFromIt) {
    const QString regular = phone(), stranger = phone();
    // Both accounts are registered from here but only this one also signs in with its password.
    // Registration alone does not earn the exception: the stranger, registered just the same, is
    // answered 606.
    registerAccount("PHONE", regular);
    registerAccount("PHONE", stranger);
    // The regular signs in from this address now and then.
    ASSERT_EQ(code(callFrom("regulars-phone", "POST", "/user/login/password",
                            {{"type", "PHONE"}, {"dest", regular}, {"password", "Secret-123"}})),
              200);
    // Someone behind the same address tries passwords, a new device id each time.
    for (int i = 0; i < 25; ++i)
        callFrom("device-" + QByteArray::number(i), "POST", "/user/login/password",
                 {{"type", "PHONE"}, {"dest", phone()}, {"password", "Wrong-pass-1"}});
    // The address is slowed for accounts never signed in from it ...
    EXPECT_EQ(code(callFrom("strangers-phone", "POST", "/user/login/password",
                            {{"type", "PHONE"}, {"dest", stranger}, {"password", "Secret-123"}})),
              606);
    // ... not shut for the regular, on a new device too.
    EXPECT_EQ(code(callFrom("regulars-tablet", "POST", "/user/login/password",
                            {{"type", "PHONE"}, {"dest", regular}, {"password", "Secret-123"}})),
              200);
}

TEST_F(UserApi, AResetPasswordEndsEverySessionAndTakesTheNewPassword) {
    // A random address, so a run does not meet an account or a code of an earlier one.
    const QString email = QStringLiteral("reset%1@example.com").arg(QRandomGenerator::global()->bounded(100000, 999999));
    const QString token = registerAccount("EMAIL", email);
    ASSERT_EQ(code(call("GET", "/user/info", {}, token)), 200);
    // The registration has just sent a code there; without the deletion the reset's code would be
    // refused for the wait.
    control("DELETE", "user/code", {{"dest", email}});
    // The reset names the address in capitals while the code went to the small-letter form: both
    // have to count as one destination and one account.
    const QJsonObject reset = call("PUT", "/user/password/reset",
                                   {{"type", "EMAIL"}, {"dest", email.toUpper()}, {"code", sendCode("EMAIL", email)}, {"password", "Another-456"}});
    ASSERT_EQ(code(reset), 200) << reset.value("msg").toString().toStdString();
    // The token from the registration was live a moment ago and is now refused, so the reset ended
    // a session that took no part in it.
    EXPECT_EQ(code(call("GET", "/user/info", {}, token)), 401);
    EXPECT_EQ(code(passwordSignIn("EMAIL", email, "Secret-123")), 603);
    EXPECT_EQ(code(passwordSignIn("EMAIL", email, "Another-456")), 200);
}

// Differs from the reset in being asked for from within a session: that session stays, while the
// others of the account end.
TEST_F(UserApi, SettingThePasswordKeepsThisSessionAndEndsTheOthers) {
    const QString mine = phone();
    const QString here = registerAccount("PHONE", mine);
    // A second session of the same account, opened by a sign-in, to stand for another device.
    const QString elsewhere = passwordSignIn("PHONE", mine, "Secret-123").value("data").toString();
    control("DELETE", "user/code", {{"dest", mine}});
    const QString code = sendCode("PHONE", mine);
    // The request names no phone number. The server has to tie the code to the number of the
    // account whose token is sent.
    ASSERT_EQ(this->code(call("PUT", "/user/password/set", {{"code", code}, {"password", "Brand-new-7"}}, here)), 200);
    EXPECT_EQ(this->code(call("GET", "/user/info", {}, here)), 200);
    EXPECT_EQ(this->code(call("GET", "/user/info", {}, elsewhere)), 401);
    EXPECT_EQ(this->code(passwordSignIn("PHONE", mine, "Brand-new-7")), 200);
}

// Bind is for an account without a phone number and change for one that has it; the wrong one of
// the two answers 610. Both need a code sent to the new number.
TEST_F(UserApi, BindingAndChangingProveTheNewDestinationAndKeepItUnique) {
    const QString email = QStringLiteral("bind%1@example.com").arg(QRandomGenerator::global()->bounded(100000, 999999));
    const QString token = registerAccount("EMAIL", email);
    const QString someoneElses = phone();
    registerAccount("PHONE", someoneElses);
    const QString mine = phone();

    // The code is right, but this account was registered by e-mail and has no number to change.
    // The code stays unspent, and it is deleted next so that the bind below can ask for a new one.
    EXPECT_EQ(code(call("PUT", "/user/change/mobile", {{"mobile", mine}, {"code", sendCode("PHONE", mine)}}, token)), 610);
    control("DELETE", "user/code", {{"dest", mine}});
    // Another account's number is told as such only to one who proves its code: a code goes
    // there as to any number, and the bind is refused once the code is right.
    control("DELETE", "user/code", {{"dest", someoneElses}});
    ASSERT_EQ(code(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", someoneElses}}, token)), 200);
    const QString theirs = lastCode(someoneElses);
    // With a wrong code the answer is the ordinary 604 and says nothing of the number being taken.
    EXPECT_EQ(code(call("PUT", "/user/bind/mobile", {{"mobile", someoneElses}, {"code", theirs == "0000" ? "1111" : "0000"}}, token)),
              604);
    // The same number with the right code: now the caller has proven to hold the phone and is told
    // 608.
    const QJsonObject taken = call("PUT", "/user/bind/mobile", {{"mobile", someoneElses}, {"code", theirs}}, token);
    EXPECT_EQ(code(taken), 608);
    EXPECT_EQ(taken.value("msg").toString(), "This phone number belongs to another account");
    control("DELETE", "user/code", {{"dest", someoneElses}});
    control("DELETE", "user/code", {{"dest", email}});
    EXPECT_EQ(code(call("POST", "/user/vcode/send", {{"type", "EMAIL"}, {"dest", email}}, token)), 200)
        << "the user's own address";
    EXPECT_FALSE(sendCode("PHONE", someoneElses).isEmpty());
    // Without a token the bind is refused before its code is spent; the next line reads that same
    // code back and binds with it.
    EXPECT_EQ(code(call("PUT", "/user/bind/mobile", {{"mobile", mine}, {"code", sendCode("PHONE", mine)}})), 401);
    ASSERT_EQ(code(call("PUT", "/user/bind/mobile", {{"mobile", mine}, {"code", lastCode(mine)}}, token)), 200);
    EXPECT_EQ(call("GET", "/user/info", {}, token).value("data").toObject().value("mobile").toString(), mine);
    // The account has a number now, so a second bind is refused for that. No code was sent to this
    // number, and had the code been checked first the answer would be 604.
    EXPECT_EQ(code(call("PUT", "/user/bind/mobile", {{"mobile", phone()}, {"code", "0000"}}, token)), 610);

    const QString next = phone();
    ASSERT_EQ(code(call("PUT", "/user/change/mobile", {{"mobile", next}, {"code", sendCode("PHONE", next)}}, token)), 200);
    EXPECT_EQ(call("GET", "/user/info", {}, token).value("data").toObject().value("mobile").toString(), next);
    // The old number is free again; the account signs in by its new one.
    EXPECT_EQ(code(passwordSignIn("PHONE", next, "Secret-123")), 200);
    // The old number no longer leads to any account, so the answer is the one for an unknown
    // account, 603.
    EXPECT_EQ(code(passwordSignIn("PHONE", mine, "Secret-123")), 603);
}

// A refresh hands out a new token and lets the old one work for a while, so requests already on
// their way with it are not refused.
TEST_F(UserApi, ARefreshedTokenReplacesTheOldOneAfterAGrace) {
    const QString old = registerAccount("PHONE", phone());
    const QJsonObject refreshed = call("POST", "/user/token/refresh", {}, old);
    ASSERT_EQ(code(refreshed), 200);
    const QString fresh = refreshed.value("data").toString();
    EXPECT_FALSE(fresh.isEmpty());
    EXPECT_NE(fresh, old);
    // Both tokens are accepted side by side during the grace.
    EXPECT_EQ(code(call("GET", "/user/info", {}, old)), 200);
    EXPECT_EQ(code(call("GET", "/user/info", {}, fresh)), 200);
    EXPECT_EQ(code(call("POST", "/user/token/refresh", {}, "made-up")), 401);
    // A token is refreshed once: the old one, still in its grace, makes no second live token.
    const QJsonObject again = call("POST", "/user/token/refresh", {}, old);
    // The exact code is left open on purpose of two rules: not 200, or one old token could be
    // turned into several live ones, and not 401, which means the session is over.
    EXPECT_NE(code(again), 200);
    EXPECT_NE(code(again), 401) << "the device holding the old token is not signed out by it";
    EXPECT_TRUE(again.value("data").toString().isEmpty());
    EXPECT_EQ(code(call("GET", "/user/info", {}, old)), 200);
    // The refused second refresh did no harm to the chain: the newest token can still be
    // exchanged.
    EXPECT_EQ(code(call("POST", "/user/token/refresh", {}, fresh)), 200) << "the new one is refreshed in its turn";
}

// Sign-in through an outside provider rests on the provider's signed token, not on an e-mail
// address or name sent with the request.
TEST_F(UserApi, OutsideAccountsSignInWithTheProvidersTokenOnly) {
    // This endpoint plays the provider: it issues a token for the e-mail and name given, with the
    // address in small letters.
    const QJsonObject vouched =
        call("GET", "/social/authorize", {{"platform", "GOOGLE"}, {"email", "Kai@Example.com"}, {"name", "Kai"}}).value("data").toObject();
    const QString idToken = vouched.value("idToken").toString();
    ASSERT_FALSE(idToken.isEmpty());
    EXPECT_EQ(vouched.value("email").toString(), "kai@example.com");

    const QJsonObject first = call("POST", "/user/login/third", {{"platform", "GOOGLE"}, {"idToken", idToken}});
    ASSERT_EQ(code(first), 200);
    // The first sign-in creates the user and fills in nickname and e-mail from the token.
    const QJsonObject user = call("GET", "/user/info", {}, first.value("data").toString()).value("data").toObject();
    EXPECT_EQ(user.value("nickname").toString(), "Kai");
    EXPECT_EQ(user.value("email").toString(), "kai@example.com");
    // The same account signs in to the same user.
    const QJsonObject again = call("POST", "/user/login/third", {{"platform", "GOOGLE"}, {"idToken", idToken}});
    // Compares user ids, because each sign-in has a session of its own while the user must be the
    // same.
    EXPECT_EQ(call("GET", "/user/info", {}, again.value("data").toString()).value("data").toObject().value("id"), user.value("id"));

    QString tampered = idToken;
    // Changes one character for certain: an A becomes a B, and anything else becomes an A. The
    // claims then no longer fit the signature.
    tampered[5] = tampered[5] == u'A' ? u'B' : u'A';
    // Each row breaks a single thing and all of them answer 609, so the caller does not learn
    // which check failed. The last token comes from a SocialProvider made here in the test, whose
    // signature the server does not accept as its own.
    const struct {
        const char* name;
        QString platform, token;
    } refused[] = {
        {"another platform", "FACEBOOK", idToken},
        {"changed claims", "GOOGLE", tampered},
        {"not a token", "GOOGLE", "abc"},
        {"signed by another provider", "GOOGLE", SocialProvider().issue({"GOOGLE", "x", "x@example.com", "X"})},
    };
    for (const auto& r : refused)
        EXPECT_EQ(code(call("POST", "/user/login/third", {{"platform", r.platform}, {"idToken", r.token}})), 609) << r.name;
}

TEST_F(UserApi, AccountsAndSessionsOutliveARestartOnTheSameDataFolder) {
    const QString mine = phone();
    const QString token = registerAccount("PHONE", mine);
    m_server.reset();
    startServer();
    // The token from before the restart is used without signing in again, so the session has to
    // come from the data folder.
    EXPECT_EQ(code(call("GET", "/user/info", {}, token)), 200);
    EXPECT_EQ(code(passwordSignIn("PHONE", mine, "Secret-123")), 200);
}

// Refreshes twice, so that first, second and third form a chain in which the second is still
// within its grace when the third signs out. Ending just the token that was sent would leave the
// second usable.
TEST_F(UserApi, SigningOutEndsTheTokenTheLastRefreshReplacedToo) {
    const QString first = registerAccount("PHONE", phone());
    const QString second = call("POST", "/user/token/refresh", {}, first).value("data").toString();
    const QString third = call("POST", "/user/token/refresh", {}, second).value("data").toString();
    ASSERT_FALSE(third.isEmpty());
    // The random number was not kept, so it is read back from the account. This sign-in starts a
    // session outside the chain.
    const QString otherDevice = passwordSignIn("PHONE", call("GET", "/user/info", {}, third).value("data").toObject().value("mobile").toString(),
                                               "Secret-123")
                                    .value("data")
                                    .toString();
    // Makes sure the second token is live before the logout; otherwise its 401 afterwards would
    // prove nothing.
    ASSERT_EQ(code(call("GET", "/user/info", {}, second)), 200) << "still in its grace";
    ASSERT_EQ(code(call("POST", "/user/logout", {}, third)), 200);
    for (const QString& token : {first, second, third})
        EXPECT_EQ(code(call("GET", "/user/info", {}, token)), 401);
    EXPECT_EQ(code(call("GET", "/user/info", {}, otherDevice)), 200) << "another sign-in is another session";
}


// Adds what closing an account needs. destruction() sends the user's request, giveLiveAccount()
// moves the user onto the road with a review, identity() supplies the papers that road asks for,
// and decide() answers as the reviewer. The server type "DEMO" asks for deletion at once, "LIVE"
// files a request.
class UserDeletion : public UserApi {
protected:
    // Empty when the token is not accepted, as the answer then has no user in it.
    QString userIdOf(const QString& token) {
        return call("GET", "/user/info", {}, token).value("data").toObject().value("id").toString();
    }
    // Goes to the stores directly instead of through the endpoints: marks the identity as
    // approved, then opens the account. A failed ASSERT leaves this helper only, and the test goes
    // on.
    void giveLiveAccount(const QString& userId) {
        IdentityStatus approved;
        approved.status = sandbox::IdentityCheck::Approved;
        ASSERT_TRUE(m_server->trading().store().setIdentity(userId, approved));
        ASSERT_TRUE(m_server->tradingAccounts().open(userId, QStringLiteral("LIVE"), QString()).ok());
    }
    // The map is taken by value, so the entries added here do not reach the caller's. Inserting
    // them last means they win over fields of the same name.
    QJsonObject destruction(const QString& token, const QString& dest, const QString& type, const QString& serverType,
                            QVariantMap fields = {}) {
        // Tests ask for a deletion several times within a minute for one destination; without this
        // the second code would be refused.
        control("DELETE", "user/code", {{"dest", dest}});
        fields.insert("serverType", serverType);
        fields.insert("type", type);
        fields.insert("verificationCode", sendCode(type, dest));
        return call("PUT", "/user/auth/destruction", fields, token);
    }
    // A control call with a JSON body, as a reviewer's tool sends it.
    int decide(const QString& userId, const char* result) {
        // Uses the control port and a plain JSON body, so it goes through m_network and not the
        // client. m_network needs its proxy switched off first, which identity() and the tests
        // that decide take care of. Returns the answer's code, or 0 if the answer cannot be read.
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/user/deletion").arg(m_server->controlPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const QJsonObject body{{"userId", userId}, {"result", result}, {"rejectReason", "Blurred photo"}};
        QNetworkReply* reply = m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
        // The reply makes progress only while this thread's events are processed, so the wait has
        // to keep them going instead of blocking.
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const int answer = QJsonDocument::fromJson(reply->readAll()).object().value("code").toInt();
        // The caller of post() owns the reply. It is finished and read, and no signal of it is
        // being handled here, so it can be deleted directly.
        delete reply;
        return answer;
    }
    QNetworkAccessManager m_network;
    // The identity a deletion files, with a picture the user uploaded.
    QVariantMap identity(const QString& token) {
        // Keeps a proxy set on the machine from taking the requests meant for 127.0.0.1. The
        // setting stays on m_network and so serves decide() later.
        m_network.setProxy(QNetworkProxy::NoProxy);
        const QString picture = sandboxtest::uploadPicture(m_network, m_server->port(), token);
        EXPECT_FALSE(picture.isEmpty());
        return {{"name", "Mia Lopez"}, {"documentType", "PASSPORT"}, {"idNo", "X1234567"}, {"img", picture}};
    }
};

// The server type in the request is the client's word. The server holds it against the accounts
// the user really has and refuses the quick road to the owner of a live one.
TEST_F(UserDeletion, ALiveAccountHolderSendingDemoIsNotDeletedAtOnce) {
    const QString mine = phone();
    const QString token = registerAccount("PHONE", mine);
    giveLiveAccount(userIdOf(token));
    const QJsonObject refused = destruction(token, mine, "PHONE", "DEMO");
    EXPECT_EQ(code(refused), 400) << refused.value("msg").toString().toStdString();
    EXPECT_EQ(code(call("GET", "/user/info", {}, token)), 200) << "the session stays";
    EXPECT_EQ(code(passwordSignIn("PHONE", mine, "Secret-123")), 200) << "the account stays";
    // 552 means no request is on file, so the refusal left nothing behind that a reviewer could
    // act on.
    EXPECT_EQ(code(call("GET", "/user/auth/userDestroyStatus", {}, token)), 552) << "and nothing was filed";

    // The review road files the request.
    const QJsonObject filed = destruction(token, mine, "PHONE", "LIVE", identity(token));
    ASSERT_EQ(code(filed), 200) << filed.value("msg").toString().toStdString();
    EXPECT_EQ(call("GET", "/user/auth/userDestroyStatus", {}, token).value("data").toString(), "SUBMIT");
    // One open request at a time: a second one, complete and with its own code, is answered 551.
    EXPECT_EQ(code(destruction(token, mine, "PHONE", "LIVE", identity(token))), 551);
}

// Takes one request through its states: filed, kept over a restart, rejected, filed again and
// approved.
TEST_F(UserDeletion, AReviewIsKeptOverARestartAndDecidedByTheReviewer) {
    const QString mine = phone();
    const QString token = registerAccount("PHONE", mine);
    const QString userId = userIdOf(token);
    giveLiveAccount(userId);
    ASSERT_EQ(code(destruction(token, mine, "PHONE", "LIVE", identity(token))), 200);
    m_server.reset();
    startServer();
    EXPECT_EQ(call("GET", "/user/auth/userDestroyStatus", {}, token).value("data").toString(), "SUBMIT");
    const QJsonObject kept = control("GET", "user/deletion", {{"userId", userId}}).value("data").toObject();
    EXPECT_EQ(kept.value("name").toString(), "Mia Lopez");
    EXPECT_EQ(kept.value("status").toString(), "SUBMIT");

    m_network.setProxy(QNetworkProxy::NoProxy);
    // An unknown result is refused and leaves the request open, as the rejection on the next line
    // still finds it.
    EXPECT_EQ(decide(userId, "MAYBE"), 400);
    ASSERT_EQ(decide(userId, "REJECTED"), 200);
    EXPECT_EQ(decide(userId, "APPROVED"), 404) << "a decided request is not decided again";
    // For the user a rejected request counts as none on file, so a new one can be sent. The
    // reviewer's side keeps the record with its reason.
    EXPECT_EQ(code(call("GET", "/user/auth/userDestroyStatus", {}, token)), 552);
    EXPECT_EQ(control("GET", "user/deletion", {{"userId", userId}}).value("data").toObject().value("rejectReason").toString(),
              "Blurred photo");
    EXPECT_EQ(code(call("GET", "/user/info", {}, token)), 200) << "a rejection keeps the account";

    // Filed again after the rejection, then approved: the account is closed.
    ASSERT_EQ(code(destruction(token, mine, "PHONE", "LIVE", identity(token))), 200);
    ASSERT_EQ(decide(userId, "APPROVED"), 200);
    // The device still holding the session is told why it ended, on every call, also after
    // a restart of the back end.
    for (bool restarted : {false, true}) {
        // The first round checks the server that took the decision, the second one that has just
        // read it from the data folder.
        if (restarted) {
            m_server.reset();
            startServer();
        }
        const QJsonObject ended = call("GET", "/user/info", {}, token);
        EXPECT_EQ(code(ended), 401);
        // An ordinary 401 has no reason in it. This one does, so the reason must be found from a
        // token whose account is already closed.
        EXPECT_EQ(ended.value("data").toObject().value("reason").toString(), "ACCOUNT_CLOSED") << restarted;
        EXPECT_TRUE(ended.value("msg").toString().contains("deleted")) << ended.value("msg").toString().toStdString();
    }
    EXPECT_EQ(code(passwordSignIn("PHONE", mine, "Secret-123")), 603);
}

// The provider's token outlives the account it opened, so the test presents the same one again
// after the deletion.
TEST_F(UserDeletion, ADeletedOutsideAccountDoesNotSignInAgain) {
    const QString idToken = call("GET", "/social/authorize", {{"platform", "GOOGLE"}, {"email", "ivy.deleted@example.com"}})
                                .value("data")
                                .toObject()
                                .value("idToken")
                                .toString();
    const QString token = call("POST", "/user/login/third", {{"platform", "GOOGLE"}, {"idToken", idToken}}).value("data").toString();
    const QString userId = userIdOf(token);
    ASSERT_FALSE(userId.isEmpty());
    // This user has no live account, so the request takes effect at once without papers or a
    // reviewer. The code goes to the e-mail address taken over from the provider.
    const QJsonObject deleted = destruction(token, "ivy.deleted@example.com", "EMAIL", "DEMO");
    ASSERT_EQ(code(deleted), 200) << deleted.value("msg").toString().toStdString();
    // Deleted by the user at once: the device that asked knows; its token is plainly gone.
    const QJsonObject ended = call("GET", "/user/info", {}, token);
    EXPECT_EQ(code(ended), 401);
    // Here data stays null, in contrast to the ACCOUNT_CLOSED reason that follows a reviewer's
    // approval.
    EXPECT_TRUE(ended.value("data").isNull()) << QJsonDocument(ended).toJson().toStdString();

    // The same outside account no longer reaches the deleted user.
    const QJsonObject again = call("POST", "/user/login/third", {{"platform", "GOOGLE"}, {"idToken", idToken}});
    const QString newToken = again.value("data").toString();
    // A refused token gives an empty id, which would differ from userId as well. The check that
    // newToken is not empty rules that out: the sign-in did work, and for a new user.
    EXPECT_NE(userIdOf(newToken), userId);
    EXPECT_FALSE(newToken.isEmpty());
}

// The registration page and its quit alert announce the registration's reward, and its
// success greeting the demo funds: a newly registered user finds that reward among the
// coupons, claimable, and the demo account opened later holds the funds quoted.
TEST_F(UserApi, ARegistrationFindsTheRewardAndTheDemoFundsTheOfferQuotes) {
    // Asked without a token, as a visitor sees the offer before registering. The figures are read
    // from the answer and not written here, so the test follows a change of the offer.
    const QJsonObject offer = call("GET", "/activity/welcome/bonusInfo").value("data").toObject();
    const QString reward = offer.value("registerVoucherBonus").toString();
    const QString demoFunds = offer.value("demoBonus").toString();
    // A missing figure reads as 0, and two missing figures would agree with each other further
    // down, so both are required to be above zero.
    ASSERT_GT(reward.toDouble(), 0);
    ASSERT_GT(demoFunds.toDouble(), 0);

    const QString token = registerAccount("EMAIL", QStringLiteral("welcome%1@example.com")
                                                       .arg(QRandomGenerator::global()->bounded(100000, 999999)));
    int found = 0;
    const QJsonArray coupons = call("GET", "/redpackage/available", {{"pageNum", 1}, {"pageSize", 50}}, token)
                                   .value("data").toObject().value("list").toArray();
    for (const QJsonValue& entry : coupons) {
        const QJsonObject coupon = entry.toObject();
        // Passes over coupons of other kinds and those not claimable now. A welcome coupon in
        // another state would leave found at 0.
        if (coupon.value("redPackageType").toString() != QLatin1String("WELCOME")
            || coupon.value("status").toString() != QLatin1String("CAN_RECEIVE"))
            continue;
        ++found;
        // Compared as numbers, so that "10" and "10.00" count as the same sum.
        EXPECT_EQ(coupon.value("rewardMoney").toString().toDouble(), reward.toDouble());
        EXPECT_EQ(coupon.value("name").toString(), "Welcome cashback");
    }
    EXPECT_EQ(found, 1) << "the reward, claimable at once";

    const QJsonArray accounts = call("GET", "/trade/account/list", {}, token).value("data").toArray();
    EXPECT_TRUE(accounts.isEmpty()) << "no account is opened for the user: "
                                    << QJsonDocument(accounts).toJson(QJsonDocument::Compact).toStdString();
    // Opened by the user's own request after the list was seen empty, so the balance read next is
    // that of a newly opened account.
    const QJsonObject demo = call("POST", "/trade/account/open", {{"accountType", "DEMO"}}, token).value("data").toObject();
    const QJsonObject capital = call("GET", "/trade/account/capital", {{"accountId", demo.value("accountId").toString()}}, token)
                                    .value("data").toObject();
    EXPECT_EQ(capital.value("balance").toString().toDouble(), demoFunds.toDouble());
}

// The binding page's offer is paid into the bonus centre on the user's first bind, once:
// the figure the offer quotes, not one the request names; a failed bind, a second bind and
// a change pay nothing.
TEST_F(UserApi, TheFirstBindPaysTheQuotedBonusOnce) {
    // Text that is no number becomes -1. A missing figure can then equal neither the offer, which
    // is above zero, nor an empty balance.
    const auto money = [](const QString& text) {
        return ExactDecimal::parse(text).value_or(ExactDecimal::of("-1"));
    };
    const ExactDecimal offer = money(
        call("GET", "/activity/welcome/bonusInfo").value("data").toObject().value("bindMobileOrEmailBonus").toString());
    ASSERT_GT(offer.sign(), 0);

    // A provider's account whose address another user holds signs in with neither bound.
    const QString taken = QStringLiteral("held%1@example.com").arg(QRandomGenerator::global()->bounded(100000, 999999));
    // Registers the address first, so the provider's sign-in cannot take it over. The user then
    // starts with neither phone nor e-mail, which the first-bind bonus needs.
    registerAccount("EMAIL", taken);
    const QString idToken =
        call("GET", "/social/authorize", {{"platform", "GOOGLE"}, {"email", taken}}).value("data").toObject().value("idToken").toString();
    const QString token = call("POST", "/user/login/third", {{"platform", "GOOGLE"}, {"idToken", idToken}}).value("data").toString();
    ASSERT_FALSE(token.isEmpty());
    const QJsonObject info = call("GET", "/user/info", {}, token).value("data").toObject();
    ASSERT_TRUE(info.value("mobile").toString().isEmpty());
    ASSERT_TRUE(info.value("email").toString().isEmpty());

    // Reads the balance anew at each call, so the same line can be checked before and after every
    // step.
    const auto bonus = [&] {
        return money(call("GET", "/activity/bonus/bonusInfo", {}, token).value("data").toObject().value("bonus").toString());
    };
    const auto records = [&] {
        return call("POST", "/activity/bonus/bonusRecord", {{"pageNum", 1}, {"pageSize", 20}}, token)
            .value("data").toObject().value("list").toArray();
    };
    EXPECT_EQ(bonus(), ExactDecimal());

    const QString mine = phone();
    sendCode("PHONE", mine);
    EXPECT_EQ(code(call("PUT", "/user/bind/mobile", {{"mobile", mine}, {"code", "0000"}}, token)), 604);
    EXPECT_EQ(bonus(), ExactDecimal()) << "a refused bind pays nothing";
    // The failed try leaves its code on file, and the bind below asks for a new one within the
    // same minute.
    control("DELETE", "user/code", {{"dest", mine}});

    // The request also names sums of its own, 500 each. The balance must still equal the offer, so
    // the server takes the amount from its own figures.
    ASSERT_EQ(code(call("PUT", "/user/bind/mobile",
                        {{"mobile", mine}, {"code", sendCode("PHONE", mine)}, {"bonus", "500"}, {"amount", "500"}}, token)),
              200);
    EXPECT_EQ(bonus(), offer);
    // An ASSERT, because the next line takes the first record and there has to be one.
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(money(records().first().toObject().value("money").toString()), offer);

    const QString address = QStringLiteral("own%1@example.com").arg(QRandomGenerator::global()->bounded(100000, 999999));
    // A first e-mail, but the second bind of this user: the bonus is one for phone and e-mail
    // together, not one for each.
    ASSERT_EQ(code(call("PUT", "/user/bind/email", {{"email", address}, {"code", sendCode("EMAIL", address)}}, token)), 200);
    const QString next = phone();
    ASSERT_EQ(code(call("PUT", "/user/change/mobile", {{"mobile", next}, {"code", sendCode("PHONE", next)}}, token)), 200);
    EXPECT_EQ(bonus(), offer) << "the second bind and the change pay nothing";
    EXPECT_EQ(records().size(), 1);

    // Kept across a restart of the server, and still paid once.
    m_server.reset();
    startServer();
    // The balance is exactly the offer again, so the restart has neither lost the payment nor made
    // it a second time.
    EXPECT_EQ(bonus(), offer);
}
