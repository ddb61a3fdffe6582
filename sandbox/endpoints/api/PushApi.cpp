/*
 * Creates the push gateway on the server's push path and feeds it from two sources: fired price
 * alerts, which the user's switch can hold back, and a control endpoint that sends a push on
 * request. Both build their message with PushGateway::payload and pass it to the same gateway, so
 * the second control endpoint reads its list of sent pushes from one place.
 */
#include "sandbox/endpoints/api/PushApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/alarm/PriceAlarms.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/push/PushGateway.h"
#include "sandbox/desks/trade/BrokerTerms.h"

namespace sandbox {

void registerPushApi(SandboxServer& server) {
    // The handlers below keep this raw pointer, so the gateway must live as long as the routes can
    // be called.
    auto* gateway = new PushGateway(*server.broker(SandboxServer::kPushPath), server.sessions(), &server);
    server.setPushGateway(gateway);
    SandboxServer* srv = &server;
    // With the gateway as context object, Qt drops the connection when the gateway is destroyed.
    QObject::connect(&server.priceAlarms(), &PriceAlarms::triggered, gateway,
                     [srv, gateway](const QString& userId, const QJsonObject& push) {
                         // The user's switch for price-alert messages.
                         if (!srv->userSwitchOn(userId, QStringLiteral("MARKET_ALARM")))
                             return;
                         gateway->send(userId, PushGateway::payload(push.value(QStringLiteral("title")).toString(),
                                                                    push.value(QStringLiteral("body")).toString(),
                                                                    push.value(QStringLiteral("link")).toString()));
                     });
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("push/send"), [gateway](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // A rejection does not return here: the other arguments are still read, and the single
        // ok() check below answers with the failure before anything is sent.
        if (userId.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        const QString title = args.text(QStringLiteral("title"));
        const QString body = args.text(QStringLiteral("body"));
        const QString link = args.text(QStringLiteral("link"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        const int delivered = gateway->send(userId, PushGateway::payload(title, body, link));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("delivered"), delivered}});
    });
    server.control().get(SandboxServer::kControlPrefix + QStringLiteral("push/sent"), [gateway](HttpRequest& request) {
        ControlArgs args(request);
        // Unlike push/send, an empty userId is accepted and passed on as it is.
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        return HttpResponse::envelope(gateway->sent(userId));
    });
}

} // namespace sandbox
