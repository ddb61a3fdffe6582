#pragma once

// The date vocabulary of the screens. Dates are absolute points in time (QDateTime of any
// time spec); calendar fields, days and comparisons that ignore the time of day are read
// in the device's time zone and the Gregorian calendar; "now" is the app clock
// (platform::Clock). Weeks start on the first weekday of the device locale (QLocale()),
// and week 1 of a year (of a month) is the week that holds its first day. Weekdays are
// numbered 1 Sunday to 7 Saturday.

#include <QCalendar>
#include <QDateTime>
#include <QString>

// Calendar fields of a date, or of the difference between two dates.
struct DateComponents {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    qint64 weekday = 0;          // 1 Sunday .. 7 Saturday
    qint64 weekdayOrdinal = 0;   // which occurrence of that weekday in the month
    qint64 weekOfMonth = 0;
    qint64 weekOfYear = 0;
};

// ---- now and relative to now ------------------------------------------------------

QCalendar currentCalendar();
// Kept for callers: dates carry no zone to convert, the date comes back as it is.
QDateTime convertDateToLocalTime(const QDateTime& date);
QDateTime dateNow();
QDateTime dateTomorrow();
QDateTime dateYesterday();
QDateTime dateWithDaysFromNow(qint64 days);
QDateTime dateWithDaysBeforeNow(qint64 days);
QDateTime dateWithHoursFromNow(qint64 hours);
QDateTime dateWithHoursBeforeNow(qint64 hours);
QDateTime dateWithMinutesFromNow(qint64 minutes);
QDateTime dateWithMinutesBeforeNow(qint64 minutes);

// "mm:ss" below an hour, else "hh:mm:ss" with as many hour digits as needed (25:01:01).
QString timeFormattedSeconds(qint64 seconds);

// ---- texts (device locale and time zone) -----------------------------------------

// A date-format pattern as the phone writes it ("yyyy-MM-dd HH:mm", "EEE, d MMM", "h:mm a").
QString stringWithFormat(const QDateTime& date, const QString& format);
// Styles: 0 none, 1 short, 2 medium, 3 long.
QString stringWithDateStyle(const QDateTime& date, int dateStyle, int timeStyle);
QString shortString(const QDateTime& date);
QString shortDateString(const QDateTime& date);
QString shortTimeString(const QDateTime& date);
QString mediumString(const QDateTime& date);
QString mediumDateString(const QDateTime& date);
QString mediumTimeString(const QDateTime& date);
QString longString(const QDateTime& date);
QString longDateString(const QDateTime& date);
QString longTimeString(const QDateTime& date);

// ---- comparisons -----------------------------------------------------------------

bool isEqualToDateIgnoringTime(const QDateTime& date, const QDateTime& other);
bool isToday(const QDateTime& date);
bool isTomorrow(const QDateTime& date);
bool isYesterday(const QDateTime& date);
// Same week of year and less than a week apart.
bool isSameWeekAsDate(const QDateTime& date, const QDateTime& other);
bool isThisWeek(const QDateTime& date);
bool isNextWeek(const QDateTime& date);
bool isLastWeek(const QDateTime& date);
bool isSameMonthAsDate(const QDateTime& date, const QDateTime& other);
bool isThisMonth(const QDateTime& date);
bool isNextMonth(const QDateTime& date);
bool isLastMonth(const QDateTime& date);
bool isSameYearAsDate(const QDateTime& date, const QDateTime& other);
bool isThisYear(const QDateTime& date);
bool isNextYear(const QDateTime& date);
bool isLastYear(const QDateTime& date);
bool isEarlierThanDate(const QDateTime& date, const QDateTime& other);
bool isLaterThanDate(const QDateTime& date, const QDateTime& other);
bool isInFuture(const QDateTime& date);
bool isInPast(const QDateTime& date);
bool isTypicallyWeekend(const QDateTime& date);
bool isTypicallyWorkday(const QDateTime& date);

// ---- arithmetic ------------------------------------------------------------------

// Years, months and days are calendar steps that keep the wall-clock time (the 31st plus
// a month is the last day of the next month); hours, minutes and seconds add seconds.
QDateTime dateByAddingYears(const QDateTime& date, qint64 years);
QDateTime dateByAddingMonths(const QDateTime& date, qint64 months);
QDateTime dateByAddingDays(const QDateTime& date, qint64 days);
QDateTime dateByAddingHours(const QDateTime& date, qint64 hours);
QDateTime dateByAddingMinutes(const QDateTime& date, qint64 minutes);
QDateTime dateByAddingSeconds(const QDateTime& date, qint64 seconds);
QDateTime dateBySubtractingYears(const QDateTime& date, qint64 years);
QDateTime dateBySubtractingMonths(const QDateTime& date, qint64 months);
QDateTime dateBySubtractingDays(const QDateTime& date, qint64 days);
QDateTime dateBySubtractingHours(const QDateTime& date, qint64 hours);
QDateTime dateBySubtractingMinutes(const QDateTime& date, qint64 minutes);
QDateTime dateBySubtractingSeconds(const QDateTime& date, qint64 seconds);
QDateTime dateAtStartOfDay(const QDateTime& date);   // 00:00:00
QDateTime dateAtEndOfDay(const QDateTime& date);     // 23:59:59, no fraction
// Years, months, days, hours, minutes and seconds from `other` to `date` (negative when
// `date` is earlier); the week fields stay 0.
DateComponents componentsWithOffsetFromDate(const QDateTime& date, const QDateTime& other);

// ---- intervals (fraction dropped toward zero) -------------------------------------

qint64 minutesAfterDate(const QDateTime& date, const QDateTime& other);
qint64 minutesBeforeDate(const QDateTime& date, const QDateTime& other);
qint64 hoursAfterDate(const QDateTime& date, const QDateTime& other);
qint64 hoursBeforeDate(const QDateTime& date, const QDateTime& other);
qint64 daysAfterDate(const QDateTime& date, const QDateTime& other);
qint64 daysBeforeDate(const QDateTime& date, const QDateTime& other);
// Whole calendar days from `date` to `other`, positive when `other` is later.
qint64 distanceInDaysToDate(const QDateTime& date, const QDateTime& other);

// ---- fields ----------------------------------------------------------------------

DateComponents dateComponents(const QDateTime& date);
qint64 year(const QDateTime& date);
qint64 month(const QDateTime& date);
qint64 day(const QDateTime& date);
qint64 hour(const QDateTime& date);
qint64 minute(const QDateTime& date);
qint64 seconds(const QDateTime& date);
qint64 weekday(const QDateTime& date);
qint64 nthWeekday(const QDateTime& date);
qint64 weekOfMonth(const QDateTime& date);
qint64 weekOfYear(const QDateTime& date);
// The year the week of `weekOfYear` belongs to (the last days of December may be in
// week 1 of the next year).
qint64 yearForWeekOfYear(const QDateTime& date);
// The hour of now plus half an hour; the date itself takes no part.
qint64 nearestHour(const QDateTime& date);
// "星期天" .. "星期六"; the empty text for a weekday out of range.
QString weekdayForChinese(const QDateTime& date);
