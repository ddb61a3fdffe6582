#include "messages/screens/settings/OVRINNotifyEmailSettingViewControllerzqv.h"

#include "messages/screens/settings/SettingsMetrics.h"

OVRINNotifyEmailSettingViewControllerzqv::OVRINNotifyEmailSettingViewControllerzqv()
    : NotifySwitchPage(QStringLiteral("Setting_Notify_Email"),
                       {{QStringLiteral("Home_Market_Analysize_Subscribe"),
                         {{300, QStringLiteral("Home_Market_Analysize")},
                          {301, QStringLiteral("Setting_Push_RedPackage_Tip")},
                          {302, QStringLiteral("Setting_Email_Referral_Remind")},
                          {303, QStringLiteral("Setting_Email_Event_Remind")},
                          {304, QStringLiteral("Setting_Email_System_Notification")}}}},
                       settings_metrics::kPushRowHeight) {}
