#pragma once

#include "sandbox/storage/StatusTexts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// A user's reminder of a release, stored and sent as "ENABLE" (set) or "DISABLE"
// (cancelled, or spent by a release published early).
enum class ReminderStatus { Enable, Disable };
const StatusTexts<ReminderStatus>& reminderStatuses();

// One economic indicator the calendar follows: who publishes it, how important it is, the
// unit and precision of its figure and when it comes out (UTC).
struct CalendarIndicator {
    enum class Cadence { Weekly, Monthly };

    QString code;          // "US_NFP"
    QString title;
    QString countryCode;   // also the name of the flag picture
    QString countryName;
    QString currency;
    int level;             // 1 low, 2 medium, 3 high
    QString unit;          // "%", "K", "M", "B" or none
    int decimals;
    Cadence cadence;
    int day;               // weekly: ISO weekday (1 Monday); monthly: day of the month
    int minuteOfDay;       // UTC
    double base;
    double step;           // how far a release moves; 0 for a rate that rarely changes
    QString content;       // what the indicator measures
};

// The indicators, in a fixed order; their `calendarEconomicId` is their position + 1.
const QList<CalendarIndicator>& calendarIndicators();
const CalendarIndicator* calendarIndicator(const QString& code);
const CalendarIndicator* calendarIndicatorById(qint64 calendarEconomicId);

// The economic calendar of the back end, in the sandbox database: every release of every
// indicator from a year back to three weeks ahead (made once and extended at each start),
// each user's reminders, and the filter categories. A release whose time has come shows
// the figure planned for it; a release added for a test has none until it is fired.
//
// A release as the app reads it: {id, calendarEconomicId, eventTitle, eventTime (ms),
// countryCode, countryName, currency, level, actualOriginal, actualNum, actualUnit,
// forecastOriginal, forecastNum, forecastUnit, previousOriginal, previousNum,
// previousUnit, remindStatus ("ENABLE"/"DISABLE"), remindType}; figures absent while
// unknown. The previous figure is the actual of the release before, once known.
class EconomicCalendar {
public:
    using Clock = std::function<qint64()>;

    // The kinds of reminder, by how long before the release they are sent.
    struct ReminderType {
        const char* type;
        int minutesBefore;
    };
    static const QList<ReminderType>& reminderTypes();

    struct Filter {
        qint64 from = 0;
        qint64 to = 0;
        QStringList countries;   // empty: every country
        QList<int> levels;       // empty: every level
    };

    explicit EconomicCalendar(SandboxDatabase& database, Clock clock = {});

    qint64 now() const;
    // Releases within [from, to] passing the filter, by time; one page and whether more follow.
    QJsonArray list(const QString& userId, const Filter& filter, int pageNo, int pageSize, bool* haveNext);
    // One release (none for an unknown id).
    std::optional<QJsonObject> release(const QString& userId, qint64 id);
    // The detail of a release's indicator: {id, eventTitle, eventContent,
    // calendarEconomicRecordList: the release and those before it, newest first, at most
    // `historyCount`}. None when the release is unknown or belongs to another indicator.
    std::optional<QJsonObject> detail(qint64 id, qint64 calendarEconomicId, int historyCount = 12);
    QJsonObject filterCategories() const;

    // Sets ("ENABLE") or cancels ("DISABLE") a user's reminder; another status text is
    // refused. Failure: why.
    std::optional<QString> remind(const QString& userId, qint64 id, const QString& remindType, const QString& status);
    // Every reminder (of one user, or of all for an empty id): {userId, id, remindType, remindStatus, sendTime}.
    QJsonArray reminders(const QString& userId);

    // Adds a release of an indicator at a time, with the figures given (none: unknown);
    // its previous figure follows from the release before unless given. None when the
    // indicator is unknown or a release of it exists at that time.
    std::optional<qint64> addRelease(const QString& indicatorCode, qint64 eventTime, const std::optional<QString>& forecast,
                                     const std::optional<QString>& previous, const std::optional<QString>& actual);
    // Publishes a release's figure now: the one given, else the planned one, else the
    // forecast. False for an unknown id or a figure that is not a number.
    bool fire(qint64 id, const std::optional<QString>& actual);

private:
    void extendSchedule();
    void publishDue();
    QJsonObject releaseJson(const QString& userId, qint64 id, const QString& indicator, qint64 eventTime,
                            const QString& actual, const QString& forecast, const QString& previous);
    QString previousActual(const QString& indicator, qint64 eventTime, const QString& stored);

    SandboxDatabase& m_database;
    Clock m_clock;
};

} // namespace sandbox
