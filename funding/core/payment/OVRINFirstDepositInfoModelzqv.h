/*
 * Maps one JSON record to tiers, pay methods, recent deposits and limits, with the lists read
 * under shorter JSON names than their members have.
 */
#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositHistoryModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositPayMethodModelzqv.h"

#include <QList>
#include <QString>

// The record of the older first-recharge interface ("/activity/firstRecharge/
// getFirstRechargeInfo"); the deposit road reads the activity record instead.
struct OVRINFirstDepositInfoModelzqv : OVRINBaseModelzqv {
    // Both tier lists hold shared pointers, so copying this record shares its tiers, and a change
    // to one shows in both records. Use the tier's copy() for one that is changed separately.
    QList<OVRINFirstDepositNoviceRechargeModelPtr> quickRechargeModels;
    QList<OVRINFirstDepositNoviceRechargeModelPtr> noviceRechargeModels;
    // Unlike the tiers, these are held by value and are copied with the record.
    QList<OVRINFirstDepositPayMethodModelzqv> payMethodModels;
    QList<OVRINFirstDepositHistoryModelzqv> depositHistoryModels;
    double surplusExpireTime = 0;
    QString quickRechargeMultiple;
    QString minDeposit;
    QString maxDeposit;
    QString maxCashBonus;
    qint64 trialTime = 0;

    // The quoted keys are the JSON names, so a list member can be renamed without touching them; a
    // plain OVRIN_FIELD names only the member.
    OVRIN_MODEL(OVRINFirstDepositInfoModelzqv, OVRIN_FIELD_KEY(quickRechargeModels, "quickRecharge"),
                OVRIN_FIELD_KEY(noviceRechargeModels, "noviceRecharge"), OVRIN_FIELD_KEY(payMethodModels, "payMethod"),
                OVRIN_FIELD_KEY(depositHistoryModels, "depositHistory"), OVRIN_FIELD(surplusExpireTime),
                OVRIN_FIELD(quickRechargeMultiple), OVRIN_FIELD(minDeposit), OVRIN_FIELD(maxDeposit),
                OVRIN_FIELD(maxCashBonus), OVRIN_FIELD(trialTime))
};
