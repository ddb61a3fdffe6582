#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The room credentials the server issues: the user to enter the room as and the room
// token for that user. The token is a credential: kept in memory, handed to the engine
// wrapper, never logged or stored.
struct OVRINChatZegoTokenModel : OVRINBaseModelzqv {
    QString userId;
    QString userName;
    QString zegoToken;

    OVRIN_MODEL(OVRINChatZegoTokenModel, OVRIN_FIELD(userId), OVRIN_FIELD(userName), OVRIN_FIELD(zegoToken))
};
