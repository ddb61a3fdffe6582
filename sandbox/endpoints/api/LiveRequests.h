#pragma once

#include "sandbox/endpoints/api/TradeRequests.h"

#include <optional>

namespace sandbox::live_requests {

// A whole-number parameter of a live request; none when it is missing or not a number.
inline std::optional<qint64> number(const HttpRequest& request, const char* name) {
    bool numeric = false;
    const qint64 value = trade_requests::param(request, name).trimmed().toLongLong(&numeric);
    return numeric ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace sandbox::live_requests
