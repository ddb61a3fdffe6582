/*
 * Lets users manage price alerts over HTTP and announces each change to them. Handlers turn
 * request parameters into PriceAlarms::Fields or ids, call the shared PriceAlarms desk, and
 * translate its outcome into an envelope or a refusal. The desk's changed signal is wired to the
 * market's user topic, so the handlers themselves publish nothing. A control route adds alerts
 * through the same desk call as the app's route, and another reads the desk's pushes.
 */
#include "sandbox/endpoints/api/AlarmApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/alarm/PriceAlarms.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/BrokerTerms.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace sandbox {
namespace {

// The values are positional, so their order must match the members of PriceAlarms::Fields; the
// control route at the end builds the same struct in the same order.
PriceAlarms::Fields alarmApiFields(const HttpRequest& request) {
    return PriceAlarms::Fields{trade_requests::param(request, "symbolCode"), trade_requests::param(request, "alarmType"),
                               trade_requests::param(request, "compareOperator"),
                               trade_requests::param(request, "direction"), trade_requests::param(request, "price")};
}

// Gives nullopt for text that is not an id; callers answer that just like an id that is not found.
std::optional<qint64> alarmApiId(const HttpRequest& request) { return idNumber(trade_requests::param(request, "id")); }

// The one place where a desk outcome becomes a response: value() is read only on success and
// refusal() only otherwise.
HttpResponse alarmApiAnswer(const TradeOutcome<PriceAlarm>& outcome) {
    return outcome.ok() ? HttpResponse::envelope(PriceAlarms::toJson(outcome.value()))
                        : trade_requests::refused(outcome.refusal());
}

HttpResponse alarmApiUnknown() { return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("There is no such alert")); }

// What an alert is: its symbol, how often it reminds, which side of which price.
RequestFields alarmApiDeclared() {
    // Declared to the router for both add and update, so a new alarmType or operator must be
    // listed here to be accepted there.
    return {fields::choice(QStringLiteral("alarmType"),
                           {QStringLiteral("ONLY_ONCE"), QStringLiteral("DAY_ONCE"), QStringLiteral("EVERY_ONCE")}),
            fields::choice(QStringLiteral("compareOperator"), {QStringLiteral("GE"), QStringLiteral("LE")}),
            fields::choice(QStringLiteral("direction"), {QStringLiteral("SELL"), QStringLiteral("BUY")}),
            fields::id(QStringLiteral("symbolCode")),
            // At most the symbol's digits, which the desk checks.
            fields::money(QStringLiteral("price"), 8)};
}

void registerAlarmChanges(HttpRouter& api, PriceAlarms* alarms) {
    api.post(QStringLiteral("/market/alarm/add"), alarmApiDeclared(), ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                 return alarmApiAnswer(alarms->add(ApiEnvelope::userId(request), alarmApiFields(request)));
             }));
    // Updating takes everything adding does, plus the id and an optional switch. The additions go
    // to this local copy, so the add route's declaration is unaffected.
    RequestFields changed = alarmApiDeclared();
    changed.append(fields::id(QStringLiteral("id")));
    changed.append(fields::flag(QStringLiteral("switchFlag")).optional());
    api.post(QStringLiteral("/market/alarm/update"), changed, ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                 const std::optional<qint64> id = alarmApiId(request);
                 if (!id)
                     return alarmApiUnknown();
                 return alarmApiAnswer(alarms->change(ApiEnvelope::userId(request), *id, alarmApiFields(request),
                                                      trade_requests::flag(request.params.value(QStringLiteral("switchFlag")))));
             }));
    api.post(QStringLiteral("/market/alarm/updateSwitch"), ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                 const std::optional<qint64> id = alarmApiId(request);
                 if (!id)
                     return alarmApiUnknown();
                 // Changes only the switch, so unlike the update route it does not need the
                 // alert's other fields.
                 return alarmApiAnswer(alarms->setSwitch(ApiEnvelope::userId(request), *id,
                                                         trade_requests::flag(request.params.value(QStringLiteral("switchFlag")))));
             }));
    api.post(QStringLiteral("/market/alarm/del"), ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                 // All ids are parsed before anything is removed, so one bad entry refuses the
                 // whole request. "12,,15" yields 12 and 15, because empty parts are skipped,
                 // while "12,x" removes nothing.
                 QList<qint64> ids;
                 for (const QString& text : trade_requests::param(request, "ids").split(u',', Qt::SkipEmptyParts)) {
                     const std::optional<qint64> id = idNumber(text);
                     if (!id)
                         return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("ids must be numbers joined with ,"));
                     ids.append(*id);
                 }
                 if (ids.isEmpty())
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("ids is required"));
                 // There is no default case; Failed leaves the switch and reaches the 500 answer
                 // below it.
                 switch (alarms->remove(ApiEnvelope::userId(request), ids)) {
                 case PriceAlarms::RemoveResult::Removed: return HttpResponse::envelope(QJsonValue::Null);
                 case PriceAlarms::RemoveResult::NotFound: return alarmApiUnknown();
                 case PriceAlarms::RemoveResult::Failed: break;
                 }
                 return HttpResponse::failure(500, QStringLiteral("The alerts could not be removed"));
             }));
}

void registerAlarmLists(HttpRouter& api, PriceAlarms* alarms, MarketSimulator* market) {
    api.get(QStringLiteral("/market/alarm/list"), ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                const QString symbol = trade_requests::param(request, "symbolCode");
                if (!marketSymbol(symbol))
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown symbol"));
                QJsonArray list;
                for (const PriceAlarm& alarm : alarms->list(ApiEnvelope::userId(request), symbol))
                    list.append(PriceAlarms::toJson(alarm));
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/market/alarm/allAlarm"), ApiEnvelope::signedIn([alarms, market](HttpRequest& request) {
                const QString category = trade_requests::param(request, "categoryCode");
                // QHash keeps no order, so the list remembers when each symbol first appeared.
                // Alerts on A, B, A give two groups: A with two alerts, then B with one.
                QStringList order;
                QHash<QString, QJsonArray> bySymbol;
                for (const PriceAlarm& alarm : alarms->list(ApiEnvelope::userId(request))) {
                    const MarketSymbol* symbol = marketSymbol(alarm.symbolCode);
                    // Drops alerts whose symbol the market does not know, and with a category
                    // given, those of other categories. The later loop dereferences
                    // marketSymbol(code) without a test, relying on this check.
                    if (!symbol || (!category.isEmpty() && symbol->category != category))
                        continue;
                    if (!bySymbol.contains(symbol->code))
                        order.append(symbol->code);
                    bySymbol[symbol->code].append(PriceAlarms::toJson(alarm));
                }
                QJsonArray groups;
                for (const QString& code : std::as_const(order)) {
                    const MarketSymbol& symbol = *marketSymbol(code);
                    // A symbol without a quote still gets its group, with empty price texts, so
                    // its alerts stay visible.
                    const std::optional<MarketSimulator::Quote> quote = market->quote(code);
                    groups.append(QJsonObject{{QStringLiteral("askPrice"), quote ? quote->askText() : QString()},
                                              {QStringLiteral("bidPrice"), quote ? quote->bidText() : QString()},
                                              {QStringLiteral("tickSize"), symbol.tickSize()},
                                              {QStringLiteral("marketAlarmList"), bySymbol.value(code)}});
                }
                return HttpResponse::envelope(groups);
            }));
    api.get(QStringLiteral("/market/alarm/detail"), ApiEnvelope::signedIn([alarms](HttpRequest& request) {
                const std::optional<qint64> id = alarmApiId(request);
                // A malformed id skips the lookup and ends in the same answer as an alert this
                // user does not have.
                const std::optional<PriceAlarm> alarm = id ? alarms->find(ApiEnvelope::userId(request), *id) : std::nullopt;
                if (!alarm)
                    return alarmApiUnknown();
                QJsonObject answer = PriceAlarms::toJson(*alarm);
                const QJsonObject fired = alarms->lastFiring(*alarm);
                // The firing details are merged into the alert's own object; where both use a key,
                // the value from the firing replaces the alert's.
                for (auto it = fired.begin(); it != fired.end(); ++it)
                    answer.insert(it.key(), it.value());
                return HttpResponse::envelope(answer);
            }));
}

} // namespace

// Call this once per server: a second call would connect the signal again and publish each change
// twice. The handlers and the connection hold plain pointers, so the alarms and the market must
// outlive their use.
void registerAlarmApi(SandboxServer& server) {
    PriceAlarms* alarms = &server.priceAlarms();
    // Every change of a user's alert goes to the user's topic, whatever made it.
    MarketSimulator* market = &server.market();
    // With alarms as sender and context, the connection ends when that object is destroyed.
    QObject::connect(alarms, &PriceAlarms::changed, alarms, [market](const QString& userId, qint64 alarmId) {
        // The id travels as text because a JSON number read as a double loses digits above 2^53.
        const QJsonObject body{{QStringLiteral("userId"), userId},
                               {QStringLiteral("type"), QStringLiteral("ALARM")},
                               {QStringLiteral("alarmId"), QString::number(alarmId)}};
        market->publishToUser(userId, QJsonDocument(body).toJson(QJsonDocument::Compact));
    });
    registerAlarmChanges(server.api(), alarms);
    registerAlarmLists(server.api(), alarms, &server.market());
    server.control().get(SandboxServer::kControlPrefix + QStringLiteral("alarm/pushes"), [alarms](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        return HttpResponse::envelope(alarms->pushes(userId));
    });
    // An alert the user adds on another device: the same rules as the app's own.
    server.control().post(SandboxServer::kControlPrefix + QStringLiteral("alarm/add"), [alarms](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // The rejection is only recorded here; the answer is given at the ok() check, after the
        // fields have been read.
        if (userId.isEmpty())
            args.reject(QStringLiteral("userId is required"));
        // Only symbolCode and price have no default. A call with just those and the userId asks
        // for a one-time alert with GE and SELL.
        const PriceAlarms::Fields fields{args.text(QStringLiteral("symbolCode")),
                                         args.text(QStringLiteral("alarmType"), QStringLiteral("ONLY_ONCE")),
                                         args.text(QStringLiteral("compareOperator"), QStringLiteral("GE")),
                                         args.text(QStringLiteral("direction"), QStringLiteral("SELL")),
                                         args.text(QStringLiteral("price"))};
        if (!args.ok())
            return HttpResponse::failure(broker_terms::kBadRequest, args.error());
        return alarmApiAnswer(alarms->add(userId, fields));
    });
}

} // namespace sandbox
