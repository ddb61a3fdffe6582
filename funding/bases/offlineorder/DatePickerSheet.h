#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QDateTime>
#include <functional>
#include <optional>

class OVRINDatePickerViewzqv;

// The deposit forms' date picker as a bottom sheet: the wheels (Gregorian calendar) and a
// confirm button. Each time the wheels come to rest, and again on confirm, the picked date
// and its text in the mode's pattern go to the callback.
class DatePickerSheet : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    enum class Kind { YearMonth, DateAndTime };
    struct Options {
        Kind kind = Kind::DateAndTime;
        QDateTime preselected;
        std::optional<QDateTime> earliest;
        std::optional<QDateTime> latest;
    };
    using Picked = std::function<void(const QDateTime& date, const QString& text)>;

    // Ends any editing first, then shows the sheet over the page.
    static DatePickerSheet* showOn(platform::ViewController* page, const Options& options, Picked picked);
    // "yyyy-MM" or "yyyy-MM-dd HH:mm".
    static QString textOf(Kind kind, const QDateTime& date);

    DatePickerSheet(const Options& options, Picked picked);
    OVRINDatePickerViewzqv* picker() const { return m_picker; }
    // Reports the wheels' date.
    void report();

private:
    Kind m_kind;
    Picked m_picked;
    OVRINDatePickerViewzqv* m_picker = nullptr;
};
