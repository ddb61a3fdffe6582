/*
 * Follows values from a link's query into a screen, and from a map back into a link. The query is
 * decoded into a map of texts; a screen then either gets the fields it declares filled from that
 * map or builds itself from all of it. Link generation, query parsing and JSON reading are also
 * tested without a screen. Tests that open one expect it directly above the root, on a stack of
 * two.
 */
#include "RouterTestSupport.h"

using namespace routertest;

namespace {

using ParameterTest = RouterTest;

// Accepts only the root with one screen above it. Any other depth, or a top screen of another
// class, gives null, so callers assert on the result before they read fields. The pointer is
// borrowed from the navigation controller.
template <class T>
T* pushedScreen(platform::NavigationController* nav) {
    return nav->viewControllers().size() == 2 ? dynamic_cast<T*>(nav->topViewController()) : nullptr;
}

TEST_F(ParameterTest, ALinkSetsOnlyTheParametersTheScreenDeclares) {
    // These are the names used in links, which need not be those of the members: detailFlag fills
    // the member detail.
    EXPECT_EQ(OVRINRouterzqv::routeParameterKeys<ParamScreen>(), QStringList({"symbolCode", "count", "detailFlag"}));
    EXPECT_TRUE(OVRINRouterzqv::routeParameterKeys<DerivedParamScreen>().isEmpty());
    addRoute("/test/param", "TestParamScreen");
    addRoute("/test/derived", "TestDerivedParamScreen");

    struct Case {
        const char* query;
        QString symbolCode;
        qint64 count;
        bool detail;
    };
    const Case cases[] = {
        // Undeclared keys, even of public members and of the controller's own
        // properties, are ignored.
        {"symbolCode=XAUUSD&count=12&detailFlag=1&secret=stolen&objectName=evil&title=evil", "XAUUSD", 12, true},
        // A value that does not fit its field leaves the field alone.
        {"symbolCode=EUR%2FUSD&count=lots&detailFlag=maybe", "EUR/USD", 0, false},
        {"", QString(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // Each case needs a new root. On a reused one the second case would stand at depth three
        // and pushedScreen would return null.
        platform::NavigationController* nav = showNavigationRoot();
        ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/test/param?") + c.query, nav->topViewController()));
        auto* screen = pushedScreen<ParamScreen>(nav);
        ASSERT_NE(screen, nullptr);
        // In the second case %2F decodes to a slash, while lots and maybe leave count at 0 and
        // detail at false, just as the empty query does.
        EXPECT_EQ(screen->symbolCode, c.symbolCode);
        EXPECT_EQ(screen->count, c.count);
        EXPECT_EQ(screen->detail, c.detail);
        EXPECT_TRUE(screen->secret.isEmpty());
        // Compared with the link's value and not with an empty text, so a controller may have a
        // name or title of its own.
        EXPECT_NE(screen->objectName(), "evil");
        EXPECT_NE(screen->title(), "evil");
    }

    // Fields a base class declares are not set on a class that declares none itself.
    platform::NavigationController* nav = showNavigationRoot();
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/derived?symbolCode=XAUUSD&count=3", nav->topViewController()));
    auto* derived = pushedScreen<DerivedParamScreen>(nav);
    ASSERT_NE(derived, nullptr);
    EXPECT_TRUE(derived->symbolCode.isEmpty());
    EXPECT_EQ(derived->count, 0);
}

TEST_F(ParameterTest, AScreenThatBuildsItselfGetsTheWholeQuery) {
    platform::NavigationController* nav = showNavigationRoot();
    addRoute("/test/builder", "TestBuilderScreen");
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/builder?recordId=42&anything=%E4%B8%AD", nav->topViewController()));
    auto* screen = pushedScreen<BuilderScreen>(nav);
    ASSERT_NE(screen, nullptr);
    // No key has to be declared here. The values stay texts, so recordId is the string 42 and not
    // a number.
    EXPECT_EQ(screen->parms, QVariantMap({{"recordId", "42"}, {"anything", QString::fromUtf8("中")}}));

    // No controller from the builder: nothing is shown.
    calls().clear();
    // The key refuse makes the builder return null after it has recorded its call. The stack stays
    // at 2: the root and the screen built before.
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/test/builder?refuse=1", nav->topViewController()));
    EXPECT_EQ(calls(), QStringList({"builder"}));
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(ParameterTest, QueryParsing) {
    struct Case {
        const char* url;
        QVariantMap expected;
    };
    // In order: the last value of a repeated key wins; a key without an equals sign and a value
    // without a name are dropped; an empty value is kept; encoded separators stay inside their
    // value; a plus stays a plus and does not become a space.
    const Case cases[] = {
        {"ovrin://qvx/p?a=1&a=2", {{"a", "2"}}},
        {"ovrin://qvx/p?bare&x=1&=nameless", {{"x", "1"}}},
        {"ovrin://qvx/p?empty=&v=a%26b%3Dc", {{"empty", ""}, {"v", "a&b=c"}}},
        {"ovrin://qvx/p?plus=1+2&cjk=%E4%B8%AD%E6%96%87", {{"plus", "1+2"}, {"cjk", QString::fromUtf8("中文")}}},
        {"ovrin://qvx/p", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(OVRINRouterzqv::queryDicFromURL(QUrl(QString::fromLatin1(c.url))), c.expected);
    }
    EXPECT_TRUE(OVRINRouterzqv::queryDicFromURL(QUrl()).isEmpty());
}

// Values joined into a generated link are percent-encoded, so that "&", "=", "#" and the
// like inside a value cannot end it or add parameters of their own.
TEST_F(ParameterTest, GeneratedLinksEncodeTheirValues) {
    const QVariantMap parameters = {
        {"title", "Q&A = help #1?"},
        {"url", "https://x.example/p?q=1&r=2#f"},
        {"name", QString::fromUtf8("中 文+")},
        {"count", 3},
    };
    const QString link = OVRINRouterzqv::ovrin_generateURLWithPattern("ovrin://qvx/p", parameters);
    EXPECT_TRUE(link.startsWith("ovrin://qvx/p?"));
    EXPECT_FALSE(link.contains('#'));
    // Four parameters need three joining ampersands. The title and the url hold one more each, so
    // the count would be 5 if values went in unencoded.
    EXPECT_EQ(link.count('&'), 3);
    QVariantMap expected = parameters;
    // A query carries only text, so the number 3 comes back as a string.
    expected["count"] = "3";
    EXPECT_EQ(OVRINRouterzqv::queryDicFromURL(QUrl(link)), expected);

    // Without parameters not even a question mark is added.
    EXPECT_EQ(OVRINRouterzqv::ovrin_generateURLWithPattern("ovrin://qvx/p", {}), "ovrin://qvx/p");
    // A link with a query of its own gets the pairs added to it.
    EXPECT_EQ(OVRINRouterzqv::ovrin_generateURLWithPattern("ovrin://qvx/p?x=1", {{"y", "a b"}}), "ovrin://qvx/p?x=1&y=a%20b");
    // Lists and maps travel as JSON text.
    const QString json = OVRINRouterzqv::ovrin_generateURLWithPattern("ovrin://qvx/p", {{"jsonParam", QVariantMap{{"id", 5}}}});
    // The map was turned into JSON and then percent-encoded, so reading it back undoes the
    // encoding first and the JSON second.
    EXPECT_EQ(OVRINRouterzqv::paramsFromJson(OVRINRouterzqv::queryDicFromURL(QUrl(json)).value("jsonParam").toString()).toMap(),
              QVariantMap({{"id", 5}}));

    // Opened with parameters, the screen gets the values as they were given.
    platform::NavigationController* nav = showNavigationRoot();
    addRoute("/test/param", "TestParamScreen");
    ASSERT_TRUE(OVRINRouterzqv::openURLString("tradix://qvx/test/param", nav->topViewController(),
                                              {{"symbolCode", "A&count=99"}, {"detailFlag", "true"}}));
    auto* screen = pushedScreen<ParamScreen>(nav);
    ASSERT_NE(screen, nullptr);
    // Joined as it is, this value would end at the ampersand and set count to 99. Encoded, it
    // stays whole and count remains 0.
    EXPECT_EQ(screen->symbolCode, "A&count=99");
    EXPECT_EQ(screen->count, 0);
    EXPECT_TRUE(screen->detail);
}

TEST_F(ParameterTest, JsonParameters) {
    EXPECT_EQ(OVRINRouterzqv::paramsFromJson(R"({"symbolCode":"XAUUSD","id":7})").toMap(),
              QVariantMap({{"symbolCode", "XAUUSD"}, {"id", 7}}));
    EXPECT_EQ(OVRINRouterzqv::paramsFromJson("[1,2]").toList(), QVariantList({1, 2}));
    // A null text and broken JSON both give an invalid QVariant; for the broken one a log line is
    // expected too.
    EXPECT_FALSE(OVRINRouterzqv::paramsFromJson(QString()).isValid());
    logLines().clear();
    EXPECT_FALSE(OVRINRouterzqv::paramsFromJson("{broken").isValid());
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().first().contains("Wrong URL Query Format"));
}

} // namespace
