#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One item of the group-send history ("/chat/batchMsgRecord").
struct OVRINChatMulitiSendModelzqv : OVRINBaseModelzqv {
    qint64 batchSendRecordId = 0;
    qint64 receiveCount = 0;   // number of recipients
    QString receiveNames;      // the recipients' names as one text
    OVRINChatMessageDataModelzqv chatMessage;

    bool u_unfold = false;     // local: the row shows every recipient name

    OVRIN_MODEL(OVRINChatMulitiSendModelzqv, OVRIN_FIELD(batchSendRecordId), OVRIN_FIELD(receiveCount),
                OVRIN_FIELD(receiveNames), OVRIN_FIELD(chatMessage))
};
