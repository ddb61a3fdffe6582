#include "ui/helpers/OVRINDateFormatterzqv.h"

#include "foundation/util/DateFormatter.h"

#include <cmath>

namespace {
const QString kCommonFormat = QStringLiteral("HH:mm:ss, dd MMM yyyy");
const QString kCommonFormatWithoutSeconds = QStringLiteral("hh:mm a, dd MMM yyyy");
} // namespace

OVRINDateFormatterzqv::OVRINDateFormatterzqv()
    : m_calendar(QCalendar::System::Gregorian), m_locale(QLocale::English, QLocale::UnitedStates) {}

QString OVRINDateFormatterzqv::format(const QDateTime& date) const {
    return DateFormatter::format(date, m_format, m_locale, m_calendar);
}

QString OVRINDateFormatterzqv::daySuffix(int day) {
    switch (day) {
    case 1:
    case 21:
    case 31: return QStringLiteral("st");
    case 2:
    case 22: return QStringLiteral("nd");
    case 3:
    case 23: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

QString OVRINDateFormatterzqv::ovrin_stringFromDate(const QDateTime& date) {
    if (date.isValid()) {
        const int day = date.toLocalTime().date().day(m_calendar);
        m_format.replace(QStringLiteral("dd"), QStringLiteral("d'%1'").arg(daySuffix(day)));
    }
    return format(date);
}

OVRINDateFormatterzqv OVRINDateFormatterzqv::commonFormatter() {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(kCommonFormat);
    return formatter;
}

OVRINDateFormatterzqv OVRINDateFormatterzqv::commonFormatterWithoutSeconds() {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(kCommonFormatWithoutSeconds);
    return formatter;
}

QString OVRINDateFormatterzqv::stringFromDate(const QDateTime& date) {
    return stringFromDate(date, kCommonFormat, true);
}

QString OVRINDateFormatterzqv::stringFromDate(const QDateTime& date, const QString& format, bool handSuffix) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(format);
    return handSuffix ? formatter.ovrin_stringFromDate(date) : formatter.format(date);
}

QString OVRINDateFormatterzqv::stringFromTimeInteval(double milliseconds) {
    return stringFromTimeInteval(milliseconds, kCommonFormat, true);
}

QString OVRINDateFormatterzqv::stringFromTimeInteval(double milliseconds, const QString& format, bool handSuffix) {
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC);
    return stringFromDate(date, format, handSuffix);
}
