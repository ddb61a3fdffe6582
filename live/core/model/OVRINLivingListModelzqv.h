#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonArray>
#include <QString>

// An item of the live-now list (and of the live banner). Its subscribeFlag is the number
// the server sends (0 or 1), not a boolean.
struct OVRINLivingListModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    QString title;
    QString coverImage;
    QString liveTime;
    qint64 pageviews = 0;
    QString status;
    qint64 subscribeFlag = 0;
    QString liveTeacherAvatar;
    QJsonArray categoryList;

    OVRIN_MODEL(OVRINLivingListModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(title), OVRIN_FIELD(coverImage),
                OVRIN_FIELD(liveTime), OVRIN_FIELD(pageviews), OVRIN_FIELD(status), OVRIN_FIELD(subscribeFlag),
                OVRIN_FIELD(liveTeacherAvatar), OVRIN_FIELD(categoryList))
};
