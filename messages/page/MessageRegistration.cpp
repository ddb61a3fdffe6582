/*
 * Ties the message screens' names to their view controller classes in the router, so that a screen
 * can be asked for by name. One function makes all the registrations, and it has to run before the
 * router is asked for one of these names. A developer build adds two more screens, whose headers
 * are included under the same condition.
 */
#include "messages/page/MessageRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "messages/account/OVRINChatSwitchAccountViewControllerzqv.h"
#ifdef OVRIN_DEVELOPER_BUILD
#include "messages/developer/OVRINAudioViewControllerzqv.h"
#include "messages/developer/OVRINChatContactsViewControllerzqv.h"
#endif
#include "messages/groups/OVRINMessageAddGroupViewControllerzqv.h"
#include "messages/groups/OVRINMessageGroupSendViewControllerzqv.h"
#include "messages/groups/OVRINMessageManageGroupViewControllerzqv.h"
#include "messages/lists/OVRINMessageBonusPagerViewControllerzqv.h"
#include "messages/lists/OVRINMessageListViewControllerzqv.h"
#include "messages/lists/OVRINMessageQuotationViewControllerzqv.h"
#include "messages/lists/OVRINMessageTypeViewControllerzqv.h"
#include "messages/page/OVRINMessageChildViewControllerzqv.h"
#include "messages/page/OVRINMessagePagerViewControllerzqv.h"
#include "messages/search/OVRINChatSearchViewControllerzqv.h"
#include "messages/settings/OVRINMessageSettingViewControllerzqv.h"

// Most names are spelled out as literals equal to the class name. The compiler does not compare
// the two, so renaming a class leaves the old name registered, and code that opens the screen by
// name has to use exactly the string given here.
void ovrin_registerMessageClasses() {
    OVRINRouterzqv::registerClass<OVRINMessagePagerViewControllerzqv>(QStringLiteral("OVRINMessagePagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageListViewControllerzqv>(QStringLiteral("OVRINMessageListViewControllerzqv"));
    // Has no include under its own name: the declaration arrives through one of the headers above,
    // as do those of the push, email and general notification settings. Removing an include that
    // looks unused can therefore break this function.
    OVRINRouterzqv::registerClass<OVRINMessageNoticeListViewControllerzqv>(
        QStringLiteral("OVRINMessageNoticeListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageQuotationViewControllerzqv>(QStringLiteral("OVRINMessageQuotationViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageBonusPagerViewControllerzqv>(
        QStringLiteral("OVRINMessageBonusPagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINMessageTypeViewControllerzqv>(QStringLiteral("OVRINMessageTypeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatSearchViewControllerzqv>(QStringLiteral("OVRINChatSearchViewControllerzqv"));
    // Registered under a shared constant instead of a literal, as are the message settings and the
    // forward target below. Code that opens them should use the constant as well, so that both
    // sides change together.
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
    OVRINRouterzqv::registerClass<OVRINMessageChildViewControllerzqv>(kChatForwardTargetScreenName);
    OVRINRouterzqv::registerClass<OVRINNotifySettingViewControllerzqv>(QStringLiteral("OVRINNotifySettingViewControllerzqv"));
#ifdef OVRIN_DEVELOPER_BUILD
    // Pages for developers trying the chat screens; no other build offers them.
    OVRINRouterzqv::registerClass<OVRINAudioViewControllerzqv>(QStringLiteral("OVRINAudioViewControllerzqv"));
    // Both classes are declared only under OVRIN_DEVELOPER_BUILD, so these lines must stay inside
    // the condition or other builds will not compile.
    OVRINRouterzqv::registerClass<OVRINChatContactsViewControllerzqv>(QStringLiteral("OVRINChatContactsViewControllerzqv"));
#endif
}
