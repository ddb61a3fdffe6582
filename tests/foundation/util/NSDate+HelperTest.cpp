#include "foundation/util/DateFormatter.h"
#include "foundation/util/NSDate+Helper.h"
#include "foundation/util/NSDate+ZQHTime.h"
#include "foundation/util/NSString+TimeSpan.h"
#include "platform/core/Clock.h"

#include <QLocale>
#include <ctime>
#include <gtest/gtest.h>

using platform::Clock;

namespace {
// Sets the device's time zone and locale for one test and puts them back afterwards.
class DeviceZone {
public:
    DeviceZone(const char* zone, const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : m_hadTz(qEnvironmentVariableIsSet("TZ")), m_tz(qgetenv("TZ")), m_locale(QLocale()) {
        qputenv("TZ", zone);
        tzset();
        QLocale::setDefault(locale);
    }
    ~DeviceZone() {
        if (m_hadTz)
            qputenv("TZ", m_tz);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_locale);
        Clock::reset();
    }

private:
    bool m_hadTz;
    QByteArray m_tz;
    QLocale m_locale;
};

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

const char* const kZones[] = {"UTC", "Asia/Tokyo", "America/New_York", "Asia/Kolkata"};

class EveryZone : public ::testing::TestWithParam<const char*> {
protected:
    DeviceZone zone{GetParam()};
};
} // namespace

// The same wall-clock situations give the same texts in every zone.
TEST_P(EveryZone, RelativeTimeText) {
    struct Case {
        QDateTime now, date;
        const char* expected;
    };
    const QDateTime morning = local(2025, 6, 15, 7, 0, 0);
    const Case cases[] = {
        {morning, morning.addSecs(-59), "刚刚"},
        {morning, morning.addSecs(120), "刚刚"},   // the future
        {morning, morning.addSecs(-60), "1分钟前"},
        {morning, morning.addSecs(-3599), "60分钟前"},
        {morning, morning.addSecs(-3600), "1小时前"},
        {local(2025, 6, 15, 15, 0), local(2025, 6, 15, 8, 0), "7小时前"},   // same day, past six hours
        {morning, local(2025, 6, 14, 23, 10), "昨天 23:10"},
        {local(2025, 6, 15, 1, 0), local(2025, 6, 14, 22, 0), "3小时前"},  // yesterday, but hours first
        {morning, local(2025, 6, 13, 9, 5), "06-13 09:05"},
        {morning, local(2023, 3, 4, 5, 6), "2023-03-04 05:06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Clock::freeze(c.now);
        EXPECT_EQ(qj_timeString(c.date), QString::fromUtf8(c.expected));
    }
}

TEST_P(EveryZone, StartAndEndOfDayAndCalendarSteps) {
    const QDateTime d = local(2024, 3, 10, 15, 4, 5, 678);
    EXPECT_EQ(dateAtStartOfDay(d), local(2024, 3, 10));
    EXPECT_EQ(dateAtEndOfDay(d), local(2024, 3, 10, 23, 59, 59));
    EXPECT_EQ(dateAtEndOfDay(d).time().msec(), 0);

    // Day steps keep the wall-clock time, also across a clock change (New York, 10 March).
    const QDateTime before = local(2024, 3, 9, 12, 0);
    EXPECT_EQ(dateByAddingDays(before, 1), local(2024, 3, 10, 12, 0));
    EXPECT_EQ(dateBySubtractingDays(local(2024, 3, 10, 12, 0), 1), before);
    EXPECT_EQ(distanceInDaysToDate(before, local(2024, 3, 10, 12, 0)), 1);
    EXPECT_EQ(distanceInDaysToDate(before, local(2024, 3, 10, 11, 59)), 0);   // not a whole day yet
    EXPECT_EQ(distanceInDaysToDate(local(2024, 3, 10, 12, 0), before), -1);
    // Hour steps are plain seconds.
    EXPECT_EQ(before.secsTo(dateByAddingHours(before, 24)), 86400);

    EXPECT_EQ(dateByAddingMonths(local(2024, 1, 31, 9), 1), local(2024, 2, 29, 9));
    EXPECT_EQ(dateByAddingYears(local(2024, 2, 29, 9), 1), local(2025, 2, 28, 9));
    EXPECT_EQ(dateBySubtractingMonths(local(2024, 3, 31), 1), local(2024, 2, 29));
}

TEST_P(EveryZone, TodayYesterdayTomorrowFollowTheDeviceZone) {
    Clock::freeze(local(2025, 6, 15, 0, 30));
    EXPECT_TRUE(isToday(local(2025, 6, 15, 23, 59)));
    EXPECT_TRUE(isYesterday(local(2025, 6, 14, 23, 59)));
    EXPECT_TRUE(isTomorrow(local(2025, 6, 16, 0, 0)));
    EXPECT_FALSE(isToday(local(2025, 6, 14, 23, 59)));
    EXPECT_TRUE(isInPast(local(2025, 6, 15, 0, 29)));
    EXPECT_TRUE(isInFuture(local(2025, 6, 15, 0, 31)));
    EXPECT_FALSE(isInFuture(Clock::now()));
    EXPECT_FALSE(isInPast(Clock::now()));
}

TEST_P(EveryZone, TimeStampTextIsEnglishInTheDeviceZone) {
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);
    EXPECT_EQ(timeSpane(0), stringWithFormat(epoch, "HH:mm:ss, dd MMM yyyy"));
    EXPECT_EQ(timeSpane(0), epoch.toLocalTime().toString("HH:mm:ss, dd ") +
                                QLocale(QLocale::English).monthName(epoch.toLocalTime().date().month(), QLocale::ShortFormat) +
                                epoch.toLocalTime().toString(" yyyy"));
}

INSTANTIATE_TEST_SUITE_P(Zones, EveryZone, ::testing::ValuesIn(kZones));

TEST(DateHelpers, SameInstantIsTodayInOneZoneAndYesterdayInAnother) {
    const QDateTime now = QDateTime(QDate(2025, 6, 15), QTime(23, 30), Qt::UTC);
    const QDateTime date = QDateTime(QDate(2025, 6, 15), QTime(14, 0), Qt::UTC);
    {
        DeviceZone tokyo("Asia/Tokyo");   // now 16 June 08:30, date 15 June 23:00
        Clock::freeze(now);
        EXPECT_TRUE(isYesterday(date));
        EXPECT_EQ(qj_timeString(date), QString::fromUtf8("昨天 23:00"));   // 9.5 hours, on the day before
    }
    {
        DeviceZone angeles("America/Los_Angeles");   // now 15 June 16:30, date 15 June 07:00
        Clock::freeze(now);
        EXPECT_TRUE(isToday(date));
        EXPECT_EQ(qj_timeString(date), QString::fromUtf8("10小时前"));   // 9.5 hours, the same day
    }
}

TEST(DateHelpers, TimeStampTexts) {
    DeviceZone utc("UTC", QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(timeSpane(0), "00:00:00, 01 Jan 1970");   // English whatever the device language
    EXPECT_EQ(timeSpane(1735689600000.0 + 3723004, "yyyy-MM-dd HH:mm:ss.SSS"), "2025-01-01 01:02:03.004");
    EXPECT_EQ(timeSpane(1735689600000.0, "EEEE, MMMM d"), "Wednesday, January 1");
    EXPECT_EQ(timeSpane(0, QString()), "00:00:00, 01 Jan 1970");
    EXPECT_TRUE(timeSpane(std::nan("")).isNull());
    DeviceZone tokyo("Asia/Tokyo");
    EXPECT_EQ(timeSpane(0), "09:00:00, 01 Jan 1970");
}

TEST(DateHelpers, FormatPatterns) {
    DeviceZone ny("America/New_York");
    const QDateTime d = local(2025, 1, 5, 15, 4, 5, 60);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2025-01-05 15:04:05"},
        {"EEE, d MMM yy", "Sun, 5 Jan 25"},
        {"h:mm a", "3:04 PM"},
        {"hh 'o''clock' a, K k", "03 o'clock PM, 3 15"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZ", "2025-01-05T15:04:05.060-0500"},
        {"ZZZZ", "GMT-05:00"},
        {"D w W F e", "5 2 2 1 1"},   // day of year, week of year, week of month, ordinal, local weekday
        {"''", "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(stringWithFormat(d, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(stringWithFormat(QDateTime(), "yyyy").isNull());

    EXPECT_EQ(shortString(d), "1/5/25, 3:04 PM");
    EXPECT_EQ(mediumDateString(d), "Jan 5, 2025");
    EXPECT_EQ(longDateString(d), "January 5, 2025");
    EXPECT_EQ(mediumTimeString(d), "3:04:05 PM");
    EXPECT_EQ(stringWithDateStyle(d, 0, 0), "");
}

TEST(DateHelpers, ClockTextOfDurations) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timeFormattedSeconds(seconds), text) << seconds;
}

TEST(DateHelpers, WeeksAndWeekdaysFollowTheLocale) {
    {
        DeviceZone us("UTC");   // weeks start on Sunday
        const QDateTime sunday = local(2025, 1, 5, 12);
        EXPECT_EQ(weekday(sunday), 1);
        EXPECT_EQ(weekOfYear(sunday), 2);
        EXPECT_EQ(weekOfMonth(sunday), 2);
        EXPECT_EQ(weekOfYear(local(2024, 12, 31)), 1);   // the week that holds 1 January
        EXPECT_EQ(yearForWeekOfYear(local(2024, 12, 31)), 2025);
        EXPECT_EQ(nthWeekday(local(2025, 1, 29)), 5);

        EXPECT_FALSE(isSameWeekAsDate(local(2025, 1, 1), local(2026, 1, 1)));   // both week 1
        EXPECT_TRUE(isSameWeekAsDate(local(2024, 12, 31), local(2025, 1, 1)));
        EXPECT_FALSE(isSameWeekAsDate(local(2025, 1, 5), local(2025, 1, 5).addSecs(-604800)));
        EXPECT_TRUE(isSameWeekAsDate(local(2025, 1, 5), local(2025, 1, 11, 23, 59, 59)));
        EXPECT_FALSE(isSameWeekAsDate(local(2025, 1, 4), local(2025, 1, 5)));   // Saturday, then Sunday
        Clock::freeze(local(2025, 1, 8));
        EXPECT_TRUE(isThisWeek(local(2025, 1, 5)));
        EXPECT_TRUE(isNextWeek(local(2025, 1, 13)));
        EXPECT_TRUE(isLastWeek(local(2025, 1, 2)));
    }
    {
        DeviceZone de("UTC", QLocale(QLocale::German, QLocale::Germany));   // weeks start on Monday
        const QDateTime sunday = local(2025, 1, 5, 12);
        EXPECT_EQ(weekday(sunday), 1);
        EXPECT_EQ(weekOfYear(sunday), 1);
        EXPECT_FALSE(isSameWeekAsDate(local(2025, 1, 5), local(2025, 1, 6)));
        EXPECT_TRUE(isSameWeekAsDate(local(2025, 1, 4), local(2025, 1, 5)));
    }
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        DeviceZone zone("Asia/Tokyo", locale);
        EXPECT_TRUE(isTypicallyWeekend(local(2025, 1, 4)));    // Saturday
        EXPECT_TRUE(isTypicallyWeekend(local(2025, 1, 5)));    // Sunday
        EXPECT_FALSE(isTypicallyWeekend(local(2025, 1, 3)));   // Friday
        EXPECT_TRUE(isTypicallyWorkday(local(2025, 1, 3)));
        EXPECT_EQ(weekdayForChinese(local(2025, 1, 5)), QString::fromUtf8("星期天"));
        EXPECT_EQ(weekdayForChinese(local(2025, 1, 4)), QString::fromUtf8("星期六"));
    }
}

TEST(DateHelpers, IntervalsAndYearsAndHours) {
    DeviceZone zone("Europe/London");
    const QDateTime t = local(2025, 5, 1, 12);
    EXPECT_EQ(minutesAfterDate(t.addSecs(119), t), 1);
    EXPECT_EQ(minutesAfterDate(t.addSecs(-119), t), -1);
    EXPECT_EQ(minutesBeforeDate(t, t.addSecs(119)), 1);
    EXPECT_EQ(hoursAfterDate(t.addSecs(7199), t), 1);
    EXPECT_EQ(hoursBeforeDate(t.addSecs(7200), t), -2);
    EXPECT_EQ(daysAfterDate(t.addSecs(86400 * 3 - 1), t), 2);
    EXPECT_EQ(daysBeforeDate(t, t.addSecs(86400)), 1);

    Clock::freeze(local(2025, 1, 1, 0, 0, 1));
    EXPECT_TRUE(isNextYear(local(2026, 12, 31, 23)));
    EXPECT_FALSE(isNextYear(local(2025, 12, 31, 23)));
    EXPECT_TRUE(isLastYear(local(2024, 1, 1)));
    EXPECT_TRUE(isThisYear(local(2025, 12, 31)));
    EXPECT_TRUE(isNextMonth(local(2025, 2, 28)));
    EXPECT_TRUE(isLastMonth(local(2024, 12, 1)));
    EXPECT_FALSE(isLastMonth(local(2025, 12, 1)));
    EXPECT_TRUE(isThisMonth(local(2025, 1, 31)));

    const QDateTime anyDate = local(2001, 1, 1);
    Clock::freeze(local(2025, 1, 1, 10, 29, 59));
    EXPECT_EQ(nearestHour(anyDate), 10);
    Clock::freeze(local(2025, 1, 1, 10, 30, 0));
    EXPECT_EQ(nearestHour(anyDate), 11);
    Clock::freeze(local(2025, 1, 1, 23, 30, 0));
    EXPECT_EQ(nearestHour(anyDate), 0);

    Clock::freeze(local(2025, 1, 1, 12));
    EXPECT_EQ(dateWithDaysFromNow(2), local(2025, 1, 3, 12));
    EXPECT_EQ(dateWithHoursBeforeNow(3), local(2025, 1, 1, 9));
    EXPECT_EQ(dateWithMinutesFromNow(90), local(2025, 1, 1, 13, 30));
    EXPECT_EQ(convertDateToLocalTime(t), t);
}

TEST(DateHelpers, ComponentsOfADifference) {
    DeviceZone zone("America/New_York");
    const DateComponents c = componentsWithOffsetFromDate(local(2024, 3, 1, 12, 30, 15), local(2024, 1, 31, 10));
    EXPECT_EQ(c.year, 0);
    EXPECT_EQ(c.month, 1);   // 31 January plus a month is 29 February
    EXPECT_EQ(c.day, 1);
    EXPECT_EQ(c.hour, 2);
    EXPECT_EQ(c.minute, 30);
    EXPECT_EQ(c.second, 15);

    const DateComponents back = componentsWithOffsetFromDate(local(2022, 1, 31, 12), local(2024, 3, 1, 10));
    EXPECT_EQ(back.year, -2);
    EXPECT_EQ(back.month, -1);
    EXPECT_EQ(back.day, 0);
    EXPECT_EQ(back.hour, -22);

    // Across the spring clock change a day is a calendar day.
    const DateComponents dst = componentsWithOffsetFromDate(local(2024, 3, 11, 9), local(2024, 3, 9, 9));
    EXPECT_EQ(dst.day, 2);
    EXPECT_EQ(dst.hour, 0);
}
