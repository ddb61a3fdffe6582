#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

// The body of a read receipt: the reader read the conversation's messages.
struct OVRINChatReadAckModelzqv : OVRINBaseModelzqv {
    qint64 chatId = 0;
    qint64 imUserIdTo = 0;
    qint64 userIdTo = 0;

    OVRIN_MODEL(OVRINChatReadAckModelzqv, OVRIN_FIELD(chatId), OVRIN_FIELD(imUserIdTo), OVRIN_FIELD(userIdTo))
};
