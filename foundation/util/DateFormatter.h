#pragma once

// Dates written by date-format patterns as the phone writes them (Unicode patterns:
// "yyyy-MM-dd HH:mm:ss", "EEE, d MMM", "h:mm a", quoted 'literal' text), in the device's
// time zone. Fields: G y Y M L d D E e c F w W a h H k K m s S z Z; other letters are
// written as they stand.

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QString>

class DateFormatter {
public:
    static QString format(const QDateTime& date, const QString& pattern, const QLocale& locale = QLocale(),
                          QCalendar calendar = QCalendar());
};
