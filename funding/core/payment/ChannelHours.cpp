#include "funding/core/payment/ChannelHours.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace channel_hours {

bool isOpenAt(const QString& showPeriod, const QDateTime& at) {
    static const QRegularExpression period(QStringLiteral(
        R"(^\s*(\d{1,2}):(\d{2})\s*-\s*(\d{1,2}):(\d{2})\s*\(\s*(?:GMT|UTC)\s*([+-])\s*(\d{1,2})(?::(\d{2}))?\s*\)\s*$)"));
    const QRegularExpressionMatch match = period.match(showPeriod);
    if (!match.hasMatch())
        return true;
    const int from = match.captured(1).toInt() * 60 + match.captured(2).toInt();
    const int to = match.captured(3).toInt() * 60 + match.captured(4).toInt();
    const int sign = match.captured(5) == QLatin1String("-") ? -1 : 1;
    const int offsetMinutes = sign * (match.captured(6).toInt() * 60 + match.captured(7).toInt());
    if (from >= 24 * 60 || to > 24 * 60 || from == to)
        return true;
    const QTime local = at.toTimeZone(QTimeZone(offsetMinutes * 60)).time();
    const int now = local.hour() * 60 + local.minute();
    // The closing minute is the first one closed.
    return from < to ? (now >= from && now < to) : (now >= from || now < to);
}

} // namespace channel_hours
