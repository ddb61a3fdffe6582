#pragma once

#include "trade/bases/numberinput/OVRINDigitalEditViewzqv.h"

// The price stepper of the alert form: the order stepper whose default value is the
// lowest level, so + and - never leave the field empty (a step that would end below the
// lowest level gives the lowest level), and which starts an edit of an empty field or of
// "0" with an empty field rather than a default.
class WarningPriceEditView : public OVRINDigitalEditViewzqv {
    Q_OBJECT
public:
    explicit WarningPriceEditView(QWidget* parent = nullptr);

    bool shouldBeginEditing(platform::TextField& field) override;
};
