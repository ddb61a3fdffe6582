#include "rewards/invitepages/OVRINInviteRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "rewards/invitepages/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/invitepages/OVRINInviteFriendsCashViewControllerzqv.h"
#include "rewards/invitepages/OVRINInviteProgressViewControllerzqv.h"
#include "rewards/invitepages/OVRINInviteViewControllerzqv.h"
#include "rewards/invitepages/OVRINInviteeViewControllerzqv.h"

void ovrin_registerInviteClasses() {
    OVRINRouterzqv::registerClass<OVRINInviteViewControllerzqv>(QStringLiteral("OVRINInviteViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteeViewControllerzqv>(QStringLiteral("OVRINInviteeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteProgressViewControllerzqv>(QStringLiteral("OVRINInviteProgressViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteFriendsCashViewControllerzqv>(
        QStringLiteral("OVRINInviteFriendsCashViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINInviteCashHistoryViewControllerzqv>(
        QStringLiteral("OVRINInviteCashHistoryViewControllerzqv"));
}
