#pragma once

// The app's one way of writing dates and times: in the Gregorian calendar and the device's
// time zone, in the language the user chose. English writes month names and an ordinal
// suffix after the day ("1st Jan 2024", "04:56 PM"); other languages write their own month
// names and day forms ("5. Jan. 2024", "2024年1月5日") and a 24-hour clock where theirs is.
// Screens set their own patterns ("dd MMM yyyy") on a fresh formatter.

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QString>

class OVRINDateFormatterzqv {
public:
    // Gregorian calendar, the chosen language's locale (US English before any choice), the
    // device's time zone, no pattern yet.
    OVRINDateFormatterzqv();

    QString dateFormat() const { return m_format; }
    void setDateFormat(const QString& format) { m_format = format; }
    QCalendar calendar() const { return m_calendar; }
    QLocale locale() const { return m_locale; }
    void setLocale(const QLocale& locale);

    // The date in the current pattern.
    QString format(const QDateTime& date) const;
    // The same with the day's ordinal form: in English every "dd" of the pattern becomes the
    // day without a leading zero followed by "st", "nd", "rd" or "th"; other languages take
    // the day without a leading zero in their own form. The formatter keeps the changed
    // pattern, so each date takes a fresh formatter.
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
