/*
 * Keeps a date and a set of wheels in step, in both directions. Setters adjust m_date, m_min,
 * m_max or the minute step, then call rebuild(), which fills the wheels from the date. A wheel
 * coming to rest calls wheelMoved(), which reads the wheels back into a date, limits it and
 * rebuilds, since a new year or month can change what the other wheels offer. m_values links the
 * two directions by holding the number behind each row.
 */
#include "platform/ui/view/DatePicker.h"

#include "platform/ui/view/WheelPicker.h"

namespace platform {

namespace {

const QDateTime kDefaultMin(QDate(1900, 1, 1), QTime(0, 0));
const QDateTime kDefaultMax(QDate(2100, 12, 31), QTime(23, 59));

// Bounds lose their seconds as well as dates, so a date put together from the wheels, which have
// no seconds, can equal the stored one.
QDateTime wholeMinutes(const QDateTime& date) {
    return QDateTime(date.date(), QTime(date.time().hour(), date.time().minute()));
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : Control(parent), m_wheels(new WheelPicker(this)) {
    m_min = kDefaultMin;
    m_max = kDefaultMax;
    // clamped() reads both bounds, so they must be set before this.
    m_date = clamped(wholeMinutes(QDateTime::currentDateTime()));
    connect(m_wheels, &WheelPicker::rowSelected, this, &DatePicker::wheelMoved);
    rebuild(false);
}

// The order here is the column order, shared by the wheels, m_values and m_units; rebuild() and
// wheelMoved() both rely on it.
QList<DatePicker::Field> DatePicker::fields() const {
    switch (m_mode) {
    case Mode::Date: return {Field::Year, Field::Month, Field::Day};
    case Mode::DateAndTime: return {Field::Year, Field::Month, Field::Day, Field::Hour, Field::Minute};
    case Mode::YearMonth: return {Field::Year, Field::Month};
    case Mode::Time: return {Field::Hour, Field::Minute};
    }
    return {};
}

void DatePicker::setMode(Mode mode) {
    m_mode = mode;
    rebuild(false);
}

void DatePicker::setDate(const QDateTime& date, bool animated) {
    if (!date.isValid())
        return;
    m_date = clamped(wholeMinutes(date));
    rebuild(animated);
}

// A minimum past the maximum pulls the maximum up with it, so m_min <= m_max holds and clamped()
// has a range to work in. setMaximumDate() does the reverse.
void DatePicker::setMinimumDate(const QDateTime& date) {
    m_min = date.isValid() ? wholeMinutes(date) : kDefaultMin;
    if (m_max < m_min)
        m_max = m_min;
    m_date = clamped(m_date);
    rebuild(false);
}

void DatePicker::setMaximumDate(const QDateTime& date) {
    m_max = date.isValid() ? wholeMinutes(date) : kDefaultMax;
    if (m_min > m_max)
        m_min = m_max;
    m_date = clamped(m_date);
    rebuild(false);
}

void DatePicker::setMinuteInterval(int minutes) {
    // The range test comes first, so 60 % minutes never divides by zero. An interval of 7 or 60
    // falls back to 1.
    m_minuteStep = (minutes >= 1 && minutes <= 30 && 60 % minutes == 0) ? minutes : 1;
    m_date = clamped(m_date);
    rebuild(false);
}

void DatePicker::setUnitLabels(const QStringList& labels) {
    m_units = labels;
    for (int i = 0; i < m_wheels->numberOfColumns(); ++i)
        m_wheels->setColumnLabel(i, m_units.value(i));
}

// Rounds the minute down to the step, then applies the bounds: with a step of 15, 10:44 becomes
// 10:30. The bounds come last because rounding down can take a date below the minimum.
QDateTime DatePicker::clamped(const QDateTime& date) const {
    QDateTime d = date;
    const QTime t = d.time();
    d.setTime(QTime(t.hour(), t.minute() - t.minute() % m_minuteStep));
    if (d < m_min)
        d = m_min;
    if (d > m_max)
        d = m_max;
    return d;
}

// A bound narrows a wheel only while the larger units of m_date equal those of the bound. With a
// minimum of 15 March 2020, months start at 3 in 2020 and at 1 in 2021, and days start at 15 in
// March 2020 but at 1 in April. The result therefore depends on the current date and goes stale
// when it changes.
QList<int> DatePicker::valuesOf(Field field) const {
    const QDate day = m_date.date(), minDay = m_min.date(), maxDay = m_max.date();
    int lo = 0, hi = 0, step = 1;
    switch (field) {
    case Field::Year:
        lo = minDay.year();
        hi = maxDay.year();
        break;
    case Field::Month:
        lo = day.year() == minDay.year() ? minDay.month() : 1;
        hi = day.year() == maxDay.year() ? maxDay.month() : 12;
        break;
    case Field::Day: {
        const bool atMin = day.year() == minDay.year() && day.month() == minDay.month();
        const bool atMax = day.year() == maxDay.year() && day.month() == maxDay.month();
        lo = atMin ? minDay.day() : 1;
        hi = std::min(day.daysInMonth(), atMax ? maxDay.day() : 31);
        break;
    }
    case Field::Hour:
        lo = day == minDay ? m_min.time().hour() : 0;
        hi = day == maxDay ? m_max.time().hour() : 23;
        break;
    case Field::Minute: {
        const int hour = m_date.time().hour();
        const bool atMin = day == minDay && hour == m_min.time().hour();
        const bool atMax = day == maxDay && hour == m_max.time().hour();
        step = m_minuteStep;
        lo = atMin ? m_min.time().minute() : 0;
        // Moves the start up to a multiple of the step: 20 with a step of 15 gives 20 + (15 - 5) =
        // 30. The outer remainder leaves a start of 30 where it is.
        lo += (step - lo % step) % step;
        hi = atMax ? m_max.time().minute() : 59;
        break;
    }
    }
    QList<int> values;
    for (int v = lo; v <= hi; v += step)
        values.append(v);
    return values;
}

QString DatePicker::title(Field field, int value) {
    if (field == Field::Year)
        return QString::number(value);
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Refills each column and its entry in m_values together, so that a row number means the same
// value in both.
void DatePicker::rebuild(bool animated) {
    const QList<Field> list = fields();
    m_values.clear();
    m_wheels->setNumberOfColumns(int(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const QList<int> values = valuesOf(list[i]);
        QStringList titles;
        for (int v : values)
            titles.append(title(list[i], v));
        m_values.append(values);
        m_wheels->setRows(i, titles);
        m_wheels->setColumnLabel(i, m_units.value(i));
        int current = 0;
        switch (list[i]) {
        case Field::Year: current = m_date.date().year(); break;
        case Field::Month: current = m_date.date().month(); break;
        case Field::Day: current = m_date.date().day(); break;
        case Field::Hour: current = m_date.time().hour(); break;
        case Field::Minute: current = m_date.time().minute(); break;
        }
        // indexOf() gives -1 for a value the wheel does not list; the first row is selected then.
        m_wheels->selectRow(std::max(0, int(values.indexOf(current))), i, animated);
    }
}

// Reads all the wheels, whichever one moved. Fields without a wheel in this mode keep their value
// from m_date. Going from 31 January to February 2023 stores day 28, and going back to January
// leaves it at 28.
void DatePicker::wheelMoved(int, int) {
    const QList<Field> list = fields();
    int year = m_date.date().year(), month = m_date.date().month(), day = m_date.date().day();
    int hour = m_date.time().hour(), minute = m_date.time().minute();
    for (int i = 0; i < list.size(); ++i) {
        const int row = m_wheels->selectedRow(i);
        // A wheel with no usable row leaves its field as it was.
        if (row < 0 || row >= m_values.value(i).size())
            continue;
        const int value = m_values[i][row];
        switch (list[i]) {
        case Field::Year: year = value; break;
        case Field::Month: month = value; break;
        case Field::Day: day = value; break;
        case Field::Hour: hour = value; break;
        case Field::Minute: minute = value; break;
        }
    }
    // A day past the end of the month lands on its last day.
    day = std::min(day, QDate(year, month, 1).daysInMonth());
    // One wheel can carry the date out of range: with a minimum of 15 March 2020, turning 10
    // January 2021 back to 2020 gives 10 January 2020, which becomes 15 March.
    const QDateTime picked = clamped(QDateTime(QDate(year, month, day), QTime(hour, minute)));
    const bool changed = picked != m_date;
    m_date = picked;
    // Needed even when the date is unchanged, as the wheels may rest on values that were just
    // limited.
    rebuild(true);
    // Sent last, so actions see the new date and wheels that match it.
    if (changed)
        sendActions(ControlEvent::ValueChanged);
}

void DatePicker::layoutSubviews() {
    Control::layoutSubviews();
    m_wheels->setGeometry(rect());
}

} // namespace platform
