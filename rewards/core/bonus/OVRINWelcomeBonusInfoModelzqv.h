#pragma once

// The welcome rewards offered to a new user and the user's progress towards them, as
// "/activity/welcome/bonusInfo" answers them. Amounts are decimal texts in US dollars.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINWelcomeBonusInfoModelzqv : OVRINBaseModelzqv {
    QString firstDepositMaxCashBonus; // the largest cash bonus of the first deposit
    QString openAccountCashBonus;
    QString openAccountCashBack;
    QString totalWelcomeBonus;
    QString kycCashBonus;
    QString lossMoneyCashBonus;
    QString demoBonus;
    QString limitedTimeDepositMaxCashBonus;
    QString limitedTimeDepositLeftCashBonus;
    QString registerVoucherBonus;
    double registerVoucherExpireTime = 0; // ms since 1970
    QString bindMobileOrEmailBonus;
    bool finishFirstDeposit = false; // the first deposit is made
    bool kyc = false;                // the identity is verified
    bool liveOpenPosition = false;   // a position was opened on a live account
    bool openLiveAccount = false;

    OVRIN_MODEL(OVRINWelcomeBonusInfoModelzqv, OVRIN_FIELD(firstDepositMaxCashBonus), OVRIN_FIELD(openAccountCashBonus),
                OVRIN_FIELD(openAccountCashBack), OVRIN_FIELD(totalWelcomeBonus), OVRIN_FIELD(kycCashBonus),
                OVRIN_FIELD(lossMoneyCashBonus), OVRIN_FIELD(demoBonus), OVRIN_FIELD(limitedTimeDepositMaxCashBonus),
                OVRIN_FIELD(limitedTimeDepositLeftCashBonus), OVRIN_FIELD(registerVoucherBonus),
                OVRIN_FIELD(registerVoucherExpireTime), OVRIN_FIELD(bindMobileOrEmailBonus),
                OVRIN_FIELD(finishFirstDeposit), OVRIN_FIELD(kyc), OVRIN_FIELD(liveOpenPosition),
                OVRIN_FIELD(openLiveAccount))
};
