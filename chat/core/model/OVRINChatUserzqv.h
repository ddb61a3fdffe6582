#pragma once

#include <QString>

// The older contact record: plain fields, not mapped from JSON; nothing fills it.
struct OVRINChatUserzqv {
    QString eId;
    QString eName;
    QString photoId;
    QString nName;
    QString phone;
    QString mobile;
    QString email;
    QString jobTitle;
    QString oId;
    QString oName;
    QString account;
    bool valid = false;
};
