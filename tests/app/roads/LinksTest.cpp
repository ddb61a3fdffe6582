// Every link a user can meet opens a screen: the links the back end serves (banners, menus,
// Home's notices) and every link written in the app's and the back end's sources (pushes,
// messages, buttons) resolve, in the composed app, to a route of the table whose screen or
// handler and every guard are registered. A link that does not resolve fails the test unless
// it stands on the list of routes being added.

#include "app/services/router/OVRINRouterItemzqv.h"
#include "app/services/router/OVRINRouterzqv.h"
#include "app/services/router/QZRRouterOpenInterceptor.h"
#include "app/services/router/URLPatternRouter.h"
#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/ShellAppDelegate.h"
#include "platform/core/ModelJson.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/ViewController.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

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
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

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

// The strings of a JSON value that are app links.
void collectLinks(const QJsonValue& value, QSet<QString>& into) {
    if (value.isString()) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("ovrin://")) || text.startsWith(QLatin1String("tradix://")))
            into.insert(routeOf(text));
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectLinks(item, into);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectLinks(it.value(), into);
    }
}

QJsonValue getJson(const QUrl& url) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    testing_support::spinUntil([reply] { return reply->isFinished(); }, 10000);
    const QJsonValue data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data"));
    reply->deleteLater();
    return data;
}

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
        sandbox.useForDeployment();
        // The composition as main starts it: every screen, handler and guard registered, the
        // route table read.
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
        ASSERT_TRUE(testing_support::spinUntil([&] {
            return dynamic_cast<OVRINRootViewControllerzqv*>(delegate->window()->rootViewController().get()) != nullptr;
        }));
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

    testing_support::SandboxFixture sandbox;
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
}
