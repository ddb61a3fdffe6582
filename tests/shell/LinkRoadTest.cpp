// The links of the running app: every row of the shipped route table names a screen,
// handler and guards this build registered, every link the back end serves in its menus
// and banners has a route, an unknown link is said to the user and logged once, and the
// menu entries of Home and Me open their pages when tapped.

#include "services/router/URLPatternRouter.h"
#include "platform/core/ModelJson.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "tests/shell/AppRoadSupport.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <functional>

using testing_support::spinUntil;

namespace {

class LinkRoad : public approad::AppRoad {
protected:
    static QList<OVRINRouterItemzqv> shippedRoutes() {
        bool found = false;
        const QJsonArray rows = QJsonDocument::fromJson(platform::Resources::read("Router", "geojson", &found)).array();
        EXPECT_TRUE(found);
        return platform::modelsFromJson<OVRINRouterItemzqv>(rows);
    }
    // The "data" of a GET on the back end's app API.
    QJsonArray fetch(const QString& pathAndQuery) const {
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(sandbox.frontDomain() + pathAndQuery)));
        EXPECT_TRUE(spinUntil([reply] { return reply->isFinished(); }));
        const QJsonArray data = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("data")).toArray();
        reply->deleteLater();
        return data;
    }
    static bool routeTableLoaded() { return URLPatternRouter::shared().count() > 0; }
};

} // namespace

TEST_F(LinkRoad, EveryRowOfTheRouteTableNamesWhatThisBuildRegistered) {
    ASSERT_TRUE(spinUntil(routeTableLoaded));
    auto& registry = platform::TypeRegistry::shared();
    const QList<OVRINRouterItemzqv> routes = shippedRoutes();
    ASSERT_GT(routes.size(), 60);
#ifdef OVRIN_DEVELOPER_BUILD
    const QStringList leftOut;
#else
    // The developer pages exist only in a developer build.
    const QStringList leftOut = {"OVRINTestViewControllerzqv", "OVRINUITestViewControllerzqv"};
#endif
    for (const OVRINRouterItemzqv& route : routes) {
        SCOPED_TRACE(route.url.toStdString());
        EXPECT_TRUE(URLPatternRouter::shared().canOpenURL(route.url));
        if (!route.handler.isEmpty()) {
            EXPECT_TRUE(registry.offers(route.handler, OVRINRouterzqv::kCustomOpen)) << route.handler.toStdString();
        } else if (!leftOut.contains(route.target)) {
            EXPECT_TRUE(registry.isKind<platform::ViewController>(route.target)) << route.target.toStdString();
        }
        for (const QString& guard : route.interceptors)
            EXPECT_TRUE(registry.offers(guard, OVRINRouterzqv::kCheckAccess)) << guard.toStdString();
    }
}

TEST_F(LinkRoad, EveryLinkTheBackEndServesInItsMenusAndBannersHasARoute) {
    ASSERT_TRUE(spinUntil(routeTableLoaded));
    QStringList links;
    for (const char* type : {"INDEX", "MINE", "MINE_SERVICE"})
        for (const QJsonValue& entry : fetch(QStringLiteral("/front/common/menu?type=%1").arg(QLatin1String(type))))
            links << entry.toObject().value(QStringLiteral("link")).toString();
    for (const char* type : {"INDEX", "MINE"})
        for (const QJsonValue& entry : fetch(QStringLiteral("/front/common/banner?type=%1").arg(QLatin1String(type))))
            if (const QString link = entry.toObject().value(QStringLiteral("link")).toString(); link.startsWith("ovrin:"))
                links << link;
    ASSERT_GE(links.size(), 20);
    for (const QString& link : links)
        EXPECT_TRUE(URLPatternRouter::shared().canOpenURL(QUrl(link).adjusted(QUrl::RemoveQuery).toString()))
            << link.toStdString();
}

TEST_F(LinkRoad, AnUnknownLinkIsSaidToTheUserAndLoggedOnce) {
    ASSERT_TRUE(spinUntil(routeTableLoaded));
    settle();
    testing_support::LogCapture log;
    EXPECT_FALSE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/planted/unknown?token=abc123"), nullptr));
    OVRINCommonToastViewzqv* toast = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        toast = window()->findChild<OVRINCommonToastViewzqv*>();
        return toast != nullptr;
    }));
    EXPECT_EQ(toast->title(), NSLocalizedString(QStringLiteral("Router_Link_Unknown")));
    EXPECT_EQ(toast->style(), ToastStyle::Error);
    render(QStringLiteral("road-unknown-link.png"));
    const QStringList warnings = log.lines().filter(QStringLiteral("[warn]"));
    ASSERT_EQ(warnings.size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("no route for ovrin://qvx/app/planted/unknown")))
        << warnings.first().toStdString();
    EXPECT_FALSE(warnings.first().contains(QStringLiteral("abc123")));
}

// The menu entries the back end serves on Home and Me, tapped as a user would: each opens
// its page (before, the links had no route and nothing happened).
TEST_F(LinkRoad, TheMenuEntriesOfHomeAndMeOpenTheirPages) {
    signInNewUser();
    openApprovedLiveAccount();
    ASSERT_TRUE(spinUntil(routeTableLoaded));
    using Check = std::function<bool()>;
    struct Case {
        int tab;
        const char* text;
        Check opened;
    };
    // The page on top, by its class name.
    auto isTop = [](const char* className) {
        return [className]() -> bool {
            platform::ViewController* page = OVRINRouterzqv::currentViewController();
            return page && QLatin1String(page->metaObject()->className()) == QLatin1String(className);
        };
    };
    const QList<Case> cases = {
        // No deposit yet: the first-deposit offer.
        {OVRINRootViewControllerzqv::kTagHome, "Deposit", isTop("OVRINFirstDepositViewControllerzqv")},
        // No deposit yet: the guard says so and offers the deposit.
        {OVRINRootViewControllerzqv::kTagHome, "Withdraw",
         [] {
             for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
                 if (qobject_cast<OVRINAlertViewzqv*>(view) && platform::WidgetFinder::isShown(view))
                     return true;
             return false;
         }},
        {OVRINRootViewControllerzqv::kTagHome, "Copy trading", isTop("OVRINGeniusFollowViewControllerzqv")},
        {OVRINRootViewControllerzqv::kTagMe, "Trading accounts",
         [this] { return root()->selectedViewController()->tabBarItem()->tag() == OVRINRootViewControllerzqv::kTagTrade; }},
        {OVRINRootViewControllerzqv::kTagMe, "Funding records", isTop("OVRINVashelHistoryViewControllerzqv")},
        {OVRINRootViewControllerzqv::kTagMe, "My coupons", isTop("OVRINCouponsViewControllerzqv")},
        {OVRINRootViewControllerzqv::kTagMe, "Community groups", isTop("OVRINGroupViewControllerzqv")},
        {OVRINRootViewControllerzqv::kTagMe, "Help centre", isTop("OVRINWebViewControllerzqv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        backToTabRoots();
        selectTab(c.tab);
        tapText(QString::fromLatin1(c.text));
        EXPECT_TRUE(spinUntil([&] {
            settle();
            return c.opened();
        }));
        render(QStringLiteral("road-menu-%1.png").arg(QString::fromLatin1(c.text).toLower().replace(' ', '-')));
    }
    backToTabRoots();
}

// "Open live account" once a live account waits on its identity: the identity step it
// waits on opens (before, nothing happened).
TEST_F(LinkRoad, OpenLiveAccountWithAnAccountAwaitingItsIdentityOpensTheIdentityStep) {
    struct Case {
        const char* identity; // nullptr: never submitted
        const char* expected; // the page on top, or the sheet shown
    };
    const Case cases[] = {
        {nullptr, "OVRINBindMobileOrEmailViewControllerzqv"},
        {"PENDING_REVIEW", "OVRINOpenLiveReviewSheetViewzqv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity ? c.identity : "never submitted");
        signInNewUser();
        ASSERT_EQ(await([](auto done) {
                      OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(),
                                                                                        OVRINModelClass{}, done);
                  }).responseCode,
                  200);
        if (c.identity)
            sandbox.control("POST", "trade/identity", {{"userId", userId}, {"status", c.identity}});
        syncAccounts();
        ASSERT_NE(OVRINTradeAccountManagerzqv::shardManager().liveAccount(), nullptr);
        selectTab(OVRINRootViewControllerzqv::kTagTrade);
        OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount();
        const QLatin1String expected(c.expected);
        EXPECT_TRUE(spinUntil([&] {
            settle();
            platform::ViewController* page = OVRINRouterzqv::currentViewController();
            if (page && QLatin1String(page->metaObject()->className()) == expected)
                return true;
            for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
                if (QLatin1String(view->metaObject()->className()) == expected && platform::WidgetFinder::isShown(view))
                    return true;
            return false;
        }));
        render(QStringLiteral("road-open-live-%1.png").arg(c.identity ? "review" : "new"));
        backToTabRoots();
        OVRINUserManagerzqv::sharedManager().logout();
        settle();
    }
}
