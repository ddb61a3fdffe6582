/*
 * Serves market tracking lists and lets users switch alerts on or off per symbol. The lists come
 * from AiTracking, which is built on the market and its views, while the switches live in a store
 * on the sandbox database. The two meet in the fluctuation list, where each event is marked with
 * the caller's own switch for its symbol. The handlers share ownership of these objects, so they
 * live on after registration.
 */
#include "sandbox/endpoints/api/AiTrackingApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/market/AiTracking.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/desks/market/SymbolSwitchStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sandbox {
namespace {

// The refusal text of the fluctuation list spells this limit out, so the two must change together.
constexpr int kLargestTrackingPage = 100;
// Used both to mark the fluctuation list and as the default type of an update, so a switch set
// without a type shows up as subscribeStatus in that list.
const QString kFluctuationSwitch = QStringLiteral("MARKET_FLUCTUATION");

QString trackingParam(const HttpRequest& request, const QString& name) { return request.params.value(name).toString(); }

} // namespace

void registerAiTrackingApi(SandboxServer& server) {
    // The views must be created first, because the tracking is constructed from them.
    const auto views = std::make_shared<MarketViews>(server.market());
    const auto tracking = std::make_shared<AiTracking>(*views, server.market());
    const auto switches = std::make_shared<SymbolSwitchStore>(server.database());
    HttpRouter& api = server.api();

    api.get(QStringLiteral("/ai/statistics/categoryList"), [](HttpRequest&) {
        QJsonArray list;
        for (const MarketCategory& category : marketCategories())
            list.append(QJsonObject{{QStringLiteral("code"), category.code}, {QStringLiteral("name"), category.name}});
        return HttpResponse::envelope(list);
    });
    api.get(QStringLiteral("/ai/statistics/list"), [views, tracking](HttpRequest& request) {
        const QString type = trackingParam(request, QStringLiteral("type"));
        if (!AiTracking::isListType(type))
            return HttpResponse::failure(400, QStringLiteral("Unknown tracking type"));
        return HttpResponse::envelope(tracking->list(type, trackingParam(request, QStringLiteral("category"))));
    });
    api.get(QStringLiteral("/ai/statistics/marketFluctuationList"), [tracking, switches](HttpRequest& request) {
        bool pageOk = false;
        bool sizeOk = false;
        // toInt() reports false for missing, non-numeric and too large values alike, so both
        // parameters are mandatory and have no defaults.
        const int pageNo = trackingParam(request, QStringLiteral("pageNo")).toInt(&pageOk);
        const int pageSize = trackingParam(request, QStringLiteral("pageSize")).toInt(&sizeOk);
        if (!pageOk || !sizeOk || pageNo < 1 || pageSize < 1 || pageSize > kLargestTrackingPage)
            return HttpResponse::failure(400, QStringLiteral("pageNo and pageSize must be 1 or more (pageSize at most 100)"));
        const QList<QJsonObject> events = tracking->fluctuations();
        // This route also answers signed-out callers, so the user id may be empty here. The
        // subscribed symbols are fetched once for the whole page instead of once per event.
        const QSet<QString> subscribed = switches->enabled(ApiEnvelope::userId(request), kFluctuationSwitch);
        // Widened before multiplying, so that on 64-bit platforms a huge pageNo does not overflow
        // int. Page 3 of size 20 starts at index 40, covers 40 to 59, and has a next page only if
        // there are more than 60 events. A page past the end gives an empty list with haveNext
        // false.
        const qsizetype from = qsizetype(pageNo - 1) * pageSize;
        QJsonArray list;
        for (qsizetype i = from; i < events.size() && i < from + pageSize; ++i) {
            // A copy, so the caller's subscribeStatus is added to the answer and not to the event
            // in the list.
            QJsonObject event = events.at(i);
            event.insert(QStringLiteral("subscribeStatus"), subscribed.contains(event.value(QStringLiteral("symbol")).toString()));
            list.append(event);
        }
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("list"), list},
                                                  {QStringLiteral("haveNext"), from + pageSize < events.size()}});
    });
    // A symbol's subscriptions of the user, each "ENABLE" or "DISABLE" ("types" joined with ",").
    api.get(QStringLiteral("/common/switch/getSymbolSwitch"), ApiEnvelope::signedIn([switches](HttpRequest& request) {
        const QString code = trackingParam(request, QStringLiteral("symbolCode"));
        if (!marketSymbol(code))
            return HttpResponse::failure(400, QStringLiteral("Unknown symbol"));
        QJsonArray list;
        // The answer follows the order of the requested types and skips empty parts: "A,,B" gives
        // two entries, and no types at all gives an empty list.
        for (const QString& type : trackingParam(request, QStringLiteral("types")).split(u',', Qt::SkipEmptyParts)) {
            const bool on = switches->enabled(ApiEnvelope::userId(request), type).contains(code);
            list.append(QJsonObject{{QStringLiteral("type"), type},
                                    {QStringLiteral("status"),
                                     switchStatuses().text(on ? SwitchStatus::Enable : SwitchStatus::Disable)}});
        }
        return HttpResponse::envelope(list);
    }));
    api.put(QStringLiteral("/common/switch/updateSymbolSwitch"), ApiEnvelope::signedIn([switches](HttpRequest& request) {
        const QString code = trackingParam(request, QStringLiteral("symbolCode"));
        // Empty when the text is not a known status; it is dereferenced only after the check
        // further down.
        const std::optional<SwitchStatus> status = switchStatuses().of(trackingParam(request, QStringLiteral("status")));
        const QString type = trackingParam(request, QStringLiteral("type"));
        if (!marketSymbol(code))
            return HttpResponse::failure(400, QStringLiteral("Unknown symbol"));
        if (!status)
            return HttpResponse::failure(400, QStringLiteral("Status must be ENABLE or DISABLE"));
        // A missing type falls back to the fluctuation switch, whereas the query route above has
        // no such default and reports only the types it is asked for.
        if (!switches->set(ApiEnvelope::userId(request), type.isEmpty() ? kFluctuationSwitch : type, code,
                           *status == SwitchStatus::Enable))
            return HttpResponse::failure(500, QStringLiteral("The switch could not be stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    }));
}

} // namespace sandbox
