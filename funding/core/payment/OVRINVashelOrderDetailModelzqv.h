#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One deposit order as its status page reads it: the amounts (decimal text; the deposit
// and its fee in USD, the payment in `currencyType`), the fee rate in percent, the
// minutes until the money is expected, the status word and why an order ended without
// money.
struct OVRINVashelOrderDetailModelzqv : OVRINBaseModelzqv {
    QString currencyType;
    QString paymentMoney;
    QString orderMoney;
    qint64 expectReceiptTime = 0;
    QString failReason;
    QString handingFee;
    QString handingFeeRate;
    qint64 idField = 0;
    QString orderNo;
    QString orderRecharge;
    QString orderStatus;
    QString cashBonus;
    QString cashback;

    OVRIN_MODEL(OVRINVashelOrderDetailModelzqv, OVRIN_FIELD(currencyType), OVRIN_FIELD(paymentMoney),
                OVRIN_FIELD(orderMoney), OVRIN_FIELD(expectReceiptTime), OVRIN_FIELD(failReason),
                OVRIN_FIELD(handingFee), OVRIN_FIELD(handingFeeRate), OVRIN_FIELD_KEY(idField, "id"),
                OVRIN_FIELD(orderNo), OVRIN_FIELD(orderRecharge), OVRIN_FIELD(orderStatus), OVRIN_FIELD(cashBonus),
                OVRIN_FIELD(cashback))
};
