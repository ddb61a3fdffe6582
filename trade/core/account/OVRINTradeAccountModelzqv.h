#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <memory>

// One trading account of the user, as the server lists it (a user has at most one demo
// and one live account). Shared by every screen that follows the current account; the
// trading-account manager holds the list. JSON keys are the field names.
struct OVRINTradeAccountModelzqv : OVRINBaseModelzqv {
    QString accountId;     // sent as "accountId" by every trading request of the account
    QString accountType;   // "DEMO" or "LIVE"
    QString mtId;          // the account number on the MT5 trading server
    QString groupId;       // the quote group the market sockets subscribe with
    bool underReview = false;
    double expireTime = 0; // demo expiry, ms since 1970; 0 when none was sent
    qint64 leverage = 0;   // the 100 of 1:100

    OVRIN_MODEL(OVRINTradeAccountModelzqv, OVRIN_FIELD(accountId), OVRIN_FIELD(accountType), OVRIN_FIELD(mtId),
                OVRIN_FIELD(groupId), OVRIN_FIELD(underReview), OVRIN_FIELD(expireTime), OVRIN_FIELD(leverage))

    // The expiry has been sent (above 0) and lies in the past.
    bool u_isExpired() const;
    // The type is exactly "DEMO".
    bool isDemoAccount() const;
};

using OVRINTradeAccountModelPtr = std::shared_ptr<OVRINTradeAccountModelzqv>;

inline const QString kTradeAccountTypeDemo = QStringLiteral("DEMO");
inline const QString kTradeAccountTypeLive = QStringLiteral("LIVE");
