#pragma once

// A coupon ("red package") of the user: what it is worth, what was paid out of it and
// where it stands. The position and closed-deal details carry the coupon bound to them
// (loss protection) in this form.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QHash>
#include <QString>

struct OVRINCouponsModelzqv : OVRINBaseModelzqv {
    // Where a coupon stands, from its status text.
    enum class StatusType : qint64 {
        Unknown = 0,
        Init = 1,
        CanReceive = 2,
        Received = 3,
        Timeout = 4,
        Incomplete = 5,
        LossProtectionCanReceive = 6,
        ToUse = 7,
        Used = 8,
    };

    QString redPackageId;   // JSON "id"
    QString name;
    QString rewardMoney;    // what the coupon is worth
    QString receiveMoney;   // what was paid out of it
    QString status;         // "INIT", "CAN_RECEIVE", "RECEIVED", ... as the server names it

    OVRIN_MODEL(OVRINCouponsModelzqv, OVRIN_FIELD_KEY(redPackageId, "id"), OVRIN_FIELD(name),
                OVRIN_FIELD(rewardMoney), OVRIN_FIELD(receiveMoney), OVRIN_FIELD(status))

    StatusType statusType() const { return statusTypeOf(status); }
    static StatusType statusTypeOf(const QString& status) {
        static const QHash<QString, StatusType> types{
            {QStringLiteral("INIT"), StatusType::Init},
            {QStringLiteral("CAN_RECEIVE"), StatusType::CanReceive},
            {QStringLiteral("RECEIVED"), StatusType::Received},
            {QStringLiteral("TIMEOUT"), StatusType::Timeout},
            {QStringLiteral("INCOMPLETE"), StatusType::Incomplete},
            {QStringLiteral("LOSS_PROTECTION_CAN_RECEIVE"), StatusType::LossProtectionCanReceive},
            {QStringLiteral("TO_USE"), StatusType::ToUse},
            {QStringLiteral("USED"), StatusType::Used},
        };
        return types.value(status, StatusType::Unknown);
    }
};
