#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The server's preview of one withdrawal: the amount asked for, the fee, the actual USD
// amount and what the beneficiary receives in which currency, the beneficiary's bank and
// account number, and the cash bonus the withdrawal costs.
struct OVRINDrawCalcuteModelzqv : OVRINBaseModelzqv {
    QString withdrawMoney;
    QString fee;
    QString withdrawActualMoney;
    QString exchangeRate;
    QString exchangeRateMoney;
    QString receiveMoney;
    QString receiveCurrency;
    QString cardBank;
    QString cardNo;
    QString lossCashBonus;

    OVRIN_MODEL(OVRINDrawCalcuteModelzqv, OVRIN_FIELD(withdrawMoney), OVRIN_FIELD(fee),
                OVRIN_FIELD(withdrawActualMoney), OVRIN_FIELD(exchangeRate), OVRIN_FIELD(exchangeRateMoney),
                OVRIN_FIELD(receiveMoney), OVRIN_FIELD(receiveCurrency), OVRIN_FIELD(cardBank), OVRIN_FIELD(cardNo),
                OVRIN_FIELD(lossCashBonus))
};

using OVRINDrawCalcuteModelPtr = std::shared_ptr<OVRINDrawCalcuteModelzqv>;
