/*
 * Registers the signed-in route that answers what became of an earlier request sent under a key.
 * The route's field list vets the parameters first, the handler then checks the key and path more
 * closely, and the shared RepeatedRequests store gives the outcome for the caller's own user id.
 */
#include "sandbox/endpoints/api/RequestOutcomeApi.h"

#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/server/RepeatedRequests.h"
#include "sandbox/server/SandboxServer.h"

#include <QJsonObject>

namespace sandbox {

void registerRequestOutcomeApi(SandboxServer& server) {
    // The handler runs after this function has returned, so it captures a pointer to the server's
    // store, which must live as long as the route.
    RepeatedRequests* repeated = &server.repeatedRequests();
    server.api().post(
        QStringLiteral("/front/request/outcome"),
        {fields::text(QStringLiteral("key"), RepeatedRequests::kMaxKeyLength),
         fields::choice(QStringLiteral("method"),
                        {QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("DELETE"), QStringLiteral("GET")}),
         fields::text(QStringLiteral("path"), 256)},
        ApiEnvelope::signedIn([repeated](HttpRequest& request) {
            const QString key = request.params.value(QStringLiteral("key")).toString();
            // Comparing both encodings lets only ASCII through: "é" is one byte in Latin-1 but two
            // in UTF-8.
            if (!RepeatedRequests::isValidKey(key.toLatin1()) || key.toLatin1() != key.toUtf8())
                return HttpResponse::failure(400, QStringLiteral("key must be 1 to %1 letters, digits or hyphens")
                                                      .arg(RepeatedRequests::kMaxKeyLength));
            const QString path = request.params.value(QStringLiteral("path")).toString();
            if (!path.startsWith(u'/'))
                return HttpResponse::failure(400, QStringLiteral("path must be the request's path"));
            // Only the caller's own keys are looked at: another's key is one this user never sent.
            const QJsonObject outcome = repeated->outcome(ApiEnvelope::userId(request),
                                                          request.params.value(QStringLiteral("method")).toString(),
                                                          path, key);
            // An empty object is the store's failure signal, so it must not go out as a successful
            // envelope.
            if (outcome.isEmpty())
                return HttpResponse::failure(500, QStringLiteral("The request's outcome could not be told"));
            return HttpResponse::envelope(outcome);
        }));
}

} // namespace sandbox
