// Every link a user can meet opens a screen: the links the back end serves (banners, menus,
// Home's notices, the pushes it sends, the messages and chats a user fetches, the links its
// web pages hand to the script bridge) and every link written in the app's and the back
// end's sources resolve, in the composed app, to a route of the table whose screen or
// handler and every guard are registered; every bridge call of the back end's web pages is
// one the app answers, from a page the app trusts.

#include "surfaces/bases/web/OVRINWKMessageHandlerzqv.h"
#include "surfaces/bases/web/WebBridgeTrust.h"
#include "services/router/OVRINRouterItemzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "services/router/QZRRouterOpenInterceptor.h"
#include "services/router/URLPatternRouter.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "platform/core/ModelJson.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "platform/ui/controller/ViewController.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/SessionSupport.h"
#include "tests/support/TestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QMap>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The developer pages exist only in a developer build.
#ifdef OVRIN_DEVELOPER_BUILD
const QStringList kDeveloperBuildOnly = {};
#else
const QStringList kDeveloperBuildOnly = {QStringLiteral("ovrin://qvx/app/developer/test"),
                                         QStringLiteral("ovrin://qvx/app/developer/uitest")};
#endif

// Where the sources hold links: the app's folders and the back end's, not the tests'.
const QStringList kSourceFolders = {
    QStringLiteral("app"),   QStringLiteral("charts"),  QStringLiteral("chat"),    QStringLiteral("config"),
    QStringLiteral("discover"), QStringLiteral("foundation"), QStringLiteral("funding"), QStringLiteral("genius"),
    QStringLiteral("home"),  QStringLiteral("live"),    QStringLiteral("market"),  QStringLiteral("messages"),
    QStringLiteral("platform"), QStringLiteral("rewards"), QStringLiteral("sandbox"), QStringLiteral("trade"),
    QStringLiteral("ui"),    QStringLiteral("user"),    QStringLiteral("resources"),
};

// A link's route: the scheme the router takes ("tradix" stands for "ovrin"), host and path.
QString routeOf(const QString& link) {
    QUrl url(link);
    if (url.scheme() == QLatin1String("tradix"))
        url.setScheme(QStringLiteral("ovrin"));
    QString path = url.path();
    while (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + path;
}

// The links written in the sources: "ovrin://qvx/..." and "tradix://qvx/..." with a path.
QMap<QString, QString> linksInSources() {
    QMap<QString, QString> found; // route -> first place
    static const QRegularExpression link(QStringLiteral(R"((?:ovrin|tradix)://qvx/[A-Za-z0-9_/]*[A-Za-z0-9_])"));
    for (const QString& folder : kSourceFolders) {
        QDirIterator files(testing_support::sourceDir() + u'/' + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (!path.endsWith(QLatin1String(".cpp")) && !path.endsWith(QLatin1String(".h")) &&
                !path.endsWith(QLatin1String(".json")) && !path.endsWith(QLatin1String(".html")) &&
                !path.endsWith(QLatin1String(".js")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString route = routeOf(it.next().captured(0));
                if (!found.contains(route))
                    found.insert(route, path.mid(testing_support::sourceDir().size() + 1));
            }
        }
    }
    // The menus' paths, which the back end puts behind "ovrin://qvx".
    QFile menus(testing_support::sourceDir() + QStringLiteral("/sandbox/api/CommonApi.cpp"));
    if (menus.open(QIODevice::ReadOnly)) {
        static const QRegularExpression entry(QStringLiteral(R"re(\{"[A-Z_]+", "[^"]+", "(/[a-z/]+)"\})re"));
        const QString text = QString::fromUtf8(menus.readAll());
        for (auto it = entry.globalMatch(text); it.hasNext();)
            found.insert(QStringLiteral("ovrin://qvx") + it.next().captured(1), QStringLiteral("sandbox/endpoints/api/CommonApi.cpp"));
    }
    return found;
}

// The app links in a text: a whole field, or written inside a message.
void collectLinksInText(const QString& text, QSet<QString>& into) {
    static const QRegularExpression link(QStringLiteral(R"((?:ovrin|tradix)://[A-Za-z0-9_.-]+/[^\s"'<>]*)"));
    for (auto it = link.globalMatch(text); it.hasNext();)
        into.insert(routeOf(it.next().captured(0)));
}

// The app links in a JSON value's strings (JSON written into a string included).
void collectLinks(const QJsonValue& value, QSet<QString>& into) {
    if (value.isString()) {
        collectLinksInText(value.toString(), into);
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectLinks(item, into);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectLinks(it.value(), into);
    }
}

QJsonValue getJson(const QUrl& url, const QString& token = {}) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = manager.get(request);
    testing_support::spinUntil([reply] { return reply->isFinished(); }, 10000);
    const QJsonValue data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data"));
    reply->deleteLater();
    return data;
}

QByteArray getBody(const QUrl& url, int* status) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    testing_support::spinUntil([reply] { return reply->isFinished(); }, 10000);
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

// A call of a web page on the script bridge: its name, and the link it hands over ("openPage").
struct BridgeCall {
    QString page;
    QString name;
    QString url;
};

// The bridge calls written in a page: H5.post('name', {...}) and H5.ask('name', ...), and
// the messages of the bridge test page's table.
QList<BridgeCall> bridgeCallsIn(const QString& page, const QString& html) {
    QList<BridgeCall> calls;
    static const QRegularExpression call(QStringLiteral(R"(H5\.(?:post|ask)\(\s*'([A-Za-z]+)'\s*(?:,\s*\{([^}]*)\})?)"));
    static const QRegularExpression url(QStringLiteral(R"(url:\s*'([^']*)')"));
    for (auto it = call.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        calls.append({page, m.captured(1), url.match(m.captured(2)).captured(1)});
    }
    const qsizetype table = html.indexOf(QLatin1String("var BRIDGE_MESSAGES = {"));
    if (table >= 0) {
        static const QRegularExpression entry(QStringLiteral(R"(^\s+([A-Za-z]+): \{)"), QRegularExpression::MultilineOption);
        const QString body = html.mid(table, html.indexOf(QLatin1String("\n};"), table) - table);
        for (auto it = entry.globalMatch(body); it.hasNext();)
            calls.append({page, it.next().captured(1), {}});
    }
    return calls;
}

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
        sandbox.useForDeployment();
        // The run information is read from the built-in settings once per process.
        OVRINRunInfozqv::replaceSharedManager();
        // The composition as main starts it: every screen, handler and guard registered, the
        // route table read.
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
        ASSERT_TRUE(testing_support::spinUntil([&] { return delegate->isRunning(); }));
        bool found = false;
        const QByteArray table = platform::Resources::read(QStringLiteral("Router"), QStringLiteral("geojson"), &found);
        ASSERT_TRUE(found);
        for (const OVRINRouterItemzqv& item :
             platform::modelsFromJson<OVRINRouterItemzqv>(QJsonDocument::fromJson(table).array())) {
            if (!item.url.isEmpty())
                routes.insert(routeOf(item.url), item); // the later row of a path wins, as in the router
        }
    }
    void TearDown() override {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINUserManagerzqv::sharedManager().logout();
        delegate.reset();
        platform::Animations::setEnabled(true);
    }

    // What keeps the link from opening a screen; empty when it opens one.
    QString problemOf(const QString& route) const {
        if (!URLPatternRouter::shared().canOpenURL(route))
            return QStringLiteral("no route");
        const auto item = routes.constFind(route);
        if (item == routes.cend())
            return QStringLiteral("routed, but not by the table");
        auto& registry = platform::TypeRegistry::shared();
        if (!item->handler.isEmpty()) {
            if (!registry.offers(item->handler, OVRINRouterzqv::kCustomOpen))
                return QStringLiteral("handler %1 not registered").arg(item->handler);
        } else if (!registry.isKind<platform::ViewController>(item->target)) {
            return QStringLiteral("screen %1 not registered").arg(item->target);
        }
        for (const QString& guard : item->interceptors) {
            if (!registry.offers(guard, OVRINRouterzqv::kCheckAccess))
                return QStringLiteral("guard %1 not registered").arg(guard);
        }
        return {};
    }

    // The links the back end serves to a signed-out app: banners, menus, Home's notices.
    QSet<QString> servedLinks() const {
        QSet<QString> links;
        for (const char* type : {"START", "INDEX", "MINE"})
            collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/common/banner?type=") + QLatin1String(type))), links);
        for (const char* type : {"INDEX", "MINE", "MINE_SERVICE"})
            collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/common/menu?type=") + QLatin1String(type))), links);
        collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/message/notice/index"))), links);
        return links;
    }

    // Fails for each link that does not resolve and is not being added.
    void expectResolved(const QString& route, const QString& where) const {
        const QString problem = problemOf(route);
        if (!problem.isEmpty() && !kDeveloperBuildOnly.contains(route))
            ADD_FAILURE() << route.toStdString() << " (" << where.toStdString() << "): " << problem.toStdString();
    }

    // Registers a new e-mail account and signs the app in with it; its user id.
    QString signInNewUser() {
        return testing_support::signInNewUser(
            sandbox, AccountKind::Email,
            QStringLiteral("links%1@example.com").arg(QRandomGenerator::global()->bounded(10000000, 99999999)));
    }

    // The links of every push the back end has sent the user.
    QSet<QString> pushedLinks(const QString& userId) const {
        QSet<QString> links;
        for (const QJsonValue& push : sandbox.control("GET", QStringLiteral("push/sent?userId=") + userId).toArray())
            collectLinks(push.toObject().value(QStringLiteral("payload")), links);
        return links;
    }

    testing_support::SandboxFixture sandbox{QStringList{QStringLiteral("--no-market")}};
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
    QHash<QString, OVRINRouterItemzqv> routes;
};

} // namespace

TEST_F(Links, EveryLinkTheBackEndServesOpensARegisteredScreenWithItsGuards) {
    const QSet<QString> served = servedLinks();
    // Banners and the menus of Home and Me at least.
    ASSERT_GE(served.size(), 10) << QStringList(served.cbegin(), served.cend()).join(u' ').toStdString();
    for (const QString& route : served)
        expectResolved(route, QStringLiteral("served by the back end"));
}

TEST_F(Links, EveryLinkInTheSourcesOpensARegisteredScreenWithItsGuards) {
    const QMap<QString, QString> written = linksInSources();
    ASSERT_GE(written.size(), 30);
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        expectResolved(it.key(), it.value());
}

TEST_F(Links, EveryRowOfTheTableOpensARegisteredScreenWithItsGuards) {
    ASSERT_GE(routes.size(), 60);
    for (auto it = routes.cbegin(); it != routes.cend(); ++it)
        expectResolved(it.key(), QStringLiteral("the route table"));
}

TEST_F(Links, EveryLinkOfAPushTheBackEndSendsOpensARegisteredScreenWithItsGuards) {
    ASSERT_FALSE(sandbox.control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}}).isUndefined());
    ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}}).isUndefined());
    const QString userId = signInNewUser();
    ASSERT_FALSE(userId.isEmpty());
    // A price alert the market then crosses: the back end pushes it.
    const OVRINResponseResultzqv added = testing_support::awaitAnswer([](auto done) {
        OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(WarningRemindType::Once, WarningCompareType::AtOrAbove,
                                                                           WarningDirectionType::Bid, QStringLiteral("1.102"),
                                                                           QStringLiteral("EURUSD"), done);
    });
    ASSERT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
    ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10250"}}).isUndefined());
    QSet<QString> pushed;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        pushed = pushedLinks(userId);
        return !pushed.isEmpty();
    }, 10000));
    for (const QString& route : pushed)
        expectResolved(route, QStringLiteral("pushed by the back end"));
}

TEST_F(Links, EveryLinkOfTheMessagesAndChatsAUserFetchesOpensARegisteredScreenWithItsGuards) {
    const QString userId = signInNewUser();
    ASSERT_FALSE(userId.isEmpty());
    const QString token = OVRINUserManagerzqv::sharedManager().token();
    QSet<QString> links;
    // The message centre: every type's messages, the announcements.
    for (const QJsonValue& type : getJson(sandbox.httpUrl(QStringLiteral("/front/message/type")), token).toArray()) {
        const QString code = type.toObject().value(QStringLiteral("typeCode")).toString();
        collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/message/list?pageNum=1&pageSize=50&type=") + code), token), links);
    }
    collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/message/list?pageNum=1&pageSize=50")), token), links);
    collectLinks(getJson(sandbox.httpUrl(QStringLiteral("/front/message/notice/list?pageNum=1&pageSize=50")), token), links);
    const int centre = int(links.size());
    // Every message of every conversation the chat server holds for the user and for the
    // seeded chat users.
    QStringList users{userId};
    for (const QJsonValue& seed : sandbox.control("GET", QStringLiteral("chat/seeds")).toObject().value(QStringLiteral("identities")).toArray())
        users.append(seed.toObject().value(QStringLiteral("userId")).toVariant().toString());
    int messages = 0;
    for (const QString& user : users) {
        for (const QJsonValue& chat : sandbox.control("GET", QStringLiteral("chat/conversations?userId=") + user).toArray()) {
            const QString chatId = chat.toObject().value(QStringLiteral("chatId")).toVariant().toString();
            const QJsonArray held = sandbox.control("GET", QStringLiteral("chat/messages?chatId=") + chatId).toArray();
            messages += int(held.size());
            collectLinks(held, links);
        }
    }
    EXPECT_GE(centre, 1) << "the welcome message links to the news";
    EXPECT_GE(messages, 1) << "the seeded conversations hold messages";
    for (const QString& route : links)
        expectResolved(route, QStringLiteral("in a message or chat the user fetches"));
}

TEST_F(Links, EveryBridgeCallOfTheBackEndsWebPagesIsAnsweredAndEveryLinkItOpensResolves) {
    // Every page the back end serves on the web domain, as it serves it.
    QList<BridgeCall> calls;
    int pages = 0;
    const QString web = testing_support::sourceDir() + QStringLiteral("/sandbox/web/");
    QDirIterator files(web, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next().mid(web.size());
        const QUrl page(sandbox.frontDomain() + u'/' + path);
        int status = 0;
        const QByteArray html = getBody(page, &status);
        EXPECT_EQ(status, 200) << path.toStdString();
        ++pages;
        // The bridge answers the page only on the app's web domain.
        EXPECT_TRUE(web_bridge::isAppWebPage(page))
            << page.toString().toStdString() << " off " << OVRINRunInfozqv::sharedManager().settingModel.webDomain.toStdString();
        calls.append(bridgeCallsIn(path, QString::fromUtf8(html)));
    }
    ASSERT_GE(pages, 10);
    ASSERT_GE(calls.size(), 30) << "the pages' calls and the bridge test page's table";
    int opened = 0;
    for (const BridgeCall& call : calls) {
        EXPECT_TRUE(OVRINWKMessageHandlerzqv::bridgeMethodArray().contains(call.name))
            << call.page.toStdString() << ": the app does not answer \"" << call.name.toStdString() << "\"";
        if (call.name == QLatin1String("openPage") && call.url.contains(QLatin1String("://"))) {
            ++opened;
            expectResolved(routeOf(call.url), call.page + QStringLiteral(" (openPage)"));
        }
    }
    EXPECT_GE(opened, 3);
}

TEST_F(Links, APlantedUnknownLinkIsFound) {
    // A link of a route nobody registered, and a route whose guard is unknown.
    EXPECT_EQ(problemOf(routeOf(QStringLiteral("ovrin://qvx/app/planted/unknown?x=1"))), "no route");
    EXPECT_EQ(problemOf(routeOf(QStringLiteral("tradix://qvx/app/planted/unknown"))), "no route");
    OVRINRouterItemzqv planted;
    planted.url = QStringLiteral("ovrin://qvx/app/planted/guarded");
    planted.target = QStringLiteral("OVRINSettingViewControllerzqv");
    planted.interceptors = {QStringLiteral("PlantedUnknownGuard")};
    OVRINRouterzqv::ovrin_doRegisterConfigsRouter({planted});
    routes.insert(planted.url, planted);
    EXPECT_EQ(problemOf(planted.url), "guard PlantedUnknownGuard not registered");
    // The check itself fails on them.
    EXPECT_NONFATAL_FAILURE(expectResolved(routeOf(QStringLiteral("ovrin://qvx/app/planted/unknown")), "planted"),
                            "no route");
    // A link inside a message's text and in a push are read as the back end sends them.
    QSet<QString> inText;
    collectLinks(QJsonObject{{"content", "Read ovrin://qvx/app/planted/inside?id=3 now"}}, inText);
    EXPECT_EQ(inText, QSet<QString>{QStringLiteral("ovrin://qvx/app/planted/inside")});
    ASSERT_TRUE(sandbox.control("POST", "push/send", {{"userId", "planted"}, {"title", "t"}, {"body", "b"},
                                                      {"link", "tradix://qvx/app/planted/pushed?x=1"}}).isObject());
    EXPECT_EQ(pushedLinks(QStringLiteral("planted")), QSet<QString>{QStringLiteral("ovrin://qvx/app/planted/pushed")});
    EXPECT_EQ(problemOf(QStringLiteral("ovrin://qvx/app/planted/pushed")), "no route");
    // A bridge call the app does not answer, and the link an openPage call hands over.
    const QList<BridgeCall> plantedCalls = bridgeCallsIn(
        QStringLiteral("planted.html"), QStringLiteral("<a href=\"javascript:H5.post('plantedCall', {})\">x</a>"
                                                       "<a href=\"javascript:H5.post('openPage', {url: 'ovrin://qvx/app/planted/page'})\">y</a>"));
    ASSERT_EQ(plantedCalls.size(), 2);
    EXPECT_FALSE(OVRINWKMessageHandlerzqv::bridgeMethodArray().contains(plantedCalls[0].name));
    EXPECT_EQ(plantedCalls[1].url, QStringLiteral("ovrin://qvx/app/planted/page"));
    EXPECT_EQ(problemOf(routeOf(plantedCalls[1].url)), "no route");
}
