/*
 * Registers the control routes that let a test drive sign-in sessions and read back recorded API
 * requests. The handlers keep no state of their own: they act on the server's session store and
 * envelope, so a token issued here lives in the same store that the revoke and restrict routes
 * change.
 */
#include "sandbox/endpoints/api/ApiControl.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"

#include <QJsonObject>

namespace sandbox {
namespace {

// A missing value reads as an empty text and so gives false: a session posted without "restricted"
// is unrestricted, and a restrict call without it frees the account. The number 2 and the text
// "TRUE" give true, the text "yes" gives false.
bool flag(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = value.toString().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

} // namespace

void registerApiControl(SandboxServer& server) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("api/");
    ApiEnvelope* envelope = &server.envelope();
    ApiSessions* sessions = &server.sessions();

    control.post(prefix + QStringLiteral("session"), [sessions](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        // Going through QVariant accepts a JSON number as well: 42 becomes "42", where
        // QJsonValue::toString would give an empty text.
        const QString userId = args.value(QStringLiteral("userId")).toVariant().toString();
        if (userId.isEmpty())
            return HttpResponse::failure(400, QStringLiteral("userId is required"));
        const QString token = sessions->issue(userId, flag(args.value(QStringLiteral("restricted"))));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("token"), token}});
    });
    control.del(prefix + QStringLiteral("session"), [sessions](HttpRequest& request) {
        sessions->revoke(request.arguments().value(QStringLiteral("token")).toString());
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("restrict"), [sessions](HttpRequest& request) {
        const QJsonObject args = request.arguments();
        sessions->setRestricted(args.value(QStringLiteral("userId")).toVariant().toString(),
                                           flag(args.value(QStringLiteral("restricted"))));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("requests"),
                [envelope](HttpRequest&) { return HttpResponse::envelope(envelope->recent()); });
    control.del(prefix + QStringLiteral("requests"), [envelope](HttpRequest&) {
        envelope->clearRecent();
        return HttpResponse::envelope(QJsonValue::Null);
    });
}

} // namespace sandbox
