#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "support/TestSupport.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

// "123456789:;<=>?@ABCDEFGH"; vectors made with the openssl command-line tool.
const QByteArray kTestTable = QByteArray::fromBase64("MTIzNDU2Nzg5Ojs8PT4/QEFCQ0RFRkdI");

// An in-process sandbox with one route that echoes what its handler was given.
class Envelope : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
        m_network.setProxy(QNetworkProxy::NoProxy);
        const HttpHandler echo = [](HttpRequest& request) {
            return HttpResponse::envelope(QJsonObject{
                {"params", QJsonObject::fromVariantMap(request.params)},
                {"user", ApiEnvelope::userId(request)},
                {"device", QJsonObject::fromVariantMap(ApiEnvelope::device(request))},
                {"encrypted", ApiEnvelope::wasEncrypted(request)}});
        };
        for (const QByteArray method : {"GET", "POST", "PUT"})
            m_server->api().add(method, "/front/echo", echo);
        m_server->api().add("POST", "/front/mine", ApiEnvelope::signedIn(echo));
    }

    QJsonObject call(const QByteArray& method, const QString& target, const QByteArray& body = {},
                     const QByteArray& type = {}, const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(target)));
        if (!type.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return answer;
    }
    // A form body as the app sends it: the text encrypted into data and stamp.
    QByteArray sealedForm(const QByteArray& text, const QByteArray& stamp = "1716191234567") {
        QUrlQuery form;
        form.addQueryItem("data", QString::fromLatin1(QUrl::toPercentEncoding(
                                      QString::fromLatin1(m_server->envelope().encrypt(text, stamp)))));
        form.addQueryItem("stamp", QString::fromLatin1(stamp));
        return form.toString(QUrl::FullyEncoded).toLatin1();
    }

    std::unique_ptr<SandboxServer> m_server;
    QNetworkAccessManager m_network;
};

} // namespace

TEST(EnvelopeCipher, MatchesKnownVectorsAndRejectsWhatDoesNotDecrypt) {
    const ApiEnvelope envelope(kTestTable);
    EXPECT_EQ(envelope.keyForStamp("1716191234567").toHex(), "31370234350f313a0a303f0a353f0800777301757702777d");
    EXPECT_EQ(envelope.encrypt("a=x%20y", "1716191234567"), "zYtNh/z4Mpo=");
    EXPECT_EQ(envelope.decrypt("zYtNh/z4Mpo=", "1716191234567"), QByteArray("a=x%20y"));
    EXPECT_EQ(envelope.decrypt("gHZxvuwuvqw=", "1716191234567"), QByteArray(""));
    EXPECT_EQ(envelope.decrypt("s5/z2VhZ27flkZcAcHVnRPv30UeF6qd61C03PPSnoLeUsZXtvZ3z/w==", "1700000000000"),
              QByteArray("token=abc&name=%E4%BD%A0%E5%A5%BD"));

    EXPECT_FALSE(envelope.decrypt("zYtNh/z4Mpo=", "1716191234568")); // another stamp: bad padding
    EXPECT_FALSE(envelope.decrypt("zYtNh/z4", "1716191234567"));     // not whole blocks
    EXPECT_FALSE(envelope.decrypt("not base64!", "1"));
    EXPECT_FALSE(envelope.decrypt("zYtNh/z4Mpo=", ""));
    EXPECT_FALSE(ApiEnvelope(QByteArray("short")).decrypt("zYtNh/z4Mpo=", "1716191234567"));

    EXPECT_EQ(ApiEnvelope::parseFormText("a=x%20y&b=%E4%BD%A0&c=&=&d"),
              (QVariantMap{{"a", "x y"}, {"b", QString::fromUtf8("你")}, {"c", ""}, {"", ""}, {"d", ""}}));
    EXPECT_TRUE(ApiEnvelope::parseFormText("").isEmpty());
}

TEST_F(Envelope, EncryptedFormAndJsonBodiesReachTheHandlerDecrypted) {
    const QJsonObject form =
        call("PUT", "/front/echo", sealedForm("token=a%2Bb%20c&n=5"), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.value("code").toInt(), 200);
    EXPECT_EQ(form.value("data").toObject().value("params").toObject(), (QJsonObject{{"token", "a+b c"}, {"n", "5"}}));
    EXPECT_TRUE(form.value("data").toObject().value("encrypted").toBool());

    const QByteArray stamp = "1700000000001";
    const QJsonObject body{{"data", QString::fromLatin1(m_server->envelope().encrypt(R"({"ids":[1,2]})", stamp))},
                           {"stamp", QString::fromLatin1(stamp)}};
    const QJsonObject json = call("POST", "/front/echo", QJsonDocument(body).toJson(), "application/json");
    EXPECT_EQ(json.value("data").toObject().value("params").toObject(), (QJsonObject{{"ids", QJsonArray{1, 2}}}));

    // No parameters still come as an encrypted empty text.
    const QJsonObject empty = call("PUT", "/front/echo", sealedForm(""), "application/x-www-form-urlencoded");
    EXPECT_EQ(empty.value("data").toObject().value("params").toObject(), QJsonObject{});
    EXPECT_TRUE(empty.value("data").toObject().value("encrypted").toBool());

    // GET parameters stay in clear.
    const QJsonObject get = call("GET", "/front/echo?type=INDEX");
    EXPECT_EQ(get.value("data").toObject().value("params").toObject(), (QJsonObject{{"type", "INDEX"}}));
    EXPECT_FALSE(get.value("data").toObject().value("encrypted").toBool());

    // The decrypted request is kept for tests to look at.
    const QJsonArray recent = m_server->envelope().recent();
    ASSERT_GE(recent.size(), 4);
    EXPECT_EQ(recent.at(0).toObject().value("params").toObject().value("token").toString(), "a+b c");
}

TEST_F(Envelope, BodiesThatAreNotProperlyEncryptedAreTurnedAway) {
    struct Case {
        const char* name;
        QByteArray body, type;
    };
    const QByteArray data = QUrl::toPercentEncoding(QString::fromLatin1(m_server->envelope().encrypt("a=1", "1000")));
    const QByteArray jsonData = m_server->envelope().encrypt("a=1", "1000");
    const QList<Case> cases{
        {"plain form", "token=abc", "application/x-www-form-urlencoded"},
        {"plain JSON", R"({"a":1})", "application/json"},
        {"data without stamp", "data=" + data, "application/x-www-form-urlencoded"},
        {"another stamp", "data=" + data + "&stamp=8642", "application/x-www-form-urlencoded"},
        {"JSON body around form text", R"({"data":")" + jsonData + R"(","stamp":"1000"})", "application/json"},
    };
    for (const Case& c : cases) {
        const QJsonObject answer = call("POST", "/front/echo", c.body, c.type);
        EXPECT_EQ(answer.value("code").toInt(), 400) << c.name;
        EXPECT_TRUE(answer.value("msg").toString().startsWith("Bad request")) << c.name;
    }
    // A write's parameters never come in its query: not alone, not beside an encrypted
    // body, not even encrypted there.
    const QByteArray sealed = sealedForm("a=1", "1000");
    const struct {
        const char* method;
        QByteArray target, body, type;
    } queries[] = {
        {"POST", "/front/echo?token=abc", {}, {}},
        {"PUT", "/front/echo?token=abc", {}, {}},
        {"POST", "/front/echo?token=abc", "x", "text/plain"},
        {"POST", "/front/echo?extra=1", sealed, "application/x-www-form-urlencoded"},
        {"PUT", "/front/echo?" + sealed, {}, {}},
    };
    for (const auto& q : queries) {
        const QJsonObject answer = call(q.method, QString::fromLatin1(q.target), q.body, q.type);
        EXPECT_EQ(answer.value("code").toInt(), 400) << q.method << " " << q.target.constData();
        EXPECT_EQ(answer.value("msg").toString(), "Bad request: the parameters must come encrypted") << q.target.constData();
    }
    // A POST without a body has nothing to hide.
    EXPECT_EQ(call("POST", "/front/echo").value("code").toInt(), 200);
}

TEST_F(Envelope, BearerTokenOfASessionNamesTheUser) {
    const QString token = m_server->sessions().issue("u-42");
    const QByteArray device = R"({"deviceId":"D-1","locale":"en"})";
    const QJsonObject signedIn = call("POST", "/front/mine", {}, {},
                                      {{"Authorization", "Bearer " + token.toLatin1()}, {"GeneralParam", device}});
    EXPECT_EQ(signedIn.value("code").toInt(), 200);
    EXPECT_EQ(signedIn.value("data").toObject().value("user").toString(), "u-42");
    EXPECT_EQ(signedIn.value("data").toObject().value("device").toObject(),
              (QJsonObject{{"deviceId", "D-1"}, {"locale", "en"}}));

    struct Case {
        const char* name;
        QByteArray authorization;
    };
    const QList<Case> refused{{"no header", {}},
                              {"empty value", ""},
                              {"unknown token", "Bearer nope"},
                              {"not a bearer", "Basic " + token.toLatin1()}};
    for (const Case& c : refused) {
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (!c.authorization.isNull())
            headers.append({"Authorization", c.authorization});
        const QJsonObject answer = call("POST", "/front/mine", {}, {}, headers);
        EXPECT_EQ(answer.value("code").toInt(), 401) << c.name;
    }

    m_server->sessions().setRestricted("u-42", true);
    EXPECT_EQ(call("POST", "/front/mine", {}, {}, {{"Authorization", "Bearer " + token.toLatin1()}}).value("code").toInt(),
              540);
    m_server->sessions().revoke(token);
    EXPECT_EQ(call("POST", "/front/mine", {}, {}, {{"Authorization", "Bearer " + token.toLatin1()}}).value("code").toInt(),
              401);
}

TEST_F(Envelope, TheRequestLogKeepsLittleOfLargeRequests) {
    // A large refused form, a large encrypted one and a JSON body with many fields.
    const QByteArray big(600 * 1024, 'a');
    call("POST", "/front/echo", "token=" + big, "application/x-www-form-urlencoded");
    call("POST", "/front/echo", sealedForm("note=" + big), "application/x-www-form-urlencoded");
    QJsonArray many;
    for (int i = 0; i < 5000; ++i)
        many.append(i);
    const QByteArray stamp = "1716191234567";
    const QByteArray json = QJsonDocument(QJsonObject{{"ids", many}, {"short", "kept"}}).toJson(QJsonDocument::Compact);
    call("POST", "/front/echo",
         QJsonDocument(QJsonObject{{"data", QString::fromLatin1(m_server->envelope().encrypt(json, stamp))},
                                   {"stamp", QString::fromLatin1(stamp)}})
             .toJson(),
         "application/json");

    const QJsonArray recent = m_server->envelope().recent();
    ASSERT_EQ(recent.size(), 3);
    EXPECT_LT(QJsonDocument(recent).toJson(QJsonDocument::Compact).size(), 16 * 1024);
    for (const QString& field : {QStringLiteral("token"), QStringLiteral("note")}) {
        const QJsonObject params = recent.at(field == "token" ? 0 : 1).toObject().value("params").toObject();
        const QString kept = params.value(field).toString();
        EXPECT_TRUE(kept.startsWith(QString(1000, u'a'))) << field.toStdString();
        EXPECT_TRUE(kept.endsWith(QStringLiteral("(cut: %1 characters in all)").arg(big.size()))) << field.toStdString();
    }
    const QJsonObject params = recent.at(2).toObject().value("params").toObject();
    const QJsonArray ids = params.value("ids").toArray();
    ASSERT_EQ(ids.size(), 65);
    EXPECT_EQ(ids.first().toInt(), 0);
    EXPECT_EQ(ids.last().toString(), "(cut: 5000 items in all)");
    EXPECT_EQ(params.value("short").toString(), "kept");

    // The handler itself still got all of it.
    const QJsonObject answer = call("POST", "/front/echo", sealedForm("note=" + big), "application/x-www-form-urlencoded");
    EXPECT_EQ(answer.value("data").toObject().value("params").toObject().value("note").toString().size(), big.size());
}

TEST_F(Envelope, TheRequestLogKeepsNoSecretInClear) {
    call("POST", "/front/echo",
         sealedForm("documentNo=AB123456&idNo=X998877&verifyCode=4821&code=1357&cpf=12345678909&password=Secret-123"
                    "&name=Ada"),
         "application/x-www-form-urlencoded");
    const QJsonArray recent = m_server->envelope().recent();
    ASSERT_FALSE(recent.isEmpty());
    const QJsonObject params = recent.last().toObject().value("params").toObject();
    for (const char* key : {"documentNo", "idNo", "verifyCode", "code", "cpf", "password"})
        EXPECT_EQ(params.value(QLatin1String(key)).toString(), "(hidden)") << key;
    EXPECT_EQ(params.value("name").toString(), "Ada");
    const QByteArray all = QJsonDocument(recent).toJson(QJsonDocument::Compact);
    for (const char* secret : {"AB123456", "X998877", "4821", "1357", "12345678909", "Secret-123"})
        EXPECT_FALSE(all.contains(secret)) << secret;
}
