#pragma once

#include "platform/ui/view/DatePicker.h"

// The date picker of the proof and beneficiary forms: dates are picked in the Gregorian
// calendar whatever the device's calendar setting (the platform's picker always is).
class OVRINDatePickerViewzqv : public platform::DatePicker {
    Q_OBJECT
public:
    explicit OVRINDatePickerViewzqv(QWidget* parent = nullptr) : platform::DatePicker(parent) {}
};
