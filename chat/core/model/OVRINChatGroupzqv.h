#pragma once

#include "chat/core/model/OVRINChatUserzqv.h"

#include <QList>
#include <QString>

// The older group record: plain fields, not mapped from JSON; nothing fills it.
struct OVRINChatGroupzqv {
    QString gName;
    QString gId;
    QString gType;
    qint32 master = 0;
    QList<OVRINChatUserzqv> userList;
    qint32 unReadCount = 0;
    qint32 valid = 0;
    qint32 busy = 0;
    qint32 isTop = 0;
    QString lastMsgString;
    qint64 lastMsgTime = 0;
    QString drafts;
    bool isDraft = false;
    QString photoId;
};
