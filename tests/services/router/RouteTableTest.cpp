/*
 * Feeds route tables to the router through the resource folder and checks what gets registered. A
 * test writes its own table and makes that folder the resource root, then
 * ovrin_doRegisterAllDefaultConfigRouters reads the table from there. The last test leaves the
 * root as RouterTest set it and so reads the shipped table, whose paths, handlers and guards it
 * checks. The root is shared by the whole process, and RouterTest resets it around each test.
 */
#include "RouterTestSupport.h"

#include "platform/core/Resources.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace routertest;

namespace {

class RouteTableTest : public RouterTest {
protected:
    // Makes a resource folder holding only the given route table text.
    static void useTable(const QByteArray& text) {
        const QString dir = testing_support::testDataDir() + QStringLiteral("/resources");
        QDir().mkpath(dir);
        QFile file(dir + QStringLiteral("/Router.geojson"));
        // The same file is written again for each table, so it is truncated; otherwise a shorter
        // text would keep the tail of a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closed before the root changes, so the whole text is on disk when the table is read.
        file.close();
        platform::Resources::setRoot(dir);
    }
};

TEST_F(RouteTableTest, RegistersEachUsableRowOfTheTable) {
    useTable(R"([
        {"memo": "plain", "url": "ovrin://qvx/test/plain", "target": "TestPlainScreen"},
        42,
        "not a route",
        {"memo": "no url", "target": "TestPlainScreen"},
        {"url": "ovrin://qvx/test/twice", "target": "TestPlainScreen"},
        {"url": "ovrin://qvx/test/twice", "handler": "TestHandler", "interceptors": ["TestGuardA"], "transition": "1"}
    ])");
    // The last row gives its transition as the text "1" and not as a number, and is expected to
    // register all the same.
    OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
    // Of the six rows, two are not objects and one has no url, which leaves three. Two of those
    // share the path /test/twice, so 2 patterns remain.
    EXPECT_EQ(URLPatternRouter::shared().count(), 2);

    platform::NavigationController* nav = showNavigationRoot();
    PlainScreen::made = 0;
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/plain"), nav->topViewController()));
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(PlainScreen::made, 1);

    // The later row of a path is the route: its guard and handler run, the earlier
    // row's screen is not made.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/twice?x=1")));
    EXPECT_EQ(calls(), QStringList({"guard A ovrin://qvx/test/twice?x=1", "handler opened TestHandler"}));
    EXPECT_EQ(PlainScreen::made, 1);
    // Still 2 from the first link: TestHandler only records the opening and pushes nothing.
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(RouteTableTest, MissingOrUnreadableTableOpensNothing) {
    struct Case {
        const char* name;
        QByteArray text;   // null: no table file at all
    };
    // The object case holds a row that would be usable inside an array. As the outermost value it
    // registers nothing, so the table has to be an array.
    const Case cases[] = {
        {"no table", QByteArray()},
        {"not JSON", "routes: none"},
        {"an object", R"({"url": "ovrin://qvx/test/plain", "target": "TestPlainScreen"})"},
        {"empty array", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole loop, so a route registered by one case would otherwise be
        // counted in the next.
        URLPatternRouter::shared().removeAllPatterns();
        if (c.text.isNull()) {
            // A folder of its own, because the one useTable writes to may still hold the table of
            // an earlier case or test.
            const QString empty = testing_support::testDataDir() + QStringLiteral("/empty");
            QDir().mkpath(empty);
            platform::Resources::setRoot(empty);
        } else {
            useTable(c.text);
        }
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        EXPECT_EQ(URLPatternRouter::shared().count(), 0);
        EXPECT_FALSE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/plain")));
        // The shipped table does have /app/main, so a refusal here shows that the router does not
        // fall back on that table.
        EXPECT_FALSE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/main")));
    }
}

// The shipped table answers every path the app's own code opens, and names the
// handlers of the routes that have one.
TEST_F(RouteTableTest, ShippedTableCoversTheAppPaths) {
    OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
    const QStringList paths = {
        "/app/login", "/app/login/register", "/app/main", "/app/browser", "/app/service", "/app/setting",
        "/app/feedback", "/app/language", "/app/aboutus", "/app/setpwd", "/app/mt5", "/app/mt5/setpwd",
        "/app/switch/demo", "/app/master/ranking", "/app/im/chat/detail", "/app/live/broadcast", "/app/living",
        "/account/recharge", "/account/withdrawal", "/account/card", "/account/redpackage", "/account/history",
        "/userinfo/home", "/message/center", "/message/notice", "/message/list", "/quotation/add",
        "/quotation/detail", "/customer/manager/info", "/market/alarm/detail", "/deposit/arrived",
    };
    for (const QString& path : paths)
        EXPECT_TRUE(URLPatternRouter::shared().canOpenURL(QStringLiteral("ovrin://qvx") + path)) << path.toStdString();

    bool found = false;
    // The rows are read once more directly from the resource, because the checks below compare the
    // fields of the table and not what the router does with them.
    const QJsonArray rows = QJsonDocument::fromJson(platform::Resources::read("Router", "geojson", &found)).array();
    ASSERT_TRUE(found);
    QHash<QString, OVRINRouterItemzqv> byPath;
    for (const OVRINRouterItemzqv& item : platform::modelsFromJson<OVRINRouterItemzqv>(rows))
        byPath.insert(QUrl(item.url).path(), item);
    // Inserting an equal key into a QHash replaces its value, so two rows with one path would
    // leave byPath smaller than rows.
    EXPECT_EQ(byPath.size(), rows.size()) << "one row per path";

    const QList<std::pair<QString, QString>> handlers = {
        {"/app/main", "OVRINAppTabHandlerzqv"},
        {"/app/switch/demo", "OVRINSwitchToDemoAccountHandlerzqv"},
        {"/app/master/ranking", "OVRINRankHandlerzqv"},
        {"/app/im/chat/detail", "OVRINIMChatDetailHandlerzqv"},
        {"/quotation/detail", "OVRINQuotationDetailHandlerzqv"},
        {"/market/alarm/detail", "OVRINQuotationWarningAlertHandlerzqv"},
        {"/deposit/arrived", "OVRINDepositArrivedAlertHandlerzqv"},
    };
    // value() returns a default item for a path that is not in the hash, so a lost row shows up as
    // an empty handler name and the loop goes on to the others.
    for (const auto& [path, handler] : handlers)
        EXPECT_EQ(byPath.value(path).handler, handler) << path.toStdString();
    EXPECT_EQ(byPath.value("/app/browser").target, "OVRINWebViewControllerzqv");
    // A lost row would pass this check as well, but the handler check above already reports it.
    EXPECT_TRUE(byPath.value("/deposit/arrived").interceptors.isEmpty());
    // The e-mail guard does nothing for a signed-out user, so the sign-in guard comes first.
    EXPECT_EQ(byPath.value("/account/recharge").interceptors,
              QStringList({"OVRINLoginInterceptorzqv", "OVRINUnionEmailDepositInterceptorzqv"}));
    // The channel guard ends the opening itself, so it is the last of the withdrawal guards.
    EXPECT_EQ(byPath.value("/account/withdrawal").interceptors.value(3), "OVRINWithdrawalInterceptorzqv");
}

} // namespace
