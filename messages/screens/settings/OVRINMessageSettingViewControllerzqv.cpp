#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"

#include "messages/screens/settings/SettingsMetrics.h"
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
