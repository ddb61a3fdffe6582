#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/desks/user/UserStore.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QHttpMultiPart>
#include <QImage>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sandbox;

namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray disposition;
    bool nosniff = false;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// The app-wide endpoints of an in-process sandbox whose data folder is the test's own.
class CommonEndpoints : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.dataDir = m_data.path();
        m_server = std::make_unique<SandboxServer>(options);
        ASSERT_TRUE(m_server->start());
        m_network.setProxy(QNetworkProxy::NoProxy);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }

    Answer wait(QNetworkReply* reply) {
        EXPECT_TRUE(testing_support::spinUntil([&] { return reply->isFinished(); }));
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.disposition = reply->rawHeader("Content-Disposition");
        answer.nosniff = reply->rawHeader("X-Content-Type-Options") == "nosniff";
        delete reply;
        return answer;
    }
    Answer get(const QString& target) { return wait(m_network.get(QNetworkRequest(QUrl(base() + target)))); }
    // The same as the signed-in user of the token asks.
    Answer getAs(const QString& target, const QString& token) {
        QNetworkRequest request(QUrl(base() + target));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return wait(m_network.get(request));
    }
    Answer upload(const QString& type, const QByteArray& file, const QString& token,
                  const QString& fileName = QStringLiteral("upload.png")) {
        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart field;
        field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"uploadType\""));
        field.setBody(type.toUtf8());
        multi->append(field);
        if (!file.isNull()) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName));
            part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
            part.setBody(file);
            multi->append(part);
        }
        QNetworkRequest request(QUrl(base() + "/common/upload"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        QNetworkReply* reply = m_network.post(request, multi);
        multi->setParent(reply);
        return wait(reply);
    }

    QTemporaryDir m_data;
    std::unique_ptr<SandboxServer> m_server;
    QNetworkAccessManager m_network;
};

} // namespace

TEST_F(CommonEndpoints, BannersAndMenusByTypeWithPicturesServedHere) {
    struct Case {
        QString path, type;
        qsizetype count;
    };
    const QList<Case> cases{{"banner", "START", 1}, {"banner", "INDEX", 3},      {"banner", "MINE", 2},
                            {"banner", "OTHER", 0}, {"menu", "INDEX", 8},        {"menu", "MINE", 5},
                            {"menu", "MINE_SERVICE", 3}, {"menu", "", 0}};
    for (const Case& c : cases) {
        const QJsonObject answer = get("/front/common/" + c.path + "?type=" + c.type).json();
        EXPECT_EQ(answer.value("code").toInt(), 200);
        EXPECT_EQ(answer.value("data").toArray().size(), c.count) << c.path.toStdString() << " " << c.type.toStdString();
    }
    const QJsonObject banner = get("/front/common/banner?type=INDEX").json().value("data").toArray().first().toObject();
    const QJsonObject menu = get("/front/common/menu?type=INDEX").json().value("data").toArray().first().toObject();
    EXPECT_EQ(menu.keys(), (QStringList{"icon", "link", "menu", "menuName"}));
    EXPECT_TRUE(menu.value("link").toString().startsWith("ovrin://qvx/"));

    for (const QString& address : {banner.value("img").toString(), menu.value("icon").toString()}) {
        ASSERT_TRUE(address.startsWith(base() + "/assets/")) << address.toStdString();
        const Answer picture = get(address.mid(base().size()));
        EXPECT_EQ(picture.contentType, "image/png");
        QImage image;
        EXPECT_TRUE(image.loadFromData(picture.body, "PNG")) << address.toStdString();
        EXPECT_FALSE(image.isNull());
    }
    EXPECT_EQ(get("/assets/banner/../x.png").status, 404);
    EXPECT_EQ(get("/assets/other/a.png").status, 404);
}

// The function grid's icons and the banners are drawn for what they name: each its own
// picture with a white glyph (or title) on its colour, the same bytes on every request.
TEST_F(CommonEndpoints, MenuIconsAndBannersAreDrawnEachForItsOwnSubject) {
    const auto whiteShare = [](const QImage& image) {
        int white = 0, shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 200)
                    continue;
                ++shown;
                white += c.red() > 235 && c.green() > 235 && c.blue() > 235;
            }
        return shown ? double(white) / shown : 0.0;
    };
    QSet<QByteArray> seen;
    QStringList addresses;
    for (const char* type : {"INDEX", "MINE", "MINE_SERVICE"})
        for (const QJsonValue& menu : get(QStringLiteral("/front/common/menu?type=") + type).json().value("data").toArray())
            addresses << menu.toObject().value("icon").toString();
    for (const QJsonValue& banner : get("/front/common/banner?type=INDEX").json().value("data").toArray())
        addresses << banner.toObject().value("img").toString();
    addresses.removeDuplicates();
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const QByteArray body = get(address.mid(base().size())).body;
        QImage image;
        ASSERT_TRUE(image.loadFromData(body, "PNG"));
        const double share = whiteShare(image);
        EXPECT_GT(share, 0.01) << "no glyph drawn";
        EXPECT_LT(share, 0.6);
        EXPECT_FALSE(seen.contains(body)) << "the same picture as another subject";
        seen.insert(body);
        EXPECT_EQ(get(address.mid(base().size())).body, body) << "made once";
    }
    EXPECT_GE(seen.size(), 15);
}

// Every banner that links to a web page links to that activity's own page.
TEST_F(CommonEndpoints, ABannersWebLinkOpensItsActivitysPage) {
    int pages = 0;
    for (const char* type : {"START", "INDEX", "MINE"})
        for (const QJsonValue& banner : get(QStringLiteral("/front/common/banner?type=") + type).json().value("data").toArray()) {
            const QString link = banner.toObject().value("link").toString();
            if (!link.startsWith(base()))
                continue;
            SCOPED_TRACE(link.toStdString());
            ++pages;
            const Answer page = get(link.mid(base().size()));
            EXPECT_EQ(page.status, 200);
            const QString html = QString::fromUtf8(page.body);
            EXPECT_FALSE(html.contains(QStringLiteral("Ovrin sandbox"))) << "the web root, not the activity";
            EXPECT_TRUE(html.contains(QStringLiteral("class=\"hero\""))) << "an activity page";
        }
    EXPECT_GE(pages, 2);
}

TEST_F(CommonEndpoints, TheLaunchAdvertisementCarriesAFullScreenPicture) {
    const QJsonArray list = get("/front/common/banner?type=START").json().value("data").toArray();
    ASSERT_FALSE(list.isEmpty());
    const QString address = list.last().toObject().value("img").toString();
    ASSERT_TRUE(address.startsWith(base() + "/assets/banner/")) << address.toStdString();
    const Answer answer = get(address.mid(base().size()));
    ASSERT_EQ(answer.status, 200);
    QImage image;
    ASSERT_TRUE(image.loadFromData(answer.body, "PNG"));
    image.save(testing_support::renderPath(QStringLiteral("sandbox_launch_advertisement.png")));
    // A portrait picture for the whole screen, not a strip cut down by the aspect fill.
    EXPECT_GT(image.height(), 2 * image.width());
    // A picture, not an empty gradient: the mark's white ring, the blue arrow, rising
    // and falling candles, in many colours.
    QSet<QRgb> colours;
    int white = 0, blue = 0, green = 0, red = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            colours.insert(c.rgb());
            white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
            blue += c.red() < 20 && c.green() > 90 && c.green() < 130 && c.blue() > 235;
            green += c.green() > 180 && c.red() < 60 && c.blue() < 120;
            red += c.red() > 220 && c.green() < 90 && c.blue() < 80;
        }
    }
    EXPECT_GT(colours.size(), 500);
    EXPECT_GT(white, 500);
    EXPECT_GT(blue, 200);
    EXPECT_GT(green, 200);
    EXPECT_GT(red, 50);
}

TEST_F(CommonEndpoints, ProfitPostsComeInPagesAndBadPagesAreRefused) {
    QSet<QString> seen;
    bool more = true;
    int page = 0;
    while (more) {
        const QJsonObject data = get(QStringLiteral("/front/common/profitPost?pageNo=%1&pageSize=20").arg(++page))
                                     .json()
                                     .value("data")
                                     .toObject();
        more = data.value("haveNext").toBool();
        for (const QJsonValue& post : data.value("list").toArray()) {
            const QJsonObject p = post.toObject();
            seen.insert(p.value("closeTime").toString());
            EXPECT_TRUE(p.value("openDirection").toString() == "BUY" || p.value("openDirection").toString() == "SELL");
            EXPECT_TRUE(p.value("profilePhoto").toString().startsWith(base()));
            EXPECT_GT(p.value("profit").toString().toDouble(), 0);
        }
        ASSERT_LE(page, 10);
    }
    EXPECT_EQ(page, 3);
    EXPECT_EQ(seen.size(), 45);
    // Dated by the back end's clock: closed in the last day, none in the future.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString& closed : seen) {
        EXPECT_LE(closed.toLongLong(), now) << closed.toStdString();
        EXPECT_GT(closed.toLongLong(), now - 24LL * 3600 * 1000) << closed.toStdString();
    }
    for (const char* bad : {"pageNo=0", "pageNo=x", "pageSize=0", "pageSize=1000"})
        EXPECT_EQ(get(QStringLiteral("/front/common/profitPost?") + bad).json().value("code").toInt(), 400) << bad;
}

// The posts are the ledger's profitable closes: a deal closed with a profit comes first with
// its trader's name, a loss or a close at nothing never shows, and what the ledger holds
// (dates included) is the same after a restart, so a post kept from an earlier answer is
// still among them.
TEST_F(CommonEndpoints, ProfitPostsAreTheLedgersProfitableClosesAndKeepTheirDatesOverARestart) {
    const auto pageOne = [&] {
        return get(QStringLiteral("/front/common/profitPost?pageNo=1&pageSize=20")).json().value("data").toObject();
    };
    const QJsonArray before = pageOne().value("list").toArray();
    ASSERT_EQ(before.size(), 20);

    UserStore::User fields;
    fields.email = QStringLiteral("plaza.tester@example.com");
    fields.nickname = QStringLiteral("Plaza Tester");
    const std::optional<UserStore::User> user = m_server->tradingAccounts().users().create(fields);
    ASSERT_TRUE(user);
    TradeStore& ledger = m_server->trading().store();
    TradeAccount fieldsOfAccount;
    fieldsOfAccount.userId = user->id;
    fieldsOfAccount.type = AccountType::Demo;
    fieldsOfAccount.groupId = QStringLiteral("DEMO");
    fieldsOfAccount.leverage = 100;
    fieldsOfAccount.balance = ExactDecimal::of("1000");
    fieldsOfAccount.createdTime = QDateTime::currentMSecsSinceEpoch();
    const std::optional<TradeAccount> account = ledger.insertAccount(fieldsOfAccount);
    ASSERT_TRUE(account);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const struct {
        const char* profit;
        qint64 closedAgo;
    } closes[] = {{"12.34", 2000}, {"-5.00", 1000}, {"0.00", 500}};
    for (const auto& c : closes) {
        TradeDeal deal;
        deal.accountId = account->id;
        deal.orderId = 1;
        deal.symbol = QStringLiteral("EURUSD");
        deal.volume = ExactDecimal::of("0.10");
        deal.openPrice = ExactDecimal::of("1.08000");
        deal.closePrice = ExactDecimal::of("1.09234");
        deal.openTime = now - 60000;
        deal.closeTime = now - c.closedAgo;
        deal.closeType = QStringLiteral("MANUAL");
        deal.profit = ExactDecimal::of(c.profit);
        ASSERT_TRUE(ledger.insertDeal(deal));
    }

    const QJsonArray after = pageOne().value("list").toArray();
    ASSERT_FALSE(after.isEmpty());
    const QJsonObject top = after.first().toObject();
    EXPECT_EQ(top.value("nickname").toString(), "Plaza Tester");
    EXPECT_EQ(top.value("profit").toString(), "12.34");
    EXPECT_EQ(top.value("symbol").toString(), "EURUSD");
    EXPECT_EQ(top.value("closeTime").toString(), QString::number(now - 2000));
    EXPECT_EQ(after.at(1).toObject(), before.first().toObject()) << "the earlier newest follows";

    m_server.reset();
    SandboxOptions options;
    options.port = 0;
    options.market = false;
    options.dataDir = m_data.path();
    m_server = std::make_unique<SandboxServer>(options);
    ASSERT_TRUE(m_server->start());
    const QJsonArray again = pageOne().value("list").toArray();
    // The same posts; only the pictures' addresses name the new port.
    const auto withoutPictures = [](QJsonArray list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject post = list.at(i).toObject();
            post.remove("profilePhoto");
            list[i] = post;
        }
        return list;
    };
    for (const QJsonValue& post : again) {
        const QString photo = post.toObject().value("profilePhoto").toString();
        // (The tester has no picture of his own.)
        EXPECT_TRUE(post.toObject().value("nickname").toString() == "Plaza Tester" || photo.startsWith(base()))
            << photo.toStdString();
    }
    EXPECT_EQ(withoutPictures(again), withoutPictures(after)) << "the posts changed over a restart";
}

TEST_F(CommonEndpoints, UploadsAreStoredUnderTheDataFolderAndServedBack) {
    const QString token = m_server->sessions().issue("u-9");
    QByteArray jpeg("\xFF\xD8\xFF\xE0", 4);
    jpeg.append(QByteArray(5000, 'j'));

    const QJsonObject stored = upload("PROFILE_PHOTO", jpeg, token).json();
    ASSERT_EQ(stored.value("code").toInt(), 200) << stored.value("msg").toString().toStdString();
    const QString address = stored.value("data").toArray().first().toString();
    ASSERT_TRUE(address.startsWith(base() + "/uploads/"));
    EXPECT_TRUE(address.endsWith(".jpg"));
    const QString name = address.section(u'/', -1);
    EXPECT_TRUE(QFile::exists(m_data.filePath("uploads/" + name)));
    const Answer served = get("/uploads/" + name);
    EXPECT_EQ(served.body, jpeg);
    EXPECT_EQ(served.contentType, "image/jpeg");

    struct Case {
        const char* name;
        QString type;
        QByteArray file;
        QString token;
        int code;
    };
    const QList<Case> refused{{"signed out", "PROFILE_PHOTO", jpeg, "", 401},
                              {"unknown type", "SELFIE", jpeg, token, 400},
                              {"no type", "", jpeg, token, 400},
                              {"no file", "FEED_BACK", QByteArray(), token, 400},
                              {"empty file", "FEED_BACK", QByteArray(""), token, 400},
                              {"feedback that is no picture", "FEED_BACK", QByteArray("<html></html>"), token, 400},
                              {"identity photo that is no picture", "USER_IDENTITY", QByteArray("%PDF-1.4"), token, 400}};
    for (const Case& c : refused)
        EXPECT_EQ(upload(c.type, c.file, c.token).json().value("code").toInt(), c.code) << c.name;

    EXPECT_EQ(get("/uploads/absent.jpg").status, 404);
    EXPECT_EQ(get("/uploads/%2E%2E/%2E%2E/etc/passwd").status, 404);
}

TEST_F(CommonEndpoints, UploadsAreServedBackOnlyAsPassiveContent) {
    const QString token = m_server->sessions().issue("u-7");
    struct Case {
        const char* name;
        QString fileName;
        QByteArray bytes;
        QByteArray type;
        QByteArray disposition;
    };
    const QList<Case> cases{
        {"a picture", "id-card.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(32, '\1'), "image/png", {}},
        {"a photo", "chat.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(32, '\1'), "image/jpeg", {}},
        {"a voice note", "voice.amr", "#!AMR\n" + QByteArray(32, '\1'), "audio/amr", {}},
        {"a web page", "page.html", "<html><script>alert(document.cookie)</script></html>", "application/octet-stream",
         "attachment"},
        {"a script", "run.js", "fetch('/user/info')", "application/octet-stream", "attachment"},
        {"a drawing with script", "x.svg", "<svg onload=\"alert(1)\"/>", "application/octet-stream", "attachment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString address =
            upload("CHAT_MESSAGE_IMAGE", c.bytes, token, c.fileName).json().value("data").toArray().first().toString();
        ASSERT_TRUE(address.startsWith(base() + "/uploads/"));
        const Answer served = getAs(address.mid(base().size()), token);
        EXPECT_EQ(served.status, 200);
        EXPECT_EQ(served.body, c.bytes);
        EXPECT_EQ(served.contentType, c.type);
        EXPECT_EQ(served.disposition, c.disposition);
        EXPECT_TRUE(served.nosniff);
    }
}

TEST_F(CommonEndpoints, VersionCheckAnswersWhatTheControlSets) {
    const QJsonObject first = get("/front/common/update").json().value("data").toObject();
    EXPECT_EQ(first.keys(), (QStringList{"currentVersion", "info", "minVersion", "url"}));
    EXPECT_TRUE(first.value("url").toString().startsWith("https://apps.apple.com/app/id"));

    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/api/version").arg(m_server->controlPort())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    wait(m_network.post(request, R"({"currentVersion":"2.0.0","minVersion":"1.5.0"})"));
    const QJsonObject later = get("/front/common/update").json().value("data").toObject();
    EXPECT_EQ(later.value("currentVersion").toString(), "2.0.0");
    EXPECT_EQ(later.value("minVersion").toString(), "1.5.0");
    EXPECT_EQ(later.value("info").toString(), first.value("info").toString());
}
