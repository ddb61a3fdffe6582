#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// An announced broadcast of a column the user can subscribe to (a preview). `id` is the
// record a tap opens. Shared by the list and its rows (a subscription flips the flag of
// the object shown).
struct OVRINLivingBroadcastModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    qint64 columnId = 0;
    QString title;
    QString coverImage;
    QString liveTime;
    qint64 pageviews = 0;
    qint64 subscribeNumber = 0;
    QString status;
    bool subscribeFlag = false;

    OVRIN_MODEL(OVRINLivingBroadcastModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(columnId), OVRIN_FIELD(title),
                OVRIN_FIELD(coverImage), OVRIN_FIELD(liveTime), OVRIN_FIELD(pageviews), OVRIN_FIELD(subscribeNumber),
                OVRIN_FIELD(status), OVRIN_FIELD(subscribeFlag))
};

using OVRINLivingBroadcastModelPtr = std::shared_ptr<OVRINLivingBroadcastModelzqv>;
