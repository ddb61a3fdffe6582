#pragma once

#include <QString>

// One server switch: the app's number for it, the server's name and its last known state.
struct OVRINCommonSwitchResultModelzqv {
    OVRINCommonSwitchResultModelzqv() = default;
    explicit OVRINCommonSwitchResultModelzqv(quint64 type);

    quint64 type = 0;
    QString keyString;
    bool on = false;

    // The server name of `type` ("OPEN_QUICK_ORDER" for 101 ...); empty for an unknown type.
    void ovrin_setupKeyString();
    void reset() { on = false; }

    static QString keyForType(quint64 type);
};
