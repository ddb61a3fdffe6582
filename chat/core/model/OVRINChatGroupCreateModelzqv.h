#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The event data of a "GROUP_CREATED" message.
struct OVRINChatGroupCreateModelzqv : OVRINBaseModelzqv {
    QString creatorNickname;
    QString groupName;

    OVRIN_MODEL(OVRINChatGroupCreateModelzqv, OVRIN_FIELD(creatorNickname), OVRIN_FIELD(groupName))
};
