/*
 * Serves a made-up list page by page and lets a control endpoint change its length or make it
 * fail. Both handlers share one state object, so a control call shows in the next list request;
 * the rows are computed from their index and stored nowhere.
 */
#include "sandbox/endpoints/api/KitTestApi.h"

#include "sandbox/server/SandboxServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sandbox {
namespace {

struct KitListState {
    int total = 45;
    int failCode = 0;
    QString failMsg;
};

// A missing key gives the fallback and true; a key that was sent must be a whole number of 1 or
// more. After false, the value may hold the refused number and must not be used.
bool positiveParam(const HttpRequest& request, const QString& key, int fallback, int* value) {
    const QVariant raw = request.params.value(key);
    if (!raw.isValid()) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    *value = raw.toString().toInt(&ok);
    return ok && *value >= 1;
}

} // namespace

void registerKitTestApi(SandboxServer& server) {
    auto state = std::make_shared<KitListState>();
    server.api().get(QStringLiteral("/front/kit/rows"), [state](HttpRequest& request) {
        if (state->failCode != 0)
            return HttpResponse::failure(state->failCode, state->failMsg);
        int pageNo = 1, pageSize = 20;
        if (!positiveParam(request, QStringLiteral("pageNo"), 1, &pageNo)
            || !positiveParam(request, QStringLiteral("pageSize"), 20, &pageSize) || pageSize > 100)
            return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be positive numbers"));
        // Counted in 64 bits because pageNo has no upper limit. With 45 rows and a pageSize of 20,
        // page 3 starts at 40, holds ids 41 to 45 and has no next page; a page past the end is an
        // empty list.
        const qint64 first = qint64(pageNo - 1) * pageSize;
        QJsonArray page;
        for (qint64 i = first; i < state->total && i < first + pageSize; ++i)
            page.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                    {QStringLiteral("title"), QStringLiteral("Row %1").arg(i + 1)}});
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), page},
                                                  {QStringLiteral("haveNext"), first + pageSize < state->total}});
    });
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("api/kit"), [state](HttpRequest& request) {
        const QJsonValue json = request.json();
        const QJsonObject args = json.isObject() ? json.toObject() : QJsonObject::fromVariantMap(request.params);
        // Only the keys sent are changed, so the error can be switched on and off without losing
        // the length.
        if (args.contains(QStringLiteral("total")))
            state->total = qMax(0, args.value(QStringLiteral("total")).toInt());
        if (args.contains(QStringLiteral("failCode")))
            state->failCode = args.value(QStringLiteral("failCode")).toInt();
        if (args.contains(QStringLiteral("failMsg")))
            state->failMsg = args.value(QStringLiteral("failMsg")).toString();
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("total"), state->total},
                                                  {QStringLiteral("failCode"), state->failCode},
                                                  {QStringLiteral("failMsg"), state->failMsg}});
    });
}

} // namespace sandbox
