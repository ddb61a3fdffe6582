#pragma once

#include "config/OVRINGeneralConfigSettingzqv.h"

#include <QString>

// The destinations of the market socket ("/webSocket/market"). Ticks are published on
// "/topic/latest_quotation/<category>.<symbol>" and rates on "/topic/exchange_rate/<currency>";
// a quote group G has its own prices on "/topic/latest_quotation_G/..." and
// "/topic/exchange_rate_G/...". Trade results of a user go to "/topic/login_<user id>".
namespace market_topics {

inline const QString kSocketPath = QStringLiteral("/webSocket/market");

// The market socket's address: the built-in socket domain followed by its path.
inline QString socketUrl() {
    return OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString() +
           kSocketPath;
}

// Every tick, and every rate, of the group (the forms without group for an empty one).
inline QString allTicks(const QString& group) {
    return group.isEmpty() ? QStringLiteral("/topic/latest_quotation/*")
                           : QStringLiteral("/topic/latest_quotation_%1/*").arg(group);
}
inline QString allRates(const QString& group) {
    return group.isEmpty() ? QStringLiteral("/topic/exchange_rate/*")
                           : QStringLiteral("/topic/exchange_rate_%1/*").arg(group);
}
inline QString tradeResults(const QString& userId) { return QStringLiteral("/topic/login_%1").arg(userId); }

} // namespace market_topics
