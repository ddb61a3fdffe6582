#pragma once

#include "platform/ui/view/Control.h"

#include <QDateTime>
#include <QList>

namespace platform {

class WheelPicker;

// A date on wheels in the Gregorian calendar: year, month and day, with hours and minutes
// or without, year and month only, or the time only. The date stays between the
// minimum and the maximum (1 January 1900 and 31 December 2100 by default): wheels show
// only the values that keep it there, and a day past the end of a month moves to the
// month's last day. When the user brings a wheel to rest on a new date, ValueChanged is
// sent; setting the date by code sends nothing.
class DatePicker : public Control {
    Q_OBJECT
public:
    enum class Mode { Date, DateAndTime, YearMonth, Time };

    explicit DatePicker(QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date, bool animated = false);
    QDateTime minimumDate() const { return m_min; }
    // An invalid date restores the default bound.
    void setMinimumDate(const QDateTime& date);
    QDateTime maximumDate() const { return m_max; }
    void setMaximumDate(const QDateTime& date);
    int minuteInterval() const { return m_minuteStep; }
    // 1 to 30, a divisor of 60.
    void setMinuteInterval(int minutes);
    // Words shown after the selected value of each wheel, in the order of the wheels
    // ("Year", "Month", ...); none by default.
    void setUnitLabels(const QStringList& labels);

    WheelPicker* wheels() const { return m_wheels; }
    QSize intrinsicContentSize() const override { return QSize(-1, 216); }

protected:
    void layoutSubviews() override;

private:
    enum class Field { Year, Month, Day, Hour, Minute };
    QList<Field> fields() const;
    QList<int> valuesOf(Field field) const;
    static QString title(Field field, int value);
    void rebuild(bool animated);
    void wheelMoved(int row, int column);
    QDateTime clamped(const QDateTime& date) const;

    WheelPicker* m_wheels;
    Mode m_mode = Mode::Date;
    QDateTime m_date;
    QDateTime m_min;
    QDateTime m_max;
    int m_minuteStep = 1;
    QStringList m_units;
    QList<QList<int>> m_values;  // the value of each row, per wheel
};

} // namespace platform
