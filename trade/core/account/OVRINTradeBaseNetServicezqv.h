#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QVariantMap>

// Base of the trade services: the account parameter of the current trading account.
class OVRINTradeBaseNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // "accountId" of the trading-account manager's current account (left out while there
    // is none or its identifier is empty), then the given entries, which win.
    static QVariantMap mt_parms(const QVariantMap& parms = {});
};
