#pragma once

// One button of an alert: its caption, its kind (0 secondary, any other value primary)
// and the callback run after the alert has been dismissed.

#include <QString>
#include <functional>

struct OVRINAlertActionzqv {
    QString title;
    unsigned type = 0;
    std::function<void()> block;

    static OVRINAlertActionzqv actionWithTitle(const QString& title, unsigned type, std::function<void()> block = {}) {
        return OVRINAlertActionzqv{title, type, std::move(block)};
    }
};
