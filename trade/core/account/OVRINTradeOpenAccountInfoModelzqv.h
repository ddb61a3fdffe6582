#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// The personal data the user gave when opening a trading account, as "/trade/account/
// open/info" answers it; the trading-account manager keeps it as its open information.
struct OVRINTradeOpenAccountInfoModelzqv : OVRINBaseModelzqv {
    QString documentNo;
    QString documentType;  // "ID_CARD", "PASSPORT" or another code of the server's
    QString email;
    QString mobile;
    QString name;
    bool underReview = false;

    OVRIN_MODEL(OVRINTradeOpenAccountInfoModelzqv, OVRIN_FIELD(documentNo), OVRIN_FIELD(documentType),
                OVRIN_FIELD(email), OVRIN_FIELD(mobile), OVRIN_FIELD(name), OVRIN_FIELD(underReview))

    // The document type's display name: the localised identity card and passport names,
    // any other code (or none) as it stands.
    QString u_localized_documentType() const;
};

using OVRINTradeOpenAccountInfoModelPtr = std::shared_ptr<OVRINTradeOpenAccountInfoModelzqv>;
