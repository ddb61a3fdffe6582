#include "messages/settings/OVRINMessageSettingViewControllerzqv.h"

#include "messages/settings/SettingsMetrics.h"
#include "platform/core/NotificationCenter.h"

using namespace settings_metrics;

OVRINMessageSettingViewControllerzqv::OVRINMessageSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Message_Setting"),
                       {{QString(),
                         {{400, QStringLiteral("Message_Type_Announcement")},
                          {401, QStringLiteral("Setting_Email_System_Notification")},
                          {402, QStringLiteral("Tab_Markets")}}}},
                       kMessageRowHeight) {}

void OVRINMessageSettingViewControllerzqv::switchChanged() {
    platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
}

OVRINNotifyPushSettingViewControllerzqv::OVRINNotifyPushSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Notification"),
                       {{QStringLiteral("Tab_Markets"),
                         {{200, QStringLiteral("Market_Warning")}, {201, QStringLiteral("Market_Fluctuation")}}},
                        {QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{202, QStringLiteral("Living_Live_Stream")}, {203, QStringLiteral("Home_Market_Analysize")}}},
                        {QStringLiteral("Tab_Trade"), {{204, QStringLiteral("Follow_Information")}}},
                        {QStringLiteral("Bonus_CashBack"),
                         {{205, QStringLiteral("Setting_Push_RedPackage_Tip")}, {206, QStringLiteral("Setting_Push_Reward_Tip")}}}},
                       kPushRowHeight) {}

OVRINNotifyEmailSettingViewControllerzqv::OVRINNotifyEmailSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Email"),
                       {{QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{300, QStringLiteral("Home_Market_Analysize")},
                          {301, QStringLiteral("Setting_Push_RedPackage_Tip")},
                          {302, QStringLiteral("Setting_Email_Referral_Remind")},
                          {303, QStringLiteral("Setting_Email_Event_Remind")},
                          {304, QStringLiteral("Setting_Email_System_Notification")}}}},
                       kPushRowHeight) {}
