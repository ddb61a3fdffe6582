#pragma once

// A coupon ("red package") of the user: what it is worth, how it pays out, its use
// condition, its expiry and where it stands. The coupon pages list it, and the position
// and closed-deal details carry the coupon bound to them (loss protection) in this form.
// Derived values are worked out on every read, so a status written after a claim shows
// at once.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QHash>
#include <QString>

struct OVRINCouponsModelzqv : OVRINBaseModelzqv {
    // Where a coupon stands, from its status text. Claimable: CanReceive and
    // LossProtectionCanReceive; usable: Init and ToUse.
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

    QString actionAddress;      // router link or web address the use action opens
    QString actionType;
    QString conditionDescribe;  // use conditions; line breaks may come as backslash-n
    QString expireDesc;         // shown instead of a date when expireTime is 0
    double expireTime = 0;      // ms since 1970; 0: no expiry instant
    double receiveTime = 0;     // ms; 0 or less: not claimed
    double useTime = 0;         // ms; 0 or less: not given
    QString name;
    QString redPackageType;
    QString rewardMoney;        // what the coupon is worth (USD)
    QString status;             // "INIT", "CAN_RECEIVE", "RECEIVED", ... as the server names it
    QString redPackageId;       // JSON "id"
    QString receiveType;        // "CASH_BONUS", "DEMO_ACCOUNT_BONUS", "CASH_BACK" or "COUPON"
    QString receiveMoney;       // what was paid out of it
    QString markType;
    QString applicableUserType; // "NEW_USER" for new users only

    OVRIN_MODEL(OVRINCouponsModelzqv, OVRIN_FIELD(actionAddress), OVRIN_FIELD(actionType),
                OVRIN_FIELD(conditionDescribe), OVRIN_FIELD(expireDesc), OVRIN_FIELD(expireTime),
                OVRIN_FIELD(receiveTime), OVRIN_FIELD(useTime), OVRIN_FIELD(name), OVRIN_FIELD(redPackageType),
                OVRIN_FIELD(rewardMoney), OVRIN_FIELD(status), OVRIN_FIELD_KEY(redPackageId, "id"),
                OVRIN_FIELD(receiveType), OVRIN_FIELD(receiveMoney), OVRIN_FIELD(markType),
                OVRIN_FIELD(applicableUserType))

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

    // The coupon's action works: it can be claimed or used.
    bool u_isEnabled() const;
    bool u_isClaimable() const;
    bool u_isUsable() const;
    bool u_isNewUser() const { return applicableUserType == QLatin1String("NEW_USER"); }
    // The action button's title by status; empty for an unknown status.
    QString u_titleForStatus() const;
    // The payout label by receiveType; empty for any other value.
    QString u_receiveTypeDesc() const;
};
