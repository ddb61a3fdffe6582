#pragma once

// Calendar steps of the chart kit, in the date's own time zone: the first day of a later
// month or year and whole days, weeks and months between two dates.

#include <QDateTime>

namespace platform::chart {

// 00:00 of the first day of the month `months` after the date's month.
QDateTime firstDayOfMonthAfter(const QDateTime& date, int months);
// 00:00 of 1 January `years` after the date's year.
QDateTime firstDayOfYearAfter(const QDateTime& date, int years);
// Whole days, weeks and months from `from` to `to` (0 when `to` is not later).
qint64 wholeDaysBetween(const QDateTime& from, const QDateTime& to);
qint64 wholeWeeksBetween(const QDateTime& from, const QDateTime& to);
qint64 wholeMonthsBetween(const QDateTime& from, const QDateTime& to);

} // namespace platform::chart
