#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A public notice of another user's profitable closed deal: who closed which symbol, on
// which side, how many lots at which prices, and the profit in US dollars (decimal text).
struct OVRINProfitPostModelzqv : OVRINBaseModelzqv {
    QString nickname;
    QString profilePhoto;
    QString symbol;
    QString openDirection; // "BUY"; any other value is a sell
    QString volume;
    QString openPrice;
    QString closePrice;
    QString closeTime;     // ms since 1970
    QString profit;

    bool isBuy() const { return openDirection == QLatin1String("BUY"); }

    OVRIN_MODEL(OVRINProfitPostModelzqv, OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(symbol),
                OVRIN_FIELD(openDirection), OVRIN_FIELD(volume), OVRIN_FIELD(openPrice), OVRIN_FIELD(closePrice),
                OVRIN_FIELD(closeTime), OVRIN_FIELD(profit))
};
