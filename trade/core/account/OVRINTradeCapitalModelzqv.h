#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The capital of one trading account. Money is decimal text in the account currency.
// The server's equity, free margin, floating profit and margin level are replaced on the
// device whenever the floating profit is recalculated; balance, credit, margin and the
// cash-bonus texts are only ever taken from the server. The credit's key is spelled
// "creadit", as the server sends it.
struct OVRINTradeCapitalModelzqv : OVRINBaseModelzqv {
    QString balance;
    QString creadit;
    QString equity;           // balance + credit + floating profit
    QString floatProfitLoss;  // floating profit of the open positions
    QString freeMargin;       // equity - margin
    QString margin;
    QString marginLevel;      // equity / margin x 100 to 2 decimals; "0" without margin
    QString cashBonusBalance;
    QString cashBonusDescContent;
    QString cashBonusUseRuleTips;

    OVRIN_MODEL(OVRINTradeCapitalModelzqv, OVRIN_FIELD(balance), OVRIN_FIELD(creadit), OVRIN_FIELD(equity),
                OVRIN_FIELD(floatProfitLoss), OVRIN_FIELD(freeMargin), OVRIN_FIELD(margin), OVRIN_FIELD(marginLevel),
                OVRIN_FIELD(cashBonusBalance), OVRIN_FIELD(cashBonusDescContent), OVRIN_FIELD(cashBonusUseRuleTips))
};

using OVRINTradeCapitalModelPtr = std::shared_ptr<OVRINTradeCapitalModelzqv>;
