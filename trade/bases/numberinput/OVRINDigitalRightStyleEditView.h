#pragma once

// The general stepper with rounded-square buttons of 22 points and the number font: the
// lots stepper of the order forms.

#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"

class OVRINDigitalRightStyleEditView : public OVRINDigitalEditViewzqv {
    Q_OBJECT
public:
    explicit OVRINDigitalRightStyleEditView(QWidget* parent = nullptr);
};
