#pragma once

// The signed-in user's referral summary ("/activity/invite/inviterData"): the invite code
// and link, how many friends were invited and what the invitations earned. The invite
// pages read all of it; the share cards of other pages read the link for their QR code.
// Amounts are decimal texts in USD.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINInviterDataModelzqv : OVRINBaseModelzqv {
    bool bind = false;      // the user has bound an inviter
    bool kyc = false;
    bool unReceive = false; // a reward of an invitee waits to be received
    qint64 inviteCount = 0;
    QString inviteAddress;  // the invite link
    QString inviteCode;
    QString monthCanReceiveCash;
    QString totalCash;
    QString totalCashBack;
    QString totalCashBonus;

    OVRIN_MODEL(OVRINInviterDataModelzqv, OVRIN_FIELD(bind), OVRIN_FIELD(kyc), OVRIN_FIELD(unReceive),
                OVRIN_FIELD(inviteCount), OVRIN_FIELD(inviteAddress), OVRIN_FIELD(inviteCode),
                OVRIN_FIELD(monthCanReceiveCash), OVRIN_FIELD(totalCash), OVRIN_FIELD(totalCashBack),
                OVRIN_FIELD(totalCashBonus))
};
