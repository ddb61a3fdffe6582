/*
 * Runs the calendar directly over an SQLite file, without a server, under a clock that stands
 * still until a test moves it. The tests read the built-in schedule through list(), release() and
 * detail(), and add releases of their own with addRelease(), which they publish with fire().
 * remind() and reminders() are checked against the same clock, since a reminder's time depends on
 * both the release and now. remind() returns an error when it refuses and nothing when it accepts,
 * so success reads as false in the checks.
 */
#include "sandbox/desks/discover/EconomicCalendar.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace sandbox;

namespace {

constexpr qint64 kMinute = 60000;
constexpr qint64 kDay = 24 * 60 * kMinute;

// A calendar over its own database whose clock the test moves.
class CalendarStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Noon UTC on 13 March 2024: the whole of 12 March is past and the whole of 14 March still
        // to come, which the tests below rely on.
        now = QDateTime(QDate(2024, 3, 13), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        db = SandboxDatabase::open(testing_support::testDataDir() + QStringLiteral("/calendar.sqlite3"));
        ASSERT_TRUE(db);
        // The lambda reads the fixture's now at every call, so assigning to now moves the
        // calendar's time without building it again.
        calendar = std::make_unique<EconomicCalendar>(*db, [this] { return now; });
    }
    // The range ends at 23:59:59, so a release at the next midnight counts for the next day only
    // and days can be added up without overlap. Empty lists set no limit, and the large page size
    // keeps the day on one page.
    QJsonArray day(qint64 start, const QStringList& countries = {}, const QList<int>& levels = {}) {
        bool more = false;
        return calendar->list("u1", {start, start + kDay - 1000, countries, levels}, 1, 100000, &more);
    }
    // The release as user "u1" sees it, reminder included. An unknown id gives an empty object.
    QJsonObject released(qint64 id) { return calendar->release("u1", id).value_or(QJsonObject()); }

    qint64 now = 0;
    std::unique_ptr<SandboxDatabase> db;
    // Declared after db so that it is destroyed first, as it is built over that database.
    std::unique_ptr<EconomicCalendar> calendar;
};

qint64 utcDay(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(); }

} // namespace

TEST_F(CalendarStore, PastReleasesCarryFiguresComingOnesOnlyAForecast) {
    const QJsonArray past = day(utcDay(2024, 3, 12));
    const QJsonArray coming = day(utcDay(2024, 3, 14));
    ASSERT_FALSE(past.isEmpty());
    ASSERT_FALSE(coming.isEmpty());
    for (const QJsonValue& value : past) {
        const QJsonObject release = value.toObject();
        EXPECT_TRUE(release.contains("actualOriginal")) << release.value("eventTitle").toString().toStdString();
        EXPECT_TRUE(release.contains("forecastOriginal"));
        const QString unit = release.value("actualUnit").toString();
        // The shown figure is the number followed directly by its unit, as "3.4" and "%" make
        // "3.4%". An empty unit fits the same rule.
        EXPECT_EQ(release.value("actualOriginal").toString(), release.value("actualNum").toString() + unit);
        // A release for which the user has set no reminder still carries the status, as "DISABLE".
        EXPECT_EQ(release.value("remindStatus").toString(), "DISABLE");
    }
    for (const QJsonValue& value : coming) {
        EXPECT_FALSE(value.toObject().contains("actualOriginal"));
        EXPECT_TRUE(value.toObject().contains("forecastOriginal"));
    }
    // Sorted by time.
    for (qsizetype i = 1; i < past.size(); ++i)
        EXPECT_LE(past.at(i - 1).toObject().value("eventTime").toDouble(), past.at(i).toObject().value("eventTime").toDouble());
}

TEST_F(CalendarStore, TheFilterKeepsTheChosenCountriesAndLevels) {
    struct Case {
        QStringList countries;
        QList<int> levels;
    };
    // An empty list leaves that side open, and when both are given a release must satisfy both: US
    // or JP, and level 1 or 2. "XX" is a country that no release has.
    const Case cases[] = {{{"US"}, {}}, {{}, {3}}, {{"US", "JP"}, {1, 2}}, {{"XX"}, {}}};
    QJsonArray week;
    // Seven days from Monday 11 March, read without a filter. The expected numbers are counted
    // from these, so the test does not depend on how many releases the schedule holds.
    for (int d = 0; d < 7; ++d)
        for (const QJsonValue& v : day(utcDay(2024, 3, 11) + d * kDay))
            week.append(v);
    for (const Case& c : cases) {
        int expected = 0;
        for (const QJsonValue& v : week) {
            const QJsonObject r = v.toObject();
            if ((c.countries.isEmpty() || c.countries.contains(r.value("countryCode").toString()))
                && (c.levels.isEmpty() || c.levels.contains(r.value("level").toInt())))
                ++expected;
        }
        int found = 0;
        for (int d = 0; d < 7; ++d)
            found += int(day(utcDay(2024, 3, 11) + d * kDay, c.countries, c.levels).size());
        EXPECT_EQ(found, expected) << c.countries.join(",").toStdString();
    }
    EXPECT_EQ(day(utcDay(2024, 3, 11), {"XX"}).size(), 0);
}

TEST_F(CalendarStore, PagesSplitADayWithoutLosingOrRepeatingReleases) {
    const qint64 start = utcDay(2024, 3, 12);
    const QJsonArray whole = day(start);
    // With two releases to a page, three are the fewest that need a second page.
    ASSERT_GE(whole.size(), 3);
    QStringList ids;
    bool more = true;
    // list() sets more on every call, and the loop ends with the page that reports nothing
    // further. Five releases would come as pages of 2, 2 and 1.
    for (int page = 1; more; ++page) {
        for (const QJsonValue& v : calendar->list("u1", {start, start + kDay - 1000, {}, {}}, page, 2, &more))
            ids.append(v.toObject().value("id").toString());
        // Ends the test if more never turns false.
        ASSERT_LT(page, 100);
    }
    QStringList wholeIds;
    for (const QJsonValue& v : whole)
        wholeIds.append(v.toObject().value("id").toString());
    // Compared in order, so a lost, repeated or misplaced release fails alike.
    EXPECT_EQ(ids, wholeIds);
}

TEST_F(CalendarStore, ADueReleasePublishesItsFigureAndTheNextTakesItAsPrevious) {
    const qint64 time = now + 10 * kMinute;
    const auto id = calendar->addRelease("US_CPI", time, QStringLiteral("3.1"), std::nullopt, std::nullopt);
    ASSERT_TRUE(id);
    EXPECT_FALSE(released(*id).contains("actualOriginal")) << "a test release waits to be fired";
    const auto next = calendar->addRelease("US_CPI", time + kDay, QStringLiteral("3.0"), std::nullopt, std::nullopt);
    ASSERT_TRUE(next);

    // The release is due at 12:10, so this reminder is set for 12:05, still ahead of the clock.
    ASSERT_FALSE(calendar->remind("u1", *id, "FIVE_MINUTES_AGO", "ENABLE"));
    // Firing at 12:00 moves the release to now. Five minutes before that is 11:55, already past,
    // so the reminder must not stay enabled.
    ASSERT_TRUE(calendar->fire(*id, QStringLiteral("3.4")));
    for (const QJsonValue& reminder : calendar->reminders("u1"))
        EXPECT_FALSE(reminder.toObject().value("remindStatus").toString() == QLatin1String("ENABLE")
                     && reminder.toObject().value("sendTime").toDouble() < double(now))
            << "a reminder is never moved to a time already past";
    EXPECT_EQ(calendar->release("u1", *id).value_or(QJsonObject()).value("remindStatus").toString(), "DISABLE");
    const QJsonObject fired = released(*id);
    EXPECT_EQ(fired.value("actualOriginal").toString(), "3.4%");
    EXPECT_EQ(fired.value("eventTime").toDouble(), double(now)) << "fired early, it was released now";
    // The later release takes over the figure published with fire(), 3.4%, although it was added
    // before that figure existed.
    EXPECT_EQ(released(*next).value("previousOriginal").toString(), "3.4%");

    EXPECT_FALSE(calendar->fire(*id, QStringLiteral("abc"))) << "a figure that is no number";
    EXPECT_FALSE(calendar->fire(999999, std::nullopt));
    EXPECT_FALSE(calendar->addRelease("NOPE", time, std::nullopt, std::nullopt, std::nullopt));
    // This time is held by the second release. The first no longer stands at its planned time,
    // since firing moved it to now.
    EXPECT_FALSE(calendar->addRelease("US_CPI", time + kDay, std::nullopt, std::nullopt, std::nullopt)) << "a release at that time exists";
}

TEST_F(CalendarStore, RemindersBelongToTheirUserAndAPassedTimeIsRefused) {
    // Seven minutes ahead puts the clock between two reminder times: five minutes before is 12:02,
    // still to come, and ten minutes before is 11:57, already past.
    const auto id = calendar->addRelease("US_NFP", now + 7 * kMinute, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(id);
    struct Case {
        QString type, status;
        bool accepted;
    };
    // The cases run in order on one release and one user, so an accepted one replaces the one
    // before. "HALF_HOUR_AGO" would lie in the past, yet it is accepted because it cancels. An
    // unknown type or status is refused and leaves the stored reminder as it was.
    const Case cases[] = {{"FIVE_MINUTES_AGO", "ENABLE", true}, {"TEN_MINUTES_AGO", "ENABLE", false},
                          {"PUBLISHED", "ENABLE", true},        {"HALF_HOUR_AGO", "DISABLE", true},
                          {"SOON", "ENABLE", false},            {"PUBLISHED", "ON", false}};
    for (const Case& c : cases)
        EXPECT_EQ(!calendar->remind("u1", *id, c.type, c.status).has_value(), c.accepted)
            << c.type.toStdString() << " " << c.status.toStdString();
    EXPECT_TRUE(calendar->remind("u1", 424242, "PUBLISHED", "ENABLE")) << "an unknown event";

    ASSERT_FALSE(calendar->remind("u2", *id, "FIVE_MINUTES_AGO", "ENABLE"));
    // The last accepted case cancelled u1's reminder. Its type is kept, and u2's reminder on the
    // same release does not change it.
    EXPECT_EQ(released(*id).value("remindStatus").toString(), "DISABLE") << "u1 cancelled";
    EXPECT_EQ(released(*id).value("remindType").toString(), "HALF_HOUR_AGO");
    const QJsonObject other = calendar->release("u2", *id).value_or(QJsonObject());
    EXPECT_EQ(other.value("remindStatus").toString(), "ENABLE");
    EXPECT_EQ(calendar->reminders("u2").size(), 1);
    // The release at 12:07 less five minutes is 12:02, two minutes after now.
    EXPECT_EQ(calendar->reminders("u2").first().toObject().value("sendTime").toDouble(), double(now + 2 * kMinute));
}

// A reminder whose stored status names none is neither listed nor shown as set.
TEST_F(CalendarStore, AReminderOfAnUnknownStatusIsNotRead) {
    const auto id = calendar->addRelease("US_NFP", now + 70 * kMinute, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(id);
    // One hour before a release 70 minutes ahead is ten minutes from now, so the reminder is
    // accepted. The two checks after it prove that it is read before its status is changed.
    ASSERT_FALSE(calendar->remind("u1", *id, "ONE_HOUR_AGO", "ENABLE"));
    ASSERT_EQ(calendar->reminders("u1").size(), 1);
    ASSERT_EQ(calendar->reminders("u1").first().toObject().value("remindStatus").toString(), "ENABLE");
    // Written straight into the table because remind() refuses an unknown status. The value
    // differs from "ENABLE" only in case, so the comparison has to be exact.
    ASSERT_TRUE(db->query(QStringLiteral("UPDATE calendar_reminders SET status = 'enable'")).run());
    EXPECT_TRUE(calendar->reminders("u1").isEmpty());
    EXPECT_EQ(released(*id).value("remindStatus").toString(), "DISABLE");
    // The type is left out as if no reminder existed, unlike a cancelled one, which keeps its
    // type.
    EXPECT_FALSE(released(*id).contains("remindType"));
}

TEST_F(CalendarStore, TheDetailListsTheIndicatorsReleasesUpToTheEventNewestFirst) {
    const qint64 start = utcDay(2024, 3, 12);
    const QJsonObject first = day(start).first().toObject();
    const qint64 id = first.value("id").toString().toLongLong();
    const qint64 indicator = first.value("calendarEconomicId").toString().toLongLong();
    const auto detail = calendar->detail(id, indicator);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->value("eventTitle").toString(), first.value("eventTitle").toString());
    EXPECT_FALSE(detail->value("eventContent").toString().isEmpty());
    const QJsonArray history = detail->value("calendarEconomicRecordList").toArray();
    // The history is expected to hold twelve releases, the event itself first among them.
    ASSERT_EQ(history.size(), 12);
    EXPECT_EQ(history.first().toObject().value("id").toString(), first.value("id").toString());
    // Strictly later, because an indicator has no two releases at the same time.
    for (qsizetype i = 1; i < history.size(); ++i)
        EXPECT_GT(history.at(i - 1).toObject().value("eventTime").toDouble(), history.at(i).toObject().value("eventTime").toDouble());
    EXPECT_FALSE(calendar->detail(id, indicator + 1)) << "the event belongs to another indicator";
    EXPECT_FALSE(calendar->detail(id, 0));
}

TEST_F(CalendarStore, TheScheduleIsTheSameOnTheNextStartAndExtendsWithTime) {
    const QJsonArray before = day(utcDay(2024, 3, 12));
    // The old calendar goes before the new one is built, so two never work on the same database at
    // once.
    calendar.reset();
    // The clock now reads 12 April, 12:00 UTC. The releases of 12 March were past on both starts,
    // so nothing in them may differ.
    now += 30 * kDay;
    calendar = std::make_unique<EconomicCalendar>(*db, [this] { return now; });
    EXPECT_EQ(day(utcDay(2024, 3, 12)), before) << "the releases keep their ids and figures";
    EXPECT_FALSE(day(utcDay(2024, 4, 30)).isEmpty()) << "three weeks ahead of the new date";
    const QJsonObject filters = calendar->filterCategories();
    QSet<QString> countries;
    for (const QJsonValue& v : filters.value("countryCategoryDTOList").toArray())
        countries.insert(v.toObject().value("countryCategoryCode").toString());
    // Only these three are required, so further countries can join the schedule without breaking
    // the test.
    EXPECT_TRUE(countries.contains("US") && countries.contains("JP") && countries.contains("EU"));
    EXPECT_EQ(filters.value("levelCategoryDTOList").toArray().size(), 3);
}
