#pragma once

#include <QDateTime>
#include <QString>

// The hours in which a deposit channel takes orders, as the channel names them
// ("09:00-21:00 (GMT+8)"; a period past midnight, "22:00-06:00 (GMT-3)", runs into the next
// day). A channel without such a text, or with one that is no such period, is open at every
// hour.
namespace channel_hours {

// Whether the channel takes orders at the moment `at`.
bool isOpenAt(const QString& showPeriod, const QDateTime& at);

} // namespace channel_hours
