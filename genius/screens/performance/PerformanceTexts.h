#pragma once

// The texts and shares the genius profile and performance screens work out.

#include <QString>

namespace genius_performance {

// A holding period in seconds: "--" at 0 or below; up to 7200 the minutes and seconds
// ("45 s", "2 min 14 s", "5 min"); above, the whole hours with the localised "Hours"
// ("3 Hours").
QString cycleText(qint64 seconds);
// The profitable share of the trades, 0 when there are none.
double winRate(qint64 profitCount, qint64 lossCount);
// The share as "66.67%".
QString percentText(double rate);
// A chart's percent (already times 100) with as many decimals as the series' span (the
// highest less the lowest, in percent too) needs for its steps to read apart, up to four,
// trailing zeros dropped ("5%", "0.25%", "-0.5%"); never "-0%".
QString percentAxisText(double percent, double spanPercent);
// A chart's amount in whole dollars, the sign after the dollar ("$50", "$-3"); never "$-0".
QString dollarText(double amount);
// A time in ms since 1970 (as text or number) as "dd MMM" with the day's suffix ("21st Mar").
QString dayText(double milliseconds);
// A period: both days joined by the dashes placeholder ("1st Mar - 7th Mar").
QString periodText(const QString& startMs, const QString& endMs);
// The localised format with its one placeholder ("%@", "%ld", "%d") filled.
QString fillFormat(const QString& key, const QString& value);
// The lots still missing for a requirement: "1 lot to go" for exactly one, "0.5 lots to go"
// otherwise (the decimal text as given).
QString lotsToGo(const QString& lots);
// "30 Days" / "7 Days" for "MONTH" / "WEEK"; empty for no period.
QString periodTitle(const QString& masterType);

} // namespace genius_performance
