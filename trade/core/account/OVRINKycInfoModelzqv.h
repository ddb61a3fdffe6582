#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The user's identity-check status as "/user/info/identity/status" answers it.
struct OVRINKycInfoModelzqv : OVRINBaseModelzqv {
    QString status;        // "APPROVED", "PENDING_REVIEW" or "REJECTED"
    QString bonus;
    QString rejectReason;

    OVRIN_MODEL(OVRINKycInfoModelzqv, OVRIN_FIELD(status), OVRIN_FIELD(bonus), OVRIN_FIELD(rejectReason))
};

using OVRINKycInfoModelPtr = std::shared_ptr<OVRINKycInfoModelzqv>;
