// The calendar's models: the release as the screens read it, its reminder choices, the
// filter sections and the detail's lists, and the reminders' notifications.

#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/core/events/OVRINFinancialCalendarDetailModelzqv.h"
#include "discover/core/events/OVRINFinancialCalendarFilterDataModelzqv.h"
#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/ModelJson.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/LocalNotifier.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Goes through the same JSON mapper as the other models here. Text that does not parse gives an
// empty object in Qt, so a typo in a literal shows up as default fields, not as a parse error.
OVRINFinancialCalendarListModelzqv releaseFrom(const char* json) {
    return platform::modelFromJson<OVRINFinancialCalendarListModelzqv>(QJsonDocument::fromJson(json).object());
}

// Each test starts with English texts and a clock stopped at 22:00:00 UTC on 14 November 2023, and
// ends with the real clock back and no notification left over.
class CalendarModels : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests compare shown texts such as "At release", "Country" and "All", so the language
        // has to be fixed before a model builds them.
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        // Offsets from now are exact only with a stopped clock: a case that lies exactly on the
        // boundary would otherwise drift past it while the test runs.
        platform::Clock::freeze(QDateTime(QDate(2023, 11, 14), QTime(22, 0), Qt::UTC));
    }
    void TearDown() override {
        // The clock and the notifier are shared by the whole process, so what is left in them
        // would reach the next test. TearDown also runs after a failed ASSERT.
        platform::Clock::reset();
        LocalNotifier::shared().clear();
    }
};

// Keeps the order of the choices, so comparing the result checks their sequence as well as their
// presence.
QStringList typesOf(const QList<OVRINFinancialCalendarPickerDataModelzqv>& choices) {
    QStringList types;
    for (const auto& choice : choices)
        types.append(choice.type);
    return types;
}

} // namespace

TEST_F(CalendarModels, TheDisplayFiguresComeFromTheOriginalKeysOnly) {
    const OVRINFinancialCalendarListModelzqv release = releaseFrom(
        R"({"actual": "9.9", "forecastOriginal": "3.1%", "previousOriginal": "3.0%", "eventTime": 1700000000000,
            "remindStatus": "enable", "level": 2, "countryCode": "US"})");
    // Null, not merely empty: with no "actualOriginal" in the JSON the figure counts as absent,
    // although "actual" holds 9.9.
    EXPECT_TRUE(release.u_actual().isNull()) << "\"actual\" itself is not read";
    EXPECT_EQ(release.u_forecast(), "3.1%");
    EXPECT_EQ(release.u_previous(), "3.0%");
    EXPECT_FALSE(release.u_remindStatus()) << "only ENABLE in capitals";
    // 1700000000000 is milliseconds since 1970 in UTC: 800 seconds after the fixture's 22:00:00,
    // hence 22:13:20.
    EXPECT_EQ(release.u_eventTime(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    EXPECT_FALSE(release.u_country_flags().isNull()) << "the flag of the US is shipped";
    EXPECT_EQ(releaseFrom(R"({"remindStatus": "ENABLE"})").u_remindStatus(), true);
}

TEST_F(CalendarModels, TheActualColourComparesWithThePreviousFigure) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    struct Case {
        const char* actual;
        const char* previous;
        QColor colour;
    };
    // The comparison is by number, not by text: "1.5" and "1.50" are equal and keep the title
    // colour. An absent previous figure or an actual that is no number falls back to the same
    // colour, while "250K" must still count as a number above 180.
    const Case cases[] = {{"1.5", "1.50", theme.titleColor},          {"2", "1.9", theme.increasePriceColor},
                          {"-0.3", "0.1", theme.decreasePriceColor},   {"5", nullptr, theme.titleColor},
                          {"abc", "0", theme.titleColor},             {"250K", "180", theme.increasePriceColor}};
    for (const Case& c : cases) {
        OVRINFinancialCalendarListModelzqv release;
        release.actualNum = QString::fromLatin1(c.actual);
        // A null entry leaves previousNum as the model creates it, which is the case of a release
        // without a previous figure.
        if (c.previous)
            release.previousNum = QString::fromLatin1(c.previous);
        EXPECT_EQ(release.u_actualColor(), c.colour) << c.actual << " against " << (c.previous ? c.previous : "none");
    }
}

TEST_F(CalendarModels, OnlyReminderTimesStillAheadAreOffered) {
    const qint64 now = platform::Clock::nowMs();
    struct Case {
        qint64 aheadSeconds;
        QStringList types;
    };
    const QStringList all{"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO", "HALF_HOUR_AGO", "ONE_HOUR_AGO"};
    // A choice is offered only if its own time is strictly ahead. With 7 minutes to go, five
    // minutes before is still 2 minutes away but ten minutes before is 3 minutes gone. At 300
    // seconds the five-minute reminder falls exactly on now and is dropped, and at 0 even
    // PUBLISHED is.
    const Case cases[] = {{7 * 60, {"PUBLISHED", "FIVE_MINUTES_AGO"}}, {300, {"PUBLISHED"}}, {7200, all}, {-60, {}}, {0, {}}};
    for (const Case& c : cases) {
        OVRINFinancialCalendarListModelzqv release;
        // The model holds the time as a double. Millisecond times of this size are far below 2^53,
        // so the conversion loses nothing and the boundary cases stay exact.
        release.eventTime = double(now + c.aheadSeconds * 1000);
        EXPECT_EQ(typesOf(release.ovrin_pickerDataModels()), c.types) << c.aheadSeconds;
    }
    OVRINFinancialCalendarListModelzqv release;
    release.eventTime = double(now + 7200 * 1000);
    const auto choices = release.ovrin_pickerDataModels();
    EXPECT_EQ(choices.at(0).title, "At release");
    EXPECT_EQ(choices.at(2).title, "10 minutes before");
    // The offset is in minutes, matching the title of the same choice.
    EXPECT_EQ(choices.at(2).timeOffset, 10);
}

TEST_F(CalendarModels, TheFilterSectionsLeadWithTheirCatchAllAndJoinTheChosenCodesInListOrder) {
    auto data = platform::modelFromJson<OVRINFinancialCalendarFilterDataModelzqv>(QJsonDocument::fromJson(R"({
        "countryCategoryDTOList": [{"countryCategoryCode": "US", "countryCategoryName": "United States"},
                                   {"countryCategoryCode": "JP", "countryCategoryName": "Japan"},
                                   {"countryCategoryCode": "EU", "countryCategoryName": "Euro Area"}],
        "levelCategoryDTOList": []})").object());
    ASSERT_EQ(data.u_sectionDatas.size(), 2);
    // A reference into the list held by data, so data has to outlive it and the list must not be
    // rebuilt while it is used. The items are reached through pointers, which is why they can be
    // selected through a const section.
    const auto& countries = data.u_sectionDatas.at(0);
    EXPECT_EQ(countries.sectionTitle, "Country");
    // Three countries from the JSON plus the catch-all in front, so the JSON's entries start at
    // index 1 and JP sits at 2.
    ASSERT_EQ(countries.datas.size(), 4);
    EXPECT_TRUE(countries.datas.at(0)->u_isAll);
    EXPECT_TRUE(countries.datas.at(0)->categoryCode.isNull());
    EXPECT_EQ(countries.datas.at(0)->categoryName, "All");
    EXPECT_EQ(countries.datas.at(2)->categoryCode, "JP");
    EXPECT_EQ(data.u_sectionDatas.at(1).datas.size(), 1) << "an empty level list keeps only its catch-all";
    // A fresh filter has nothing selected, not even the catch-all.
    for (const auto& item : countries.datas)
        EXPECT_FALSE(item->u_selected);

    // Selected from the last to the first on purpose: joining in order of selection would give
    // "EU,US".
    countries.datas.at(3)->u_selected = true;
    countries.datas.at(1)->u_selected = true;
    countries.datas.at(0)->u_selected = true;
    EXPECT_EQ(countries.selectedCodes(), "US,EU") << "list order, the catch-all adds nothing";

    // The snapshot has to be independent of the items, since the next lines change them before it
    // is put back.
    const QList<QList<bool>> kept = data.selection();
    // One flag is cleared and one is set in the other section, so restoring has to work in both
    // directions and across sections.
    countries.datas.at(1)->u_selected = false;
    data.u_sectionDatas.at(1).datas.at(0)->u_selected = true;
    data.restoreSelection(kept);
    EXPECT_EQ(countries.selectedCodes(), "US,EU");
    EXPECT_FALSE(data.u_sectionDatas.at(1).datas.at(0)->u_selected);

    // The item model takes its code and name from the level keys as well as from the country keys,
    // so both sections can share one type.
    const auto levels = platform::modelFromJson<OVRINFinancialCalendarFilterModelzqv>(
        QJsonDocument::fromJson(R"({"levelCategoryCode": "3", "levelCategoryName": "High"})").object());
    EXPECT_EQ(levels.categoryCode, "3");
    EXPECT_EQ(levels.categoryName, "High");
}

TEST_F(CalendarModels, TheDetailKeepsTheHistoryInOrderAndChartsOnlyReleasesWithAnActualFigure) {
    const auto detail = platform::modelFromJson<OVRINFinancialCalendarDetailModelzqv>(QJsonDocument::fromJson(R"({
        "eventTitle": "CPI", "calendarEconomicRecordList": [
            {"id": "R1", "actualOriginal": "3%", "actualNum": "3"}, 7, "text",
            {"id": "R2", "forecastOriginal": "2%"},
            {"id": "R3", "actualOriginal": "null", "actualNum": "1"},
            {"id": "R4", "actualOriginal": "2.5%"},
            {"id": "R5", "actualOriginal": "-0.4%", "actualNum": " -0.4"}]})").object());
    // Seven elements come in; the number 7 and the string "text" are dropped, which leaves five.
    ASSERT_EQ(detail.u_calendarEconomicRecordList.size(), 5) << "elements that are no object are skipped";
    // The skipped elements leave no gap: R2 is the fourth element of the JSON but follows R1
    // directly.
    EXPECT_EQ(detail.u_calendarEconomicRecordList.at(1)->id, "R2");
    // Only releases with a figure are charted: no point at 0 for "null" or a missing number.
    ASSERT_EQ(detail.u_reverse_calendarEconomicRecordList.size(), 2);
    // The chart's list runs backwards through the history. R2 has no actual figure, R3 has the
    // text "null" despite its number, and R4 has no number, so R5 and R1 remain. The space in
    // front of R5's number does no harm.
    EXPECT_EQ(detail.u_reverse_calendarEconomicRecordList.at(0)->id, "R5");
    EXPECT_EQ(detail.u_reverse_calendarEconomicRecordList.at(1)->id, "R1");
    EXPECT_TRUE(detail.u_showChart());

    struct Case {
        const char* json;
        bool chart;
        int charted;
    };
    // Showing the chart and having charted releases are separate questions. Two releases with only
    // forecasts show the chart with no entry in the reversed list, while "NSNull", "" and "null"
    // all count as no figure and hide it.
    const Case cases[] = {
        {R"({"calendarEconomicRecordList": [{"previousOriginal": "NSNull", "actualOriginal": "", "forecastOriginal": "null"}]})", false, 0},
        {R"({"calendarEconomicRecordList": [{"forecastOriginal": "2%"}, {"forecastOriginal": "1%"}]})", true, 0},
        {R"({"eventTitle": "none"})", false, 0},
        {R"({"calendarEconomicRecordList": []})", false, 0},
    };
    for (const Case& c : cases) {
        const auto other = platform::modelFromJson<OVRINFinancialCalendarDetailModelzqv>(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(other.u_showChart(), c.chart) << c.json;
        EXPECT_EQ(other.u_reverse_calendarEconomicRecordList.size(), c.charted) << c.json;
    }
}

TEST_F(CalendarModels, TheListSendsTheFilterCodesOnlyWhenThereAreSome) {
    // The end of the range comes before its start. Both are strings, so swapping them would still
    // compile; the checks of "to" and "from" below pin the order. A null and an empty code list
    // are both left out.
    QVariantMap params = OVRINFinancialCalendarNetServicezqv::listParams("2", "1", QString(), QStringLiteral(""), 1, 100000);
    EXPECT_FALSE(params.contains("countryCategoryCodeList"));
    EXPECT_FALSE(params.contains("levelCategoryCodeList"));
    EXPECT_EQ(params.value("to").toString(), "2");
    EXPECT_EQ(params.value("from").toString(), "1");
    params = OVRINFinancialCalendarNetServicezqv::listParams("2", "1", "US,JP", "3", 2, 20);
    EXPECT_EQ(params.value("countryCategoryCodeList").toString(), "US,JP");
    EXPECT_EQ(params.value("levelCategoryCodeList").toString(), "3");
    EXPECT_EQ(params.value("pageNo").toLongLong(), 2);
}

TEST_F(CalendarModels, AnEnabledReminderAheadBecomesANotificationThatOpensTheEventAndACancelTakesItBack) {
    LocalNotifier::shared().clear();
    OVRINFinancialCalendarListModelzqv release;
    // The & and = are there to break a link that is put together without escaping: the id would be
    // cut at "41" and "x" would become a query item.
    release.id = QStringLiteral("41&x=1");
    release.calendarEconomicId = QStringLiteral("3");
    release.eventTitle = QStringLiteral("CPI YoY");
    release.currency = QStringLiteral("USD");
    release.eventTime = double(platform::Clock::nowMs() + 3600 * 1000);
    release.remindStatus = QStringLiteral("ENABLE");
    release.remindType = QStringLiteral("HALF_HOUR_AGO");
    ASSERT_TRUE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(release));
    ASSERT_EQ(LocalNotifier::shared().requests().size(), 1);
    // A copy, because the later syncs change the notifier's list.
    const LocalNotifier::Request request = LocalNotifier::shared().requests().first();
    // The release is 60 minutes ahead and the reminder is due 30 minutes before it, so the delay
    // is 30 minutes in milliseconds.
    EXPECT_EQ(request.delayMs, 30 * 60 * 1000);
    EXPECT_EQ(request.title, "USD CPI YoY");
    const QUrl link(request.userInfo.value("aps").toMap().value("link").toString());
    EXPECT_EQ(link.path(), "/app/calendar/detail");
    // The percent-escapes must be undone before the text is read as JSON again.
    const QString json = QUrlQuery(link).queryItemValue("jsonParam", QUrl::FullyDecoded);
    const auto back = platform::modelFromJsonText<OVRINFinancialCalendarListModelzqv>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "41&x=1") << "the id travels whole, not as another query item";

    release.remindStatus = QStringLiteral("DISABLE");
    // The result is false when no reminder is left waiting, and the one set earlier is taken back
    // by the same call.
    EXPECT_FALSE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(release));
    EXPECT_TRUE(LocalNotifier::shared().requests().isEmpty());
    release.remindStatus = QStringLiteral("ENABLE");
    // The release is still 10 minutes ahead, but half an hour before it was 20 minutes ago.
    release.eventTime = double(platform::Clock::nowMs() + 10 * 60 * 1000);
    EXPECT_FALSE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(release)) << "its send time has passed";
    // The LL matters: 30 days are 2592000000 ms, more than a 32-bit int can hold (2147483647). The
    // delay, half an hour less, is still above that limit.
    release.eventTime = double(platform::Clock::nowMs() + 30LL * 24 * 3600 * 1000);
    EXPECT_FALSE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(release))
        << "beyond the device timer's reach it would fire early";
    EXPECT_TRUE(LocalNotifier::shared().requests().isEmpty());
}

// A reminder is kept by the device: after a relaunch it waits again and fires at its time;
// signing out takes back every reminder, so none fires for the next user.
TEST_F(CalendarModels, AReminderOutlivesARelaunchAndSigningOutTakesItBack) {
    LocalNotifier& notifier = LocalNotifier::shared();
    notifier.clear();
    notifier.setAuthorizationStatus(NotificationAuthorization::Authorized);
    // Install and sign-in come before the first reminder, because the end of the test signs this
    // user out and expects the reminders to go.
    OVRINFinancialCalendarRemindNotifierzqv::ovrin_install();
    OVRINUserManagerzqv::sharedManager().onUpdateToken(QStringLiteral("calendar-test-token"));
    // The second argument is the time until the reminder, not until the release. The added 30
    // minutes cancel out HALF_HOUR_AGO: with 600 the release is 1800600 ms ahead and its reminder
    // 600 ms.
    const auto release = [](const char* id, qint64 sendInMs) {
        OVRINFinancialCalendarListModelzqv event;
        event.id = QLatin1String(id);
        event.calendarEconomicId = QStringLiteral("3");
        event.eventTitle = QStringLiteral("CPI YoY");
        event.currency = QStringLiteral("USD");
        event.eventTime = double(platform::Clock::nowMs() + 30 * 60 * 1000 + sendInMs);
        event.remindStatus = QStringLiteral("ENABLE");
        event.remindType = QStringLiteral("HALF_HOUR_AGO");
        return event;
    };
    const OVRINFinancialCalendarListModelzqv soon = release("71", 600);
    ASSERT_TRUE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(soon));

    // A relaunch: the app's memory is gone, what the device keeps stays.
    const QString kept = QStringLiteral("platform.pendingNotifications");
    // Read before the notifier is cleared and written back afterwards, so the simulated relaunch
    // does not depend on what clear() leaves in the defaults.
    const QVariantList stored = platform::UserDefaults::standard().list(kept);
    ASSERT_EQ(stored.size(), 1);
    notifier.clear();
    EXPECT_TRUE(notifier.pendingIdentifiers().isEmpty());
    // Beside the real entry goes a copy with an identifier of its own and a time one second in the
    // past, as if it had come due while the app was closed.
    QVariantList withPast = stored;
    QVariantMap past = stored.first().toMap();
    past.insert(QStringLiteral("identifier"), QStringLiteral("calendar.remind.70"));
    past.insert(QStringLiteral("fireAt"), platform::Clock::nowMs() - 1000);
    withPast.append(past);
    platform::UserDefaults::standard().set(kept, withPast);
    notifier.restorePending();
    EXPECT_EQ(notifier.pendingIdentifiers(), QStringList{OVRINFinancialCalendarRemindNotifierzqv::identifierWithModel(soon)})
        << "one whose time passed meanwhile is not shown late";
    // The reminder is due after 600 ms; the 10 seconds are only the longest wait.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !notifier.presented().isEmpty(); }, 10000));
    EXPECT_EQ(notifier.presented().last().title, "USD CPI YoY");
    // A reminder that has been shown no longer waits, so it cannot fire a second time.
    EXPECT_TRUE(notifier.pendingIdentifiers().isEmpty());

    // Signed out: nothing waits, now or after the next launch.
    ASSERT_TRUE(OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(release("72", 3600 * 1000)));
    // This one is an hour away, so it cannot fire during the test: if it goes, signing out removed
    // it.
    ASSERT_EQ(notifier.pendingIdentifiers().size(), 1);
    OVRINUserManagerzqv::sharedManager().logout();
    EXPECT_TRUE(notifier.pendingIdentifiers().isEmpty());
    // Emptying the memory alone would not do: the stored entry would bring the reminder back at
    // the next launch, which restorePending() below plays through.
    EXPECT_TRUE(platform::UserDefaults::standard().list(kept).isEmpty());
    notifier.restorePending();
    EXPECT_TRUE(notifier.pendingIdentifiers().isEmpty());
    notifier.clear();
}
