#include "trade/core/records/OVRINCouponsModelzqv.h"

#include "config/OVRINBundleExzqv.h"

bool OVRINCouponsModelzqv::u_isClaimable() const {
    const StatusType type = statusType();
    return type == StatusType::CanReceive || type == StatusType::LossProtectionCanReceive;
}

bool OVRINCouponsModelzqv::u_isUsable() const {
    const StatusType type = statusType();
    return type == StatusType::Init || type == StatusType::ToUse;
}

bool OVRINCouponsModelzqv::u_isEnabled() const { return u_isClaimable() || u_isUsable(); }

QString OVRINCouponsModelzqv::u_titleForStatus() const {
    const char* key = nullptr;
    switch (statusType()) {
    case StatusType::Init: key = "Coupons_Status_Init"; break;
    case StatusType::CanReceive:
    case StatusType::LossProtectionCanReceive: key = "Coupons_Status_Receive"; break;
    case StatusType::Received: key = "Coupons_Status_Received"; break;
    case StatusType::Timeout: key = "Coupons_Status_Timeout"; break;
    case StatusType::Incomplete: key = "Deposit_H5_Undone"; break;
    case StatusType::ToUse: key = "Vouchers_Use"; break;
    case StatusType::Used: key = "Used"; break;
    case StatusType::Unknown: break;
    }
    return key ? NSLocalizedString(QString::fromLatin1(key)) : QString();
}

QString OVRINCouponsModelzqv::u_receiveTypeDesc() const {
    if (receiveType == QLatin1String("CASH_BONUS") || receiveType == QLatin1String("DEMO_ACCOUNT_BONUS"))
        return NSLocalizedString(QStringLiteral("Ranking_Bonus"));
    if (receiveType == QLatin1String("CASH_BACK"))
        return NSLocalizedString(QStringLiteral("Bonus_CashBack"));
    if (receiveType == QLatin1String("COUPON"))
        return NSLocalizedString(QStringLiteral("Me_Coupons"));
    return QString();
}
