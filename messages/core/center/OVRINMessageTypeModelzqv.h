#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One category row of the Messages page: items of "/front/message/type" and the
// announcement record of "/front/message/notice/info" (which the page codes "NOTICE").
struct OVRINMessageTypeModelzqv : OVRINBaseModelzqv {
    static inline const QString kCodeNotice = QStringLiteral("NOTICE");
    static inline const QString kCodeSystem = QStringLiteral("SYSTEM");
    static inline const QString kCodeQuotation = QStringLiteral("QUOTATION");
    static inline const QString kCodeBonus = QStringLiteral("BONUS");

    QString typeCode;
    QString typeDesc;
    QString icon;
    // For "QUOTATION" the JSON text of the newest price-alert message.
    QString latestMessageContent;
    qint64 unreadCount = 0;
    double time = 0; // ms since 1970; 0 or less: no message yet
    QString switchStatus;

    OVRIN_MODEL(OVRINMessageTypeModelzqv, OVRIN_FIELD(typeCode), OVRIN_FIELD(typeDesc), OVRIN_FIELD(icon),
                OVRIN_FIELD(latestMessageContent), OVRIN_FIELD(unreadCount), OVRIN_FIELD(time), OVRIN_FIELD(switchStatus))

    // Notifications of the category are off: any status but "ENABLE", none included.
    bool u_isMuted() const { return switchStatus != QLatin1String("ENABLE"); }
};
