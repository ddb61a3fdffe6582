#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A group's settings with the signed-in user's membership ("/chat/group/setInfo").
struct OVRINChatGroupSetInfoModelzqv : OVRINBaseModelzqv {
    qint64 groupId = 0;
    QString groupName;
    QString groupProfilePhoto;
    QString introduce;
    bool autoGroupProfilePhoto = false; // the avatar is made of member photos
    qint64 totalCount = 0;
    qint64 adminCount = 0;
    qint64 adminLimitCount = 0;
    bool allBanned = false;
    qint64 groupUserId = 0;
    qint64 groupMemberRecordId = 0; // the user's own membership (key of "/chat/group/updateSetInfo")
    qint64 roleLevel = 0;           // 1 owner, 2 administrator, 3 member
    bool mute = false;
    bool onlyReceiveAdmin = false;
    bool stickyTop = false;

    OVRIN_MODEL(OVRINChatGroupSetInfoModelzqv, OVRIN_FIELD(groupId), OVRIN_FIELD(groupName),
                OVRIN_FIELD(groupProfilePhoto), OVRIN_FIELD(introduce), OVRIN_FIELD(autoGroupProfilePhoto),
                OVRIN_FIELD(totalCount), OVRIN_FIELD(adminCount), OVRIN_FIELD(adminLimitCount), OVRIN_FIELD(allBanned),
                OVRIN_FIELD(groupUserId), OVRIN_FIELD(groupMemberRecordId), OVRIN_FIELD(roleLevel), OVRIN_FIELD(mute),
                OVRIN_FIELD(onlyReceiveAdmin), OVRIN_FIELD(stickyTop))
};
