#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <QVariantMap>

// The rewards that came with a credited deposit, read from the query of its arrival link:
// a cash bonus and a cashback (USD), a leverage (1:N) and VIP days. A key that is absent
// or empty gives no reward line.
struct OVRINArriveDepositInfoModelzqv : OVRINBaseModelzqv {
    QString cashBonus;
    QString cashback;
    QString leverage;
    QString vipDays;

    OVRIN_MODEL(OVRINArriveDepositInfoModelzqv, OVRIN_FIELD(cashBonus), OVRIN_FIELD(cashback), OVRIN_FIELD(leverage),
                OVRIN_FIELD(vipDays))

    static OVRINArriveDepositInfoModelzqv fromQuery(const QVariantMap& query);

    // The reward lines in the order cash bonus, cashback, leverage, VIP, each an icon and
    // its text, a blank line between two; empty without rewards. Rebuilt on every read.
    platform::AttributedString u_attr() const;
    // The same lines as plain text, without the icons.
    QStringList lines() const;
};
