// The news, analysis and like endpoints spoken to as the app speaks: a signed-in user's
// lists carry the user's likes and subscriptions, and a like is the user's own.

#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"
#include "tests/sandbox/SandboxApiClient.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

// Each test gets a fresh fixture object, so SetUp starts a server of its own for it. Tests reach
// that server over HTTP: signUp() yields a token, and call() and list() send it along. Counts such
// as likes are compared with a value read earlier in the same test, not with fixed numbers.
class NewsApi : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        // Port 0 leaves the choice of a free port to the system, so plain requests must ask
        // m_server->port() for the real one.
        options.port = 0;
        options.market = false;
        options.dataDir = testing_support::testDataDir() + QStringLiteral("/sandbox-news");
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
    }

    // With the default empty token the request goes out as a guest's, which the like endpoint
    // answers with 401.
    QJsonObject call(const QByteArray& method, const QString& path, const QVariantMap& params = {},
                     const QString& token = {}) {
        return m_client.call(*m_server, method, path, params, token);
    }
    QString signUp() {
        // The upper bound is exclusive, so the random part has eight digits, as in 44-7712345678.
        // Randomness is what keeps two sign-ups in one test on different accounts.
        const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
        // The order matters: the code must be sent before the sandbox's own endpoint can hand it
        // out, and registering needs it. The checks are EXPECT because ASSERT can't be used in a
        // function that returns a value.
        EXPECT_EQ(call("POST", "/user/vcode/send", {{"type", "PHONE"}, {"dest", phone}}).value("code").toInt(), 200);
        const QString code = call("GET", "/__sandbox/user/code", {{"dest", phone}})
                                 .value("data").toObject().value("code").toString();
        const QJsonObject made =
            call("POST", "/user/register", {{"type", "PHONE"}, {"dest", phone}, {"code", code}, {"password", "Secret-123"}});
        EXPECT_EQ(made.value("code").toInt(), 200);
        return made.value("data").toString();
    }
    // Entries in `more` replace the defaults under the same key: {{"pageSize", 100}} asks for page
    // 1 with 100 rows. An answer without data or list turns into an empty array, so callers check
    // the size before they use rows.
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
    // The second user tells the two halves of a like apart: the flag is personal, the count is
    // shared.
    const QString other = signUp();
    const QJsonArray analyses = list("/news/analysis/list", token);
    ASSERT_EQ(analyses.size(), 20);
    const QJsonObject first = analyses.first().toObject();
    const qint64 id = first.value("id").toInteger();
    const qint64 before = first.value("support").toInteger();
    EXPECT_FALSE(first.value("supportFlag").toBool());

    // The flag goes out as the number 1 here and as the text "true" in the article test, so both
    // spellings are covered.
    const QVariantMap like{{"supportId", id}, {"type", "ANALYSIS"}, {"supportFlag", 1}};
    // The guest's attempt comes first: had it counted, the later check for before + 1 would see
    // one like too many.
    EXPECT_EQ(call("GET", "/social/support", like).value("code").toInt(), 401) << "a guest likes nothing";
    EXPECT_EQ(call("GET", "/social/support", like, token).value("code").toInt(), 200);
    // The row is found by position again, which works only while a like leaves the order of the
    // list unchanged.
    const QJsonObject liked = list("/news/analysis/list", token).first().toObject();
    EXPECT_TRUE(liked.value("supportFlag").toBool());
    EXPECT_EQ(liked.value("support").toInteger(), before + 1);
    const QJsonObject theirs = list("/news/analysis/list", other).first().toObject();
    EXPECT_FALSE(theirs.value("supportFlag").toBool()) << "another user's list";
    EXPECT_EQ(theirs.value("support").toInteger(), before + 1);

    const QString symbol = first.value("name").toString();
    const QJsonArray bySymbol = list("/news/analysis/listBySymbolCode", token, {{"symbolCode", symbol}});
    // Without this check an empty answer would pass, since the loop below would compare nothing.
    ASSERT_FALSE(bySymbol.isEmpty());
    for (const QJsonValue& row : bySymbol)
        EXPECT_EQ(row.toObject().value("name").toString(), symbol);

    const QJsonArray news = list("/news/list", token);
    ASSERT_FALSE(news.isEmpty());
}

namespace {

// A plain GET of the app's port, as the web engine makes it: status, body and media type.
struct PlainAnswer {
    // Stays 0 when no HTTP answer arrived, because the missing attribute converts to 0.
    int status = 0;
    QByteArray body;
    QString type;
};

// Blocks until the reply is finished while events keep running, then copies what is needed into
// the answer, which therefore outlives the reply. The path must begin with a slash, as it is
// appended straight after the port.
PlainAnswer plainGet(quint16 port, const QString& path) {
    QNetworkAccessManager network;
    // Keeps the loopback request from being sent through a proxy configured on the machine.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path))));
    EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); })) << path.toStdString();
    PlainAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                       reply->header(QNetworkRequest::ContentTypeHeader).toString()};
    delete reply;
    return answer;
}

} // namespace

// The article's page shows the article's own picture and its likes; the detail the page asks
// for carries the signed-in user's like, and a like moves both once, whoever sends it twice.
TEST_F(NewsApi, TheArticlePageShowsItsPictureAndTheDetailTheUsersOwnLike) {
    const QString token = signUp();
    const QString other = signUp();
    QJsonObject withWide, withSmall, plain;
    // Keeps the first article of each kind in list order. The wide picture is tested first, so an
    // article with both pictures counts as wide, and withSmall has a thumbnail only.
    for (const QJsonValue& value : list("/news/list", token, {{"pageSize", 100}})) {
        const QJsonObject article = value.toObject();
        if (!article.value("bannerImg").toString().isEmpty())
            withWide = withWide.isEmpty() ? article : withWide;
        else if (!article.value("thumbnail").toString().isEmpty())
            withSmall = withSmall.isEmpty() ? article : withSmall;
        else
            plain = plain.isEmpty() ? article : plain;
    }
    ASSERT_FALSE(withWide.isEmpty());
    ASSERT_FALSE(withSmall.isEmpty());
    ASSERT_FALSE(plain.isEmpty());

    // The wide picture when there is one, else the small one; no picture for none.
    const auto pagePicture = [&](const QJsonObject& article) {
        // Only the path of jumpURL is used, so the request goes to this test's server whatever
        // host the address names.
        const PlainAnswer page = plainGet(m_server->port(), QUrl(article.value("jumpURL").toString()).path());
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.type.startsWith("text/html"));
        // The title is looked for in its escaped form: an ampersand in it must appear in the page
        // as &amp;.
        EXPECT_TRUE(page.body.contains(article.value("title").toString().toHtmlEscaped().toUtf8()));
        // The pattern needs id to be the first attribute of the image and src to come later; the
        // capture is the src value. Reordering the page's attributes would look like a missing
        // picture here.
        const QRegularExpressionMatch img =
            QRegularExpression(QStringLiteral("<img id=\"cover\"[^>]* src=\"([^\"]+)\"")).match(QString::fromUtf8(page.body));
        return img.hasMatch() ? img.captured(1) : QString();
    };
    const QString wide = pagePicture(withWide);
    EXPECT_EQ(wide, QUrl(withWide.value("bannerImg").toString()).path());
    EXPECT_EQ(pagePicture(withSmall), QUrl(withSmall.value("thumbnail").toString()).path());
    EXPECT_EQ(pagePicture(plain), QString());
    const PlainAnswer png = plainGet(m_server->port(), wide);
    EXPECT_EQ(png.status, 200);
    EXPECT_EQ(png.type, "image/png");
    // Decoding the bytes proves more than status and media type, which could be right for a broken
    // body.
    EXPECT_FALSE(QImage::fromData(png.body, "PNG").isNull()) << "the page's picture is a picture";

    const qint64 id = withWide.value("id").toInteger();
    const qint64 before = withWide.value("support").toInteger();
    // An empty `who` asks as a guest, who also gets code 200.
    const auto detail = [&](const QString& who) {
        const QJsonObject answer = call("GET", "/news/detail", {{"id", id}}, who);
        EXPECT_EQ(answer.value("code").toInt(), 200);
        return answer.value("data").toObject();
    };
    EXPECT_EQ(detail(token).value("title"), withWide.value("title"));
    EXPECT_FALSE(detail(token).value("supportFlag").toBool());
    const QVariantMap like{{"supportId", id}, {"type", "NEWS"}, {"supportFlag", "true"}};
    EXPECT_EQ(call("GET", "/social/support", like, token).value("code").toInt(), 200);
    // The repeated like is answered with success too, yet the count below has risen by one, not
    // two.
    EXPECT_EQ(call("GET", "/social/support", like, token).value("code").toInt(), 200);
    EXPECT_TRUE(detail(token).value("supportFlag").toBool());
    EXPECT_EQ(detail(token).value("support").toInteger(), before + 1) << "one like per user";
    EXPECT_FALSE(detail(other).value("supportFlag").toBool()) << "another user's detail";
    EXPECT_FALSE(detail(QString()).value("supportFlag").toBool()) << "a guest's";
    // The page itself counts every user's likes.
    const PlainAnswer page = plainGet(m_server->port(), QUrl(withWide.value("jumpURL").toString()).path());
    // plainGet sends no token, so the page can show the shared count but no user's own flag. The
    // markup is matched literally, including the id.
    EXPECT_TRUE(page.body.contains(QStringLiteral("<span id=\"likeCount\">%1</span>").arg(before + 1).toUtf8()));
    EXPECT_NE(call("GET", "/news/detail", {{"id", 999999}}, token).value("code").toInt(), 200);
}
