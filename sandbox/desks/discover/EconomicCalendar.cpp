/*
 * Keeps an economic calendar in two SQL tables: releases generated by rule from a built-in list of
 * indicators, and users' reminders of them. The constructor creates the tables and extends the
 * schedule, storing each generated release with a forecast and a hidden planned figure. A release
 * counts as published once its actual figure is set: publishDue copies the planned one over when
 * the time has come, and fire does it on demand. The list, single-release and detail reads run
 * publishDue first, then build their JSON through releaseJson, which joins the stored row with the
 * indicator's fixed words and the user's reminder.
 */
#include "sandbox/desks/discover/EconomicCalendar.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QtMath>

namespace sandbox {
namespace {

// Days of past releases that extendSchedule fills in, so that histories and previous figures have
// rows to draw on. 400 days hold at least 57 releases of a weekly indicator.
constexpr qint64 kCalendarBackDays = 400;
// Days ahead that are scheduled, counted from the day extendSchedule runs. Later releases do not
// exist until it runs again, and a monthly indicator may have none in this window.
constexpr qint64 kCalendarAheadDays = 21;

using Cadence = CalendarIndicator::Cadence;

// Joined to an indicator's text at run time, so it must be defined before the list is built. The
// list is made on the first call of calendarIndicators, not as a global of its own.
const QString kCalendarUsLabourNote =
    QStringLiteral("Published by the U.S. Bureau of Labor Statistics. A reading above the forecast is taken as positive "
                   "for the US dollar, one below as negative.");

QList<CalendarIndicator> calendarMakeIndicators() {
    // The numbers in a row are, in order, importance (1 to 3), then after the unit the decimals
    // printed, and after the cadence the day, the UTC minute of the day, the base figure and its
    // step. The day is a weekday for a weekly row (1 is Monday) and a day of the month for a
    // monthly one. US_NFP's 12 * 60 + 30 is minute 750, so 12:30 UTC. Append new rows at the end:
    // a row's position is its public number.
    return {
        {"US_NFP", "Non-Farm Payrolls", "US", "United States", "USD", 3, "K", 0, Cadence::Monthly, 5, 12 * 60 + 30, 190,
         45, "The change in the number of people employed during the previous month, excluding the farming industry. "
             "Job creation is the leading indicator of consumer spending. " + kCalendarUsLabourNote},
        {"US_UNEMP", "Unemployment Rate", "US", "United States", "USD", 3, "%", 1, Cadence::Monthly, 5, 12 * 60 + 30, 3.9,
         0.1, "The share of the total work force that is unemployed and actively seeking employment during the previous "
              "month. A lower rate than expected supports the currency."},
        {"US_CPI", "CPI YoY", "US", "United States", "USD", 3, "%", 1, Cadence::Monthly, 12, 12 * 60 + 30, 3.1, 0.2,
         "The change in the price of goods and services purchased by consumers against the same month a year earlier, "
         "the key measure of inflation that the Federal Reserve watches."},
        {"US_CLAIMS", "Initial Jobless Claims", "US", "United States", "USD", 2, "K", 0, Cadence::Weekly, 4, 12 * 60 + 30,
         218, 9, "The number of people who filed for unemployment insurance for the first time during the past week. "
                 "Fewer claims than expected point to a stronger labour market."},
        {"US_CRUDE", "EIA Crude Oil Inventories", "US", "United States", "USD", 2, "M", 1, Cadence::Weekly, 3,
         14 * 60 + 30, -0.8, 2.6,
         "The change in the number of barrels of crude oil held by commercial firms during the past week, as reported "
         "by the Energy Information Administration. A draw usually lifts oil prices."},
        {"US_RETAIL", "Retail Sales MoM", "US", "United States", "USD", 2, "%", 1, Cadence::Monthly, 15, 12 * 60 + 30,
         0.3, 0.3, "The change in the total value of sales at the retail level. It is the main gauge of consumer "
                   "spending, which accounts for most of overall economic activity."},
        {"US_ISM", "ISM Manufacturing PMI", "US", "United States", "USD", 2, "", 1, Cadence::Monthly, 1, 14 * 60, 49.2,
         0.9, "A survey of purchasing managers in the manufacturing industry. A reading above 50 indicates expansion, "
              "below 50 contraction."},
        {"US_API", "API Weekly Crude Oil Stock", "US", "United States", "USD", 1, "M", 1, Cadence::Weekly, 2,
         20 * 60 + 30, -0.5, 2.2, "The American Petroleum Institute's count of the change in commercial crude oil "
                                  "stocks during the past week, published a day before the government figure."},
        {"US_MBA", "MBA Mortgage Applications", "US", "United States", "USD", 1, "%", 1, Cadence::Weekly, 3, 11 * 60,
         0.5, 3.5, "The change in the number of new applications for mortgages backed by the Mortgage Bankers "
                   "Association during the past week."},
        {"US_BILL", "3-Month Bill Auction", "US", "United States", "USD", 1, "%", 3, Cadence::Weekly, 1, 15 * 60 + 30,
         5.245, 0.012, "The average yield on the three-month Treasury bills auctioned by the U.S. Treasury."},
        {"US_RIGS", "Baker Hughes Oil Rig Count", "US", "United States", "USD", 1, "", 0, Cadence::Weekly, 5, 17 * 60,
         505, 6, "The number of active oil rigs in the United States during the past week, an early sign of future "
                 "oil production."},
        {"US_FED", "Fed Interest Rate Decision", "US", "United States", "USD", 3, "%", 2, Cadence::Monthly, 20, 18 * 60,
         5.50, 0, "The rate at which the Federal Open Market Committee lets banks lend balances to each other overnight. "
                  "Rate decisions move every US dollar pair."},
        {"EU_CPI", "Eurozone CPI YoY (Flash)", "EU", "Euro Area", "EUR", 3, "%", 1, Cadence::Monthly, 2, 9 * 60, 2.6,
         0.2, "The first estimate of the change in consumer prices across the euro area against a year earlier, "
              "published by Eurostat."},
        {"EU_ECB", "ECB Interest Rate Decision", "EU", "Euro Area", "EUR", 3, "%", 2, Cadence::Monthly, 11, 12 * 60 + 15,
         4.25, 0, "The rate on the European Central Bank's main refinancing operations, decided by its Governing "
                  "Council."},
        {"DE_ZEW", "ZEW Economic Sentiment", "DE", "Germany", "EUR", 2, "", 1, Cadence::Monthly, 16, 9 * 60, 12.0, 6.0,
         "A survey of institutional investors and analysts on their six-month economic outlook for Germany."},
        {"DE_IFO", "Ifo Business Climate", "DE", "Germany", "EUR", 2, "", 1, Cadence::Monthly, 24, 8 * 60, 87.5, 1.2,
         "A survey of about 9,000 German businesses on current conditions and their expectations."},
        {"GB_CPI", "CPI YoY", "GB", "United Kingdom", "GBP", 3, "%", 1, Cadence::Monthly, 18, 6 * 60, 3.4, 0.3,
         "The change in consumer prices in the United Kingdom against the same month a year earlier, published by the "
         "Office for National Statistics."},
        {"GB_CLAIM", "Claimant Count Change", "GB", "United Kingdom", "GBP", 2, "K", 1, Cadence::Monthly, 14, 6 * 60,
         12.5, 8, "The change in the number of people claiming unemployment-related benefits during the previous "
                  "month."},
        {"JP_CPI", "Tokyo Core CPI YoY", "JP", "Japan", "JPY", 2, "%", 1, Cadence::Monthly, 26, 23 * 60 + 30, 2.1, 0.2,
         "The change in consumer prices in Tokyo, excluding fresh food, an early read of national inflation."},
        {"JP_BONDS", "Foreign Bond Investment", "JP", "Japan", "JPY", 1, "B", 1, Cadence::Weekly, 4, 23 * 60 + 50,
         420.0, 900.0, "The flow of Japanese investment into foreign bonds during the past week, in billions of yen."},
        {"CN_PMI", "Caixin Manufacturing PMI", "CN", "China", "CNY", 2, "", 1, Cadence::Monthly, 1, 60 + 45, 50.6, 0.7,
         "A survey of purchasing managers at private Chinese manufacturers. Above 50 means expansion."},
        {"AU_EMP", "Employment Change", "AU", "Australia", "AUD", 2, "K", 1, Cadence::Monthly, 18, 30, 24.0, 18,
         "The change in the number of employed people in Australia during the previous month."},
        {"CA_EMP", "Employment Change", "CA", "Canada", "CAD", 2, "K", 1, Cadence::Monthly, 5, 12 * 60 + 30, 22.0, 20,
         "The change in the number of employed people in Canada during the previous month."},
        {"NZ_GDT", "GDT Price Index", "NZ", "New Zealand", "NZD", 1, "%", 1, Cadence::Weekly, 2, 13 * 60, 0.4, 2.1,
         "The change in the average price of dairy products sold at the Global Dairy Trade auction, New Zealand's "
         "largest export."},
    };
}

// Fixed notation with trailing zeros kept, so 5.5 with two decimals gives "5.50". The figures are
// stored as this text, and the rounding is therefore final.
QString calendarNumberText(double value, int decimals) { return QString::number(value, 'f', decimals); }

// A value in [-1, 1] that depends only on the two numbers.
double calendarSpread(quint64 a, quint64 b) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on. Changing any constant or
    // shift changes the figures generated from then on, while rows already stored keep theirs.
    quint64 x = a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E5ULL);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    // The remainder runs from 0 to 20000, so 0 gives -1, 10000 gives 0 and 20000 gives 1.
    return double(x % 20001) / 10000.0 - 1.0;
}

// Both figures are already rounded to the indicator's decimals and carry no unit; releaseJson adds
// the unit when it writes them out.
struct CalendarPlanned {
    QString actual;
    QString forecast;
};

// The figures of an indicator's release of a period, the same on every run.
CalendarPlanned calendarPlannedFor(const CalendarIndicator& indicator, qint64 period) {
    // The code seeds the figures, so two indicators with the same base and step still run
    // differently, and renaming a code changes its generated series.
    const quint64 seed = qHash(indicator.code);
    // A slow wave over the periods, one full turn in about 11.4 of them (2π / 0.55). The seed
    // shifts its start by 0 to 6.27 radians, so the indicators do not peak together.
    const double wave = std::sin(double(period) * 0.55 + double(seed % 628) / 100.0);
    // The wave and the spread together move the figure at most 1.8 steps from the base: US_NFP,
    // with base 190 and step 45, stays between 109 and 271. A step of 0, as the rate decisions
    // have, gives the base each time.
    const double actual = indicator.base + indicator.step * (1.1 * wave + 0.7 * calendarSpread(seed, quint64(period)));
    // The forecast is drawn around the actual figure, at most 0.4 of a step away, which is 18 for
    // US_NFP. The shifted seed keeps this miss from repeating the spread used for the actual
    // figure.
    const double forecast = actual + indicator.step * 0.4 * calendarSpread(seed + 7, quint64(period));
    return {calendarNumberText(actual, indicator.decimals), calendarNumberText(forecast, indicator.decimals)};
}

// Moves a Saturday two days on and a Sunday one, and leaves other days as they are. 5 May 2024 was
// a Sunday, so a monthly release set for the 5th falls on Monday the 6th.
QDate calendarFirstWeekday(QDate date) {
    while (date.dayOfWeek() > 5)
        date = date.addDays(1);
    return date;
}

// The releases of an indicator between two days (UTC), with the index of their period.
QList<QPair<qint64, qint64>> calendarReleasesBetween(const CalendarIndicator& indicator, QDate first, QDate last) {
    // Each pair is the time in UTC milliseconds and the period number that feeds
    // calendarPlannedFor. Both end days are included, and a first day after the last gives an
    // empty list.
    QList<QPair<qint64, qint64>> out;
    const QTime at = QTime(0, 0).addSecs(indicator.minuteOfDay * 60);
    if (indicator.cadence == Cadence::Weekly) {
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            if (day.dayOfWeek() != indicator.day)
                continue;
            const qint64 ms = QDateTime(day, at, Qt::UTC).toMSecsSinceEpoch();
            // Julian day numbers divisible by 7 are Mondays, so the division gives one number per
            // Monday-to-Sunday week, and successive releases differ by exactly 1.
            out.append({ms, day.toJulianDay() / 7});
        }
        return out;
    }
    // Starts at the first of the month even when the range begins later, so that month steps are
    // regular. Days outside the range are dropped below.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        // The day is capped at the month's length before the date is built, since a date such as
        // 31 April would be invalid. The weekday shift comes after the cap.
        const QDate day = calendarFirstWeekday(QDate(month.year(), month.month(), std::min(indicator.day, month.daysInMonth())));
        if (day < first || day > last)
            continue;
        // The period counts months across years, so December and January are neighbours: May 2024
        // is 2024 * 12 + 5 = 24293. It comes from the nominal month, not from the shifted day.
        out.append({QDateTime(day, at, Qt::UTC).toMSecsSinceEpoch(), qint64(month.year()) * 12 + month.month()});
    }
    return out;
}

bool calendarIsNumberText(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

// The placeholders of an IN list of `count` values.
QString calendarPlaceholders(qsizetype count) {
    // Only the marks go into the SQL text and the values are bound separately, so the count must
    // equal the number of values bound for the list. Three values give "?,?,?".
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(u',');
}

} // namespace

// Built on the first call and kept for the life of the program, so the pointers that the two
// lookups below return into it stay valid.
const QList<CalendarIndicator>& calendarIndicators() {
    static const QList<CalendarIndicator> indicators = calendarMakeIndicators();
    return indicators;
}

// Exact, case-sensitive match on the code. The result is null for an unknown code, which can also
// come from a stored row whose indicator has since left the list, so callers have to check it.
const CalendarIndicator* calendarIndicator(const QString& code) {
    for (const CalendarIndicator& indicator : calendarIndicators())
        if (indicator.code == code)
            return &indicator;
    return nullptr;
}

// The public number is the position in the list plus 1: US_NFP is 1 and NZ_GDT, the last of the
// 24, is 24. Inserting or reordering rows would make numbers that clients hold point to other
// indicators. The releases table stores codes and is not affected.
const CalendarIndicator* calendarIndicatorById(qint64 calendarEconomicId) {
    const QList<CalendarIndicator>& all = calendarIndicators();
    if (calendarEconomicId < 1 || calendarEconomicId > all.size())
        return nullptr;
    return &all.at(calendarEconomicId - 1);
}

namespace {
// The inverse of calendarIndicatorById. An unknown code gives 0, a number which that lookup
// refuses.
qint64 calendarIndicatorNumber(const QString& code) {
    const QList<CalendarIndicator>& all = calendarIndicators();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).code == code)
            return i + 1;
    return 0;
}
} // namespace

// One table of texts serves the requests, the stored rows and the JSON. Renaming a text here would
// make rows stored under the old one invisible, since reads filter on the known texts.
const StatusTexts<ReminderStatus>& reminderStatuses() {
    static const StatusTexts<ReminderStatus> table{{ReminderStatus::Enable, "ENABLE"}, {ReminderStatus::Disable, "DISABLE"}};
    return table;
}

namespace {

// A release as the calendar table keeps it; a figure not known yet is a null text.
struct CalendarRelease {
    // The figures rely on QString telling null from empty: null means not known and leaves the
    // figure out of the JSON. The planned figure is internal and is not written to the JSON.
    qint64 id = 0;
    QString indicator;
    qint64 eventTime = 0;
    QString actual;
    QString forecast;
    QString previous;
    QString planned;
};

// Keeps an SQL NULL as a null QString, which the isNull checks in releaseJson, previousActual and
// fire depend on.
QString calendarNullableText(const SqlStatement& row, int at) { return row.isNull(at) ? QString() : row.text(at); }

// The same list supplies the column names of the SELECT and the reader of the row, so the two
// cannot get out of step when a column is added or moved.
const RecordColumns<CalendarRelease> kCalendarReleaseColumns{
    {"id", &CalendarRelease::id},
    {"indicator", &CalendarRelease::indicator},
    {"event_time", &CalendarRelease::eventTime},
    {"actual", &CalendarRelease::actual, calendarNullableText},
    {"forecast", &CalendarRelease::forecast, calendarNullableText},
    {"previous", &CalendarRelease::previous, calendarNullableText},
    {"planned", &CalendarRelease::planned, calendarNullableText},
};

// A user's reminder of a release.
struct CalendarReminder {
    QString userId;
    qint64 releaseId = 0;
    QString remindType;
    ReminderStatus status = ReminderStatus::Disable;
};

// Rows of a status the table does not know are not read (see kKnownReminder).
const RecordColumns<CalendarReminder> kCalendarReminderColumns{
    {"user_id", &CalendarReminder::userId},
    {"release_id", &CalendarReminder::releaseId},
    {"remind_type", &CalendarReminder::remindType},
    {"status", &CalendarReminder::status,
     [](const QString& text) { return reminderStatuses().of(text).value_or(ReminderStatus::Disable); }},
};

// The condition that keeps a reminder whose status text is none of the table's out of
// every read, instead of reading it as set or cancelled.
QString calendarKnownReminder(const QString& alias) {
    // The text starts with a space and ends without one, so callers put it directly after AND.
    // With the alias "r" the column becomes r.status, as a join needs when names could clash.
    return QStringLiteral(" %1status IN (%2)").arg(alias.isEmpty() ? QString() : alias + QLatin1Char('.'), reminderStatuses().sqlList());
}

// Empty when no row has the id. It reads the row as it stands and does not publish first, so a
// caller that shows figures runs publishDue before it.
std::optional<CalendarRelease> calendarStoredRelease(SandboxDatabase& database, qint64 id) {
    return sqlFirstRow(database.query(QStringLiteral("SELECT %1 FROM calendar_releases WHERE id = ?").arg(kCalendarReleaseColumns.names()), id),
                       kCalendarReleaseColumns.reader());
}

} // namespace

const QList<EconomicCalendar::ReminderType>& EconomicCalendar::reminderTypes() {
    // Each type is a name and the minutes before the event at which the reminder is due; PUBLISHED
    // is due at the event time itself. The names are stored with the reminders, so renaming one
    // affects rows already there.
    static const QList<ReminderType> types{{"PUBLISHED", 0},          {"FIVE_MINUTES_AGO", 5}, {"TEN_MINUTES_AGO", 10},
                                           {"FIFTEEN_MINUTES_AGO", 15}, {"HALF_HOUR_AGO", 30}, {"ONE_HOUR_AGO", 60}};
    return types;
}

EconomicCalendar::EconomicCalendar(SandboxDatabase& database, Clock clock)
    : m_database(database), m_clock(std::move(clock)) {
    // The UNIQUE pair of indicator and time lets extendSchedule run repeatedly over the same days.
    // The reminders' primary key allows one reminder per user and release, and remind relies on it
    // for its upsert.
    const bool ready = m_database.migrate(
        QStringLiteral("calendar"),
        {{1, "CREATE TABLE calendar_releases ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " indicator TEXT NOT NULL,"
             " event_time INTEGER NOT NULL,"
             " actual TEXT,"
             " forecast TEXT,"
             " previous TEXT,"
             " planned TEXT,"
             " UNIQUE (indicator, event_time));"
             "CREATE INDEX calendar_releases_time ON calendar_releases (event_time);"
             "CREATE TABLE calendar_reminders ("
             " user_id TEXT NOT NULL,"
             " release_id INTEGER NOT NULL REFERENCES calendar_releases(id) ON DELETE CASCADE,"
             " remind_type TEXT NOT NULL,"
             " status TEXT NOT NULL,"
             " PRIMARY KEY (user_id, release_id));"}});
    // Without the tables there is nothing to schedule into, so construction ends here with a
    // logged error. The object still exists.
    if (!ready) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("calendar not ready: %1").arg(m_database.lastError()));
        return;
    }
    extendSchedule();
}

// Milliseconds since the epoch, the unit of event_time. A clock passed to the constructor replaces
// the system's, and scheduling, publishing and the check on reminders all follow it.
qint64 EconomicCalendar::now() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

// Can be run again at any time: a row with the same indicator and time is left as it is, including
// its published figure. For the same reason a changed base or step in the list reaches only rows
// not stored yet.
void EconomicCalendar::extendSchedule() {
    const QDate today = QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC).date();
    const QDate first = today.addDays(-kCalendarBackDays);
    const QDate last = today.addDays(kCalendarAheadDays);
    const bool ok = m_database.transaction([&] {
        for (const CalendarIndicator& indicator : calendarIndicators()) {
            for (const auto& [eventTime, period] : calendarReleasesBetween(indicator, first, last)) {
                const CalendarPlanned planned = calendarPlannedFor(indicator, period);
                // The actual column is left out and so stays NULL, and the generated figure waits
                // in planned. The previous column is left out too, because previousActual works it
                // out on reading.
                if (!m_database
                         .query(QStringLiteral("INSERT OR IGNORE INTO calendar_releases"
                                               " (indicator, event_time, forecast, planned) VALUES (?, ?, ?, ?)"),
                                indicator.code, eventTime, planned.forecast, planned.actual)
                         .run())
                    return false;
            }
        }
        return true;
    });
    if (!ok)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("calendar schedule not stored: %1").arg(m_database.lastError()));
    // Past releases have just been inserted without an actual figure, so the due ones are
    // published at once. This runs even if storing failed, since rows from earlier runs may be
    // due.
    publishDue();
}

// Publishes by one update over all due rows, the exact moment of the event included. A figure
// already set is not overwritten. Rows without a planned figure, such as those from addRelease,
// are skipped and wait for fire. A failure is logged, and the calling read goes on with what is
// stored.
void EconomicCalendar::publishDue() {
    if (!m_database
             .query(QStringLiteral("UPDATE calendar_releases SET actual = planned"
                                   " WHERE actual IS NULL AND planned IS NOT NULL AND event_time <= ?"),
                    now())
             .run())
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("calendar releases not published: %1").arg(m_database.lastError()));
}

// A stored previous figure wins. Otherwise the nearest earlier release of the indicator is asked,
// and if that one has no actual figure the result is null; the search does not go further back.
QString EconomicCalendar::previousActual(const QString& indicator, qint64 eventTime, const QString& stored) {
    if (!stored.isNull())
        return stored;
    SqlStatement before = m_database.query(QStringLiteral("SELECT actual FROM calendar_releases WHERE indicator = ? AND"
                                                          " event_time < ? ORDER BY event_time DESC LIMIT 1"),
                                           indicator, eventTime);
    if (before.next() && !before.isNull(0))
        return before.text(0);
    return QString();
}

// An unknown indicator still gives an object, but with calendarEconomicId "0", without title,
// country, currency or level, and with an empty unit. Ids are written as text, the event time as a
// number. Each call may run up to two queries, one for the previous figure and one for the
// reminder, so a page costs queries in proportion to its rows.
QJsonObject EconomicCalendar::releaseJson(const QString& userId, qint64 id, const QString& indicatorCode, qint64 eventTime,
                                          const QString& actual, const QString& forecast, const QString& previous) {
    const CalendarIndicator* indicator = calendarIndicator(indicatorCode);
    QJsonObject json{{QStringLiteral("id"), QString::number(id)},
                     {QStringLiteral("calendarEconomicId"), QString::number(calendarIndicatorNumber(indicatorCode))},
                     {QStringLiteral("eventTime"), eventTime}};
    if (indicator) {
        json.insert(QStringLiteral("eventTitle"), indicator->title);
        json.insert(QStringLiteral("countryCode"), indicator->countryCode);
        json.insert(QStringLiteral("countryName"), indicator->countryName);
        json.insert(QStringLiteral("currency"), indicator->currency);
        json.insert(QStringLiteral("level"), indicator->level);
    }
    const QString unit = indicator ? indicator->unit : QString();
    // A known figure gives three keys: "190" with the unit "K" becomes actualOriginal "190K",
    // actualNum "190" and actualUnit "K". An unknown one gives none of them, so clients can tell
    // it from zero.
    const auto figure = [&](const char* name, const QString& value) {
        if (value.isNull())
            return;
        const QString key = QString::fromLatin1(name);
        json.insert(key + QStringLiteral("Original"), value + unit);
        json.insert(key + QStringLiteral("Num"), value);
        json.insert(key + QStringLiteral("Unit"), unit);
    };
    figure("actual", actual);
    figure("forecast", forecast);
    figure("previous", previousActual(indicatorCode, eventTime, previous));
    // The status is written even without a user or a stored reminder, and is then DISABLE. A
    // cancelled reminder also reads DISABLE but still brings its remindType.
    ReminderStatus status = ReminderStatus::Disable;
    if (!userId.isEmpty()) {
        const std::optional<CalendarReminder> reminder = sqlFirstRow(
            m_database.query(QStringLiteral("SELECT %1 FROM calendar_reminders WHERE user_id = ? AND release_id = ? AND%2")
                                 .arg(kCalendarReminderColumns.names(), calendarKnownReminder(QString())),
                             userId, id),
            kCalendarReminderColumns.reader());
        if (reminder) {
            json.insert(QStringLiteral("remindType"), reminder->remindType);
            status = reminder->status;
        }
    }
    json.insert(QStringLiteral("remindStatus"), reminderStatuses().text(status));
    return json;
}

QJsonArray EconomicCalendar::list(const QString& userId, const Filter& filter, int pageNo, int pageSize, bool* haveNext) {
    publishDue();
    // Country and level are not columns of the releases table, so the filter is first turned into
    // a list of indicator codes for the query. An empty country or level filter lets all through.
    QStringList indicators;
    for (const CalendarIndicator& indicator : calendarIndicators()) {
        if (!filter.countries.isEmpty() && !filter.countries.contains(indicator.countryCode))
            continue;
        if (!filter.levels.isEmpty() && !filter.levels.contains(indicator.level))
            continue;
        indicators.append(indicator.code);
    }
    // Set before the early return, so that the caller's flag has a definite value when no
    // indicator matches.
    if (haveNext)
        *haveNext = false;
    if (indicators.isEmpty())
        return {};
    // Ordering by id after the time gives releases of the same minute a fixed order. Without it
    // they could change places between two queries and appear on two pages or on none.
    SqlStatement rows = m_database.prepare(
        QStringLiteral("SELECT %1 FROM calendar_releases"
                       " WHERE event_time >= ? AND event_time <= ? AND indicator IN (%2)"
                       " ORDER BY event_time, id LIMIT ? OFFSET ?")
            .arg(kCalendarReleaseColumns.names(), calendarPlaceholders(indicators.size())));
    // Parameters count from 1 and must be bound in the order of the marks in the text: the two
    // times, the codes, the limit, the offset.
    int index = 1;
    rows.bind(index++, filter.from);
    rows.bind(index++, filter.to);
    for (const QString& code : std::as_const(indicators))
        rows.bind(index++, code);
    // One row more than the page is asked for, to learn whether another page follows without a
    // count query. Page 2 of size 20 uses LIMIT 21 OFFSET 20; if 21 rows come back, the last is
    // dropped and haveNext is set. Pages count from 1, and the product is taken in 64 bits.
    rows.bind(index++, qint64(pageSize) + 1);
    rows.bind(index++, qint64(pageNo - 1) * pageSize);
    QList<CalendarRelease> found;
    while (rows.next())
        found.append(kCalendarReleaseColumns.read(rows));
    if (found.size() > pageSize) {
        found.removeLast();
        if (haveNext)
            *haveNext = true;
    }
    QJsonArray out;
    for (const CalendarRelease& row : std::as_const(found))
        out.append(releaseJson(userId, row.id, row.indicator, row.eventTime, row.actual, row.forecast, row.previous));
    return out;
}

// Empty when there is no release with the id. Unlike detail, it includes the user's reminder.
std::optional<QJsonObject> EconomicCalendar::release(const QString& userId, qint64 id) {
    publishDue();
    const std::optional<CalendarRelease> row = calendarStoredRelease(m_database, id);
    if (!row)
        return std::nullopt;
    return releaseJson(userId, id, row->indicator, row->eventTime, row->actual, row->forecast, row->previous);
}

// The release must belong to the indicator named by the number; a mismatch gives the same empty
// result as an unknown id. The id in the answer is the indicator's number, not the release's.
std::optional<QJsonObject> EconomicCalendar::detail(qint64 id, qint64 calendarEconomicId, int historyCount) {
    publishDue();
    const CalendarIndicator* indicator = calendarIndicatorById(calendarEconomicId);
    if (!indicator)
        return std::nullopt;
    const std::optional<CalendarRelease> own = calendarStoredRelease(m_database, id);
    if (!own || own->indicator != indicator->code)
        return std::nullopt;
    // The history runs from the chosen release backwards, newest first, and counts that release
    // itself: a historyCount of 6 gives it and up to five earlier ones.
    const QList<CalendarRelease> found =
        sqlRows(m_database.query(QStringLiteral("SELECT %1 FROM calendar_releases"
                                                " WHERE indicator = ? AND event_time <= ? ORDER BY event_time DESC LIMIT ?")
                                     .arg(kCalendarReleaseColumns.names()),
                                 indicator->code, own->eventTime, qint64(historyCount)),
                kCalendarReleaseColumns.reader());
    QJsonArray history;
    // No user is passed, so the reminder query is skipped and the entries all read as having no
    // reminder.
    for (const CalendarRelease& row : found)
        history.append(releaseJson(QString(), row.id, indicator->code, row.eventTime, row.actual, row.forecast, row.previous));
    return QJsonObject{{QStringLiteral("id"), QString::number(calendarEconomicId)},
                       {QStringLiteral("eventTitle"), indicator->title},
                       {QStringLiteral("eventContent"), indicator->content},
                       {QStringLiteral("calendarEconomicRecordList"), history}};
}

QJsonObject EconomicCalendar::filterCategories() const {
    QJsonArray countries;
    // Several indicators share a country, and each country is listed once, in the order of its
    // first appearance in the indicator list.
    QSet<QString> seen;
    for (const CalendarIndicator& indicator : calendarIndicators()) {
        if (seen.contains(indicator.countryCode))
            continue;
        seen.insert(indicator.countryCode);
        countries.append(QJsonObject{{QStringLiteral("countryCategoryCode"), indicator.countryCode},
                                     {QStringLiteral("countryCategoryName"), indicator.countryName}});
    }
    const char* levelNames[] = {"Low", "Medium", "High"};
    QJsonArray levels;
    // Levels are numbered from 1 and the names from 0, hence the minus 1: level 3 takes "High". A
    // new level needs both a name and a higher bound here.
    for (int level = 1; level <= 3; ++level)
        levels.append(QJsonObject{{QStringLiteral("levelCategoryCode"), QString::number(level)},
                                  {QStringLiteral("levelCategoryName"), QString::fromLatin1(levelNames[level - 1])}});
    return {{QStringLiteral("countryCategoryDTOList"), countries}, {QStringLiteral("levelCategoryDTOList"), levels}};
}

// Returns empty on success and otherwise the English text of the refusal.
// CalendarTexts::messageKey looks a refusal up by its English wording, so a changed text here has
// to be changed there as well.
std::optional<QString> EconomicCalendar::remind(const QString& userId, qint64 id, const QString& remindType,
                                                const QString& statusText) {
    const std::optional<ReminderStatus> status = reminderStatuses().of(statusText);
    if (!status)
        return QStringLiteral("status must be ENABLE or DISABLE");
    std::optional<int> minutes;
    for (const ReminderType& type : reminderTypes())
        if (remindType == QLatin1String(type.type))
            minutes = type.minutesBefore;
    if (!minutes)
        return QStringLiteral("Unknown reminder type");
    const std::optional<CalendarRelease> release = calendarStoredRelease(m_database, id);
    if (!release)
        return QStringLiteral("There is no such event");
    // For an event at 12:30, HALF_HOUR_AGO gives 12:00. The multiplication is done in 64 bits, in
    // milliseconds like the event time.
    const qint64 sendTime = release->eventTime - qint64(*minutes) * 60000;
    // A send time equal to the present moment counts as passed. The check applies to setting only,
    // so a reminder can still be cancelled after its time.
    if (*status == ReminderStatus::Enable && sendTime <= now())
        return QStringLiteral("The time of this reminder has passed");
    // A second request for the same release replaces the type and status of the first instead of
    // adding a row. Cancelling keeps the row as DISABLE, and cancelling a reminder that was not
    // there stores such a row.
    if (!m_database
             .query(QStringLiteral("INSERT INTO calendar_reminders (user_id, release_id, remind_type, status)"
                                   " VALUES (?, ?, ?, ?) ON CONFLICT(user_id, release_id)"
                                   " DO UPDATE SET remind_type = excluded.remind_type, status = excluded.status"),
                    userId, id, remindType, reminderStatuses().text(*status))
             .run())
        return QStringLiteral("The reminder could not be stored");
    return std::nullopt;
}

// Cancelled and spent reminders are listed along with the enabled ones, so a caller that sends
// them must look at remindStatus. The order is by event time, which can differ from the order of
// send times.
QJsonArray EconomicCalendar::reminders(const QString& userId) {
    struct Listed {
        CalendarReminder reminder;
        qint64 eventTime;
    };
    // The user id is passed twice because the condition has two marks for it, and both must stay
    // in step with the text.
    const QList<Listed> listed = sqlRows(
        m_database.query(QStringLiteral("SELECT %1, c.event_time FROM calendar_reminders r"
                                        " JOIN calendar_releases c ON c.id = r.release_id"
                                        " WHERE (COALESCE(?, '') = '' OR r.user_id = ?) AND%2"
                                        " ORDER BY c.event_time, r.release_id")
                             .arg(kCalendarReminderColumns.namesOf(QStringLiteral("r")), calendarKnownReminder(QStringLiteral("r"))),
                         userId, userId),
        [](const SqlStatement& row) {
            // Row columns count from 0 and the reminder's come first, so the number of its columns
            // is the index of event_time after them. Adding a reminder column moves it without a
            // change here.
            return Listed{kCalendarReminderColumns.read(row), row.integer(kCalendarReminderColumns.size())};
        });
    QHash<QString, int> minutes;
    for (const ReminderType& type : reminderTypes())
        minutes.insert(QString::fromLatin1(type.type), type.minutesBefore);
    QJsonArray out;
    // The send time is not stored but worked out from the release's present event time, so it
    // follows when fire moves the release. ONE_HOUR_AGO takes off 60 * 60000 = 3600000 ms. A type
    // missing from the table counts as 0 minutes.
    for (const auto& [reminder, eventTime] : listed)
        out.append(QJsonObject{{QStringLiteral("userId"), reminder.userId},
                               {QStringLiteral("id"), QString::number(reminder.releaseId)},
                               {QStringLiteral("remindType"), reminder.remindType},
                               {QStringLiteral("remindStatus"), reminderStatuses().text(reminder.status)},
                               {QStringLiteral("sendTime"), eventTime - qint64(minutes.value(reminder.remindType)) * 60000}});
    return out;
}

// Returns the new row's id, or empty for an unknown indicator, a figure that is not a number, or a
// failed insert. A second release of the same indicator at the same time is such a failure, by the
// UNIQUE rule.
std::optional<qint64> EconomicCalendar::addRelease(const QString& indicatorCode, qint64 eventTime,
                                                   const std::optional<QString>& forecast,
                                                   const std::optional<QString>& previous,
                                                   const std::optional<QString>& actual) {
    if (!calendarIndicator(indicatorCode))
        return std::nullopt;
    for (const std::optional<QString>& figure : {forecast, previous, actual})
        if (figure && !calendarIsNumberText(*figure))
            return std::nullopt;
    // A figure not given becomes a null text, the mark of an unknown figure. An empty text cannot
    // stand for that, as the check above refuses it.
    const auto bound = [](const std::optional<QString>& figure) { return figure ? *figure : QString(); };
    // The planned column stays NULL, so publishDue passes this release by and, unless an actual
    // figure is given here, it waits for fire. A given one shows at once, even for a future event
    // time.
    if (!m_database
             .query(QStringLiteral("INSERT INTO calendar_releases (indicator, event_time, actual, forecast, previous)"
                                   " VALUES (?, ?, ?, ?, ?)"),
                    indicatorCode, eventTime, bound(actual), bound(forecast), bound(previous))
             .run())
        return std::nullopt;
    return m_database.lastInsertId();
}

// Publishes a release now, whatever its time. It also replaces the figure of one already
// published, which publishDue does not do. False means a bad figure, an unknown release or a
// failed write.
bool EconomicCalendar::fire(qint64 id, const std::optional<QString>& actual) {
    if (actual && !calendarIsNumberText(*actual))
        return false;
    const std::optional<CalendarRelease> release = calendarStoredRelease(m_database, id);
    if (!release)
        return false;
    QString figure = actual.value_or(QString());
    // Without a given figure the planned one is used, then the forecast, then "0". A release from
    // addRelease with just a forecast of "2.5" is thus published as "2.5".
    if (figure.isNull())
        figure = !release->planned.isNull() ? release->planned : release->forecast.isNull() ? QStringLiteral("0") : release->forecast;
    // A release published early takes its reminders with it: one whose time would now lie
    // in the past is spent rather than moved there.
    return m_database.transaction([&] {
        // MIN moves the event only backwards in time: an event of 12:30 fired at 12:00 becomes
        // 12:00, while one fired at 13:00 keeps 12:30. This way a published release does not lie
        // in the future.
        if (!m_database
                 .query(QStringLiteral("UPDATE calendar_releases SET actual = ?, event_time = MIN(event_time, ?) WHERE id = ?"),
                        figure, now(), id)
                 .run())
            return false;
        return m_database
            .query(QStringLiteral("UPDATE calendar_reminders SET status = ? WHERE release_id = ? AND status = ?"),
                   reminderStatuses().text(ReminderStatus::Disable), id, reminderStatuses().text(ReminderStatus::Enable))
            .run();
    });
}

} // namespace sandbox
