// The calendar of days and the rating row: which days a scope shows and where, taps and
// swipes, folding to the selected day's week, and how many icons a score lights.

#include "platform/ui/view/CalendarView.h"
#include "platform/ui/view/StarRatingView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Calendar {
    CalendarView view;
    QList<QPair<QDate, CalendarView::MonthPosition>> chosen;
    int pageChanges = 0;
    Calendar() {
        view.resize(350, 300);
        view.didSelectDate = [this](const QDate& date, CalendarView::MonthPosition position) {
            chosen.append({date, position});
        };
        view.currentPageDidChange = [this] { ++pageChanges; };
        view.show();
    }
    void press(QEvent::Type type, const QPointF& at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    }
    void drag(const QPointF& from, const QPointF& to) {
        press(QEvent::MouseButtonPress, from);
        press(QEvent::MouseButtonRelease, to);
    }
    void tap(const QPointF& at) { drag(at, at); }
};

} // namespace

TEST(CalendarView, AScopeShowsItsWeeksFromTheFirstWeekdayAndOnlyTheMonthsOwnDays) {
    struct Case {
        QDate page;
        Qt::DayOfWeek first;
        CalendarView::Scope scope;
        QDate firstShown;
        qsizetype shown;
        double height;
    };
    const Case cases[] = {
        // Thursday 18 Dec 2025: its week from Sunday 14 or from Monday 15.
        {QDate(2025, 12, 18), Qt::Sunday, CalendarView::Scope::Week, QDate(2025, 12, 14), 7, 28 + 44},
        {QDate(2025, 12, 18), Qt::Monday, CalendarView::Scope::Week, QDate(2025, 12, 15), 7, 28 + 44},
        // February 2026 starts on a Sunday: four rows from Sunday, five from Monday.
        {QDate(2026, 2, 10), Qt::Sunday, CalendarView::Scope::Month, QDate(2026, 2, 1), 28, 28 + 4 * 44},
        {QDate(2026, 2, 10), Qt::Monday, CalendarView::Scope::Month, QDate(2026, 2, 1), 28, 28 + 5 * 44},
        // August 2026 starts on a Saturday and takes six rows from Sunday.
        {QDate(2026, 8, 31), Qt::Sunday, CalendarView::Scope::Month, QDate(2026, 8, 1), 31, 28 + 6 * 44},
    };
    for (const Case& c : cases) {
        Calendar cal;
        cal.view.setFirstWeekday(c.first);
        cal.view.setScope(c.scope);
        cal.view.setCurrentPage(c.page);
        const QList<QDate> shown = cal.view.visibleDates();
        SCOPED_TRACE(c.page.toString(Qt::ISODate).toStdString());
        ASSERT_EQ(shown.size(), c.shown);
        EXPECT_EQ(shown.first(), c.firstShown);
        EXPECT_DOUBLE_EQ(cal.view.heightForScope(c.scope), c.height);
        for (const QDate& day : shown)
            EXPECT_EQ(cal.view.dateAt(cal.view.rectForDate(day).center()), day);
        EXPECT_FALSE(cal.view.dateAt(QPointF(10, 5)).isValid()) << "the weekday row is no day";
    }
}

TEST(CalendarView, ATapSelectsTheDayAndASwipePagesWithoutSelecting) {
    Calendar cal;
    cal.view.setScope(CalendarView::Scope::Week);
    cal.view.selectDate(QDate(2025, 12, 18));
    cal.pageChanges = 0;
    const QDate friday(2025, 12, 19);
    cal.tap(cal.view.rectForDate(friday).center());
    ASSERT_EQ(cal.chosen.size(), 1);
    EXPECT_EQ(cal.chosen.first().first, friday);
    EXPECT_EQ(cal.view.selectedDate(), friday);

    const QPointF middle = cal.view.rectForDate(friday).center();
    cal.drag(middle, middle - QPointF(120, 4));
    EXPECT_EQ(cal.view.currentPage(), QDate(2025, 12, 21)) << "a swipe to the left shows the next week";
    cal.drag(middle, middle + QPointF(120, 0));
    cal.drag(middle, middle + QPointF(120, 0));
    EXPECT_EQ(cal.view.currentPage(), QDate(2025, 12, 7));
    EXPECT_EQ(cal.pageChanges, 3);
    EXPECT_EQ(cal.chosen.size(), 1) << "swipes select nothing";
    EXPECT_EQ(cal.view.selectedDate(), friday);
}

TEST(CalendarView, FoldingToAWeekKeepsTheSelectedDaysWeekAndTellsTheNewHeightFirst) {
    Calendar cal;
    cal.view.setScope(CalendarView::Scope::Month);
    cal.view.selectDate(QDate(2026, 2, 25));
    QList<QRect> told;
    cal.view.boundingRectWillChange = [&](const QRect& bounds) {
        told.append(bounds);
        EXPECT_EQ(cal.view.scope(), CalendarView::Scope::Month) << "told before the change";
    };
    cal.view.setScope(CalendarView::Scope::Week);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().height(), 28 + 44);
    EXPECT_EQ(cal.view.currentPage(), QDate(2026, 2, 22));
    EXPECT_EQ(cal.view.monthPositionOf(QDate(2026, 3, 1)), CalendarView::MonthPosition::Next);
    EXPECT_EQ(cal.view.monthPositionOf(QDate(2026, 1, 31)), CalendarView::MonthPosition::Previous);
}

TEST(StarRatingView, TheScoreLightsItsShareOfTheIconsAndStaysWithinTheRow) {
    StarRatingView stars;
    stars.setNumberOfStars(3);
    const QPair<double, double> cases[] = {{0, 0}, {1.0 / 3, 1}, {0.5, 1.5}, {1, 3}, {2.5, 3}, {-1, 0}};
    for (const auto& [score, lit] : cases) {
        stars.setScore(score);
        EXPECT_DOUBLE_EQ(stars.litStars(), lit) << score;
    }
}
