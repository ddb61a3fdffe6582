/*
 * Builds requests by hand, without a server or socket, and checks what arguments() makes of each
 * kind of body. A JSON object is taken alone and keeps its types; otherwise the parameters from
 * query and form are used, whose values are strings.
 */
#include "sandbox/transport/http/HttpLimits.h"
#include "sandbox/transport/http/HttpRequest.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using sandbox::HttpRequest;

namespace {

HttpRequest received(const QByteArray& target, const QByteArray& body, const QByteArray& contentType) {
    HttpRequest request;
    request.method = "POST";
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(request.setTarget(target));
    request.body = body;
    if (!contentType.isEmpty())
        request.headers.append({"Content-Type", contentType});
    // Comes last, as it works on the body and headers set above.
    EXPECT_EQ(request.parseBody(sandbox::HttpLimits{}), sandbox::BodyParse::Ok);
    return request;
}

} // namespace

TEST(SandboxRequest, ArgumentsAreTheJsonObjectBodyAsSentElseTheParameters) {
    struct Case {
        const char* name;
        QByteArray target, body, contentType;
        QJsonObject arguments;
    };
    // In the form case the query gives a=1 and q=2, then the body's a=3 replaces the first,
    // leaving "3" and "2".
    const QList<Case> cases{
        {"json object keeps its types and leaves the query out", "/c?q=1", R"({"n":5,"on":true,"s":"x"})",
         "application/json", {{"n", 5}, {"on", true}, {"s", "x"}}},
        {"form fields over the query", "/c?a=1&q=2", "a=3", "application/x-www-form-urlencoded",
         {{"a", "3"}, {"q", "2"}}},
        {"json array body gives the query", "/c?q=2", "[1,2]", "application/json", {{"q", "2"}}},
        {"no body gives the query", "/c?q=2", {}, {}, {{"q", "2"}}},
        {"nothing at all", "/c", {}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(received(c.target, c.body, c.contentType).arguments(), c.arguments) << c.name;
}
