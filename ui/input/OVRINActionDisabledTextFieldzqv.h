#pragma once

#include "platform/ui/view/TextField.h"

// A text field that offers no edit menu and takes no copy, cut, paste or select-all,
// so that only typing puts text in: the amount and price fields and the live-room chat
// inputs.
class OVRINActionDisabledTextFieldzqv : public platform::TextField {
    Q_OBJECT
public:
    explicit OVRINActionDisabledTextFieldzqv(QWidget* parent = nullptr);

    // No action of the edit menu is offered, whatever it is.
    virtual bool canPerformAction(const QString& action, QObject* sender) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
