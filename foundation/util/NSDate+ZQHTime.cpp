/*
 * Picks the wording by testing the age of the date from the narrowest range to the widest, so each
 * test relies on the earlier ones having failed.
 */
#include "foundation/util/NSDate+ZQHTime.h"

#include "foundation/util/NSDate+Helper.h"

QString qj_timeString(const QDateTime& date) {
    const double ago = date.msecsTo(dateNow()) / 1000.0;
    if (ago < 60)
        return QStringLiteral("刚刚");
    // The figure is rounded, not cut: 100 seconds is 1.67 minutes and reads 2分钟前.
    if (ago < 3600)
        return QString::asprintf("%.0f", ago / 60) + QStringLiteral("分钟前");
    // The age test stands before the yesterday test, so 23:00 seen at 02:00 reads 3小时前.
    if (ago < 21600 || isToday(date))
        return QString::asprintf("%.0f", ago / 3600) + QStringLiteral("小时前");
    if (isYesterday(date))
        return QStringLiteral("昨天 ") + stringWithFormat(date, QStringLiteral("HH:mm"));
    if (isThisYear(date))
        return stringWithFormat(date, QStringLiteral("MM-dd HH:mm"));
    return stringWithFormat(date, QStringLiteral("yyyy-MM-dd HH:mm"));
}
