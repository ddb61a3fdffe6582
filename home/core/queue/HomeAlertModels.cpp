#include "home/core/queue/HomeAlertModels.h"

#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QStringList>

bool ovrin_compareOldVersion(const QString& oldVersion, const QString& newVersion) {
    const QStringList older = oldVersion.split(QLatin1Char('.'));
    const QStringList newer = newVersion.split(QLatin1Char('.'));
    const qsizetype count = std::max(older.size(), newer.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 a = older.value(i).toLongLong();
        const qint64 b = newer.value(i).toLongLong();
        if (a != b)
            return a < b;
    }
    return false;
}

namespace {

QString periodDay(const QString& milliseconds) {
    bool ok = false;
    const qint64 ms = milliseconds.toLongLong(&ok);
    if (!ok || milliseconds.isEmpty())
        return QStringLiteral("00000000");
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("yyyyMMdd"));
    return formatter.format(QDateTime::fromMSecsSinceEpoch(ms));
}

QString owner(const QString& userId) { return userId.isEmpty() ? QStringLiteral("UNLOGIN") : userId; }

} // namespace

QString OVRINGeniusEjectModelzqv::type() const {
    if (isMonthMaster())
        return QStringLiteral("MONTH");
    if (isWeekMaster())
        return QStringLiteral("WEEK");
    return QStringLiteral("NONE");
}

QString OVRINGeniusEjectModelzqv::showOnceIdentifier(const QString& userId) const {
    if (!identifier.isEmpty())
        return identifier;
    QString start = QStringLiteral("00000000");
    QString end = QStringLiteral("00000000");
    if (isMonthMaster()) {
        start = periodDay(monthStartTime);
        end = periodDay(monthEndTime);
    } else if (isWeekMaster()) {
        start = periodDay(weekStartTime);
        end = periodDay(weekEndTime);
    }
    return QStringLiteral("%1-%2-%3-%4").arg(owner(userId), type(), start, end);
}

QString OVRINProfitBecomeModelzqv::showOnceIdentifier(const QString& userId, int year) const {
    if (!identifier.isEmpty())
        return identifier;
    return QStringLiteral("%1-PROFIT-%2-%3").arg(owner(userId), QString::number(year), date);
}
