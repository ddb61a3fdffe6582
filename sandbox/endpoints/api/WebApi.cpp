#include "sandbox/endpoints/api/WebApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"

#include <QJsonObject>

namespace sandbox {

void registerWebApi(SandboxServer& server) {
    server.api().post(QStringLiteral("/h5/echo"), [](HttpRequest& request) {
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("params"), QJsonObject::fromVariantMap(request.params)},
            {QStringLiteral("encrypted"), ApiEnvelope::wasEncrypted(request)},
            {QStringLiteral("userId"), ApiEnvelope::userId(request)},
            {QStringLiteral("appType"), ApiEnvelope::device(request).value(QStringLiteral("appType")).toString()},
        });
    });
}

} // namespace sandbox
