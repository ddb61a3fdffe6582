/*
 * Hands three page classes to the router, each under a string equal to its class name; the
 * compiler does not compare the string with the template argument, so renaming a class means
 * changing both.
 */
#include "chat/screens/groups/ChatGroupsRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "chat/screens/groups/OVRINChatGroupSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatSettingViewControllerzqv.h"
#include "chat/screens/groups/OVRINChatStartGroupChatViewControllerzqv.h"

void ovrin_registerChatGroupClasses() {
    OVRINRouterzqv::registerClass<OVRINChatGroupSettingViewControllerzqv>(QStringLiteral("OVRINChatGroupSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatSettingViewControllerzqv>(QStringLiteral("OVRINChatSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatStartGroupChatViewControllerzqv>(QStringLiteral("OVRINChatStartGroupChatViewControllerzqv"));
}
