#pragma once

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <optional>

// The event data of a "GROUP_MEMBER_INVITED" message.
struct OVRINChatGroupInviteModelzqv : OVRINBaseModelzqv {
    std::optional<OVRINChatGroupMemberInfoModelzqv> inviter;
    QList<OVRINChatGroupMemberInfoModelzqv> inviteesInfoList;
    qint64 inviteesCount = 0; // everyone invited; may be more than the list holds

    OVRIN_MODEL(OVRINChatGroupInviteModelzqv, OVRIN_FIELD(inviter), OVRIN_FIELD(inviteesInfoList),
                OVRIN_FIELD(inviteesCount))
};
