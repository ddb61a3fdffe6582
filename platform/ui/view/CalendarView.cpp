#include "platform/ui/view/CalendarView.h"

#include "platform/core/Clock.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {
namespace {

constexpr double kCalendarSwipeDistance = 40;
constexpr double kCalendarTapSlop = 8;
constexpr double kCalendarDayDisc = 30;
// Where the dots stand by default, below the day's row (moved up into it by eventOffsetY).
constexpr double kCalendarDotBelowRow = 2;
constexpr double kCalendarDot = 5;

} // namespace

CalendarView::CalendarView(QWidget* parent) : View(parent) {
    m_selected = today();
    m_page = m_selected;
}

CalendarView::~CalendarView() = default;

void CalendarView::setAppearance(const Appearance& appearance) {
    m_appearance = appearance;
    update();
}

void CalendarView::setLocale(const QLocale& locale) {
    m_locale = locale;
    update();
}

void CalendarView::setFirstWeekday(Qt::DayOfWeek day) {
    m_firstWeekday = day;
    update();
}

QDate CalendarView::today() const { return Clock::now().toLocalTime().date(); }

QDate CalendarView::weekStart(const QDate& date) const {
    const int back = (date.dayOfWeek() - int(m_firstWeekday) + 7) % 7;
    return date.addDays(-back);
}

QDate CalendarView::currentPage() const { return m_scope == Scope::Week ? weekStart(m_page) : monthStart(m_page); }

void CalendarView::setCurrentPage(const QDate& date, bool) {
    if (!date.isValid())
        return;
    const QDate before = currentPage();
    m_page = date;
    update();
    if (currentPage() != before && currentPageDidChange)
        currentPageDidChange();
}

void CalendarView::selectDate(const QDate& date, bool scrollToDate) {
    if (!date.isValid())
        return;
    m_selected = date;
    if (scrollToDate)
        setCurrentPage(date);
    update();
}

CalendarView::MonthPosition CalendarView::monthPositionOf(const QDate& date) const {
    const QDate month = monthStart(m_page);
    if (date < month)
        return MonthPosition::Previous;
    if (date > month.addMonths(1).addDays(-1))
        return MonthPosition::Next;
    return MonthPosition::Current;
}

int CalendarView::rowsForScope(Scope scope) const {
    if (scope == Scope::Week)
        return 1;
    const QDate first = monthStart(m_page);
    const QDate start = weekStart(first);
    const QDate last = first.addMonths(1).addDays(-1);
    return int(start.daysTo(last) / 7 + 1);
}

double CalendarView::heightForScope(Scope scope) const { return kWeekdayHeight + rowsForScope(scope) * kRowHeight; }

QList<QDate> CalendarView::visibleDates() const {
    QList<QDate> dates;
    const QDate start = weekStart(m_scope == Scope::Week ? m_page : monthStart(m_page));
    const int days = rowsForScope(m_scope) * 7;
    for (int i = 0; i < days; ++i) {
        const QDate date = start.addDays(i);
        if (m_scope == Scope::Month && monthPositionOf(date) != MonthPosition::Current)
            continue;
        dates.append(date);
    }
    return dates;
}

QRectF CalendarView::rectForDate(const QDate& date) const {
    const QDate start = weekStart(m_scope == Scope::Week ? m_page : monthStart(m_page));
    const qint64 index = start.daysTo(date);
    if (index < 0 || index >= rowsForScope(m_scope) * 7)
        return {};
    const double column = width() / 7.0;
    return QRectF(column * double(index % 7), kWeekdayHeight + kRowHeight * double(index / 7), column, kRowHeight);
}

QDate CalendarView::dateAt(const QPointF& point) const {
    for (const QDate& date : visibleDates())
        if (rectForDate(date).contains(point))
            return date;
    return QDate();
}

void CalendarView::setScope(Scope scope, bool) {
    if (scope == m_scope)
        return;
    const Scope old = m_scope;
    if (boundingRectWillChange)
        boundingRectWillChange(QRect(0, 0, width(), int(std::lround(heightForScope(scope)))));
    // Folding keeps the week of the selected day when it is in the month shown.
    if (scope == Scope::Week && monthPositionOf(m_selected) == MonthPosition::Current)
        m_page = m_selected;
    m_scope = scope;
    update();
    emit scopeChanged(old, scope);
}

void CalendarView::handleScopeGesture(PanGestureRecognizer& pan) {
    const GestureRecognizer::State state = pan.state();
    if (state == GestureRecognizer::State::Began)
        m_scopeDragDone = false;
    if (m_scopeDragDone || (state != GestureRecognizer::State::Began && state != GestureRecognizer::State::Changed
                            && state != GestureRecognizer::State::Ended))
        return;
    const QPointF moved = pan.translation();
    const QPointF speed = pan.velocity();
    const double direction = std::abs(moved.y()) > 1 ? moved.y() : speed.y();
    if (direction < 0 && m_scope == Scope::Month) {
        m_scopeDragDone = true;
        setScope(Scope::Week, true);
    } else if (direction > 0 && m_scope == Scope::Week) {
        m_scopeDragDone = true;
        setScope(Scope::Month, true);
    }
}

void CalendarView::page(int direction) {
    setCurrentPage(m_scope == Scope::Week ? m_page.addDays(7 * direction) : monthStart(m_page).addMonths(direction), true);
}

void CalendarView::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    m_pressAt = event->position();
    event->accept();
}

void CalendarView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    m_pressed = false;
    const QPointF moved = event->position() - m_pressAt;
    event->accept();
    if (std::abs(moved.x()) >= kCalendarSwipeDistance && std::abs(moved.x()) > std::abs(moved.y())) {
        page(moved.x() < 0 ? 1 : -1);
        return;
    }
    if (std::hypot(moved.x(), moved.y()) > kCalendarTapSlop)
        return;
    const QDate date = dateAt(event->position());
    if (!date.isValid())
        return;
    const MonthPosition position = monthPositionOf(date);
    m_selected = date;
    update();
    if (didSelectDate)
        didSelectDate(date, position);
}

void CalendarView::drawContent(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double column = width() / 7.0;
    painter.setFont(m_appearance.weekdayFont);
    painter.setPen(m_appearance.weekdayTextColor);
    for (int i = 0; i < 7; ++i) {
        const int day = (int(m_firstWeekday) - 1 + i) % 7 + 1;
        painter.drawText(QRectF(column * i, 0, column, kWeekdayHeight), Qt::AlignCenter,
                         m_locale.standaloneDayName(day, QLocale::ShortFormat));
    }
    const QDate now = today();
    for (const QDate& date : visibleDates()) {
        const QRectF cell = rectForDate(date);
        const QPointF centre(cell.center().x(), cell.top() + kCalendarDayDisc / 2 + 2);
        const QRectF disc(centre.x() - kCalendarDayDisc / 2, centre.y() - kCalendarDayDisc / 2, kCalendarDayDisc,
                          kCalendarDayDisc);
        const bool selected = date == m_selected;
        const bool isToday = date == now;
        painter.setPen(Qt::NoPen);
        if (selected) {
            painter.setBrush(m_appearance.selectionColor);
            painter.drawEllipse(disc);
        } else if (isToday) {
            painter.setBrush(m_appearance.todayColor);
            painter.drawEllipse(disc);
        }
        painter.setFont(m_appearance.titleFont);
        painter.setPen(isToday ? m_appearance.titleTodayColor
                               : selected ? m_appearance.titleSelectionColor : m_appearance.titleDefaultColor);
        painter.drawText(disc, Qt::AlignCenter, QString::number(date.day()));
        const int events = numberOfEvents ? numberOfEvents(date) : 0;
        if (events <= 0)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(selected ? m_appearance.eventSelectionColor : m_appearance.eventDefaultColor);
        const int shown = std::min(events, 3);
        const double y = cell.bottom() + kCalendarDotBelowRow + m_appearance.eventOffsetY;
        const double firstX = centre.x() - (shown - 1) * (kCalendarDot + 2) / 2.0;
        for (int i = 0; i < shown; ++i)
            painter.drawEllipse(QPointF(firstX + i * (kCalendarDot + 2), y), kCalendarDot / 2, kCalendarDot / 2);
    }
}

} // namespace platform
