/*
 * Writes a date by walking its pattern once from left to right. Quoted text and characters other
 * than ASCII letters are copied, while each run of one repeated letter becomes a single field
 * whose length selects the width or style. The date is converted to local time once, before the
 * walk, so the fields of one result agree on day, hour and offset. No state is kept between calls.
 */
#include "foundation/util/DateFormatter.h"

#include "foundation/util/NSDate+Helper.h"

#include <QTimeZone>

namespace {
// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 1 stays "2024".
QString padded(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QLocale::FormatType nameFormat(int count) {
    return count >= 5 ? QLocale::NarrowFormat : count == 4 ? QLocale::LongFormat : QLocale::ShortFormat;
}

// "+0900", "GMT+09:00" or "+09:00".
QString zoneOffset(int offsetSeconds, int count) {
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // The sign is taken separately, so hours and minutes are split from a positive number: -12600
    // seconds is 210 minutes, "-0330".
    const int minutes = std::abs(offsetSeconds) / 60;
    const QString hh = padded(minutes / 60, 2), mm = padded(minutes % 60, 2);
    if (count <= 3)
        return sign + hh + mm;
    if (count == 4)
        return offsetSeconds == 0 ? QStringLiteral("GMT") : QStringLiteral("GMT") + sign + hh + QLatin1Char(':') + mm;
    return offsetSeconds == 0 ? QStringLiteral("Z") : sign + hh + QLatin1Char(':') + mm;
}

QString field(QChar letter, int count, const QDateTime& local, const QLocale& locale, QCalendar calendar) {
    const QDate date = local.date();
    const QTime time = local.time();
    // Only a run of two shortens the year: 2024 is "24" for yy, "2024" for y and "02024" for
    // yyyyy.
    const auto year = [&](qint64 y) { return count == 2 ? padded(y % 100, 2) : padded(y, count); };
    switch (letter.unicode()) {
    case 'G': {
        const bool ad = date.year(calendar) > 0;
        if (count == 4)
            return ad ? QStringLiteral("Anno Domini") : QStringLiteral("Before Christ");
        if (count == 5)
            return ad ? QStringLiteral("A") : QStringLiteral("B");
        return ad ? QStringLiteral("AD") : QStringLiteral("BC");
    }
    case 'y': return year(date.year(calendar));
    case 'Y': return year(yearForWeekOfYear(local));
    case 'M':
    case 'L': {
        // One or two letters give the number, three or more a name. The year goes along because in
        // some calendars a month's name depends on it.
        const int m = date.month(calendar);
        if (count <= 2)
            return padded(m, count);
        return letter == QLatin1Char('L')
                   ? calendar.standaloneMonthName(locale, m, date.year(calendar), nameFormat(count))
                   : calendar.monthName(locale, m, date.year(calendar), nameFormat(count));
    }
    case 'd': return padded(date.day(calendar), count);
    case 'D': return padded(date.dayOfYear(calendar), count);
    case 'F': return padded(nthWeekday(local), count);
    case 'w': return padded(weekOfYear(local), count);
    case 'W': return padded(weekOfMonth(local), count);
    case 'e':
    case 'c':
        if (count <= 2) {
            // Counts from the locale's first day; the + 7 keeps the dividend from going negative.
            // With Sunday (7) first, Monday is (1 - 7 + 7) % 7 + 1 = 2.
            const int first = int(locale.firstDayOfWeek());   // 1 Monday .. 7 Sunday
            return padded((date.dayOfWeek(calendar) - first + 7) % 7 + 1, count);
        }
        [[fallthrough]];
    case 'E':
        return letter == QLatin1Char('c')
                   ? locale.standaloneDayName(date.dayOfWeek(calendar), nameFormat(count))
                   : locale.dayName(date.dayOfWeek(calendar), nameFormat(count));
    case 'a': return time.hour() < 12 ? locale.amText() : locale.pmText();
    // The four hour letters differ at the wrap: midnight is 12 for h, 0 for H, 24 for k and 0 for
    // K.
    case 'h': return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, count);
    case 'H': return padded(time.hour(), count);
    case 'k': return padded(time.hour() == 0 ? 24 : time.hour(), count);
    case 'K': return padded(time.hour() % 12, count);
    case 'm': return padded(time.minute(), count);
    case 's': return padded(time.second(), count);
    case 'S': {
        // Padding to three digits first keeps the places right: 7 ms is "007", so SS gives "00"
        // and SSSSS "00700". Digits are cut, not rounded.
        QString digits = padded(time.msec(), 3);
        return count <= 3 ? digits.left(count) : digits + QString(count - 3, QLatin1Char('0'));
    }
    case 'z': {
        // The run length plays no part here; a zone without an abbreviation falls back to the
        // "GMT+09:00" form.
        const QString name = local.timeZoneAbbreviation();
        return name.isEmpty() ? zoneOffset(local.offsetFromUtc(), 4) : name;
    }
    case 'Z': return zoneOffset(local.offsetFromUtc(), count);
    default: return QString(count, letter);
    }
}
} // namespace

QString DateFormatter::format(const QDateTime& date, const QString& pattern, const QLocale& locale,
                              QCalendar calendar) {
    // An invalid date gives a null string, whatever the pattern holds.
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            // '' is a quote; 'text' is literal text, in which '' is a quote too.
            if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i += 2;
                continue;
            }
            // Steps over the opening quote. If no closing quote follows, the rest of the pattern
            // is taken as literal text.
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == QLatin1Char('\'')) {
                    // A doubled quote has to be recognised before a single one closes the text:
                    // 'o''clock' gives o'clock.
                    if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern[i++];
            }
            continue;
        }
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            // Measures the whole run, so "yyyy-MM" calls field with y and 4, copies the "-", then
            // calls it with M and 2.
            int count = 1;
            while (i + count < pattern.size() && pattern[i + count] == c)
                ++count;
            out += field(c, count, local, locale, calendar);
            i += count;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}
