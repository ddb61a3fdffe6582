/*
 * Reads request parameters and wraps trading handlers: withAccount puts the sign-in check in
 * front, turns "accountId" into one of the user's accounts, and runs the handler or answers with
 * the refusal.
 */
#include "sandbox/endpoints/api/TradeRequests.h"

#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <cmath>

namespace sandbox::trade_requests {

QString param(const HttpRequest& request, const char* name) { return request.params.value(QLatin1String(name)).toString(); }

std::optional<qint64> timeMs(const QString& text) {
    // 9999-12-31T23:59:59.999Z
    constexpr double kLatestMs = 253402300799999.0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The range is tested before the cast, since casting a double outside qint64 is undefined;
    // "1500.7" passes and becomes 1500.
    if (!ok || !std::isfinite(value) || value < 0 || value > kLatestMs)
        return std::nullopt;
    return qint64(value);
}

bool flag(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

HttpResponse refused(const TradeRefusal& refusal) { return HttpResponse::failure(refusal.code, refusal.message); }

HttpHandler withAccount(TradingAccounts& accounts,
                        std::function<HttpResponse(HttpRequest& request, const TradeAccount& account)> handler) {
    // accounts is captured by reference, so it must outlive the router that keeps this handler.
    return ApiEnvelope::signedIn([&accounts, handler = std::move(handler)](HttpRequest& request) {
        const TradeOutcome<TradeAccount> account = accounts.resolve(ApiEnvelope::userId(request), param(request, "accountId"));
        return account.ok() ? handler(request, account.value()) : refused(account.refusal());
    });
}

} // namespace sandbox::trade_requests
