#pragma once

#include "sandbox/transport/http/HttpRouter.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace sandbox {

class TradingAccounts;
struct TradeAccount;
struct TradeRefusal;

// What the trading endpoints share in reading a request and answering it.
namespace trade_requests {

QString param(const HttpRequest& request, const char* name);
// A moment as the app writes it, ms since 1970 (a whole number, or one with a fraction,
// which is cut off), from 0 to the end of the year 9999; none for anything else (nan,
// inf, 1e30, a negative time, words).
std::optional<qint64> timeMs(const QString& text);
// A boolean parameter as the app writes it: true, 1 or a JSON true.
bool flag(const QVariant& value);
HttpResponse refused(const TradeRefusal& refusal);
// Runs the handler for a signed-in user with the account of the user that "accountId"
// names; code 400 when there is none.
HttpHandler withAccount(TradingAccounts& accounts,
                        std::function<HttpResponse(HttpRequest& request, const TradeAccount& account)> handler);

} // namespace trade_requests
} // namespace sandbox
