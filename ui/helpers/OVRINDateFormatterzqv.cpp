#include "ui/helpers/OVRINDateFormatterzqv.h"

#include "config/OVRINLocalizedzqv.h"
#include "foundation/util/DateFormatter.h"

#include <QRegularExpression>
#include <cmath>

namespace {
const QString kCommonFormat = QStringLiteral("HH:mm:ss, dd MMM yyyy");
const QString kCommonFormatWithoutSeconds = QStringLiteral("hh:mm a, dd MMM yyyy");

bool isEnglish(const QLocale& locale) { return locale.language() == QLocale::English; }

// Whether the locale writes the time of day with a morning / afternoon marker.
bool usesDayPeriod(const QLocale& locale) {
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

// The app's pattern as the locale writes the same fields: Chinese, Japanese and Korean put
// the year, month and day in their order with their own marks ("2026年12月29日"); a
// 24-hour locale drops the 12-hour clock.
QString localisedPattern(QString pattern, const QLocale& locale) {
    const QLocale::Language language = locale.language();
    const bool korean = language == QLocale::Korean;
    if (language == QLocale::Chinese || language == QLocale::Japanese || korean) {
        static const QRegularExpression dayMonthYear(QStringLiteral("d{1,2} MMMM? yyyy"));
        static const QRegularExpression dayMonth(QStringLiteral("d{1,2} MMMM?"));
        static const QRegularExpression monthYear(QStringLiteral("MMMM? yyyy"));
        pattern.replace(dayMonthYear, korean ? QStringLiteral("yyyy'년' M'월' d'일'") : QStringLiteral("yyyy'年'M'月'd'日'"));
        pattern.replace(dayMonth, korean ? QStringLiteral("M'월' d'일'") : QStringLiteral("M'月'd'日'"));
        pattern.replace(monthYear, korean ? QStringLiteral("yyyy'년' M'월'") : QStringLiteral("yyyy'年'M'月'"));
    }
    if (!usesDayPeriod(locale)) {
        pattern.replace(QStringLiteral("hh:mm:ss a"), QStringLiteral("HH:mm:ss"));
        pattern.replace(QStringLiteral("hh:mm a"), QStringLiteral("HH:mm"));
        pattern.replace(QStringLiteral("h:mm a"), QStringLiteral("H:mm"));
    }
    return pattern;
}

} // namespace

OVRINDateFormatterzqv::OVRINDateFormatterzqv()
    : m_calendar(QCalendar::System::Gregorian), m_locale(OVRINLocalizedzqv::currentLocale()) {}

void OVRINDateFormatterzqv::setLocale(const QLocale& locale) { m_locale = locale; }

QString OVRINDateFormatterzqv::format(const QDateTime& date) const {
    const QString pattern = isEnglish(m_locale) ? m_format : localisedPattern(m_format, m_locale);
    return DateFormatter::format(date, pattern, m_locale, m_calendar);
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
    if (!isEnglish(m_locale)) {
        // Other languages write the day as a plain number (German with its ordinal point).
        m_format.replace(QStringLiteral("dd"), m_locale.language() == QLocale::German ? QStringLiteral("d'.'")
                                                                                         : QStringLiteral("d"));
        return format(date);
    }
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
