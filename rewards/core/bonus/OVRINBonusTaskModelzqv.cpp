#include "rewards/core/bonus/OVRINBonusTaskModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"

OVRINBonusTaskModelzqv::StatusType OVRINBonusTaskModelzqv::statusType() const {
    if (status == QLatin1String("INIT"))
        return StatusType::Open;
    if (status == QLatin1String("FINISH"))
        return StatusType::Finished;
    return StatusType::Unknown;
}

QString OVRINBonusTaskModelzqv::statusText() const {
    switch (statusType()) {
    case StatusType::Open:
    case StatusType::Claimable:
        return QStringLiteral("+$%1").arg(reward.isEmpty() ? QStringLiteral("0") : reward);
    case StatusType::Finished:
    case StatusType::Received:
        return NSLocalizedString(QStringLiteral("Coupons_Status_Received"));
    case StatusType::Unknown:
        break;
    }
    return QString();
}

QColor OVRINBonusTaskModelzqv::statusTextColor() const { return OVRINThemeManagerzqv::sharedManager().themeTextColor; }

QColor OVRINBonusTaskModelzqv::statusBackgroudColor() const {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const StatusType type = statusType();
    return type == StatusType::Finished || type == StatusType::Received ? theme.disableColor : theme.themeMainColor;
}
