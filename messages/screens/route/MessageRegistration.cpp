/*
 * Ties the message screens to string names in the router, so that a screen can be asked for by
 * name without its class being known to the caller. The work is one straight run of registrations
 * that keeps no state here. Two further screens join in when the developer macro is defined.
 */
#include "messages/screens/route/MessageRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "messages/screens/imaccount/OVRINChatSwitchAccountViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageNoticeListViewControllerzqv.h"
#include "messages/screens/settings/OVRINNotifyEmailSettingViewControllerzqv.h"
#include "messages/screens/settings/OVRINNotifyPushSettingViewControllerzqv.h"
#include "messages/screens/settings/OVRINNotifySettingViewControllerzqv.h"
#ifdef OVRIN_DEVELOPER_BUILD
#include "messages/screens/developer/OVRINAudioViewControllerzqv.h"
#include "messages/screens/developer/OVRINChatContactsViewControllerzqv.h"
#endif
#include "messages/screens/groups/OVRINMessageAddGroupViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageGroupSendViewControllerzqv.h"
#include "messages/screens/groups/OVRINMessageManageGroupViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageBonusPagerViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageListViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "messages/screens/lists/OVRINMessageTypeViewControllerzqv.h"
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "messages/screens/search/OVRINChatSearchViewControllerzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"

// Has to run before one of these names is looked up. A new screen needs two changes in this file:
// its include above and a registration here.
void ovrin_registerMessageClasses() {
    // The template argument is checked by the compiler, but the name is plain text. After renaming
    // a class, the string and whoever uses it have to be changed by hand, as a mismatch shows up
    // only at run time.
    OVRINRouterzqv::registerClass<OVRINMessagePagerViewControllerzqv>(QStringLiteral("OVRINMessagePagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageListViewControllerzqv>(QStringLiteral("OVRINMessageListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageNoticeListViewControllerzqv>(
        QStringLiteral("OVRINMessageNoticeListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageQuotationViewControllerzqv>(QStringLiteral("OVRINMessageQuotationViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageBonusPagerViewControllerzqv>(
        QStringLiteral("OVRINMessageBonusPagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageTypeViewControllerzqv>(QStringLiteral("OVRINMessageTypeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatSearchViewControllerzqv>(QStringLiteral("OVRINChatSearchViewControllerzqv"));
    // This name comes from a shared constant, so the registration and the code that opens the
    // screen can't drift apart in spelling.
    OVRINRouterzqv::registerClass<OVRINChatSwitchAccountViewControllerzqv>(kSwitchAccountScreenName);
    OVRINRouterzqv::registerClass<OVRINMessageSettingViewControllerzqv>(kMessageSettingScreenName);
    OVRINRouterzqv::registerClass<OVRINNotifyPushSettingViewControllerzqv>(
        QStringLiteral("OVRINNotifyPushSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINNotifyEmailSettingViewControllerzqv>(
        QStringLiteral("OVRINNotifyEmailSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageManageGroupViewControllerzqv>(
        QStringLiteral("OVRINMessageManageGroupViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageAddGroupViewControllerzqv>(QStringLiteral("OVRINMessageAddGroupViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageGroupSendViewControllerzqv>(QStringLiteral("OVRINMessageGroupSendViewControllerzqv"));
    // The name here is a constant for the forward target rather than the class name as a literal.
    // Code that uses the constant need not know which class answers to it, so another class can
    // take over by changing this line.
    OVRINRouterzqv::registerClass<OVRINMessageChildViewControllerzqv>(kChatForwardTargetScreenName);
    OVRINRouterzqv::registerClass<OVRINNotifySettingViewControllerzqv>(QStringLiteral("OVRINNotifySettingViewControllerzqv"));
#ifdef OVRIN_DEVELOPER_BUILD
    // Pages for developers trying the chat screens; no other build offers them.
    OVRINRouterzqv::registerClass<OVRINAudioViewControllerzqv>(QStringLiteral("OVRINAudioViewControllerzqv"));
    // The same macro guards the includes of these two classes at the top, so both blocks have to
    // change together or a developer build stops compiling.
    OVRINRouterzqv::registerClass<OVRINChatContactsViewControllerzqv>(QStringLiteral("OVRINChatContactsViewControllerzqv"));
#endif
}
