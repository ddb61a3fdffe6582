#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "funding/core/payment/OVRINTransferInfoModel.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// A bonus tier of a deposit activity, or any amount the user chose with only `money`
// set. `bonus` (JSON "cashback") and `cashReward` (JSON "cashBonus") are the tier's; the
// activity page's bonus calculation fills a copy with the figures the amount earns. The
// activity's transfer offer travels with the tier the footer shows, for the amount page.
struct OVRINFirstDepositNoviceRechargeModelzqv : OVRINBaseModelzqv {
    QString id;
    QString money;
    QString bonus;
    QString cashReward;
    QString choose;
    QString cashPercent;
    OVRINTransferInfoModelPtr ovrin_transferInfo;

    OVRIN_MODEL(OVRINFirstDepositNoviceRechargeModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(money),
                OVRIN_FIELD_KEY(bonus, "cashback"), OVRIN_FIELD_KEY(cashReward, "cashBonus"), OVRIN_FIELD(choose),
                OVRIN_FIELD(cashPercent))

    // A tier read from JSON keeps its cash reward as the shortest decimal text ("12.50"
    // becomes "12.5", none "0").
    void didReadJson(const QJsonObject& object);

    // A new tier with every field and a copy of the transfer offer.
    std::shared_ptr<OVRINFirstDepositNoviceRechargeModelzqv> copy() const;
    // A holder of an amount the user typed or picked.
    static std::shared_ptr<OVRINFirstDepositNoviceRechargeModelzqv> withMoney(const QString& money);
};

using OVRINFirstDepositNoviceRechargeModelPtr = std::shared_ptr<OVRINFirstDepositNoviceRechargeModelzqv>;
