// The financial calendar against the local back end: the day's events under the calendar,
// the filter by country and importance, the reminder of a coming event (set on the server
// and fired on the device), and the event's detail with its history and trend chart.

#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarAddWarningSheetViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailHeaderzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailLineViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailViewControllerzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarFilterHeaderzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarFilterSheetViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarHistoryCellzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarListCellzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarViewControllerzqv.h"
#include "platform/linechart/LineChartView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/CalendarView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/StarRatingView.h"
#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"
#include "tests/discover/DiscoverTestSupport.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "user/screens/login/OVRINLoginViewControllerzqv.h"
#include "config/OVRINThemeManagerzqv.h"

#include <QUrlQuery>

namespace {

using discovertest::DiscoverSuite;

// Drives the calendar page, its filter and reminder sheets and the event detail through a real
// window, and checks the result on three sides: the views, the requests the back end logged and
// the device's notifications. A test that opens the page signs in first and adds its releases
// before openCalendar, so that the first list already holds them. The helpers wait by polling and
// report a timeout without stopping the test, hence the ASSERT on what they return. Rows are found
// by event id and looked up again after a change.
class CalendarPage : public DiscoverSuite {
protected:
    void TearDown() override {
        // The fixture lets go of the page before the suite takes down the window and the session
        // it works with.
        page.reset();
        DiscoverSuite::TearDown();
    }
    // Pushes the calendar and waits for its first list.
    void openCalendar() {
        // The first wait only shows that the back end was asked for the list; the second holds the
        // test until the filter header has its data. Neither promises that a given event is in the
        // rows, which is what waitForEvent is for.
        page = push(std::make_shared<OVRINFinancialCalendarViewControllerzqv>());
        waitFor([this] { return !requestsTo("/calendar/economic/list").isEmpty(); });
        waitFor([this] { return page->filterHeader()->filterData() != nullptr; });
    }
    // Waits for the rows to hold the release of the id.
    OVRINFinancialCalendarListModelPtr waitForEvent(const QString& id) {
        // Stays null when the wait runs out. The object returned is the one the page holds, so
        // later changes to its reminder can be watched through it.
        OVRINFinancialCalendarListModelPtr found;
        waitFor([&] {
            for (const auto& event : page->events())
                if (event->id == id)
                    found = event;
            return found != nullptr;
        });
        return found;
    }
    // The reminder sheet of the release's row, opened by its bell; null when either is missing.
    OVRINFinancialCalendarAddWarningSheetViewzqv* openReminderSheet(const QString& id) {
        OVRINFinancialCalendarListCellzqv* row = rowOf(id);
        EXPECT_TRUE(row);
        OVRINFinancialCalendarAddWarningSheetViewzqv* sheet = nullptr;
        // EXPECT does not leave the function, so a missing row has to return here before it is
        // used.
        if (!row)
            return sheet;
        row->ovrin_actualAction();
        // The condition assigns the sheet as it polls, so the pointer is set as soon as one is on
        // screen and stays null after a timeout.
        waitFor([&] { return (sheet = shown<OVRINFinancialCalendarAddWarningSheetViewzqv>()) != nullptr; });
        return sheet;
    }
    // Gives null when no event has the id or the cell is of another class. The row index equals
    // the event's index, as the page has a single section 0 for its events.
    OVRINFinancialCalendarListCellzqv* rowOf(const QString& id) {
        const auto events = page->events();
        for (int i = 0; i < events.size(); ++i) {
            if (events.at(i)->id != id)
                continue;
            // The row is brought to the middle without animation and the window settles before the
            // cell is asked for, so that the cell belongs to a row on screen.
            page->tableView()->scrollToRow({0, i}, platform::TableView::ScrollPosition::Middle, false);
            settle();
            return qobject_cast<OVRINFinancialCalendarListCellzqv*>(page->tableView()->cellForRow({0, i}));
        }
        return nullptr;
    }
    // Looks through the whole window and passes over hidden views, so a closed sheet that is still
    // a child of the window is not mistaken for an open one.
    template <class T>
    T* shown() const {
        for (T* view : window->findChildren<T*>())
            if (platform::WidgetFinder::isShown(view))
                return view;
        return nullptr;
    }
    OVRINFinancialCalendarFilterSheetViewzqv* openFilterSheet() {
        tap(page->filterHeader()->filterButton());
        OVRINFinancialCalendarFilterSheetViewzqv* sheet = nullptr;
        waitFor([&] { return (sheet = shown<OVRINFinancialCalendarFilterSheetViewzqv>()) != nullptr; });
        return sheet;
    }
    // The chip of the code (none: the catch-all chip) in the section.
    static int chipIndex(OVRINFinancialCalendarFilterSheetViewzqv* sheet, int section, const QString& code) {
        // The index counts within the section's data, 0 for countries and 1 for importance. A null
        // code finds the catch-all chip because Qt treats a null and an empty string as equal. A
        // code that is not there gives -1.
        const auto& items = sheet->model()->u_sectionDatas.at(section).datas;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->categoryCode == code)
                return i;
        return -1;
    }
    // The log is emptied in SetUp, so this counts the current test's list requests; comparing two
    // counts shows whether an action asked again.
    qsizetype listRequests() { return requestsTo("/calendar/economic/list").size(); }
    // Now, five minutes or more before the day ends (in its last minutes the test waits for
    // the next day): the calendar lists one day's events, and the tests put theirs around now.
    qint64 nowWithinTheDay() {
        const auto minutesLeft = [] {
            return QDateTime::currentDateTime().msecsTo(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0))) / 60000;
        };
        // Whole minutes are compared: at 23:55:30 there are 4 left, so the test waits until
        // midnight has passed. Six minutes of patience are enough, as the wait starts with less
        // than five to go.
        if (minutesLeft() < 5)
            EXPECT_TRUE(testing_support::spinUntil([&] { return minutesLeft() >= 5; }, 6 * 60000));
        // The clock is read after the wait, since a time taken before it would belong to the day
        // that just ended.
        return nowMs();
    }
    // The moment `offsetMs` from `now` on now's day: offsets of one side of now shrink
    // together where the largest of them (`largestMs`) would leave the day, so that the
    // events keep their order around now.
    static qint64 sameDay(qint64 now, qint64 offsetMs, qint64 largestMs) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(now).date();
        // Going back, half of the time since midnight may be used; going forward, all the time up
        // to two minutes before the next midnight. The margin keeps events off the edge of the day
        // that the list asks for.
        const qint64 room = offsetMs < 0 ? (now - QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch()) / 2
                                         : QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch() - 120000 - now;
        // With now at 23:30 the room is 28 minutes, so offsets of 30, 50 and 70 minutes with 70 as
        // the largest become 12, 20 and 28: 23:42, 23:50 and 23:58. At 00:20 an offset of -20
        // minutes has 10 minutes of room and lands on 00:10. Callers must pass the same largest
        // value for events that belong together, or their order may change.
        return largestMs <= room ? now + offsetMs : now + offsetMs * room / largestMs;
    }

    // Empty until openCalendar; tests that build a sheet or a detail page directly leave it so.
    std::shared_ptr<OVRINFinancialCalendarViewControllerzqv> page;
};

} // namespace

// One release on each side of now gives the page both kinds of row: a past one with its figures
// and no bell, and a coming one with the bell.
TEST_F(CalendarPage, TodaysEventsShowUnderTheWeekWithTheTimeNowBelowTheLastReleasedOne) {
    signIn();
    const qint64 now = nowWithinTheDay();
    const QJsonObject released = addRelease("US_UNEMP", sameDay(now, -20 * 60000, 20 * 60000), "3.1", "3.0", "3.4");
    const QJsonObject coming = addRelease("JP_CPI", sameDay(now, 40 * 60000, 40 * 60000), "2.0", "2.2");
    openCalendar();
    const auto past = waitForEvent(released.value("id").toString());
    const auto ahead = waitForEvent(coming.value("id").toString());
    ASSERT_TRUE(past && ahead);

    // The first request is the one made on opening, before any day or filter is chosen. Its range
    // runs from local midnight to 23:59:59 in milliseconds, sent as text, and without a filter the
    // country key is left out altogether.
    const QJsonObject request = paramsOf(firstRequestTo("/calendar/economic/list"));
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    EXPECT_EQ(request.value("from").toString(), QString::number(today.toMSecsSinceEpoch()));
    EXPECT_EQ(request.value("to").toString(), QString::number(QDateTime(QDate::currentDate(), QTime(23, 59, 59)).toMSecsSinceEpoch()));
    EXPECT_FALSE(request.contains("countryCategoryCodeList"));
    EXPECT_EQ(request.value("pageSize").toString(), "100000");

    EXPECT_EQ(page->calendar()->scope(), platform::CalendarView::Scope::Week);
    EXPECT_TRUE(page->todayButton()->isHidden());
    EXPECT_TRUE(page->filterHeader()->timeLabel()->text().endsWith("/Today"));

    OVRINFinancialCalendarListCellzqv* pastRow = rowOf(past->id);
    ASSERT_TRUE(pastRow);
    EXPECT_EQ(pastRow->actualView()->titleLabel()->text(), "3.4%");
    // The actual 3.4 lies above both the forecast 3.1 and the previous 3.0, so the colour of a
    // rise is expected whichever of the two it is measured against.
    EXPECT_EQ(pastRow->actualView()->titleLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    EXPECT_EQ(pastRow->forecastView()->titleLabel()->text(), "3.1%");
    EXPECT_DOUBLE_EQ(pastRow->starView()->litStars(), 3.0) << "unemployment is of high importance";
    EXPECT_TRUE(pastRow->bellImageName().isEmpty());
    OVRINFinancialCalendarListCellzqv* aheadRow = rowOf(ahead->id);
    ASSERT_TRUE(aheadRow);
    EXPECT_EQ(aheadRow->bellImageName(), "ovrin_image_calendar_alert") << "no reminder yet";
    EXPECT_EQ(aheadRow->previousView()->titleLabel()->text(), "2.2%");

    // The band with the time now stands under the last event released before now.
    const auto events = page->events();
    // The loop keeps the last marked index, and -1 means that no event carries the band.
    int marked = -1;
    for (int i = 0; i < events.size(); ++i)
        if (events.at(i)->u_showTimeSeperate)
            marked = i;
    ASSERT_GE(marked, 0);
    EXPECT_LT(events.at(marked)->u_eventTime(), QDateTime::currentDateTime());
    // There is an event after the marked one because the coming release is in the list; without it
    // this index would run past the end.
    EXPECT_GT(events.at(marked + 1)->u_eventTime(), QDateTime::currentDateTime());
    render("calendar-today.png");

    // Unfolding shows the month; another day drops the today suffix and shows the button back.
    tap(page->dropButton());
    EXPECT_EQ(page->calendar()->scope(), platform::CalendarView::Scope::Month);
    EXPECT_TRUE(page->dropButton()->isSelected());
    // Choosing yesterday must change the header and the button at once, while the new request is
    // waited for below. It is recognised by its start, yesterday's local midnight.
    page->setSelectDate(QDateTime::currentDateTime().addDays(-1));
    settle();
    EXPECT_FALSE(page->todayButton()->isHidden());
    EXPECT_FALSE(page->filterHeader()->timeLabel()->text().endsWith("/Today"));
    waitFor([this] { return paramsOf(lastRequestTo("/calendar/economic/list")).value("from").toString()
                            == QString::number(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toMSecsSinceEpoch()); });
    tap(page->todayButton());
    EXPECT_TRUE(page->todayButton()->isHidden());
    EXPECT_EQ(page->calendar()->selectedDate(), QDate::currentDate());
}

// The three releases differ in country or importance, so each part of the filter has something to
// remove or keep. They share one largest offset, which keeps them in order late in the day.
TEST_F(CalendarPage, TheFilterByCountryAndImportanceNarrowsTheListAndCancellingKeepsTheFilterInForce) {
    signIn();
    const qint64 now = nowWithinTheDay();
    const qint64 last = 70 * 60000;
    const QJsonObject japan = addRelease("JP_CPI", sameDay(now, 30 * 60000, last), "2.1");
    const QJsonObject states = addRelease("US_NFP", sameDay(now, 50 * 60000, last), "180");
    const QJsonObject japanLow = addRelease("JP_BONDS", sameDay(now, last, last), "300");
    openCalendar();
    waitForEvent(states.value("id").toString());

    OVRINFinancialCalendarFilterSheetViewzqv* sheet = openFilterSheet();
    ASSERT_TRUE(sheet);
    // Chips: two countries in list order whatever the tap order, one level.
    sheet->selectItem({0, chipIndex(sheet, 0, "JP")});
    // Japan is tapped before the United States, yet the request must read US,JP: the codes follow
    // the order of the chips and not of the taps.
    sheet->selectItem({0, chipIndex(sheet, 0, "US")});
    sheet->selectItem({1, chipIndex(sheet, 1, "2")});
    render("calendar-filter-sheet.png");
    tap(sheet->sureButton());
    // The page has already sent an unfiltered request, so the wait looks for the filter key in the
    // latest one instead of for just any request.
    waitFor([this] { return paramsOf(lastRequestTo("/calendar/economic/list")).contains("countryCategoryCodeList"); });
    const QJsonObject request = paramsOf(lastRequestTo("/calendar/economic/list"));
    EXPECT_EQ(request.value("countryCategoryCodeList").toString(), "US,JP");
    EXPECT_EQ(request.value("levelCategoryCodeList").toString(), "2");
    EXPECT_TRUE(page->filterHeader()->filterButton()->isSelected());
    // The request is logged before the page has shown its answer, so the rows are polled
    // separately. Both conditions are needed: an empty list would satisfy the absence of the
    // payroll release alone.
    waitFor([&] {
        QStringList ids;
        for (const auto& event : page->events())
            ids.append(event->id);
        return ids.contains(japan.value("id").toString()) && !ids.contains(states.value("id").toString());
    });
    // The back end may list events besides those added here, so each remaining row is held to both
    // parts of the filter.
    for (const auto& event : page->events()) {
        EXPECT_TRUE(event->countryCode == "US" || event->countryCode == "JP") << event->eventTitle.toStdString();
        EXPECT_EQ(event->level, 2) << event->eventTitle.toStdString();
    }
    render("calendar-filtered.png");

    // Cancelling after changes puts back the filter in force and asks for nothing.
    const qsizetype asked = listRequests();
    sheet = openFilterSheet();
    sheet->selectItem({0, chipIndex(sheet, 0, QString())});
    sheet->selectItem({1, chipIndex(sheet, 1, "1")});
    tap(sheet->cancelButton());
    settle();
    EXPECT_EQ(listRequests(), asked);
    // A sheet opened anew must start from the filter in force, not from the chips touched before
    // the cancel.
    sheet = openFilterSheet();
    EXPECT_EQ(sheet->model()->u_sectionDatas.at(0).selectedCodes(), "US,JP");
    EXPECT_EQ(sheet->model()->u_sectionDatas.at(1).selectedCodes(), "2");

    // The catch-all chip clears the countries; reset then clears everything.
    sheet->selectItem({0, chipIndex(sheet, 0, QString())});
    EXPECT_EQ(sheet->model()->u_sectionDatas.at(0).selectedCodes(), "");
    EXPECT_TRUE(sheet->model()->u_sectionDatas.at(0).datas.first()->u_selected);
    // Reset takes effect by itself: the request without filter keys follows with no tap on the
    // confirm button.
    tap(sheet->resetButton());
    waitFor([this] { return !paramsOf(lastRequestTo("/calendar/economic/list")).contains("levelCategoryCodeList"); });
    EXPECT_FALSE(paramsOf(lastRequestTo("/calendar/economic/list")).contains("countryCategoryCodeList"));
    EXPECT_FALSE(page->filterHeader()->filterButton()->isSelected());
    // The rows have to follow too, so the wait ends with an event of the unfiltered list.
    waitForEvent(japanLow.value("id").toString());
}

// Follows one reminder from the sheet to the server, back to the event and its row, and on to the
// device's notification.
TEST_F(CalendarPage, AReminderSetOnTheServerLightsTheBellAndFiresOnTheDevice) {
    signIn();
    // The release is a real 15 seconds away, since this test waits for the notification to come at
    // its time. The delay has to cover opening the page and saving the reminder.
    const QJsonObject coming = addRelease("US_NFP", nowMs() + 15000, "185", "160");
    openCalendar();
    const auto event = waitForEvent(coming.value("id").toString());
    ASSERT_TRUE(event);
    OVRINFinancialCalendarAddWarningSheetViewzqv* sheet = openReminderSheet(event->id);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isModify());
    // With 15 seconds to go, a reminder ten minutes before would already be past, so publication
    // is the one choice left.
    ASSERT_EQ(sheet->dataModels().size(), 1) << "only the release itself is far enough ahead";
    EXPECT_EQ(sheet->dataModels().first().type, "PUBLISHED");
    EXPECT_TRUE(sheet->sendTimeLabel()->text().startsWith("You will be reminded at "));
    render("calendar-reminder-sheet.png");
    tap(sheet->bottomButton());

    // The flag on the event changes after the save, so it is what to wait for before asking the
    // server. The user is new, which is why exactly one reminder is expected there.
    waitFor([&] { return event->u_remindStatus(); });
    const QJsonArray reminders = sandbox().control("GET", "calendar/reminders?userId=" + userId()).toArray();
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders.first().toObject().value("remindType").toString(), "PUBLISHED");
    // The row is looked up again, as the cell seen before the save may have been replaced when the
    // table redrew.
    OVRINFinancialCalendarListCellzqv* row = rowOf(event->id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bellImageName(), "ovrin_image_calendar_alerted") << "the row was redrawn";

    // The reminder comes as the device's notification at the release.
    waitFor([] { return !LocalNotifier::shared().presented().isEmpty(); }, 30000);
    ASSERT_FALSE(LocalNotifier::shared().presented().isEmpty());
    const LocalNotifier::Request fired = LocalNotifier::shared().presented().last();
    EXPECT_EQ(fired.title, "USD Non-Farm Payrolls");
    // The notification carries a link to the event's detail, the same route that the test of the
    // event route opens.
    EXPECT_TRUE(fired.userInfo.value("aps").toMap().value("link").toString().startsWith("ovrin://qvx/app/calendar/detail?jsonParam="));
}

// A reminder set before the user signs out and in again: the sign-out takes it off the
// device, the sign-in brings it back as the server holds it, and it fires at its time.
TEST_F(CalendarPage, AReminderSetBeforeASignOutAndASignInFiresAtItsTime) {
    // The app's own follower of the sign-in, for this test only.
    OVRINFinancialCalendarRemindNotifierzqv::ovrin_install();
    // A shared pointer calls its deleter even for a null pointer, so this one serves as a scope
    // guard. It removes the observer also when an ASSERT returns early; otherwise the observer
    // would go on reacting to the sign-ins of later tests.
    const std::shared_ptr<void> uninstall(nullptr, [](void*) {
        platform::NotificationCenter::defaultCenter().removeObserver(&LocalNotifier::shared(), kUserTokenChangeNotification);
    });
    signIn();
    // Kept for after the sign-out, when the session no longer supplies the id needed for a new
    // token and for the reminder query.
    const QString user = userId();
    const QJsonObject coming = addRelease("US_NFP", nowMs() + 15000, "185", "160");
    openCalendar();
    const auto event = waitForEvent(coming.value("id").toString());
    ASSERT_TRUE(event);
    OVRINFinancialCalendarAddWarningSheetViewzqv* sheet = openReminderSheet(event->id);
    ASSERT_TRUE(sheet);
    tap(sheet->bottomButton());
    waitFor([&] { return event->u_remindStatus(); });
    // The identifier is derived from the event, which lets the test follow this one notification
    // through removal and return.
    const QString identifier = OVRINFinancialCalendarRemindNotifierzqv::identifierWithModel(*event);
    ASSERT_TRUE(LocalNotifier::shared().pendingIdentifiers().contains(identifier));

    session().logout();
    // Checked without waiting: the notification has to be gone by the time logout returns.
    EXPECT_FALSE(LocalNotifier::shared().pendingIdentifiers().contains(identifier)) << "none waits for the next user";
    // A new token for the same user takes the place of the sign-in screens; handing it to the
    // session is what sets off the restoring of reminders.
    const QString token = sandbox().control("POST", "api/session", {{"userId", user}}).toObject().value("token").toString();
    ASSERT_FALSE(token.isEmpty());
    session().onUpdateToken(token);
    // Here polling is needed, as the reminders come back from the server after the token is set.
    waitFor([&] { return LocalNotifier::shared().pendingIdentifiers().contains(identifier); });
    const QJsonArray reminders = sandbox().control("GET", "calendar/reminders?userId=" + user).toArray();
    ASSERT_EQ(reminders.size(), 1);
    // Signing out removed the device's copy only, so the server must still hold the reminder as
    // enabled.
    EXPECT_EQ(reminders.first().toObject().value("remindStatus").toString(), "ENABLE");

    waitFor([] { return !LocalNotifier::shared().presented().isEmpty(); }, 30000);
    ASSERT_FALSE(LocalNotifier::shared().presented().isEmpty());
    EXPECT_EQ(LocalNotifier::shared().presented().last().title, "USD Non-Farm Payrolls");
}

// A reminder changed and then cancelled from the bell's sheet, each kept on the server and on
// the event: the sheet opens on the stored choice in modify mode, saves the picked time,
// and cancels with the type shown; cancelled, the bell opens the sheet in add mode again on
// the last stored choice.
TEST_F(CalendarPage, AReminderIsChangedAndCancelledFromItsSheet) {
    signIn();
    const qint64 now = nowWithinTheDay();
    const QJsonObject coming = addRelease("US_NFP", sameDay(now, 3 * 3600000, 3 * 3600000), "185", "160");
    openCalendar();
    const auto event = waitForEvent(coming.value("id").toString());
    ASSERT_TRUE(event);
    const auto openSheet = [&] { return openReminderSheet(event->id); };
    // Searches by type because the choices offered depend on how far off the event is, so an index
    // cannot be written down in advance. It gives -1 for a type that is not offered.
    const auto rowOfType = [](OVRINFinancialCalendarAddWarningSheetViewzqv* sheet, const char* type) {
        for (int i = 0; i < sheet->dataModels().size(); ++i)
            if (sheet->dataModels().at(i).type == QLatin1String(type))
                return i;
        return -1;
    };
    // Anything but exactly one reminder gives an empty object. A change that added a second record
    // instead of updating the first would therefore fail the checks on the fields.
    const auto stored = [&] {
        const QJsonArray reminders = sandbox().control("GET", "calendar/reminders?userId=" + userId()).toArray();
        return reminders.size() == 1 ? reminders.first().toObject() : QJsonObject();
    };
    // Without this wait the next openSheet could pick up the sheet that is still closing, since it
    // takes the first one shown.
    const auto waitClosed = [&] { waitFor([&] { return shown<OVRINFinancialCalendarAddWarningSheetViewzqv>() == nullptr; }); };

    // Added at publication.
    OVRINFinancialCalendarAddWarningSheetViewzqv* sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->isModify());
    tap(sheet->bottomButton());
    waitFor([&] { return event->u_remindStatus(); });
    waitClosed();

    // Changed to ten minutes before: saved on the server, the event and the row.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isModify());
    // The stored choice is preselected, found by its type in the sheet just opened.
    EXPECT_EQ(sheet->selectedRow(), rowOfType(sheet, "PUBLISHED"));
    const int ten = rowOfType(sheet, "TEN_MINUTES_AGO");
    ASSERT_GE(ten, 0);
    sheet->selectRow(ten);
    settle();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    // Ten minutes are 600 seconds: for an event at 15:00 the sheet has to name 14:50, in the same
    // format as here.
    const QString tenBefore = formatter.format(event->u_eventTime().addSecs(-600));
    EXPECT_TRUE(sheet->sendTimeLabel()->text().contains(tenBefore)) << sheet->sendTimeLabel()->text().toStdString();
    render("calendar-reminder-change.png");
    tap(sheet->modifyButton());
    // The wait is on the type, because the reminder was already on before the change and its
    // status would pass at once.
    waitFor([&] { return event->remindType == QLatin1String("TEN_MINUTES_AGO"); });
    EXPECT_EQ(stored().value("remindType").toString(), "TEN_MINUTES_AGO");
    EXPECT_EQ(stored().value("remindStatus").toString(), "ENABLE");
    EXPECT_TRUE(event->u_remindStatus());
    waitClosed();

    // Opened again it shows the stored choice; cancelled, the server and the bell say so.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isModify());
    // The index from the previous sheet is reused, which holds as long as both sheets offer the
    // same choices.
    EXPECT_EQ(sheet->selectedRow(), ten);
    tap(sheet->cancelButton());
    waitFor([&] { return !event->u_remindStatus(); });
    // Cancelling keeps the record and its type and only turns the status to DISABLE. That is what
    // lets the sheet open on the same choice below.
    EXPECT_EQ(stored().value("remindStatus").toString(), "DISABLE");
    EXPECT_EQ(stored().value("remindType").toString(), "TEN_MINUTES_AGO");
    waitClosed();
    OVRINFinancialCalendarListCellzqv* row = rowOf(event->id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->bellImageName(), "ovrin_image_calendar_alert") << "the bell is off again";
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    // The mode follows the status while the selected row follows the stored type, so a cancelled
    // reminder opens in add mode with ten minutes still chosen.
    EXPECT_FALSE(sheet->isModify());
    EXPECT_EQ(sheet->selectedRow(), ten);
    sheet->doDismissAlertAndSheetView();
    settle();
}

// Builds the event and its sheets directly instead of going through a row, because the bell is not
// offered on a released event.
TEST_F(CalendarPage, ASheetForAnEventAlreadyPastOffersNoReminderAndSendsNothing) {
    signIn();
    auto event = std::make_shared<OVRINFinancialCalendarListModelzqv>();
    event->id = addRelease("US_UNEMP", nowMs() - 60000, "3.0").value("id").toString();
    event->eventTime = double(nowMs() - 60000);
    // The event starts with an enabled reminder so that a cancel that went through would leave a
    // trace in the final status check.
    event->remindStatus = "ENABLE";
    event->remindType = "PUBLISHED";
    for (bool modify : {false, true}) {
        auto* sheet = OVRINFinancialCalendarAddWarningSheetViewzqv::viewWithModel(event, modify);
        sheet->showSheetViewStyleOnParentController(nav->topViewController());
        settle();
        EXPECT_TRUE(sheet->dataModels().isEmpty());
        EXPECT_EQ(sheet->selectedRow(), -1);
        // Which buttons exist depends on the mode, so the ones that are null are skipped.
        for (platform::Button* button : {sheet->bottomButton(), sheet->cancelButton(), sheet->modifyButton()})
            if (button) {
                EXPECT_FALSE(button->isEnabled());
                // The handlers are called directly, past the disabled button, to show that they
                // refuse by themselves when there is no choice to send.
                sheet->ovrin_addRemind();
                sheet->ovrin_cancelRemind();
            }
        sheet->doDismissAlertAndSheetView();
        settle();
    }
    EXPECT_TRUE(requestsTo("/calendar/addRemind").isEmpty());
    EXPECT_EQ(event->remindStatus, "ENABLE");
}

// One release without an actual figure sits among published ones: the history must list it, and
// the chart must leave it out.
TEST_F(CalendarPage, TheDetailShowsTheFiguresTheHistoryAndATrendWithoutPointsForReleasesWithoutAnActual) {
    signIn();
    const qint64 now = nowWithinTheDay();
    // Today's release, published, and just before it one that never was (the history's
    // releases of the indicator are this test's and the back end's own, months apart).
    const qint64 todayTime = sameDay(now, -30 * 60000, 30 * 60000);
    // One minute earlier than the published release, so it has to come second in a history that
    // starts with the newest.
    const QJsonObject silent = addRelease("US_CPI", todayTime - 60000, "3.2");
    const QJsonObject today = addRelease("US_CPI", todayTime, "3.1", "", "3.3");
    openCalendar();
    const auto event = waitForEvent(today.value("id").toString());
    ASSERT_TRUE(event);
    OVRINFinancialCalendarListCellzqv* row = rowOf(event->id);
    ASSERT_TRUE(row);
    // The same action that opens the reminder sheet on a coming event leads to the detail page on
    // a released one.
    row->ovrin_actualAction();
    std::shared_ptr<OVRINFinancialCalendarDetailViewControllerzqv> detail;
    // The cast gives null while another page is on top. The header is waited for as well, as the
    // checks below read its views.
    waitFor([&] {
        detail = std::dynamic_pointer_cast<OVRINFinancialCalendarDetailViewControllerzqv>(nav->viewControllers().last());
        return detail && detail->header();
    });
    ASSERT_TRUE(detail && detail->model());
    const auto params = paramsOf(lastRequestTo("/calendar/economic/detail"));
    EXPECT_EQ(params.value("id").toString(), event->id);
    EXPECT_EQ(params.value("calendarEconomicId").toString(), event->calendarEconomicId);

    OVRINFinancialCalendarDetailHeaderzqv* header = detail->header();
    EXPECT_EQ(header->titleLabel()->text(), "CPI YoY");
    EXPECT_EQ(header->actualView()->titleLabel()->text(), "3.3%");
    EXPECT_TRUE(header->contentLabel() && !header->contentLabel()->text().isEmpty());
    ASSERT_TRUE(header->lineView());

    const auto& history = detail->model()->u_calendarEconomicRecordList;
    // Twelve are the two added here and ten of the back end's own. Leaving out the silent one
    // gives the eleven points expected in the chart.
    ASSERT_EQ(history.size(), 12);
    EXPECT_EQ(history.first()->id, event->id) << "newest first";
    EXPECT_EQ(history.at(1)->id, silent.value("id").toString());
    // The missing figure is null in the model, and it is the cell that turns it into the two
    // dashes checked below.
    EXPECT_TRUE(history.at(1)->u_actual().isNull());
    EXPECT_EQ(detail->tableView()->numberOfRows(0), 12);
    auto* silentRow = qobject_cast<OVRINFinancialCalendarHistoryCellzqv*>(detail->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(silentRow);
    EXPECT_EQ(silentRow->actualLabel()->text(), "--");

    // One point per release with an actual figure, oldest at the left.
    platform::LineChartView* chart = header->lineView()->chartView();
    const auto& charted = detail->model()->u_reverse_calendarEconomicRecordList;
    EXPECT_EQ(charted.size(), 11);
    EXPECT_EQ(chart->series.itemCount, 11);
    EXPECT_EQ(chart->xLabels.size(), 11);
    for (const auto& record : charted)
        EXPECT_NE(record->id, silent.value("id").toString());
    EXPECT_EQ(charted.last()->id, event->id);
    // Points run from oldest to newest, so index 10, the last of eleven, is today's release with
    // 3.3.
    EXPECT_DOUBLE_EQ(chart->series.value(10), 3.3);
    EXPECT_TRUE(chart->yLabelTexts().first().endsWith("%"));
    EXPECT_GT(header->lineView()->scrollView()->contentOffset().x(), 0) << "opened at the newest point";
    render("calendar-detail.png");

    // A tap on a point shows its figures; scrolling takes them away.
    const QPointF point = chart->pointPosition(10);
    // The tap handler gets the position and the index directly, so the test does not depend on
    // hitting the point with a pointer.
    header->lineView()->keyPointTapped(point, 10);
    ASSERT_TRUE(header->lineView()->popupView());
    EXPECT_EQ(header->lineView()->popupView()->actualView()->valueLabel()->text(), "3.3%");
    render("calendar-detail-point.png");
    // The chart was opened away from offset 0, as checked above, so this really moves it; setting
    // the offset it already had would not be a scroll.
    header->lineView()->scrollView()->setContentOffset(QPointF(0, 0));
    settle();
    EXPECT_FALSE(header->lineView()->popupView());
}

// Opens the detail by its link, without the calendar page: first signed out, then with unusable
// parameters, then properly. It ends with the share link of a page that is never pushed.
TEST_F(CalendarPage, TheEventRouteAsksForSignInAndTheShareLinkCarriesTheIdsEncoded) {
    const QJsonObject release = addRelease("US_CPI", nowMs() - 3600000, "3.1", "", "3.2");
    OVRINFinancialCalendarListModelzqv event;
    event.id = release.value("id").toString();
    event.calendarEconomicId = release.value("calendarEconomicId").toString();
    event.eventTitle = "CPI YoY";
    event.eventTime = release.value("eventTime").toDouble();
    // The event travels as JSON inside one query value, so it has to be percent-encoded for its
    // quotes and separators to survive the URL.
    const QString link = "ovrin://qvx/app/calendar/detail?jsonParam="
                         + QString::fromLatin1(QUrl::toPercentEncoding(platform::modelToJsonText(event)));
    // The route counts as opened even when signed out: it succeeds by showing the sign-in page,
    // and no detail is requested.
    ASSERT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
    settle();
    EXPECT_TRUE(qobject_cast<OVRINLoginViewControllerzqv*>(nav->topViewController())) << "signed out: the sign-in page";
    EXPECT_TRUE(requestsTo("/calendar/economic/detail").isEmpty());
    // Back to the root, so that the count of one page below can only mean that the bad links
    // pushed nothing.
    nav->popToRootViewController(false);
    settle();

    signIn();
    OVRINRouterzqv::openURLString("ovrin://qvx/app/calendar/detail", nav->topViewController());
    // The parameter decodes to [1], valid JSON but an array and not an event object; the link
    // before it has no parameter at all.
    OVRINRouterzqv::openURLString("ovrin://qvx/app/calendar/detail?jsonParam=%5B1%5D", nav->topViewController());
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1) << "no event, no page";
    ASSERT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
    std::shared_ptr<OVRINFinancialCalendarDetailViewControllerzqv> detail;
    waitFor([&] {
        detail = std::dynamic_pointer_cast<OVRINFinancialCalendarDetailViewControllerzqv>(nav->viewControllers().last());
        return detail && detail->header();
    });
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    EXPECT_EQ(detail->shareTitle(), "CPI YoY");

    auto crafted = std::make_shared<OVRINFinancialCalendarListModelzqv>(event);
    // Left unencoded, the & would start a second locale parameter and the # would cut the value
    // short. Both must come back as part of the id.
    crafted->id = "7&locale=xx#top";
    crafted->eventTitle.clear();
    auto other = std::make_shared<OVRINFinancialCalendarDetailViewControllerzqv>();
    other->setListModel(crafted);
    const QUrl share(other->shareLink());
    // The parameters sit behind a question mark inside the fragment, where QUrl's own query does
    // not reach, so the text after that mark is parsed separately. For a fragment like /page?Id=7
    // this leaves Id=7.
    const QUrlQuery query(share.fragment().mid(share.fragment().indexOf('?') + 1));
    EXPECT_EQ(query.queryItemValue("Id", QUrl::FullyDecoded), "7&locale=xx#top");
    EXPECT_EQ(query.allQueryItemValues("locale").size(), 1);
    // The title was cleared above, so the page has to fall back to its general one.
    EXPECT_EQ(other->shareTitle(), "Financial calendar");
}
