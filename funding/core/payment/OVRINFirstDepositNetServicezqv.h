#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// The deposit activities' calls. Only the first is on the deposit road; the bonus of a
// chosen amount is worked out on the device (ActivityBonus), not by the server.
//
//   GET  /activity/deposit/info                          the running activity
//   GET  /activity/firstRecharge/getFirstRechargeInfo    the older first-recharge record
//   POST /activity/firstRecharge/deposit                 channelId, rewardId
//   GET  /activity/firstRecharge/calcBonusAndCash        money, surplusExpireTime (x 1000)
class OVRINFirstDepositNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model = void>
    static ZQHTask ovrin_getActivityDepositInfoWithModelClass(Completion completion) {
        return activityDepositInfo(OVRINModelClass::of<Model>(), std::move(completion));
    }
    template <class Model = void>
    static ZQHTask ovrin_getFirstRechargeInfoWithModelClass(Completion completion) {
        return firstRechargeInfo(OVRINModelClass::of<Model>(), std::move(completion));
    }
    static ZQHTask depositWithChannelId(const QString& channelId, const QString& rewardId, Completion completion);
    template <class Model = void>
    static ZQHTask ovrin_calcBonusAndCashWithModelClass(const QString& money, double surplusExpireTime,
                                                        Completion completion) {
        return calcBonusAndCash(OVRINModelClass::of<Model>(), money, surplusExpireTime, std::move(completion));
    }

    static ZQHTask activityDepositInfo(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask firstRechargeInfo(const OVRINModelClass& modelClass, Completion completion);
    static ZQHTask calcBonusAndCash(const OVRINModelClass& modelClass, const QString& money, double surplusExpireTime,
                                    Completion completion);
};
