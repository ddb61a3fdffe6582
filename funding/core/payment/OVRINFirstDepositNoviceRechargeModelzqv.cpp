/*
 * Normalises a tier after reading and makes new tiers that can be changed without touching the one
 * they came from.
 */
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"

#include "foundation/util/NSString+Decimal.h"

void OVRINFirstDepositNoviceRechargeModelzqv::didReadJson(const QJsonObject&) {
    cashReward = qj_decimalNumberString(cashReward);
}

std::shared_ptr<OVRINFirstDepositNoviceRechargeModelzqv> OVRINFirstDepositNoviceRechargeModelzqv::copy() const {
    auto made = std::make_shared<OVRINFirstDepositNoviceRechargeModelzqv>(*this);
    // The copy constructor shares the offer's pointer; a separate offer keeps a countdown on one
    // tier from changing the other's nextTime.
    if (ovrin_transferInfo)
        made->ovrin_transferInfo = std::make_shared<OVRINTransferInfoModel>(*ovrin_transferInfo);
    return made;
}

std::shared_ptr<OVRINFirstDepositNoviceRechargeModelzqv>
OVRINFirstDepositNoviceRechargeModelzqv::withMoney(const QString& money) {
    auto made = std::make_shared<OVRINFirstDepositNoviceRechargeModelzqv>();
    made->money = money;
    return made;
}
