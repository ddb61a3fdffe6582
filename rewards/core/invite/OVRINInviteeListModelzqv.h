/*
 * Carries one row of the invited friends list as plain fields, which Referrals pages through per
 * progress type.
 */
#pragma once

// One invited friend on the progress page ("/activity/invite/inviteesList").

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINInviteeListModelzqv : OVRINBaseModelzqv {
    bool firstDeposit = false;
    bool firstDepositRemindStatus = false;
    // Identifies the row: Referrals uses it as the key of the list, and reminders and coupon
    // claims send a friend's id under this name.
    QString inviteesId;
    QString inviterGetCashBonus;
    QString kycRedPackageMoney;
    QString kycRedPackageStatus; // "INIT", "RECEIVE_PROCESSING", "TIMEOUT", "CAN_RECEIVE", "RECEIVED"
    QString kycRemindStatus;
    QString mobile;
    QString name;
    QString nickname;
    QString profilePhoto;
    QString redPackageUserId;

    // Lists each field declared above; a field kept by the page alone would stay out, as u_unfold
    // does in the cash history model.
    OVRIN_MODEL(OVRINInviteeListModelzqv, OVRIN_FIELD(firstDeposit), OVRIN_FIELD(firstDepositRemindStatus),
                OVRIN_FIELD(inviteesId), OVRIN_FIELD(inviterGetCashBonus), OVRIN_FIELD(kycRedPackageMoney),
                OVRIN_FIELD(kycRedPackageStatus), OVRIN_FIELD(kycRemindStatus), OVRIN_FIELD(mobile), OVRIN_FIELD(name),
                OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(redPackageUserId))
};
