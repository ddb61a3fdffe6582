#include "chat/groups/ChatGroupsRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "chat/groups/OVRINChatGroupSettingViewControllerzqv.h"
#include "chat/groups/OVRINChatSettingViewControllerzqv.h"
#include "chat/groups/OVRINChatStartGroupChatViewControllerzqv.h"

void ovrin_registerChatGroupClasses() {
    OVRINRouterzqv::registerClass<OVRINChatGroupSettingViewControllerzqv>(QStringLiteral("OVRINChatGroupSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatSettingViewControllerzqv>(QStringLiteral("OVRINChatSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatStartGroupChatViewControllerzqv>(QStringLiteral("OVRINChatStartGroupChatViewControllerzqv"));
}
