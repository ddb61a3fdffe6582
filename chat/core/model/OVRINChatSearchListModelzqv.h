#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One user found by "/chat/searchUser".
struct OVRINChatSearchListModelzqv : OVRINBaseModelzqv {
    qint64 userId = 0;
    qint64 imUserId = 0;
    QString mobile;
    QString nickname;
    QString profilePhoto;
    QString remarkName; // the user's remark for that person
    qint64 type = 0;    // a state code the member pickers turn into a tick-mark state

    // What pickers show: the nickname, followed by the remark in brackets when there is one.
    QString pickerName() const {
        return remarkName.isEmpty() ? nickname : QStringLiteral("%1(%2)").arg(nickname, remarkName);
    }

    OVRIN_MODEL(OVRINChatSearchListModelzqv, OVRIN_FIELD(userId), OVRIN_FIELD(imUserId), OVRIN_FIELD(mobile),
                OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(remarkName), OVRIN_FIELD(type))
};
