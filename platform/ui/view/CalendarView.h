#pragma once

#include "platform/ui/view/View.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <functional>

namespace platform {

class PanGestureRecognizer;

// A calendar of days: a row of weekday names over one week (week scope) or the weeks of a
// month (month scope), one selectable day, event dots under days. A tap selects a day; a
// sideways swipe pages to the next or previous week or month; the scope is set in code or
// by a vertical drag handed over through handleScopeGesture(). In month scope the days of
// the neighbouring months are not drawn. The calendar reports its height of the scope
// before it changes (boundingRectWillChange), so its owner can resize it.
class CalendarView : public View {
    Q_OBJECT
public:
    enum class Scope { Week, Month };
    enum class MonthPosition { Previous, Current, Next };

    struct Appearance {
        QFont weekdayFont;
        QColor weekdayTextColor = Qt::gray;
        QFont titleFont;
        QColor titleDefaultColor = Qt::black;
        QColor titleSelectionColor = Qt::black;
        QColor titleTodayColor = Qt::blue;
        QColor todayColor = Qt::transparent;      // fill behind today's number
        QColor selectionColor = Qt::white;        // fill behind the selected day
        QColor eventDefaultColor = Qt::gray;
        QColor eventSelectionColor = Qt::blue;
        double eventOffsetY = 0;                  // moves the dots down (negative: up) from just below the row
    };

    explicit CalendarView(QWidget* parent = nullptr);
    ~CalendarView() override;

    Appearance& appearance() { return m_appearance; }
    void setAppearance(const Appearance& appearance);
    void setLocale(const QLocale& locale);
    void setFirstWeekday(Qt::DayOfWeek day);
    static constexpr double kWeekdayHeight = 28;
    static constexpr double kRowHeight = 44;

    // ---- days ------------------------------------------------------------------------
    QDate selectedDate() const { return m_selected; }
    // Selects the day; with scrollToDate the calendar pages to it. Reports nothing.
    void selectDate(const QDate& date, bool scrollToDate = true);
    QDate today() const;
    // The first day of the week or month shown.
    QDate currentPage() const;
    void setCurrentPage(const QDate& date, bool animated = false);
    // Where the day falls against the month shown.
    MonthPosition monthPositionOf(const QDate& date) const;
    // The days drawn now, in order, and where each one stands.
    QList<QDate> visibleDates() const;
    QRectF rectForDate(const QDate& date) const;
    QDate dateAt(const QPointF& point) const;

    // ---- scope -----------------------------------------------------------------------
    Scope scope() const { return m_scope; }
    void setScope(Scope scope, bool animated = false);
    // The height the scope takes: the weekday row and one row per week shown.
    double heightForScope(Scope scope) const;
    // A vertical pan of the owner: dragging up folds to a week, down unfolds the month.
    void handleScopeGesture(PanGestureRecognizer& pan);

    // ---- what the owner answers and is told -------------------------------------------
    std::function<int(const QDate& date)> numberOfEvents;
    std::function<void(const QDate& date, MonthPosition position)> didSelectDate;
    std::function<void()> currentPageDidChange;
    std::function<void(const QRect& bounds)> boundingRectWillChange;

signals:
    void scopeChanged(Scope oldScope, Scope newScope);

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QDate weekStart(const QDate& date) const;
    QDate monthStart(const QDate& date) const { return QDate(date.year(), date.month(), 1); }
    int rowsForScope(Scope scope) const;
    void page(int direction);

    Appearance m_appearance;
    QLocale m_locale{QLocale::English};
    Qt::DayOfWeek m_firstWeekday = Qt::Sunday;
    Scope m_scope = Scope::Month;
    QDate m_selected;
    QDate m_page;          // a day of the week or month shown
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_scopeDragDone = false;
};

} // namespace platform
