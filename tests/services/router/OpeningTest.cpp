/*
 * Opens links through the router and checks what comes of them: which guards ran, whether a
 * handler or a screen took the page, and which texts are refused. The tests build a navigation
 * root, add routes by hand and read the traces left in calls(), PlainScreen::made,
 * RecordingHandler and the size of the navigation stack. A true result means that a route matched,
 * not that a page was shown, so the result and the stack are checked separately.
 */
#include "RouterTestSupport.h"

#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"

using namespace routertest;

namespace {

using OpeningTest = RouterTest;

TEST_F(OpeningTest, GuardsRunInOrderAndARefusalStopsTheOpening) {
    platform::NavigationController* nav = showNavigationRoot();
    // The root screen is a PlainScreen too, so the count restarts after it is built and covers
    // only what the links open.
    PlainScreen::made = 0;
    // Names that are not registered, or not guards, are passed over.
    addRoute("/test/guarded", "TestPlainScreen",
             {"TestGuardA", "NoSuchGuard", "TestPlainScreen", "TestGuardB", "TestGuardC"});
    // TestGuardB is the one that refuses, so TestGuardC behind it leaves no trace. The result is
    // still true, because the route was found.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/guarded?id=7"), nav->topViewController()));
    EXPECT_EQ(calls(), QStringList({"guard A ovrin://qvx/test/guarded?id=7", "guard B ovrin://qvx/test/guarded?id=7"}));
    EXPECT_EQ(PlainScreen::made, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);

    calls().clear();
    // Without TestGuardB the remaining guards let the opening through, and the stack grows from 1
    // to 2.
    addRoute("/test/allowed", "TestPlainScreen", {"TestGuardA", "TestGuardC"});
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/allowed"), nav->topViewController()));
    EXPECT_EQ(calls(), QStringList({"guard A ovrin://qvx/test/allowed", "guard C ovrin://qvx/test/allowed"}));
    EXPECT_EQ(PlainScreen::made, 1);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(OpeningTest, AHandlerOpensThePageInsteadOfTheTarget) {
    platform::NavigationController* nav = showNavigationRoot();
    PlainScreen::made = 0;
    // The route has both a target and a handler. The handler takes precedence, which is why no
    // PlainScreen is made.
    addRoute("/test/handled", "TestPlainScreen", {"TestGuardA"}, 0, "TestHandler");
    // %7B%22a%22%3A1%7D is {"a":1} percent-encoded. The trace shows the encoded form, while
    // lastQuery holds the decoded text that paramsFromJson can read.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/handled?symbolCode=EURUSD&jsonParam=%7B%22a%22%3A1%7D")));
    // The handler's own access check is not asked: only the route's guards are.
    EXPECT_EQ(calls(), QStringList({"guard A ovrin://qvx/test/handled?symbolCode=EURUSD&jsonParam=%7B%22a%22%3A1%7D",
                                    "handler opened TestHandler"}));
    EXPECT_EQ(RecordingHandler::lastQuery.value("symbolCode"), "EURUSD");
    EXPECT_EQ(OVRINRouterzqv::paramsFromJson(RecordingHandler::lastQuery.value("jsonParam").toString()).toMap(),
              QVariantMap({{"a", 1}}));
    EXPECT_EQ(PlainScreen::made, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // A handler name that resolves to nothing, or to a screen, opens nothing.
    calls().clear();
    // Both routes register and match; the handler name fails only at the opening, and the valid
    // target beside it is no fallback.
    addRoute("/test/lost-handler", "TestPlainScreen", {}, 0, "NoSuchHandler");
    addRoute("/test/screen-handler", "TestPlainScreen", {}, 0, "TestPlainScreen");
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/lost-handler")));
    EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/screen-handler")));
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(PlainScreen::made, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(OpeningTest, TradixLinksAreRewrittenToOvrin) {
    showNavigationRoot();
    addRoute("/app/main", {}, {}, 0, "TestHandler");
    // The old scheme stands at the front and again inside the value of next. Both are expected to
    // be rewritten, so the change is not limited to the start of the link.
    const QString link = OVRINRouterzqv::urlWithScheme("tradix", "qvx", "/app/main") + "?tab=trade&next=tradix://qvx/x";
    EXPECT_EQ(link, "tradix://qvx/app/main?tab=trade&next=tradix://qvx/x");
    EXPECT_TRUE(OVRINRouterzqv::openURLString(link));
    EXPECT_EQ(RecordingHandler::lastUrl.toString(QUrl::FullyEncoded), "ovrin://qvx/app/main?tab=trade&next=ovrin://qvx/x");
    EXPECT_EQ(RecordingHandler::lastQuery, QVariantMap({{"tab", "trade"}, {"next", "ovrin://qvx/x"}}));

    // The query takes no part in matching; the scheme and host do.
    EXPECT_FALSE(OVRINRouterzqv::openURLString("other://qvx/app/main?tab=trade"));
    EXPECT_FALSE(OVRINRouterzqv::openURLString("ovrin://elsewhere/app/main"));
    // A slash at the end makes no other path: /app/main/ still finds /app/main.
    EXPECT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/app/main/"));
}

TEST_F(OpeningTest, InvalidTextsAndUnknownPathsAreRefused) {
    platform::NavigationController* nav = showNavigationRoot();
    // Before any route is registered nothing opens.
    EXPECT_FALSE(OVRINRouterzqv::openURLString("ovrin://qvx/app/main"));

    addRoute("/test/plain", "TestPlainScreen");
    PlainScreen::made = 0;
    // Texts that stand for no link at all; each is expected to leave exactly one log line.
    for (const QString& text : {QString(), QString(""), QString("null"), QString("nil"), QString("NULL"), QString("NSNull")}) {
        logLines().clear();
        EXPECT_FALSE(OVRINRouterzqv::openURLString(text, nav->topViewController())) << text.toStdString();
        // Stops the test when there is no line, since first() must not be called on an empty list.
        ASSERT_EQ(logLines().size(), 1);
        EXPECT_TRUE(logLines().first().contains("router illegal"));
    }
    // Most of these miss /test/plain narrowly: /test is only its beginning, /test/plain/more goes
    // beyond it, one has no host and one no scheme. A match therefore takes the whole path as well
    // as scheme and host.
    for (const char* text : {"ovrin://qvx/no/such/path", "ovrin://qvx/test", "ovrin://qvx/test/plain/more", "::::",
                             "ovrin://", "ovrin:///test/plain", "just words", "tradix://qvx/unknown?x=1", "Null",
                             "/test/plain"}) {
        // Parameters are passed along as well, since joining them to a refused text must not turn
        // it into a link.
        EXPECT_FALSE(OVRINRouterzqv::openURLString(QString::fromLatin1(text), nav->topViewController(), {{"k", "v"}}))
            << text;
    }
    EXPECT_EQ(PlainScreen::made, 0);
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // A route whose screen is not registered matches but shows nothing.
    addRoute("/test/missing-screen", "NoSuchScreen");
    // TestGuardA is a registered name but not a screen, so being found in the registry is not
    // enough for a target.
    addRoute("/test/guard-as-screen", "TestGuardA");
    EXPECT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/missing-screen", nav->topViewController()));
    EXPECT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/guard-as-screen", nav->topViewController()));
    // Also shows that the guard named as a target was not run as a guard.
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

} // namespace
