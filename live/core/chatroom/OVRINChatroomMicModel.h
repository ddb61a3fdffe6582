#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// What a microphone event means for the viewer. The numbers 1 to 5 are those of the
// matching microphone operation of the live service.
enum class MicEventKind : unsigned {
    None = 0,
    Accept = 1,   // the host accepted the application: go on the microphone
    Request = 2,  // an application was made
    Cancel = 3,   // an application was withdrawn
    End = 4,      // the host ended the co-host turn
    Reject = 5,   // the host rejected the application
    CloseMic = 6, // the host muted the co-host
    OpenMic = 7,  // the host unmuted the co-host
};

// One frame of the signed-in user's microphone queue: which application (mic record) it
// is about, who caused it, whom it is for, and the event word.
struct OVRINChatroomMicModel : OVRINBaseModelzqv {
    qint64 micRecordId = 0;
    qint64 fromUserId = 0;
    qint64 toUserId = 0;
    double timestamp = 0;
    QString status; // "REQUEST", "ACCEPT", "REJECT", "CANCEL", "OPEN_MIC", "CLOSE_MIC", "END"

    OVRIN_MODEL(OVRINChatroomMicModel, OVRIN_FIELD(micRecordId), OVRIN_FIELD(fromUserId), OVRIN_FIELD(toUserId),
                OVRIN_FIELD(timestamp), OVRIN_FIELD(status))

    // From the event word, matched exactly; None for any other word.
    MicEventKind u_status() const;
};
