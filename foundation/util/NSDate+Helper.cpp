/*
 * Supplies date arithmetic, comparisons, field extraction and texts around QDateTime, reading the
 * current time through dateNow(). Calendar work (days, months, years, weeks) converts to local
 * time first, while hours, minutes and seconds are plain elapsed time. Single-field readers go
 * through dateComponents(), and week numbers and week starts follow the default locale's first
 * weekday, so results can change with the locale and time zone.
 */
#include "foundation/util/NSDate+Helper.h"

#include "foundation/util/DateFormatter.h"
#include "platform/core/Clock.h"

#include <QLocale>
#include <QRegularExpression>
#include <cstdlib>

namespace {
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 86400;
constexpr qint64 kWeek = 604800;

// 1 Sunday .. 7 Saturday.
int weekdayOf(const QDate& date) { return date.dayOfWeek() % 7 + 1; }
// Qt numbers Monday 1 to Sunday 7; the remainder turns that into Sunday 1, Monday 2, up to
// Saturday 7, matching weekdayOf().
int firstWeekday() { return int(QLocale().firstDayOfWeek()) % 7 + 1; }
// Adding 7 keeps the remainder non-negative. With Monday first (2), a Wednesday (4) goes back 2
// days and a Sunday (1) goes back 6.
QDate startOfWeek(const QDate& date) { return date.addDays(-((weekdayOf(date) - firstWeekday() + 7) % 7)); }

// Week 1 of a year is the week that holds 1 January.
QDate startOfFirstWeek(int year) { return startOfWeek(QDate(year, 1, 1)); }

// A week number with the year that owns the week, which near New Year can differ from the date's
// calendar year.
struct WeekOfYear {
    qint64 week;
    qint64 year;
};
WeekOfYear weekOfYearOf(const QDate& date) {
    const int y = date.year();
    // The last days of December may already belong to next year's week 1. With Monday first, week
    // 1 of 2025 starts on 30 December 2024, so 31 December 2024 gives {1, 2025}.
    if (date >= startOfFirstWeek(y + 1))
        return {1, y + 1};
    // Week 1 starts on or before 1 January, so the day count is never negative. With Monday first,
    // 8 January 2025 is 9 days after 30 December, and 9 / 7 + 1 gives week 2.
    return {startOfFirstWeek(y).daysTo(date) / 7 + 1, y};
}

// Division drops the fraction toward zero in both directions: -1500 ms gives -1.
qint64 secondsBetween(const QDateTime& from, const QDateTime& to) { return from.msecsTo(to) / 1000; }

// Moves `candidate` steps back toward zero until from + steps does not pass `to`.
template <class Step>
qint64 wholeSteps(const QDateTime& from, const QDateTime& to, qint64 estimate, Step step) {
    const bool forward = from <= to;
    // The loop only shrinks the estimate, so callers must pass one that is not too small. From 20
    // January to 10 March the month estimate is 2; 20 March passes the end, so the result is 1.
    qint64 n = estimate;
    while (n != 0 && (forward ? step(from, n) > to : step(from, n) < to))
        n += forward ? -1 : 1;
    return n;
}

// Qt clamps to the last day of a shorter month: 31 January plus one month is 28 or 29 February.
QDateTime addMonths(const QDateTime& d, qint64 n) { return d.toLocalTime().addMonths(int(n)); }
// Stepping in local time keeps the clock time across a daylight-saving change, which adding 86400
// seconds would not.
QDateTime addDays(const QDateTime& d, qint64 n) { return d.toLocalTime().addDays(n); }

qint64 wholeDays(const QDateTime& from, const QDateTime& to) {
    // The estimate counts midnights crossed. From 23:00 to 01:00 the next day it is 1, which
    // wholeSteps() reduces to 0 because a full day has not passed.
    return wholeSteps(from, to, from.toLocalTime().date().daysTo(to.toLocalTime().date()), addDays);
}

// Qt's locale formats for the phone's date and time styles: long dates without the
// weekday, medium ones with the short month name.
QString datePattern(int style) {
    const QLocale locale;
    if (style == 1)
        return locale.dateFormat(QLocale::ShortFormat);
    // Removes the weekday with the separators beside it, so "dddd, MMMM d, yyyy" becomes "MMMM d,
    // yyyy" without a stray comma.
    static const QRegularExpression weekday(QStringLiteral("dddd[,\\s]*|[,\\s]*dddd"));
    QString pattern = locale.dateFormat(QLocale::LongFormat).remove(weekday);
    if (style == 2)
        pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return pattern;
}
QString timePattern(int style) {
    const QLocale locale;
    if (style == 1)
        return locale.timeFormat(QLocale::ShortFormat);
    QString pattern = locale.timeFormat(QLocale::LongFormat);
    if (style == 2) {
        // Medium style drops the time zone that the long pattern may carry: "h:mm:ss AP t" becomes
        // "h:mm:ss AP". Long style keeps it.
        static const QRegularExpression zone(QStringLiteral("\\s*\\bt\\b\\s*"));
        pattern.remove(zone);
    }
    return pattern;
}
} // namespace

// ---- now and relative to now ------------------------------------------------------

QCalendar currentCalendar() { return QCalendar(QCalendar::System::Gregorian); }
// The date passes through unchanged; functions here that need local fields convert for themselves.
QDateTime convertDateToLocalTime(const QDateTime& date) { return date; }
QDateTime dateNow() { return platform::Clock::now(); }
QDateTime dateTomorrow() { return dateWithDaysFromNow(1); }
QDateTime dateYesterday() { return dateWithDaysBeforeNow(1); }
QDateTime dateWithDaysFromNow(qint64 days) { return dateByAddingDays(dateNow(), days); }
QDateTime dateWithDaysBeforeNow(qint64 days) { return dateBySubtractingDays(dateNow(), days); }
// Hours are fixed spans of 3600 seconds, so 24 hours from now can show another clock time than
// dateTomorrow() when daylight saving changes in between.
QDateTime dateWithHoursFromNow(qint64 hours) { return dateNow().addSecs(hours * kHour); }
QDateTime dateWithHoursBeforeNow(qint64 hours) { return dateNow().addSecs(-hours * kHour); }
QDateTime dateWithMinutesFromNow(qint64 minutes) { return dateNow().addSecs(minutes * kMinute); }
QDateTime dateWithMinutesBeforeNow(qint64 minutes) { return dateNow().addSecs(-minutes * kMinute); }

QString timeFormattedSeconds(qint64 seconds) {
    // Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00". Below one
    // hour the hour part is left out, so 65 gives "01:05".
    const qint64 s = seconds % 60, m = (seconds / 60) % 60, h = seconds / 3600;
    const QString mmss = QString::asprintf("%02lld:%02lld", static_cast<long long>(m), static_cast<long long>(s));
    if (h <= 0)
        return mmss;
    return QString::asprintf("%02lld:", static_cast<long long>(h)) + mmss;
}

// ---- texts -----------------------------------------------------------------------

QString stringWithFormat(const QDateTime& date, const QString& format) {
    return DateFormatter::format(date, format, QLocale(), currentCalendar());
}

// Style 1 is short, 2 medium and 3 long; any other value omits that part. With both parts omitted,
// or an invalid date, the text is empty.
QString stringWithDateStyle(const QDateTime& date, int dateStyle, int timeStyle) {
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QLocale locale;
    QStringList parts;
    if (dateStyle >= 1 && dateStyle <= 3)
        parts << locale.toString(local.date(), datePattern(dateStyle));
    // The whole date-time is passed, not just its time, so that a zone in the long pattern belongs
    // to this date.
    if (timeStyle >= 1 && timeStyle <= 3)
        parts << locale.toString(local, timePattern(timeStyle));
    return parts.join(QStringLiteral(", "));
}
QString shortString(const QDateTime& date) { return stringWithDateStyle(date, 1, 1); }
QString shortDateString(const QDateTime& date) { return stringWithDateStyle(date, 1, 0); }
QString shortTimeString(const QDateTime& date) { return stringWithDateStyle(date, 0, 1); }
QString mediumString(const QDateTime& date) { return stringWithDateStyle(date, 2, 2); }
QString mediumDateString(const QDateTime& date) { return stringWithDateStyle(date, 2, 0); }
QString mediumTimeString(const QDateTime& date) { return stringWithDateStyle(date, 0, 2); }
QString longString(const QDateTime& date) { return stringWithDateStyle(date, 3, 3); }
QString longDateString(const QDateTime& date) { return stringWithDateStyle(date, 3, 0); }
QString longTimeString(const QDateTime& date) { return stringWithDateStyle(date, 0, 3); }

// ---- comparisons -----------------------------------------------------------------

bool isEqualToDateIgnoringTime(const QDateTime& date, const QDateTime& other) {
    // Compares local calendar days, not distance: 23:59 and 00:01 two minutes later are different
    // days.
    return date.toLocalTime().date() == other.toLocalTime().date();
}
bool isToday(const QDateTime& date) { return isEqualToDateIgnoringTime(date, dateNow()); }
bool isTomorrow(const QDateTime& date) { return isEqualToDateIgnoringTime(date, dateTomorrow()); }
bool isYesterday(const QDateTime& date) { return isEqualToDateIgnoringTime(date, dateYesterday()); }

bool isSameWeekAsDate(const QDateTime& date, const QDateTime& other) {
    // The week number alone is compared, so 30 December and 2 January can match when both fall in
    // week 1.
    if (weekOfYear(date) != weekOfYear(other))
        return false;
    // Week numbers repeat every year; requiring less than seven days between the dates rules out
    // the same week of another year.
    return std::llabs(secondsBetween(other, date)) < kWeek;
}
bool isThisWeek(const QDateTime& date) { return isSameWeekAsDate(date, dateNow()); }
bool isNextWeek(const QDateTime& date) { return isSameWeekAsDate(date, dateNow().addSecs(kWeek)); }
bool isLastWeek(const QDateTime& date) { return isSameWeekAsDate(date, dateNow().addSecs(-kWeek)); }

bool isSameMonthAsDate(const QDateTime& date, const QDateTime& other) {
    // The month number recurs yearly, so the year must match too.
    return month(date) == month(other) && year(date) == year(other);
}
bool isThisMonth(const QDateTime& date) { return isSameMonthAsDate(date, dateNow()); }
// Clamping keeps this right at month ends: from 31 January the shifted date is the end of
// February, not a day in March.
bool isNextMonth(const QDateTime& date) { return isSameMonthAsDate(date, dateByAddingMonths(dateNow(), 1)); }
bool isLastMonth(const QDateTime& date) { return isSameMonthAsDate(date, dateBySubtractingMonths(dateNow(), 1)); }

bool isSameYearAsDate(const QDateTime& date, const QDateTime& other) { return year(date) == year(other); }
bool isThisYear(const QDateTime& date) { return isSameYearAsDate(date, dateNow()); }
bool isNextYear(const QDateTime& date) { return year(date) == year(dateNow()) + 1; }
bool isLastYear(const QDateTime& date) { return year(date) == year(dateNow()) - 1; }

bool isEarlierThanDate(const QDateTime& date, const QDateTime& other) { return date < other; }
bool isLaterThanDate(const QDateTime& date, const QDateTime& other) { return date > other; }
bool isInFuture(const QDateTime& date) { return date > dateNow(); }
bool isInPast(const QDateTime& date) { return date < dateNow(); }

bool isTypicallyWeekend(const QDateTime& date) {
    // Sunday is 1 and Saturday 7 whatever the locale, so regions with other weekend days get the
    // same answer.
    const qint64 w = weekday(date);
    return w == 1 || w == 7;
}
bool isTypicallyWorkday(const QDateTime& date) { return !isTypicallyWeekend(date); }

// ---- arithmetic ------------------------------------------------------------------

QDateTime dateByAddingYears(const QDateTime& date, qint64 years) { return date.toLocalTime().addYears(int(years)); }
QDateTime dateByAddingMonths(const QDateTime& date, qint64 months) { return addMonths(date, months); }
QDateTime dateByAddingDays(const QDateTime& date, qint64 days) { return addDays(date, days); }
QDateTime dateByAddingHours(const QDateTime& date, qint64 hours) { return date.addSecs(hours * kHour); }
QDateTime dateByAddingMinutes(const QDateTime& date, qint64 minutes) { return date.addSecs(minutes * kMinute); }
QDateTime dateByAddingSeconds(const QDateTime& date, qint64 seconds) { return date.addSecs(seconds); }
QDateTime dateBySubtractingYears(const QDateTime& date, qint64 years) { return dateByAddingYears(date, -years); }
// Clamping means subtracting and adding do not always cancel: in a common year 31 March less a
// month is 28 February, and a month later is 28 March.
QDateTime dateBySubtractingMonths(const QDateTime& date, qint64 months) { return dateByAddingMonths(date, -months); }
QDateTime dateBySubtractingDays(const QDateTime& date, qint64 days) { return dateByAddingDays(date, -days); }
QDateTime dateBySubtractingHours(const QDateTime& date, qint64 hours) { return dateByAddingHours(date, -hours); }
QDateTime dateBySubtractingMinutes(const QDateTime& date, qint64 minutes) { return dateByAddingMinutes(date, -minutes); }
QDateTime dateBySubtractingSeconds(const QDateTime& date, qint64 seconds) { return dateByAddingSeconds(date, -seconds); }

QDateTime dateAtStartOfDay(const QDateTime& date) {
    return QDateTime(date.toLocalTime().date(), QTime(0, 0, 0), Qt::LocalTime);
}
QDateTime dateAtEndOfDay(const QDateTime& date) {
    // This is the last whole second, with zero milliseconds; 23:59:59.500 on the same day is later
    // than it.
    return QDateTime(date.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
}

// Splits the span from `other` to `date` into units, largest first; the parts are negative when
// `date` is the earlier one. In a common year, 20 January 10:00 to 10 March 12:30 gives 1 month,
// 18 days, 2 hours and 30 minutes.
DateComponents componentsWithOffsetFromDate(const QDateTime& date, const QDateTime& other) {
    DateComponents c;
    if (!date.isValid() || !other.isValid())
        return c;
    const QDate from = other.toLocalTime().date(), to = date.toLocalTime().date();
    const qint64 months =
        wholeSteps(other, date, qint64(to.year() - from.year()) * 12 + (to.month() - from.month()), addMonths);
    const QDateTime afterMonths = addMonths(other, months);
    // Days are counted from the date already moved by the whole months, and the remaining seconds
    // from there plus the days, so no part is counted twice.
    const qint64 days = wholeDays(afterMonths, date);
    const qint64 rest = secondsBetween(addDays(afterMonths, days), date);
    // 14 months become 1 year and 2 months.
    c.year = months / 12;
    c.month = months % 12;
    c.day = days;
    c.hour = rest / kHour;
    c.minute = rest % kHour / kMinute;
    c.second = rest % kMinute;
    return c;
}

// ---- intervals -------------------------------------------------------------------

qint64 minutesAfterDate(const QDateTime& date, const QDateTime& other) { return other.msecsTo(date) / (kMinute * 1000); }
qint64 minutesBeforeDate(const QDateTime& date, const QDateTime& other) { return date.msecsTo(other) / (kMinute * 1000); }
qint64 hoursAfterDate(const QDateTime& date, const QDateTime& other) { return other.msecsTo(date) / (kHour * 1000); }
qint64 hoursBeforeDate(const QDateTime& date, const QDateTime& other) { return date.msecsTo(other) / (kHour * 1000); }
// A day here is exactly 24 hours. Across a 23-hour daylight-saving day this gives 0 for the same
// clock time on the next date, where distanceInDaysToDate() gives 1.
qint64 daysAfterDate(const QDateTime& date, const QDateTime& other) { return other.msecsTo(date) / (kDay * 1000); }
qint64 daysBeforeDate(const QDateTime& date, const QDateTime& other) { return date.msecsTo(other) / (kDay * 1000); }
qint64 distanceInDaysToDate(const QDateTime& date, const QDateTime& other) {
    if (!date.isValid() || !other.isValid())
        return 0;
    // Positive when `other` is later, the opposite sign of daysAfterDate().
    return wholeDays(date, other);
}

// ---- fields ----------------------------------------------------------------------

DateComponents dateComponents(const QDateTime& date) {
    DateComponents c;
    if (!date.isValid())
        return c;
    const QDateTime local = date.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    c.year = d.year();
    c.month = d.month();
    c.day = d.day();
    c.hour = t.hour();
    c.minute = t.minute();
    c.second = t.second();
    c.weekday = weekdayOf(d);
    // Tells which occurrence of its weekday the day is: the 15th gives 14 / 7 + 1, the third.
    c.weekdayOrdinal = (d.day() - 1) / 7 + 1;
    // Counts the days of the month's first week that fall before the 1st. In a month starting on
    // Wednesday with Monday first it is 2, so the 5th is still in week 1 and the 6th opens week 2.
    const int firstOffset = (weekdayOf(QDate(d.year(), d.month(), 1)) - firstWeekday() + 7) % 7;
    c.weekOfMonth = (d.day() - 1 + firstOffset) / 7 + 1;
    c.weekOfYear = weekOfYearOf(d).week;
    return c;
}
// Each reader here computes the full set of fields; call dateComponents() once when several are
// needed, which also keeps them from the same conversion.
qint64 year(const QDateTime& date) { return dateComponents(date).year; }
qint64 month(const QDateTime& date) { return dateComponents(date).month; }
qint64 day(const QDateTime& date) { return dateComponents(date).day; }
qint64 hour(const QDateTime& date) { return dateComponents(date).hour; }
qint64 minute(const QDateTime& date) { return dateComponents(date).minute; }
qint64 seconds(const QDateTime& date) { return dateComponents(date).second; }
qint64 weekday(const QDateTime& date) { return dateComponents(date).weekday; }
qint64 nthWeekday(const QDateTime& date) { return dateComponents(date).weekdayOrdinal; }
qint64 weekOfMonth(const QDateTime& date) { return dateComponents(date).weekOfMonth; }
qint64 weekOfYear(const QDateTime& date) { return dateComponents(date).weekOfYear; }
qint64 yearForWeekOfYear(const QDateTime& date) {
    // Pair this year, not year(), with weekOfYear(): 31 December 2024 in a Monday-first locale is
    // week 1 of 2025.
    return date.isValid() ? weekOfYearOf(date.toLocalTime().date()).year : 0;
}

// Adding half an hour before taking the hour rounds the current time: 14:29 gives 14, 14:30 gives
// 15 and 23:45 gives 0.
qint64 nearestHour(const QDateTime&) { return hour(dateNow().addSecs(30 * kMinute)); }

QString weekdayForChinese(const QDateTime& date) {
    static const char* const names[] = {"星期天", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    const qint64 w = weekday(date);
    // Keeps the index within the seven names, which start at Sunday to match weekday 1.
    if (w < 1 || w > 7)
        return QStringLiteral("");
    return QString::fromUtf8(names[w - 1]);
}
