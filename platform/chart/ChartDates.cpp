/*
 * Steps dates to month and year starts and counts whole units between two dates, rounding down and
 * never going below 0.
 */
#include "platform/chart/ChartDates.h"

#include <QTimeZone>

namespace platform::chart {

QDateTime firstDayOfMonthAfter(const QDateTime& date, int months) {
    // Counting from day 1 avoids addMonths shortening the day: 31 January plus 1 gives 1 February.
    const QDate first = QDate(date.date().year(), date.date().month(), 1).addMonths(months);
    return QDateTime(first, QTime(0, 0), date.timeZone());
}

QDateTime firstDayOfYearAfter(const QDateTime& date, int years) {
    return QDateTime(QDate(date.date().year() + years, 1, 1), QTime(0, 0), date.timeZone());
}

qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to) {
    const qint64 ms = from.msecsTo(to);
    // This is elapsed time, so a 23-hour day at a clock change counts as 0.
    return ms > 0 ? ms / (24LL * 3600 * 1000) : 0;
}

qint64 wholeWeeksBetween(const QDateTime& from, const QDateTime& to) { return wholeDaysBetween(from, to) / 7; }

qint64 wholeMonthsBetween(const QDateTime& from, const QDateTime& to) {
    if (!(from < to))
        return 0;
    const QDate a = from.date(), b = to.date();
    // From 15 January to 14 March the difference is 2, but 15 March is past the end, so the result
    // is 1.
    qint64 months = qint64(b.year() - a.year()) * 12 + (b.month() - a.month());
    // A month is whole only once the day and time of `from` have come round again.
    if (months > 0 && from.addMonths(int(months)) > to)
        --months;
    return std::max<qint64>(months, 0);
}

} // namespace platform::chart
