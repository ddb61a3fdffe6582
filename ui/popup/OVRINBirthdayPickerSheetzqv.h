#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QDate>
#include <functional>

class OVRINDatePickerViewzqv;
namespace platform {
class Button;
}

// The bottom sheet of the identity form's date of birth: year, month and day wheels between
// two dates. Every date the wheels come to rest on is reported at once (no confirm tap);
// Done reports the date shown once more, so that the date the sheet opened on is taken when
// the wheels were never turned, and closes the sheet.
class OVRINBirthdayPickerSheetzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINBirthdayPickerSheetzqv(const QDate& minimum, const QDate& maximum, const QDate& selected);

    double widthAdaptePercent() const override { return 1; }

    // Called with each picked date.
    std::function<void(const QDate& date)> resultBlock;

    OVRINDatePickerViewzqv* picker() const { return m_picker; }
    platform::Button* doneButton() const { return m_doneButton; }

private:
    OVRINDatePickerViewzqv* m_picker = nullptr;
    platform::Button* m_doneButton = nullptr;
};
