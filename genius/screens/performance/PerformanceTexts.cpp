/*
 * Turns raw numbers and keys into display text through free functions that keep no state between
 * calls, apart from one compiled pattern. Words come from the localised strings, while number
 * formats and short units are fixed here.
 */
#include "genius/screens/performance/PerformanceTexts.h"

#include <cmath>

#include "config/OVRINBundleExzqv.h"
#include "market/core/util/OVRINSymbolManagerzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QRegularExpression>

namespace genius_performance {

namespace {
// The limit itself still reads in minutes: 7200 gives "120 min", and 7201 gives 2 hours.
constexpr qint64 kCycleHoursFrom = 7200;
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3600;
} // namespace

QString cycleText(qint64 seconds) {
    if (seconds <= 0)
        return QStringLiteral("--");
    if (seconds <= kCycleHoursFrom) {
        // Read as a time held: "45 s", "2 min 14 s", "5 min".
        const qint64 minutes = seconds / kSecondsPerMinute;
        // For 134 seconds, minutes is 2 and the rest is 134 - 120 = 14.
        const qint64 rest = seconds - minutes * kSecondsPerMinute;
        if (minutes == 0)
            return QStringLiteral("%1 s").arg(rest);
        return rest == 0 ? QStringLiteral("%1 min").arg(minutes) : QStringLiteral("%1 min %2 s").arg(minutes).arg(rest);
    }
    // Integer division drops the started hour, so 10799 seconds still read as 2.
    return QStringLiteral("%1 %2").arg(seconds / kSecondsPerHour).arg(NSLocalizedString(QStringLiteral("Hours")));
}

double winRate(qint64 profitCount, qint64 lossCount) {
    const qint64 total = profitCount + lossCount;
    // The casts avoid integer division, which would give 0 for 2 wins and 1 loss instead of 0.667.
    return total == 0 ? 0.0 : double(profitCount) / double(total);
}

QString percentText(double rate) { return QString::asprintf("%.2f%%", rate * 100); }

QString dayText(double milliseconds) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    return formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)));
}

QString periodText(const QString& startMs, const QString& endMs) {
    // Text that is no number converts to 0 and so shows the day of the epoch.
    return QStringLiteral("%1 %2 %3")
        .arg(dayText(startMs.toDouble()), OVRINSymbolManagerzqv::dashes(), dayText(endMs.toDouble()));
}

QString fillFormat(const QString& key, const QString& value) {
    QString text = NSLocalizedString(key);
    static const QRegularExpression placeholder(QStringLiteral("%(@|ld|d)"));
    const QRegularExpressionMatch match = placeholder.match(text);
    // Only the first placeholder is filled, and a text without one comes back without the value.
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), value);
    return text;
}

QString lotsToGo(const QString& lots) {
    bool number = false;
    // Compares the number, not the text, so "1.0" is singular too. Text that is no number takes
    // the plural.
    const bool one = lots.toDouble(&number) == 1.0 && number;
    return fillFormat(one ? QStringLiteral("Genius_Lot_Number_Remain_Text") : QStringLiteral("Genius_Lots_Number_Remain_Text"),
                      lots);
}

QString periodTitle(const QString& masterType) {
    if (masterType == QLatin1String("WEEK"))
        return QStringLiteral("7") + NSLocalizedString(QStringLiteral("Days"));
    if (masterType == QLatin1String("MONTH"))
        return QStringLiteral("30") + NSLocalizedString(QStringLiteral("Days"));
    return QString();
}

QString percentAxisText(double percent, double spanPercent) {
    // A span of 10% and more steps in whole percent, one of 1% in tenths, and so on.
    int digits = 0;
    // A span of 0.5 is below 10 and below 1 but not below 0.1, which gives two decimals. A span of
    // 0 gives none.
    for (double step = 10; digits < 4 && std::abs(spanPercent) < step && spanPercent != 0; step /= 10)
        ++digits;
    QString text = QString::number(percent, 'f', digits);
    // Without this check a whole "100" would lose its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // With two decimals, -0.001 becomes "-0.00" and is trimmed to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text + QLatin1Char('%');
}

QString dollarText(double amount) {
    const double whole = std::round(amount);
    // Negative zero equals 0, so -0.4 also gives "$0".
    return whole == 0 ? QStringLiteral("$0") : QString::asprintf("$%.f", whole);
}

} // namespace genius_performance
