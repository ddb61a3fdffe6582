/*
 * Writes a millisecond time stamp as local date text, with the shorter overloads ending in the
 * first.
 */
#include "foundation/util/NSString+TimeSpan.h"

#include "foundation/util/DateFormatter.h"

#include <QDateTime>
#include <cmath>

QString timeSpane(double milliseconds, const QString& format, std::optional<QCalendar> calendar) {
    const QString pattern = format.isEmpty() ? QStringLiteral("HH:mm:ss, dd MMM yyyy") : format;
    // A qint64 ends near 9.22e18, and converting a double beyond it, or NaN, is undefined, so such
    // stamps give a null text.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > 9e18)
        return {};
    // Floor rounds towards the past on both sides of the epoch: -0.5 becomes -1, where a plain
    // cast would give 0.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(milliseconds)));
    return DateFormatter::format(date, pattern, QLocale(QLocale::English, QLocale::UnitedStates),
                                 calendar.value_or(QCalendar(QCalendar::System::Gregorian)));
}

QString timeSpane(double milliseconds, const QString& format) { return timeSpane(milliseconds, format, std::nullopt); }

QString timeSpane(double milliseconds) { return timeSpane(milliseconds, QString()); }
