#include "HttpTestServer.h"
#include "platform/core/NetworkModule.h"
#include "platform/core/Reachability.h"
#include "platform/network/HttpClient.h"
#include "platform/network/WebSocketClient.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::spinUntil;

// What sends nothing leaves the network module unloaded: clients made, a request held at
// start-up, a look at a host on this machine. The first request that goes out loads it. A
// module once loaded stays loaded, so this runs in a program of its own (tests/CMakeLists.txt).
TEST(NetworkModuleLoading, OnlyTheFirstRequestThatGoesOutLoadsTheModule) {
    ASSERT_FALSE(isNetworkModuleLoaded()) << "another test of this program has loaded it: run this one alone";
    HttpTestServer server;
    HttpClient client;
    WebSocketClient socket;
    HttpClient::holdRequestsUntilReleased([](HttpRequest& request) { request.headers.append({QByteArray("X-Held"), QByteArray("1")}); });
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = server.url("/held");
    client.send(request, [&](const HttpResponse& response) { answer = response; });
    EXPECT_EQ(HttpClient::requestsInFlight(), 1);
    EXPECT_TRUE(Reachability::isLoopbackHost(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(Reachability::shared().reaches(QStringLiteral("::1")));
    EXPECT_FALSE(isNetworkModuleLoaded());

    HttpClient::releaseHeldRequests();
    EXPECT_TRUE(isNetworkModuleLoaded());
    ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->isSuccess()) << answer->errorString.toStdString();
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].header("X-Held"), "1");
}
