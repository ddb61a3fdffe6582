// The news, analysis and like endpoints spoken to as the app speaks: a signed-in user's
// lists carry the user's likes and subscriptions, and a like is the user's own.

#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"
#include "tests/sandbox/SandboxApiClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

class NewsApi : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox-news");
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }

    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params = {},
                     const QString& token = {}) {
        return m_client.call(*m_server, method, path, params, token);
    }
    QString signUp() {
        const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
        EXPECT_EQ(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone}}).value("code").toInt(), 200);
        const QString code = call("GET", "/__sandbox/user/code", {{"dest", phone}})
                                 .value("data").toObject().value("code").toString();
        const QJsonObject made =
            call("POST", "/user/register", {{"type", "PHONE"}, {"dest", phone}, {"code", code}, {"password", "Secret-123"}});
        EXPECT_EQ(made.value("code").toInt(), 200);
        return made.value("data").toString();
    }
    QJsonArray list(const QString& path, const QString& token, const QVariantMap& more = {}) {
        QVariantMap params{{"pageNo", 1}, {"pageSize", 20}};
        params.insert(more);
        const QJsonObject answer = call("GET", path, params, token);
        EXPECT_EQ(answer.value("code").toInt(), 200) << path.toStdString();
        return answer.value("data").toObject().value("list").toArray();
    }

    std::unique_ptr<SandboxServer> m_server;
    sandboxtest::SandboxApiClient m_client;
};

} // namespace

TEST_F(NewsApi, ASignedInUsersListsCarryTheirOwnLikes) {
    const QString token = signUp();
    const QString other = signUp();
    const QJsonArray analyses = list("/news/analysis/list", token);
    ASSERT_EQ(analyses.size(), 20);
    const QJsonObject first = analyses.first().toObject();
    const qint64 id = first.value("id").toInteger();
    const qint64 before = first.value("support").toInteger();
    EXPECT_FALSE(first.value("supportFlag").toBool());

    const QVariantMap like{{"supportId", id}, {"type", "ANALYSIS"}, {"supportFlag", 1}};
    EXPECT_EQ(call("GET", "/social/support", like).value("code").toInt(), 401) << "a guest likes nothing";
    EXPECT_EQ(call("GET", "/social/support", like, token).value("code").toInt(), 200);
    const QJsonObject liked = list("/news/analysis/list", token).first().toObject();
    EXPECT_TRUE(liked.value("supportFlag").toBool());
    EXPECT_EQ(liked.value("support").toInteger(), before + 1);
    const QJsonObject theirs = list("/news/analysis/list", other).first().toObject();
    EXPECT_FALSE(theirs.value("supportFlag").toBool()) << "another user's list";
    EXPECT_EQ(theirs.value("support").toInteger(), before + 1);

    const QString symbol = first.value("name").toString();
    const QJsonArray bySymbol = list("/news/analysis/listBySymbolCode", token, {{"symbolCode", symbol}});
    ASSERT_FALSE(bySymbol.isEmpty());
    for (const QJsonValue& row : bySymbol)
        EXPECT_EQ(row.toObject().value("name").toString(), symbol);

    const QJsonArray news = list("/news/list", token);
    ASSERT_FALSE(news.isEmpty());
}
