#pragma once

// The app's fixed way of writing dates: English month names in the Gregorian calendar,
// in the device's time zone, optionally with an English ordinal suffix after the day
// ("1st Jan 2024"). Screens set their own patterns ("dd MMM yyyy") on a fresh formatter.

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QString>

class OVRINDateFormatterzqv {
public:
    // Gregorian calendar, locale "en_US", the device's time zone, no pattern yet.
    OVRINDateFormatterzqv();

    QString dateFormat() const { return m_format; }
    void setDateFormat(const QString& format) { m_format = format; }
    QCalendar calendar() const { return m_calendar; }
    QLocale locale() const { return m_locale; }

    // The date in the current pattern.
    QString format(const QDateTime& date) const;
    // The same with the day's ordinal suffix: every "dd" of the pattern becomes the day
    // without a leading zero followed by "st", "nd", "rd" or "th". The formatter keeps the
    // changed pattern, so each date takes a fresh formatter.
    QString ovrin_stringFromDate(const QDateTime& date);

    // "HH:mm:ss, dd MMM yyyy" and "hh:mm a, dd MMM yyyy".
    static OVRINDateFormatterzqv commonFormatter();
    static OVRINDateFormatterzqv commonFormatterWithoutSeconds();

    // The date in the common pattern with the suffix.
    static QString stringFromDate(const QDateTime& date);
    static QString stringFromDate(const QDateTime& date, const QString& format, bool handSuffix);
    // The same for milliseconds since 1 January 1970 (UTC).
    static QString stringFromTimeInteval(double milliseconds);
    static QString stringFromTimeInteval(double milliseconds, const QString& format, bool handSuffix);

    // "st" for days 1, 21 and 31, "nd" for 2 and 22, "rd" for 3 and 23, else "th".
    static QString daySuffix(int day);

private:
    QString m_format;
    QCalendar m_calendar;
    QLocale m_locale;
};
