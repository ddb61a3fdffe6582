/*
 * Drives the common service calls against a sandbox HTTP server and checks both ends of the
 * exchange: the envelope handed to the callback, and the request as the sandbox recorded it. The
 * fixture's run() turns a callback-style call into one that returns its envelope, so a test reads
 * top to bottom. The session lives in fixture members such as m_token and m_accountId and in the
 * shared network hooks, so tests change those before a call to act as signed in, signed out or
 * without a server. lastRequest() is read after run() has returned, when the request in question
 * has been answered.
 */
#include "NetworkTestSupport.h"
#include "foundation/network/OVRINAccountRestrictedAlertzqv.h"

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/network/OVRINNetworkApplicationJSONManager.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using network_test::SandboxSuite;
using testing_support::spinUntil;

namespace {

// Passed as the element type: the banner call takes Banner and its result is read back as
// QList<Banner>.
struct Banner {
    QString img;
    QString link;
    OVRIN_MODEL(Banner, OVRIN_FIELD(img), OVRIN_FIELD(link))
};

struct ProfitPost {
    QString nickname;
    QString symbol;
    QString openDirection;
    QString profit;
    OVRIN_MODEL(ProfitPost, OVRIN_FIELD(nickname), OVRIN_FIELD(symbol), OVRIN_FIELD(openDirection),
                OVRIN_FIELD(profit))
};

struct Version {
    QString currentVersion;
    QString minVersion;
    QString url;
    OVRIN_MODEL(Version, OVRIN_FIELD(currentVersion), OVRIN_FIELD(minVersion), OVRIN_FIELD(url))
};

// Runs a request and waits for its envelope.
class Services : public SandboxSuite {
protected:
    // Start is a callable that receives the completion callback and must hand it to exactly one
    // service call; the tests pass generic lambdas taking `auto done`.
    template <class Start>
    OVRINResponseResultzqv run(Start start) {
        std::optional<OVRINResponseResultzqv> result;
        int calls = 0;
        start([&](const OVRINResponseResultzqv& r) {
            ++calls;
            result = r;
        });
        // Waits up to 20 seconds for the asynchronous reply. The callback writes to locals of this
        // method, so they have to outlive the wait.
        EXPECT_TRUE(spinUntil([&] { return result.has_value(); }, 20000));
        // Catches a callback that had already fired twice by the time the wait ended; `result`
        // alone would hide this, since the second envelope overwrites the first.
        EXPECT_EQ(calls, 1);
        // After a timeout the test is already marked failed, and a default envelope lets the
        // caller's checks go on without reading an empty optional.
        return result.value_or(OVRINResponseResultzqv{});
    }
};

} // namespace

TEST_F(Services, GetCarriesDeviceHeaderAndTokenAndMapsAListOntoTheModel) {
    signIn("u-100");
    const OVRINResponseResultzqv result = run([](auto done) {
        OVRINCommonNetService::requestBannerWithType<Banner>(QStringLiteral("INDEX"), done);
    });
    ASSERT_EQ(result.responseCode, 200);
    EXPECT_EQ(result.responseMessage, "success");
    const QList<Banner>* banners = result.responseDataAs<QList<Banner>>();
    ASSERT_NE(banners, nullptr);
    // Fatal on purpose, like the null check before it: first() below must not be called on an
    // empty list.
    ASSERT_EQ(banners->size(), 3);
    EXPECT_TRUE(banners->first().img.startsWith(sandbox().frontDomain() + "/assets/banner/"));
    EXPECT_FALSE(banners->first().link.isEmpty());
    ASSERT_TRUE(result.originResponseData.has_value());

    const QJsonObject seen = lastRequest("/front/common/banner");
    EXPECT_EQ(seen.value("method").toString(), "GET");
    EXPECT_EQ(seen.value("params").toObject(), (QJsonObject{{"type", "INDEX"}}));
    EXPECT_FALSE(seen.value("encrypted").toBool());
    EXPECT_EQ(seen.value("userId").toString(), "u-100");
    // The device info goes through fromVariantMap so that both sides are compared as JSON values.
    EXPECT_EQ(seen.value("device").toObject(), QJsonObject::fromVariantMap(deviceInfo()));

    // The banner's picture is served.
    const OVRINResponseResultzqv start = run([](auto done) {
        // No model class is given here, so the data is read as plain JSON through responseJson()
        // instead of responseDataAs.
        OVRINCommonNetService::requestBannerWithType(QStringLiteral("START"), {}, done);
    });
    EXPECT_EQ(start.responseJson().toArray().size(), 1);
}

// The token holds characters with a meaning in form encoding: unescaped, "+" would be read as a
// space and "&" would end the value. Getting the same text back shows that it survived encoding
// and encryption.
TEST_F(Services, PutSendsItsParametersEncryptedAndTheServerReadsThem) {
    const OVRINResponseResultzqv result =
        run([](auto done) { OVRINCommonNetService::updateFCMToken(QStringLiteral("fcm:abc/+=&?"), done); });
    ASSERT_EQ(result.responseCode, 200) << result.responseMessage.toStdString();
    EXPECT_FALSE(result.hasResponseData()); // data null

    const QJsonObject seen = lastRequest("/front/common/fcmToken");
    EXPECT_TRUE(seen.value("encrypted").toBool());
    EXPECT_EQ(seen.value("params").toObject(), (QJsonObject{{"token", "fcm:abc/+=&?"}}));
    EXPECT_EQ(seen.value("userId").toString(), ""); // signed out
    // Looks at the server's state as well as the request: the token must be stored under this
    // device's id.
    const QJsonObject tokens = sandbox().control("GET", "api/common").toObject().value("pushTokens").toObject();
    EXPECT_EQ(tokens.value(deviceInfo().value("deviceId").toString()).toString(), "fcm:abc/+=&?");

    // Without parameters the encrypted fields still go.
    EXPECT_EQ(run([](auto done) { OVRINCommonNetService::startAppWithModelClass({}, done); }).responseCode, 200);
    EXPECT_TRUE(lastRequest("/front/common/start").value("encrypted").toBool());
    // Exactly 1 holds only if the sandbox's count stood at 0 when the test began, as the test
    // makes a single start call.
    EXPECT_EQ(sandbox().control("GET", "api/common").toObject().value("starts").toInt(), 1);
}

TEST_F(Services, PostWithAJsonBodyGoesThroughTheJsonManagerEncrypted) {
    signIn("u-7");
    // A number and a nested list, because JSON comparison is strict about types: 4 must arrive as
    // a number, not as "4", and tags as an array.
    const QVariantMap answers{{"score", 4}, {"tags", QVariantList{"fast", "clear"}}};
    const OVRINResponseResultzqv result = run([&](auto done) { OVRINCommonNetService::surveySubmit(answers, done); });
    ASSERT_EQ(result.responseCode, 200) << result.responseMessage.toStdString();
    const QJsonObject seen = lastRequest("/front/survey/submit");
    EXPECT_TRUE(seen.value("encrypted").toBool());
    EXPECT_EQ(seen.value("params").toObject(), QJsonObject::fromVariantMap(answers));
    // The JSON manager and the general manager keep separate timeouts, 15 and 30 seconds; a change
    // to one must not leak into the other.
    EXPECT_EQ(OVRINNetworkApplicationJSONManager::sharedInstance().effectiveTimeoutMs(), 15000);
    EXPECT_EQ(ZQHNetWorkManager::sharedInstance().effectiveTimeoutMs(), 30000);

    // Signed out, the server turns the same call away with its own code and message.
    m_token.clear();
    const OVRINResponseResultzqv refused = run([&](auto done) { OVRINCommonNetService::surveySubmit(answers, done); });
    EXPECT_EQ(refused.responseCode, 401);
    EXPECT_EQ(refused.responseMessage, "Please sign in");
}

TEST_F(Services, PagedListGivesTheListAndWhetherMoreFollow) {
    const OVRINResponseResultzqv first =
        run([](auto done) { OVRINCommonNetService::profitPostList<ProfitPost>(1, 20, done); });
    ASSERT_EQ(first.responseCode, 200);
    EXPECT_TRUE(first.haveNext);
    ASSERT_NE(first.responseDataAs<QList<ProfitPost>>(), nullptr);
    EXPECT_EQ(first.responseDataAs<QList<ProfitPost>>()->size(), 20);
    // Page number and size go in as integers but arrive as text, unlike the values of a JSON body.
    EXPECT_EQ(lastRequest("/front/common/profitPost").value("params").toObject(),
              (QJsonObject{{"pageNo", "1"}, {"pageSize", "20"}}));

    // Page 3 at 20 a page starts at entry 41; 5 entries come back, fewer than a full page, and
    // haveNext turns false.
    const OVRINResponseResultzqv last =
        run([](auto done) { OVRINCommonNetService::profitPostList<ProfitPost>(3, 20, done); });
    EXPECT_FALSE(last.haveNext);
    EXPECT_EQ(last.responseDataAs<QList<ProfitPost>>()->size(), 5);

    // A single object maps onto Version itself, not onto a list, with the model passed as a value
    // instead of a template argument.
    const OVRINResponseResultzqv version =
        run([](auto done) { OVRINCommonNetService::checkVersionUpdateWithModelClass(OVRINModelClass::of<Version>(), done); });
    ASSERT_NE(version.responseDataAs<Version>(), nullptr);
    EXPECT_EQ(version.responseDataAs<Version>()->minVersion, "1.0.0");
}

TEST_F(Services, FailuresBecomeEnvelopeCodes) {
    struct Case {
        const char* name;
        QJsonObject fault;
        // 500 when the exchange itself failed, 0 when a 200 reply held no usable envelope,
        // otherwise the server's own code.
        qint64 code;
        QString message; // null: none
    };
    const QString netError = network_test::localizedText("Net_Error");
    // The first row pairs HTTP 503 with a body claiming code 200: the HTTP status must win, giving
    // 500. The last row sends its code as the text "803", which must still become the number 803.
    const QList<Case> cases{
        {"HTTP error with an envelope in its body",
         {{"action", "status"}, {"status", 503}, {"body", R"({"code":200,"msg":"ok","data":1})"},
          {"contentType", "application/json"}},
         500, netError},
        {"connection closed without answer", {{"action", "close"}}, 500, netError},
        {"HTML page", {{"action", "body"}, {"status", 200}, {"body", "<html>maintenance</html>"}, {"contentType", "text/html"}},
         0, QString()},
        {"JSON that is not an object", {{"action", "body"}, {"status", 200}, {"body", "[1,2]"}}, 0, QString()},
        {"cut-off JSON", {{"action", "body"}, {"status", 200}}, 0, QString()},
        {"code as text", {{"action", "body"}, {"status", 200}, {"body", R"({"code":"803","msg":"Market closed"})"}},
         803, "Market closed"},
    };
    for (const Case& c : cases) {
        // The rules all target one path, so the previous row's fault is removed before the next is
        // added.
        ASSERT_TRUE(sandbox().clearHttpFaults());
        QJsonObject rule = c.fault;
        rule.insert("path", "/front/common/update");
        ASSERT_TRUE(sandbox().addHttpFault(rule)) << c.name;
        const OVRINResponseResultzqv result = run([](auto done) {
            OVRINCommonNetService::checkVersionUpdateWithModelClass(OVRINModelClass::of<Version>(), done);
        });
        EXPECT_EQ(result.responseCode, c.code) << c.name;
        EXPECT_EQ(result.responseMessage, c.message) << c.name;
        // Checked apart from the text because QString's == treats a null and an empty string as
        // equal; only isNull() tells "no message" from an empty one.
        EXPECT_EQ(result.responseMessage.isNull(), c.message.isNull()) << c.name;
        EXPECT_FALSE(result.hasResponseData()) << c.name;
    }
    // No server at all.
    OVRINNetworkHooks::shared().frontDomain = [] { return QStringLiteral("http://127.0.0.1:1"); };
    const OVRINResponseResultzqv unreachable =
        run([](auto done) { OVRINCommonNetService::checkVersionUpdateWithModelClass({}, done); });
    EXPECT_EQ(unreachable.responseCode, 500);
    EXPECT_EQ(unreachable.responseMessage, netError);
    // No front domain: no address, still an answer.
    OVRINNetworkHooks::shared().frontDomain = [] { return QString(); };
    EXPECT_EQ(run([](auto done) { OVRINCommonNetService::checkVersionUpdateWithModelClass({}, done); }).responseCode,
              500);
}

TEST_F(Services, RestrictedAccountRaisesOneAlertPerReplyAfterTheCallbackRan) {
    signIn("u-540", true);
    std::vector<std::string> order;
    // Replaces the alert hook to log the order of events, and still fills m_alerts, which the
    // waits below count.
    OVRINNetworkHooks::shared().showAccountRestrictedAlert = [&](const OVRINAccountRestrictedAlertzqv& alert) {
        order.push_back("alert");
        m_alerts.append(alert);
    };
    // Two rounds show that a second restricted reply raises its own alert instead of being
    // swallowed because one was already shown.
    for (int i = 0; i < 2; ++i) {
        const OVRINResponseResultzqv result = run([&](auto done) {
            OVRINCommonNetService::surveySubmit({{"score", 1}}, [&, done](const OVRINResponseResultzqv& r) {
                order.push_back("callback");
                done(r);
            });
        });
        EXPECT_EQ(result.responseCode, 540);
        EXPECT_EQ(result.responseMessage, "Account restricted");
        // The alert may come after run() has returned. Without this wait the next round's
        // "callback" could be logged before this round's "alert".
        ASSERT_TRUE(spinUntil([&] { return m_alerts.size() == i + 1; }));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "alert", "callback", "alert"}));
    const OVRINAccountRestrictedAlertzqv& alert = m_alerts.first();
    EXPECT_EQ(alert.title, "Account restricted");
    EXPECT_EQ(alert.content, "Your account has been restricted.");
    EXPECT_EQ(alert.serviceTitle, "Customer service");
    EXPECT_EQ(alert.cancelTitle, "Cancel");
    EXPECT_EQ(alert.serviceLink, "tradix://qvx/app/service");

    // The same code on a public call, injected, raises it too.
    m_token.clear();
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "body"}, {"status", 200}, {"path", "/front/common/menu"}, {"body", R"({"code":540,"msg":"x"})"}}));
    EXPECT_EQ(run([](auto done) { OVRINCommonNetService::getCommonMenuWithModelClass({}, 0, done); }).responseCode, 540);
    // Two alerts from the loop plus this one. The token is cleared by now, so it is the reply's
    // code that raises the alert, not the session.
    EXPECT_TRUE(spinUntil([&] { return m_alerts.size() == 3; }));
}

TEST_F(Services, CommonCallsSendWhatTheServerExpects) {
    EXPECT_EQ(OVRINCommonNetService::joinedList({"a", "b"}), "a,b");
    EXPECT_EQ(OVRINCommonNetService::joinedList({}), "");
    EXPECT_EQ(OVRINCommonNetService::menuType(2), "MINE_SERVICE");

    const OVRINResponseResultzqv menus =
        run([](auto done) { OVRINCommonNetService::getCommonMenuWithModelClass({}, 1, done); });
    ASSERT_EQ(menus.responseCode, 200);
    // QJsonObject::keys() returns its keys sorted, so the expected names are listed alphabetically
    // whatever order the server wrote them in.
    EXPECT_EQ(menus.responseJson().toArray().first().toObject().keys(),
              (QStringList{"icon", "link", "menu", "menuName"}));
    // The caller passes the index 1, and the server sees the name "MINE".
    EXPECT_EQ(lastRequest("/front/common/menu").value("params").toObject(), (QJsonObject{{"type", "MINE"}}));

    // Keys travel in the query; no keys still send the parameter, empty.
    run([](auto done) { OVRINCommonNetService::getFrontConfig({"a", "b"}, {}, done); });
    EXPECT_EQ(lastRequest("/front/common/config").value("params").toObject(), (QJsonObject{{"keys", "a,b"}}));
    run([](auto done) { OVRINCommonNetService::ovrin_getFrontConfigText({}, {}, done); });
    EXPECT_EQ(lastRequest("/front/common/text").value("params").toObject(), (QJsonObject{{"keys", ""}}));

    signIn("u-1");
    run([](auto done) { OVRINCommonNetService::updateCommonSwitchWithType("101", false, done); });
    const QJsonObject update = lastRequest("/common/switch/updateSwitch");
    EXPECT_TRUE(update.value("encrypted").toBool());
    // The boolean travels as a word: false becomes "DISABLE".
    EXPECT_EQ(update.value("params").toObject(), (QJsonObject{{"type", "101"}, {"status", "DISABLE"}}));
}

TEST_F(Services, AccountParametersPutTheCurrentAccountFirst) {
    // With no current account the parameters come back unchanged, without an empty accountId.
    EXPECT_EQ(OVRINBaseNetServicezqv::assembleAccountWithParms({{"a", 1}}), (QVariantMap{{"a", 1}}));
    m_accountId = "9001";
    EXPECT_EQ(OVRINBaseNetServicezqv::assembleAccountWithParms({{"a", 1}}), (QVariantMap{{"a", 1}, {"accountId", "9001"}}));
    // An accountId given by the caller wins: "7" stays although the current account is "9001".
    EXPECT_EQ(OVRINBaseNetServicezqv::assembleAccountWithParms({{"accountId", "7"}}), (QVariantMap{{"accountId", "7"}}));
    // The path has no leading slash here; one is put between domain and path.
    EXPECT_EQ(OVRINBaseNetServicezqv::appendPathWithSuffix("front/x"), sandbox().frontDomain() + "/front/x");
    const ZQHHeaderDic headers = OVRINBaseNetServicezqv::ovrin_generateRequestHeader();
    EXPECT_EQ(headers.keys(), (QStringList{"Authorization", "GeneralParam"}));
    // Signed out, the Authorization header is still present, with an empty value.
    EXPECT_EQ(headers.value("Authorization"), "");
}
