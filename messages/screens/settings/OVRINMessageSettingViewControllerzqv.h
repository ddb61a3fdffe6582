#pragma once

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "messages/screens/settings/NotifySwitchPage.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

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
// Each time it comes on screen it shows, above the switches, the banner saying that the
// system refuses the app's notifications, while it does.
class OVRINNotifyPushSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyPushSettingViewControllerzqv();

protected:
    void viewWillAppear(bool animated) override;
};

// The e-mail notification switches.
class OVRINNotifyEmailSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyEmailSettingViewControllerzqv();
};

// The entry to the notification settings: push notifications and e-mail notifications
// (the e-mail binding first when the user has no e-mail).
class OVRINNotifySettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINNotifySettingViewControllerzqv();
    void openRow(int row);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
};
