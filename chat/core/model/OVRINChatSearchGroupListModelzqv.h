/*
 * A plain record whose four fields are mapped from JSON through the OVRIN_MODEL list, so a new
 * field must be added there too.
 */
#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One group found by "/chat/group/search".
struct OVRINChatSearchGroupListModelzqv : OVRINBaseModelzqv {
    qint64 groupId = 0;
    QString groupName;
    QString groupProfilePhoto;
    QString nickname;

    OVRIN_MODEL(OVRINChatSearchGroupListModelzqv, OVRIN_FIELD(groupId), OVRIN_FIELD(groupName),
                OVRIN_FIELD(groupProfilePhoto), OVRIN_FIELD(nickname))
};
