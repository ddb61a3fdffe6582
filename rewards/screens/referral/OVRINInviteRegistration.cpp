/*
 * Hands five invitation page classes to the router, pairing a class with a string equal to its C++
 * name.
 */
#include "rewards/screens/referral/OVRINInviteRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteFriendsCashViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteeViewControllerzqv.h"

void ovrin_registerInviteClasses() {
    // The class comes in as a template argument and its name as a separate literal, so the
    // compiler does not tie the two together. Renaming a page class means changing both by hand.
    OVRINRouterzqv::registerClass<OVRINInviteViewControllerzqv>(QStringLiteral("OVRINInviteViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteeViewControllerzqv>(QStringLiteral("OVRINInviteeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteProgressViewControllerzqv>(QStringLiteral("OVRINInviteProgressViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteFriendsCashViewControllerzqv>(
        QStringLiteral("OVRINInviteFriendsCashViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteCashHistoryViewControllerzqv>(
        QStringLiteral("OVRINInviteCashHistoryViewControllerzqv"));
}
