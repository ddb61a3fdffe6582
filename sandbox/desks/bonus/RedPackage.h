#pragma once

#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/StatusTexts.h"

#include <QString>

namespace sandbox {

// Where a red package stands (a welcome, invite or granted coupon of the rewards desk),
// stored and sent as "INCOMPLETE" (waits for the user's first deposit), "CAN_RECEIVE"
// (to claim), "RECEIVED" (paid into the bonus).
enum class RedPackageStatus { Incomplete, CanReceive, Received };
const StatusTexts<RedPackageStatus>& redPackageStatuses();

// A red package as the bonus table keeps it; times are ms since 1970.
struct RedPackage {
    qint64 id = 0;
    QString name;
    QString rewardMoney;
    QString receiveType;
    RedPackageStatus status = RedPackageStatus::Incomplete;
    qint64 expireTime = 0;
    qint64 receiveTime = 0;
    qint64 useTime = 0;
    QString condition;
    QString actionAddress;
    QString applicableUserType;
    QString redPackageType;

    // The id the app names it by ("RP" and its number).
    QString couponId() const { return QStringLiteral("RP%1").arg(id); }
};

// The columns of `bonus_red_packages` a red package is read from.
const RecordColumns<RedPackage>& redPackageColumns();
// " status IN (...)": the condition that keeps a row whose status text is none of the
// table's out of every read, instead of reading it as some status it is not.
QString knownRedPackage();

} // namespace sandbox
