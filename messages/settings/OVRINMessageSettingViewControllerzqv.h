#pragma once

#include "messages/settings/NotifySwitchPage.h"

// Posted, without object, when the chat categories or the message types' settings changed;
// the Messages page loads again.
inline const QString kMessageChatCategoryInfoUpdateNotification = QStringLiteral("kMessageChatCategoryInfoUpdateNotification");
// The registered name of the message-type switches page.
inline const QString kMessageSettingScreenName = QStringLiteral("OVRINMessageSettingViewControllerzqv");

// The message-type switches: announcements, system messages and price-alert messages.
class OVRINMessageSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINMessageSettingViewControllerzqv();
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

protected:
    void switchChanged() override;
};

// The push-notification switches.
class OVRINNotifyPushSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyPushSettingViewControllerzqv();
};

// The e-mail notification switches.
class OVRINNotifyEmailSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyEmailSettingViewControllerzqv();
};
